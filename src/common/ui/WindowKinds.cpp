#include "common/ui/WindowKinds.h"

#include <array>
#include <cstddef>

namespace {
const std::array<WindowKind, kWindowKindCount> kKinds{{
    {"CDreloFrame", "DreloView", 781, 439, true},
    {"CReportFrame", "ReportView", 0, 0, true},
    {"CPacketFrame", nullptr, 0, 0, false},
    {"CDxListFrame", "DxListView", 0, 0, true},
    {"CDxListFrame", "QsoListView", 0, 0, true},
    {"CTransceiverFrame", "TransceiverView", 0, 0, false},
    {"CInetFrame", "InetView", 777, 435, false},
    {"CQsoAndQslFrame", "QsoAndQsl", 534, 437, true},
    {"CDxListFrame", "AwardListView", 0, 0, true},
    {"CEnvelopFrame", "EnvelopView", 777, 435, true},
    {"CDxListFrame", "DxccListView", 0, 0, true},
    {"CWorkedFrame", "WorkedView", 0, 0, true},
    {"CDreloFrame", "StatView", 781, 439, true},
    {"CQslMgrFrame", "QslMgrView", 0, 0, false},
    {"CDxClusterFrame", nullptr, 0, 0, false},
    {"CDevAVEFrame", nullptr, 0, 0, false},
    {"CContestFrame", "ContestView", 400, 500, true},
}};
} // namespace

WindowKind WindowKindAt(int index) {
    if (index < 0 || index >= kWindowKindCount)
        return WindowKind{};
    return kKinds[static_cast<std::size_t>(index)];
}

bool IsLogbookKind(int index) {
    return WindowKindAt(index).logbook;
}
