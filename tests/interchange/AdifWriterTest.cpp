#include "interchange/AdifWriter.h"
#include "support/TempLogbook.h"

#include <gtest/gtest.h>

namespace {

QsoRecord UsQso() {
    QsoRecord q;
    q.Date = QsoDate(2024, 3, 15, 14, 32);
    q.Call = QStringLiteral("W1XYZ");
    q.Name = QStringLiteral("Bob");
    q.Qth = QStringLiteral("Boston");
    q.Band = QStringLiteral("20");
    q.Freq = QStringLiteral("14.025");
    q.Mode = 0;
    q.Power = QStringLiteral("100");
    q.Cqzone = QStringLiteral("05");
    q.Qslsent = 0;
    q.Rcvd = q.Sent = QStringLiteral("599");
    q.Comboland = 333; // U.S.A. Massachusetts
    return q;
}

} // namespace

TEST(AdifWriter, WritesTheThreeLineRecord) {
    EXPECT_EQ(AdifWriter::Record(UsQso()),
              "<QSO_DATE:8>20240315 <TIME_ON:4>1432 <TIME_OFF:4>1432 <CALL:5>W1XYZ <NAME:3>Bob <QTH:6>Boston "
              "<ADDRESS:1>  <COMMENT:0>\r\n"
              "<BAND:3>20m <FREQ:6>14.025 <MODE:2>CW <GRIDSQUARE:0> <TX_PWR:3>100 <CQZ:2>05 <QSL_VIA:0> "
              "<QSL_RCVD:1>N <QSL_SENT:1>R\r\n"
              "<RST_RCVD:3>599 <RST_SENT:3>599 <DXCC:3>291 <IOTA:0> <STATE:2>MA <EOR>\r\n");
}

TEST(AdifWriter, ValuesAndTheirByteLengths) {
    const struct {
        const char* what;
        void (*change)(QsoRecord&);
        QByteArray expected;
    } cases[] = {
        {"70 cm", [](QsoRecord& q) { q.Band = QStringLiteral("70"); }, "<BAND:4>70cm "},
        {"2 m", [](QsoRecord& q) { q.Band = QStringLiteral("2"); }, "<BAND:2>2m "},
        {"D goes out as R", [](QsoRecord& q) { q.Qslsent = 3; }, "<QSL_SENT:1>R\r\n"},
        {"Y", [](QsoRecord& q) { q.Qslsent = 2; }, "<QSL_SENT:1>Y\r\n"},
        {"card received", [](QsoRecord& q) { q.Qslrcvd = 1; }, "<QSL_RCVD:1>Y "},
        {"SSTV is PKT", [](QsoRecord& q) { q.Mode = 6; }, "<MODE:3>PKT "},
        {"unknown mode is CW", [](QsoRecord& q) { q.Mode = 42; }, "<MODE:2>CW "},
        {"Ontario", [](QsoRecord& q) { q.Comboland = 56; }, "<DXCC:1>1 <IOTA:0> <VE_PROV:2>ON <EOR>"},
        {"Canada itself", [](QsoRecord& q) { q.Comboland = 51; }, "<DXCC:1>1 <IOTA:0> <EOR>"},
        {"no entity", [](QsoRecord& q) { q.Comboland = 0; }, "<DXCC:0> <IOTA:0> <EOR>"},
        {"UTF-8 length in bytes", [](QsoRecord& q) { q.Name = QStringLiteral("J\u00f6rg"); },
         "<NAME:5>J\xc3\xb6rg "},
        {"trailing blanks trimmed", [](QsoRecord& q) { q.Call = QStringLiteral("W1XYZ   "); },
         "<CALL:5>W1XYZ "},
        {"IOTA kept as stored", [](QsoRecord& q) { q.Iota = QStringLiteral("NA-046"); }, "<IOTA:6>NA-046 "},
        {"address",
         [](QsoRecord& q) {
             q.Address1 = QStringLiteral("Main St 1 ");
             q.Address2 = QStringLiteral("Boston");
         },
         "<ADDRESS:16>Main St 1 Boston <COMMENT"},
        {"< in a comment", [](QsoRecord& q) { q.Remarks = QStringLiteral("<3 73"); }, "<COMMENT:5><3 73\r\n"},
        {"the form's notation", [](QsoRecord& q) { q.Freq = QStringLiteral("14.025.0"); },
         "<BAND:3>20m <FREQ:8>14.025.0 <MODE:2>CW "},
        {"no frequency", [](QsoRecord& q) { q.Freq = QString(); }, "<BAND:3>20m <FREQ:0> <MODE:2>CW "},
        {"not a frequency left out", [](QsoRecord& q) { q.Freq = QStringLiteral("14.0x5"); },
         "<BAND:3>20m <MODE:2>CW "},
    };
    for (const auto& c : cases) {
        QsoRecord q = UsQso();
        c.change(q);
        const QByteArray record = AdifWriter::Record(q);
        EXPECT_TRUE(record.contains(c.expected)) << c.what << '\n' << record.toStdString();
    }
}

TEST(AdifWriter, HeaderEndsWithEoh) {
    const QDateTime now(QDate(2024, 1, 5), QTime(9, 7));
    const QByteArray full = AdifWriter::Header(QStringLiteral("2.1.183"), 12, now);
    EXPECT_TRUE(full.startsWith("ADIF Export from Drelo Version 2.1.183\r\n"));
    EXPECT_TRUE(full.contains("\r\nExported 12 records from Drelo\r\nDate on 05 January 2024 at 09:07\r\n\r\n"
                              "<EOH>\r\n\r\n"));
    EXPECT_TRUE(full.endsWith("<EOH>\r\n\r\n"));
    EXPECT_EQ(full.count('<'), 1);                   // free text holds no tag
    EXPECT_EQ(full.count('\n'), full.count("\r\n")); // CR LF only
    const QByteArray labels = AdifWriter::Header(QStringLiteral("2.1.183"), -1, now);
    EXPECT_FALSE(labels.contains("Exported"));
}
