#pragma once
#include <QString>
#include <QStringList>

// A QSO stores its QSL states as positions in these letter lists; every window, filter, report and
// export shows and accepts the letters.

// [Qslsent]: "L", "N", "Y", "D"; "L" and "D" mark cards that still have to go out.
enum QslSentState { kQslSentL = 0, kQslSentN = 1, kQslSentY = 2, kQslSentD = 3 };
// [Qslrcvd]: "N" or "Y".
enum QslReceivedState { kQslReceivedN = 0, kQslReceivedY = 1 };

const QStringList& QslSentLetters();     // "L", "N", "Y", "D"
const QStringList& QslReceivedLetters(); // "N", "Y"

// The letter of a stored state, empty when the number is outside the list.
QString QslSentLetter(int state);
QString QslReceivedLetter(int state);

// The stored state of a letter (exact, case-sensitive), -1 when it is not in the list.
int QslSentIndexOf(const QString& letter);
int QslReceivedIndexOf(const QString& letter);
