/*
 * Builds the object list of the example card. It holds text objects at tenth-millimetre positions,
 * a header row with four rows of quoted placeholders below it, and one horizontal line under the
 * header. Objects come back in the order they are added, which is the order the design window
 * draws them in.
 */
#include "designer/ExampleCard.h"

namespace ExampleCard {

namespace {

// Makes a text object anchored at (x, y) with the given font size. Bold sets weight 700; otherwise
// the weight of a fresh QslDesignObject stays.
QslDesignObject Text(int x, int y, int size, const QString& text, bool bold = false) {
    QslDesignObject object;
    object.SetX(x);
    object.SetY(y);
    object.SetFontSize(size);
    object.SetText(text);
    if (bold)
        object.SetWeight(700);
    return object;
}

} // namespace

QList<QslDesignObject> Objects() {
    QList<QslDesignObject> objects;
    objects << Text(30, 60, 7, QStringLiteral("To Radio:"));
    objects << Text(150, 50, 10, QStringLiteral("'call' 'viaqslmgr'"), true);
    objects << Text(30, 100, 7, QStringLiteral("'owncall' confirms the following QSO(s):"));

    const int columns[] = {30, 170, 290, 400, 500};
    const char* headers[] = {"Date (d-m-y)", "UTC", "Band", "2way", "RST"};
    for (int c = 0; c < 5; ++c)
        objects << Text(columns[c], 130, 6, QString::fromLatin1(headers[c]));
    for (int row = 1; row <= 4; ++row) {
        // Rows sit 30 apart starting at 165, so row 1 is at 165 and row 4 at 255, all below the
        // line at 155.
        const int y = 165 + (row - 1) * 30;
        const QString n = QString::number(row);
        objects << Text(columns[0], y, 6, QStringLiteral("'date%1'").arg(n));
        objects << Text(columns[1], y, 6, QStringLiteral("'time%1'").arg(n));
        objects << Text(columns[2], y, 6, QStringLiteral("'band%1'm").arg(n));
        objects << Text(columns[3], y, 6, QStringLiteral("'mode%1'").arg(n));
        objects << Text(columns[4], y, 6, QStringLiteral("'rstsent%1'").arg(n));
    }

    objects << Text(30, 300, 6, QStringLiteral("Station: transceiver 100 W, wire antennas"));
    objects << Text(30, 330, 6, QStringLiteral("Address: 1 Antenna Lane, 1234 AB Hometown"));
    objects << Text(120, 390, 8, QStringLiteral("***** 'qsl' Qsl 'owncall' *****"), true);

    QslDesignObject rule;
    rule.SetKind(QslDesignObject::kKindLine);
    rule.SetText(QStringLiteral("Line"));
    rule.SetX(30);
    rule.SetY(155);
    rule.SetX2(600);
    rule.SetY2(155);
    objects << rule;
    return objects;
}

} // namespace ExampleCard
