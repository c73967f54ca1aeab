#pragma once
#include "logging/FormPrompts.h"

#include <QPointer>
#include <QWidget>

// The QSO windows' warnings and questions as message boxes over a window.
class MessageBoxPrompts : public FormPrompts {
public:
    explicit MessageBoxPrompts(QWidget* parent) : m_parent(parent) {}
    void Warn(const QString& text) override;
    bool AskOkCancel(const QString& title, const QString& text) override;

private:
    QPointer<QWidget> m_parent;
};
