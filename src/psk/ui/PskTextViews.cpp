/*
 * Implements the two text panes, which take their fonts and colours from font and colour slots in
 * the document's settings. CRcvView is read-only, appends at the end of its text, and turns a
 * plain left click into a wordClicked signal. CXmitView keeps typing from editing the text freely.
 * Printable keys, Enter and pasted text are appended at the end, Backspace removes the last
 * character, and each character goes out through typed. ShowSent recolours the boundary between
 * sent and waiting text.
 */
#include "psk/ui/PskTextViews.h"

#include "psk/ZUvoZAVEre.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>

namespace {

QColor Colour(quint32 colorref) {
    return QColor(int(colorref & 0xFF), int(colorref >> 8 & 0xFF), int(colorref >> 16 & 0xFF));
}

QFont FontOf(const PskFont& f) {
    QFont font(f.face);
    // A stored height may be negative; its magnitude is used, with a floor of 6 pixels, and a
    // weight of 700 or more turns bold on.
    font.setPixelSize(std::max(6, f.height < 0 ? -f.height : f.height));
    if (f.weight >= 700)
        font.setBold(true);
    font.setItalic(f.italic != 0);
    font.setUnderline(f.underline != 0);
    font.setStrikeOut(f.strikeOut != 0);
    return font;
}

QTextCharFormat Format(const ZUvoZAVEre* doc, int font, int colour) {
    QTextCharFormat format;
    format.setFont(FontOf(doc->settings.fonts[size_t(font)]));
    format.setForeground(Colour(doc->settings.colours[size_t(colour)]));
    return format;
}

void SetBackground(QTextEdit* edit, quint32 colorref) {
    QPalette p = edit->palette();
    p.setColor(QPalette::Base, Colour(colorref));
    edit->setPalette(p);
}

} // namespace

CRcvView::CRcvView(ZUvoZAVEre* document, QWidget* parent) : QTextEdit(parent), m_doc(document) {
    setObjectName(QStringLiteral("rcvView"));
    setReadOnly(true);
    setUndoRedoEnabled(false);
    ApplyLook();
}

void CRcvView::ApplyLook() {
    SetBackground(this, m_doc->settings.colours[PskSettings::kReceiveBackground]);
}

// A private cursor at the end is used so the reader's caret or selection never decides where text
// lands; transmitted text keeps the receive font but takes the transmit colour.
void CRcvView::Append(const QString& text, bool transmitted) {
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.insertText(text, Format(m_doc, PskSettings::kReceiveFont,
                              transmitted ? PskSettings::kTransmitText : PskSettings::kReceiveText));
    ensureCursorVisible();
}

// The base handler runs first so a drag selection is finished; any selection means this was not a
// word click.
void CRcvView::mouseReleaseEvent(QMouseEvent* event) {
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || textCursor().hasSelection())
        return;
    // A word: letters, digits and '/' (portable calls), around the clicked character.
    QTextCursor c = cursorForPosition(event->position().toPoint());
    const QString line = c.block().text();
    int at = c.positionInBlock();
    auto inWord = [&](int i) {
        return i >= 0 && i < line.size() && (line[i].isLetterOrNumber() || line[i] == QLatin1Char('/'));
    };
    // A click just past a word, such as on the space after "K1ABC/P", steps back onto its last
    // character.
    if (!inWord(at) && inWord(at - 1))
        --at;
    if (!inWord(at))
        return;
    // The word grows both ways from the clicked character, so clicking the 'A' in "DE W1AW/4 K"
    // yields "W1AW/4".
    int from = at, to = at;
    while (inWord(from - 1))
        --from;
    while (inWord(to + 1))
        ++to;
    Q_EMIT wordClicked(line.mid(from, to - from + 1));
}

CXmitView::CXmitView(ZUvoZAVEre* document, QWidget* parent) : QTextEdit(parent), m_doc(document) {
    setObjectName(QStringLiteral("xmitView"));
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    ApplyLook();
}

void CXmitView::ApplyLook() {
    SetBackground(this, m_doc->settings.colours[PskSettings::kTransmitBackground]);
    setCurrentCharFormat(Format(m_doc, PskSettings::kTransmitFont, PskSettings::kTransmitText));
}

void CXmitView::AppendQueued(const QString& text) {
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    c.insertText(text, Format(m_doc, PskSettings::kTransmitFont, PskSettings::kTransmitText));
    moveCursor(QTextCursor::End);
}

void CXmitView::ShowSent(int sent) {
    // characterCount includes the final paragraph separator, so one is subtracted. With "HELLO"
    // and sent=2, "HE" takes the sent format and "LLO" the waiting format.
    const int length = document()->characterCount() - 1;
    sent = std::clamp(sent, 0, length);
    QTextCursor c(document());
    c.setPosition(0);
    c.setPosition(sent, QTextCursor::KeepAnchor);
    c.setCharFormat(Format(m_doc, PskSettings::kSentFont, PskSettings::kSentText));
    c.setPosition(sent);
    c.setPosition(length, QTextCursor::KeepAnchor);
    c.setCharFormat(Format(m_doc, PskSettings::kTransmitFont, PskSettings::kTransmitText));
}

// Enter queues a newline and sends CR then LF, and Backspace deletes at the end of the text, not
// at the caret. Characters 32..255 are appended at the end, other keys that carry text are
// dropped, and keys without text, such as arrows, go to the base handler.
void CXmitView::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        AppendQueued(QStringLiteral("\n"));
        Q_EMIT typed('\r');
        Q_EMIT typed('\n');
        return;
    }
    if (event->key() == Qt::Key_Backspace) {
        QTextCursor c(document());
        c.movePosition(QTextCursor::End);
        c.deletePreviousChar();
        Q_EMIT typed('\b');
        return;
    }
    if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() < 256) {
        AppendQueued(text);
        Q_EMIT typed(text[0].unicode());
        return;
    }
    // Moving keys and the rest act on the pane as usual.
    if (text.isEmpty())
        QTextEdit::keyPressEvent(event);
}

// The same rules apply per character: a newline sends CR LF, and carriage returns, tabs and
// characters outside 32..255 are dropped.
void CXmitView::insertFromMimeData(const QMimeData* source) {
    // Pasted text is queued like typed text.
    const QString text = source->text();
    for (QChar ch : text) {
        if (ch == QLatin1Char('\n')) {
            AppendQueued(QStringLiteral("\n"));
            Q_EMIT typed('\r');
            Q_EMIT typed('\n');
        } else if (ch.unicode() >= 32 && ch.unicode() < 256) {
            AppendQueued(QString(ch));
            Q_EMIT typed(ch.unicode());
        }
    }
}
