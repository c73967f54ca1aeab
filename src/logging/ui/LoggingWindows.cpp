#include "logging/ui/LoggingWindows.h"

#include "common/ui/WindowKindRegistry.h"
#include "logging/EntryLookups.h"
#include "logging/QslManagerSource.h"
#include "logging/ui/CDreloView.h"
#include "logging/ui/CEditQsoDialog.h"
#include "settings/DreloSettings.h"
#include "stats/CDreloDoc.h"
#include "stats/ui/CWorkedView.h"
#include "stats/ui/QsoEditHook.h"

void RegisterLoggingWindows(WindowKindRegistry& registry) {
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
    entry.viewMenus.push_back({QStringLiteral("menuQso"), [](QWidget* view) {
                                   auto* form = qobject_cast<CDreloView*>(view);
                                   return form ? form->MenuCommands() : QList<QAction*>();
                               }});
}
