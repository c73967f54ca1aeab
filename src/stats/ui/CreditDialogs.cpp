#include "stats/ui/CreditDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

CCreditTotalsDialog::CCreditTotalsDialog(const std::array<int, kCreditCategoryCount>& totals, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("creditTotalsDialog"));
    setWindowTitle(QStringLiteral("Dxcc Award Credits"));
    auto* grid = new QGridLayout;
    // Two columns of eight.
    for (int c = 0; c < kCreditCategoryCount; ++c) {
        auto* value = new QLabel(QString::number(totals[size_t(c)]), this);
        value->setObjectName(QStringLiteral("total") + CreditTitles()[c]);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(new QLabel(CreditTitles()[c], this), c % 8, (c / 8) * 2);
        grid->addWidget(value, c % 8, (c / 8) * 2 + 1);
    }
    grid->setColumnMinimumWidth(2, 80);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Your DXCC entity totals are as follows"), this));
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

CEditCreditDialog::CEditCreditDialog(const QString& entity, const QString& prefix,
                                     const CreditRecord& credits, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("editCreditDialog"));
    setWindowTitle(QStringLiteral("Edit Dxcc Award Credit List"));
    setMinimumWidth(380);
    auto* name = new QLabel(entity, this);
    name->setObjectName(QStringLiteral("entityName"));
    auto* pfx = new QLabel(prefix, this);
    pfx->setObjectName(QStringLiteral("entityPrefix"));
    auto* grid = new QGridLayout;
    for (int c = 0; c < kCreditCategoryCount; ++c) {
        auto* box = new QCheckBox(CreditCheckTexts()[c], this);
        box->setObjectName(QStringLiteral("credit") + CreditTitles()[c]);
        box->setChecked(credits.Granted(c));
        grid->addWidget(box, c < 5 ? c : (c - 5) % 6, c < 5 ? 0 : 1 + (c - 5) / 6);
        m_boxes[size_t(c)] = box;
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* header = new QHBoxLayout;
    header->addWidget(name);
    header->addStretch();
    header->addWidget(pfx);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

CreditRecord CEditCreditDialog::Credits() const {
    CreditRecord record;
    for (int c = 0; c < kCreditCategoryCount; ++c)
        record.flags[size_t(c)] = m_boxes[size_t(c)]->isChecked() ? 'x' : ' ';
    return record;
}
