#pragma once
#include "logdb/LogbookRowSource.h"

#include <QStringList>
#include <vector>

class DaoDatabase;

// The 21 columns of the filtered QSO list, in order.
enum QsoListColumnIndex {
    kListDate,
    kListTime,
    kListCall,
    kListSentRst,
    kListRcvdRst,
    kListFreq,
    kListBand,
    kListMode,
    kListPower,
    kListCqzone,
    kListGrid,
    kListSentQsl,
    kListRcvdQsl,
    kListName,
    kListQth,
    kListAddress1,
    kListAddress2,
    kListRemarks,
    kListCountry,
    kListQslMgr,
    kListIota,
    kQsoListColumnTotal
};

// "Date" ("%d-%m-%Y"), "Time" ("%H:%M"), "Call", "SentRst", "RcvdRst", "Freq.", "Band", "Mode"
// (name), "Power", "Cqzone", "Grid", "SentQsl" and "RcvdQsl" (letters), "Name", "Qth",
// "Address1", "Address2", "Remarks", "Country" (the entity's name), "QslMgr", "Iota"; all 70
// pixels wide. Reports, numbers and frequencies sort by value; names of modes, QSL states and
// entities by the name shown.
const std::vector<LogbookColumn>& QsoListColumns();

// The text of one column for a QSO (whose text fields have lost their trailing blanks), and all
// 21 texts of it as the list shows them.
QString QsoListText(const QsoRecord& qso, int column);
QStringList QsoListTexts(const QsoRecord& qso);

// Makes the SQL functions that the list's order and filter use known to a logbook connection:
// drelo_entity_name(row) and drelo_upper(text) (capitals as the program makes them, beyond
// ASCII too). Safe to call again.
bool RegisterListFunctions(DaoDatabase& db);
