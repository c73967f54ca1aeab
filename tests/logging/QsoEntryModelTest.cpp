#include "logging/QsoEntryModel.h"
#include "LoggingFixture.h"
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "callsign/InformationLines.h"
#include "logging/EditQsoModel.h"
#include "support/QtPrinters.h"

namespace {

constexpr int kGermany = 115;
const QString kEmptyLine = QStringLiteral(" \t \t \t \t \t \t \t \t \t \t ");

class EntryModel : public ::testing::Test {
protected:
    explicit EntryModel(const QVariantMap& profile = {{"Settings/AskYesNo", 0}}) : log(profile) {}
    void SetUp() override {
        model.SetClock(&FixedLocalClock);
        model.Open();
    }
    // Types a callsign and leaves its field.
    void Type(const QString& call) {
        model.CallEdited(call);
        model.LeaveCall();
    }
    QsoEntryModel::AddResult AddContact(const QString& call) {
        model.CallEdited(call);
        return model.AddQso();
    }
    QStringList ListedCalls() const {
        QStringList calls;
        for (int r = 0; r < model.List().Count(); ++r)
            calls << model.List().Text(r, kColCall);
        return calls;
    }

    OpenLogbook log;
    QsoEntryModel model{&log.doc, log.settings.get(), &log.prompts};
};

class ConfirmingEntryModel : public EntryModel {
protected:
    ConfirmingEntryModel() : EntryModel({}) {}
};

class CorrectedClockEntryModel : public EntryModel {
protected:
    CorrectedClockEntryModel()
        : EntryModel({{"Settings/Utc_Offset", -5},
                      {"Settings/Utc_Min_Offset", 30},
                      {"Default/DefFreq", "7.050.0"},
                      {"Default/DefBand", "40"},
                      {"Default/DefMode", 1},
                      {"Default/DefRst1", "57"},
                      {"Default/DefRst2", "55"},
                      {"Default/DefPwr", "A-very-long-power"}}) {}
};

} // namespace

TEST_F(CorrectedClockEntryModel, OpensWithTheRememberedValuesAndTheCorrectedClock) {
    const EntryFields& f = model.Fields();
    EXPECT_EQ(f.date, QDate(2024, 3, 10));
    EXPECT_EQ(f.time, QTime(10, 7)); // 14:37 - 5 h + 30 min, whole minutes
    EXPECT_EQ(f.freq, QStringLiteral("7.050.0"));
    EXPECT_EQ(f.band, QStringLiteral("40"));
    EXPECT_EQ(f.mode, 1);
    EXPECT_EQ(f.rcvd, QStringLiteral("57"));
    EXPECT_EQ(f.sent, QStringLiteral("55"));
    EXPECT_EQ(f.power, QStringLiteral("A-ve")) << "cut to the field's width";
    EXPECT_EQ(model.ListTitle(), QStringLiteral("   Your latest qso's (shortkey Ctrl+F6)"));
    EXPECT_EQ(model.WorkedLines(), QStringList(9, kEmptyLine));

    model.Fields().freq = QStringLiteral("21.010.0");
    model.Close();
    EXPECT_EQ(log.ini->value("Default/DefFreq").toString(), QStringLiteral("21.010.0"));
    EXPECT_EQ(log.ini->value("Default/DefMode").toInt(), 1);
}

TEST_F(EntryModel, TypingResolvesTheCallsignAtEveryChange) {
    model.CallEdited(QStringLiteral(" dl1 a\t"));
    EXPECT_EQ(model.Fields().call, QStringLiteral("DL1A"));
    EXPECT_EQ(model.Fields().entity, kGermany);
    EXPECT_TRUE(model.CallChanged());
    EXPECT_TRUE(model.CanAdd());
    model.LeaveCall();
    EXPECT_FALSE(model.CallChanged());
    // Emptying the field keeps the country and does not ask for the field's work again.
    model.CallEdited(QString());
    EXPECT_EQ(model.Fields().entity, kGermany);
    EXPECT_FALSE(model.CallChanged());
    EXPECT_FALSE(model.CanAdd());
}

