#pragma once
#include "logdb/CDreloDbSet.h"
#include "logdb/DaoDatabase.h"
#include "logdb/DaoTableDef.h"
#include "logdb/LogbookLock.h"

#include <QString>
#include <memory>

class ProgressReporter;
class QsoChangeListener;
class UserFeedback;

// The database half of an open logbook (the whole document is CDreloDoc): its database, the QSO
// record set over table logbook and the schema version. The four QSO-changing operations are
// the only way QSOs change; each tells the listener (the statistics store) of the change once
// the row is written, and the listener opens and closes with the logbook.
//
// An open logbook is held for one writer (LogbookLock) and carries an open mark in its file
// until it is closed cleanly; a mark found at the next open means a crash, and the statistics
// are then counted again. The open checks the file's schema before it writes anything and makes
// missing or wrong indexes again.
class CDreloDocBase {
public:
    CDreloDocBase(UserFeedback* feedback, ProgressReporter* progress, QsoChangeListener* listener);
    ~CDreloDocBase();
    CDreloDocBase(const CDreloDocBase&) = delete;
    CDreloDocBase& operator=(const CDreloDocBase&) = delete;

    // Lifecycle.
    bool OnOpenDocument(const QString& path);
    void CloseDocument();
    bool IsOpen() const { return m_qsos != nullptr; }
    const QString& PathName() const { return m_path; }
    int Version() const { return m_version; }
    // Why the last open failed when no message said it (the logbook is in use by another program
    // or window, or the listener's side files could not be opened); empty when a message was shown.
    const QString& LastError() const { return m_lastError; }

    DaoDatabase& Database() { return m_db; }
    DaoTableDef& LogbookTable() { return m_logbook; }
    CDreloDbSet* QsoSet() { return m_qsos.get(); }

    bool ConvertDatabase(int oldVersion);
    // Adds every QSO of a second logbook file, counting each in the statistics.
    bool AddDatabase(const QString& otherPath);
    bool MakeNewIndex();
    // Makes the named indexes again (all in one transaction), without a question; false when one
    // could not be made (the message has been shown through feedback, or the document's own).
    bool RemakeIndexes(const QStringList& names, UserFeedback* feedback = nullptr);
    // Makes the four indexes again from the rows when their pages are damaged (such pages cannot
    // even be freed): the indexes leave the schema, are made anew, and the file is rebuilt to give
    // the old pages back. Nothing changes when the rows themselves cannot all be read; false with
    // error then, or when a step failed.
    bool RebuildIndexesFromRows(QString* error);
    // Turns every QSO whose [Qslsent] is `value` (0 for "L", 3 for "D") into "Y".
    bool ResetMarkedToY(int value);

    // The QSO-changing operations. isNew false edits the current row.
    bool AddOrUpdateQso(bool isNew, const QsoRecord& qso);
    bool SetQslReceived(int value);
    bool SetQslSent(int value);
    bool DeleteCurrentQso();

private:
    void CountQso(int delta, const QsoRecord& qso);
    bool OpenQsoSet(const QString& index);
    bool FailOpen(const QString& description);
    bool ReadSetupVersion(bool* hasRow, QString* error);
    bool MakeMissingIndexes();
    bool WalkForConversion(void (*shift)(qint16& comboland));
    void Report(const QString& text);
    bool ShowDbError(const QString& what, const QString& description);

    UserFeedback* m_feedback;
    ProgressReporter* m_progress;
    QsoChangeListener* m_listener;
    QString m_path;
    QString m_lastError;
    int m_version = 0;
    bool m_marked = false; // the open mark is in the file
    LogbookLock m_lock;
    DaoDatabase m_db;
    DaoTableDef m_logbook;
    std::unique_ptr<CDreloDbSet> m_qsos;
};
