/*
 * Builds callbook index rows from the U.S. licence dump in two passes. HD.dat and AM.dat, where
 * present, are first loaded into temporary SQLite tables keyed by system id. Then each EN.dat
 * record is looked up in those tables and written with a rank from its licence status and grant
 * date. One DumpReader reads all three files, so progress runs over their combined size. Parsed
 * fields are views into the current line, so each cleaned or derived value is copied into a
 * scratch buffer that outlives writer.Add. Failed SQL gives IndexUnavailable, a failed Add the
 * writer's status, and a file error AccessDenied.
 */
#include "callbook/UsLicenceDump.h"

#include "callbook/CallbookCache.h"
#include "callbook/CallbookText.h"
#include "common/LineReader.h"
#include "common/ProgressReporter.h"
#include "logdb/SqliteStatement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

// A system id is a number of up to nine digits in the published layout; a few more are allowed.
bool ParseSystemId(QByteArrayView text, qint64* id) {
    // Digits only after trimming; at most 15 digits keeps value*10 well inside qint64.
    text = text.trimmed();
    if (text.isEmpty() || text.size() > 15)
        return false;
    qint64 value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    *id = value;
    return true;
}

// A callsign as the dump writes it: letters, digits and "/" only.
bool IsCallText(QByteArrayView call) {
    // Accepts 1 to 12 ASCII letters, digits or '/'; a line with any other call is skipped.
    if (call.isEmpty() || call.size() > 12)
        return false;
    for (char c : call)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/'))
            return false;
    return true;
}

bool SplitRecord(QByteArrayView line, const char* type, std::vector<QByteArrayView>* fields, qint64* id,
                 QByteArrayView* call) {
    // The type is checked on the raw bytes before splitting, so other record types are rejected
    // unsplit; "HD|" matches type "HD", but "HDX|" does not.
    if (line.size() < 3 || line[0] != type[0] || line[1] != type[1] || line[2] != '|')
        return false;
    SplitFields(line, '|', fields);
    *call = FieldAt(*fields, 4).trimmed();
    // 0-based field 1 is the system id and field 4 the call, numbered 2 and 5 in the header's
    // 1-based layout.
    return ParseSystemId(FieldAt(*fields, 1), id) && IsCallText(*call);
}

// A path and the size QFileInfo reported before reading; the size is 0 for a missing file.
struct DumpFile {
    QString path;
    qint64 size = 0;
};

// Reads the lines of one file, with the progress of all files together.
class DumpReader {
public:
    // Total is at least 1, so three missing or empty files do not divide by zero.
    DumpReader(ProgressReporter& bar, qint64 total) : m_bar(bar), m_total(qMax(qint64(total), qint64(1))) {}

    // Calls perLine for each line; perLine returning false, an open failure or a read failure
    // makes Read return false. Progress is the bytes of earlier files plus the position in this
    // one.
    template <class PerLine> bool Read(const DumpFile& file, PerLine perLine) {
        QFile in(file.path);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        LineReader reader(&in);
        QByteArrayView line;
        while (reader.Next(&line)) {
            if (!perLine(line))
                return false;
            Show(m_done + reader.Position());
        }
        // Adds the size taken before reading, so the next file's progress starts where this file's
        // share ends.
        m_done += file.size;
        return !reader.Failed();
    }

private:
    void Show(qint64 position) {
        // Clamped to 0..100; the bar and text change only when the whole percent changes.
        const int percent = int(qBound(qint64(0), position * 100 / m_total, qint64(100)));
        if (percent != m_shown) {
            m_bar.SetProgress(percent);
            m_bar.SetStatusText(QStringLiteral("Indexing callbook %1 %").arg(percent));
            m_shown = percent;
        }
    }

    ProgressReporter& m_bar;
    qint64 m_total;
    qint64 m_done = 0;
    int m_shown = -1;
};

