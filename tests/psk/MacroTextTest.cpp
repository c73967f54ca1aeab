#include "psk/PskMacroText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

PskMacroFields Fields() {
    PskMacroFields f;
    f.myCall = QStringLiteral("K1ABC");
    f.theirCall = QStringLiteral("DL2XYZ");
    f.theirName = QStringLiteral("Hans");
    f.textGrab = QStringLiteral("Berlin");
    f.rstSent = QStringLiteral("599");
    f.rstRcvd = QStringLiteral("579");
    f.remarks = QStringLiteral("nice sig");
    f.now = QDateTime(QDate(2024, 3, 5), QTime(14, 3, 5), QTimeZone::utc());
    return f;
}

} // namespace

TEST(PskMacroText, KeywordsAndControls) {
    struct Case {
        const char* macro;
        const char* text;
        bool start, stop, cwId;
    } cases[] = {
        {"'start''theircall' de 'mycall'", "DL2XYZ de K1ABC", true, false, false},
        {"BTU 'theirname' 'theircall' de 'mycall' kn'stop'", "BTU Hans DL2XYZ de K1ABC kn", false, true,
         false},
        {"'textgrab' 'rstsent'/'rstrcvd' 'remarks'", "Berlin 599/579 nice sig", false, false, false},
        {"at 'datetime''cwid''stop'", "at 5 Mar 2024 14:03:05 UTC", false, true, true},
        {"'mycall''mycall' 'start' 'start'", "K1ABCK1ABC  ", true, false, false},
        {"'unknown' 'mycall", "'unknown' 'mycall", false, false, false},
    };
    for (const Case& c : cases) {
        const PskExpandedMacro m = PskMacroText::Expand(QString::fromLatin1(c.macro), Fields(), QString());
        EXPECT_EQ(m.text, QString::fromLatin1(c.text)) << c.macro;
        EXPECT_EQ(m.start, c.start) << c.macro;
        EXPECT_EQ(m.stop, c.stop) << c.macro;
        EXPECT_EQ(m.cwId, c.cwId) << c.macro;
        EXPECT_TRUE(m.messages.isEmpty()) << c.macro;
    }
}

TEST(PskMacroText, LocalTimeForm) {
    PskMacroFields f = Fields();
    f.localTime = true;
    const QDateTime local = f.now.toLocalTime();
    const QString expected = QLocale::c().toString(local, QStringLiteral("d MMM yyyy h:mm:ss AP"));
    EXPECT_EQ(PskMacroText::Expand(QStringLiteral("'datetime'"), f, QString()).text, expected);
    EXPECT_FALSE(expected.contains(QStringLiteral("UTC")));
}

TEST(PskMacroText, FileInclusions) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Write(dir.filePath(QStringLiteral("a.txt")), "first 'mycall'");
    Write(dir.filePath(QStringLiteral("b.txt")), "<second>");
    Write(dir.filePath(QStringLiteral("full.txt")), QByteArray(2000, 'x'));
    Write(dir.filePath(QStringLiteral("over.txt")), QByteArray(2001, 'y'));
    Write(dir.filePath(QStringLiteral("big.txt")), QByteArray(10 * 1024 * 1024, 'z'));
    struct Case {
        const char* macro;
        QString text;
        QStringList messages;
    } cases[] = {
        // Both files in order; keywords in included text are replaced too; text from a file is
        // not searched for names again.
        {"<a.txt><b.txt>!", QStringLiteral("first K1ABC<second>!"), {}},
        {"[<missing.txt>]", QStringLiteral("[]"), {QStringLiteral("missing.txt-- Can't be opened")}},
        {"<full.txt>", QString(2000, QLatin1Char('x')), {}},
        {"<over.txt>", QString(), {QStringLiteral("over.txt-- Is too long\nLimit is 2K Bytes.")}},
        {"<big.txt>.", QStringLiteral("."), {QStringLiteral("big.txt-- Is too long\nLimit is 2K Bytes.")}},
        // Unbalanced brackets are left as text.
        {"a > b < c", QStringLiteral("a > b < c"), {}},
        {"<<a.txt>", QStringLiteral(""), {QStringLiteral("<a.txt-- Can't be opened")}},
        {"<>x", QStringLiteral("x"), {QStringLiteral("-- Can't be opened")}},
    };
    for (const Case& c : cases) {
        const PskExpandedMacro m = PskMacroText::Expand(QString::fromLatin1(c.macro), Fields(), dir.path());
        EXPECT_EQ(m.text, c.text) << c.macro;
        EXPECT_EQ(m.messages, c.messages) << c.macro;
    }
}

TEST(PskMacroText, MarkersAndSendingForms) {
    const QDateTime t(QDate(2024, 3, 5), QTime(14, 3, 5), QTimeZone::utc());
    EXPECT_EQ(PskMacroText::StartMarker(t, false, false),
              QStringLiteral("\n<<TX Started - 05 Mar 2024 14:03:05 UTC>>"));
    EXPECT_EQ(PskMacroText::EndMarker(t, false, true, false),
              QStringLiteral("\n<<TX Ended  - 05 Mar 2024 14:03:05 UTC>>"));
    EXPECT_EQ(PskMacroText::EndMarker(t, false, false, false),
              QStringLiteral("<<TX Ended - 05 Mar 2024 14:03:05 UTC>>"));
    const QString slashed = PskMacroText::StartMarker(t, false, true);
    EXPECT_FALSE(slashed.contains(QLatin1Char('0')));
    EXPECT_EQ(slashed.count(QChar(0x00D8)), 4); // 05, 2024, 03, 05
    EXPECT_EQ(PskMacroText::ForSending(QStringLiteral("a\nb\r\nc\rd") + QChar(0x00D8)),
              QStringLiteral("a\r\nb\r\nc\r\nd0"));
    EXPECT_EQ(PskMacroText::ForPane(QStringLiteral("a\r\nb\rc\nd")), QStringLiteral("a\nb\nc\nd"));
}
