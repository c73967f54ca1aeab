#include "stats/ui/StatsWindows.h"

#include "callsign/Modes.h"
#include "common/AppDirectory.h"
#include "common/UserFeedback.h"
#include "common/ui/CChildFrame.h"
#include "common/ui/MainFrameHost.h"
#include "common/ui/WindowKindRegistry.h"
#include "settings/DreloSettings.h"
#include "stats/AwardFile.h"
#include "stats/CDreloDoc.h"
#include "stats/DxccGrid.h"
#include "stats/EntityRows.h"
#include "stats/ReportCatalog.h"
#include "stats/ZoneOverview.h"
#include "stats/ui/CAwardListView.h"
#include "stats/ui/CAwardsDialog.h"
#include "stats/ui/CCheckLogbookDialog.h"
#include "stats/ui/CDxccGridDialog.h"
#include "stats/ui/CDxccListView.h"
#include "stats/ui/CRateDialog.h"
#include "stats/ui/CReportView.h"
#include "stats/ui/CStatView.h"
#include "stats/ui/CWorkedView.h"
#include "stats/ui/CZonesDialog.h"

#include <QApplication>
#include <QDateTime>

namespace {

// Runs a command of the active logbook behind the wait cursor.
template <class Work> void WithWaitCursor(Work work) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    work();
    QApplication::restoreOverrideCursor();
}

void ShowReport(MainFrameHost& host, ReportKind kind, int mode) {
    CDreloDoc* doc = host.ActiveLogbook();
    if (!doc)
        return;
    WithWaitCursor([&] { BuildReport(*doc, kind, mode, &doc->Report()); });
    // All reports of a logbook share one report window.
    if (CChildFrame* frame = host.OpenOrActivateView(kKindReport))
        if (auto* view = qobject_cast<CReportView*>(frame->View()))
            view->Refresh();
}

void ShowZones(MainFrameHost& host) {
    CDreloDoc* doc = host.ActiveLogbook();
    if (!doc)
        return;
    ZoneOverview overview;
    bool counted = false;
    WithWaitCursor([&] { counted = CountZones(*doc, &overview); });
    if (!counted)
        return; // an empty logbook has no zones to show
    CZonesDialog dialog(overview, host.Window());
    dialog.exec();
}

void ShowGrid(MainFrameHost& host, GridKind kind) {
    if (CDreloDoc* doc = host.ActiveLogbook()) {
        CDxccGridDialog dialog(kind, CountGrid(*doc, kind), host.Window());
        dialog.exec();
    }
}

