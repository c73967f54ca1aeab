/*
 * Builds the read-only "Analyze List" window from a ListAnalysis made elsewhere. The left side
 * holds two tables, continents and bands, each with a percent row and a QSO-count row. The right
 * side holds the totals per kind and per mode as right-aligned numbers. No figure is computed
 * here; all come from the analysis passed to the constructor. The two tables are kept as members
 * so the accessors can reach them.
 */
#include "stats/ui/CAnalyzeListDialog.h"

#include "callsign/Bands.h"
#include "callsign/Modes.h"
#include "stats/ui/GridTable.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Column c is filled from counts[c] for c below N: row 0 gets analysis.Percent of that count and
// row 1 the count itself.
template <size_t N>
GridTable* Group(const QString& name, const QStringList& columns, const std::array<int, N>& counts,
                 const ListAnalysis& analysis, QWidget* parent) {
    auto* table = new GridTable({QStringLiteral("-%-"), QStringLiteral("-Qso's-")}, columns, parent);
    table->setObjectName(name);
    for (int c = 0; c < int(N); ++c) {
        table->SetText(0, c, QString::number(analysis.Percent(counts[size_t(c)])));
        table->SetText(1, c, QString::number(counts[size_t(c)]));
    }
    table->FitToContents();
    return table;
}

// A right-aligned number label with an object name, so each total can be found by name.
QLabel* Value(const QString& name, int value, QWidget* parent) {
    auto* label = new QLabel(QString::number(value), parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

CAnalyzeListDialog::CAnalyzeListDialog(const ListAnalysis& analysis, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("analyzeListDialog"));
    setWindowTitle(QStringLiteral("Analyze List"));
    m_continents =
        Group(QStringLiteral("continentTable"), AnalysisContinents(), analysis.perContinent, analysis, this);
    m_bands = Group(QStringLiteral("bandTable"), BandTexts(), analysis.perBand, analysis, this);

    auto* continents = new QGroupBox(QStringLiteral("Continents"), this);
    (new QVBoxLayout(continents))->addWidget(m_continents);
    auto* bands = new QGroupBox(QStringLiteral("Bands"), this);
    (new QVBoxLayout(bands))->addWidget(m_bands);

    auto* totals = new QFormLayout;
    totals->addRow(QStringLiteral("Total qso's"), Value(QStringLiteral("totalQsos"), analysis.total, this));
    totals->addRow(QStringLiteral("Different Calls"),
                   Value(QStringLiteral("differentCalls"), analysis.differentCalls, this));
    totals->addRow(QStringLiteral("Total qso's confirmed"),
                   Value(QStringLiteral("totalConfirmed"), analysis.confirmed, this));
    // One row per mode, labelled and named from ModeName; a mode named X gets the object name
    // "totalX".
    for (int mode = 0; mode < kModeCount; ++mode)
        totals->addRow(QStringLiteral("Total qso's in %1").arg(ModeName(mode)),
                       Value(QStringLiteral("total") + ModeName(mode), analysis.perMode[size_t(mode)], this));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* left = new QVBoxLayout;
    left->addWidget(continents);
    left->addWidget(bands);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(totals);
    right->addStretch();
    right->addWidget(buttons);
    auto* layout = new QHBoxLayout(this);
    // The left column takes the spare width (stretch 1) and the right one keeps its natural width.
    // The stretch above the OK button pushes it to the bottom.
    layout->addLayout(left, 1);
    layout->addLayout(right);
}
