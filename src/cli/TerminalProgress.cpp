#include "cli/TerminalProgress.h"

#include <cstdio>
#include <unistd.h>

TerminalProgress::TerminalProgress() : m_tty(isatty(STDERR_FILENO) != 0) {}

TerminalProgress::~TerminalProgress() {
    DestroyStatusProgress();
}

void TerminalProgress::CreateStatusProgress(int top) {
    m_active = true;
    m_top = top > 0 ? top : 1;
    m_position = 0;
    m_drawnPercent = -1;
    Draw();
}

void TerminalProgress::SetProgress(int position) {
    m_position = position;
    Draw();
}

void TerminalProgress::DestroyStatusProgress() {
    if (m_active && m_tty)
        fputs("\r\033[K", stderr);
    m_active = false;
}

QString TerminalProgress::SetStatusText(const QString& text) {
    QString old = m_text;
    m_text = text;
    return old;
}

void TerminalProgress::Draw() {
    if (!m_active || !m_tty)
        return;
    int percent = qBound(0, int(qint64(m_position) * 100 / m_top), 100);
    if (percent == m_drawnPercent)
        return;
    m_drawnPercent = percent;
    const int width = 40;
    int filled = percent * width / 100;
    QByteArray bar(filled, '#');
    bar.append(QByteArray(width - filled, '.'));
    fprintf(stderr, "\r[%s] %3d%%", bar.constData(), percent);
    fflush(stderr);
}
