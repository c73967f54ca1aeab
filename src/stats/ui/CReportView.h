#pragma once
#include "stats/TextReport.h"

#include <QAbstractScrollArea>
#include <QList>
#include <functional>

class CDreloDoc;
class QAction;
class QPainter;
class QPrinter;
class UserFeedback;

// The report window: the logbook's current text report, one page at a time. The header lines
// stand on every page with "Page %d of %d pages" beside the first; the page's body lines follow,
// closed by a rule. PageDown and PageUp turn the pages, Home and End scroll to the top and the
// bottom, the arrow keys by a line or a column. The same pages print, and the report saves as
// text.
class CReportView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // `linesPerPage` is the setting "LinesPerPage": header and body lines of a page. `printer`
    // gives the program's printer (as Print Setup left it); without one a printer of the
    // window's own is used.
    CReportView(CDreloDoc* doc, int linesPerPage, UserFeedback* feedback,
                std::function<QPrinter*()> printer = {}, QWidget* parent = nullptr);

    // The report was filled again: back to page 1.
    void Refresh();

    int CurrentPage() const { return m_page; }
    int PageCount() const { return Paging().pages; }
    // What a page shows: its lines from the top (the header, the page's body lines, the closing
    // rule), and the page label drawn beside the first line.
    QStringList PageLines(int page) const;
    QString PageLabel(int page) const;

    // Commands.
    void OnPageForward();
    void OnPageBack();
    void OnFilePrint();
    void OnPrintPreview();
    void OnSaveReportAs();
    // Writes the report to a file; false after the failure message.
    bool SaveReport(const QString& path);
    // Prints every page on `printer`.
    void Print(QPrinter* printer);

    QList<QAction*> MenuCommands() const { return m_commands; }
    // Room for the widest lines and a good part of a page.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const TextReport& Report() const;
    ReportPaging Paging() const;
    void DrawPage(QPainter& painter, int page, const QPointF& origin) const;
    void UpdateScrollBars();
    void ShowPage(int page);
    qreal LineHeight() const;

    CDreloDoc* m_doc;
    int m_linesPerPage;
    UserFeedback* m_feedback;
    std::function<QPrinter*()> m_printer;
    int m_page = 1;
    QList<QAction*> m_commands;
};
