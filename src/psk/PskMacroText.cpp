#include "psk/PskMacroText.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>

namespace {

const QChar kSlashedZero(0x00D8);

// The text of an included file, or false with the message for it.
bool ReadInclude(const QString& name, const QString& folder, QString* text, QString* message) {
    const QString path = QDir::isAbsolutePath(name) || folder.isEmpty() ? name : QDir(folder).filePath(name);
    QFile file(path);
    if (name.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        *message = name + QStringLiteral("-- Can't be opened");
        return false;
    }
    if (file.size() > PskMacroText::kIncludeLimit) {
        *message = name + QStringLiteral("-- Is too long\nLimit is 2K Bytes.");
        return false;
    }
    // Read no more than one byte beyond the limit, whatever size the file claims (devices and
    // files that grow).
    const QByteArray bytes = file.read(PskMacroText::kIncludeLimit + 1);
    if (bytes.size() > PskMacroText::kIncludeLimit) {
        *message = name + QStringLiteral("-- Is too long\nLimit is 2K Bytes.");
        return false;
    }
    if (file.error() != QFileDevice::NoError || (file.size() > 0 && bytes.size() != file.size())) {
        *message = name + QStringLiteral("-- Can't be read");
        return false;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    *text = utf8(bytes);
    if (utf8.hasError())
        *text = QString::fromLatin1(bytes);
    return true;
}

bool TakeOut(QString* text, const QString& keyword) {
    if (!text->contains(keyword))
        return false;
    text->remove(keyword);
    return true;
}

QString Slashed(QString text, bool slashZero) {
    if (slashZero)
        text.replace(QLatin1Char('0'), kSlashedZero);
    return text;
}

QString MarkerTime(const QDateTime& now, bool localTime) {
    const QLocale c = QLocale::c();
    if (localTime)
        return QStringLiteral(" - ") +
               c.toString(now.toLocalTime(), QStringLiteral("d MMM yyyy h:mm:ss AP")) + QStringLiteral(" >>");
    return QStringLiteral(" - ") + c.toString(now.toUTC(), QStringLiteral("dd MMM yyyy HH:mm:ss")) +
           QStringLiteral(" UTC>>");
}

} // namespace

PskExpandedMacro PskMacroText::Expand(const QString& macro, const PskMacroFields& fields,
                                      const QString& folder) {
    PskExpandedMacro out;
    QString text = macro;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1Char('<'), from);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0)
            break;
        const QString name = text.mid(open + 1, close - open - 1);
        QString included, message;
        if (!ReadInclude(name, folder, &included, &message)) {
            out.messages << message;
            included.clear();
        }
        text.replace(open, close - open + 1, included);
        from = open + included.size();
    }

    const std::pair<const char*, const QString*> values[] = {
        {"'mycall'", &fields.myCall},       {"'theircall'", &fields.theirCall},
        {"'theirname'", &fields.theirName}, {"'textgrab'", &fields.textGrab},
        {"'rstsent'", &fields.rstSent},     {"'rstrcvd'", &fields.rstRcvd},
        {"'remarks'", &fields.remarks}};
    for (const auto& [keyword, value] : values)
        text.replace(QLatin1String(keyword), *value);
    text.replace(QLatin1String("'datetime'"), DateTime(fields.now, fields.localTime));

    out.stop = TakeOut(&text, QStringLiteral("'stop'"));
    out.cwId = TakeOut(&text, QStringLiteral("'cwid'"));
    out.start = TakeOut(&text, QStringLiteral("'start'"));
    out.text = text;
    return out;
}

QString PskMacroText::DateTime(const QDateTime& now, bool localTime) {
    const QLocale c = QLocale::c();
    if (localTime)
        return c.toString(now.toLocalTime(), QStringLiteral("d MMM yyyy h:mm:ss AP"));
    return c.toString(now.toUTC(), QStringLiteral("d MMM yyyy HH:mm:ss")) + QStringLiteral(" UTC");
}

QString PskMacroText::StartMarker(const QDateTime& now, bool localTime, bool slashZero) {
    return Slashed(QStringLiteral("\n<<TX Started") + MarkerTime(now, localTime), slashZero);
}

QString PskMacroText::EndMarker(const QDateTime& now, bool localTime, bool echo, bool slashZero) {
    return Slashed((echo ? QStringLiteral("\n<<TX Ended ") : QStringLiteral("<<TX Ended")) +
                       MarkerTime(now, localTime),
                   slashZero);
}

QString PskMacroText::ForSending(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF, a lone CR or a lone LF: one line end.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            out += QStringLiteral("\r\n");
        } else {
            out += c == kSlashedZero ? QLatin1Char('0') : c;
        }
    }
    return out;
}

QString PskMacroText::ForPane(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}
