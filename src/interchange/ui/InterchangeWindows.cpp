#include "interchange/ui/InterchangeWindows.h"

#include "common/ui/WindowKindRegistry.h"
#include "interchange/ui/AdifMenuCommands.h"
#include "interchange/ui/CQslMgrDocument.h"
#include "interchange/ui/CQslMgrView.h"
#include "interchange/ui/FileMenuCommands.h"
#include "stats/CDreloDoc.h"

namespace {

// The QSL-manager window: one document, "QslMgr.mdb", made when it does not exist.
void RegisterQslManagerWindow(WindowKindRegistry& registry) {
    CDocTemplate& qslMgr = registry[kKindQslMgr];
    qslMgr.openDocument = [](const QString& path) -> QObject* {
        auto* document = new CQslMgrDocument(nullptr);
        if (!document->Open(path)) {
            delete document;
            return nullptr;
        }
        return document;
    };
    qslMgr.createView = [](QObject* document, MainFrameHost&) -> QWidget* {
        auto* doc = qobject_cast<CQslMgrDocument*>(document);
        return doc ? new CQslMgrView(doc) : nullptr;
    };
    registry.AddMenu(
        {QStringLiteral("menuImportDataFiles"), QStringLiteral("Import &Data Files"), QString(), 150, {}});
    qslMgr.viewMenus.push_back({QStringLiteral("menuImportDataFiles"), [](QWidget* view) {
                                    auto* form = qobject_cast<CQslMgrView*>(view);
                                    return form ? form->ImportCommands() : QList<QAction*>();
                                }});
}

// A command of the active logbook in one of the File menus.
FrameCommand LogbookCommand(const char* menu, int order, const QString& text, const char* objectName,
                            std::function<void(MainFrameHost&, CDreloDoc&)> run) {
    return {QLatin1String(menu),
            order,
            text,
            QLatin1String(objectName),
            QKeySequence(),
            [run = std::move(run)](MainFrameHost& host) {
                if (CDreloDoc* doc = host.ActiveLogbook())
                    run(host, *doc);
            },
            LogbookActive,
            {}};
}

} // namespace

void RegisterInterchangeWindows(WindowKindRegistry& registry) {
    registry.AddMenu({QStringLiteral("menuExport"), QStringLiteral("&Export"), QStringLiteral("menuFile"),
                      150, LogbookActive});
    registry.AddMenu({QStringLiteral("menuImport"), QStringLiteral("&Import"), QStringLiteral("menuFile"),
                      160, LogbookActive});

    const struct {
        const char* text;
        const char* objectName;
        AdifSelection selection;
    } exports[] = {{"Adif file", "actionExportAdif", AdifSelection::All},
                   {"Make adiffile qso's marked \"L\"", "actionExportAdifL", AdifSelection::MarkedL},
                   {"Make adiffile qso's marked \"D\"", "actionExportAdifD", AdifSelection::MarkedD}};
    int order = 100;
    for (const auto& e : exports) {
        registry.AddCommand({QStringLiteral("menuExport"),
                             order++,
                             QLatin1String(e.text),
                             QLatin1String(e.objectName),
                             QKeySequence(),
                             [selection = e.selection](MainFrameHost& host) {
                                 if (CDreloDoc* doc = host.ActiveLogbook())
                                     ExportAdifCommand(host.Window(), *doc, selection, &host.Progress());
                             },
                             LogbookActive,
                             {}});
    }
    registry.AddCommand({QStringLiteral("menuImport"),
                         100,
                         QStringLiteral("Adif file"),
                         QStringLiteral("actionImportAdif"),
                         QKeySequence(),
                         [](MainFrameHost& host) {
                             if (CDreloDoc* doc = host.ActiveLogbook())
                                 ImportAdifCommand(host.Window(), *doc, &host.Progress());
                         },
                         LogbookActive,
                         {}});

    registry.AddCommand(LogbookCommand("menuImport", 200, QStringLiteral("Cabrillo file"),
                                       "actionImportCabrillo", [](MainFrameHost& host, CDreloDoc& doc) {
                                           ImportContestLogCommand(host, doc, ContestLogType::Cabrillo);
                                       }));
    registry.AddCommand(LogbookCommand("menuImport", 201, QStringLiteral("Tr log file"), "actionImportTrLog",
                                       [](MainFrameHost& host, CDreloDoc& doc) {
                                           ImportContestLogCommand(host, doc, ContestLogType::TrLog);
                                       }));
    registry.AddCommand(
        LogbookCommand("menuExport", 200, QStringLiteral("Tab separated file"), "actionExportSql",
                       [](MainFrameHost& host, CDreloDoc& doc) { ExportSqlScriptCommand(host, doc); }));
    registry.AddCommand(LogbookCommand(
        "menuExport", 201, QStringLiteral("&Make textfile qso's marked \"L\""), "actionExportLabelsL",
        [](MainFrameHost& host, CDreloDoc& doc) { ExportQslLabelsCommand(host, doc, 0); }));
    registry.AddCommand(LogbookCommand(
        "menuExport", 202, QStringLiteral("&Make textfile qso's marked \"D\""), "actionExportLabelsD",
        [](MainFrameHost& host, CDreloDoc& doc) { ExportQslLabelsCommand(host, doc, 3); }));
    RegisterQslManagerWindow(registry);
}
