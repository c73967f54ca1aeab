#include "designer/CPentaroAboutDlg.h"
#include "qsldesign/QslPlaceholders.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CPentaroAboutDlg::CPentaroAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(tr("About Pentaro"));

    auto* name = new QLabel(QStringLiteral("Pentaro Version 1.2"), this);
    name->setObjectName(QStringLiteral("programName"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    auto* intro = new QLabel(tr("Placeholders the logbook fills in when it prints a card or a label:"), this);
    intro->setWordWrap(true);
    auto* list = new QListWidget(this);
    list->setObjectName(QStringLiteral("placeholderList"));
    list->addItems(QslPlaceholders::All());
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setMinimumSize(520, 300);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(intro);
    layout->addWidget(list, 1);
    layout->addWidget(buttons);
}
