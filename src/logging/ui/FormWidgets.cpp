#include "logging/ui/FormWidgets.h"

#include "logging/EntryFields.h"
#include "logging/ui/CapitalsValidator.h"
#include "logging/ui/DropDownList.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace FormWidgets {

QLineEdit* TextField(QWidget* parent, const char* objectName, int maxLength) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(objectName));
    field->setMaxLength(maxLength);
    return field;
}

QLineEdit* CallField(QWidget* parent, const char* objectName) {
    // Room for a paste with blanks: the validator removes them and cuts to the column's width.
    QLineEdit* field = TextField(parent, objectName, 64);
    field->setValidator(new CapitalsValidator(CapitalsValidator::Callsign, field));
    return field;
}

QLineEdit* CapitalsField(QWidget* parent, const char* objectName, int maxLength) {
    QLineEdit* field = TextField(parent, objectName, maxLength);
    field->setValidator(new CapitalsValidator(CapitalsValidator::Capitals, field));
    return field;
}

DropDownList* List(QWidget* parent, const char* objectName, const QStringList& items) {
    auto* list = new DropDownList(parent);
    list->setObjectName(QLatin1String(objectName));
    list->addItems(items);
    return list;
}

QDateEdit* DateField(QWidget* parent, const char* objectName) {
    auto* field = new QDateEdit(parent);
    field->setObjectName(QLatin1String(objectName));
    field->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    // Old logbooks may hold the zero date (30-12-1899) or earlier ones.
    field->setMinimumDate(QDate(100, 1, 1));
    return field;
}

QTimeEdit* TimeField(QWidget* parent, const char* objectName) {
    auto* field = new QTimeEdit(parent);
    field->setObjectName(QLatin1String(objectName));
    field->setDisplayFormat(QStringLiteral("HH:mm"));
    return field;
}

void Show(QLineEdit* field, const QString& text) {
    if (field->text() == text)
        return;
    const QSignalBlocker block(field);
    field->setText(text);
}

void Show(QComboBox* list, int index) {
    if (index >= list->count())
        index = -1;
    if (list->currentIndex() == index)
        return;
    const QSignalBlocker block(list);
    list->setCurrentIndex(index);
}

void BindDateAndTime(QObject* context, EntryFields& fields, QDateEdit* date, QTimeEdit* time) {
    QObject::connect(date, &QDateEdit::dateChanged, context, [&fields](QDate d) { fields.date = d; });
    QObject::connect(time, &QTimeEdit::timeChanged, context, [&fields](QTime t) { fields.time = t; });
}

void BindTexts(QObject* context, EntryFields& fields, std::initializer_list<TextBinding> bindings) {
    for (const TextBinding& b : bindings)
        QObject::connect(b.field, &QLineEdit::textChanged, context,
                         [&fields, value = b.value](const QString& text) { fields.*value = text; });
}

void BindLists(QObject* context, EntryFields& fields, std::initializer_list<ListBinding> bindings) {
    for (const ListBinding& b : bindings)
        QObject::connect(b.list, &QComboBox::currentIndexChanged, context,
                         [&fields, value = b.value](int index) { fields.*value = index; });
}

} // namespace FormWidgets