void ShowRate(MainFrameHost& host) {
    CDreloDoc* doc = host.ActiveLogbook();
    if (!doc || LogbookIsEmpty(*doc))
        return;
    CRateDialog dialog(QDateTime::currentDateTimeUtc().date(), host.Window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    bool collected = false;
    WithWaitCursor([&] { collected = CollectQsoRate(*doc, dialog.Date(), dialog.Hour(), &doc->Rate()); });
    if (collected)
        host.OpenNewView(kKindStat);
}

void ShowClubList(MainFrameHost& host) {
    CDreloDoc* doc = host.ActiveLogbook();
    if (!doc)
        return;
    CAwardsDialog dialog(AwardTitles(AppDirectory()), host.Window());
    if (dialog.exec() != QDialog::Accepted || dialog.Title().isEmpty())
        return;
    QStringList members;
    const AwardFileResult read =
        ReadAwardFile(AppDirectory() + dialog.Title() + QStringLiteral(".awd"), &members);
    if (read != AwardFileResult::Ok) {
        host.Feedback().ShowMessage(AwardFileMessage(read));
        return;
    }
    doc->AwardMembers() = members;
    host.OpenNewView(kKindAwardList);
}

// The sub-menus of "&Reports" in catalog order, each named "menuReports" and its number.
QStringList ReportSubMenus() {
    QStringList titles;
    for (const ReportInfo& info : ReportCatalog())
        if (info.menu && !titles.contains(QLatin1String(info.menu)))
            titles << QLatin1String(info.menu);
    return titles;
}

// The statistics menus: "D&xcc" and "Rep&orts" between the logbook menus and Utility, and the
// menus of the report window, the credit list and the club list. Their Alt letters avoid the
// entry form's (which answer in every window) and the menu bar's; every letter of "Report" is
// taken, so it has none.
void AddMenus(WindowKindRegistry& registry) {
    registry.AddMenu({QStringLiteral("menuDxcc"), QStringLiteral("D&xcc"), QString(), 300, LogbookActive});
    registry.AddMenu(
        {QStringLiteral("menuReports"), QStringLiteral("Rep&orts"), QString(), 310, LogbookActive});
    // The menus of the report window, the credit list and the club list, shown while one is active.
    registry.AddMenu({QStringLiteral("menuReport"), QStringLiteral("Report"), QString(), 320, {}});
    registry.AddMenu({QStringLiteral("menuDxccList"), QStringLiteral("Cred&its"), QString(), 321, {}});
    registry.AddMenu({QStringLiteral("menuAwardList"), QStringLiteral("Club l&ist"), QString(), 322, {}});
    const QStringList subMenus = ReportSubMenus();
    for (int i = 0; i < subMenus.size(); ++i)
        registry.AddMenu({QStringLiteral("menuReports%1").arg(i),
                          subMenus[i],
                          QStringLiteral("menuReports"),
                          100 + i,
                          {}});
}

void AddReportCommands(WindowKindRegistry& registry) {
    const QStringList subMenus = ReportSubMenus();
    int item = 0;
    for (const ReportInfo& info : ReportCatalog()) {
        const QString menu =
            info.menu ? QStringLiteral("menuReports%1").arg(subMenus.indexOf(QLatin1String(info.menu)))
                      : QStringLiteral("menuReports");
        for (int mode = kMixedMode; mode <= (info.perMode ? 8 : kMixedMode); ++mode) {
            const ReportKind kind = info.kind;
            registry.AddCommand(
                {menu,
                 info.menu ? 100 + item++ : 200,
                 ReportMenuText(kind, mode),
                 QStringLiteral("actionReport_%1_%2")
                     .arg(QLatin1String(info.cliName), mode < 0 ? QStringLiteral("mixed") : ModeName(mode)),
                 QKeySequence(),
                 [kind, mode](MainFrameHost& host) { ShowReport(host, kind, mode); },
                 LogbookActive,
                 {}});
        }
    }
    registry.AddCommand({QStringLiteral("menuReports"),
                         201,
                         QStringLiteral("&Zones"),
                         QStringLiteral("actionZones"),
                         QKeySequence(Qt::ALT | Qt::Key_Z),
                         ShowZones,
                         LogbookActive,
                         {}});
    registry.AddCommand({QStringLiteral("menuReports"),
                         300,
                         QStringLiteral("Show qso rate's"),
                         QStringLiteral("actionQsoRate"),
                         QKeySequence(),
                         ShowRate,
                         LogbookActive,
                         {}});
    registry.AddCommand({QStringLiteral("menuReports"),
                         301,
                         QStringLiteral("Club membership list"),
                         QStringLiteral("actionClubList"),
                         QKeySequence(),
                         ShowClubList,
                         LogbookActive,
                         {}});
}

void AddDxccCommands(WindowKindRegistry& registry) {
    struct Grid {
        const char* text;
        const char* name;
        QKeySequence key;
        GridKind kind;
    };
    const Grid grids[] = {
        {"D&xcc", "actionDxccGrid", QKeySequence(Qt::ALT | Qt::Key_Q), GridKind::Dxcc},
        {"&U.S.A. states", "actionUsaGrid", QKeySequence(), GridKind::UsaStates},
        {"Ca&nada province", "actionCanadaGrid", QKeySequence(), GridKind::CanadaProvinces}};
    registry.AddCommand({QStringLiteral("menuDxcc"),
                         100,
                         QStringLiteral("Dxcc Award Listing"),
                         QStringLiteral("actionDxccList"),
                         QKeySequence(),
                         [](MainFrameHost& host) { host.OpenOrActivateView(kKindDxccList); },
                         LogbookActive,
                         {}});
    int order = 200;
    for (const Grid& g : grids) {
        const GridKind kind = g.kind;
        registry.AddCommand({QStringLiteral("menuDxcc"),
                             order++,
                             QLatin1String(g.text),
                             QLatin1String(g.name),
                             g.key,
                             [kind](MainFrameHost& host) { ShowGrid(host, kind); },
                             LogbookActive,
                             {}});
    }
    registry.AddCommand({QStringLiteral("menuDxcc"),
                         300,
                         QStringLiteral("Worked/Confirmed"),
                         QStringLiteral("actionWorkedGrid"),
                         QKeySequence(),
                         [](MainFrameHost& host) { host.OpenOrActivateView(kKindWorked); },
                         LogbookActive,
                         {}});
}

void AddWindowKinds(WindowKindRegistry& registry) {
    CDocTemplate& report = registry[kKindReport];
    report.createView = [](QObject* document, MainFrameHost& host) -> QWidget* {
        CDreloDoc* doc = host.LogbookOf(document);
        return doc ? new CReportView(doc, host.Settings().main.linesPerPage, &host.Feedback(),
                                     [&host] { return host.Printer(); })
                   : nullptr;
    };
    report.buttons[MainFrameHost::kPageForward] = BindView(&CReportView::OnPageForward);
    report.buttons[MainFrameHost::kPageBack] = BindView(&CReportView::OnPageBack);
    report.buttons[MainFrameHost::kFilePrint] = BindView(&CReportView::OnFilePrint);
    report.buttons[MainFrameHost::kFilePrintPreview] = BindView(&CReportView::OnPrintPreview);
    report.viewMenus.push_back({QStringLiteral("menuReport"), [](QWidget* view) {
                                    auto* reportView = qobject_cast<CReportView*>(view);
                                    return reportView ? reportView->MenuCommands() : QList<QAction*>();
                                }});

    CDocTemplate& credits = registry[kKindDxccList];
    credits.createView = [](QObject* document, MainFrameHost& host) -> QWidget* {
        CDreloDoc* doc = host.LogbookOf(document);
        return doc ? new CDxccListView(doc, &host.Feedback()) : nullptr;
    };
    credits.initialUpdate = [](QWidget* view, MainFrameHost&) {
        if (auto* list = qobject_cast<CDxccListView*>(view))
            list->OnInitialUpdate();
    };
    credits.viewMenus.push_back({QStringLiteral("menuDxccList"), [](QWidget* view) {
                                     auto* list = qobject_cast<CDxccListView*>(view);
                                     return list ? list->MenuCommands() : QList<QAction*>();
                                 }});

    CDocTemplate& club = registry[kKindAwardList];
    club.createView = [](QObject* document, MainFrameHost& host) -> QWidget* {
        CDreloDoc* doc = host.LogbookOf(document);
        return doc ? new CAwardListView(doc, &host.Feedback(), &host.Progress()) : nullptr;
    };
    club.buttons[MainFrameHost::kChangeQso] = BindView(&CAwardListView::OnChangeQso);
    club.viewMenus.push_back({QStringLiteral("menuAwardList"), [](QWidget* view) {
                                  auto* list = qobject_cast<CAwardListView*>(view);
                                  return list ? list->MenuCommands() : QList<QAction*>();
                              }});

    CDocTemplate& worked = registry[kKindWorked];
    worked.createView = [](QObject* document, MainFrameHost& host) -> QWidget* {
        CDreloDoc* doc = host.LogbookOf(document);
        return doc ? new CWorkedView(doc) : nullptr;
    };

    CDocTemplate& stat = registry[kKindStat];
    stat.createView = [](QObject* document, MainFrameHost& host) -> QWidget* {
        CDreloDoc* doc = host.LogbookOf(document);
        return doc ? new CStatView(doc, [&host] { return host.Printer(); }) : nullptr;
    };
    stat.buttons[MainFrameHost::kFilePrint] = BindView(&CStatView::OnFilePrint);
    stat.buttons[MainFrameHost::kFilePrintPreview] = BindView(&CStatView::OnFilePrintPreview);
}

} // namespace

