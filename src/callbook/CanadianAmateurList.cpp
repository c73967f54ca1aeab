/*
 * Turns the Canadian amateur list into callbook index rows. ReadCanadianHeader may take column
 * positions from the first line, and ParseCanadianLine maps each later line onto CanadianFields.
 * ReadCanadianAmateurList then cleans those views into a CallbookCache::Row and passes it to the
 * writer with rank 0. One CanadianColumns holds the positions; it starts in the published order
 * and changes only when the first line is a header. Row fields are views, so every cleaned or
 * built value sits in a scratch buffer that outlives writer.Add.
 */
#include "callbook/CanadianAmateurList.h"

#include "callbook/CallbookCache.h"
#include "callbook/CallbookText.h"
#include "common/LineReader.h"
#include "common/ProgressReporter.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

// Header names in CanadianColumns enum order; ReadCanadianHeader compares trimmed, lower-cased
// header fields against them, so this order must match the enum.
const char* const kColumnNames[CanadianColumns::kCount] = {
    "callsign",    "first_name",  "surname",      "address_line", "city",         "prov_cd",
    "postal_code", "qual_a",      "qual_b",       "qual_c",       "qual_d",       "qual_e",
    "club_name",   "club_name_2", "club_address", "club_city",    "club_prov_cd", "club_postal_code"};

// Labels of qual_a to qual_e in order; CanadianQualifications indexes this by offset from kQualA.
const char* const kQualificationNames[] = {"Basic", "Morse code 5 w.p.m.", "Morse code 12 w.p.m.", "Advanced",
                                           "Basic with Honours"};

// Accepts 1 to 12 ASCII letters, digits or slashes; a blank, hyphen or longer text makes the line
// count as no station.
bool IsCallText(QByteArrayView call) {
    if (call.isEmpty() || call.size() > 12)
        return false;
    for (char c : call)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/'))
            return false;
    return true;
}

// The separator is added only when both parts are present, so ("", "X") gives "X" and ("A", "B")
// with " " gives "A B".
QByteArray Joined(QByteArrayView a, QByteArrayView b, const char* separator) {
    if (a.isEmpty())
        return b.toByteArray();
    if (b.isEmpty())
        return a.toByteArray();
    return a.toByteArray() + separator + b.toByteArray();
}

} // namespace

// Published order: column c sits at field c.
CanadianColumns::CanadianColumns() {
    for (int i = 0; i < kCount; ++i)
        index[size_t(i)] = i;
}

bool ReadCanadianHeader(QByteArrayView line, CanadianColumns* columns) {
    std::vector<QByteArrayView> fields;
    SplitFields(line, ';', &fields);
    // Only a line whose first field reads callsign, in any case, is a header; otherwise the
    // positions stay as they were.
    if (fields.empty() || fields.front().trimmed().toByteArray().toLower() != "callsign")
        return false;
    // Reset so a column missing from the header reads as empty instead of keeping its published
    // position.
    columns->index.fill(-1);
    for (size_t f = 0; f < fields.size(); ++f) {
        const QByteArray name = fields[f].trimmed().toByteArray().toLower();
        // The first field with a given name wins; a repeated name later in the header is ignored.
        for (int c = 0; c < CanadianColumns::kCount; ++c)
            if (name == kColumnNames[c] && columns->index[size_t(c)] < 0)
                columns->index[size_t(c)] = int(f);
    }
    return true;
}

bool ParseCanadianLine(QByteArrayView line, const CanadianColumns& columns,
                       std::vector<QByteArrayView>* fields, CanadianFields* out) {
    // A line without any ';' is rejected before splitting, so a lone word cannot pass as a
    // one-field station.
    if (!line.contains(';'))
        return false;
    SplitFields(line, ';', fields);
    for (int c = 0; c < CanadianColumns::kCount; ++c) {
        const int at = columns.index[size_t(c)];
        // A position past the line's last field gives an empty view through FieldAt; the views
        // point into line and are valid only while it is.
        out->value[size_t(c)] = at >= 0 ? FieldAt(*fields, size_t(at)).trimmed() : QByteArrayView();
    }
    return IsCallText(out->value[CanadianColumns::kCall]);
}

QString CanadianQualifications(const CanadianFields& fields) {
    QStringList held;
    // Any non-empty qualification column counts as held: qual_a and qual_d filled give "Basic,
    // Advanced".
    for (int q = 0; q < 5; ++q)
        if (!fields.value[size_t(CanadianColumns::kQualA + q)].isEmpty())
            held.push_back(QLatin1String(kQualificationNames[q]));
    return held.join(QStringLiteral(", "));
}

