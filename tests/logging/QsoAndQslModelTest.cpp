#include "logging/QsoAndQslModel.h"
#include "LoggingFixture.h"
#include "support/QtPrinters.h"

namespace {

constexpr int kGermany = 115;
constexpr int kJapan = 159;

class QslCheck : public ::testing::Test {
protected:
    void Add(const char* call, int entity, int mode, const char* band, int rcvd = 0, int sent = 1) {
        ASSERT_TRUE(log.Add(MakeQso(QLatin1String(call), entity, mode, QLatin1String(band), rcvd, sent,
                                    45000 + log.doc.QsoSet()->GetRecordCount())));
    }
    // Looks a call up and marks the card of its only QSO.
    QString Receive(const char* call) {
        model.Lookup(QLatin1String(call));
        EXPECT_EQ(model.Count(), 1) << call;
        EXPECT_TRUE(model.MarkReceived(0)) << call;
        return model.Message();
    }
    QStringList Texts(int row) {
        QStringList texts;
        for (int c = 0; c < kQslCheckColumnCount; ++c)
            texts << model.List().Text(row, c);
        return texts;
    }

    OpenLogbook log;
    QsoAndQslModel model{&log.doc, &log.progress};
};

} // namespace

TEST_F(QslCheck, LookupFindsTheTextAnywhereInTheCall) {
    Add("PA3ABC", 0, 0, "20");
    Add("ABC1X", 0, 0, "20");
    Add("DL1XYZ", kGermany, 1, "40");
    Add("DL2ABC", kGermany, 0, "20", 0, 3);
    model.Open();
    model.Lookup(QStringLiteral("ABC"));
    ASSERT_EQ(model.Count(), 3);
    EXPECT_EQ(Texts(0), (QStringList{"15-03-2023", "00:00", "PA3ABC", "", "CW", "", "", "N", "N"}));
    EXPECT_EQ(Texts(2)[kCheckCall], QStringLiteral("DL2ABC"));
    EXPECT_EQ(Texts(2)[kCheckQslSent], QStringLiteral("D"));
    // The lines show the entity of the last QSO listed.
    EXPECT_EQ(model.CountryLine(), QStringLiteral(" Fed. Rep. of Germany     DL   "));
    QString cw = QStringLiteral(" \t \t \t \t \t \t \t \t \t \t ");
    cw[8] = QLatin1Char('W'); // CW on 20 m, the fifth band
    EXPECT_EQ(model.WorkedLines()[0], cw);
    model.Lookup(QString());
    EXPECT_EQ(model.Count(), 0);
}

TEST_F(QslCheck, TheFirstCardsOfACountrySayWhatTheyAreFirstFor) {
    Add("DL1AA", kGermany, 0, "20"); // CW 20
    Add("DL2BB", kGermany, 0, "20"); // CW 20 again
    Add("DL3CC", kGermany, 1, "40"); // SSB 40
    Add("DL4DD", kGermany, 1, "20"); // SSB 20
    Add("JA1AA", kJapan, 1, "20");   // SSB 20
    Add("JA2BB", kJapan, 0, "20");   // CW 20
    Add("JA3CC", kJapan, 0, "70");   // a band outside the list
    Add("JA4DD", kJapan, 1, "15");   // SSB 15
    model.Open();
    const struct {
        const char* call;
        const char* message;
    } session[] = {
        {"DL1AA", "Received the first pentaro for this entity on 20 m band and CW mode"},
        {"DL2BB", ""},
        {"DL3CC", "Received the first pentaro for this entity on 40 m band and SSB mode"},
        // SSB is confirmed on 40 m and 20 m in CW: nothing new.
        {"DL4DD", ""},
        {"JA1AA", "Received the first pentaro for this entity on 20 m band and SSB mode"},
        // 20 m confirmed in SSB, CW confirmed nowhere.
        {"JA2BB", "Received the first pentaro for this entity in CW mode"},
        // A band without an index is never a first on a band; CW is confirmed by now.
        {"JA3CC", ""},
        // SSB confirmed on 20 m, nothing on 15 m.
        {"JA4DD", "Received the first pentaro for this entity on 15 m band"},
    };
    for (const auto& step : session)
        EXPECT_EQ(Receive(step.call), QLatin1String(step.message)) << step.call;
    log.ExpectStatsInStep();
    EXPECT_EQ(model.List().Text(0, kCheckQslRcvd), QStringLiteral("Y"));
    EXPECT_EQ(model.CountryLine(), QStringLiteral(" Japan                    JA   "));
}

TEST_F(QslCheck, ACardAlreadyReceivedChangesNothing) {
    Add("DL1AA", kGermany, 0, "20", 1);
    model.Open();
    model.Lookup(QStringLiteral("DL1AA"));
    const std::vector<qint32> before = ReadStatsFile(StatsFilePath(log.path));
    EXPECT_FALSE(model.MarkReceived(0));
    EXPECT_EQ(model.Message(), QString());
    EXPECT_EQ(ReadStatsFile(StatsFilePath(log.path)), before);
    EXPECT_FALSE(model.MarkReceived(5)); // no such row
}

TEST_F(QslCheck, SentToLAndClear) {
    Add("DL1AA", kGermany, 0, "20", 0, 2);
    model.Open();
    model.Lookup(QStringLiteral("DL1AA"));
    ASSERT_TRUE(model.MarkReceived(0));
    EXPECT_FALSE(model.Message().isEmpty());
    ASSERT_TRUE(model.MarkSentL(0));
    EXPECT_EQ(model.Message(), QString()); // emptied
    EXPECT_EQ(model.List().Text(0, kCheckQslSent), QStringLiteral("L"));
    EXPECT_FALSE(model.MarkSentL(0)); // already L
    EXPECT_EQ(log.Rows().front().Qslsent, 0);
    model.Clear();
    EXPECT_EQ(model.Count(), 0);
    EXPECT_EQ(model.CountryLine(), QString());
    EXPECT_EQ(model.WorkedLines().front(), QStringLiteral(" \t \t \t \t \t \t \t \t \t \t "));
}

TEST_F(QslCheck, QsosAddedAfterOpeningAreNotFoundUntilReopened) {
    Add("DL1AA", kGermany, 0, "20");
    model.Open();
    Add("DL1AB", kGermany, 0, "20");
    model.Lookup(QStringLiteral("DL1A"));
    EXPECT_EQ(model.Count(), 1);
    model.Open();
    model.Lookup(QStringLiteral("DL1A"));
    EXPECT_EQ(model.Count(), 2);
}