void RegisterStatsWindows(WindowKindRegistry& registry) {
    registry.AddCommand({QStringLiteral("menuUtility"),
                         401,
                         QStringLiteral("Rebuild dxcc stat"),
                         QStringLiteral("actionRebuildStats"),
                         QKeySequence(),
                         [](MainFrameHost& host) {
                             if (CDreloDoc* doc = host.ActiveLogbook()) {
                                 QApplication::setOverrideCursor(Qt::WaitCursor);
                                 QString error;
                                 const bool rebuilt = doc->RebuildDxccStats(&error);
                                 QApplication::restoreOverrideCursor();
                                 if (!rebuilt)
                                     host.Feedback().ShowMessage(
                                         QStringLiteral("Couldn't rebuild the dxcc statistics--Exception: ") +
                                         error);
                             }
                         },
                         LogbookActive,
                         {}});
    registry.AddCommand({QStringLiteral("menuUtility"),
                         402,
                         QStringLiteral("Check logbook"),
                         QStringLiteral("actionCheckLogbook"),
                         QKeySequence(),
                         [](MainFrameHost& host) {
                             if (CDreloDoc* doc = host.ActiveLogbook()) {
                                 CCheckLogbookDialog dialog(*doc, host.Window());
                                 dialog.exec();
                             }
                         },
                         LogbookActive,
                         {}});
    AddMenus(registry);
    AddReportCommands(registry);
    AddDxccCommands(registry);
    AddWindowKinds(registry);
}