CallbookStatus ReadCanadianAmateurList(CallbookIndexWriter& writer, const QString& folder,
                                       ProgressReporter* progress) {
    QFile in(QDir(folder).filePath(QStringLiteral("amateur_delim.txt")));
    // A missing or unreadable file reports AccessDenied, not FormatMismatch.
    if (!in.open(QIODevice::ReadOnly))
        return CallbookStatus::AccessDenied;
    NullProgress none;
    ProgressReporter& bar = progress ? *progress : none;
    const QString oldText = bar.SetStatusText(QStringLiteral("Indexing callbook"));
    bar.CreateStatusProgress(100);
    // At least 1, so an empty file does not divide by zero.
    const qint64 total = qMax(qint64(in.size()), qint64(1));
    int shown = -1;

    CanadianColumns columns;
    CanadianFields station;
    std::vector<QByteArrayView> fields;
    // One buffer per column for CleanField, plus four for the club name, qualifications, club
    // comment and upper-cased call.
    std::array<QByteArray, CanadianColumns::kCount + 4> scratch;
    LineReader reader(&in);
    QByteArrayView line;
    bool first = true;
    bool failed = false;
    using C = CanadianColumns;
    using R = CallbookCache;
    while (!failed && reader.Next(&line)) {
        // Percent of bytes consumed, clamped to 0..100; the bar changes only when the whole
        // percent changes.
        const int percent = int(qBound(qint64(0), reader.Position() * 100 / total, qint64(100)));
        if (percent != shown) {
            bar.SetProgress(percent);
            bar.SetStatusText(QStringLiteral("Indexing callbook %1 %").arg(percent));
            shown = percent;
        }
        if (first) {
            first = false;
            // A byte-order mark may stand before the first column name.
            if (line.startsWith("\xEF\xBB\xBF"))
                line = line.sliced(3);
            // If the first line is not a header it falls through and is read as a station in the
            // published order.
            if (ReadCanadianHeader(line, &columns))
                continue;
        }
        if (!ParseCanadianLine(line, columns, &fields, &station))
            continue;
        auto clean = [&](int column) {
            return CleanField(station.value[size_t(column)], &scratch[size_t(column)]);
        };
        // A row with a first name or surname is personal; a row with neither is handled as a club.
        const bool personal = !clean(C::kFirst).isEmpty() || !clean(C::kSurname).isEmpty();
        R::Row row{};
        row[R::kFirst] = clean(C::kFirst);
        row[R::kLast] = clean(C::kSurname);
        scratch[C::kCount] = Joined(clean(C::kClub), clean(C::kClub2), " ");
        row[R::kEntity] = scratch[C::kCount];
        // A club station has its own address columns.
        const bool clubAddress = !personal || clean(C::kAddress).isEmpty();
        row[R::kStreet] = clean(clubAddress ? C::kClubAddress : C::kAddress);
        row[R::kCity] = clean(clubAddress ? C::kClubCity : C::kCity);
        row[R::kState] = clean(clubAddress ? C::kClubProvince : C::kProvince);
        row[R::kZip] = clean(clubAddress ? C::kClubPostal : C::kPostal);
        row[R::kCountry] = "Canada";
        scratch[C::kCount + 1] = CanadianQualifications(station).toUtf8();
        row[R::kClass] = scratch[C::kCount + 1];
        // For a personal row the club name also goes into the comment, e.g. "Club X".
        if (personal && !scratch[C::kCount].isEmpty()) {
            scratch[C::kCount + 2] = "Club " + scratch[C::kCount];
            row[R::kComment] = scratch[C::kCount + 2];
        }
        // Stored upper-case, so a lower-case call in the file indexes like its upper-case form.
        scratch[C::kCount + 3] = station.value[C::kCall].toByteArray().toUpper();
        failed = !writer.Add(scratch[C::kCount + 3], 0, row);
    }
    bar.DestroyStatusProgress();
    bar.SetStatusText(oldText);
    // A failed Add outranks a read error. A file read to its end that produced no rows gives
    // FormatMismatch.
    if (failed)
        return writer.Status();
    if (reader.Failed())
        return CallbookStatus::AccessDenied;
    return writer.Rows() > 0 ? CallbookStatus::Found : CallbookStatus::FormatMismatch;
}