// The view is valid only until the statement is stepped or reset, so callers copy it before
// sqlite3_reset; a NULL column gives an empty view.
QByteArrayView ColumnView(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? QByteArrayView(text, sqlite3_column_bytes(stmt, column)) : QByteArrayView();
}

} // namespace

bool ParseUsHeaderLine(QByteArrayView line, std::vector<QByteArrayView>* fields, UsHeaderFields* out) {
    if (!SplitRecord(line, "HD", fields, &out->systemId, &out->call))
        return false;
    // 0-based fields 5, 7 and 8 are status, grant date and expiry date.
    out->status = FieldAt(*fields, 5);
    out->grantDate = FieldAt(*fields, 7);
    out->expiryDate = FieldAt(*fields, 8);
    return true;
}

bool ParseUsAmateurLine(QByteArrayView line, std::vector<QByteArrayView>* fields, UsAmateurFields* out) {
    if (!SplitRecord(line, "AM", fields, &out->systemId, &out->call))
        return false;
    // The fields that fill the am table: class, trustee call, vanity flag, previous call and
    // class, trustee name.
    out->operatorClass = FieldAt(*fields, 5);
    out->trusteeCall = FieldAt(*fields, 8);
    out->vanityChange = FieldAt(*fields, 13);
    out->previousCall = FieldAt(*fields, 15);
    out->previousClass = FieldAt(*fields, 16);
    out->trusteeName = FieldAt(*fields, 17);
    return true;
}

bool ParseUsEntityLine(QByteArrayView line, std::vector<QByteArrayView>* fields, UsEntityFields* out) {
    if (!SplitRecord(line, "EN", fields, &out->systemId, &out->call))
        return false;
    // A record with fewer fields leaves the later views empty through FieldAt.
    out->entityType = FieldAt(*fields, 5);
    out->entityName = FieldAt(*fields, 7);
    out->firstName = FieldAt(*fields, 8);
    out->middleInitial = FieldAt(*fields, 9);
    out->lastName = FieldAt(*fields, 10);
    out->suffix = FieldAt(*fields, 11);
    out->fax = FieldAt(*fields, 13);
    out->email = FieldAt(*fields, 14);
    out->street = FieldAt(*fields, 15);
    out->city = FieldAt(*fields, 16);
    out->state = FieldAt(*fields, 17);
    out->zip = FieldAt(*fields, 18);
    out->poBox = FieldAt(*fields, 19);
    return true;
}

QString UsOperatorClassName(QByteArrayView letter) {
    const QByteArrayView l = letter.trimmed();
    if (l.size() == 1) {
        switch (l[0]) {
        case 'E':
            return QStringLiteral("Amateur Extra");
        case 'A':
            return QStringLiteral("Advanced");
        case 'G':
            return QStringLiteral("General");
        case 'P':
            return QStringLiteral("Technician Plus");
        case 'T':
            return QStringLiteral("Technician");
        case 'N':
            return QStringLiteral("Novice");
        default:
            break;
        }
    }
    // Unknown or multi-letter values come back as the trimmed text, read as Latin-1.
    return QString::fromLatin1(l.data(), l.size());
}

QString UsLicenceStatusName(QByteArrayView letter) {
    const QByteArrayView l = letter.trimmed();
    if (l.size() == 1) {
        switch (l[0]) {
        case 'A':
            return QStringLiteral("Active");
        case 'E':
            return QStringLiteral("Expired");
        case 'C':
            return QStringLiteral("Cancelled");
        case 'T':
            return QStringLiteral("Terminated");
        case 'X':
            return QStringLiteral("Termination pending");
        default:
            break;
        }
    }
    // Unknown status text is returned trimmed, read as Latin-1.
    return QString::fromLatin1(l.data(), l.size());
}