TEST_F(EntryModel, LeavingTheCallShowsZoneLinesEarlierQsosAndCopiesBack) {
    QsoRecord earlier = MakeQso(QStringLiteral("DL1ABC"), kGermany, 0, QStringLiteral("20"), 1);
    earlier.Name = QStringLiteral("Hans");
    earlier.Qth = QStringLiteral("Bonn");
    earlier.Iota = QStringLiteral("EU-001");
    ASSERT_TRUE(log.Add(earlier));
    ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("DL1ABD"), kGermany, 1, QStringLiteral("40"))));

    model.CallEdited(QStringLiteral("DL1ABC"));
    EXPECT_EQ(model.Fields().name, QString()) << "copied only when the field is left";
    model.LeaveCall();
    const EntryFields& f = model.Fields();
    EXPECT_EQ(f.cqZone, QStringLiteral("14"));
    EXPECT_EQ(f.name, QStringLiteral("Hans"));
    EXPECT_EQ(f.qth, QStringLiteral("Bonn"));
    EXPECT_EQ(f.iota, QStringLiteral("EU-001"));
    EXPECT_EQ(model.CountryLine(), CountryLine(kGermany));
    EXPECT_EQ(model.DistanceLine(), EntityDistanceLine(0.0f, 0.0f, kGermany));
    EXPECT_EQ(model.WorkedLines().at(0), QStringLiteral(" \t \t \t \tC\t \t \t \t \t \t "));
    EXPECT_EQ(model.WorkedLines().at(1), QStringLiteral(" \t \tW\t \t \t \t \t \t \t \t "));
    EXPECT_EQ(ListedCalls(), QStringList({"DL1ABC"}));
    EXPECT_EQ(model.CountText(), QStringLiteral("1"));
    EXPECT_EQ(model.ListTitle(), QStringLiteral("List calls work&ed before"));
    EXPECT_EQ(model.LastCall(), QStringLiteral("DL1ABC"));
    EXPECT_EQ(model.LastFrequency(), QStringLiteral("14.012.0"));

    // A prefix lists every call that begins with it; an unknown call empties the lines.
    Type(QStringLiteral("DL1AB"));
    EXPECT_EQ(ListedCalls(), QStringList({"DL1ABC", "DL1ABD"}));
    Type(QStringLiteral("XX/MM"));
    EXPECT_EQ(model.Fields().entity, 0);
    EXPECT_EQ(model.Fields().cqZone, QStringLiteral("00"));
    EXPECT_EQ(model.CountryLine(), QString());
    EXPECT_EQ(model.DistanceLine(), QString());
    EXPECT_EQ(model.WorkedLines(), QStringList(9, kEmptyLine));
}

