/*
 * Shows one callbook record in a dialog of read-only fields. The constructor builds the call
 * entry, the Lookup and Quit buttons, a QTH line and two groups of fields, and AddField registers
 * each field under its object name. OnLookup clears every field and runs a CallbookLookup with the
 * settings given to the constructor. When a record is found, ShowRecord fills the fields by those
 * object names, and FieldText reads them back the same way. A value appears only where ShowRecord
 * and a caption table use the same object name.
 */
#include "callbook/ui/CCallbookLookupDialog.h"

#include "callbook/CallbookLookup.h"
#include "callbook/UsStateRows.h"
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "common/UserFeedback.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A label and the object name under which its field is registered in m_fields.
struct Caption {
    const char* text;
    const char* objectName;
};

const Caption kInfo[] = {{"First name", "FirstNameField"},
                         {"Lastname", "LastnameField"},
                         {"City", "CityField"},
                         {"Zip", "ZipField"},
                         {"County", "CountyField"},
                         {"State", "StateField"},
                         {"Licence class", "LicenceClassField"},
                         {"Licence issue date", "LicenceIssueDateField"},
                         {"Licence expiration date", "LicenceExpirationDateField"},
                         {"Previous call", "PreviousCallField"},
                         {"Previous class", "PreviousClassField"},
                         {"Vanity call", "VanityCallField"}};
const Caption kAdditional[] = {
    {"Day of birth", "DayOfBirthField"},     {"Longitude", "LongitudeField"},
    {"Latitude", "LatitudeField"},           {"Area code", "AreaCodeField"},
    {"Timezone", "TimezoneField"},           {"Postal country", "PostalCountryField"},
    {"DXCC country", "DxccCountryField"},    {"FaxNr", "FaxNrField"},
    {"E-Mail address", "EmailAddressField"}, {"QSL manager", "QslManagerField"}};

// Holds the wait cursor for its lifetime, so it is restored on any exit from the block; copying is
// disabled so the cursor is restored exactly once.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

CCallbookLookupDialog::CCallbookLookupDialog(int callbookSetting, const QString& callbookDrive,
                                             UserFeedback* feedback, ProgressReporter* progress,
                                             const QString& call, QWidget* parent)
    : QDialog(parent), m_callbook(callbookSetting), m_drive(callbookDrive), m_feedback(feedback),
      m_progress(progress) {
    setObjectName(QStringLiteral("CallbookLookupDialog"));
    setWindowTitle(QStringLiteral("Callbook lookup"));

    m_call = new QLineEdit(call.toUpper(), this);
    m_call->setObjectName(QStringLiteral("CallField"));
    // Twelve characters, the longest call the index readers accept.
    m_call->setMaxLength(12);
    // textEdited fires only for user edits, so this setText does not re-enter; the cursor is put
    // back because setText moves it to the end.
    connect(m_call, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int cursor = m_call->cursorPosition();
        m_call->setText(text.toUpper());
        m_call->setCursorPosition(cursor);
    });
    auto* lookup = new QPushButton(QStringLiteral("Lookup"), this);
    lookup->setObjectName(QStringLiteral("LookupButton"));
    // Lookup is the default button, so Enter in the call field runs a lookup; Quit is not
    // auto-default, so it never takes that role.
    lookup->setDefault(true);
    connect(lookup, &QPushButton::clicked, this, &CCallbookLookupDialog::OnLookup);
    auto* quit = new QPushButton(QStringLiteral("Quit"), this);
    quit->setObjectName(QStringLiteral("QuitButton"));
    quit->setAutoDefault(false);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    auto* callLabel = new QLabel(QStringLiteral("Call"), this);
    callLabel->setBuddy(m_call);
    top->addWidget(callLabel);
    top->addWidget(m_call, 1);
    top->addWidget(lookup);
    top->addWidget(quit);

    m_qthLine = new QLineEdit(this);
    m_qthLine->setObjectName(QStringLiteral("QthLineField"));
    m_qthLine->setReadOnly(true);
    // Click focus only, so Tab moves among the call entry and buttons and skips the result fields.
    m_qthLine->setFocusPolicy(Qt::ClickFocus);

    // Each caption entry gives one form row: its label and a field that AddField registers under
    // the entry's object name.
    auto makeGroup = [this](const QString& title, const char* objectName, const Caption* captions,
                            int count) {
        auto* group = new QGroupBox(title, this);
        group->setObjectName(QLatin1String(objectName));
        auto* form = new QFormLayout(group);
        form->setVerticalSpacing(2);
        for (int i = 0; i < count; ++i)
            form->addRow(QLatin1String(captions[i].text), AddField(captions[i].text, captions[i].objectName));
        return group;
    };
    auto* groups = new QHBoxLayout;
    groups->addWidget(makeGroup(QStringLiteral("Info..."), "InfoGroup", kInfo, int(std::size(kInfo))));
    groups->addWidget(makeGroup(QStringLiteral("Additional info..."), "AdditionalInfoGroup", kAdditional,
                                int(std::size(kAdditional))));

    auto* comment = new QHBoxLayout;
    comment->addWidget(new QLabel(QStringLiteral("Comment"), this));
    comment->addWidget(AddField("Comment", "CommentField"), 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(QStringLiteral("QTH, including name, adress, city"), this));
    layout->addWidget(m_qthLine);
    layout->addLayout(groups);
    layout->addLayout(comment);
    m_call->setFocus();
}

