#pragma once
#include "logdb/DaoRecordset.h"

// The record set of table "qslmgr": one DX call and its QSL route.
class CQslMgrDbSet : public DaoRecordset {
public:
    explicit CQslMgrDbSet(DaoDatabase* db = nullptr) : DaoRecordset(db) {}

    QString m_DxCall;
    QString m_QslMgr;
    QString m_Name;
    QString m_Address1;
    QString m_Address2;
    QString m_Qth;
    QString m_Remarks;

protected:
    void DoFieldExchange(FieldExchange& fx) override;
    QString GetDefaultSQL() const override { return QStringLiteral("[qslmgr]"); }
};
