#pragma once
#include <QStringList>
#include <QWidget>
#include <array>

class CDreloDoc;
class QLabel;

// "Worked / Confirmed": for the entity of the QSO being entered or checked, one row per mode
// with "W" (worked) or "C" (confirmed) under each band; the marks bold, "W" dark blue and "C"
// red. The window keeps what it shows until it is given another entity.
//
// Feeding it: the windows that show an entity call the static entry points below with their
// logbook; every open grid of that logbook then shows the entity, and nothing happens while
// none is open. The entry form passes its nine lines as it computed them, the QSO-and-QSL window
// its lines or its entity, the spot list the spotted call or its entity.
class CWorkedView : public QWidget {
    Q_OBJECT
public:
    explicit CWorkedView(CDreloDoc* doc, QWidget* parent = nullptr);
    ~CWorkedView() override;

    // The nine lines of `WorkedStatusLines` (one per mode, a mark and a tab per band), for
    // entity row `entity` (its name is shown above the grid; -1 when the caller does not say).
    static void ShowLines(CDreloDoc* doc, const QStringList& lines, int entity = -1);
    // The lines of an entity row, read from the logbook's statistics.
    static void ShowEntity(CDreloDoc* doc, int entity);
    // The entity of a callsign.
    static void ShowCall(CDreloDoc* doc, const QString& call);

    // What the window shows: the nine lines and the entity's name.
    const QStringList& Lines() const { return m_lines; }
    QString EntityText() const;
    QLabel* Mark(int mode, int band) const { return m_marks[size_t(mode)][size_t(band)]; }

private:
    void Show(const QStringList& lines, int entity);

    CDreloDoc* m_doc;
    QStringList m_lines;
    QLabel* m_entity;
    std::array<std::array<QLabel*, 11>, 9> m_marks{};
};
