/*
 * Binds the Band, Qslrcvd, Mode and Comboland columns of table logbook to members for a statistics
 * recount; DoFieldExchange pairs each column with its type, and GetDefaultSQL selects the whole
 * table.
 */
#pragma once
#include "logdb/DaoRecordset.h"

// The four columns a statistics recount reads from table logbook.
class CStatsDbSet : public DaoRecordset {
public:
    explicit CStatsDbSet(DaoDatabase* db = nullptr) : DaoRecordset(db) {}
    QString m_Band;
    qint16 m_Qslrcvd = 0;
    qint16 m_Mode = 0;
    qint16 m_Comboland = 0;

protected:
    void DoFieldExchange(FieldExchange& fx) override {
        fx.Text("Band", m_Band);
        fx.Short("Qslrcvd", m_Qslrcvd);
        fx.Short("Mode", m_Mode);
        fx.Short("Comboland", m_Comboland);
    }
    QString GetDefaultSQL() const override { return QStringLiteral("[logbook]"); }
};
