#include "logging/ui/FormWidgets.h"

#include "callsign/Modes.h"
#include "callsign/QslStates.h"
#include "logging/CountryNames.h"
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

QsoFields CreateQsoFields(QWidget* parent) {
    namespace W = FieldWidth;
    QsoFields f;
    f.date = DateField(parent, "DateEdit");
    f.time = TimeField(parent, "TimeEdit");
    f.call = CallField(parent, "CallEdit");
    f.sent = TextField(parent, "SentEdit", W::kSent);
    f.rcvd = TextField(parent, "RcvdEdit", W::kRcvd);
    f.freq = TextField(parent, "FrequencyEdit", W::kFreq);
    f.band = TextField(parent, "BandEdit", W::kBand);
    f.mode = List(parent, "ModeList", ModeNames());
    f.power = TextField(parent, "PowerEdit", W::kPower);
    f.cqZone = TextField(parent, "CqZoneEdit", W::kCqZone);
    f.grid = CapitalsField(parent, "GridEdit", W::kGrid);
    f.qslSent = List(parent, "QslSentList", QslSentLetters());
    f.qslRcvd = List(parent, "QslRcvdList", QslReceivedLetters());
    f.name = TextField(parent, "NameEdit", W::kName);
    f.qth = TextField(parent, "QthEdit", W::kQth);
    f.address1 = TextField(parent, "Address1Edit", W::kAddress);
    f.address2 = TextField(parent, "Address2Edit", W::kAddress);
    f.remarks = TextField(parent, "RemarksEdit", W::kRemarks);
    f.country = List(parent, "CountryList", CountryNames());
    f.country->setMaxVisibleItems(20);
    f.qslMgr = TextField(parent, "QslMgrEdit", W::kQslMgr);
    f.iota = TextField(parent, "IotaEdit", W::kIota);
    return f;
}

void BindPlainFields(QObject* context, EntryFields& fields, const QsoFields& w) {
    BindDateAndTime(context, fields, w.date, w.time);
    BindTexts(context, fields,
              {{w.sent, &EntryFields::sent},
               {w.rcvd, &EntryFields::rcvd},
               {w.band, &EntryFields::band},
               {w.power, &EntryFields::power},
               {w.cqZone, &EntryFields::cqZone},
               {w.grid, &EntryFields::grid},
               {w.name, &EntryFields::name},
               {w.qth, &EntryFields::qth},
               {w.address1, &EntryFields::address1},
               {w.address2, &EntryFields::address2},
               {w.remarks, &EntryFields::remarks},
               {w.qslMgr, &EntryFields::qslMgr},
               {w.iota, &EntryFields::iota}});
    BindLists(context, fields, {{w.qslSent, &EntryFields::qslSent}, {w.qslRcvd, &EntryFields::qslRcvd}});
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
