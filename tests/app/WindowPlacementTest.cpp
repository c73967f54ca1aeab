#include "app/WindowPlacement.h"
#include "app/WindowKinds.h"

#include "QtPrinters.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(WindowPlacement, TextHasTenNumbersAndParsesBack) {
    const WindowPlacement p{0, 3, -1, -1, -1, -1, 10, 20, 791, 459};
    EXPECT_EQ(p.ToText(), QStringLiteral("0:3:-1:-1:-1:-1:10:20:791:459"));
    EXPECT_EQ(WindowPlacement::Parse(p.ToText()), p);
    EXPECT_TRUE(p.IsMaximized());
}

TEST(WindowPlacement, MalformedValuesAreNoPlacement) {
    const std::vector<const char*> bad = {
        "",
        "0:1:-1:-1:-1:-1:10:20:791",       // nine numbers
        "0:1:-1:-1:-1:-1:10:20:791:459:5", // eleven
        "0:1:-1:-1:-1:-1:10:20:791:x",
        "0:1:-1:-1:-1:-1:10:20:791:",
        "0;1;-1;-1;-1;-1;10;20;791;459",
        "0:1:-1:-1:-1:-1:10:20:10:459",   // no width
        "0:1:-1:-1:-1:-1:10:500:791:459", // negative height
        "0:1:-1:-1:-1:-1:0:0:99999999999:459",
        "0:1:-1:-1:-1:-1:0x10:20:791:459",
    };
    for (const char* text : bad)
        EXPECT_FALSE(WindowPlacement::Parse(QLatin1String(text)).has_value()) << text;
    EXPECT_TRUE(WindowPlacement::Parse(QStringLiteral(" 0:2:-1:-1:-1:-1:0:0:100:100 ")).has_value());
}

TEST(WindowKinds, SeventeenKindsInTheirFixedOrder) {
    EXPECT_EQ(QLatin1String(WindowKindAt(kKindEntryForm).view), "CDreloView");
    EXPECT_EQ(WindowKindAt(kKindEntryForm).width, 781);
    EXPECT_EQ(WindowKindAt(kKindEntryForm).height, 439);
    EXPECT_EQ(QLatin1String(WindowKindAt(kKindInternet).view), "CInetView");
    EXPECT_EQ(WindowKindAt(kKindInternet).width, 777);
    EXPECT_EQ(QLatin1String(WindowKindAt(kKindPsk).document), "ZUvoZAVEre");
    EXPECT_EQ(WindowKindAt(kKindContest).resource, 145);
    EXPECT_EQ(WindowKindAt(kKindAwardList).resource, WindowKindAt(kKindQsoList).resource);
    EXPECT_THROW(WindowKindAt(kWindowKindCount), std::out_of_range);

    // Fourteen kinds keep their positions, each under its own key.
    QSet<QString> keys;
    for (int i = 0; i < kWindowKindCount; ++i) {
        if (WindowKindAt(i).positionKey)
            keys.insert(QLatin1String(WindowKindAt(i).positionKey));
    }
    EXPECT_EQ(keys, (QSet<QString>{"DreloView", "DxListView", "ReportView", "QsoListView", "QsoAndQsl",
                                   "AwardListView", "EnvelopView", "DxccListView", "WorkedView", "StatView",
                                   "ContestView", "TransceiverView", "InetView", "QslMgrView"}));
    int logbookKinds = 0;
    for (int i = 0; i < kWindowKindCount; ++i)
        logbookKinds += IsLogbookKind(i);
    EXPECT_EQ(logbookKinds, 11);
    EXPECT_FALSE(IsLogbookKind(kKindQslMgr));
    EXPECT_FALSE(IsLogbookKind(-1));
}

} // namespace
