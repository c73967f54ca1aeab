#include "stats/ui/CZonesDialog.h"

#include "callsign/Bands.h"
#include "stats/ui/GridTable.h"
#include "stats/ui/StatsColours.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

CZonesDialog::CZonesDialog(const ZoneOverview& overview, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("zonesDialog"));
    setWindowTitle(QStringLiteral("Zones Worked/Confirmed by band"));
    QStringList zones;
    for (int zone = 1; zone <= ZoneOverview::kZones; ++zone)
        zones << QString::number(zone);
    m_grid = new GridTable(BandTexts(), zones, this);
    m_grid->setObjectName(QStringLiteral("zoneGrid"));
    for (int band = 0; band < kBandCount; ++band) {
        // The row's text: each cell's character followed by a tab.
        const QString row = overview.RowText(band);
        for (int zone = 0; zone < ZoneOverview::kZones; ++zone) {
            const QChar mark = row[2 * zone];
            m_grid->SetText(band, zone, mark == QLatin1Char(' ') ? QString() : QString(mark),
                            MarkColour(mark));
        }
    }
    m_grid->FitToContents();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(buttons);
}
