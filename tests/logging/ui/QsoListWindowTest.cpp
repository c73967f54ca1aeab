/*
 * Tests the filter dialog and the QSO list window over four QSOs in two entities, with mixed
 * bands, modes, received flags, dates and remarks. CFilterListDialog is checked on its own: its
 * starting values, what each field accepts, and the QsoFilter it returns. Every other test builds
 * a CQsoListView with a filter through Open, which shows the window and fills it while reporting
 * progress. Commands are reached through their actions' object names. The dialogs they open are
 * answered by OnNextModal, which is set before the trigger. Mail ends in a mailto handler
 * installed by MailCatcher, and each test replaces the availability check of DesktopMail.
 */
#include "common/ProgressReporter.h"
#include "common/ui/CMultiColumnSortListView.h"
#include "logdb/LogbookRowSource.h"
#include "logging/LoggingFixture.h"
#include "logging/QsoListColumns.h"
#include "logging/QsoReport.h"
#include "logging/ui/CFilterListDialog.h"
#include "logging/ui/CQsoListView.h"
#include "logging/ui/DesktopMail.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

namespace {

constexpr int kGermany = 115;
constexpr int kJapan = 159;

// Receives the mail the list hands to the desktop.
class MailCatcher : public QObject {
    Q_OBJECT
public:
    // Registers this object's Open slot as the mailto handler, so URLs opened through
    // QDesktopServices land in urls. The slot is found by name, which is why it is a public slot
    // and the moc output is included at the end.
    MailCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "Open"); }
    // Removes the handler and resets the availability check, because tests replace that check
    // after constructing the catcher.
    ~MailCatcher() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        DesktopMail::SetAvailabilityCheck({});
    }
    QList<QUrl> urls;
public Q_SLOTS:
    void Open(const QUrl& url) { urls << url; }
};

class QsoListWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT inside this lambda returns only from the lambda, so the following adds
        // still run. Remarks is set after MakeQso builds the record.
        auto add = [&](const char* call, int entity, int mode, const char* band, int rcvd, double date,
                       const char* remarks = "") {
            QsoRecord q = MakeQso(QLatin1String(call), entity, mode, QLatin1String(band), rcvd, 1, date);
            q.Remarks = QLatin1String(remarks);
            ASSERT_TRUE(log.Add(q));
        };
        // The dates give the order DL2CCC, DL1AAA, JA1BBB, JA2DDD, while the times run the other
        // way from 09:00 down to 06:00, so sorting by time reverses it. Two QSOs have the received
        // flag, two have mode 0, and two remarks contain dx in different cases.
        add("DL1AAA", kGermany, 0, "20", 1, DateOf(2024, 3, 10, 9, 0), "good DX");
        add("JA1BBB", kJapan, 1, "160", 0, DateOf(2024, 3, 11, 8, 0));
        add("DL2CCC", kGermany, 0, "40", 0, DateOf(2024, 3, 9, 7, 0));
        add("JA2DDD", kJapan, 8, "2", 1, DateOf(2024, 3, 12, 6, 0), "dx");
    }
    // Can be called twice in one test. The new window is built before the assignment destroys the
    // old one, and it is activated before Fill so that later clicks and keys reach it.
    void Open(const QsoFilter& filter) {
        view = std::make_unique<CQsoListView>(&log.doc, filter, &feedback);
        view->resize(900, 400);
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        view->Fill(&log.progress);
    }
    CMultiColumnSortListView* List() { return view->List(); }
    QStringList Column(int column) {
        QStringList texts;
        for (int r = 0; r < List()->model()->rowCount(); ++r)
            texts << List()->model()->index(r, column).data().toString();
        return texts;
    }
    void Trigger(const char* action) { view->findChild<QAction*>(QLatin1String(action))->trigger(); }
    // Clicks 5 px inside the left edge of the column's header section, halfway down, which sorts
    // by that column.
    void ClickTitle(int column) {
        QHeaderView* header = List()->horizontalHeader();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
    }

    OpenLogbook log;
    RecordingFeedback feedback;
    std::unique_ptr<CQsoListView> view;
};

// Only the upper date bound is raised, later than every QSO here. All other conditions keep their
// defaults.
QsoFilter Everything() {
    QsoFilter f;
    f.to = QDate(2030, 1, 1);
    return f;
}

} // namespace