qint64 UsLicenceRank(QByteArrayView status, QByteArrayView grantDate) {
    // 100000000 is more than any yyyymmdd value, so an active licence outranks every inactive one:
    // active, granted 03/15/2020, gives 100000000 + 20200315 = 120200315.
    qint64 rank = status.trimmed() == QByteArrayView("A") ? 100000000 : 0;
    const QByteArrayView d = grantDate.trimmed();
    // mm/dd/yyyy
    if (d.size() == 10 && d[2] == '/' && d[5] == '/') {
        // A non-digit anywhere clears ok and leaves the date out, so the rank falls back to the
        // status part.
        bool ok = true;
        auto number = [&](qsizetype from, qsizetype length) {
            int value = 0;
            for (qsizetype i = from; i < from + length; ++i) {
                if (d[i] < '0' || d[i] > '9')
                    ok = false;
                value = value * 10 + (d[i] - '0');
            }
            return value;
        };
        const int month = number(0, 2), day = number(3, 2), year = number(6, 4);
        if (ok)
            rank += qint64(year) * 10000 + month * 100 + day;
    }
    return rank;
}

QByteArray UsZipText(QByteArrayView zip) {
    const QByteArrayView z = zip.trimmed();
    // Only exactly nine digits get a hyphen: "123456789" gives "12345-6789"; "12345" and
    // "12345-6789" pass through trimmed.
    bool digits = z.size() == 9;
    for (char c : z)
        digits = digits && c >= '0' && c <= '9';
    if (digits)
        return z.first(5).toByteArray() + '-' + z.sliced(5).toByteArray();
    return z.toByteArray();
}

