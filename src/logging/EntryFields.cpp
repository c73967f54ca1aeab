#include "logging/EntryFields.h"

#include "logdb/OleDate.h"
#include "logging/EntryTextRules.h"

bool EntryFields::FitsColumns() const {
    using namespace FieldWidth;
    const struct {
        const QString& text;
        int width;
    } texts[] = {{call, kCall},       {sent, kSent},     {rcvd, kRcvd},        {freq, kFreq},
                 {band, kBand},       {power, kPower},   {cqZone, kCqZone},    {grid, kGrid},
                 {name, kName},       {qth, kQth},       {address1, kAddress}, {address2, kAddress},
                 {remarks, kRemarks}, {qslMgr, kQslMgr}, {iota, kIota}};
    for (const auto& t : texts)
        if (t.text.size() > t.width)
            return false;
    return true;
}

void EntryFields::ClearPerQso() {
    call.clear();
    name.clear();
    qth.clear();
    address1.clear();
    address2.clear();
    remarks.clear();
    cqZone.clear();
    grid.clear();
    qslMgr.clear();
    iota.clear();
    entity = 0;
}

QsoRecord EntryFields::ToRecord() const {
    QsoRecord q;
    q.Date = OleDateFromDateTime(QDateTime(date, time, Qt::UTC));
    q.Call = call;
    q.Name = name;
    q.Qth = qth;
    q.Address1 = address1;
    q.Address2 = address2;
    q.Remarks = remarks;
    q.Band = band;
    q.Cqzone = cqZone;
    q.Freq = freq;
    q.Grid = grid;
    q.Power = power;
    q.Qslmgr = qslMgr;
    q.Qslrcvd = qint16(qslRcvd);
    q.Qslsent = qint16(qslSent);
    q.Mode = qint16(mode);
    q.Rcvd = rcvd;
    q.Sent = sent;
    q.Comboland = qint16(entity);
    q.Iota = iota;
    return q;
}

EntryFields EntryFields::FromRecord(const QsoRecord& q) {
    EntryFields f;
    const QDateTime when = DateTimeFromOleDate(q.Date);
    f.date = when.date();
    f.time = when.time();
    f.call = WithoutTrailingBlanks(q.Call);
    f.name = WithoutTrailingBlanks(q.Name);
    f.qth = WithoutTrailingBlanks(q.Qth);
    f.address1 = WithoutTrailingBlanks(q.Address1);
    f.address2 = WithoutTrailingBlanks(q.Address2);
    f.remarks = WithoutTrailingBlanks(q.Remarks);
    f.band = WithoutTrailingBlanks(q.Band);
    f.cqZone = WithoutTrailingBlanks(q.Cqzone);
    f.freq = WithoutTrailingBlanks(q.Freq);
    f.grid = WithoutTrailingBlanks(q.Grid);
    f.power = WithoutTrailingBlanks(q.Power);
    f.qslMgr = WithoutTrailingBlanks(q.Qslmgr);
    f.qslRcvd = q.Qslrcvd;
    f.qslSent = q.Qslsent;
    f.mode = q.Mode;
    f.rcvd = WithoutTrailingBlanks(q.Rcvd);
    f.sent = WithoutTrailingBlanks(q.Sent);
    f.entity = q.Comboland;
    f.iota = WithoutTrailingBlanks(q.Iota);
    return f;
}

bool operator==(const EntryFields& a, const EntryFields& b) {
    return a.ToRecord() == b.ToRecord();
}
