#pragma once
#include <QString>
#include <QStringList>
#include <initializer_list>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTimeEdit;
class QWidget;
class DropDownList;
struct EntryFields;
class QObject;

// Builders and setters shared by the entry form and the "Edit Qso" dialog.
namespace FormWidgets {

QLineEdit* TextField(QWidget* parent, const char* objectName, int maxLength);
// A callsign field: capitals, no blanks, at most 12 characters however it is pasted.
QLineEdit* CallField(QWidget* parent, const char* objectName);
// A locator field: capitals.
QLineEdit* CapitalsField(QWidget* parent, const char* objectName, int maxLength);
DropDownList* List(QWidget* parent, const char* objectName, const QStringList& items);
QDateEdit* DateField(QWidget* parent, const char* objectName);
QTimeEdit* TimeField(QWidget* parent, const char* objectName);

// Puts a value into a field without signalling an edit; a field that shows it already is left
// alone, so its cursor does not move.
void Show(QLineEdit* field, const QString& text);
// A position outside the list shows no selection.
void Show(QComboBox* list, int index);

// The QSO fields that the entry form and the "Edit Qso" dialog both show, one widget per
// logbook column, with the same object names, lengths and capitals rules in both windows.
struct QsoFields {
    QDateEdit* date = nullptr;
    QTimeEdit* time = nullptr;
    QLineEdit* call = nullptr;
    QLineEdit* sent = nullptr;
    QLineEdit* rcvd = nullptr;
    QLineEdit* freq = nullptr;
    QLineEdit* band = nullptr;
    DropDownList* mode = nullptr;
    QLineEdit* power = nullptr;
    QLineEdit* cqZone = nullptr;
    QLineEdit* grid = nullptr;
    DropDownList* qslSent = nullptr;
    DropDownList* qslRcvd = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* qth = nullptr;
    QLineEdit* address1 = nullptr;
    QLineEdit* address2 = nullptr;
    QLineEdit* remarks = nullptr;
    DropDownList* country = nullptr;
    QLineEdit* qslMgr = nullptr;
    QLineEdit* iota = nullptr;
};
QsoFields CreateQsoFields(QWidget* parent);
// Connects the fields without rules of their own (all but callsign, frequency, mode and country)
// so that what is typed or chosen goes straight into the form's fields.
void BindPlainFields(QObject* context, EntryFields& fields, const QsoFields& widgets);

// Field widgets whose text or list position goes straight into the form's fields as it changes;
// the fields with rules of their own (callsign, frequency, mode, country) are connected by hand.
struct TextBinding {
    QLineEdit* field;
    QString EntryFields::*value;
};
struct ListBinding {
    QComboBox* list;
    int EntryFields::*value;
};
void BindDateAndTime(QObject* context, EntryFields& fields, QDateEdit* date, QTimeEdit* time);
void BindTexts(QObject* context, EntryFields& fields, std::initializer_list<TextBinding> bindings);
void BindLists(QObject* context, EntryFields& fields, std::initializer_list<ListBinding> bindings);

} // namespace FormWidgets
