/*
 * Shows a status-bar progress bar from 0 to 100 while the object lives and puts back the previous
 * status text when it ends. With a null reporter, every call does nothing.
 */
#include "stats/ProgressScope.h"

#include "common/ProgressReporter.h"

#include <QtGlobal>

ProgressScope::ProgressScope(ProgressReporter* progress, const QString& text, qint64 total)
    : m_progress(progress), m_total(qMax<qint64>(1, total)) {
    if (!m_progress)
        return;
    m_progress->CreateStatusProgress(100);
    m_oldText = m_progress->SetStatusText(text);
}

ProgressScope::~ProgressScope() {
    if (!m_progress)
        return;
    m_progress->DestroyStatusProgress();
    m_progress->SetStatusText(m_oldText);
}

void ProgressScope::Walked(qint64 walked) {
    if (!m_progress)
        return;
    // For example, total 400 and walked 150 give 15000/400 = 37; a walked count above the total
    // still shows 100.
    const int percent = int(qBound(qint64(0), walked * 100 / m_total, qint64(100)));
    // m_shown starts at -1, so the first call always sets the bar, even to 0.
    if (percent != m_shown) {
        m_progress->SetProgress(percent);
        m_shown = percent;
    }
}
