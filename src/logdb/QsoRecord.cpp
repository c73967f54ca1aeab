#include "logdb/QsoRecord.h"

#include <QStringList>

namespace {
const QStringList kSentLetters = {QStringLiteral("L"), QStringLiteral("N"), QStringLiteral("Y"),
                                  QStringLiteral("D")};
const QStringList kRcvdLetters = {QStringLiteral("N"), QStringLiteral("Y")};
} // namespace

QString QslSentLetter(int value) {
    return value >= 0 && value < kSentLetters.size() ? kSentLetters[value] : QString();
}
QString QslRcvdLetter(int value) {
    return value >= 0 && value < kRcvdLetters.size() ? kRcvdLetters[value] : QString();
}
int QslSentValue(const QString& letter) {
    return int(kSentLetters.indexOf(letter.trimmed().toUpper()));
}
int QslRcvdValue(const QString& letter) {
    return int(kRcvdLetters.indexOf(letter.trimmed().toUpper()));
}
