#include "logdb/CDreloDocBase.h"

#include "common/ProgressReporter.h"
#include "common/UserFeedback.h"
#include "logdb/CSetupDbSet.h"
#include "logdb/DbEngine.h"
#include "logdb/LogbookLock.h"
#include "logdb/LogbookOpenMark.h"
#include "logdb/LogbookSchema.h"
#include "logdb/LogbookSchemaCheck.h"
#include "logdb/QsoChangeListener.h"

#include <QFileInfo>
#include <QSettings>
#include <sqlite3.h>

CDreloDocBase::CDreloDocBase(UserFeedback* feedback, ProgressReporter* progress, QsoChangeListener* listener)
    : m_feedback(feedback), m_progress(progress), m_listener(listener) {}

CDreloDocBase::~CDreloDocBase() {
    CloseDocument();
}

void CDreloDocBase::Report(const QString& text) {
    if (m_feedback)
        m_feedback->ShowMessage(text);
}

void CDreloDocBase::CloseDocument() {
    m_qsos.reset();
    m_logbook.Close();
    // The counters are closed first: only when all of them were written does the open mark go.
    const bool countersWritten = !m_listener || m_listener->LogbookClosed();
    if (m_marked && countersWritten)
        WriteOpenMark(m_db, false);
    m_marked = false;
    CloseDatabaseFile(m_db);
    m_lock.Release();
    m_path.clear();
    m_version = 0;
}

bool CDreloDocBase::OpenQsoSet(const QString& index) {
    m_qsos = std::make_unique<CDreloDbSet>(&m_db);
    if (!m_logbook.Refresh() || !m_qsos->Open(&m_logbook) ||
        (!index.isEmpty() && !m_qsos->SetCurrentIndex(index))) {
        ShowDbError(QStringLiteral("Couldn't open database--Exception: "), m_qsos->LastError());
        m_qsos.reset();
        return false;
    }
    return true;
}

bool CDreloDocBase::ShowDbError(const QString& what, const QString& description) {
    Report(what + description);
    return false;
}

bool CDreloDocBase::FailOpen(const QString& description) {
    CloseDocument();
    if (!description.isEmpty())
        ShowDbError(QStringLiteral("Couldn't open database--Exception: "), description);
    return false;
}

bool CDreloDocBase::ReadSetupVersion(bool* hasRow, QString* error) {
    DaoTableDef setupTable;
    CSetupDbSet setup(&m_db);
    if (!setupTable.Open(&m_db, QStringLiteral("setup"), error) || !setup.Open(&setupTable)) {
        if (error->isEmpty())
            *error = setup.LastError();
        return false;
    }
    *hasRow = !(setup.IsBOF() && setup.IsEOF());
    if (setup.Failed()) {
        *error = setup.LastError();
        return false;
    }
    m_version = *hasRow ? setup.m_Version : kLogbookVersion;
    return true;
}