TEST_F(EntryModel, FormerUssrCallsPutTheirSubdivisionIntoRemarksAndZone) {
    const struct {
        const char* call;
        const char* remarks;
        const char* zone;
    } cases[] = {{"UA3ABC", "Moscow city", "16"},
                 {"UA9ABC", "Beljabinskaja Obl", "17"},
                 {"UA5ABC", "", "16"}, // digit 5: oblast unknown, remarks emptied
                 {"UA0AA", "Krasnojarskiy Kra", "18"},
                 {"UT5AB", "Sumy", "16"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        model.Fields().remarks = QStringLiteral("typed before");
        Type(QString::fromLatin1(c.call));
        EXPECT_EQ(model.Fields().remarks, QString::fromLatin1(c.remarks));
        EXPECT_EQ(model.Fields().cqZone, QString::fromLatin1(c.zone));
    }
    // Other countries keep the remarks.
    model.Fields().remarks = QStringLiteral("kept");
    Type(QStringLiteral("DL1ABC"));
    EXPECT_EQ(model.Fields().remarks, QStringLiteral("kept"));
}

TEST_F(EntryModel, AddStoresTheFormAndKeepsTheStationValues) {
    model.Fields().date = QDate(2024, 3, 9);
    model.Fields().time = QTime(21, 15);
    Type(QStringLiteral("dl1abc"));
    EntryFields& f = model.Fields();
    f.sent = QStringLiteral("579");
    f.rcvd = QStringLiteral("559");
    f.name = QStringLiteral("Hans");
    f.grid = QStringLiteral("JO30");
    f.qslSent = 3;
    f.qslMgr = QStringLiteral("DL0XX");
    f.iota = QStringLiteral("EU-001");
    ASSERT_EQ(model.AddQso(), QsoEntryModel::AddResult::Added);

    const std::vector<QsoRecord> rows = log.Rows();
    ASSERT_EQ(rows.size(), 1u);
    const QsoRecord& q = rows[0];
    EXPECT_NEAR(q.Date, DateOf(2024, 3, 9, 21, 15), 1e-7);
    EXPECT_EQ(q.Call, QStringLiteral("DL1ABC"));
    EXPECT_EQ(q.Name, QStringLiteral("Hans"));
    EXPECT_EQ(q.Band, QStringLiteral("20"));
    EXPECT_EQ(q.Freq, QStringLiteral("14.012.0"));
    EXPECT_EQ(q.Cqzone, QStringLiteral("14"));
    EXPECT_EQ(q.Grid, QStringLiteral("JO30"));
    EXPECT_EQ(q.Power, QStringLiteral("100"));
    EXPECT_EQ(q.Qslmgr, QStringLiteral("DL0XX"));
    EXPECT_EQ(q.Qslsent, 3);
    EXPECT_EQ(q.Qslrcvd, 0);
    EXPECT_EQ(q.Mode, 0);
    EXPECT_EQ(q.Sent, QStringLiteral("579"));
    EXPECT_EQ(q.Rcvd, QStringLiteral("559"));
    EXPECT_EQ(q.Comboland, kGermany);
    EXPECT_EQ(q.Iota, QStringLiteral("EU-001"));
    log.ExpectStatsInStep();
    EXPECT_TRUE(log.prompts.warnings.isEmpty());
    EXPECT_TRUE(log.prompts.questions.isEmpty()) << "AskYesNo is 0";

    // The QSO heads the list; the per-QSO fields are empty, the rest stays.
    EXPECT_EQ(model.List().Text(0, kColCall), QStringLiteral("DL1ABC"));
    EXPECT_EQ(model.CountText(), QStringLiteral("1"));
    EXPECT_EQ(model.WorkedLines().at(0), QStringLiteral(" \t \t \t \tW\t \t \t \t \t \t "));
    EXPECT_EQ(f.call, QString());
    EXPECT_EQ(f.name, QString());
    EXPECT_EQ(f.cqZone, QString());
    EXPECT_EQ(f.grid, QString());
    EXPECT_EQ(f.qslMgr, QString());
    EXPECT_EQ(f.iota, QString());
    EXPECT_EQ(f.entity, 0);
    EXPECT_EQ(f.date, QDate(2024, 3, 9));
    EXPECT_EQ(f.time, QTime(21, 15));
    EXPECT_EQ(f.freq, QStringLiteral("14.012.0"));
    EXPECT_EQ(f.band, QStringLiteral("20"));
    EXPECT_EQ(f.sent, QStringLiteral("579"));
    EXPECT_EQ(f.rcvd, QStringLiteral("559"));
    EXPECT_EQ(f.power, QStringLiteral("100"));
    EXPECT_EQ(f.qslSent, 3);
    EXPECT_EQ(model.LastCall(), QStringLiteral("DL1ABC"));
    EXPECT_EQ(model.LastQslMgr(), QStringLiteral("DL0XX"));
    EXPECT_EQ(model.LastAdded().Call, QStringLiteral("DL1ABC"));
}

TEST_F(EntryModel, EnterInTheCallFieldStoresWhatLeavingTheFieldWouldHaveFound) {
    // The call is still in its field when the QSO is added.
    ASSERT_EQ(AddContact(QStringLiteral("UA9ABC")), QsoEntryModel::AddResult::Added);
    const std::vector<QsoRecord> rows = log.Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Cqzone, QStringLiteral("17"));
    EXPECT_EQ(rows[0].Remarks, QStringLiteral("Beljabinskaja Obl"));
    EXPECT_EQ(rows[0].Comboland, 19);
}

TEST_F(EntryModel, ShortCallsAndOverlongFieldsStoreNothing) {
    EXPECT_EQ(AddContact(QStringLiteral("DL")), QsoEntryModel::AddResult::CallTooShort);
    model.CallEdited(QStringLiteral("DL1ABC"));
    model.Fields().remarks = QString(31, QLatin1Char('r'));
    EXPECT_EQ(model.AddQso(), QsoEntryModel::AddResult::FieldTooLong);
    EXPECT_TRUE(log.Rows().empty());
    EXPECT_TRUE(log.prompts.warnings.isEmpty());
    EXPECT_EQ(model.Fields().call, QStringLiteral("DL1ABC")) << "nothing typed is lost";
}

