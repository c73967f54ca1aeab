/*
 * Builds the "Qsllabels" dialog: a text, the "Set qsl sent to Y ?" box and an OK button. The only
 * button accepts, and SetQslSent reads the box after exec returns.
 */
#include "interchange/ui/CQslLabelsDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CQslLabelsDialog::CQslLabelsDialog(QWidget* parent, const QString& text) : QDialog(parent) {
    setObjectName(QStringLiteral("qslLabelsDialog"));
    setWindowTitle(QStringLiteral("Qsllabels"));
    // An empty text gives the default ADIF message.
    auto* label =
        new QLabel(text.isEmpty() ? QStringLiteral("Adif file made.\nThis file can be used to import\nthese "
                                                   "record into a label printing\nprogram such as BV\n.")
                                  : text,
                   this);
    label->setObjectName(QStringLiteral("qslLabelsText"));
    m_setSent = new QCheckBox(QStringLiteral("Set qsl sent to Y ?"), this);
    m_setSent->setObjectName(QStringLiteral("setQslSentCheck"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_setSent);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

bool CQslLabelsDialog::SetQslSent() const {
    return m_setSent->isChecked();
}
