/*
 * Form for editing the QSL-manager database one call at a time and for starting file imports into
 * it. Typing a callsign looks it up. A found entry fills the fields and sets change state, where
 * the button reads "Change" and Delete is enabled. Otherwise the other fields clear and the form
 * returns to add state. OnAddOrChange stores through StoreQslManager and OnDelete removes the
 * current record, and each resets the form on success. The two actions in m_importCommands pick a
 * file and run CImportQslMgrDialog over the document's CQslMgrDoc.
 */
#include "interchange/ui/CQslMgrView.h"

#include "common/ui/MessageBoxFeedback.h"
#include "interchange/QslMgrImport.h"
#include "interchange/ui/CImportQslMgrDialog.h"
#include "interchange/ui/CQslMgrDocument.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr char kCallsignEmpty[] = "Callsign field cannot be empty";
constexpr char kDeleteQuestion[] = "Delete this record..?";

// Callsign fields show capitals only.
void KeepCapitals(QLineEdit* field) {
    // Reacts only to user edits, so setText from code does not trigger it. The cursor is kept so
    // that typing mid-field does not jump to the end. This slot is connected before
    // OnCallsignEdited, so the lookup reads the capitalized text.
    QObject::connect(field, &QLineEdit::textEdited, field, [field](const QString& text) {
        if (text == text.toUpper())
            return;
        const int cursor = field->cursorPosition();
        field->setText(text.toUpper());
        field->setCursorPosition(cursor);
    });
}

} // namespace

CQslMgrView::CQslMgrView(CQslMgrDocument* document, UserFeedback* feedback, QWidget* parent)
    : QWidget(parent), m_document(document),
      m_ownFeedback(feedback ? nullptr : std::make_unique<MessageBoxFeedback>(this)),
      m_feedback(feedback ? feedback : m_ownFeedback.get()) {
    setObjectName(QStringLiteral("QslMgrView"));
    setWindowTitle(QStringLiteral("Qsl Manager Database"));

    auto* group = new QGroupBox(QStringLiteral("Qsl mgr"), this);
    group->setObjectName(QStringLiteral("QslMgrGroup"));
    auto* grid = new QGridLayout(group);
    // Each row gives a caption, an object name, a maximum length and the member that receives the
    // new field.
    const struct {
        const char* caption;
        const char* objectName;
        int width;
        QLineEdit** field;
    } fields[] = {{"Callsign", "CallsignField", 12, &m_call},
                  {"Qslmgr", "QslmgrField", 12, &m_qslMgr},
                  {"Name", "NameField", 30, &m_name},
                  {"Address1", "Address1Field", 30, &m_address1},
                  {"Address2", "Address2Field", 30, &m_address2},
                  {"Qth", "QthField", 30, &m_qth},
                  {"Remarks", "RemarksField", 30, &m_remarks}};
    int row = 0;
    for (const auto& f : fields) {
        auto* edit = new QLineEdit(group);
        edit->setObjectName(QLatin1String(f.objectName));
        edit->setMaxLength(f.width);
        // Fields longer than 12 characters get 22 M-widths, the others 10.
        edit->setMinimumWidth(fontMetrics().horizontalAdvance(QLatin1Char('M')) * (f.width > 12 ? 22 : 10));
        auto* label = new QLabel(QLatin1String(f.caption), group);
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1, Qt::AlignLeft);
        *f.field = edit;
        ++row;
    }
    KeepCapitals(m_call);
    KeepCapitals(m_qslMgr);

    m_addButton = new QPushButton(QStringLiteral("Add"), this);
    m_addButton->setObjectName(QStringLiteral("AddButton"));
    m_addButton->setAutoDefault(true);
    m_deleteButton = new QPushButton(QStringLiteral("Delete"), this);
    m_deleteButton->setObjectName(QStringLiteral("DeleteButton"));
    // Delete stays disabled until a lookup finds the typed call.
    m_deleteButton->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_addButton);
    buttons->addWidget(m_deleteButton);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->addStretch(1);

    connect(m_call, &QLineEdit::textEdited, this, &CQslMgrView::OnCallsignEdited);
    connect(m_addButton, &QPushButton::clicked, this, &CQslMgrView::OnAddOrChange);
    connect(m_deleteButton, &QPushButton::clicked, this, &CQslMgrView::OnDelete);
    // Return in any field runs Add or Change.
    for (QLineEdit* edit : {m_call, m_qslMgr, m_name, m_address1, m_address2, m_qth, m_remarks})
        connect(edit, &QLineEdit::returnPressed, this, &CQslMgrView::OnAddOrChange);

    auto* keldo = new QAction(QStringLiteral("KELDO calls.dat"), this);
    keldo->setObjectName(QStringLiteral("actionImportKeldo"));
    keldo->setStatusTip(QStringLiteral("Import KELDO calls.dat into qslmgr database"));
    // The file type travels as an int and is cast back in ImportFile.
    connect(keldo, &QAction::triggered, this, [this] { OnImport(int(QslMgrFileType::Keldo)); });
    auto* csv = new QAction(QStringLiteral("CSV files"), this);
    csv->setObjectName(QStringLiteral("actionImportCsv"));
    connect(csv, &QAction::triggered, this, [this] { OnImport(int(QslMgrFileType::Separated)); });
    m_importCommands = {keldo, csv};
    m_call->setFocus();
}

