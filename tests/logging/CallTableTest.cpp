#include "logging/CallTable.h"
#include "LoggingFixture.h"
#include "support/QtPrinters.h"

namespace {

QStringList Found(const CallTable& table, const char* text) {
    QStringList calls;
    for (int entry : table.Find(QLatin1String(text)))
        calls << table.Call(entry);
    return calls;
}

} // namespace

TEST(CallTable, FindsEveryCallThatContainsTheTextInTableOrder) {
    CallTable table;
    for (const char* call : {"PA3ABC", "ABC", "DL1XX", "ABCD/P", "W1ABC", "K1ABD", "ABABC", ""})
        table.Append(table.Size() + 1, QLatin1String(call));
    EXPECT_EQ(Found(table, "ABC"), (QStringList{"PA3ABC", "ABC", "ABCD/P", "W1ABC", "ABABC"}));
    EXPECT_EQ(Found(table, "abc"), QStringList()); // case counts
    EXPECT_EQ(Found(table, "CDL"), QStringList()); // never across two calls
    EXPECT_EQ(Found(table, "C\nD"), QStringList());
    EXPECT_EQ(Found(table, ""), QStringList());
    EXPECT_EQ(Found(table, "/P"), QStringList{"ABCD/P"});
    EXPECT_EQ(Found(table, "ABABC"), QStringList{"ABABC"});
    const std::vector<int> entries = table.Find(QStringLiteral("K1"));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(table.Bookmark(entries[0]), 6);
}

TEST(CallTable, ReadsTheLogbookInItsOwnOrder) {
    OpenLogbook log;
    for (const char* call : {"ZZ1ABC", "AA1ABC  ", "DL1XX"})
        ASSERT_TRUE(log.Add(MakeQso(QLatin1String(call), 0, 0, QStringLiteral("20"))));
    CallTable table;
    ASSERT_TRUE(table.Read(log.doc.LogbookTable(), &log.progress));
    ASSERT_EQ(table.Size(), 3);
    EXPECT_EQ(table.Call(0), QStringLiteral("ZZ1ABC"));
    EXPECT_EQ(table.Call(1), QStringLiteral("AA1ABC")); // without the column's blanks
    EXPECT_EQ(Found(table, "1ABC"), (QStringList{"ZZ1ABC", "AA1ABC"}));
    ASSERT_TRUE(log.doc.QsoSet()->SetBookmark(table.Bookmark(2)));
    EXPECT_EQ(log.doc.QsoSet()->m.Call, QStringLiteral("DL1XX"));
}
