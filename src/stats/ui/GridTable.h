#pragma once
#include <QStringList>
#include <QTableWidget>

// A read-only table of short centred texts with row and column titles, sized to its contents:
// the grids of the statistics dialogs.
class GridTable : public QTableWidget {
    Q_OBJECT
public:
    GridTable(const QStringList& rowTitles, const QStringList& columnTitles, QWidget* parent = nullptr);
    void SetText(int row, int column, const QString& text, const QColor& colour = QColor());
    QString Text(int row, int column) const;
    // The width and height that show every cell without scrolling.
    QSize sizeHint() const override;
    // Once filled: never smaller than that, so every cell shows.
    void FitToContents();
};
