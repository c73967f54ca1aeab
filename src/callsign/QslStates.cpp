/*
 * Maps stored QSL states to their letters and back through two static lists: the sent states L, N,
 * Y, D and the received states N, Y. Each state is its letter's position in the list.
 */
#include "callsign/QslStates.h"

const QStringList& QslSentLetters() {
    static const QStringList letters{"L", "N", "Y", "D"};
    return letters;
}

const QStringList& QslReceivedLetters() {
    static const QStringList letters{"N", "Y"};
    return letters;
}

static QString LetterAt(const QStringList& letters, int state) {
    // Negative or too large states give an empty letter, so at() is never called out of range.
    return state >= 0 && state < letters.size() ? letters.at(state) : QString();
}

QString QslSentLetter(int state) {
    return LetterAt(QslSentLetters(), state);
}

QString QslReceivedLetter(int state) {
    return LetterAt(QslReceivedLetters(), state);
}

int QslSentIndexOf(const QString& letter) {
    return int(QslSentLetters().indexOf(letter));
}

int QslReceivedIndexOf(const QString& letter) {
    return int(QslReceivedLetters().indexOf(letter));
}
