#pragma once
#include <QString>

class ProgressReporter;

// The status-bar progress bar of one walk over `total` items: shown with its message while the
// object lives, set to the walked percentage, and gone with the old message restored after.
class ProgressScope {
public:
    ProgressScope(ProgressReporter* progress, const QString& text, qint64 total);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    // `walked` items are done; the bar moves only when the percentage changes.
    void Walked(qint64 walked);

private:
    ProgressReporter* m_progress;
    QString m_oldText;
    qint64 m_total;
    int m_shown = -1;
};
