#include "settings/ui/ManagePrefixDialog.h"

#include "callsign/CountryFilePrefixes.h"
#include "callsign/DxccEntity.h"
#include "settings/PrefixOverrideFile.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {
QPushButton* Button(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    // Return in the prefix field adds the prefix; it must not close the dialog.
    button->setAutoDefault(false);
    return button;
}
} // namespace

ManagePrefixDialog::ManagePrefixDialog(QString filePath, QWidget* parent)
    : QDialog(parent), m_filePath(std::move(filePath)), m_editor(PrefixOverrideFile::LiveLists()),
      m_entities(new QComboBox(this)), m_tokens(new QListWidget(this)), m_input(new QLineEdit(this)) {
    setObjectName(QStringLiteral("ManagePrefixDialog"));
    setWindowTitle(QStringLiteral("Manage dxcc prefix"));

    m_entities->setObjectName(QStringLiteral("EntityCombo"));
    m_entities->setMaxVisibleItems(20);
    for (int row = 0; row < kEntityCount; ++row)
        m_entities->addItem(EntityName(row).trimmed());
    m_tokens->setObjectName(QStringLiteral("PrefixList"));
    // Long lists (some entities have over 80 prefixes) run on in columns.
    m_tokens->setFlow(QListView::TopToBottom);
    m_tokens->setWrapping(true);
    m_tokens->setResizeMode(QListView::Adjust);
    m_tokens->setSpacing(2);
    m_input->setObjectName(QStringLiteral("PrefixEdit"));
    m_input->setMaxLength(PrefixListEditor::kTokenLength);
    m_input->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^,\\s]*")), m_input));
    connect(m_input, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int cursor = m_input->cursorPosition();
        m_input->setText(text.toUpper());
        m_input->setCursorPosition(cursor);
    });
    connect(m_input, &QLineEdit::returnPressed, this, &ManagePrefixDialog::OnAdd);

    QPushButton* add = Button(QStringLiteral("Add"), QStringLiteral("AddButton"), this);
    QPushButton* remove = Button(QStringLiteral("Remove"), QStringLiteral("RemoveButton"), this);
    QPushButton* ok = Button(QStringLiteral("Ok"), QStringLiteral("OkButton"), this);
    QPushButton* cancel = Button(QStringLiteral("Cancel"), QStringLiteral("CancelButton"), this);
    QPushButton* reset = Button(QStringLiteral("Reset"), QStringLiteral("ResetButton"), this);
    QPushButton* fromCty =
        Button(QStringLiteral("From country file..."), QStringLiteral("FromCountryFileButton"), this);
    fromCty->setToolTip(QStringLiteral("Take every list from a country file (cty.csv), so that prefixes "
                                       "allocated since this program was made resolve"));
    connect(add, &QPushButton::clicked, this, &ManagePrefixDialog::OnAdd);
    connect(remove, &QPushButton::clicked, this, &ManagePrefixDialog::OnRemove);
    connect(ok, &QPushButton::clicked, this, &ManagePrefixDialog::OnOk);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(reset, &QPushButton::clicked, this, &ManagePrefixDialog::OnReset);
    connect(fromCty, &QPushButton::clicked, this, &ManagePrefixDialog::OnFromCountryFile);
    connect(m_entities, &QComboBox::currentIndexChanged, this, &ManagePrefixDialog::ShowTokens);

    auto* addBox = new QGroupBox(QStringLiteral("Add prefix/call"), this);
    auto* addRow = new QHBoxLayout(addBox);
    addRow->addWidget(m_input, 1);
    addRow->addWidget(add);
    auto* resetBox = new QGroupBox(QStringLiteral("Back to default values"), this);
    auto* resetRow = new QHBoxLayout(resetBox);
    resetRow->addWidget(reset);
    auto* ctyBox = new QGroupBox(QStringLiteral("Current prefixes"), this);
    auto* ctyRow = new QHBoxLayout(ctyBox);
    ctyRow->addWidget(fromCty);

    auto* side = new QVBoxLayout;
    side->addWidget(addBox);
    side->addWidget(remove, 0, Qt::AlignLeft);
    side->addStretch();
    side->addWidget(ctyBox);
    side->addWidget(resetBox);
    side->addWidget(ok);
    side->addWidget(cancel);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Dxcc entity"), this), 0, 0);
    grid->addWidget(m_entities, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Prefixes and calls"), this), 2, 0);
    grid->addWidget(m_tokens, 3, 0);
    grid->addLayout(side, 1, 1, 3, 1);
    grid->setColumnStretch(0, 1);
    resize(560, 420);

    m_entities->setCurrentIndex(1);
    ShowTokens();
}