TEST(FilterListDialog, SetsEveryConditionAndMovesABackwardToUp) {
    QsoFilter start;
    start.to = QDate(2024, 3, 1);
    start.band = QStringLiteral("40");
    CFilterListDialog dialog(start);
    dialog.show();
    auto find = [&](const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); };
    EXPECT_EQ(qobject_cast<QDateEdit*>(find("FromDate"))->date(), QDate(1945, 1, 1));
    EXPECT_EQ(qobject_cast<QLineEdit*>(find("BandEdit"))->text(), QStringLiteral("40"));
    QStringList modes;
    auto* modeList = qobject_cast<QComboBox*>(find("ModeList"));
    for (int i = 0; i < modeList->count(); ++i)
        modes << modeList->itemText(i);
    EXPECT_EQ(modes, (QStringList{"All modes", "CW", "SSB", "RTTY", "FM", "AM", "AMTOR", "SSTV", "PACTOR",
                                  "PSK31"}));
    EXPECT_EQ(qobject_cast<QComboBox*>(find("CountryList"))->count(), 457);

    qobject_cast<QDateEdit*>(find("FromDate"))->setDate(QDate(2024, 3, 10));
    // Index 2 is SSB, and the filter stores 1, because index 0 is All modes and the mode is the
    // index minus one.
    modeList->setCurrentIndex(2);
    auto* band = qobject_cast<QLineEdit*>(find("BandEdit"));
    band->selectAll();
    // The x is refused and replaces the selected 40, so the band becomes 20.
    QTest::keyClicks(band, QStringLiteral("2x0")); // only digits go in
    // Only two characters are kept: 123 becomes 12.
    QTest::keyClicks(qobject_cast<QLineEdit*>(find("ZoneEdit")), QStringLiteral("123"));
    // Both QSL lists also store their index minus one: 4 becomes 3 and 2 becomes 1.
    qobject_cast<QComboBox*>(find("SentList"))->setCurrentIndex(4);
    qobject_cast<QComboBox*>(find("RcvdList"))->setCurrentIndex(2);
    // The manager call is typed in lower case and comes back upper-cased.
    QTest::keyClicks(qobject_cast<QLineEdit*>(find("QslMgrEdit")), QStringLiteral("w3hnk"));
    qobject_cast<QCheckBox*>(find("OnlyIotaCheck"))->setChecked(true);
    qobject_cast<QComboBox*>(find("CountryList"))->setCurrentIndex(kJapan);
    QTest::keyClicks(qobject_cast<QLineEdit*>(find("RemarksEdit")), QStringLiteral("dx"));
    const QsoFilter f = dialog.Filter();
    EXPECT_EQ(f.from, QDate(2024, 3, 10));
    // The dialog started with a To earlier than the new From, so Filter moves To up to From.
    EXPECT_EQ(f.to, QDate(2024, 3, 10)); // "To" was before "From"
    EXPECT_EQ(f.mode, 1);
    EXPECT_EQ(f.band, QStringLiteral("20"));
    EXPECT_EQ(f.zone, QStringLiteral("12"));
    EXPECT_EQ(f.qslSent, 3);
    EXPECT_EQ(f.qslReceived, 1);
    EXPECT_EQ(f.qslMgr, QStringLiteral("W3HNK"));
    EXPECT_TRUE(f.onlyIota);
    EXPECT_EQ(f.country, kJapan);
    EXPECT_EQ(f.remarks, QStringLiteral("dx"));
    qobject_cast<QPushButton*>(find("TodayButton"))->click();
    EXPECT_EQ(dialog.Filter().from, QDate::currentDate());
}