TEST_F(ConfirmingEntryModel, WarningsAreAdvisoryAndOnlyTheQuestionStopsTheAdd) {
    model.FrequencyEdited(QStringLiteral("14.600"));
    model.Fields().sent = QStringLiteral("59");
    log.prompts.SetAnswer(false);
    EXPECT_EQ(AddContact(QStringLiteral("PA3ABC")), QsoEntryModel::AddResult::Cancelled);
    EXPECT_EQ(log.prompts.warnings, QStringList({"Frequency possible not correct...",
                                                 "Rst not correct in CW mode...\nexample \"599\""}));
    EXPECT_EQ(log.prompts.questions, QStringList({"Are you sure?|Add qso ?"}));
    EXPECT_TRUE(log.Rows().empty());
    EXPECT_EQ(model.Fields().call, QStringLiteral("PA3ABC"));

    log.prompts.Clear();
    log.prompts.SetAnswer(true);
    EXPECT_EQ(model.AddQso(), QsoEntryModel::AddResult::Added);
    EXPECT_EQ(log.prompts.warnings.size(), 2);
    ASSERT_EQ(log.Rows().size(), 1u);
    EXPECT_EQ(log.Rows()[0].Band, QString()) << "stored although the frequency is in no band";
    log.ExpectStatsInStep();
}

TEST_F(ConfirmingEntryModel, TextThatIsNotAFrequencyIsQuestionedAndNeverRemembered) {
    const struct {
        const char* typed;
        bool warned;
        const char* remembered; // DefFreq when the form closes after the add
    } cases[] = {
        {"14.0x5", true, "21.010.0"}, {"abc", true, "21.010.0"}, {"1.4e1", true, "21.010.0"},
        {"", true, "21.010.0"},       {"7,050", false, "7,050"}, {"3.700.0", false, "3.700.0"},
    };
    log.prompts.SetAnswer(true);
    int added = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A good frequency first: it is what the next session starts with unless a better one follows.
        model.FrequencyEdited(QStringLiteral("21.010.0"));
        ASSERT_EQ(AddContact(QStringLiteral("PA3ABC")), QsoEntryModel::AddResult::Added);
        log.prompts.Clear();
        model.FrequencyEdited(QString::fromLatin1(c.typed));
        ASSERT_EQ(AddContact(QStringLiteral("PA3ABD")), QsoEntryModel::AddResult::Added);
        added += 2;
        EXPECT_EQ(log.prompts.warnings.contains(QStringLiteral("Frequency possible not correct...")),
                  c.warned);
        ASSERT_EQ(log.Rows().size(), size_t(added));
        EXPECT_EQ(log.Rows().back().Freq, QString::fromLatin1(c.typed)) << "the QSO keeps what was typed";
        model.Close();
        EXPECT_EQ(log.ini->value("Default/DefFreq").toString(), QString::fromLatin1(c.remembered));
    }
}

TEST_F(EntryModel, ClearEmptiesTheFormAndItsLists) {
    ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("DL1ABC"), kGermany, 0, QStringLiteral("20"))));
    Type(QStringLiteral("DL1ABC"));
    model.Fields().name = QStringLiteral("Hans");
    model.Fields().date = QDate(2020, 1, 1);
    model.ClearForm();
    EXPECT_EQ(model.Fields().call, QString());
    EXPECT_EQ(model.Fields().name, QString());
    EXPECT_EQ(model.Fields().entity, 0);
    EXPECT_EQ(model.Fields().date, QDate(2024, 3, 10));
    EXPECT_EQ(model.Fields().time, QTime(14, 37));
    EXPECT_EQ(model.Fields().freq, QStringLiteral("14.012.0"));
    EXPECT_EQ(model.CountryLine(), QString());
    EXPECT_EQ(model.DistanceLine(), QString());
    EXPECT_EQ(model.CountText(), QString());
    EXPECT_EQ(model.WorkedLines(), QStringList(9, kEmptyLine));
    EXPECT_EQ(model.List().Count(), 0);
}

