#include "logdb/LogbookRowSource.h"
#include "common/ProgressReporter.h"
#include "support/TempLogbook.h"

#include <QItemSelectionModel>
#include <gtest/gtest.h>

namespace {

// Counts what the list shows of its progress.
struct CountingProgress : ProgressReporter {
    void CreateStatusProgress(int top) override { tops.push_back(top); }
    void SetProgress(int position) override { positions.push_back(position); }
    void DestroyStatusProgress() override { ++destroyed; }
    QString SetStatusText(const QString& text) override {
        texts.push_back(text);
        return {};
    }
    std::vector<int> tops, positions;
    int destroyed = 0;
    QStringList texts;
};

class LogbookRows : public ::testing::Test {
protected:
    void SetUp() override {
        // Call, band, date: inserted out of date order on purpose.
        Add("PA3ABC ", "20", 45003);
        Add("DL1XX", "160", 45001);
        Add("W1AW", "2", 45002);
        Add("G4ABC", "40", 45000);
        Add("K1ABC", "20", 45004);
        source = std::make_unique<LogbookRowSource>(
            &log.logbook,
            std::vector<LogbookColumn>{
                {{QStringLiteral("Call")}, [](const QsoRecord& q) { return q.Call; }, {"rtrim([Call])"}},
                {{QStringLiteral("Band"), 50, true},
                 [](const QsoRecord& q) { return q.Band; },
                 {"CAST([Band] AS INTEGER)"}},
                {{QStringLiteral("Date")}, [](const QsoRecord& q) { return QString::number(q.Date); }, {}}});
    }
    DaoBookmark Add(const char* call, const char* band, double date) {
        EXPECT_TRUE(log.set->AddNew());
        log.set->m.Call = QLatin1String(call);
        log.set->m.Band = QLatin1String(band);
        log.set->m.Date = date;
        EXPECT_TRUE(log.set->Update());
        return log.set->GetLastModifiedBookmark();
    }
    QStringList Calls() const {
        QStringList calls;
        for (int r = 0; r < source->Count(); ++r)
            calls << source->Text(r, 0);
        return calls;
    }
    static LogbookQuery ByDate() {
        LogbookQuery query;
        query.order = {"[Date]", "rowid"};
        return query;
    }

    TempLogbook log{TempLogbook::kTables};
    std::unique_ptr<LogbookRowSource> source;
};

} // namespace

TEST_F(LogbookRows, SelectListsTheRowsOfTheConditionInItsOrder) {
    LogbookQuery query = ByDate();
    query.where = "[Date] >= ?1 AND [Date] <= ?2";
    query.parameters = {45001.0, 45003.0};
    ASSERT_TRUE(source->Select(query)) << source->LastError().toStdString();
    // Texts lose their trailing blanks.
    EXPECT_EQ(Calls(), (QStringList{"DL1XX", "W1AW", "PA3ABC"}));
    ASSERT_NE(source->Qso(2), nullptr);
    EXPECT_EQ(source->Qso(2)->Call, QStringLiteral("PA3ABC"));
    EXPECT_EQ(source->Text(7, 0), QString());
    EXPECT_EQ(source->Qso(-1), nullptr);
}

TEST_F(LogbookRows, SortsThroughTheDatabaseByTheColumnsExpressions) {
    ASSERT_TRUE(source->Select(ByDate()));
    source->sort(1, Qt::AscendingOrder); // numeric: 2 < 20 < 40 < 160, ties in date order
    EXPECT_EQ(Calls(), (QStringList{"W1AW", "PA3ABC", "K1ABC", "G4ABC", "DL1XX"}));
    source->sort(1, Qt::DescendingOrder);
    EXPECT_EQ(Calls(), (QStringList{"DL1XX", "G4ABC", "PA3ABC", "K1ABC", "W1AW"}));
    source->sort(0, Qt::AscendingOrder);
    EXPECT_EQ(Calls(), (QStringList{"DL1XX", "G4ABC", "K1ABC", "PA3ABC", "W1AW"}));
    EXPECT_EQ(source->SortColumn(), 0);
    // A column without order expressions does not sort.
    source->sort(2, Qt::AscendingOrder);
    EXPECT_EQ(Calls(), (QStringList{"DL1XX", "G4ABC", "K1ABC", "PA3ABC", "W1AW"}));
    EXPECT_EQ(source->SortColumn(), 0);
}

