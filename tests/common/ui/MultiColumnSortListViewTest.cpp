#include "common/TextRowSource.h"
#include "common/ui/CMultiColumnSortListView.h"
#include "support/QtPrinters.h"

#include <QHeaderView>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct ShownList {
    explicit ShownList(const QString& name, bool sortable = true)
        : source({{QStringLiteral("Call"), 90, false}, {QStringLiteral("Freq."), 60, true}}),
          view(std::make_unique<CMultiColumnSortListView>(name)) {
        source.SetSortable(sortable);
        source.SetRows({{{"PA3ABC", "14.012.0"}, 1}, {{"DL1XX", "7.050"}, 2}, {{"W1AW", "144.300"}, 3}});
        view->setObjectName(QStringLiteral("TestList"));
        view->SetSource(&source);
        view->resize(400, 300);
        view->show();
    }
    void ClickTitle(int column) {
        QHeaderView* header = view->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }
    QStringList Calls() const {
        QStringList calls;
        for (int r = 0; r < source.Count(); ++r)
            calls << view->model()->index(r, 0).data().toString();
        return calls;
    }

    TextRowSource source;
    std::unique_ptr<CMultiColumnSortListView> view;
};

} // namespace

TEST(MultiColumnSortListView, ClickingATitleSortsAndClickingAgainReverses) {
    ShownList list{QString()};
    list.ClickTitle(1);
    EXPECT_EQ(list.Calls(), (QStringList{"DL1XX", "PA3ABC", "W1AW"}));
    EXPECT_TRUE(list.view->horizontalHeader()->isSortIndicatorShown());
    EXPECT_EQ(list.view->horizontalHeader()->sortIndicatorSection(), 1);
    list.ClickTitle(1);
    EXPECT_EQ(list.Calls(), (QStringList{"W1AW", "PA3ABC", "DL1XX"}));
    EXPECT_EQ(list.view->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // Another column starts ascending again.
    list.ClickTitle(0);
    EXPECT_EQ(list.Calls(), (QStringList{"DL1XX", "PA3ABC", "W1AW"}));
}

TEST(MultiColumnSortListView, AListThatKeepsItsOrderIgnoresClicks) {
    ShownList list{QString(), false};
    list.ClickTitle(0);
    EXPECT_EQ(list.Calls(), (QStringList{"PA3ABC", "DL1XX", "W1AW"}));
    EXPECT_FALSE(list.view->horizontalHeader()->isSortIndicatorShown());
}

TEST(MultiColumnSortListView, SelectionStaysOnItsRowThroughASort) {
    ShownList list{QString()};
    list.view->selectRow(2); // W1AW
    list.ClickTitle(0);
    ASSERT_EQ(list.view->SelectedRows().size(), 1);
    EXPECT_EQ(list.source.Text(list.view->SelectedRow(), 0), QStringLiteral("W1AW"));
}

TEST(MultiColumnSortListView, ColumnWidthsAreKeptUnderTheListName) {
    QSettings().remove(QStringLiteral("ColumnWidths"));
    {
        ShownList list(QStringLiteral("WidthTest"));
        EXPECT_EQ(list.view->columnWidth(0), 90); // the source's own widths at first
        EXPECT_EQ(list.view->columnWidth(1), 60);
        list.view->setColumnWidth(0, 123);
    }
    EXPECT_EQ(QSettings().value(QStringLiteral("ColumnWidths/WidthTest")).toString(),
              QStringLiteral("123,60,"));
    ShownList again(QStringLiteral("WidthTest"));
    EXPECT_EQ(again.view->columnWidth(0), 123);
    EXPECT_EQ(again.view->columnWidth(1), 60);

    // A list without a name keeps nothing; a damaged value gives the widths it can read.
    { ShownList unnamed{QString()}; }
    EXPECT_FALSE(QSettings().contains(QStringLiteral("ColumnWidths/")));
    QSettings().setValue(QStringLiteral("ColumnWidths/Damaged"), QStringLiteral("77,x,5,"));
    ShownList damaged(QStringLiteral("Damaged"));
    EXPECT_EQ(damaged.view->columnWidth(0), 77);
    EXPECT_EQ(damaged.view->columnWidth(1), 60);
}

TEST(MultiColumnSortListView, DoubleClickReportsTheRow) {
    ShownList list{QString()};
    QSignalSpy spy(list.view.get(), &CMultiColumnSortListView::rowDoubleClicked);
    const QRect cell = list.view->visualRect(list.view->model()->index(1, 0));
    // A double click as the mouse makes it: a click, then the second press.
    QTest::mouseClick(list.view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(list.view->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(spy.size(), 1);
    EXPECT_EQ(spy.front().front().toInt(), 1);
}
