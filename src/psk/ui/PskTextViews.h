#pragma once
#include <QTextEdit>

class ZUvoZAVEre;

// The receive pane: received text in the receive font and colour; a click on a word hands it to
// the control form (for the QSO capture fields).
class CRcvView : public QTextEdit {
    Q_OBJECT
public:
    explicit CRcvView(ZUvoZAVEre* document, QWidget* parent = nullptr);
    void ApplyLook();
    void Append(const QString& text, bool transmitted = false);

Q_SIGNALS:
    void wordClicked(const QString& word);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ZUvoZAVEre* m_doc;
};

// The transmit pane: what was queued, the part the modem has sent in the "sent" font and colour.
// Characters typed here go to the modem one by one.
class CXmitView : public QTextEdit {
    Q_OBJECT
public:
    explicit CXmitView(ZUvoZAVEre* document, QWidget* parent = nullptr);
    void ApplyLook();
    // Appends queued text and recolours.
    void AppendQueued(const QString& text);
    // Colours the first `sent` characters as sent, the rest as waiting.
    void ShowSent(int sent);

Q_SIGNALS:
    void typed(int character);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    ZUvoZAVEre* m_doc;
};
