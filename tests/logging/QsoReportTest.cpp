/*
 * Tests the plain-text report and mail built from QSO list texts. FormatFixedFields is compared
 * with C's snprintf on the same formats. Header and Entry are checked against literal layouts of
 * one fully filled QSO, and MailBody, MailSubject and MailtoUrl against three QSOs. Write must
 * follow the row source's current sort, end lines with CR LF and report a file it cannot create
 * through the feedback.
 */
#include "logging/QsoReport.h"
#include "LoggingFixture.h"
#include "logdb/LogbookRowSource.h"
#include "logging/FixedFields.h"
#include "logging/QsoFilter.h"
#include "logging/QsoListColumns.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QUrlQuery>
#include <cstdio>

namespace {

constexpr int kGermany = 115;

// What C's printf makes of the same format and texts (ASCII only).
QString Printf(const char* format, const QStringList& t) {
    // Six arguments are always passed, with missing texts as empty strings. Texts go through
    // Latin-1 and output is cut at 1024 bytes.
    char out[1024];
    std::vector<QByteArray> bytes;
    for (const QString& s : t)
        bytes.push_back(s.toLatin1());
    auto at = [&](size_t i) { return i < bytes.size() ? bytes[i].constData() : ""; };
    std::snprintf(out, sizeof out, format, at(0), at(1), at(2), at(3), at(4), at(5));
    return QString::fromLatin1(out);
}

// Every field the report prints is filled, so each column of the layout is checked.
QsoRecord FullQso() {
    QsoRecord q = MakeQso(QStringLiteral("DL1ABCDEFGHI"), kGermany, 1, QStringLiteral("20"), 1, 3,
                          DateOf(2024, 3, 10, 14, 7));
    q.Sent = QStringLiteral("59");
    q.Rcvd = QStringLiteral("57");
    q.Freq = QStringLiteral("14.195.0");
    q.Power = QStringLiteral("100");
    q.Cqzone = QStringLiteral("14");
    q.Grid = QStringLiteral("JO31AA");
    q.Name = QStringLiteral("Hans");
    q.Qth = QStringLiteral("Essen");
    q.Address1 = QStringLiteral("Hauptstrasse 1");
    q.Address2 = QStringLiteral("45127 Essen");
    q.Remarks = QStringLiteral("good dx");
    q.Qslmgr = QStringLiteral("DL9XYZ");
    q.Iota = QStringLiteral("EU-005");
    return q;
}

} // namespace

