#pragma once
#include "logdb/OleDate.h"
#include "logdb/QsoRecord.h"
#include "qsldesign/QslDesignFile.h"
#include "support/PdfText.h"
#include "support/QtPrinters.h"
#include "support/TempLogbook.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>

// A QSO waiting for its card (marked L unless qslsent says otherwise), every printed field set.
inline QsoRecord LabelQso(const QString& call, double date, int qslsent = 0) {
    QsoRecord q;
    q.Call = call;
    q.Date = date;
    q.Name = QStringLiteral("Name of ") + call;
    q.Qth = QStringLiteral("Qth of ") + call;
    q.Address1 = QStringLiteral("Street 1");
    q.Address2 = QStringLiteral("Box 2");
    q.Remarks = QStringLiteral("tnx");
    q.Band = QStringLiteral("20");
    q.Cqzone = QStringLiteral("14");
    q.Freq = QStringLiteral("14.025.0");
    q.Grid = QStringLiteral("JO22");
    q.Power = QStringLiteral("100");
    q.Qslsent = qint16(qslsent);
    q.Rcvd = QStringLiteral("599");
    q.Sent = QStringLiteral("579");
    return q;
}

// A text object of a design at (x, y) tenths of a millimetre, in a face every test machine has.
inline QslDesignObject DesignText(const QString& text, int x, int y, int size = 10) {
    QslDesignObject object;
    object.SetText(text);
    object.SetX(x);
    object.SetY(y);
    object.SetFontSize(size);
    object.SetFaceName(QStringLiteral("DejaVu Sans"));
    return object;
}

// Writes a design file and returns its path.
inline QString WriteDesign(const QString& path, const QList<QslDesignObject>& objects) {
    QString error;
    EXPECT_TRUE(QslDesignFile::Write(path, objects, &error)) << error.toStdString();
    return path;
}
