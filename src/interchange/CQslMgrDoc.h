#pragma once
#include "interchange/CQslMgrDbSet.h"
#include "logdb/DaoDatabase.h"
#include "logdb/DaoTableDef.h"
#include "logging/QslManagerSource.h"

#include <QString>
#include <memory>

class UserFeedback;

// The QSL-manager database "QslMgr.mdb": table "qslmgr" (DxCall, QslMgr, Name, Address1,
// Address2, Qth, Remarks) with the index "DxCallIdx" on DxCall, made when the file is new.
// Callsigns compare without regard to case.
class CQslMgrDoc : public QslManagerSource {
public:
    // Column widths: DxCall, QslMgr, then Name, Address1, Address2, Qth, Remarks.
    static constexpr int kCallWidth = 12;
    static constexpr int kTextWidth = 30;

    explicit CQslMgrDoc(UserFeedback* feedback);
    ~CQslMgrDoc() override;
    CQslMgrDoc(const CQslMgrDoc&) = delete;
    CQslMgrDoc& operator=(const CQslMgrDoc&) = delete;

    // Opens the file, creating it first when it does not exist; false after a message.
    bool OnOpenDocument(const QString& path);
    void Close();
    bool IsOpen() const { return m_set != nullptr; }
    const QString& PathName() const { return m_path; }
    DaoDatabase& Database() { return m_db; }
    CQslMgrDbSet* Set() { return m_set.get(); }

    // Seeks the call on "DxCallIdx"; on true the record set stands on its row.
    bool LookupQslManager(const QString& call);
    // QslManagerSource: the same, with the row's texts.
    bool LookupQslManager(const QString& call, QslManagerEntry* entry) override;
    // AddNew (isNew) or Edit of the current row; every value cut to its column. False after a
    // message.
    bool StoreQslManager(bool isNew, const QString& call, const QString& qslMgr, const QString& name,
                         const QString& address1, const QString& address2, const QString& qth,
                         const QString& remarks);
    // Deletes the current row and moves to the first.
    bool DeleteCurrent();

private:
    bool Create(const QString& path);

    UserFeedback* m_feedback;
    QString m_path;
    DaoDatabase m_db;
    DaoTableDef m_table;
    std::unique_ptr<CQslMgrDbSet> m_set;
};
