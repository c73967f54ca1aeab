/*
 * Reads the logbook table through a recordset bound to three columns and ordered by LandIdx, and
 * Walk visits one entity's QSOs by seeking to that entity's first record and reading forward until
 * the entity changes. The recordset is opened once in the constructor, so one OblastWalk serves
 * many Walk calls. If the open fails, every Walk returns without visiting anything.
 */
#include "stats/OblastWalk.h"

#include "stats/CDreloDoc.h"

class OblastWalk::Set : public DaoRecordset {
public:
    explicit Set(DaoDatabase* db) : DaoRecordset(db) {}
    QString m_Call;
    qint16 m_Qslrcvd = 0;
    qint16 m_Comboland = 0;

protected:
    void DoFieldExchange(FieldExchange& fx) override {
        fx.Text("Call", m_Call);
        fx.Short("Qslrcvd", m_Qslrcvd);
        fx.Short("Comboland", m_Comboland);
    }
    QString GetDefaultSQL() const override { return QStringLiteral("[logbook]"); }
};

OblastWalk::OblastWalk(CDreloDoc& doc) : m_set(std::make_unique<Set>(&doc.Database())) {
    if (m_set->Open(&doc.LogbookTable()))
        m_set->SetCurrentIndex(QStringLiteral("LandIdx"));
}

OblastWalk::~OblastWalk() = default;

void OblastWalk::Walk(int row, const std::function<void(const QString&, int)>& visit) {
    // Works because LandIdx keeps each entity's QSOs together: the ">=" seek lands on the first of
    // them, or on a later entity, and then the loop ends at once.
    if (!m_set->IsOpen() || !m_set->Seek(QStringLiteral(">="), {row}))
        return;
    for (; !m_set->IsEOF() && m_set->m_Comboland == row; m_set->MoveNext()) {
        QString call = m_set->m_Call;
        // Only spaces are trimmed, so a call with inner blanks keeps them.
        while (call.endsWith(QLatin1Char(' ')))
            call.chop(1);
        visit(call, m_set->m_Qslrcvd);
    }
}
