#pragma once
#include <QString>

class QWidget;

// Pentaro's message boxes, titled with the program's name.
namespace PentaroMessages {

QString Title();
void Inform(QWidget* parent, const QString& text);
void Warn(QWidget* parent, const QString& text);
bool AskYesNo(QWidget* parent, const QString& text);
// Yes, No or Cancel as QMessageBox::StandardButton.
int AskYesNoCancel(QWidget* parent, const QString& text);

} // namespace PentaroMessages
