/*
 * Collects the fields of one ADIF record into members as AddField is called, then Finish turns
 * them into a logbook record with its error lines. AddField matches the field name without regard
 * to case and reads date and time from fixed digit positions of the rest of the line. It decodes
 * every other value in the chosen encoding and notes problems as it goes. Finish derives what is
 * missing (reports, band or frequency, entity, CQ zone), cuts each value to its column width,
 * writes the error lines with date, time and call, and resets for the next record. STATE and
 * VE_PROV win over DXCC whichever comes first.
 */
#include "interchange/AdifRecordBuilder.h"

#include "callsign/Bands.h"
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "callsign/SignalReports.h"
#include "callsign/SubdivisionOfCall.h"
#include "callsign/SubdivisionTable.h"
#include "interchange/AdifCodes.h"
#include "logdb/OleDate.h"

#include <QDateTime>
#include <cstring>

namespace {

// The fields the builder keeps. Unknown covers every other name, which AddField ignores once it
// has noted any cut at the record end.
enum class Field {
    Unknown,
    QsoDate,
    TimeOn,
    Call,
    Name,
    Qth,
    Address,
    Comment,
    Iota,
    Band,
    Cqz,
    Freq,
    Gridsquare,
    TxPwr,
    QslVia,
    QslRcvd,
    QslSent,
    Mode,
    RstRcvd,
    RstSent,
    Dxcc,
    State,
    VeProv,
};

struct FieldName {
    const char* name;
    Field field;
};

// The names are kept in upper case because FieldOf upper-cases the given name before comparing it
// with strcmp.
constexpr FieldName kFields[] = {
    {"QSO_DATE", Field::QsoDate}, {"TIME_ON", Field::TimeOn}, {"CALL", Field::Call},
    {"NAME", Field::Name},        {"QTH", Field::Qth},        {"ADDRESS", Field::Address},
    {"COMMENT", Field::Comment},  {"IOTA", Field::Iota},      {"BAND", Field::Band},
    {"CQZ", Field::Cqz},          {"FREQ", Field::Freq},      {"GRIDSQUARE", Field::Gridsquare},
    {"TX_PWR", Field::TxPwr},     {"QSL_VIA", Field::QslVia}, {"QSL_RCVD", Field::QslRcvd},
    {"QSL_SENT", Field::QslSent}, {"MODE", Field::Mode},      {"RST_RCVD", Field::RstRcvd},
    {"RST_SENT", Field::RstSent}, {"DXCC", Field::Dxcc},      {"STATE", Field::State},
    {"VE_PROV", Field::VeProv},
};

// Upper-cases ASCII letters into a fixed buffer and compares the result with each listed name, so
// "call" becomes "CALL" and gives Field::Call. Names of 16 bytes or more are longer than any
// listed name and give Unknown without being copied.
Field FieldOf(QByteArrayView name) {
    char upper[16];
    if (name.size() >= qsizetype(sizeof upper))
        return Field::Unknown;
    for (qsizetype i = 0; i < name.size(); ++i) {
        char c = name[i];
        upper[i] = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    }
    upper[name.size()] = '\0';
    // strcmp would stop at an embedded NUL as well, so without this check "CALL\0X" would match
    // CALL.
    if (std::strlen(upper) != size_t(name.size())) // a NUL inside the name
        return Field::Unknown;
    for (const FieldName& f : kFields)
        if (std::strcmp(f.name, upper) == 0)
            return f.field;
    return Field::Unknown;
}

// Data beyond this are never needed: the widest value kept is the 60 characters of an address.
constexpr qsizetype kMaxDataBytes = 1024;

// The number written in `count` ASCII digits at `text`, or -1.
int Digits(QByteArrayView text, qsizetype from, qsizetype count) {
    // Returns -1 when the digits would run past the text, so a short date such as "2024" gives
    // month and day -1. For example, Digits("20240315", 4, 2) gives 3.
    if (from + count > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Cuts to a column's width, counted in characters, without splitting a surrogate pair.
QString Cut(const QString& text, int width) {
    // A surrogate pair counts as one character. Width 3 on "a😀bc" steps 1+2+1 units and keeps
    // "a😀b".
    if (text.size() <= width)
        return text;
    int units = 0;
    for (int chars = 0; chars < width && units < text.size(); ++chars)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return text.left(units);
}

// Drops only trailing spaces; tabs and leading blanks stay.
QString TrimTrailingBlanks(QString text) {
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ')
        --n;
    text.truncate(n);
    return text;
}

// Problem texts begin with these prefixes so that a later QSO_DATE or TIME_ON can find and remove
// its own earlier complaint.
constexpr char kUnreadableDate[] = "Drelo could not read the date";
constexpr char kUnreadableTime[] = "Drelo could not read the time";

// The first `count` bytes of a text as an error line shows them: printable ASCII, "?" for the rest.
QString Shown(QByteArrayView text, qsizetype count) {
    QString out;
    for (qsizetype i = 0; i < qMin(count, text.size()); ++i) {
        const char c = text[i];
        out += c >= 0x20 && c < 0x7f ? QLatin1Char(c) : QLatin1Char('?');
    }
    return out;
}

// For these entities Finish takes the CQ zone, and any default remark, from the oblast of the call
// rather than from the entity.
bool IsRussianRow(int entity) {
    return entity == kEntityAsiaticRussia || entity == kEntityEuropeanRussia || entity == kEntityKaliningrad;
}

} // namespace

// Reset sets the defaults that Finish relies on, so a new builder behaves as if a record had just
// been finished.
AdifRecordBuilder::AdifRecordBuilder(TextEncoding encoding) : m_encoding(encoding) {
    Reset();
}

void AdifRecordBuilder::Reset() {
    m_anyField = false;
    m_date = QDate();
    m_minutes = 0;
    m_problems.clear();
    for (QString* text : {&m_call, &m_name, &m_qth, &m_address, &m_comment, &m_iota, &m_band, &m_cqzone,
                          &m_freq, &m_grid, &m_qslmgr, &m_rstReceived, &m_rstSent})
        text->clear();
    // These defaults stay when a record lacks the field: power 100, QSL received 0 and sent 1.
    // Mode -1 marks "no mode seen" for Finish's check.
    m_power = QStringLiteral("100");
    m_qslReceived = 0;
    m_qslSent = 1;
    m_mode = -1;
    m_entity = 0;
    m_stateSeen = false;
}

// At most kMaxDataBytes are decoded, so a huge declared length costs no more work than that.
QString AdifRecordBuilder::Decode(QByteArrayView data) const {
    return DecodeText(data.first(qMin(data.size(), kMaxDataBytes)), m_encoding);
}

void AdifRecordBuilder::AddField(QByteArrayView name, QByteArrayView data, QByteArrayView rest,
                                 bool cutAtRecordEnd) {
    const Field field = FieldOf(name);
    // The cut is noted even for fields the logbook ignores, so the record's error lines still ask
    // for a check.
    if (cutAtRecordEnd)
        m_problems << QStringLiteral("Drelo found field %1 running past the end of the record, please "
                                     "check the record.")
                          .arg(Shown(name, name.size()));
    if (field == Field::Unknown)
        return;
    // Only known fields make the builder non-empty, so a record made up of unknown fields alone
    // gives no QSO at its <EOR>.
    m_anyField = true;
    if (m_encoding == TextEncoding::Utf8) {
        // A writer that counted characters instead of bytes cuts its last character in two: take
        // the character whole.
        qsizetype n = data.size();
        // The data are extended by at most three UTF-8 continuation bytes (10xxxxxx) taken from
        // rest. A declared length of 1 over "é" (C3 A9) would give C3 alone; n grows to 2 and the
        // whole character is read.
        while (n < rest.size() && n < data.size() + 3 && (static_cast<unsigned char>(rest[n]) & 0xC0) == 0x80)
            ++n;
        data = rest.first(n);
    }
    switch (field) {
    case Field::QsoDate: {
        // Year, month and day are the first eight characters after the ">", read as digits. A date
        // that is no date leaves the zero date, and the record is listed as questionable.
        const int year = Digits(rest, 0, 4), month = Digits(rest, 4, 2), day = Digits(rest, 6, 2);
        const QDate date(year, month, day);
        const bool readable = year > 0 && month > 0 && day > 0 && date.isValid();
        m_date = readable ? date : QDate();
        // A repeated QSO_DATE replaces both the date and any earlier complaint about it, so only
        // the last one counts.
        m_problems.removeIf([](const QString& p) { return p.startsWith(QLatin1String(kUnreadableDate)); });
        if (!readable)
            m_problems << QStringLiteral("%1 \"%2\", please check the record.")
                              .arg(QLatin1String(kUnreadableDate), Shown(rest, 8));
        return;
    }
    case Field::TimeOn: {
        // Reads HHMM from the first four characters. "1432" gives 14*60+32 = 872 minutes, while
        // "2460" fails on the minute and gives midnight with a problem line.
        const int hour = Digits(rest, 0, 2), minute = Digits(rest, 2, 2);
        const bool readable = hour >= 0 && hour < 24 && minute >= 0 && minute < 60;
        m_minutes = readable ? hour * 60 + minute : 0;
        m_problems.removeIf([](const QString& p) { return p.startsWith(QLatin1String(kUnreadableTime)); });
        if (!readable)
            m_problems << QStringLiteral("%1 \"%2\", please check the record.")
                              .arg(QLatin1String(kUnreadableTime), Shown(rest, 4));
        return;
    }
    case Field::Unknown:
        return;
    default:
        break;
    }
    const QString value = Decode(data);
    switch (field) {
    case Field::Call:
        // Blanks around a call would make every later import of the same file miss the duplicate.
        m_call = value.trimmed().toUpper();
        break;
    case Field::Name:
        m_name = value;
        break;
    case Field::Qth:
        m_qth = value;
        break;
    case Field::Address:
        m_address = value;
        break;
    case Field::Comment:
        m_comment = value;
        break;
    case Field::Iota:
        m_iota = value;
        break;
    case Field::Band:
        // If BandFromAdif gives an empty text, Finish derives the band from the frequency instead.
        m_band = BandFromAdif(value);
        break;
    case Field::Cqz:
        m_cqzone = value;
        break;
    case Field::Freq:
        m_freq = value;
        break;
    case Field::Gridsquare:
        m_grid = value;
        break;
    case Field::TxPwr:
        m_power = value;
        break;
    case Field::QslVia:
        m_qslmgr = value;
        break;
    case Field::QslRcvd:
        m_qslReceived = QslReceivedFromAdif(value);
        break;
    case Field::QslSent:
        m_qslSent = QslSentFromAdif(value);
        break;
    case Field::Mode: {
        const int mode = ModeFromAdif(value);
        // An unrecognised mode leaves any mode read earlier, or else -1, which Finish reports as
        // "Check operating mode".
        if (mode >= 0)
            m_mode = mode;
        break;
    }
    case Field::RstRcvd:
        m_rstReceived = value;
        break;
    case Field::RstSent:
        m_rstSent = value;
        break;
    case Field::Dxcc:
        // A state or province tag earlier in the record has already said more than DXCC can.
        if (!m_stateSeen)
            m_entity = EntityOfDxccCode(value);
        break;
    case Field::State:
        // STATE and VE_PROV override an earlier DXCC, and m_stateSeen blocks a later one.
        m_entity = EntityOfStateCode(value);
        m_stateSeen = true;
        break;
    case Field::VeProv:
        m_entity = EntityOfProvinceCode(value);
        m_stateSeen = true;
        break;
    default:
        break;
    }
}

// Defaults and derived values are written into the members themselves, and Reset at the end clears
// them for the next record.
AdifImportedQso AdifRecordBuilder::Finish() {
    AdifImportedQso out;
    QsoRecord& q = out.qso;
    // A missing or unreadable date becomes 30 December 1899, day zero of OLE dates, so q.Date
    // holds only the time of day.
    const QDate date = m_date.isValid() ? m_date : QDate(1899, 12, 30);
    const QDateTime when(date, QTime(m_minutes / 60, m_minutes % 60), Qt::UTC);
    q.Date = OleDateFromDateTime(when);
    // Every error line begins with this stamp: 15 March 2024 at 872 minutes gives "15-03-2024
    // 14:32".
    const QString stamp = when.date().toString(QStringLiteral("dd-MM-yyyy")) + u' ' +
                          when.time().toString(QStringLiteral("HH:mm"));
    // The lambda reads m_call when it is called. Lines added before the call is cut show it whole;
    // those added after show the stored 12-character form.
    auto error = [&](const char* text) {
        out.errors << QStringLiteral("%1 %2 - %3").arg(stamp, m_call, QLatin1String(text));
    };
    const QStringList problems = m_problems;

    // The default report is chosen here, before an unknown mode is turned into 0 below, so
    // DefaultReport can be given -1.
    if (m_rstReceived.isEmpty())
        m_rstReceived = DefaultReport(m_mode);
    if (m_rstSent.isEmpty())
        m_rstSent = DefaultReport(m_mode);

    // With neither band nor frequency the record gets an error line. With only one of them, the
    // other is derived from it, so a band alone gets its default frequency.
    if (m_band.isEmpty() && m_freq.isEmpty())
        error("Drelo could not find a valid band/freq, please check the record.");
    else if (m_freq.isEmpty())
        m_freq = DefaultFrequency(m_band);
    else if (m_band.isEmpty())
        m_band = FrequencyToBand(m_freq);

    // An entity set by DXCC, STATE or VE_PROV is kept; only zero falls back to resolving the call.
    if (m_entity == 0)
        m_entity = ResolveEntity(m_call);
    if (m_entity == 0)
        error("Drelo could not find a valid country, please check the record.");

    // A CQZ field is kept as given. Otherwise the Russian entities take the zone from the oblast
    // of the call, whose name also fills an empty comment, and all others take the zone of the
    // entity.
    if (m_cqzone.isEmpty()) {
        if (IsRussianRow(m_entity)) {
            const int oblast = RussianSubdivisionOfCall(m_call);
            m_cqzone = SubdivisionCqZoneText(oblast);
            if (m_comment.isEmpty())
                m_comment = SubdivisionName(oblast);
        } else {
            m_cqzone = EntityCqZoneText(m_entity);
        }
    }

    // The widths match the logbook columns; Cut counts characters, so no surrogate pair is split.
    q.Call = Cut(m_call, 12);
    q.Name = Cut(m_name, 30);
    q.Qth = Cut(m_qth, 30);
    // A longer address goes on in the second line. The blank the export puts between the two
    // lines is dropped, so that two full lines of 30 come back whole; trailing blanks, which the
    // logbook never keeps, go too.
    const QString address1 = Cut(m_address, 30);
    // The second line is whatever follows the first line's characters. A 45-character address with
    // a space at position 30 gives a 14-character second line once that space is removed.
    QString address2 = m_address.mid(address1.size());
    if (address2.startsWith(u' '))
        address2.remove(0, 1);
    q.Address1 = TrimTrailingBlanks(address1);
    q.Address2 = TrimTrailingBlanks(Cut(address2, 30));
    q.Remarks = Cut(m_comment, 30);
    q.Band = Cut(m_band, 3);
    q.Cqzone = Cut(m_cqzone, 2);
    q.Freq = Cut(m_freq, 8);
    q.Grid = Cut(m_grid, 6);
    q.Power = Cut(m_power, 4);
    q.Qslmgr = Cut(m_qslmgr, 12);
    q.Rcvd = Cut(m_rstReceived, 3);
    q.Sent = Cut(m_rstSent, 3);
    q.Iota = Cut(m_iota, 6);
    // From here on m_call, and so every error line written below, uses the call as stored.
    m_call = q.Call;

    // An unknown mode is reported and then stored as 0.
    if (m_mode < 0) {
        error("Check operating mode");
        m_mode = 0;
    }
    if (m_call.isEmpty())
        error("There is no callsign voor this qso");
    // The problems noted while the fields came in follow Finish's own error lines.
    for (const QString& problem : problems)
        out.errors << QStringLiteral("%1 %2 - %3").arg(stamp, m_call, problem);

    // Narrowed to qint16 to fit the record's fields.
    q.Qslrcvd = qint16(m_qslReceived);
    q.Qslsent = qint16(m_qslSent);
    q.Mode = qint16(m_mode);
    q.Comboland = qint16(m_entity);
    Reset();
    return out;
}
