/*
 * Shows, for one entity, a mode-by-band grid of marks taken from status lines that the document
 * produces. Each view registers itself in a process-wide list of guarded pointers. ShowEntity and
 * ShowCall ask the document for the lines once, and ShowLines passes them to every open view of
 * that document. Show reads the mark for band b at character 2*b of each mode's line and colours
 * it with MarkColour.
 */
#include "stats/ui/CWorkedView.h"

#include "callsign/Bands.h"
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "callsign/Modes.h"
#include "stats/CDreloDoc.h"
#include "stats/ui/StatsColours.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// QPointer entries become null when their view is deleted, so the loops below skip destroyed
// views.
QList<QPointer<CWorkedView>>& OpenViews() {
    static QList<QPointer<CWorkedView>> views;
    return views;
}

// A space stands at each even index from 0 to 20, giving a blank mark for each of 11 bands.
const QString kEmptyLine = QStringLiteral(" \t \t \t \t \t \t \t \t \t \t ");

} // namespace

CWorkedView::CWorkedView(CDreloDoc* doc, QWidget* parent)
    : QWidget(parent), m_doc(doc), m_lines(kModeCount, kEmptyLine) {
    setObjectName(QStringLiteral("CWorkedView"));
    setWindowTitle(QStringLiteral("Worked / Confirmed"));
    setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);

    m_entity = new QLabel(this);
    m_entity->setObjectName(QStringLiteral("workedEntity"));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    // The header row "160\t80\t40\t30\t20\t17\t15\t12\t10\t 6\t 2".
    const QStringList bands =
        QStringLiteral("160\t80\t40\t30\t20\t17\t15\t12\t10\t 6\t 2").split(QLatin1Char('\t'));
    // Column 0 holds the mode names, so band titles go in column band+1.
    for (int band = 0; band < kBandCount; ++band) {
        auto* title = new QLabel(bands[band], this);
        title->setAlignment(Qt::AlignCenter);
        grid->addWidget(title, 0, band + 1);
    }
    QFont bold = font();
    bold.setBold(true);
    for (int mode = 0; mode < kModeCount; ++mode) {
        grid->addWidget(new QLabel(ModeName(mode), this), mode + 1, 0);
        for (int band = 0; band < kBandCount; ++band) {
            auto* mark = new QLabel(this);
            mark->setObjectName(QStringLiteral("mark%1_%2").arg(ModeName(mode), BandText(band)));
            mark->setAlignment(Qt::AlignCenter);
            mark->setFont(bold);
            // The width of "160" keeps a column from narrowing while its marks are empty.
            mark->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("160")));
            grid->addWidget(mark, mode + 1, band + 1);
            m_marks[size_t(mode)][size_t(band)] = mark;
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_entity);
    layout->addLayout(grid);
    layout->addStretch();
    // The view registers itself only once its labels exist, so ShowLines never reaches a
    // half-built view.
    OpenViews().append(this);
}

CWorkedView::~CWorkedView() {
    OpenViews().removeAll(QPointer<CWorkedView>(this));
    // The second removeAll drops null entries left behind by views that are already gone.
    OpenViews().removeAll(QPointer<CWorkedView>());
}

QString CWorkedView::EntityText() const {
    return m_entity->text();
}

void CWorkedView::Show(const QStringList& lines, int entity) {
    m_lines = lines;
    // Short input is padded with blank lines so every mode index is valid; lines beyond kModeCount
    // are kept but not read.
    while (m_lines.size() < kModeCount)
        m_lines << kEmptyLine;
    // A negative entity leaves the entity label as it is, 0 clears it, and a positive entity shows
    // its name and prefix.
    if (entity >= 0)
        m_entity->setText(entity > 0 ? QStringLiteral("%1  %2").arg(EntityName(entity), EntityPrefix(entity))
                                     : QString());
    for (int mode = 0; mode < kModeCount; ++mode) {
        const QString& line = m_lines[mode];
        for (int band = 0; band < kBandCount; ++band) {
            // Example: for the line "A\tB", band 0 shows 'A' and band 1 shows 'B'; positions past
            // the end read as blank.
            const QChar mark = 2 * band < line.size() ? line[2 * band] : QLatin1Char(' ');
            QLabel* label = m_marks[size_t(mode)][size_t(band)];
            // A space shows as empty text, but its colour is still set from MarkColour.
            label->setText(mark == QLatin1Char(' ') ? QString() : QString(mark));
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, MarkColour(mark));
            label->setPalette(p);
        }
    }
}

void CWorkedView::ShowLines(CDreloDoc* doc, const QStringList& lines, int entity) {
    for (const QPointer<CWorkedView>& view : OpenViews())
        if (view && view->m_doc == doc)
            view->Show(lines, entity);
}

void CWorkedView::ShowEntity(CDreloDoc* doc, int entity) {
    // With no open document, or no open view of it, WorkedStatusLines is not run at all.
    if (!doc || !doc->IsOpen())
        return;
    bool open = false;
    for (const QPointer<CWorkedView>& view : OpenViews())
        open = open || (view && view->m_doc == doc);
    if (!open)
        return;
    QStringList lines;
    doc->WorkedStatusLines(entity, &lines);
    ShowLines(doc, lines, entity);
}

void CWorkedView::ShowCall(CDreloDoc* doc, const QString& call) {
    // The call is trimmed and upper-cased before the entity is resolved.
    ShowEntity(doc, ResolveEntity(call.trimmed().toUpper()));
}