int ManagePrefixDialog::Row() const {
    return m_entities->currentIndex();
}

void ManagePrefixDialog::ShowTokens() {
    m_tokens->clear();
    m_tokens->addItems(m_editor.TokensOf(Row()));
}

void ManagePrefixDialog::OnAdd() {
    const QString token = PrefixListEditor::CleanToken(m_input->text());
    if (!m_editor.Add(Row(), token))
        return;
    m_tokens->addItem(token);
    m_input->clear();
}

void ManagePrefixDialog::OnRemove() {
    const int index = m_tokens->currentRow();
    if (index < 0 || !m_tokens->currentItem() || !m_tokens->currentItem()->isSelected())
        return;
    if (m_editor.Remove(Row(), index))
        delete m_tokens->takeItem(index);
}

void ManagePrefixDialog::OnOk() {
    // The live lists change only once the file is safely written.
    if (PrefixOverrideFile::Write(m_filePath, m_editor.Lists())) {
        PrefixOverrideFile::SetLiveLists(m_editor.Lists());
        accept();
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Drelo"),
                    QStringLiteral("I'm sorry\nCan't create configuration file...\n"), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("PrefixFileMessage"));
    box.exec();
    reject();
}

void ManagePrefixDialog::OnReset() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Drelo"),
                    QStringLiteral("Reset to default values?\nValues will be active after this program is "
                                   "restarted\nThe program will now be stopped..."),
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("ResetQuestion"));
    if (box.exec() != QMessageBox::Ok)
        return;
    QFile::remove(m_filePath);
    m_resetChosen = true;
    reject();
}

void ManagePrefixDialog::OnFromCountryFile() {
    const QString reference = QStringLiteral("/usr/share/hamradio-files");
    QFileDialog dialog(this, QStringLiteral("Country file"),
                       QFileInfo(reference).isDir() ? reference : QFileInfo(m_filePath).absolutePath());
    dialog.setObjectName(QStringLiteral("CountryFileDialog"));
    dialog.setNameFilters({QStringLiteral("Country files (*.csv)"), QStringLiteral("All Files (*)")});
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().constFirst();
    auto message = [this](QMessageBox::Icon icon, const QString& text) {
        QMessageBox box(icon, QStringLiteral("Drelo"), text, QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("CountryFileMessage"));
        box.exec();
    };
    QFile file(path);
    CountryFilePrefixLists derived;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxCountryFileBytes) {
        message(QMessageBox::Warning, QStringLiteral("Cannot read the country file %1.").arg(path));
        return;
    }
    if (!PrefixListsFromCountryFile(file.read(kMaxCountryFileBytes), &derived, &error)) {
        message(QMessageBox::Warning, QStringLiteral("%1 is no country file: %2.").arg(path, error));
        return;
    }
    int changed = 0;
    for (int row = 0; row < derived.lists.size(); ++row)
        changed += derived.lists[row] != m_editor.Lists().value(row);
    m_editor.ReplaceAll(derived.lists);
    ShowTokens();
    QString text =
        QStringLiteral("%1 entities read from %2; %3 lists changed.\nOk writes them to the prefix file.")
            .arg(derived.entities)
            .arg(QFileInfo(path).fileName())
            .arg(changed);
    if (!derived.leftOut.isEmpty())
        text += QStringLiteral("\n\nLeft out, without an entity row of their own: %1.")
                    .arg(derived.leftOut.join(QStringLiteral(", ")));
    message(QMessageBox::Information, text);
}
