#include "radio/ui/RadioMessageBoxes.h"

#include <QMessageBox>
#include <QSet>

void ShowSerialErrorBox(const QString& text) {
    static QSet<QString> open;
    if (open.contains(text))
        return;
    open.insert(text);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Application Error"), text, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("SerialErrorBox"));
    box.exec();
    open.remove(text);
}

void ShowAttentionBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Attention"), text, QMessageBox::Ok,
                    parent && parent->isVisible() ? parent : nullptr);
    box.setObjectName(QStringLiteral("AttentionBox"));
    box.exec();
}