CallbookStatus ReadUsLicenceDump(CallbookIndexWriter& writer, const QString& folder,
                                 ProgressReporter* progress) {
    const QDir dir(folder);
    DumpFile entity{dir.filePath(QStringLiteral("EN.dat"))}, amateur{dir.filePath(QStringLiteral("AM.dat"))},
        header{dir.filePath(QStringLiteral("HD.dat"))};
    qint64 total = 0;
    // Sizes are read before any file, so progress covers all three; a missing file adds 0.
    for (DumpFile* f : {&entity, &amateur, &header}) {
        f->size = QFileInfo(f->path).size();
        total += f->size;
    }
    NullProgress none;
    ProgressReporter& bar = progress ? *progress : none;
    const QString oldText = bar.SetStatusText(QStringLiteral("Indexing callbook"));
    bar.CreateStatusProgress(100);
    // Removes the bar and restores the old status text on every return path, including the early
    // ones below.
    struct Restore {
        ProgressReporter& bar;
        QString text;
        ~Restore() {
            bar.DestroyStatusProgress();
            bar.SetStatusText(text);
        }
    } restore{bar, oldText};

    DaoDatabase& db = writer.Database();
    // The tables live in the writer's own connection, so the EN pass can query them while writing
    // the index.
    if (!db.Exec("CREATE TEMP TABLE hd(id INTEGER PRIMARY KEY, status TEXT, granted TEXT, expires TEXT);"
                 "CREATE TEMP TABLE am(id INTEGER PRIMARY KEY, class TEXT, trustee TEXT, vanity TEXT, "
                 "prevcall TEXT, prevclass TEXT, trusteename TEXT)"))
        return CallbookStatus::IndexUnavailable;
    // INSERT OR REPLACE keeps the last line seen for a repeated system id.
    SqliteStatement putHeader(db.Handle(), "INSERT OR REPLACE INTO hd VALUES (?1, ?2, ?3, ?4)");
    SqliteStatement putAmateur(db.Handle(), "INSERT OR REPLACE INTO am VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    SqliteStatement getHeader(db.Handle(), "SELECT status, granted, expires FROM hd WHERE id = ?1");
    SqliteStatement getAmateur(
        db.Handle(), "SELECT class, trustee, vanity, prevcall, prevclass, trusteename FROM am WHERE id = ?1");
    if (!putHeader.IsValid() || !putAmateur.IsValid() || !getHeader.IsValid() || !getAmateur.IsValid())
        return CallbookStatus::IndexUnavailable;

    DumpReader reader(bar, total);
    std::vector<QByteArrayView> fields;
    std::array<QByteArray, 20> scratch;
    bool dbFailed = false;
    // SQLITE_TRANSIENT makes SQLite copy the text before the scratch buffer is reused; a null data
    // pointer is bound as "" so an empty field is stored as empty text, not NULL.
    auto bindClean = [&](sqlite3_stmt* stmt, int slot, QByteArrayView value, QByteArray* buffer) {
        const QByteArrayView v = CleanField(value, buffer);
        sqlite3_bind_text(stmt, slot, v.data() ? v.data() : "", int(v.size()), SQLITE_TRANSIENT);
    };
    // Resets after each step so the statement can be bound again; any result other than
    // SQLITE_DONE sets dbFailed, which stays set and fails every later step.
    auto step = [&](SqliteStatement& stmt) {
        const int rc = sqlite3_step(stmt.Get());
        sqlite3_reset(stmt.Get());
        if (rc != SQLITE_DONE)
            dbFailed = true;
        return !dbFailed;
    };

    // HD.dat and AM.dat are optional; without them entities get rank 0 and no licence details.
    if (QFileInfo::exists(header.path)) {
        UsHeaderFields hd;
        const bool read = reader.Read(header, [&](QByteArrayView line) {
            if (!ParseUsHeaderLine(line, &fields, &hd))
                return true;
            sqlite3_stmt* s = putHeader.Get();
            sqlite3_bind_int64(s, 1, hd.systemId);
            bindClean(s, 2, hd.status, &scratch[0]);
            bindClean(s, 3, hd.grantDate, &scratch[1]);
            bindClean(s, 4, hd.expiryDate, &scratch[2]);
            return step(putHeader);
        });
        // A Read stopped by the database is reported after both files as IndexUnavailable;
        // otherwise the file could not be read.
        if (!read && !dbFailed)
            return CallbookStatus::AccessDenied;
    }
    if (!dbFailed && QFileInfo::exists(amateur.path)) {
        UsAmateurFields am;
        const bool read = reader.Read(amateur, [&](QByteArrayView line) {
            if (!ParseUsAmateurLine(line, &fields, &am))
                return true;
            sqlite3_stmt* s = putAmateur.Get();
            sqlite3_bind_int64(s, 1, am.systemId);
            bindClean(s, 2, am.operatorClass, &scratch[0]);
            bindClean(s, 3, am.trusteeCall, &scratch[1]);
            bindClean(s, 4, am.vanityChange, &scratch[2]);
            bindClean(s, 5, am.previousCall, &scratch[3]);
            bindClean(s, 6, am.previousClass, &scratch[4]);
            bindClean(s, 7, am.trusteeName, &scratch[5]);
            return step(putAmateur);
        });
        if (!read && !dbFailed)
            return CallbookStatus::AccessDenied;
    }
    if (dbFailed)
        return CallbookStatus::IndexUnavailable;

    UsEntityFields en;
    bool writeFailed = false;
    // EN.dat is required: a missing file fails Read and gives AccessDenied.
    const bool read = reader.Read(entity, [&](QByteArrayView line) {
        if (!ParseUsEntityLine(line, &fields, &en))
            return true;
        CallbookCache::Row row{};
        using C = CallbookCache;
        // Each field cleans into its own scratch slot, as the row keeps views into them until Add.
        row[C::kFirst] = CleanField(en.firstName, &scratch[0]);
        row[C::kMiddle] = CleanField(en.middleInitial, &scratch[1]);
        row[C::kLast] = CleanField(en.lastName, &scratch[2]);
        row[C::kSuffix] = CleanField(en.suffix, &scratch[3]);
        row[C::kEntity] = CleanField(en.entityName, &scratch[4]);
        row[C::kStreet] = CleanField(en.street, &scratch[5]);
        row[C::kPoBox] = CleanField(en.poBox, &scratch[6]);
        row[C::kCity] = CleanField(en.city, &scratch[7]);
        row[C::kState] = CleanField(en.state, &scratch[8]);
        // UsZipText builds a new array from the view before the assignment replaces scratch[9],
        // which the view may point into.
        scratch[9] = UsZipText(CleanField(en.zip, &scratch[9]));
        row[C::kZip] = scratch[9];
        row[C::kCountry] = "USA";
        row[C::kEmail] = CleanField(en.email, &scratch[10]);
        row[C::kFax] = CleanField(en.fax, &scratch[11]);

        qint64 rank = 0;
        QByteArray comment;
        sqlite3_stmt* h = getHeader.Get();
        sqlite3_bind_int64(h, 1, en.systemId);
        // A header row gives the rank and dates; a status other than "A" starts the comment, e.g.
        // "E" gives "Licence expired".
        if (sqlite3_step(h) == SQLITE_ROW) {
            const QByteArrayView status = ColumnView(h, 0);
            rank = UsLicenceRank(status, ColumnView(h, 1));
            scratch[12] = ColumnView(h, 1).toByteArray();
            scratch[13] = ColumnView(h, 2).toByteArray();
            row[C::kIssued] = scratch[12];
            row[C::kExpires] = scratch[13];
            // status still points into the statement's result here; it is used before the reset
            // below.
            if (!status.isEmpty() && status != QByteArrayView("A"))
                comment = "Licence " + UsLicenceStatusName(status).toLower().toUtf8();
        }
        sqlite3_reset(h);

        sqlite3_stmt* a = getAmateur.Get();
        sqlite3_bind_int64(a, 1, en.systemId);
        if (sqlite3_step(a) == SQLITE_ROW) {
            scratch[14] = UsOperatorClassName(ColumnView(a, 0)).toUtf8();
            row[C::kClass] = scratch[14];
            const QByteArrayView vanity = ColumnView(a, 2);
            // Only exactly "Y" or "N" is translated; any other value leaves the field empty.
            row[C::kVanity] = vanity == QByteArrayView("Y")   ? "Yes"
                              : vanity == QByteArrayView("N") ? "No"
                                                              : "";
            scratch[15] = ColumnView(a, 3).toByteArray();
            row[C::kPreviousCall] = scratch[15];
            scratch[16] =
                ColumnView(a, 4).isEmpty() ? QByteArray() : UsOperatorClassName(ColumnView(a, 4)).toUtf8();
            row[C::kPreviousClass] = scratch[16];
            const QByteArrayView trustee = ColumnView(a, 1);
            // Trustee text goes ahead of the status note: "Trustee CALL NAME, Licence expired".
            if (!trustee.isEmpty()) {
                QByteArray text = "Trustee " + trustee.toByteArray();
                if (!ColumnView(a, 5).isEmpty())
                    text += ' ' + ColumnView(a, 5).toByteArray();
                comment = comment.isEmpty() ? text : text + ", " + comment;
            }
        }
        sqlite3_reset(a);
        scratch[17] = comment;
        row[C::kComment] = scratch[17];

        scratch[18] = en.call.toByteArray().toUpper();
        // A failed Add stops reading EN.dat; its status is reported instead of AccessDenied.
        if (!writer.Add(scratch[18], rank, row)) {
            writeFailed = true;
            return false;
        }
        return true;
    });
    if (writeFailed)
        return writer.Status();
    if (!read)
        return CallbookStatus::AccessDenied;
    // No entity row written means the files did not hold this format.
    if (writer.Rows() == 0)
        return CallbookStatus::FormatMismatch;
    // Removes the staging tables; the result is not checked.
    db.Exec("DROP TABLE temp.hd; DROP TABLE temp.am");
    return CallbookStatus::Found;
}