bool CDreloDocBase::OnOpenDocument(const QString& path) {
    CloseDocument();
    m_lastError.clear();
    QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        Report(QStringLiteral(
                   "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.")
                   .arg(path));
        return false;
    }
    // One writer per logbook file, whichever path leads to it; the open fails without a message
    // of its own, as for a statistics file in use.
    if (!m_lock.Acquire(path, &m_lastError))
        return false;

    // Nothing is written until the file is known to be a logbook and any conversion is agreed to.
    if (!OpenDatabaseFileUnchanged(m_db, path, false, m_feedback,
                                   {QStringLiteral("setup"), QStringLiteral("logbook")}))
        return FailOpen({});
    const QString notLogbook = QStringLiteral("%1 is not a Drelo logbook: %2.");
    if (QString fault = SetupFieldFault(m_db); !fault.isEmpty())
        return FailOpen(notLogbook.arg(path, fault));
    bool hasSetupRow = false;
    QString error;
    if (!ReadSetupVersion(&hasSetupRow, &error))
        return FailOpen(error);
    if (QString fault = LogbookFieldFault(m_db, m_version); !fault.isEmpty())
        return FailOpen(notLogbook.arg(path, fault));
    const int fileVersion = m_version;
    if (fileVersion < kLogbookVersion &&
        (!m_feedback || !m_feedback->AskOkCancel(QStringLiteral(
                            "Database adjustments needed\nContinue?\n\nThink about your backup!      "))))
        return FailOpen({});

    if (!ConfigureDatabaseForWriting(m_db))
        return FailOpen(m_db.LastError());
    if (!hasSetupRow) {
        DaoTableDef setupTable;
        CSetupDbSet setup(&m_db);
        if (!setupTable.Open(&m_db, QStringLiteral("setup"), &error) || !setup.Open(&setupTable) ||
            !setup.AddNew())
            return FailOpen(error.isEmpty() ? setup.LastError() : error);
        setup.m_Version = kLogbookVersion;
        if (!setup.Update())
            return FailOpen(setup.LastError());
    }
    if (!m_logbook.Open(&m_db, QStringLiteral("logbook"), &error))
        return FailOpen(error);

    bool countersUnknown = false;
    QString sideFileError;
    if (m_listener && !m_listener->LogbookOpening(path, &sideFileError, &countersUnknown)) {
        // The open fails without a message of its own; the reason is kept for callers that can say it.
        CloseDocument();
        m_lastError = sideFileError;
        return false;
    }
    m_path = path;

    bool crashed = false;
    ReadOpenMark(m_db, &crashed);
    // While the mark stands, a crash is seen at the next open. A file that cannot take it (a full
    // disk) cannot take QSOs either, so nothing can fall behind.
    m_marked = WriteOpenMark(m_db, true);

    if (fileVersion < kLogbookVersion && !ConvertDatabase(fileVersion))
        return FailOpen({});
    if (!MakeMissingIndexes())
        return FailOpen({});
    // After a crash the counters may lack the last QSOs: they are counted again from the rows.
    // A recount that cannot read every row leaves the counters as they were and says so; the
    // logbook still opens, so that what can be read can be saved.
    if ((crashed || countersUnknown) && fileVersion >= kLogbookVersion && m_listener &&
        !m_listener->RecountAll(m_db, m_logbook, &error))
        Report(QStringLiteral("Couldn't rebuild the dxcc statistics--Exception: ") + error);

    QSettings().setValue(QStringLiteral("Most Recent Drelo File/File"), path);
    if (!OpenQsoSet(QStringLiteral("CallIdx")))
        return FailOpen({});
    return true;
}

bool CDreloDocBase::MakeMissingIndexes() {
    QStringList what;
    const QStringList wrong = WrongLogbookIndexes(m_db, &what);
    if (wrong.isEmpty())
        return true;
    if (!RemakeLogbookIndexes(m_logbook, wrong, m_feedback))
        return false;
    for (QString& line : what)
        line[0] = line[0].toUpper();
    Report(QStringLiteral("%1\n%2.\n%3 been made again.")
               .arg(m_db.Path(), what.join(QStringLiteral(".\n")),
                    what.size() == 1 ? QStringLiteral("It has") : QStringLiteral("They have")));
    return true;
}

namespace {
void ShiftFromVersion4(qint16& comboland) {
    if (comboland >= 99)
        comboland += 1;
}
// One new entity came in at row 256 and another after row 301: rows 256..301 move one place up
// and the rows behind them two. (Row 301 of an old file moves with its neighbours below it.)
void ShiftFromVersion9(qint16& comboland) {
    if (comboland >= 256 && comboland <= 301)
        comboland += 1;
    else if (comboland >= 302)
        comboland += 2;
}
} // namespace

bool CDreloDocBase::WalkForConversion(void (*shift)(qint16&)) {
    if (!m_qsos && !OpenQsoSet(QString()))
        return false;
    CDreloDbSet& set = *m_qsos;
    set.SetCurrentIndex(QString());
    if (set.IsBOF() && set.IsEOF())
        return true;
    NullProgress none;
    ProgressReporter& progress = m_progress ? *m_progress : none;
    int shown = -1;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        const int percent = int(set.GetPercentPosition());
        if (percent != shown) {
            progress.SetStatusText(QStringLiteral("Read database %1 %").arg(percent));
            progress.SetProgress(percent);
            shown = percent;
        }
        qint16 before = set.m.Comboland;
        qint16 after = before;
        shift(after);
        if (after == before)
            continue;
        set.Edit();
        set.m.Comboland = after;
        if (!set.Update()) {
            const QString error = set.LastError();
            set.CancelUpdate();
            return ShowDbError(QStringLiteral("Couldn't convert database--Exception: "), error);
        }
    }
    // A walk cut short by an unreadable page would leave the rest of the rows unconverted.
    if (set.Failed())
        return ShowDbError(QStringLiteral("Couldn't convert database--Exception: "), set.LastError());
    return true;
}

