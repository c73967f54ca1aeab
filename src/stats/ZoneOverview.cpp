/*
 * Fills a grid of bands by CQ zones from the logbook in one pass and turns it into text for the
 * dialog and for the command-line output. CountZones resets the grid, opens a recordset on three
 * columns and marks each cell 'W' or 'C'. RowText and GridLines only read the cells, so they show
 * blanks until a count has run.
 */
#include "stats/ZoneOverview.h"

#include "callsign/Bands.h"
#include "callsign/LeadingNumber.h"
#include "callsign/QslStates.h"
#include "stats/CDreloDoc.h"
#include "stats/EntityRows.h"
#include "stats/ProgressScope.h"

namespace {

// The three columns the zone count reads.
class CZoneDbSet : public DaoRecordset {
public:
    explicit CZoneDbSet(DaoDatabase* db) : DaoRecordset(db) {}
    QString m_Band;
    QString m_Cqzone;
    qint16 m_Qslrcvd = 0;

protected:
    void DoFieldExchange(FieldExchange& fx) override {
        fx.Text("Band", m_Band);
        fx.Text("Cqzone", m_Cqzone);
        fx.Short("Qslrcvd", m_Qslrcvd);
    }
    QString GetDefaultSQL() const override { return QStringLiteral("[logbook]"); }
};

} // namespace

// Every cell is followed by a tab, the last one included, so the text holds 2 * kZones characters,
// which the reserve matches.
QString ZoneOverview::RowText(int band) const {
    QString text;
    text.reserve(2 * kZones);
    for (char c : cells[size_t(band)]) {
        text += QLatin1Char(c);
        text += QLatin1Char('\t');
    }
    return text;
}

QStringList ZoneOverview::GridLines() const {
    QStringList lines;
    QString title = QStringLiteral("Band");
    for (int zone = 1; zone <= kZones; ++zone)
        title += QLatin1Char('\t') + QString::number(zone);
    lines << title;
    // Each band line starts with its band text, then a tab before each cell, so the cells line up
    // under the title's zone numbers.
    for (int band = 0; band < kStatsBandCount; ++band) {
        QString line = BandText(band);
        for (char c : cells[size_t(band)]) {
            line += QLatin1Char('\t');
            line += QLatin1Char(c);
        }
        lines << line;
    }
    return lines;
}

bool CountZones(CDreloDoc& doc, ZoneOverview* overview) {
    *overview = ZoneOverview();
    // The grid is already reset here, so an empty logbook or a failed open returns false with
    // every cell blank.
    if (LogbookIsEmpty(doc))
        return false;
    CZoneDbSet set(&doc.Database());
    if (!set.Open(&doc.LogbookTable()))
        return false;
    ProgressScope progress(doc.Progress(), QStringLiteral("Reading all records"), set.GetRecordCount());
    qint64 walked = 0;
    for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) {
        progress.Walked(walked++);
        const int band = BandIndexOf(set.m_Band);
        const qint64 zone = LeadingInteger(set.m_Cqzone);
        // A row is skipped when its band is not in the band table or its zone is outside 1..40.
        if (band < 0 || zone < 1 || zone > ZoneOverview::kZones)
            continue;
        char& cell = overview->cells[size_t(band)][size_t(zone - 1)];
        // 'C' wins whatever the order of the QSOs. For the same band and zone, unconfirmed then
        // confirmed gives 'W' then 'C'. Confirmed then unconfirmed keeps 'C', because 'W' is
        // written only over a blank or a 'W'.
        if (set.m_Qslrcvd == kQslReceivedY)
            cell = 'C';
        else if (cell != 'C')
            cell = 'W';
    }
    return true;
}
