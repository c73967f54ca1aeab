#include "printing/LabelSheet.h"

#include <gtest/gtest.h>

namespace {

LabelPrintSettings Grid(int columns, int rows, int first) {
    LabelPrintSettings s;
    s.columns = columns;
    s.rows = rows;
    s.firstLabel = first;
    return s;
}

} // namespace

TEST(LabelSheet, FirstPositionAndPageCount) {
    struct Case {
        int columns, rows, first;
        size_t labels;
        int firstPosition, pages;
    };
    const Case cases[] = {
        {2, 3, 3, 4, 2, 1},         {2, 3, 3, 5, 2, 2}, {2, 3, 3, 10, 2, 2}, {2, 3, 3, 11, 2, 3},
        {2, 3, 7, 6, 0, 1},         {2, 3, 7, 7, 0, 2}, {2, 3, 6, 1, 5, 1},  {2, 3, 6, 2, 5, 2},
        {1, 1, 1, 3, 0, 3},         {1, 1, 5, 3, 0, 3}, {3, 8, 1, 0, 0, 0},  {3, 8, 0, 24, 0, 1},
        {3, 8, 24, 10000, 23, 418},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.columns << "x" << c.rows << " first " << c.first << " labels " << c.labels);
        const LabelSheet sheet(Grid(c.columns, c.rows, c.first));
        EXPECT_EQ(sheet.LabelsPerSheet(), c.columns * c.rows);
        EXPECT_EQ(sheet.FirstPosition(), c.firstPosition);
        EXPECT_EQ(sheet.PageCount(c.labels), c.pages);
        // Every label is placed exactly once over all pages, the last one of the list first.
        std::vector<int> placed(c.labels, 0);
        size_t expectedNext = c.labels;
        for (int page = 0; page < c.pages; ++page) {
            for (const LabelSheet::Placement& p : sheet.Placements(page, c.labels)) {
                ASSERT_LT(p.label, c.labels);
                EXPECT_EQ(p.label, --expectedNext);
                ++placed[p.label];
                EXPECT_GE(p.column, 0);
                EXPECT_LT(p.column, c.columns);
                EXPECT_LT(p.row, c.rows);
            }
        }
        EXPECT_EQ(std::count(placed.begin(), placed.end(), 1), std::ptrdiff_t(c.labels));
        EXPECT_TRUE(sheet.Placements(c.pages, c.labels).empty());
    }
}

TEST(LabelSheet, PositionsFillAColumnTopToBottomStartingAtTheFirstFreeLabel) {
    const LabelSheet sheet(Grid(2, 3, 3));
    const std::vector<LabelSheet::Placement> page0 = sheet.Placements(0, 10);
    ASSERT_EQ(page0.size(), 4u);
    const std::pair<int, int> expected0[] = {{0, 2}, {1, 0}, {1, 1}, {1, 2}};
    for (size_t i = 0; i < page0.size(); ++i) {
        EXPECT_EQ(page0[i].column, expected0[i].first) << i;
        EXPECT_EQ(page0[i].row, expected0[i].second) << i;
    }
    EXPECT_EQ(page0[0].label, 9u); // the last label of the list is printed first
    // Later sheets start at the top-left label.
    const std::vector<LabelSheet::Placement> page1 = sheet.Placements(1, 10);
    ASSERT_EQ(page1.size(), 6u);
    EXPECT_EQ(page1[0].column, 0);
    EXPECT_EQ(page1[0].row, 0);
    EXPECT_EQ(page1[0].label, 5u);
    EXPECT_EQ(page1[5].label, 0u);
}

TEST(LabelSheet, TheGridIsCentredOnThePrintableAreaAndMovedByTheOffsets) {
    LabelPrintSettings s = Grid(3, 8, 1);
    s.labelWidth = 700;
    s.labelHeight = 360;
    s.horizontalSpace = 25;
    s.verticalSpace = 10;
    s.offsetLeft = -15;
    s.offsetTop = 40;
    const LabelSheet sheet(s);
    EXPECT_EQ(sheet.GridSize(), QSizeF(3 * 700 + 2 * 25, 8 * 360 + 7 * 10));
    const QPointF origin = sheet.GridOrigin(QSizeF(2100, 2970));
    EXPECT_DOUBLE_EQ(origin.x(), (2100 - 2150) / 2.0 - 15);
    EXPECT_DOUBLE_EQ(origin.y(), (2970 - 2950) / 2.0 + 40);
    EXPECT_EQ(sheet.LabelCorner(2, 5), QPointF(2 * 725, 5 * 370));
}