TEST_F(EntryModel, ModeChangesConvertBothReportsUnlessAListIsOpen) {
    model.Fields().sent = QStringLiteral("599");
    model.Fields().rcvd = QStringLiteral("579");
    model.ModeSelected(1);
    EXPECT_EQ(model.Fields().sent, QStringLiteral("59"));
    EXPECT_EQ(model.Fields().rcvd, QStringLiteral("57"));
    model.ModeSelected(0);
    EXPECT_EQ(model.Fields().sent, QStringLiteral("599"));
    EXPECT_EQ(model.Fields().rcvd, QStringLiteral("579"));
    model.SetListOpen(true);
    model.ModeSelected(3);
    EXPECT_EQ(model.Fields().mode, 3);
    EXPECT_EQ(model.Fields().sent, QStringLiteral("599"));
    model.SetListOpen(false);
    model.SetDefaultReports();
    EXPECT_EQ(model.Fields().sent, QStringLiteral("59"));
    EXPECT_EQ(model.Fields().rcvd, QStringLiteral("59"));
    model.FrequencyEdited(QStringLiteral("7050"));
    EXPECT_EQ(model.Fields().band, QStringLiteral("40"));
    model.FrequencyEdited(QStringLiteral("7.31"));
    EXPECT_EQ(model.Fields().band, QString());
}

TEST_F(EntryModel, CountryChosenByHandAndTheSwitches) {
    ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("PA3X"), 223, 2, QStringLiteral("15"))));
    model.CountrySelected(223);
    EXPECT_EQ(model.Fields().cqZone, QStringLiteral("14"));
    EXPECT_EQ(model.CountryLine(), CountryLine(223));
    EXPECT_EQ(model.WorkedLines().at(2), QStringLiteral(" \t \t \t \t \t \tW\t \t \t \t "));
    EXPECT_FALSE(model.CallChanged());
    model.CountrySelected(0);
    EXPECT_EQ(model.CountryLine(), QString());
    EXPECT_EQ(model.WorkedLines(), QStringList(9, kEmptyLine));

    // By country: the earlier QSOs of the chosen entity.
    model.CallEdited(QStringLiteral("PA9ZZZ"));
    model.SetSearchByCountry(true);
    EXPECT_TRUE(model.CallChanged());
    model.LeaveCall();
    EXPECT_EQ(ListedCalls(), QStringList({"PA3X"}));
    // Switching it off resolves the callsign again.
    model.CountrySelected(kGermany);
    model.SetSearchByCountry(false);
    EXPECT_EQ(model.Fields().entity, 223);
    EXPECT_EQ(model.CountryLine(), CountryLine(223));
    model.SetListBefore(false);
    EXPECT_TRUE(model.CallChanged());
    model.LeaveCall();
    EXPECT_EQ(model.List().Count(), 0);
}

TEST_F(EntryModel, LocatorAndIotaAreCompletedWhenLeft) {
    model.Fields().grid = QStringLiteral("JO22A");
    model.LeaveGrid();
    EXPECT_EQ(model.Fields().grid, QStringLiteral("JO22"));
    EXPECT_EQ(model.DistanceLine(), LocatorDistanceLine(0.0f, 0.0f, QStringLiteral("JO22")));
    model.Fields().grid = QStringLiteral("JZ22");
    model.LeaveGrid();
    EXPECT_EQ(model.DistanceLine(), QStringLiteral(" No valid locator"));
    model.Fields().grid = QStringLiteral("JO2");
    model.LeaveGrid();
    EXPECT_EQ(model.DistanceLine(), QStringLiteral(" No valid locator")) << "too short: not looked at";
    model.Fields().iota = QStringLiteral("EU123");
    model.LeaveIota();
    EXPECT_EQ(model.Fields().iota, QStringLiteral("EU-123"));
}

TEST_F(EntryModel, LatestAndMarkedListings) {
    for (int i = 0; i < 35; ++i)
        ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("DL%1X").arg(i), kGermany, 0, QStringLiteral("20"), 0,
                                    i % 5 == 0 ? 3 : 1, 45000 + i)));
    Type(QStringLiteral("DL1X"));
    model.ListLatest();
    EXPECT_EQ(model.List().Count(), 30);
    EXPECT_EQ(model.List().Text(0, kColCall), QStringLiteral("DL34X"));
    EXPECT_EQ(model.CountText(), QStringLiteral("30"));
    EXPECT_EQ(model.CountryLine(), QString());
    EXPECT_EQ(model.WorkedLines(), QStringList(9, kEmptyLine));
    EXPECT_TRUE(model.CallChanged());
    EXPECT_EQ(model.ListTitle(), QsoEntryModel::kLatestTitle);

    model.LookupMarked(3);
    EXPECT_EQ(ListedCalls(), QStringList({"DL0X", "DL10X", "DL15X", "DL20X", "DL25X", "DL30X", "DL5X"}));
    EXPECT_EQ(model.CountText(), QStringLiteral("7"));
    model.LookupMarked(0);
    EXPECT_EQ(model.CountText(), QStringLiteral("0"));

    // F6 lists as leaving the field does.
    model.CallEdited(QStringLiteral("DL3"));
    model.Lookup();
    EXPECT_EQ(ListedCalls(), QStringList({"DL30X", "DL31X", "DL32X", "DL33X", "DL34X", "DL3X"}));
    EXPECT_EQ(model.CountryLine(), CountryLine(kGermany));
}

