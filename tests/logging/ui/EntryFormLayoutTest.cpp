// The entry form in its child window: every field and box in view at the window's default size,
// with a full QSO list and a long country line, and the room of a maximised window put to use.
#include "common/ui/CChildFrame.h"
#include "common/ui/WindowKinds.h"
#include "logging/LoggingFixture.h"
#include "logging/ui/CDreloView.h"
#include "support/QtPrinters.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

class EntryFormLayout : public ::testing::Test {
protected:
    void SetUp() override {
        // More QSOs than the latest list holds, so it scrolls.
        for (int i = 0; i < 40; ++i) {
            QsoRecord qso;
            qso.Call = QStringLiteral("DL%1ABC").arg(i);
            qso.Date = DateOf(2024, 1, 1 + i % 28, 10, i);
            qso.Freq = QStringLiteral("14.012.0");
            qso.Mode = 7; // PACTOR, the longest mode
            ASSERT_TRUE(log.Add(qso));
        }
        area.resize(1333, 770);
        view = new CDreloView(&log.doc, log.settings.get(), &log.prompts);
        frame = new CChildFrame(kKindEntryForm, &document, view);
        area.addSubWindow(frame);
        const WindowKind kind = WindowKindAt(kKindEntryForm);
        frame->resize(kind.width, kind.height);
        area.show();
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    }

    // Widgets of the form that are cut off by the window's edge or squeezed below the size
    // their content needs.
    QStringList HiddenOrSqueezed() const {
        QStringList found;
        const QWidget* viewport = frame->findChild<QScrollArea*>()->viewport();
        const QRect visible = viewport->rect();
        for (QWidget* w : view->findChildren<QWidget*>()) {
            const bool field = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                               qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QCheckBox*>(w) ||
                               qobject_cast<QGroupBox*>(w) || qobject_cast<QTableView*>(w) ||
                               (qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->text().isEmpty());
            if (!field || !w->isVisibleTo(view) || w->parentWidget()->inherits("QComboBox") ||
                qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
                qobject_cast<QComboBox*>(w->parentWidget()))
                continue;
            const QString name = w->objectName().isEmpty()
                                     ? QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(':') +
                                           w->property("text").toString()
                                     : w->objectName();
            const QRect rect(w->mapTo(viewport, QPoint(0, 0)), w->size());
            if (!visible.contains(rect))
                found << name + QStringLiteral(" outside");
            else if (w->width() < w->minimumSizeHint().width() || w->height() < w->minimumSizeHint().height())
                found << name + QStringLiteral(" squeezed");
        }
        return found;
    }
    QTableView* List() const { return view->findChild<QTableView*>(QStringLiteral("QsoList")); }
    // Right edge of the list's last column, against the width the list shows.
    bool AllColumnsInView() const {
        QTableView* list = List();
        const int last = list->horizontalHeader()->logicalIndex(list->model()->columnCount() - 1);
        return list->columnViewportPosition(last) + list->columnWidth(last) <= list->viewport()->width();
    }
    void TypeCall(const QString& call) {
        QLineEdit* field = view->findChild<QLineEdit*>(QStringLiteral("CallEdit"));
        field->setFocus();
        QTest::keyClicks(field, call);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    OpenLogbook log{{{"Settings/AskYesNo", 0}}};
    QObject document; // what the frame holds as the window's document
    QMdiArea area;
    CDreloView* view = nullptr;
    CChildFrame* frame = nullptr;
};

} // namespace

TEST_F(EntryFormLayout, DefaultSizeShowsEveryFieldTheListColumnsAndTheWorkedBox) {
    ASSERT_GT(List()->model()->rowCount(), 20);
    EXPECT_TRUE(List()->verticalScrollBar()->isVisible());
    EXPECT_EQ(HiddenOrSqueezed(), QStringList());
    EXPECT_TRUE(AllColumnsInView());
    // The window needs no scrolling of its own.
    EXPECT_FALSE(frame->findChild<QScrollArea*>()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(frame->findChild<QScrollArea*>()->verticalScrollBar()->isVisible());

    // A full country line and distance line leave the box in place.
    TypeCall(QStringLiteral("VK9XX")); // Christmas Island: a long name
    ASSERT_FALSE(view->findChild<QLabel*>(QStringLiteral("CountryLine"))->text().isEmpty());
    for (const char* call : {"VP8ABC", "3D2ABC", "ZL7AA"}) {
        TypeCall(QLatin1String(call));
        EXPECT_EQ(HiddenOrSqueezed(), QStringList()) << call;
    }
    EXPECT_TRUE(AllColumnsInView());
}

TEST_F(EntryFormLayout, MaximisedTheListAndItsRowsGrowAndNothingMoves) {
    const int listWidth = List()->width();
    const int listHeight = List()->height();
    const int callWidth = view->findChild<QLineEdit*>(QStringLiteral("CallEdit"))->width();
    frame->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(HiddenOrSqueezed(), QStringList());
    EXPECT_GT(List()->width(), listWidth + 300);
    EXPECT_GT(List()->height(), listHeight + 200);
    EXPECT_EQ(view->findChild<QLineEdit*>(QStringLiteral("CallEdit"))->width(), callWidth);
    // The station's fields stop at their 30 characters; the list takes the rest.
    auto* name = view->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
    EXPECT_LE(name->width(), name->fontMetrics().horizontalAdvance(QString(30, u'0')) + 14);
}

TEST_F(EntryFormLayout, AWindowSmallerThanTheFormScrollsInsteadOfSpilling) {
    frame->resize(400, 300);
    QApplication::processEvents();
    EXPECT_EQ(frame->size(), QSize(400, 300));
    auto* scroller = frame->findChild<QScrollArea*>();
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    // The form keeps its own layout and is scrolled, not squeezed.
    EXPECT_GE(view->width(), view->minimumSizeHint().width());
}
