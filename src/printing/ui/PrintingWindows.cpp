#include "printing/ui/PrintingWindows.h"

#include "common/AppDirectory.h"
#include "common/ui/WindowKindRegistry.h"
#include "printing/PrintSettings.h"
#include "printing/ui/CEnvelopView.h"
#include "printing/ui/LabelPrinting.h"
#include "settings/DreloSettings.h"
#include "stats/CDreloDoc.h"

namespace {

// The cards or labels of the active logbook, as the setup sheet lays them out.
ViewCommand PrintCards(bool preview) {
    ViewCommand command;
    command.run = [preview](QWidget* view, MainFrameHost& host) {
        CDreloDoc* doc = host.ActiveLogbook();
        if (!doc || !doc->QsoSet())
            return;
        const DreloSettings& settings = host.Settings();
        const auto job = LabelPrinting::Prepare(
            view, *doc->QsoSet(), MakeLabelPrintSettings(settings.labels, settings.main.callname),
            AppDirectory());
        if (!job)
            return;
        if (preview)
            LabelPrinting::Preview(view, host.Printer(), *job);
        else
            LabelPrinting::Print(view, host.Printer(), *job);
    };
    return command;
}

} // namespace

void RegisterPrintingWindows(WindowKindRegistry& registry) {
    CDocTemplate& entry = registry[kKindEntryForm];
    entry.buttons[MainFrameHost::kFilePrint] = PrintCards(false);
    entry.buttons[MainFrameHost::kFilePrintPreview] = PrintCards(true);

    registry.AddMenu({QStringLiteral("menuEnvelope"), QStringLiteral("E&nvelope"), QString(), 110, {}});
    CDocTemplate& envelope = registry[kKindEnvelope];
    envelope.createView = [](QObject* document, MainFrameHost& host) -> QWidget* {
        if (!host.LogbookOf(document))
            return nullptr;
        const QStringList lines = host.EnvelopeAddress();
        std::array<QString, 5> address;
        for (size_t i = 0; i < address.size(); ++i)
            address[i] = lines.value(qsizetype(i));
        return new CEnvelopView(MakeEnvelope(host.Settings().envelope, address),
                                [&host] { return host.Printer(); });
    };
    envelope.buttons[MainFrameHost::kFilePrint] = BindView(&CEnvelopView::OnFilePrint);
    envelope.buttons[MainFrameHost::kFilePrintPreview] = BindView(&CEnvelopView::OnFilePrintPreview);
    envelope.viewMenus.push_back({QStringLiteral("menuEnvelope"), [](QWidget* view) {
                                      auto* window = qobject_cast<CEnvelopView*>(view);
                                      return window ? window->Commands() : QList<QAction*>();
                                  }});
}
