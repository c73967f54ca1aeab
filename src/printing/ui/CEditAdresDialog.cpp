#include "printing/ui/CEditAdresDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kLineLength = 30;

QSpinBox* Number(QWidget* parent, const char* name, int low, int high, int value) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(low, high);
    spin->setValue(value);
    spin->setSuffix(QStringLiteral(" mm"));
    return spin;
}

} // namespace

CEditAdresDialog::CEditAdresDialog(const Envelope& envelope, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("editAdresDialog"));
    setWindowTitle(tr("Edit Adres"));

    auto* address = new QGroupBox(tr("Addressed to"), this);
    auto* lines = new QFormLayout(address);
    const char* names[] = {"naam", "adres1", "adres2", "plaats", "land"};
    const QString labels[] = {tr("&Name"), tr("&Adres"), tr("A&dres"), tr("&Qth"), tr("&Country")};
    for (size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i] = new QLineEdit(envelope.address.lines[i], address);
        m_lines[i]->setObjectName(QString::fromLatin1(names[i]));
        m_lines[i]->setMaxLength(kLineLength);
        lines->addRow(labels[i], m_lines[i]);
    }

    auto* positions = new QGroupBox(tr("Positions"), this);
    auto* grid = new QFormLayout(positions);
    m_senderLeft = Number(positions, "vanLinks", 1, 300, envelope.sender.left);
    m_senderTop = Number(positions, "vanBoven", 1, 300, envelope.sender.top);
    m_senderLineHeight = Number(positions, "regelHoogte", 1, 100, envelope.sender.lineHeight);
    m_addressLeft = Number(positions, "vanLinksAdres", 1, 300, envelope.address.left);
    m_addressTop = Number(positions, "vanBovenAdres", 1, 300, envelope.address.top);
    m_addressLineHeight = Number(positions, "regelHoogteAdres", 1, 100, envelope.address.lineHeight);
    grid->addRow(tr("Sender from the &left"), m_senderLeft);
    grid->addRow(tr("Sender from the &top"), m_senderTop);
    grid->addRow(tr("Sender line &height"), m_senderLineHeight);
    grid->addRow(tr("Address from the l&eft"), m_addressLeft);
    grid->addRow(tr("Address from the to&p"), m_addressTop);
    grid->addRow(tr("Address line hei&ght"), m_addressLineHeight);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* columns = new QHBoxLayout;
    columns->addWidget(address);
    columns->addWidget(positions);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
}

Envelope CEditAdresDialog::Edited(Envelope envelope) const {
    for (size_t i = 0; i < m_lines.size(); ++i)
        envelope.address.lines[i] = m_lines[i]->text();
    envelope.sender.left = m_senderLeft->value();
    envelope.sender.top = m_senderTop->value();
    envelope.sender.lineHeight = m_senderLineHeight->value();
    envelope.address.left = m_addressLeft->value();
    envelope.address.top = m_addressTop->value();
    envelope.address.lineHeight = m_addressLineHeight->value();
    return envelope;
}
