#pragma once
#include "logdb/QsoRecord.h"

#include <QByteArray>
#include <QDateTime>

// Formats the ADIF file the export writes: UTF-8 text with CR LF line ends, data lengths in bytes.
class AdifWriter {
public:
    // The header up to and including "<EOH>" and an empty line. A negative record count leaves out
    // the "Exported %d records" line (the label exports). `now` is local time.
    static QByteArray Header(const QString& version, int recordCount, const QDateTime& now);

    // One QSO as three lines of fields ending in " <EOR>". Every field is written, empty ones with
    // length 0, except a FREQ whose text is not a frequency, which is left out; a U.S. state or
    // Canadian province row adds its STATE or VE_PROV tag.
    static QByteArray Record(const QsoRecord& qso);

    // Whether Record leaves the QSO's FREQ out: its text is there but is no frequency.
    static bool LeavesOutFrequency(const QsoRecord& qso);
};
