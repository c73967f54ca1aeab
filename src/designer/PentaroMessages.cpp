/*
 * Wraps QMessageBox in modal boxes that all carry Title() as their caption and share one object
 * name. Each helper picks an icon, a button set and a default button, and Show returns the button
 * that was pressed.
 */
#include "designer/PentaroMessages.h"

#include <QMessageBox>

namespace PentaroMessages {

namespace {

int Show(QWidget* parent, QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
         QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, Title(), text, buttons, parent);
    box.setObjectName(QStringLiteral("pentaroMessage"));
    box.setDefaultButton(defaultButton);
    // exec blocks until the box closes and returns the StandardButton value of the pressed button.
    return box.exec();
}

} // namespace

QString Title() {
    return QStringLiteral("Pentaro");
}

void Inform(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

void Warn(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool AskYesNo(QWidget* parent, const QString& text) {
    // Anything but Yes, including No, gives false.
    return Show(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

int AskYesNoCancel(QWidget* parent, const QString& text) {
    return Show(parent, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                QMessageBox::Yes);
}

} // namespace PentaroMessages