// The cases cover left and right alignment, precision cutting long texts, an empty text and a
// literal %%.
TEST(FixedFields, LaysTextsOutAsPrintfDoes) {
    const struct {
        const char* format;
        QStringList texts;
    } cases[] = {
        {"%-10.10s|%5.5s|%s", {"01-02-2024", "599", "tail"}},
        {"%-3.3s|%3.3s|%-1.1s", {"ABCDEF", "ABCDEF", ""}},
        {"%5.5s%-7.7s.", {"14.012.0", "CW"}},
        {"%-30.30s %-24.24s", {"A very long name that goes on and on", "Federal Republic of Germany"}},
        {"100%% %s", {"x"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixedFields(c.format, c.texts), Printf(c.format, c.texts)) << c.format;
    // Widths count characters, not bytes.
    EXPECT_EQ(FormatFixedFields("%-4.4s|", {QStringLiteral("Zoë")}), QStringLiteral("Zoë |"));
}

TEST(QsoReportText, HeaderAndOneQsoInTheReportLayout) {
    // A rule of 94 '=' characters closes the header and each entry.
    const QString rule = QString(94, QLatin1Char('=')) + QLatin1Char('\n');
    EXPECT_EQ(QsoReport::Header(),
              QStringLiteral(
                  "Date       Time    Call             sent  rcvd     freq  mode    pwr  zn grid   s(qsl)r\n"
                  "name                           qth                            address1\n"
                  "address2                       remarks                        country                  "
                  "qslmgr\n") +
                  rule);
    // Entity kGermany appears as "Fed. Rep. of Germany", mode 1 as SSB, and QSL sent 3 and
    // received 1 as D and Y.
    EXPECT_EQ(
        QsoReport::Entry(QsoListTexts(FullQso())),
        QStringLiteral(
            "10-03-2024 14:07   DL1ABCDEFGHI      59    57   14.195.0 SSB     100  14 JO31AA D     Y\n"
            "Hans                           Essen                          Hauptstrasse 1                \n"
            "45127 Essen                    good dx                        Fed. Rep. of Germany     "
            "DL9XYZ         EU-005\n") +
            rule);
}

TEST(QsoReportText, MailOfThreeQsos) {
    QsoRecord one = FullQso();
    QsoRecord two = one;
    two.Call = QStringLiteral("DK2XX");
    two.Iota.clear();
    QsoRecord three = one;
    three.Call = QStringLiteral("DJ3YY");
    three.Mode = 0;
    // The nine pieces are the greeting, a blank line, three QSO lines, a blank line, the closing
    // two lines and the empty text after the final newline.
    const QString body = QsoReport::MailBody({QsoListTexts(one), QsoListTexts(two), QsoListTexts(three)});
    const QStringList lines = body.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], QStringLiteral("Hello, I have worked the following qso('s)"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("10-03-2024 14:07   DL1ABCDEFGHI      59    57   14.195.0 SSB     "
                                       "Fed. Rep. of Germany      DL9XYZ         EU-005"));
    // This QSO has no IOTA, so its line ends with the padded manager.
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("10-03-2024 14:07   DK2XX          ")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("DL9XYZ         ")));
    // Mode 0 is printed as CW.
    EXPECT_TRUE(lines[4].contains(QStringLiteral(" CW      Fed. Rep.")));
    EXPECT_EQ(lines.mid(5), (QStringList{"", "gl es gd dx", "73", ""}));
    EXPECT_EQ(QsoReport::MailSubject(), QStringLiteral("Worked the following qso's"));

    // The address carries subject and body whole, line ends as CR LF, and no recipient.
    const QUrl url = QsoReport::MailtoUrl(QsoReport::MailSubject(), body);
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_TRUE(url.path().isEmpty());
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), QsoReport::MailSubject());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QString(body).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

// b is a day older, but sorting calls in descending order puts DL1ABCDEFGHI first, so the file
// shows the list's order rather than date order.
TEST(QsoReportFile, WritesTheListInOrderWithCrLfAndSaysWhenItCannot) {
    OpenLogbook log;
    QsoRecord a = FullQso();
    ASSERT_TRUE(log.Add(a));
    QsoRecord b = FullQso();
    b.Call = QStringLiteral("DK2XX");
    b.Date = DateOf(2024, 3, 9);
    ASSERT_TRUE(log.Add(b));
    RegisterListFunctions(log.doc.Database());
    LogbookRowSource rows(&log.doc.LogbookTable(), QsoListColumns());
    ASSERT_TRUE(rows.Select(QsoFilter().Query()));
    rows.sort(kListCall, Qt::DescendingOrder); // the report follows the list's order

    const QString path = log.dir.filePath(QStringLiteral("Report.txt"));
    ASSERT_TRUE(QsoReport::Write(path, rows, &log.feedback));
    const QString expected =
        QsoReport::Header() + QsoReport::Entry(QsoListTexts(a)) + QsoReport::Entry(QsoListTexts(b));
    // The file is compared byte for byte as UTF-8, with every newline written as CR LF.
    EXPECT_EQ(TempLogbook::Read(path),
              QString(expected).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());

    // A folder that does not exist makes Write return false and leave exactly one message.
    EXPECT_FALSE(
        QsoReport::Write(log.dir.filePath(QStringLiteral("no/such/folder/r.txt")), rows, &log.feedback));
    EXPECT_EQ(log.feedback.messages, QStringList{"Cannot create report.txt file..."});
}
