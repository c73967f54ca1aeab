#pragma once
#include "logdb/DaoRecordset.h"

// The record set of table setup: the schema version of the logbook.
class CSetupDbSet : public DaoRecordset {
public:
    explicit CSetupDbSet(DaoDatabase* db = nullptr) : DaoRecordset(db) {}
    qint16 m_Version = 0;

protected:
    void DoFieldExchange(FieldExchange& fx) override { fx.Short("Version", m_Version); }
    QString GetDefaultSQL() const override { return QStringLiteral("[setup]"); }
};
