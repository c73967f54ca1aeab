#pragma once
#include <QString>
#include <vector>

// PDF files read back with poppler's pdftotext and pdfinfo, as a reader of the printout would.

// The text of a page (from 1; 0 for all pages) in reading layout. Typographic ligatures come
// back as their letters.
QString PdfText(const QString& pdf, int page = 0);
int PdfPageCount(const QString& pdf);

// A word of a PDF page with its box in points from the page's top-left corner.
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
std::vector<PdfWord> PdfWords(const QString& pdf, int page);