bool CDreloDocBase::ConvertDatabase(int oldVersion) {
    NullProgress none;
    ProgressReporter& progress = m_progress ? *m_progress : none;
    progress.CreateStatusProgress(100);
    const QString oldText = progress.SetStatusText(QStringLiteral("Converting database"));
    // All steps and the new version go in one transaction: a crash or a failure part way leaves
    // the file as it was, never half converted (which a second conversion would shift again).
    auto fail = [&]() {
        m_qsos.reset();
        if (m_db.InTransaction())
            m_db.Rollback();
        m_logbook.Refresh();
        progress.DestroyStatusProgress();
        progress.SetStatusText(oldText);
        return false;
    };
    if (!m_db.BeginTrans()) {
        ShowDbError(QStringLiteral("Couldn't convert database--Exception: "), m_db.LastError());
        return fail();
    }

    bool stepRan = false;
    if (oldVersion == 4) {
        stepRan = true;
        if (!WalkForConversion(ShiftFromVersion4))
            return fail();
    }
    if (oldVersion >= 4 && oldVersion <= 5) {
        m_qsos.reset();
        DbIndexInfo dateIdx = LogbookIndex(QStringLiteral("DateIdx"));
        if (!IndexExists(m_logbook, dateIdx.name) && !CreateIndexChecked(m_logbook, dateIdx, m_feedback))
            return fail();
    }
    if (oldVersion >= 4 && oldVersion <= 6) {
        m_qsos.reset();
        DeleteIndexChecked(m_logbook, QStringLiteral("QslSentIdx"), m_feedback);
        if (!CreateIndexChecked(m_logbook, LogbookIndex(QStringLiteral("QslSentIdx")), m_feedback))
            return fail();
    }
    if (oldVersion >= 4 && oldVersion <= 8) {
        m_qsos.reset();
        DbFieldInfo iota;
        FillFieldInfo(iota, QStringLiteral("Iota"), DbFieldType::Text, 6, true);
        if (!FieldExists(m_logbook, iota.name) && !CreateFieldChecked(m_logbook, iota, m_feedback))
            return fail();
        if (!OpenQsoSet(QStringLiteral("CallIdx")))
            return fail();
    }
    if (oldVersion >= 4 && oldVersion <= 9) {
        stepRan = true;
        if (!WalkForConversion(ShiftFromVersion9))
            return fail();
    }
    progress.DestroyStatusProgress();
    progress.SetStatusText(QStringLiteral("Read database 100 %"));

    {
        DaoTableDef setupTable;
        CSetupDbSet setup(&m_db);
        if (!setupTable.Open(&m_db, QStringLiteral("setup")) || !setup.Open(&setupTable) ||
            !setup.HasCurrent() || !setup.Edit()) {
            ShowDbError(QStringLiteral("Couldn't convert database--Exception: "), setup.LastError());
            return fail();
        }
        setup.m_Version = qint16(stepRan ? kLogbookVersion : oldVersion);
        if (!setup.Update()) {
            ShowDbError(QStringLiteral("Couldn't convert database--Exception: "), setup.LastError());
            return fail();
        }
        m_version = setup.m_Version;
    }
    if (!m_db.CommitTrans()) {
        ShowDbError(QStringLiteral("Couldn't convert database--Exception: "), m_db.LastError());
        return fail();
    }
    progress.SetStatusText(oldText);
    QString error;
    if (m_listener && !m_listener->RecountAll(m_db, m_logbook, &error))
        return ShowDbError(QStringLiteral("Couldn't rebuild the dxcc statistics--Exception: "), error);
    Report(QStringLiteral("Database converted"));
    return true;
}

