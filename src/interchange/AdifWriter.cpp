/*
 * Builds the ADIF export as bytes: a free-text header ending in <EOH>, then one record per QSO.
 * Each record comes from a stored QsoRecord; its OLE date becomes QSO_DATE and TIME_ON digits, and
 * its text columns lose their trailing blanks. Band, mode, QSL flags and entity are turned into
 * ADIF codes through the AdifCodes helpers. Lengths are counted in UTF-8 bytes, which matches the
 * byte lengths the reader uses.
 */
#include "interchange/AdifWriter.h"

#include "callsign/Bands.h"
#include "callsign/DxccEntity.h"
#include "interchange/AdifCodes.h"
#include "logdb/OleDate.h"

#include <QLocale>
#include <cstdio>

namespace {

// Drops only trailing spaces; leading blanks and tabs stay part of the value.
QString TrimTrailingBlanks(const QString& text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ')
        --n;
    return text.left(n);
}

// "<TAG:length>value": the length counts the bytes of the UTF-8 value.
void Append(QByteArray& out, const char* tag, const QString& value) {
    const QByteArray bytes = value.toUtf8();
    out += '<';
    out += tag;
    out += ':';
    out += QByteArray::number(bytes.size());
    out += '>';
    out += bytes;
}

// Used for values of known width, whose length is already part of the tag text.
void AppendFixed(QByteArray& out, const char* tagWithLength, const char* value) {
    out += tagWithLength;
    out += value;
}

} // namespace

QByteArray AdifWriter::Header(const QString& version, int recordCount, const QDateTime& now) {
    QByteArray out;
    out += "ADIF Export from Drelo Version " + version.toUtf8() + "\r\n";
    out += "Drelo, the logbook for the radio amateur, on Linux with Qt.\r\n\r\n";
    out += "The records below follow the Amateur Data Interchange Format (ADIF).\r\n";
    out += "Questions and remarks about Drelo: see Help, About Drelo.\r\n\r\n";
    if (recordCount >= 0)
        out += "Exported " + QByteArray::number(recordCount) + " records from Drelo\r\n";
    // QLocale::c() keeps the month name in English whatever the user's locale is.
    out += "Date on " + QLocale::c().toString(now, QStringLiteral("dd MMMM yyyy 'at' HH:mm")).toUtf8() +
           "\r\n\r\n";
    out += "<EOH>\r\n\r\n";
    return out;
}

bool AdifWriter::LeavesOutFrequency(const QsoRecord& qso) {
    const QString freq = TrimTrailingBlanks(qso.Freq);
    return !freq.isEmpty() && !IsFrequencyText(freq);
}

QByteArray AdifWriter::Record(const QsoRecord& qso) {
    const QDateTime when = DateTimeFromOleDate(qso.Date);
    const QDate date = when.date();
    const QTime time = when.time();
    char day[16], hhmm[8];
    // The digits are zero-padded: 5 March 2024 at 14:07 gives "20240305" and "1407", the fixed
    // positions that the reader's Digits expects.
    std::snprintf(day, sizeof day, "%04d%02d%02d", date.year(), date.month(), date.day());
    std::snprintf(hhmm, sizeof hhmm, "%02d%02d", time.hour(), time.minute());

    const QString address1 = TrimTrailingBlanks(qso.Address1);
    const QString address2 = TrimTrailingBlanks(qso.Address2);

    QByteArray out;
    out.reserve(400);
    AppendFixed(out, "<QSO_DATE:8>", day);
    AppendFixed(out, " <TIME_ON:4>", hhmm);
    // TIME_OFF is given the same minutes as TIME_ON.
    AppendFixed(out, " <TIME_OFF:4>", hhmm);
    out += ' ';
    Append(out, "CALL", TrimTrailingBlanks(qso.Call));
    out += ' ';
    Append(out, "NAME", TrimTrailingBlanks(qso.Name));
    out += ' ';
    Append(out, "QTH", TrimTrailingBlanks(qso.Qth));
    out += ' ';
    // The two lines are joined with one blank, which the reader removes when it splits at 30
    // characters. With an empty second line the value ends in that blank.
    Append(out, "ADDRESS", address1 + u' ' + address2);
    out += ' ';
    Append(out, "COMMENT", TrimTrailingBlanks(qso.Remarks));
    out += "\r\n";
    Append(out, "BAND", AdifBand(TrimTrailingBlanks(qso.Band)));
    out += ' ';
    // FREQ holds a frequency or nothing: a text that is none ("14.0x5") stays out of the file.
    if (!LeavesOutFrequency(qso)) {
        Append(out, "FREQ", TrimTrailingBlanks(qso.Freq));
        out += ' ';
    }
    Append(out, "MODE", AdifMode(qso.Mode));
    out += ' ';
    Append(out, "GRIDSQUARE", TrimTrailingBlanks(qso.Grid));
    out += ' ';
    Append(out, "TX_PWR", TrimTrailingBlanks(qso.Power));
    out += ' ';
    Append(out, "CQZ", TrimTrailingBlanks(qso.Cqzone));
    out += ' ';
    Append(out, "QSL_VIA", TrimTrailingBlanks(qso.Qslmgr));
    // Both QSL values are one letter, so their lengths are fixed.
    out += " <QSL_RCVD:1>" + AdifQslReceived(qso.Qslrcvd).toLatin1();
    out += " <QSL_SENT:1>" + AdifQslSent(qso.Qslsent).toLatin1();
    out += "\r\n";
    Append(out, "RST_RCVD", TrimTrailingBlanks(qso.Rcvd));
    out += ' ';
    Append(out, "RST_SENT", TrimTrailingBlanks(qso.Sent));
    out += ' ';
    Append(out, "DXCC", EntityDxccCode(qso.Comboland));
    out += ' ';
    // IOTA is written as stored, without trimming.
    Append(out, "IOTA", qso.Iota);
    // A state code takes precedence; a province code is looked for only when the entity has no
    // state code.
    if (const QString state = AdifStateCode(qso.Comboland); !state.isEmpty()) {
        out += ' ';
        Append(out, "STATE", state);
    } else if (const QString province = AdifProvinceCode(qso.Comboland); !province.isEmpty()) {
        out += ' ';
        Append(out, "VE_PROV", province);
    }
    out += " <EOR>\r\n";
    return out;
}
