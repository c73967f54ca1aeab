#pragma once
#include <QString>
#include <QStringList>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTimeEdit;
class QWidget;
class DropDownList;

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

} // namespace FormWidgets
