/*
 * Keeps an open qslmgr database with its table and a record set ordered by the DxCall index, and
 * offers lookup, store and delete of QSL manager entries by DX call. OnOpenDocument creates the
 * file when it is absent, then opens database, table and set in that order. Close releases them in
 * reverse, the set first. Every operation needs a successful open (m_set non-null) and reports
 * database failures through the optional feedback object.
 */
#include "interchange/CQslMgrDoc.h"

#include "common/UserFeedback.h"
#include "logdb/DbEngine.h"

#include <QFileInfo>

namespace {

const QString kTable = QStringLiteral("qslmgr");
const QString kIndex = QStringLiteral("DxCallIdx");

// Drops only trailing spaces, so values read from the table compare and show without padding.
QString TrimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace

CQslMgrDoc::CQslMgrDoc(UserFeedback* feedback) : m_feedback(feedback) {}

// Closing here releases the set before the table and database it reads from.
CQslMgrDoc::~CQslMgrDoc() {
    Close();
}

// Builds a new database file with the qslmgr table: DxCall of variable length, the six other
// columns fixed-width text, and an index on DxCall that the lookups seek through. It stops at the
// first failing step and returns false.
bool CQslMgrDoc::Create(const QString& path) {
    DaoDatabase db;
    if (!CreateDatabaseFile(db, path, kDbVersion40, m_feedback))
        return false;
    DaoTableDef table;
    if (!CreateTable(db, table, kTable, m_feedback))
        return false;
    const struct {
        const char* name;
        int width;
        bool fixed;
    } columns[] = {{"DxCall", kCallWidth, false},  {"QslMgr", kCallWidth, true},   {"Name", kTextWidth, true},
                   {"Address1", kTextWidth, true}, {"Address2", kTextWidth, true}, {"Qth", kTextWidth, true},
                   {"Remarks", kTextWidth, true}};
    for (const auto& c : columns) {
        DbFieldInfo field;
        FillFieldInfo(field, QLatin1String(c.name), DbFieldType::Text, c.width, true);
        field.fixedSize = c.fixed;
        if (!CreateFieldChecked(table, field, m_feedback))
            return false;
    }
    if (!AppendTable(table, m_feedback))
        return false;
    DbIndexInfo index;
    index.name = kIndex;
    index.fields.push_back({QStringLiteral("DxCall"), false});
    return CreateIndexChecked(table, index, m_feedback);
}

bool CQslMgrDoc::OnOpenDocument(const QString& path) {
    Close();
    // A missing file is created first, so opening a new path gives an empty table.
    if (!QFileInfo::exists(path) && !Create(path))
        return false;
    if (!OpenDatabaseFile(m_db, path, true, m_feedback, {kTable}))
        return false;
    QString error;
    auto set = std::make_unique<CQslMgrDbSet>(&m_db);
    // On any failure everything opened so far is closed again. The table's own error text is shown
    // if there is one; otherwise the set's last error is.
    if (!m_table.Open(&m_db, kTable, &error) || !set->Open(&m_table) || !set->SetCurrentIndex(kIndex)) {
        if (error.isEmpty())
            error = set->LastError();
        if (m_feedback)
            m_feedback->ShowMessage(QStringLiteral("Couldn't open database--Exception: ") + error);
        set.reset();
        m_table.Close();
        m_db.Close();
        return false;
    }
    m_set = std::move(set);
    m_path = path;
    return true;
}

void CQslMgrDoc::Close() {
    m_set.reset();
    m_table.Close();
    m_db.Close();
}

// Seeks the first DxCall at or after `call` in index order and reports a hit only when that row's
// call equals `call` without regard to case. Either way the set is left on that row, with DxCall
// and QslMgr trimmed in place. Looking up PA0AB with only PA0ABC stored lands on PA0ABC and
// returns false.
bool CQslMgrDoc::LookupQslManager(const QString& call) {
    if (!m_set || !m_set->Seek(QStringLiteral(">="), {call}))
        return false;
    m_set->m_DxCall = TrimmedRight(m_set->m_DxCall);
    m_set->m_QslMgr = TrimmedRight(m_set->m_QslMgr);
    return m_set->m_DxCall.compare(call, Qt::CaseInsensitive) == 0;
}

// entry may be null when only the presence of a manager matters; otherwise the values are copied
// trimmed.
bool CQslMgrDoc::LookupQslManager(const QString& call, QslManagerEntry* entry) {
    if (!LookupQslManager(call))
        return false;
    if (entry) {
        entry->qslMgr = m_set->m_QslMgr;
        entry->name = TrimmedRight(m_set->m_Name);
        entry->address1 = TrimmedRight(m_set->m_Address1);
        entry->address2 = TrimmedRight(m_set->m_Address2);
        entry->qth = TrimmedRight(m_set->m_Qth);
        entry->remarks = TrimmedRight(m_set->m_Remarks);
    }
    return true;
}

// isNew adds a row; otherwise the current row is edited, so an edit has to follow a lookup that
// left the set on the intended row. Values are cut to the column widths Create used.
bool CQslMgrDoc::StoreQslManager(bool isNew, const QString& call, const QString& qslMgr, const QString& name,
                                 const QString& address1, const QString& address2, const QString& qth,
                                 const QString& remarks) {
    if (!m_set)
        return false;
    if (isNew ? !m_set->AddNew() : !m_set->Edit()) {
        if (m_feedback)
            m_feedback->ShowMessage(QStringLiteral("Couldn't update record--Exception: ") +
                                    m_set->LastError());
        return false;
    }
    m_set->m_DxCall = call.left(kCallWidth);
    m_set->m_QslMgr = qslMgr.left(kCallWidth);
    m_set->m_Name = name.left(kTextWidth);
    m_set->m_Address1 = address1.left(kTextWidth);
    m_set->m_Address2 = address2.left(kTextWidth);
    m_set->m_Qth = qth.left(kTextWidth);
    m_set->m_Remarks = remarks.left(kTextWidth);
    // The error text is taken before CancelUpdate, which takes the set out of add or edit mode
    // before the message is shown.
    if (!m_set->Update()) {
        const QString error = m_set->LastError();
        m_set->CancelUpdate();
        if (m_feedback)
            m_feedback->ShowMessage(QStringLiteral("Couldn't update record--Exception: ") + error);
        return false;
    }
    return true;
}

bool CQslMgrDoc::DeleteCurrent() {
    if (!m_set || !m_set->HasCurrent())
        return false;
    if (!m_set->Delete()) {
        if (m_feedback)
            m_feedback->ShowMessage(QStringLiteral("Couldn't delete record--Exception: ") +
                                    m_set->LastError());
        return false;
    }
    // After a delete the set moves to the first row, so a later Edit or Delete does not act on the
    // removed row.
    m_set->MoveFirst();
    return true;
}
