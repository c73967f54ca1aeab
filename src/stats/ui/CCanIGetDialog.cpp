/*
 * Lays out the missing-entities dialog and runs its buttons. Each entity item carries its entity
 * row in Qt::UserRole. Lookup uses that row to fill the confirmed-QSO list. Select & Copy turns
 * the selected confirmed QSO, plus the entity name shown, into a line at the top of the check
 * list. Remove deletes one check line, and Load file puts the file's lines on top of the list. The
 * check list is the only thing written out: accept writes it to the application file and closes
 * the dialog only when the write succeeds.
 */
#include "stats/ui/CCanIGetDialog.h"

#include "common/UserFeedback.h"
#include "stats/CDreloDoc.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The tables are flat: no root decoration and single whole-row selection. Widths go to the first
// widths.size() columns.
QTreeWidget* MakeList(const QString& name, const QStringList& titles, const QList<int>& widths,
                      QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHeaderLabels(titles);
    for (int c = 0; c < widths.size(); ++c)
        list->setColumnWidth(c, widths[c]);
    return list;
}

// With autoDefault off, a button that has focus does not become the default, so Return does not
// press it.
QPushButton* MakeButton(const QString& name, const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QString Message(const char* text) {
    return QString::fromLatin1(text);
}

} // namespace

CCanIGetDialog::CCanIGetDialog(CDreloDoc* doc, int category, const std::vector<MissingEntity>& missing,
                               UserFeedback* feedback, const QString& folder, QWidget* parent)
    : QDialog(parent), m_doc(doc), m_category(category), m_feedback(feedback), m_folder(folder) {
    setObjectName(QStringLiteral("canIGetDialog"));
    setWindowTitle(QStringLiteral("What entities are missing ?"));

    // QStringList::value gives an empty text for a category outside CreditTitles.
    auto* categoryField = new QLineEdit(CreditTitles().value(category), this);
    categoryField->setObjectName(QStringLiteral("category"));
    categoryField->setReadOnly(true);
    m_entities = MakeList(QStringLiteral("entityList"), {QStringLiteral("Entity")}, {150}, this);
    for (const MissingEntity& entity : missing) {
        auto* item = new QTreeWidgetItem(m_entities, {entity.name});
        // The entity row travels with the item in Qt::UserRole; OnLookup reads it back from there.
        item->setData(0, Qt::UserRole, entity.row);
    }
    // The count is taken once from `missing`; nothing in this file adds or removes entity items
    // afterwards.
    auto* countries = new QLabel(QString::number(missing.size()), this);
    countries->setObjectName(QStringLiteral("countryCount"));

    m_entityName = new QLabel(this);
    m_entityName->setObjectName(QStringLiteral("entityName"));
    m_confirmed = MakeList(QStringLiteral("confirmedList"),
                           {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Call"),
                            QStringLiteral("Sent"), QStringLiteral("Rcvd"), QStringLiteral("Frequency"),
                            QStringLiteral("Mode")},
                           {63, 45, 92, 40, 40, 70, 56}, this);
    m_check = MakeList(QStringLiteral("checkList"),
                       {QStringLiteral("Call"), QStringLiteral("Date"), QStringLiteral("Band"),
                        QStringLiteral("Mode"), QStringLiteral("Entity")},
                       {95, 75, 40, 56, 150}, this);
    // The label starts at "0"; CountChecks sets it again after each insert or removal.
    m_checkCount = new QLabel(QStringLiteral("0"), this);
    m_checkCount->setObjectName(QStringLiteral("checkCount"));

    QPushButton* lookup = MakeButton(QStringLiteral("lookupButton"), QStringLiteral("Lookup\n  qso's"), this);
    // "&&" shows a literal ampersand instead of marking a mnemonic.
    QPushButton* copy = MakeButton(QStringLiteral("copyButton"), QStringLiteral("Select &&\n  Copy"), this);
    QPushButton* remove = MakeButton(QStringLiteral("removeButton"), QStringLiteral("Remove"), this);
    QPushButton* load = MakeButton(QStringLiteral("loadButton"), QStringLiteral("Load file"), this);
    QPushButton* make =
        MakeButton(QStringLiteral("makeButton"), QStringLiteral("   Make dxcc\napplication form"), this);
    QPushButton* close = MakeButton(QStringLiteral("closeButton"), QStringLiteral("Close"), this);
    connect(lookup, &QPushButton::clicked, this, &CCanIGetDialog::OnLookup);
    // A double-click runs the same lookup as the button, on the entity that is current at that
    // moment.
    connect(m_entities, &QTreeWidget::itemDoubleClicked, this, &CCanIGetDialog::OnLookup);
    connect(copy, &QPushButton::clicked, this, &CCanIGetDialog::OnSelectCopy);
    connect(remove, &QPushButton::clicked, this, &CCanIGetDialog::OnRemove);
    connect(load, &QPushButton::clicked, this, &CCanIGetDialog::OnLoadFile);
    // "Make" goes through the overridden accept, which writes the file before closing. "Close"
    // rejects without writing.
    connect(make, &QPushButton::clicked, this, &CCanIGetDialog::accept);
    connect(close, &QPushButton::clicked, this, &CCanIGetDialog::reject);

    auto* left = new QGridLayout;
    left->addWidget(new QLabel(QStringLiteral("Catagory"), this), 0, 0);
    left->addWidget(categoryField, 0, 1);
    auto* entityGroup = new QGroupBox(QStringLiteral("List of entities confirmed but not check"), this);
    auto* entityLayout = new QVBoxLayout(entityGroup);
    entityLayout->addWidget(m_entities);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("Countries"), this));
    countRow->addWidget(countries);
    countRow->addStretch();
    entityLayout->addLayout(countRow);
    left->addWidget(entityGroup, 1, 0, 1, 2);

    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {lookup, copy, remove, load})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(make);
    buttons->addWidget(close);

    auto* right = new QVBoxLayout;
    auto* confirmedGroup = new QGroupBox(QStringLiteral("Confirmed qso's"), this);
    auto* confirmedLayout = new QVBoxLayout(confirmedGroup);
    confirmedLayout->addWidget(m_entityName);
    confirmedLayout->addWidget(m_confirmed);
    auto* checkGroup = new QGroupBox(QStringLiteral("Qso list for dxcc checking"), this);
    auto* checkLayout = new QVBoxLayout(checkGroup);
    checkLayout->addWidget(m_check);
    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(new QLabel(QStringLiteral("Qsl cards to check:"), this));
    checkRow->addWidget(m_checkCount);
    checkRow->addStretch();
    checkLayout->addLayout(checkRow);
    right->addWidget(confirmedGroup);
    right->addWidget(checkGroup);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 2);
    layout->addLayout(buttons);
    layout->addLayout(right, 5);
    resize(1000, 560);
}

