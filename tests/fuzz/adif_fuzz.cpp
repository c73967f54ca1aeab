// libFuzzer target: any bytes through the ADIF tokenizer and the record builder. Besides the
// sanitizers' findings it traps when a finished QSO breaks what the logbook relies on.
#include "callsign/DxccEntity.h"
#include "interchange/AdifReader.h"
#include "interchange/AdifTokenizer.h"

#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

bool Fits(const QString& text, int width) {
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return text.toUcs4().size() <= width;
}

void CheckQso(const QsoRecord& q) {
    Check(Fits(q.Call, 12) && Fits(q.Name, 30) && Fits(q.Qth, 30) && Fits(q.Address1, 30) &&
          Fits(q.Address2, 30) && Fits(q.Remarks, 30) && Fits(q.Band, 3) && Fits(q.Cqzone, 2) &&
          Fits(q.Freq, 8) && Fits(q.Grid, 6) && Fits(q.Power, 4) && Fits(q.Qslmgr, 12) && Fits(q.Rcvd, 3) &&
          Fits(q.Sent, 3) && Fits(q.Iota, 6));
    Check(q.Mode >= 0 && q.Mode <= 8);
    Check(q.Qslsent >= 0 && q.Qslsent <= 2);
    Check(q.Qslrcvd == 0 || q.Qslrcvd == 1);
    Check(q.Comboland >= 0 && q.Comboland < kEntityCount);
    Check(q.Date == q.Date); // not NaN
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView text(reinterpret_cast<const char*>(data), qsizetype(size));

    // Tokens lie inside the text, and the scan only moves forward.
    AdifTokenizer tokenizer(text);
    qsizetype last = 0;
    for (AdifToken t = tokenizer.Next(); t.kind != AdifToken::End; t = tokenizer.Next()) {
        Check(tokenizer.Position() >= last && tokenizer.Position() <= text.size());
        last = tokenizer.Position();
        if (t.kind == AdifToken::Field) {
            Check(t.data.data() >= text.data() && t.data.data() + t.data.size() <= text.data() + text.size());
            Check(t.data.size() <= t.rest.size() && t.rest.data() == t.data.data());
        }
    }
    const qsizetype start = AdifTokenizer::RecordsStart(text);
    Check(start >= -1 && start <= text.size());

    AdifReader reader(text);
    AdifImportedQso record;
    while (reader.Next(&record)) {
        CheckQso(record.qso);
        Check(record.errors.size() <= 4);
    }
    return 0;
}
