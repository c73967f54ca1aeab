/*
 * Builds a read-only dialog that lays one grid kind's worked/confirmed counts into a band-by-mode
 * table, with an extra totals row and column, and shows the mixed-mode total, the QSO count and
 * the maximum beside it. The kind's GridInfo supplies the window title, the heading line and the
 * label of the maximum. The counts are copied into the table once, in the constructor, and are not
 * refreshed afterwards.
 */
#include "stats/ui/CDxccGridDialog.h"

#include "callsign/Bands.h"
#include "callsign/Modes.h"
#include "stats/ui/GridTable.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Each value label gets an object name so it can be found by name, and selectable text so the
// number can be copied.
QLabel* Value(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

CDxccGridDialog::CDxccGridDialog(GridKind kind, const DxccGridCounts& counts, QWidget* parent)
    : QDialog(parent) {
    const GridInfo& info = GridInfoOf(kind);
    setObjectName(QStringLiteral("dxccGridDialog"));
    setWindowTitle(QLatin1String(info.dialogTitle));

    // The rows are the bands plus a last "Mode\nTotals" row, and the columns are the modes plus a
    // last "TOTALS" column, so the totals sit at index kBandCount and kModeCount.
    QStringList rows = BandTexts();
    rows << QStringLiteral("Mode\nTotals");
    QStringList columns = ModeNames();
    columns << QStringLiteral("TOTALS");
    m_grid = new GridTable(rows, columns, this);
    m_grid->setObjectName(QStringLiteral("gridTable"));
    // counts.cells is indexed mode first and band second, the transpose of the table's row/column
    // order; swapping the two indexes would misplace every cell.
    for (int band = 0; band < kBandCount; ++band) {
        for (int mode = 0; mode < kModeCount; ++mode)
            m_grid->SetText(band, mode, counts.cells[size_t(mode)][size_t(band)].Text());
        m_grid->SetText(band, kModeCount, counts.bandTotals[size_t(band)].Text());
    }
    // Mode totals fill the extra last row; the corner cell at (kBandCount, kModeCount) is left
    // unset here.
    for (int mode = 0; mode < kModeCount; ++mode)
        m_grid->SetText(kBandCount, mode, counts.modeTotals[size_t(mode)].Text());

    auto* title = new QLabel(QLatin1String(info.titleLine), this);
    title->setObjectName(QStringLiteral("gridTitle"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto* totals = new QFormLayout;
    totals->addRow(QStringLiteral("Mixed mode totals"),
                   Value(QStringLiteral("mixedTotals"), counts.mixed.Text(), this));
    totals->addRow(QStringLiteral("Total Qso's"),
                   Value(QStringLiteral("totalQsos"), QString::number(counts.totalQsos), this));
    totals->addRow(QLatin1String(info.maxLabel),
                   Value(QStringLiteral("maximum"), QString::number(counts.maximum), this));

    // Fitting after every text is set sizes the columns to their real content.
    m_grid->FitToContents();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close emits rejected, so the dialog has no accepted outcome.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* side = new QVBoxLayout;
    side->addLayout(totals);
    side->addStretch();
    side->addWidget(buttons);
    auto* body = new QHBoxLayout;
    // Stretch factor 1 gives extra width to the grid and leaves the side column at its natural
    // size.
    body->addWidget(m_grid, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(body);
}
