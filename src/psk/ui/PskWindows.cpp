/*
 * Registers the PSK31 window kind: its default size, a factory for its own document, a view
 * factory building the frame, an initial update that opens the modem, and a Psk31 menu filled from
 * the active frame's commands.
 */
#include "psk/ui/PskWindows.h"

#include "common/ui/WindowKindRegistry.h"
#include "psk/ZUvoZAVEre.h"
#include "psk/ui/CDevAVEFrame.h"

void RegisterPskWindows(WindowKindRegistry& registry) {
    CDocTemplate& psk = registry[kKindPsk];
    psk.info.width = 785;
    psk.info.height = 522;
    // One window with a document of its own: its settings and the modem.
    psk.openDocument = [](const QString&) -> QObject* { return new ZUvoZAVEre; };
    psk.createView = [](QObject* document, MainFrameHost& host) -> QWidget* {
        // A document of any other type yields no view.
        auto* doc = qobject_cast<ZUvoZAVEre*>(document);
        if (!doc)
            return nullptr;
        return new CDevAVEFrame(doc, &host, &host.Feedback());
    };
    psk.initialUpdate = [](QWidget* view, MainFrameHost&) {
        if (auto* frame = qobject_cast<CDevAVEFrame*>(view))
            frame->Open();
    };
    // A view that is not this frame contributes an empty menu.
    psk.viewMenus.push_back({QStringLiteral("menuPsk31"), [](QWidget* view) {
                                 auto* frame = qobject_cast<CDevAVEFrame*>(view);
                                 return frame ? frame->Commands() : QList<QAction*>();
                             }});
    registry.AddMenu({QStringLiteral("menuPsk31"), QStringLiteral("&Psk31"), QString(), 500, {}});
}
