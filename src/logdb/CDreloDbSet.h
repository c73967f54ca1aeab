#pragma once
#include "logdb/DaoRecordset.h"
#include "logdb/QsoRecord.h"

// The QSO record set: binds the 20 columns of table logbook, in order, to one QsoRecord.
class CDreloDbSet : public DaoRecordset {
public:
    explicit CDreloDbSet(DaoDatabase* db = nullptr) : DaoRecordset(db) {}
    QsoRecord m;

protected:
    void DoFieldExchange(FieldExchange& fx) override;
    QString GetDefaultSQL() const override { return QStringLiteral("[logbook]"); }
};
