#pragma once
#include "qsldesign/QslDesignObject.h"

#include <QList>

// The example card offered by Help, Example: a 63.5 by 46.5 mm card that confirms up to four
// QSOs, with every kind of placeholder a card usually needs.
namespace ExampleCard {

constexpr int kWidth = 635; // tenths of a millimetre
constexpr int kHeight = 465;

QList<QslDesignObject> Objects();

} // namespace ExampleCard
