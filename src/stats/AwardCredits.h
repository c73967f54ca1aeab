#pragma once
#include "stats/CreditRecord.h"
#include "stats/EntityStats.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class CDreloDoc;
struct QsoRecord;

// The DXCC award categories, in the order of the award-credit record and of the list columns.
enum CreditCategory {
    kCreditMixed,
    kCreditCw,
    kCreditPhone,
    kCreditRtty,
    kCreditSatel,
    kCredit160,
    kCredit2 = kCredit160 + kStatsBandCount - 1,
    kCreditCategoryCount
};
static_assert(kCreditCategoryCount == kCreditRecordSize);

// "MIXED", "CW", "PHONE", "RTTY", "SATEL", "160M" ... "2M".
const QStringList& CreditTitles();
// The check box texts of the edit dialog: "Mixed", "Cw", "Phone", "Rtty", "Satellit", "160m" ...
const QStringList& CreditCheckTexts();
// The band index of a band category, -1 for the others.
inline int CreditBand(int category) {
    return category >= kCredit160 && category <= kCredit2 ? category - kCredit160 : -1;
}

// The fifteen "Can I get" commands: every category but SATEL, in column order.
const std::vector<int>& CanIGetCategories();
QString CanIGetMenuText(int category);         // "Dxcc Mixed ?", "Dxcc 160 meter ?"
QString CanIGetStatusText(int category);       // "Can I get Dxcc Mixed ?"
QString CanIGetCliName(int category);          // "mixed", "cw", "phone", "rtty", "160" ... "2"
int CanIGetCategoryOf(const QString& cliName); // -1 when unknown

// Whether an entity's confirmed counters confirm a category (SATEL: never).
bool ConfirmsCategory(const EntityStats& stats, int category);
// Whether a confirmed QSO counts for a category: its mode for CW, PHONE (SSB only) and RTTY, its
// band for the band categories; any QSO for MIXED.
bool QsoFitsCategory(const QsoRecord& qso, int category);

struct MissingEntity {
    int row;
    QString name;
};
// "Can I get": the entities confirmed in a category but not credited in it yet, in table order,
// over rows 1..456 without the state and province rows. Credits come from the open award-credit
// file; without one, nothing counts as credited.
std::vector<MissingEntity> CanIGet(CDreloDoc& doc, int category);

// "Dxcc Award Credits": the number of credited entities per category, over rows 1..456.
std::array<int, kCreditCategoryCount> CreditTotals(CDreloDoc& doc);

// A confirming QSO as the "Confirmed qso's" list shows it.
struct ConfirmedQso {
    QString date, time, call, sent, rcvd, freq, mode;
};
// "Lookup qso's": the confirmed QSOs of an entity that fit the category, as the list shows them:
// the entity's QSOs are read in date order and each goes on top, so the last read stands first.
// The U.S.A. and Canada rows take in the QSOs of their state and province rows, read after their
// own.
std::vector<ConfirmedQso> ConfirmedQsos(CDreloDoc& doc, int row, int category);

// One line of the list of QSL cards to check, and of "DxccAppl.txt".
struct ApplicationLine {
    QString call, date, band, mode, entity;
    bool operator==(const ApplicationLine&) const = default;
};
// "%s\t%s\t%s\t%s\t%s" without trailing blanks.
QString ApplicationLineText(const ApplicationLine& line);
// Split at the first four tabs; missing fields are empty.
ApplicationLine ParseApplicationLine(const QString& text);
// An application line from a confirmed QSO: its band from its frequency.
ApplicationLine ApplicationLineOf(const ConfirmedQso& qso, const QString& entity);

inline constexpr char kApplicationFileName[] = "DxccAppl.txt";
// At most this many lines are read from "DxccAppl.txt"; it is text written by this program.
inline constexpr int kMaxApplicationLines = 100000;

// Reads "DxccAppl.txt" in file order. False when it cannot be opened.
bool ReadApplicationFile(const QString& path, QList<ApplicationLine>* lines, bool* truncated = nullptr);
// Writes the lines, CR LF each. False when the file cannot be created or written.
bool WriteApplicationFile(const QString& path, const QList<ApplicationLine>& lines);
