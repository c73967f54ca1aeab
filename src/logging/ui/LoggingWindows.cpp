#include "logging/ui/LoggingWindows.h"

#include "common/ui/WindowKindRegistry.h"
#include "logging/EntryLookups.h"
#include "logging/QslManagerSource.h"
#include "logging/ui/CContestView.h"
#include "logging/ui/CDreloView.h"
#include "logging/ui/CEditQsoDialog.h"
#include "logging/ui/CFilterListDialog.h"
#include "logging/ui/CQsoAndQsl.h"
#include "logging/ui/CQsoListView.h"
#include "settings/DreloSettings.h"
#include "stats/CDreloDoc.h"
#include "stats/ui/CWorkedView.h"
#include "stats/ui/QsoEditHook.h"

#include <map>

namespace {

// The last conditions of the QSO list of each logbook, by path: the next "Filter list" starts
// from them and the list window opened after it reads them.
QsoFilter& LastFilter(const CDreloDoc* doc) {
    static std::map<QString, QsoFilter> filters;
    const QString key = doc ? doc->PathName() : QString();
    auto it = filters.find(key);
    if (it == filters.end()) {
        QsoFilter first;
        first.to = QDate::currentDate();
        it = filters.emplace(key, first).first;
    }
    return it->second;
}

template <class View> ViewMenu MenuOf(const char* menu) {
    return {QLatin1String(menu), [](QWidget* view) {
                auto* v = qobject_cast<View*>(view);
                return v ? v->MenuCommands() : QList<QAction*>();
            }};
}

void RegisterEntryForm(WindowKindRegistry& registry) {
    // The statistics windows change QSOs with this form's "Edit Qso" dialog.
    SetEditQsoFunction([](CDreloDoc* doc, QWidget* parent) {
        CEditQsoDialog dialog(doc->QsoSet()->m, doc, parent);
        return dialog.exec() == QDialog::Accepted;
    });
    registry.AddMenu({QStringLiteral("menuQso"), QStringLiteral("&Qso"), QString(), 100, {}});
    CDocTemplate& entry = registry[kKindEntryForm];
    entry.createView = [](QObject* document, MainFrameHost& host) -> QWidget* {
        CDreloDoc* doc = host.LogbookOf(document);
        if (!doc)
            return nullptr;
        auto* form = new CDreloView(doc);
        // The callbook settings and the QSL-manager window as they are when the form asks.
        form->SetLookups(std::make_shared<EntryLookups>(
            [&host] {
                const SetupMain& main = host.Settings().main;
                return EntryLookups::CallbookSettings{main.callbook, main.callbookDrive};
            },
            [&host] { return dynamic_cast<QslManagerSource*>(host.ToolDocument(kKindQslMgr)); },
            &host.Feedback(), &host.Progress()));
        // The worked/confirmed window follows the entity of the form; it keeps its rows while the
        // form shows none.
        QObject::connect(form, &CDreloView::workedLinesChanged, form, [form, doc](const QStringList& lines) {
            if (const int entity = form->Model().Fields().entity; entity > 0)
                CWorkedView::ShowLines(doc, lines, entity);
        });
        return form;
    };
    entry.initialUpdate = [](QWidget* view, MainFrameHost& host) {
        // The form's clock mode shows on the bar's Actual Time button.
        auto* form = qobject_cast<CDreloView*>(view);
        QObject::connect(form, &CDreloView::actualTimeChanged, view,
                         [&host](bool on) { host.SetLogbookButtonChecked(MainFrameHost::kActualTime, on); });
        // The main frame keeps the address for the envelope window it opens.
        QObject::connect(form, &CDreloView::envelopeRequested, view, [&host](const QStringList& lines) {
            host.SetEnvelopeAddress(lines);
            host.OpenNewView(kKindEnvelope);
        });
    };
    entry.settingsApplied = [](QWidget* view, MainFrameHost&) {
        if (auto* form = qobject_cast<CDreloView*>(view))
            form->StationSettingsChanged();
    };
    entry.buttons[MainFrameHost::kLookupQso] = BindView(&CDreloView::OnLookupQso);
    entry.buttons[MainFrameHost::kChangeQso] = BindView(&CDreloView::OnChangeQso);
    entry.buttons[MainFrameHost::kDeleteQso] = BindView(&CDreloView::OnDeleteQso);
    entry.buttons[MainFrameHost::kSetQslRcvd] = BindView(&CDreloView::OnSetQslRcvd);
    entry.buttons[MainFrameHost::kClearForm] = BindView(&CDreloView::OnClearForm);
    entry.buttons[MainFrameHost::kSetRst] = BindView(&CDreloView::OnSetRst);
    entry.buttons[MainFrameHost::kAddQso] = BindView(&CDreloView::OnAddQso);
    entry.buttons[MainFrameHost::kActualTime] = BindView(&CDreloView::OnActualTime, &CDreloView::ActualTime);
    // The form's labels, the group "List calls work&ed before" and Alt+L (Set Qsl Sent to L).
    entry.altLetters = QStringLiteral("ABCDEGKLMNPRSTUZ");
    entry.viewMenus.push_back(MenuOf<CDreloView>("menuQso"));
}

void RegisterQsoWindows(WindowKindRegistry& registry) {
    // The QSO-and-QSL window.
    registry.AddMenu({QStringLiteral("menuQslCheck"), QStringLiteral("Qsl chec&k"), QString(), 101, {}});
    CDocTemplate& check = registry[kKindQsoAndQsl];
    check.createView = [](QObject* document, MainFrameHost& host) -> QWidget* {
        CDreloDoc* doc = host.LogbookOf(document);
        return doc ? new CQsoAndQsl(doc, &host.Progress()) : nullptr;
    };
    check.initialUpdate = [](QWidget* view, MainFrameHost&) {
        if (auto* window = qobject_cast<CQsoAndQsl*>(view))
            window->Open();
    };
    check.buttons[MainFrameHost::kLookupQso] = BindView(&CQsoAndQsl::OnLookup);
    check.buttons[MainFrameHost::kChangeQso] = BindView(&CQsoAndQsl::OnChangeQso);
    check.buttons[MainFrameHost::kSetQslRcvd] = BindView(&CQsoAndQsl::OnMarkReceived);
    check.buttons[MainFrameHost::kClearForm] = BindView(&CQsoAndQsl::OnClearForm);
    // "Lookup qso with &callname", "List calls work&ed before" and Alt+L (Set Qsl Sent to L).
    check.altLetters = QStringLiteral("CEL");
    check.viewMenus.push_back(MenuOf<CQsoAndQsl>("menuQslCheck"));

    // The contest window.
    registry.AddMenu({QStringLiteral("menuContest"), QStringLiteral("&Contest"), QString(), 102, {}});
    CDocTemplate& contest = registry[kKindContest];
    contest.createView = [](QObject* document, MainFrameHost& host) -> QWidget* {
        CDreloDoc* doc = host.LogbookOf(document);
        return doc ? new CContestView(doc) : nullptr;
    };
    contest.viewMenus.push_back(MenuOf<CContestView>("menuContest"));

    // The filtered QSO list; several may stand side by side.
    registry.AddMenu({QStringLiteral("menuQsoList"), QStringLiteral("Qso l&ist"), QString(), 103, {}});
    CDocTemplate& list = registry[kKindQsoList];
    list.createView = [](QObject* document, MainFrameHost& host) -> QWidget* {
        CDreloDoc* doc = host.LogbookOf(document);
        return doc ? new CQsoListView(doc, LastFilter(doc)) : nullptr;
    };
    list.initialUpdate = [](QWidget* view, MainFrameHost& host) {
        if (auto* window = qobject_cast<CQsoListView*>(view))
            window->Fill(&host.Progress());
    };
    list.buttons[MainFrameHost::kChangeQso] = BindView(&CQsoListView::OnChangeQso);
    list.viewMenus.push_back(MenuOf<CQsoListView>("menuQsoList"));

    // The commands that open them, in a menu of the active logbook.
    registry.AddMenu(
        {QStringLiteral("menuLogbook"), QStringLiteral("L&ogbook"), QString(), 150, LogbookActive});
    registry.AddCommand({QStringLiteral("menuLogbook"),
                         100,
                         QStringLiteral("&Qso and Qsl check"),
                         QStringLiteral("actionQsoAndQsl"),
                         QKeySequence(),
                         [](MainFrameHost& host) { host.OpenOrActivateView(kKindQsoAndQsl); },
                         LogbookActive,
                         {}});
    registry.AddCommand({QStringLiteral("menuLogbook"),
                         101,
                         QStringLiteral("&Contest window"),
                         QStringLiteral("actionContest"),
                         QKeySequence(),
                         [](MainFrameHost& host) { host.OpenOrActivateView(kKindContest); },
                         LogbookActive,
                         {}});
    registry.AddCommand({QStringLiteral("menuLogbook"),
                         102,
                         QStringLiteral("Qso List &Filter"),
                         QStringLiteral("actionQsoListFilter"),
                         QKeySequence(),
                         [](MainFrameHost& host) {
                             CDreloDoc* doc = host.ActiveLogbook();
                             if (!doc)
                                 return;
                             CFilterListDialog dialog(LastFilter(doc), host.Window());
                             if (dialog.exec() != QDialog::Accepted)
                                 return;
                             LastFilter(doc) = dialog.Filter();
                             host.OpenNewView(kKindQsoList);
                         },
                         LogbookActive,
                         {}});
}

} // namespace

void RegisterLoggingWindows(WindowKindRegistry& registry) {
    RegisterEntryForm(registry);
    RegisterQsoWindows(registry);
}
