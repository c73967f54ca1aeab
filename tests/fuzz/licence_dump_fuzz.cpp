// libFuzzer target: any bytes as a licence dump, line by line through the U.S. record parsers,
// the Canadian list parser and the field cleaner. Traps when a field points outside its line or
// a cleaned field still holds control characters or is no UTF-8.
#include "callbook/CallbookText.h"
#include "callbook/CanadianAmateurList.h"
#include "callbook/UsLicenceDump.h"
#include "common/LineReader.h"

#include <QBuffer>
#include <QStringDecoder>
#include <cstddef>
#include <cstdint>

namespace {

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

void CheckInside(QByteArrayView field, QByteArrayView line) {
    Check(field.isEmpty() ||
          (field.data() >= line.data() && field.data() + field.size() <= line.data() + line.size()));
}

void CheckClean(QByteArrayView field) {
    QByteArray scratch;
    const QByteArrayView clean = CleanField(field, &scratch);
    for (char c : clean)
        Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(clean);
    Check(!utf8.hasError());
    Check(text == text.trimmed());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(&buffer, 400);
    QByteArrayView line;
    std::vector<QByteArrayView> fields;
    CanadianColumns columns;
    bool first = true;
    while (reader.Next(&line)) {
        UsEntityFields en;
        if (ParseUsEntityLine(line, &fields, &en)) {
            Check(en.systemId >= 0 && !en.call.isEmpty() && en.call.size() <= 12);
            for (QByteArrayView f : {en.call, en.entityName, en.firstName, en.lastName, en.street, en.city,
                                     en.state, en.zip, en.poBox, en.email, en.fax}) {
                CheckInside(f, line);
                CheckClean(f);
            }
            Check(UsZipText(en.zip).size() <= en.zip.size() + 1);
        }
        UsHeaderFields hd;
        if (ParseUsHeaderLine(line, &fields, &hd)) {
            CheckInside(hd.grantDate, line);
            const qint64 rank = UsLicenceRank(hd.status, hd.grantDate);
            Check(rank >= 0 && rank <= 100000000 + 99991231);
        }
        UsAmateurFields am;
        if (ParseUsAmateurLine(line, &fields, &am)) {
            CheckInside(am.previousCall, line);
            UsOperatorClassName(am.operatorClass);
        }
        if (first) {
            first = false;
            if (ReadCanadianHeader(line, &columns))
                continue;
        }
        CanadianFields station;
        if (ParseCanadianLine(line, columns, &fields, &station)) {
            for (QByteArrayView f : station.value) {
                CheckInside(f, line);
                CheckClean(f);
            }
            CanadianQualifications(station);
        }
    }
    return 0;
}