TEST_F(EntryModel, QslKeysChangeTheSelectedQsoOnce) {
    ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("DL1ABC"), kGermany, 0, QStringLiteral("20"), 0, 1)));
    Type(QStringLiteral("DL1ABC"));
    ASSERT_EQ(model.List().Count(), 1);

    EXPECT_TRUE(model.QslReceivedRow(0));
    EXPECT_EQ(log.Rows()[0].Qslrcvd, 1);
    EXPECT_EQ(log.Rows()[0].Qslsent, 0) << "N turns into L";
    EXPECT_EQ(model.List().Text(0, kColQslRcvd), QStringLiteral("Y"));
    EXPECT_EQ(model.List().Text(0, kColQslSent), QStringLiteral("L"));
    EXPECT_EQ(model.WorkedLines().at(0), QStringLiteral(" \t \t \t \tC\t \t \t \t \t \t "));
    log.ExpectStatsInStep();
    const auto stats = ReadStatsFile(StatsFilePath(log.path));
    EXPECT_FALSE(model.QslReceivedRow(0)) << "already Y";
    EXPECT_EQ(ReadStatsFile(StatsFilePath(log.path)), stats);

    EXPECT_FALSE(model.QslSentToLRow(0)) << "already L";
    ASSERT_TRUE(log.doc.QsoSet()->SetBookmark(model.List().Row(0).bookmark));
    ASSERT_TRUE(log.doc.SetQslSent(2));
    EXPECT_TRUE(model.QslSentToLRow(0));
    EXPECT_EQ(log.Rows()[0].Qslsent, 0);
    EXPECT_EQ(model.List().Text(0, kColQslSent), QStringLiteral("L"));
    EXPECT_EQ(ReadStatsFile(StatsFilePath(log.path)), stats);
    EXPECT_FALSE(model.QslReceivedRow(5)) << "no such row";
}

TEST_F(ConfirmingEntryModel, DeleteAsksAndClearsTheFormAfterTheLastQso) {
    ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("DL1ABC"), kGermany, 0, QStringLiteral("20"))));
    ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("DL1ABC"), kGermany, 0, QStringLiteral("40"))));
    Type(QStringLiteral("DL1ABC"));
    ASSERT_EQ(model.List().Count(), 2);

    log.prompts.SetAnswer(false);
    EXPECT_EQ(model.DeleteRow(0), QsoEntryModel::DeleteResult::NotDeleted);
    EXPECT_EQ(log.Rows().size(), 2u);
    EXPECT_EQ(log.prompts.questions, QStringList({"Are you sure?|Delete qso ?"}));

    log.prompts.SetAnswer(true);
    EXPECT_EQ(model.DeleteRow(0), QsoEntryModel::DeleteResult::Deleted);
    ASSERT_EQ(log.Rows().size(), 1u);
    EXPECT_EQ(log.Rows()[0].Band, QStringLiteral("40"));
    EXPECT_EQ(model.List().Count(), 1);
    EXPECT_EQ(model.CountText(), QStringLiteral("1"));
    EXPECT_EQ(model.WorkedLines().at(0), QStringLiteral(" \t \tW\t \t \t \t \t \t \t \t "));
    EXPECT_EQ(model.Fields().call, QStringLiteral("DL1ABC"));
    log.ExpectStatsInStep();

    EXPECT_EQ(model.DeleteRow(0), QsoEntryModel::DeleteResult::LogbookEmptied);
    EXPECT_TRUE(log.Rows().empty());
    EXPECT_EQ(model.Fields().call, QString()) << "the cleared state";
    EXPECT_EQ(model.CountText(), QString());
    EXPECT_EQ(model.WorkedLines(), QStringList(9, kEmptyLine));
    log.ExpectStatsInStep();
}

