#include "common/TextRowSource.h"
#include "support/QtPrinters.h"

#include <QItemSelectionModel>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

QList<ListColumn> Columns() {
    return {{QStringLiteral("Call"), 70, false}, {QStringLiteral("Freq."), 70, true}};
}

std::unique_ptr<TextRowSource> Filled(const std::vector<std::pair<const char*, const char*>>& rows) {
    auto source = std::make_unique<TextRowSource>(Columns());
    std::vector<TextRow> list;
    qint64 n = 0;
    for (const auto& [call, freq] : rows)
        list.push_back({{QLatin1String(call), QLatin1String(freq)}, ++n});
    source->SetRows(std::move(list));
    return source;
}

QStringList Column(const TextRowSource& source, int column) {
    QStringList out;
    for (int r = 0; r < source.Count(); ++r)
        out << source.Text(r, column);
    return out;
}

} // namespace

TEST(NumericSortValue, ReadsTheLeadingNumberOfLogbookAndSpotTexts) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"14.012.0", 14.012}, {"14.012.5", 14.0125}, {"7.050", 7.05}, {"14012.5", 14012.5}, {"  599", 599},
        {"-3", -3},           {"1,5", 1.5},          {"160", 160},    {"59+20", 59},        {"0", 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(NumericSortValue(QLatin1String(c.text)), c.value, 1e-9) << c.text;
    // Texts without a number go before every number.
    for (const char* text : {"", "abc", " ", "-", ".5"})
        EXPECT_TRUE(std::isinf(NumericSortValue(QLatin1String(text))) &&
                    NumericSortValue(QLatin1String(text)) < -1e300)
            << text;
}

TEST(TextRowSource, SortsNumericColumnsByValueAndTextColumnsWithoutCase) {
    auto owned =
        Filled({{"pa3abc", "14.012.0"}, {"DL1XX", "7.050"}, {"ab1c", "144.300"}, {"W1AW", "14.011.9"}});
    TextRowSource& source = *owned;
    source.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(Column(source, 1), (QStringList{"7.050", "14.011.9", "14.012.0", "144.300"}));
    EXPECT_EQ(source.SortColumn(), 1);
    source.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(Column(source, 1), (QStringList{"144.300", "14.012.0", "14.011.9", "7.050"}));
    source.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(Column(source, 0), (QStringList{"ab1c", "DL1XX", "pa3abc", "W1AW"}));
    // The row's own number travels with it.
    EXPECT_EQ(source.RowData(0), 3);
}

TEST(TextRowSource, EqualRowsKeepTheirOrderInBothDirections) {
    auto owned = Filled({{"A", "20"}, {"B", "40"}, {"C", "20"}, {"D", "40"}});
    TextRowSource& source = *owned;
    source.sort(1, Qt::AscendingOrder);
    EXPECT_EQ(Column(source, 0), (QStringList{"A", "C", "B", "D"}));
    source.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(Column(source, 0), (QStringList{"B", "D", "A", "C"}));
}

TEST(TextRowSource, AListThatKeepsItsOrderRefusesSorts) {
    auto owned = Filled({{"B", "2"}, {"A", "1"}});
    TextRowSource& source = *owned;
    source.SetSortable(false);
    source.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(Column(source, 0), (QStringList{"B", "A"}));
    EXPECT_EQ(source.SortColumn(), -1);
}

TEST(TextRowSource, InsertReplaceRemoveAndOutOfRangeRows) {
    TextRowSource source(Columns());
    source.InsertRow(0, {{"B", "1"}, 2});
    source.InsertRow(0, {{"A", "1"}, 1}); // on top
    source.AppendRow({{"C", "1"}, 3});
    source.InsertRow(99, {{"D", "1"}, 4}); // past the end appends
    EXPECT_EQ(Column(source, 0), (QStringList{"A", "B", "C", "D"}));
    source.ReplaceRow(1, {{"X", "9"}, 7});
    source.RemoveRow(2);
    source.RemoveRow(-1);
    source.ReplaceRow(10, {{"Y"}, 0});
    EXPECT_EQ(Column(source, 0), (QStringList{"A", "X", "D"}));
    EXPECT_EQ(source.RowData(1), 7);
    EXPECT_EQ(source.Text(5, 0), QString());
    EXPECT_EQ(source.Text(0, 7), QString());
    EXPECT_EQ(source.data(source.index(1, 1)).toString(), QStringLiteral("9"));
    EXPECT_EQ(source.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Freq."));
}

TEST(TextRowSource, SelectedRowsFollowTheirRowsThroughASort) {
    auto owned = Filled({{"C", "3"}, {"A", "1"}, {"D", "4"}, {"B", "2"}});
    TextRowSource& source = *owned;
    QItemSelectionModel selection(&source);
    selection.select(source.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows); // C
    selection.select(source.index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows); // B
    source.sort(0, Qt::AscendingOrder);
    QStringList selected;
    for (const QModelIndex& index : selection.selectedRows())
        selected << source.Text(index.row(), 0);
    selected.sort();
    EXPECT_EQ(selected, (QStringList{"B", "C"}));
}