TEST_F(LogbookRows, SelectionFollowsItsRowThroughADatabaseSort) {
    ASSERT_TRUE(source->Select(ByDate()));
    QItemSelectionModel selection(source.get());
    selection.select(source->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows); // G4ABC
    source->sort(0, Qt::DescendingOrder);
    ASSERT_EQ(selection.selectedRows().size(), 1);
    EXPECT_EQ(source->Text(selection.selectedRows().front().row(), 0), QStringLiteral("G4ABC"));
}

TEST_F(LogbookRows, ChangedAndDeletedRowsAfterTheListWasFilled) {
    ASSERT_TRUE(source->Select(ByDate()));
    ASSERT_EQ(source->Text(0, 0), QStringLiteral("G4ABC")); // page read and cached
    ASSERT_TRUE(log.set->SetBookmark(source->Bookmark(0)));
    ASSERT_TRUE(log.set->Edit());
    log.set->m.Call = QStringLiteral("G4XYZ");
    ASSERT_TRUE(log.set->Update());
    EXPECT_EQ(source->Text(0, 0), QStringLiteral("G4ABC")); // the cache until told
    source->RefreshRow(0);
    EXPECT_EQ(source->Text(0, 0), QStringLiteral("G4XYZ"));

    ASSERT_TRUE(log.set->SetBookmark(source->Bookmark(1)));
    ASSERT_TRUE(log.set->Delete());
    source->RefreshRow(1);
    EXPECT_EQ(source->Text(1, 0), QString());
    EXPECT_EQ(source->Qso(1), nullptr);
    int visited = 0;
    source->ForEachQso([&](int, const QsoRecord&) { return ++visited < 100; });
    EXPECT_EQ(visited, 4); // the deleted row is skipped
}

TEST_F(LogbookRows, GivenBookmarksKeepTheirOrderAndDoNotSort) {
    const DaoBookmark extra = Add("ZZ9ZZ", "10", 44000);
    source->SetBookmarks({extra, 1, 3});
    EXPECT_EQ(Calls(), (QStringList{"ZZ9ZZ", "PA3ABC", "W1AW"}));
    EXPECT_FALSE(source->CanSort());
    source->sort(0, Qt::AscendingOrder);
    EXPECT_EQ(Calls(), (QStringList{"ZZ9ZZ", "PA3ABC", "W1AW"}));
}

TEST_F(LogbookRows, AQueryTheDatabaseRefusesLeavesAnEmptyListAndSaysWhy) {
    LogbookQuery query = ByDate();
    query.where = "[NoSuchColumn] = 1";
    EXPECT_FALSE(source->Select(query));
    EXPECT_EQ(source->Count(), 0);
    EXPECT_TRUE(source->LastError().contains(QStringLiteral("NoSuchColumn")))
        << source->LastError().toStdString();
    EXPECT_FALSE(source->CanSort());
}

TEST_F(LogbookRows, ReadingInDateOrderMovesTheProgressBarToTheEnd) {
    // Enough rows for the bar to move on its way.
    log.db.BeginTrans();
    for (int i = 0; i < 5000; ++i)
        Add("X1X", "20", 45010 + i / 10.0);
    log.db.CommitTrans();
    LogbookQuery query = ByDate();
    query.dateProgress = true;
    query.fromDate = 45000;
    query.toDate = 46000;
    CountingProgress progress;
    ASSERT_TRUE(source->Select(query, &progress));
    EXPECT_EQ(source->Count(), 5005);
    EXPECT_EQ(progress.tops, std::vector<int>{100});
    ASSERT_GE(progress.positions.size(), 3u);
    EXPECT_TRUE(std::is_sorted(progress.positions.begin(), progress.positions.end()));
    EXPECT_GT(progress.positions[progress.positions.size() - 2], 50); // on its way, not only at the end
    EXPECT_EQ(progress.positions.back(), 100);
    EXPECT_EQ(progress.destroyed, 1);
    EXPECT_EQ(progress.texts, (QStringList{"Reading all records", ""}));
}