TEST_F(QsoListWindow, ListsTheFilteredQsosWithTheirColumnsAndSortsByAnyColumn) {
    QsoFilter f = Everything();
    // This matches both good DX and dx, so the remarks condition ignores case.
    f.remarks = QStringLiteral("dx");
    Open(f);
    EXPECT_EQ(Column(kListCall), (QStringList{"DL1AAA", "JA2DDD"}));
    Open(Everything());
    EXPECT_EQ(Column(kListCall), (QStringList{"DL2CCC", "DL1AAA", "JA1BBB", "JA2DDD"})); // date order
    // Every column starts 70 pixels wide, all grown alike until a date fits.
    EXPECT_GE(List()->columnWidth(0), 70);
    EXPECT_GE(List()->columnWidth(0), List()->fontMetrics().horizontalAdvance(QStringLiteral("15-03-2023")));
    QStringList titles;
    for (int c = 0; c < List()->model()->columnCount(); ++c) {
        titles << List()->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(List()->columnWidth(c), List()->columnWidth(0));
    }
    EXPECT_EQ(titles, (QStringList{"Date", "Time",     "Call",     "SentRst", "RcvdRst", "Freq.",   "Band",
                                   "Mode", "Power",    "Cqzone",   "Grid",    "SentQsl", "RcvdQsl", "Name",
                                   "Qth",  "Address1", "Address2", "Remarks", "Country", "QslMgr",  "Iota"}));
    EXPECT_EQ(List()->model()->index(0, kListCountry).data().toString(),
              QStringLiteral("Fed. Rep. of Germany"));
    EXPECT_EQ(List()->model()->index(3, kListMode).data().toString(), QStringLiteral("PSK31"));

    // The band column sorts by number. Sorting as text would give 160, 2, 20, 40.
    ClickTitle(kListBand); // by value: 2, 20, 40, 160
    EXPECT_EQ(Column(kListBand), (QStringList{"2", "20", "40", "160"}));
    ClickTitle(kListBand);
    EXPECT_EQ(Column(kListBand), (QStringList{"160", "40", "20", "2"}));
    ClickTitle(kListCountry);
    EXPECT_EQ(Column(kListCountry).first(), QStringLiteral("Fed. Rep. of Germany"));
    ClickTitle(kListTime);
    EXPECT_EQ(Column(kListTime), (QStringList{"06:00", "07:00", "08:00", "09:00"}));
}

TEST_F(QsoListWindow, SaveReportAsWritesTheListInItsOrder) {
    Open(Everything());
    // Sorting by call first makes the report order DL1AAA, DL2CCC, JA1BBB, JA2DDD, which differs
    // from the date order.
    ClickTitle(kListCall);
    const QString path = log.dir.filePath(QStringLiteral("Report.txt"));
    // Checks the save dialog's title, its suffix and the proposed file name, then puts the full
    // path in the name field and accepts.
    OnNextModal([path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save Report"));
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("txt"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        EXPECT_EQ(name->text(), QStringLiteral("Report.txt"));
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept();
    });
    Trigger("SaveReportAction");
    // The expected text is built with the same QsoReport functions over the view's rows, in view
    // order. The file has CRLF line ends and UTF-8 bytes, so the newlines are replaced before
    // comparing.
    QString expected = QsoReport::Header();
    view->Rows().ForEachQso([&](int, const QsoRecord& q) {
        expected += QsoReport::Entry(QsoListTexts(q));
        return true;
    });
    const QByteArray written = TempLogbook::Read(path);
    EXPECT_EQ(written, expected.replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8());
    EXPECT_TRUE(written.contains("DL1AAA"));
    EXPECT_LT(written.indexOf("DL1AAA"), written.indexOf("DL2CCC")); // the sorted order
    EXPECT_TRUE(feedback.messages.isEmpty());

    // Cancel writes nothing.
    QFile::remove(path);
    OnNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    Trigger("SaveReportAction");
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(QsoListWindow, SendMailHandsTheSelectionToTheMailProgram) {
    MailCatcher mail;
    DesktopMail::SetAvailabilityCheck([] { return true; });
    Open(Everything());
    // With nothing selected, only the selection message is shown and no mailto URL is opened.
    Trigger("SendMailAction");
    EXPECT_EQ(
        feedback.messages,
        QStringList{
            "First make a selection than try again\nHold Ctrl or Shift button for multiple selection ..."});
    EXPECT_TRUE(mail.urls.isEmpty());

    // Three rows picked with Ctrl, in list order in the mail whatever the order of picking.
    List()->setFocus();
    const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, modifiers,
                          List()->visualRect(List()->model()->index(row, 0)).center());
    };
    // A plain click on row 3, then Ctrl-clicks on rows 0 and 1. SelectedRows still comes out
    // ascending.
    click(3, Qt::NoModifier);
    click(0, Qt::ControlModifier);
    click(1, Qt::ControlModifier);
    ASSERT_EQ(List()->SelectedRows(), (QList<int>{0, 1, 3}));
    Trigger("SendMailAction");
    ASSERT_EQ(mail.urls.size(), 1);
    const QUrlQuery query(mail.urls[0]);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Worked the following qso's"));
    const QStringList body =
        query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded).split(QStringLiteral("\r\n"));
    ASSERT_EQ(body.size(), 9);
    EXPECT_TRUE(body[2].contains(QStringLiteral("DL2CCC")));
    EXPECT_TRUE(body[3].contains(QStringLiteral("DL1AAA")));
    EXPECT_TRUE(body[4].contains(QStringLiteral("JA2DDD")));
    EXPECT_EQ(body[6], QStringLiteral("gl es gd dx"));

    // Without a mail program the operator is told, and nothing goes out.
    DesktopMail::SetAvailabilityCheck([] { return false; });
    Trigger("SendMailAction");
    EXPECT_EQ(mail.urls.size(), 1);
    EXPECT_TRUE(feedback.messages.last().startsWith(QStringLiteral("No mail program is set up")));
}