bool CDreloDocBase::AddDatabase(const QString& otherPath) {
    if (!IsOpen())
        return false;
    if (!QFileInfo(otherPath).isFile()) {
        Report(QStringLiteral(
                   "%1\nCannot find this file.\nPlease verify that the correct path and file name are given.")
                   .arg(otherPath));
        return false;
    }
    if (LogbookLock::SameFile(otherPath, m_path)) {
        // Walking the logbook while adding to it would never end.
        Report(QStringLiteral("A logbook cannot be added to itself."));
        return false;
    }
    NullProgress none;
    ProgressReporter& progress = m_progress ? *m_progress : none;
    const QString oldText = progress.SetStatusText(QStringLiteral("Add database"));
    const QString openFailed = QStringLiteral("Couldn't open database--Exception: ");
    DaoDatabase other;
    DaoTableDef otherTable;
    CDreloDbSet otherSet(&other);
    QString error;
    // The other file is only read: it is not changed in any way, not even switched to the log.
    bool opened = OpenDatabaseFileUnchanged(other, otherPath, true, m_feedback, {QStringLiteral("logbook")});
    if (opened) {
        const QString fault = LogbookFieldFault(other, 0);
        if (!fault.isEmpty())
            error = QStringLiteral("%1 is not a Drelo logbook: %2.").arg(otherPath, fault);
        else if (!otherTable.Open(&other, QStringLiteral("logbook"), &error) || !otherSet.Open(&otherTable))
            error = error.isEmpty() ? otherSet.LastError() : error;
        if (!error.isEmpty()) {
            Report(openFailed + error);
            opened = false;
        }
    }
    if (!opened) {
        progress.SetStatusText(oldText);
        return false;
    }
    progress.CreateStatusProgress(100);
    // One read snapshot for the whole walk.
    other.Exec("BEGIN");
    bool ok = true;
    int shown = -1;
    for (otherSet.MoveFirst(); ok && !otherSet.IsEOF(); otherSet.MoveNext()) {
        const int percent = int(otherSet.GetPercentPosition());
        if (percent != shown) {
            progress.SetStatusText(QStringLiteral("Add database %1 %").arg(percent));
            progress.SetProgress(percent);
            shown = percent;
        }
        ok = AddOrUpdateQso(true, otherSet.m);
    }
    if (ok && otherSet.Failed()) {
        // The rows added so far stay (each is counted); the rest could not be read.
        ok = ShowDbError(QStringLiteral("Couldn't read database--Exception: "),
                         QStringLiteral("%1 (%2)").arg(otherSet.LastError(), otherPath));
    }
    other.Exec("COMMIT");
    otherSet.Close();
    otherTable.Close();
    CloseDatabaseFile(other);
    progress.DestroyStatusProgress();
    progress.SetStatusText(oldText);
    return ok;
}

bool CDreloDocBase::MakeNewIndex() {
    if (!m_db.IsOpen())
        return false;
    if (!m_feedback || !m_feedback->AskOkCancel(QStringLiteral(
                           "New index will be made\nContinue?\n\nThink about your backup!      ")))
        return false;
    m_qsos.reset();
    // The four are dropped and made again in one transaction: if one cannot be made (a full disk,
    // a crash), the logbook keeps the indexes it had.
    bool made = m_db.BeginTrans();
    if (!made) {
        ShowDbError(QStringLiteral("Couldn't create Index--Exception: "), m_db.LastError());
    } else {
        for (const QString& name : LogbookIndexNames())
            if (IndexExists(m_logbook, name))
                DeleteIndexChecked(m_logbook, name, m_feedback);
        made = CreateLogbookIndexes(m_logbook, m_feedback);
        if (made && !m_db.CommitTrans())
            made = ShowDbError(QStringLiteral("Couldn't create Index--Exception: "), m_db.LastError());
        if (!made && m_db.InTransaction())
            m_db.Rollback();
    }
    m_logbook.Refresh();
    const bool reopened = OpenQsoSet(QStringLiteral("CallIdx"));
    if (made && reopened)
        Report(QStringLiteral("Ready"));
    return made && reopened;
}