// The caption is unused; the field is about 14 'M' wide. A repeated object name replaces the
// earlier field in m_fields.
QLineEdit* CCallbookLookupDialog::AddField(const char* caption, const char* objectName) {
    Q_UNUSED(caption);
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(objectName));
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::ClickFocus);
    field->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * 14);
    m_fields.insert(QLatin1String(objectName), field);
    return field;
}

QString CCallbookLookupDialog::FieldText(const QString& objectName) const {
    // The QTH line is not in m_fields, so it is matched by its own name; an unknown name gives an
    // empty string.
    if (objectName == m_qthLine->objectName())
        return m_qthLine->text();
    const QLineEdit* field = m_fields.value(objectName);
    return field ? field->text() : QString();
}

void CCallbookLookupDialog::Clear() {
    m_qthLine->clear();
    // Covers every registered field, including those ShowRecord never fills.
    for (QLineEdit* field : std::as_const(m_fields))
        field->clear();
}

void CCallbookLookupDialog::ShowRecord(const CallbookRecord& r) {
    // Middle initial and suffix are added only when present: first name "A" with initial "B" gives
    // "A B".
    const QString first =
        r.middleInitial.isEmpty() ? r.firstName : r.firstName + QLatin1Char(' ') + r.middleInitial;
    const QString last = r.suffix.isEmpty() ? r.lastName : r.lastName + QLatin1Char(' ') + r.suffix;
    // With neither first nor last name, the entity name goes to the first-name field. The DXCC
    // country comes from the call and is then narrowed to the record's state.
    const std::pair<const char*, QString> values[] = {
        {"FirstNameField", first.isEmpty() && last.isEmpty() ? r.entityName : first},
        {"LastnameField", last},
        {"CityField", r.city},
        {"ZipField", r.zip},
        {"StateField", r.state},
        {"LicenceClassField", r.licenceClass},
        {"LicenceIssueDateField", r.issueDate},
        {"LicenceExpirationDateField", r.expirationDate},
        {"PreviousCallField", r.previousCall},
        {"PreviousClassField", r.previousClass},
        {"VanityCallField", r.vanityCall},
        {"PostalCountryField", r.country},
        {"DxccCountryField", EntityName(EntityWithState(ResolveEntity(r.call), r.state))},
        {"FaxNrField", r.fax},
        {"EmailAddressField", r.email},
        {"CommentField", r.comment}};
    // Names with no registered field are skipped.
    for (const auto& [name, value] : values)
        if (QLineEdit* field = m_fields.value(QLatin1String(name)))
            field->setText(value);
    m_qthLine->setText(r.AddressLine());
    // Cursor at 0 so a long address shows from its start.
    m_qthLine->setCursorPosition(0);
}

void CCallbookLookupDialog::OnLookup() {
    // Cleared first, so an empty call or a failed lookup leaves no earlier record on screen.
    Clear();
    const QString call = m_call->text().trimmed();
    if (call.isEmpty()) {
        // The message appears only when a feedback object was given.
        if (m_feedback)
            m_feedback->ShowMessage(QLatin1String(kNoCallMessage));
        return;
    }
    CallbookRecord record;
    bool found = false;
    {
        // The lookup is destroyed before the wait cursor; a disabled callbook counts as not found
        // without any lookup.
        WaitCursor wait;
        CallbookLookup lookup(m_callbook, m_drive, m_feedback, m_progress);
        found = lookup.Enabled() && lookup.LookupRecord(call, &record);
    }
    if (found)
        ShowRecord(record);
    // The call gets focus with its text selected, so the next call can be typed over it.
    m_call->setFocus();
    m_call->selectAll();
}