TEST_F(EntryModel, ChangeRewritesTheQsoAndItsListRow) {
    QsoRecord stored = MakeQso(QStringLiteral("DL1ABC"), kGermany, 0, QStringLiteral("20"), 1);
    stored.Freq = QStringLiteral("14.012.0");
    ASSERT_TRUE(log.Add(stored));
    Type(QStringLiteral("DL1ABC"));

    QsoRecord current;
    ASSERT_TRUE(model.BeginChange(0, &current));
    EXPECT_EQ(current.Call, QStringLiteral("DL1ABC"));
    EditQsoModel edit(current);
    edit.CallEdited(QStringLiteral("pa3abc"));
    edit.FrequencyEdited(QStringLiteral("21.010.0"));
    ASSERT_TRUE(edit.Commit(log.doc));
    model.ChangeDone(0);

    ASSERT_EQ(log.Rows().size(), 1u);
    EXPECT_EQ(log.Rows()[0].Call, QStringLiteral("PA3ABC"));
    EXPECT_EQ(log.Rows()[0].Band, QStringLiteral("15"));
    EXPECT_EQ(log.Rows()[0].Comboland, 223);
    EXPECT_EQ(model.Fields().entity, 223);
    EXPECT_EQ(model.CountryLine(), CountryLine(223));
    EXPECT_EQ(model.WorkedLines().at(0), QStringLiteral(" \t \t \t \t \t \tC\t \t \t \t "));
    EXPECT_EQ(model.List().Text(0, kColCall), QStringLiteral("PA3ABC"));
    EXPECT_EQ(model.List().Text(0, kColFreq), QStringLiteral("21.010.0"));
    log.ExpectStatsInStep();
}

TEST_F(EntryModel, ClockFollowsActualTimeUnlessAListIsOpen) {
    QDateTime now = FixedLocalClock();
    model.SetClock([&now] { return now; });
    now = now.addSecs(120);
    model.ClockTick();
    EXPECT_EQ(model.Fields().time, QTime(14, 37)) << "Actual Time is off";
    model.SetActualTime(true);
    model.ClockTick();
    EXPECT_EQ(model.Fields().time, QTime(14, 39));
    now = now.addSecs(60);
    model.SetListOpen(true);
    model.ClockTick();
    model.SetNowUnlessListOpen();
    EXPECT_EQ(model.Fields().time, QTime(14, 39));
    model.SetListOpen(false);
    model.SetNowUnlessListOpen();
    EXPECT_EQ(model.Fields().time, QTime(14, 40));
}

TEST_F(EntryModel, TheRadioSetsModeFrequencyAndBandButNotOverPsk31) {
    model.SetRadioReading(1, QStringLiteral("3.700.0"));
    EXPECT_EQ(model.Fields().mode, 1);
    EXPECT_EQ(model.Fields().freq, QStringLiteral("3.700.0"));
    EXPECT_EQ(model.Fields().band, QStringLiteral("80"));
    model.Fields().mode = 8;
    model.SetRadioReading(0, QStringLiteral("14.070.0"));
    EXPECT_EQ(model.Fields().mode, 8);
    EXPECT_EQ(model.Fields().band, QStringLiteral("20"));
}

TEST_F(EntryModel, EnvelopeLinesGoToTheCountryTheCardIsSentTo) {
    QsoRecord direct = MakeQso(QStringLiteral("DL1ABC"), kGermany, 0, QStringLiteral("20"), 0, 0, 45000);
    direct.Name = QStringLiteral("Hans");
    direct.Address1 = QStringLiteral("Hauptstr. 1");
    direct.Qth = QStringLiteral("Bonn");
    QsoRecord managed = direct;
    managed.Date = 45001;
    managed.Qslmgr = QStringLiteral("W3HNK");
    ASSERT_TRUE(log.Add(direct));
    ASSERT_TRUE(log.Add(managed));
    model.LookupMarked(0);
    ASSERT_EQ(model.List().Count(), 2);
    for (int row = 0; row < 2; ++row) {
        const QStringList lines = model.EnvelopeAddressRow(row);
        const bool viaManager = log.doc.QsoSet()->m.Qslmgr == QLatin1String("W3HNK");
        const int country = viaManager ? ResolveEntity(QStringLiteral("W3HNK")) : kGermany;
        EXPECT_EQ(lines, (QStringList{"Hans", "Hauptstr. 1", "", "Bonn", EntityName(country)})) << row;
    }
    EXPECT_NE(EntityName(ResolveEntity(QStringLiteral("W3HNK"))), EntityName(kGermany));
    EXPECT_TRUE(model.EnvelopeAddressRow(7).isEmpty()) << "no such row";
}
