/*
 * Text rules shared by the QSO forms. Most functions take a QString and return a new one;
 * TrimTrailingBlanks instead rewrites fifteen text fields of a QsoRecord in place through
 * WithoutTrailingBlanks.
 */
#include "logging/EntryTextRules.h"

#include "logdb/QsoRecord.h"
#include "logging/EntryFields.h"

QString WithoutTrailingBlanks(const QString& text) {
    // Only the space character is stripped; tabs and other white space at the end stay. When
    // nothing is cut, the same string is returned as it came in.
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == QLatin1Char(' '))
        --n;
    return n == text.size() ? text : text.left(n);
}

QString NormalizedCallsign(const QString& typed) {
    QString call;
    call.reserve(typed.size());
    for (QChar c : typed)
        if (!c.isSpace())
            call.append(c);
    // Upper-casing runs before the cut to FieldWidth::kCall. For example, "dl 1abc" becomes
    // "DL1ABC".
    return call.toUpper().left(FieldWidth::kCall);
}

QString NormalizedLocator(const QString& typed) {
    return typed.toUpper();
}

QString IotaWithDash(const QString& iota) {
    // For example, "EU123" has 5 characters, its third is '1', and 6 characters fit, so it gives
    // "EU" + "-" + "123" = "EU-123". "EU-123" and "EU" are returned as they are.
    if (iota.size() < 3 || iota.at(2) == QLatin1Char('-') || iota.size() + 1 > FieldWidth::kIota)
        return iota;
    return iota.left(2) + QLatin1Char('-') + iota.mid(2);
}

QString LocatorAsChecked(const QString& grid) {
    // For example, "JO62Q" becomes "JO62", while 4- and 6-character locators pass unchanged.
    return grid.size() == 5 ? grid.left(4) : grid;
}

void TrimTrailingBlanks(QsoRecord& q) {
    for (QString* text : {&q.Call, &q.Name, &q.Qth, &q.Address1, &q.Address2, &q.Remarks, &q.Band, &q.Cqzone,
                          &q.Freq, &q.Grid, &q.Power, &q.Qslmgr, &q.Rcvd, &q.Sent, &q.Iota})
        *text = WithoutTrailingBlanks(*text);
}