CQslMgrView::~CQslMgrView() = default;

void CQslMgrView::EmptyFields(bool withCallsign) {
    if (withCallsign)
        m_call->clear();
    // With withCallsign false the typed call stays, so a lookup can clear the rest while the user
    // keeps typing.
    for (QLineEdit* edit : {m_qslMgr, m_name, m_address1, m_address2, m_qth, m_remarks})
        edit->clear();
}

void CQslMgrView::SetChangeState(bool change) {
    // True while the last lookup found the call in the field.
    m_changeState = change;
    m_addButton->setText(change ? QStringLiteral("Change") : QStringLiteral("Add"));
    m_deleteButton->setEnabled(change);
}

void CQslMgrView::OnCallsignEdited() {
    CQslMgrDoc& doc = m_document->Doc();
    QslManagerEntry entry;
    const QString call = m_call->text().trimmed();
    // A blank call clears the form without a lookup.
    if (!call.isEmpty() && doc.LookupQslManager(call, &entry)) {
        m_qslMgr->setText(entry.qslMgr);
        m_name->setText(entry.name);
        m_address1->setText(entry.address1);
        m_address2->setText(entry.address2);
        m_qth->setText(entry.qth);
        m_remarks->setText(entry.remarks);
        SetChangeState(true);
    } else {
        EmptyFields(false);
        SetChangeState(false);
    }
}

void CQslMgrView::OnAddOrChange() {
    const QString call = m_call->text().trimmed();
    if (call.isEmpty()) {
        m_feedback->ShowMessage(QLatin1String(kCallsignEmpty));
        m_call->setFocus();
        return;
    }
    CQslMgrDoc& doc = m_document->Doc();
    // "Change" rewrites the entry of the call typed, which the record set must stand on.
    const bool isNew = !(m_changeState && doc.LookupQslManager(call));
    // The form is cleared only when storing succeeds, so input survives a failed store.
    if (doc.StoreQslManager(isNew, call, m_qslMgr->text().trimmed(), m_name->text().trimmed(),
                            m_address1->text().trimmed(), m_address2->text().trimmed(),
                            m_qth->text().trimmed(), m_remarks->text().trimmed())) {
        EmptyFields(true);
        SetChangeState(false);
    }
    m_call->setFocus();
}

void CQslMgrView::OnDelete() {
    // Repeats the lookup so the state matches the current text before the question is asked.
    OnCallsignEdited();
    if (!m_changeState)
        return;
    if (!m_feedback->AskOkCancel(QLatin1String(kDeleteQuestion)))
        return;
    CQslMgrDoc& doc = m_document->Doc();
    // Looks the call up again after the question so that DeleteCurrent removes that call's record.
    if (doc.LookupQslManager(m_call->text().trimmed()) && doc.DeleteCurrent()) {
        EmptyFields(true);
        SetChangeState(false);
    }
    m_call->setFocus();
}

void CQslMgrView::OnImport(int type) {
    // The title and the "dat" default suffix are used for both file types.
    QFileDialog dialog(this, QStringLiteral("Import KELDO data file"), QDir::currentPath());
    dialog.setObjectName(QStringLiteral("importQslMgrFileDialog"));
    dialog.setNameFilters(
        type == int(QslMgrFileType::Keldo)
            ? QStringList{QStringLiteral("KELDO Data Files (*.dat)"), QStringLiteral("All Files (*)")}
            : QStringList{QStringLiteral("Txt Data Files (*.txt)"), QStringLiteral("All Files (*)")});
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    ImportFile(dialog.selectedFiles().constFirst(), type);
}

void CQslMgrView::ImportFile(const QString& path, int type) {
    // A file that cannot be read ends the command without a message.
    QFile probe(path);
    // Only checks that the file can be read; the import opens it again itself.
    if (!probe.open(QIODevice::ReadOnly))
        return;
    probe.close();
    CImportQslMgrDialog dialog(&m_document->Doc(), path, QslMgrFileType(type), this);
    dialog.exec();
    // The import may have changed any entry, so the form is reset whatever the outcome.
    EmptyFields(true);
    SetChangeState(false);
}
