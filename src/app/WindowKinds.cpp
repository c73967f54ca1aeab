#include "app/WindowKinds.h"

#include <array>

namespace {
const std::array<WindowKind, kWindowKindCount> kKinds{{
    {129, "CDreloDoc", "CDreloFrame", "CDreloView", "DreloView", 781, 439},
    {135, "CDreloDoc", "CReportFrame", "CReportView", "ReportView", 0, 0},
    {130, "CPacketDoc", "CPacketFrame", "CPacketInvoerView", nullptr, 0, 0},
    {133, "CDreloDoc", "CDxListFrame", "CDxListView", "DxListView", 0, 0},
    {132, "CDreloDoc", "CDxListFrame", "CQsoListView", "QsoListView", 0, 0},
    {131, "CTransceiverDoc", "CTransceiverFrame", "CTransceiverView", "TransceiverView", 0, 0},
    {134, "CInetDoc", "CInetFrame", "CInetView", "InetView", 777, 435},
    {136, "CDreloDoc", "CQsoAndQslFrame", "CQsoAndQsl", "QsoAndQsl", 0, 0},
    {132, "CDreloDoc", "CDxListFrame", "CAwardListView", "AwardListView", 0, 0},
    {137, "CDreloDoc", "CEnvelopFrame", "CEnvelopView", "EnvelopView", 777, 435},
    {138, "CDreloDoc", "CDxListFrame", "CDxccListView", "DxccListView", 0, 0},
    {129, "CDreloDoc", "CWorkedFrame", "CWorkedView", "WorkedView", 0, 0},
    {139, "CDreloDoc", "CDreloFrame", "CStatView", "StatView", 781, 439},
    {140, "CQslMgrDoc", "CQslMgrFrame", "CQslMgrView", "QslMgrView", 0, 0},
    {141, "CDxClusterDoc", "CDxClusterFrame", "CDxClusterInvoerView", nullptr, 0, 0},
    {142, "ZUvoZAVEre", "CDevAVEFrame", "CDevAVEView", nullptr, 0, 0},
    {145, "CDreloDoc", "CContestFrame", "CContestView", "ContestView", 0, 0},
}};
} // namespace

const WindowKind& WindowKindAt(int index) {
    return kKinds.at(static_cast<size_t>(index));
}

bool IsLogbookKind(int index) {
    return index >= 0 && index < kWindowKindCount && QLatin1String(kKinds[index].document) == "CDreloDoc";
}
