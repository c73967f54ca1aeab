#pragma once
#include "logdb/DaoRecordset.h"
#include "logdb/QsoRecord.h"

#include <QStringList>

// The columns of the QSO list, in order.
enum QsoListColumn {
    kColDate,
    kColTime,
    kColCall,
    kColSent,
    kColRcvd,
    kColFreq,
    kColMode,
    kColQslSent,
    kColQslRcvd,
    kQsoListColumnCount
};

// The columns' widths in pixels at the form's reference font.
inline constexpr int kQsoListColumnWidths[kQsoListColumnCount] = {63, 45, 92, 40, 40, 70, 56, 20, 20};

// One row of the entry form's QSO list: the stored QSO's bookmark, so commands can move the
// record set to it, and the texts shown.
struct ListedQso {
    DaoBookmark bookmark = 0;
    QStringList columns;
};

// The list row of a stored QSO: date "dd-mm-yyyy", time "hh:mm", call, sent, received,
// frequency, mode name, QSL sent and received letters.
ListedQso ListedQsoOf(DaoBookmark bookmark, const QsoRecord& qso);

// The column titles: "Date", "Time", "Call", "Sent", "Rcvd", "Frequency", "Mode", "S", "R".
const QStringList& QsoListTitles();
