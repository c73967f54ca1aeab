#pragma once
#include <QString>

// What the texts of a label are filled with besides the QSOs.
struct LabelTextSettings {
    QString ownCall;
    QString thanks = QStringLiteral("Thanks"); // the card answers one received
    QString please = QStringLiteral("Please"); // the card asks for one
    int dateFormat = 0;        // 0..5: DD-MM-CCYY, MM-DD-CCYY, CCYY-MM-DD and the same with "/"
    bool zeroWithSlash = true; // zeros of calls print as "Ø"
};

// The label sheet and which QSOs go on it. Lengths in tenths of a millimetre.
struct LabelPrintSettings {
    int labelWidth = 1400;
    int labelHeight = 900;
    int horizontalSpace = 0;
    int verticalSpace = 0;
    int offsetLeft = 0;
    int offsetTop = 0;
    int columns = 1;
    int rows = 1;
    int firstLabel = 1; // the first free label on a used sheet, from 1
    int qsosPerLabel = 4;
    bool outline = true; // a rectangle around each label
    int markedAs = 0;    // [Qslsent] of the QSOs to print: 0 "L" or 3 "D"
    QString designFile;
    LabelTextSettings text;
};
