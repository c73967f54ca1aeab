#include "radio/ui/RadioWindows.h"

#include "common/ui/WindowKindRegistry.h"
#include "radio/CatControl.h"
#include "radio/ui/CTransceiverView.h"

void RegisterRadioWindows(WindowKindRegistry& registry) {
    CDocTemplate& transceiver = registry[kKindTransceiver];
    transceiver.info.width = 382;
    transceiver.info.height = 228;
    transceiver.createView = [](QObject*, MainFrameHost& host) -> QWidget* {
        return new CTransceiverView(host.Transceiver());
    };

    // Right after the frame's "&Transceiver" (order 103; equal orders keep their places).
    registry.AddCommand({QStringLiteral("menuUtility"), 103, QStringLiteral("Get trx freq"),
                         QStringLiteral("actionGetTrxFreq"), QKeySequence(Qt::CTRL | Qt::Key_T),
                         [](MainFrameHost& host) {
                             if (CatControl* cat = host.Transceiver())
                                 cat->TogglePolling();
                         },
                         [](MainFrameHost& host) {
                             CatControl* cat = host.Transceiver();
                             return cat && cat->IsConfigured();
                         },
                         [](MainFrameHost& host) {
                             CatControl* cat = host.Transceiver();
                             return cat && cat->PollingOn();
                         }});
}
