#include "logging/ui/MessageBoxPrompts.h"

#include <QApplication>
#include <QMessageBox>

void MessageBoxPrompts::Warn(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Attention"), text, QMessageBox::Ok, m_parent);
    box.exec();
}

bool MessageBoxPrompts::AskOkCancel(const QString& title, const QString& text) {
    const QString shownTitle = title.isEmpty() ? QStringLiteral("Drelo") : title;
    QMessageBox box(QMessageBox::Question, shownTitle, text, QMessageBox::Ok | QMessageBox::Cancel, m_parent);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}
