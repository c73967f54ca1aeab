/*
 * Builds a read-only dialog from a QsoListAnalysis that is already complete; nothing in it changes
 * after construction and OK only closes it. The left column holds the totals per mode, the overall
 * sums and the IOTA counts per continent. The right column holds the continent and band groups,
 * each row a count, a percentage and a bar. Every number label gets an object name that includes
 * its row index, so each one can be found by name.
 */
#include "logging/ui/CQsoListAnalysisDialog.h"

#include "callsign/Bands.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A right-aligned label at least seven zeros wide keeps counts of up to seven digits in one
// straight column across rows.
QLabel* Number(QWidget* parent, const QString& objectName, int value) {
    auto* label = new QLabel(QString::number(value), parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    return label;
}

// One line of a group: title, count, percentage and a bar of the percentage.
void GroupLine(QGridLayout* grid, QWidget* parent, int row, const QString& title, const QString& name,
               int count, int percent) {
    // Object names join the group name, the field and the row, so name "Band" at row 3 gives
    // "BandCount3", "BandPercent3" and "BandBar3". Each name is unique within its group because
    // the row doubles as the index.
    grid->addWidget(new QLabel(title, parent), row, 0);
    grid->addWidget(Number(parent, name + QStringLiteral("Count%1").arg(row), count), row, 1);
    auto* share = new QLabel(QStringLiteral("%1 %").arg(percent), parent);
    share->setObjectName(name + QStringLiteral("Percent%1").arg(row));
    share->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The width of the widest share, "100 %", plus six pixels keeps every percentage in the same
    // right-aligned column.
    share->setMinimumWidth(share->fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 6);
    grid->addWidget(share, row, 2);
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(name + QStringLiteral("Bar%1").arg(row));
    // The bar runs from 0 to 100, so the percentage is its value directly. Its own text is hidden
    // because the label beside it already shows the number.
    bar->setRange(0, 100);
    bar->setValue(percent);
    bar->setTextVisible(false);
    bar->setMinimumWidth(160);
    // Capping the height at one text line keeps the bar as thin as the labels in its row.
    bar->setMaximumHeight(bar->fontMetrics().height());
    grid->addWidget(bar, row, 3);
}

} // namespace

CQsoListAnalysisDialog::CQsoListAnalysisDialog(const QsoListAnalysis& a, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AnalyzeListDialog"));
    setWindowTitle(QStringLiteral("Analyze List"));

    auto* totals = new QGroupBox(QStringLiteral("Qso's"), this);
    auto* totalGrid = new QGridLayout(totals);
    int row = 0;
    // mode and row step together, so when the loop ends, row equals kModeCount and the sums start
    // on the next free row.
    for (int mode = 0; mode < kModeCount; ++mode, ++row) {
        totalGrid->addWidget(new QLabel(QStringLiteral("Total qso's in %1").arg(ModeName(mode)), totals), row,
                             0);
        totalGrid->addWidget(Number(totals, QStringLiteral("ModeCount%1").arg(mode), a.ModeCount(mode)), row,
                             1);
    }
    // A small table of title, object name and value lets one loop place the three sums below the
    // mode totals.
    const struct {
        const char* title;
        const char* name;
        int value;
    } sums[] = {{"Total qso's", "TotalCount", a.Total()},
                {"Total qso's confirmed", "ConfirmedCount", a.Confirmed()},
                {"Different Calls", "DifferentCalls", a.DifferentCalls()}};
    for (const auto& s : sums) {
        totalGrid->addWidget(new QLabel(QLatin1String(s.title), totals), row, 0);
        // row++ is applied after the widget is added, so each sum takes the row below the previous
        // one.
        totalGrid->addWidget(Number(totals, QLatin1String(s.name), s.value), row++, 1);
    }
    // The stretch row below the last sum keeps the lines at the top when the group is taller than
    // its content.
    totalGrid->setRowStretch(row, 1);

    auto* continents = new QGroupBox(QStringLiteral("Continents"), this);
    auto* continentGrid = new QGridLayout(continents);
    for (int g = 0; g < QsoListAnalysis::kContinents; ++g)
        GroupLine(continentGrid, continents, g, QLatin1String(QsoListAnalysis::kContinentTitles[size_t(g)]),
                  QStringLiteral("Continent"), a.ContinentCount(g), a.ContinentPercent(g));

    auto* bands = new QGroupBox(QStringLiteral("Bands"), this);
    auto* bandGrid = new QGridLayout(bands);
    for (int b = 0; b < QsoListAnalysis::kBands; ++b)
        GroupLine(bandGrid, bands, b, BandText(b), QStringLiteral("Band"), a.BandCount(b), a.BandPercent(b));

    auto* iota = new QGroupBox(QStringLiteral("IOTA"), this);
    auto* iotaGrid = new QGridLayout(iota);
    // Row 0 holds the column titles, so continent g is placed in row g + 1.
    iotaGrid->addWidget(new QLabel(QStringLiteral("worked"), iota), 0, 1, Qt::AlignRight);
    iotaGrid->addWidget(new QLabel(QStringLiteral("confirmed"), iota), 0, 2, Qt::AlignRight);
    for (int g = 0; g < QsoListAnalysis::kContinents; ++g) {
        iotaGrid->addWidget(new QLabel(QLatin1String(QsoListAnalysis::kIotaContinents[size_t(g)]), iota),
                            g + 1, 0);
        iotaGrid->addWidget(Number(iota, QStringLiteral("IotaWorked%1").arg(g), a.IotaWorked(g)), g + 1, 1);
        iotaGrid->addWidget(Number(iota, QStringLiteral("IotaConfirmed%1").arg(g), a.IotaConfirmed(g)), g + 1,
                            2);
    }

    auto* left = new QVBoxLayout;
    left->addWidget(totals);
    left->addWidget(iota);
    auto* right = new QVBoxLayout;
    right->addWidget(continents);
    right->addWidget(bands);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    // Only the right column stretches, so extra width goes to the bars, not to the totals and IOTA
    // counts.
    columns->addLayout(right, 1);
    // The dialog has only OK, wired to accept.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
}