bool CDreloDocBase::RemakeIndexes(const QStringList& names, UserFeedback* feedback) {
    if (!IsOpen())
        return false;
    m_qsos.reset();
    const bool made = RemakeLogbookIndexes(m_logbook, names, feedback ? feedback : m_feedback);
    return OpenQsoSet(QStringLiteral("CallIdx")) && made;
}

bool CDreloDocBase::RebuildIndexesFromRows(QString* error) {
    if (!IsOpen())
        return false;
    auto fail = [&](const QString& why) {
        *error = why;
        return false;
    };
    // Every row must be readable without an index, or the indexes could not be made again.
    {
        SqliteStatement rows(m_db.Handle(), "SELECT * FROM logbook NOT INDEXED");
        int rc = rows.IsValid() ? SQLITE_ROW : SQLITE_ERROR;
        while (rc == SQLITE_ROW)
            rc = rows.Step();
        if (rc != SQLITE_DONE)
            return fail(QStringLiteral("the rows themselves cannot all be read (%1): no repair can mend that "
                                       "without losing QSOs")
                            .arg(rows.IsValid() ? m_db.LastError() : rows.PrepareError()));
    }
    m_qsos.reset();
    m_logbook.Close();
    const QByteArray names = "('callidx', 'landidx', 'qslsentidx', 'dateidx')";
    if (!m_db.Exec(
            "PRAGMA writable_schema=ON; BEGIN IMMEDIATE; DELETE FROM sqlite_master WHERE type = 'index' "
            "AND lower(name) IN " +
            names + "; COMMIT; PRAGMA writable_schema=OFF")) {
        const QString why = m_db.LastError();
        m_db.Exec("ROLLBACK; PRAGMA writable_schema=OFF");
        m_logbook.Open(&m_db, QStringLiteral("logbook"));
        OpenQsoSet(QStringLiteral("CallIdx"));
        return fail(why);
    }
    // The connection reads the schema afresh, without the indexes.
    CloseDatabaseFile(m_db);
    RecordingFeedback messages;
    QString why;
    bool ok = OpenDatabaseFile(m_db, m_path, true, &messages) &&
              m_logbook.Open(&m_db, QStringLiteral("logbook"), &why);
    ok = ok && RemakeLogbookIndexes(m_logbook, LogbookIndexNames(), &messages);
    // The damaged pages are nobody's now: rebuilding the file leaves them out.
    if (ok && !m_db.Exec("VACUUM")) {
        ok = false;
        why = m_db.LastError();
    }
    m_logbook.Refresh();
    ok = OpenQsoSet(QStringLiteral("CallIdx")) && ok;
    if (!ok)
        return fail(why.isEmpty() ? messages.messages.join(QLatin1Char(' ')) : why);
    return true;
}

bool CDreloDocBase::ResetMarkedToY(int value) {
    if (!IsOpen())
        return false;
    const QString question = value == 3 ? QStringLiteral("Reset Qso's marked D to Y...   ")
                                        : QStringLiteral("Reset Qso's marked L to Y...   ");
    if (!m_feedback || !m_feedback->AskOkCancel(question))
        return false;
    CDreloDbSet& set = *m_qsos;
    const QString previousIndex = set.GetCurrentIndex();
    set.SetCurrentIndex(QStringLiteral("QslSentIdx"));
    bool ok = true;
    m_db.BeginTrans();
    // Each changed row leaves the run of the value, so the next one is always found by a new seek.
    while (ok && set.Seek(QStringLiteral("="), {value})) {
        ok = set.Edit();
        set.m.Qslsent = 2;
        ok = ok && set.Update();
    }
    // A seek that stopped on an unreadable page is no end of the marked rows.
    ok = ok && !set.Failed();
    if (ok && !m_db.CommitTrans()) {
        ok = false;
        ShowDbError(QStringLiteral("Couldn't update record--Exception: "), m_db.LastError());
        m_db.Rollback();
    } else if (!ok) {
        const QString error = set.LastError();
        set.CancelUpdate();
        m_db.Rollback();
        ShowDbError(QStringLiteral("Couldn't update record--Exception: "), error);
    }
    set.SetCurrentIndex(previousIndex);
    return ok;
}
