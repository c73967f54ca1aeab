#include "qsldesign/QslPlaceholders.h"
#include "support/QtPrinters.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(QslPlaceholders, TheListedPlaceholdersAreExactlyTheReplacedOnes) {
    const QStringList all = QslPlaceholders::All();
    QSet<QString> replaced;
    for (const QString& field : QslPlaceholders::LabelFields())
        replaced << QslPlaceholders::Quoted(field);
    for (const QString& kind : QslPlaceholders::SlotKinds())
        for (int slot = 1; slot <= QslPlaceholders::kSlots; ++slot)
            replaced << QslPlaceholders::Quoted(kind + QString::number(slot));
    EXPECT_EQ(QSet<QString>(all.begin(), all.end()), replaced);
    EXPECT_EQ(all.size(), replaced.size()); // each once
    EXPECT_EQ(all.first(), QStringLiteral("'owncall'"));
}
