#include "printing/LabelCollection.h"
#include "callsign/EntityResolver.h"
#include "logdb/CDreloDbSet.h"

#include <QHash>
#include <algorithm>

int LabelEntry::UsedSlots() const {
    return int(std::count_if(slots.begin(), slots.end(), [](const LabelQsoSlot& s) { return s.used; }));
}

namespace {

struct IndexKeeper {
    CDreloDbSet& set;
    QString index;
    explicit IndexKeeper(CDreloDbSet& s) : set(s), index(s.GetCurrentIndex()) {}
    ~IndexKeeper() { set.SetCurrentIndex(index); }
};

LabelQsoSlot SlotOf(const QsoRecord& q) {
    LabelQsoSlot slot;
    slot.used = true;
    slot.date = q.Date;
    slot.mode = q.Mode;
    slot.band = q.Band;
    slot.freq = q.Freq;
    slot.rcvd = q.Rcvd;
    slot.sent = q.Sent;
    return slot;
}

LabelEntry EntryOf(const QsoRecord& q) {
    LabelEntry e;
    e.entity = q.Comboland;
    e.qslReceived = q.Qslrcvd;
    e.call = q.Call;
    e.name = q.Name;
    e.address1 = q.Address1;
    e.address2 = q.Address2;
    e.qth = q.Qth;
    e.cqzone = q.Cqzone;
    e.grid = q.Grid;
    e.remarks = q.Remarks;
    e.power = q.Power;
    e.qslmgr = q.Qslmgr;
    e.routeCall = q.Qslmgr.isEmpty() ? q.Call : q.Qslmgr;
    e.routeEntity = ResolveEntity(e.routeCall);
    e.slots[0] = SlotOf(q);
    return e;
}

} // namespace

std::vector<LabelEntry> CollectLabelEntries(CDreloDbSet& set, int markedAs, int qsosPerLabel) {
    std::vector<LabelEntry> labels;
    if (!set.IsOpen())
        return labels;
    IndexKeeper keep(set);
    if (!set.SetCurrentIndex(QStringLiteral("QslSentIdx")) || !set.Seek(QStringLiteral(">="), {markedAs}))
        return labels;
    // Slots fill from the lowest up and a call gets a new label only when its last one is full,
    // so of all the labels of a call only the newest can have room: one look-up per QSO.
    QHash<QString, size_t> newestOfCall;
    for (; set.HasCurrent() && set.m.Qslsent == markedAs; set.MoveNext()) {
        const QsoRecord& q = set.m;
        const auto newest = newestOfCall.constFind(q.Call);
        if (newest != newestOfCall.cend()) {
            LabelEntry& label = labels[*newest];
            const int used = label.UsedSlots();
            if (used < LabelEntry::kSlots && used + 1 <= qsosPerLabel) {
                label.slots[size_t(used)] = SlotOf(q);
                continue;
            }
        }
        newestOfCall.insert(q.Call, labels.size());
        labels.push_back(EntryOf(q));
    }
    return labels;
}

void SortLabelEntries(std::vector<LabelEntry>& labels) {
    std::stable_sort(labels.begin(), labels.end(),
                     [](const LabelEntry& a, const LabelEntry& b) { return a.routeEntity > b.routeEntity; });
}