TEST_F(QsoListWindow, TenThousandSelectedRowsAreTooManyForOneMail) {
    MailCatcher mail;
    DesktopMail::SetAvailabilityCheck([] { return true; });
    // One transaction wraps the 10000 adds.
    log.doc.Database().BeginTrans();
    for (int i = 0; i < 10000; ++i)
        ASSERT_TRUE(log.Add(MakeQso(QStringLiteral("K%1").arg(i), 291, 0, QStringLiteral("20"), 0, 1,
                                    DateOf(2024, 1, 1) + i / 1000.0)));
    log.doc.Database().CommitTrans();
    Open(Everything());
    // All 10000 rows are selected. The mail would be too long, so the TooLongText message appears
    // instead of a URL.
    List()->selectAll();
    Trigger("SendMailAction");
    EXPECT_TRUE(mail.urls.isEmpty());
    EXPECT_EQ(feedback.messages.last(), DesktopMail::TooLongText());
}

TEST_F(QsoListWindow, AnalyzeListShowsTheCountsAndBars) {
    Open(Everything());
    std::map<QString, QString> shown;
    // Collects the text of every named label and the value of each progress bar by object name,
    // then closes the dialog. A missing key reads back as an empty string through map operator[].
    OnNextModal([&shown](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Analyze List"));
        for (QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->objectName().isEmpty())
                shown[label->objectName()] = label->text();
        for (QProgressBar* bar : dialog->findChildren<QProgressBar*>())
            shown[bar->objectName()] = QString::number(bar->value());
        qobject_cast<QDialog*>(dialog)->accept();
    });
    Trigger("AnalyzeListAction");
    // Modes 0, 1, 0, 8 give two QSOs with mode 0 and one with mode 8. Four QSOs are shown, and the
    // two with the received flag count as confirmed.
    EXPECT_EQ(shown["ModeCount0"], QStringLiteral("2"));
    EXPECT_EQ(shown["ModeCount8"], QStringLiteral("1"));
    EXPECT_EQ(shown["TotalCount"], QStringLiteral("4"));
    EXPECT_EQ(shown["ConfirmedCount"], QStringLiteral("2"));
    EXPECT_EQ(shown["DifferentCalls"], QStringLiteral("4"));
    EXPECT_EQ(shown["ContinentCount0"], QStringLiteral("2")); // Eu
    // Two of the four QSOs gives 50 %, and the bar's value is 50.
    EXPECT_EQ(shown["ContinentPercent0"], QStringLiteral("50 %"));
    EXPECT_EQ(shown["ContinentBar0"], QStringLiteral("50"));
    EXPECT_EQ(shown["BandCount0"], QStringLiteral("1")); // 160
    // The one 160 m QSO out of four gives 25 %.
    EXPECT_EQ(shown["BandPercent0"], QStringLiteral("25 %"));
    EXPECT_EQ(shown["BandBar5"], QStringLiteral("0")); // 17 m
}

TEST_F(QsoListWindow, ChangeQsoRewritesItsRow) {
    Open(Everything());
    // In date order, row 1 is DL1AAA, which was added first. That is why the stored name is read
    // from Rows().front().
    List()->selectRow(1);
    OnNextModal([](QWidget* dialog) {
        QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("NameEdit"));
        name->setText(QStringLiteral("Hans"));
        qobject_cast<QDialog*>(dialog)->accept();
    });
    List()->setFocus();
    // F4 goes to the focused list, which opens the edit dialog for the selected row.
    QTest::keyClick(List(), Qt::Key_F4);
    EXPECT_EQ(List()->model()->index(1, kListName).data().toString(), QStringLiteral("Hans"));
    EXPECT_EQ(log.Rows().front().Name, QStringLiteral("Hans"));
}

#include "QsoListWindowTest.moc"