// kApplicationFileName inside m_folder; loading, the exists test and writing all use this one
// path.
QString CCanIGetDialog::FilePath() const {
    return QDir(m_folder).filePath(QLatin1String(kApplicationFileName));
}

void CCanIGetDialog::OnLookup() {
    // The confirmed list is cleared first. With no current entity it stays empty, while the name
    // label keeps the previous entity's name.
    m_confirmed->clear();
    QTreeWidgetItem* entity = m_entities->currentItem();
    if (!entity)
        return;
    m_entityName->setText(entity->text(0));
    // The entity row stored in Qt::UserRole and the dialog's category pick the QSOs; each becomes
    // one item with seven columns.
    for (const ConfirmedQso& q : ConfirmedQsos(*m_doc, entity->data(0, Qt::UserRole).toInt(), m_category))
        new QTreeWidgetItem(m_confirmed, {q.date, q.time, q.call, q.sent, q.rcvd, q.freq, q.mode});
    // Dates and times whole, whatever the font.
    m_confirmed->resizeColumnToContents(0);
    m_confirmed->resizeColumnToContents(1);
}

void CCanIGetDialog::OnSelectCopy() {
    QTreeWidgetItem* qso = m_confirmed->currentItem();
    // An item can be current without being selected, so both are required before copying.
    if (!qso || !qso->isSelected())
        return;
    // Rebuilt from the seven column texts, in the order OnLookup wrote them.
    ConfirmedQso q{qso->text(0), qso->text(1), qso->text(2), qso->text(3),
                   qso->text(4), qso->text(5), qso->text(6)};
    InsertCheckLines({ApplicationLineOf(q, m_entityName->text())});
}

void CCanIGetDialog::OnRemove() {
    QTreeWidgetItem* line = m_check->currentItem();
    if (!line || !line->isSelected())
        return;
    // Deleting a QTreeWidgetItem takes it out of its tree; the count is then refreshed.
    delete line;
    CountChecks();
}

// insertTopLevelItems at 0 puts the batch above the lines already there and keeps the batch's own
// order. Inserting A, B above C gives A, B, C.
void CCanIGetDialog::InsertCheckLines(const QList<ApplicationLine>& lines) {
    // The new lines go on top, in their own order.
    QList<QTreeWidgetItem*> items;
    items.reserve(lines.size());
    for (const ApplicationLine& l : lines)
        items << new QTreeWidgetItem({l.call, l.date, l.band, l.mode, l.entity});
    m_check->insertTopLevelItems(0, items);
    // Column 1 is the date, resized so it shows whole.
    m_check->resizeColumnToContents(1);
    CountChecks();
}

void CCanIGetDialog::CountChecks() {
    m_checkCount->setText(QString::number(m_check->topLevelItemCount()));
}

// Lines are taken top to bottom, columns 0..4 as call, date, band, mode and entity, the order
// InsertCheckLines writes them.
QList<ApplicationLine> CCanIGetDialog::CheckLines() const {
    QList<ApplicationLine> lines;
    for (int i = 0; i < m_check->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_check->topLevelItem(i);
        lines.append({item->text(0), item->text(1), item->text(2), item->text(3), item->text(4)});
    }
    return lines;
}

void CCanIGetDialog::OnLoadFile() {
    QList<ApplicationLine> lines;
    bool truncated = false;
    // A failed read inserts nothing. A truncated read still inserts the lines it got, and the
    // message about the limit follows.
    if (!ReadApplicationFile(FilePath(), &lines, &truncated)) {
        m_feedback->ShowMessage(Message("Can't open file DxccAppl.txt...\n"));
        return;
    }
    InsertCheckLines(lines);
    if (truncated)
        m_feedback->ShowMessage(
            QStringLiteral("DxccAppl.txt has more than %1 lines; the first %1 were loaded.")
                .arg(kMaxApplicationLines));
}

void CCanIGetDialog::accept() {
    // The operator is asked only when the file already exists; Cancel leaves the dialog open with
    // the list unchanged.
    if (QFileInfo::exists(FilePath()) &&
        !m_feedback->AskOkCancel(Message("File DxccAppl.txt already exist,\ndelete and make a new file ?  ")))
        return;
    // A failed write also keeps the dialog open, so the check list is still there to try again.
    if (!WriteApplicationFile(FilePath(), CheckLines())) {
        m_feedback->ShowMessage(Message("Can't create file DxccAppl.txt...\n"));
        return;
    }
    m_feedback->ShowMessage(Message("Ready, Made DxccAppl.txt file..."));
    QDialog::accept();
}
