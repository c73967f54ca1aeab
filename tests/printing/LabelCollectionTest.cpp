#include "printing/LabelCollection.h"
#include "PrintingFixture.h"
#include "callsign/EntityResolver.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QStringList Calls(const std::vector<LabelEntry>& labels) {
    QStringList calls;
    for (const LabelEntry& l : labels)
        calls << l.call;
    return calls;
}

std::vector<int> SlotCounts(const std::vector<LabelEntry>& labels) {
    std::vector<int> counts;
    for (const LabelEntry& l : labels)
        counts.push_back(l.UsedSlots());
    return counts;
}

} // namespace

TEST(LabelCollection, QsosWithOneCallShareLabelsUpToTheLimit) {
    struct Case {
        int perLabel;
        std::vector<int> slots; // QSOs on each label of the one call
    };
    const Case cases[] = {{1, {1, 1, 1, 1, 1, 1, 1}}, {2, {2, 2, 2, 1}}, {4, {4, 3}}, {6, {6, 1}}};
    TempLogbook log;
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("PA3XYZ"), QsoDate(2024, 3, 1 + i, 0, 0))));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perLabel);
        const std::vector<LabelEntry> labels = CollectLabelEntries(*log.doc.QsoSet(), 0, c.perLabel);
        EXPECT_EQ(SlotCounts(labels), c.slots);
        // The QSOs fill the slots in walking order, the lowest slot first.
        double last = 0;
        for (const LabelEntry& label : labels) {
            for (int s = 0; s < label.UsedSlots(); ++s) {
                EXPECT_GT(label.slots[size_t(s)].date, last);
                last = label.slots[size_t(s)].date;
            }
        }
    }
}

TEST(LabelCollection, ThreeQsosWithOneCallAndTwoPerLabelGiveTwoLabels) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("DL1ABC"), QsoDate(2024, 1, 1, 0, 0))));
    ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("G4XYZ"), QsoDate(2024, 1, 2, 0, 0))));
    ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("DL1ABC"), QsoDate(2024, 1, 3, 0, 0))));
    ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("DL1ABC"), QsoDate(2024, 1, 4, 0, 0))));
    const std::vector<LabelEntry> labels = CollectLabelEntries(*log.doc.QsoSet(), 0, 2);
    // Index order within the mark is entity, then call; the labels follow it.
    EXPECT_EQ(Calls(labels), (QStringList{"DL1ABC", "DL1ABC", "G4XYZ"}));
    EXPECT_EQ(SlotCounts(labels), (std::vector<int>{2, 1, 1}));
}

TEST(LabelCollection, OnlyQsosWithTheChosenMarkAreTaken) {
    TempLogbook log;
    const struct {
        const char* call;
        int qslsent;
    } rows[] = {{"K1AA", 0}, {"K1BB", 1}, {"K1CC", 2}, {"K1DD", 3}, {"K1EE", 0}, {"K1FF", 3}};
    for (const auto& r : rows)
        ASSERT_TRUE(log.Add(LabelQso(QString::fromLatin1(r.call), QsoDate(2024, 5, 5, 0, 0), r.qslsent)));
    EXPECT_EQ(Calls(CollectLabelEntries(*log.doc.QsoSet(), 0, 4)), (QStringList{"K1AA", "K1EE"}));
    EXPECT_EQ(Calls(CollectLabelEntries(*log.doc.QsoSet(), 3, 4)), (QStringList{"K1DD", "K1FF"}));

    // An empty logbook and a mark nobody has give no labels.
    TempLogbook empty;
    EXPECT_TRUE(CollectLabelEntries(*empty.doc.QsoSet(), 0, 4).empty());
    EXPECT_TRUE(CollectLabelEntries(*log.doc.QsoSet(), 1 + 8, 4).empty());
}

TEST(LabelCollection, ALabelTakesItsStationFromItsFirstQsoAndItsRouteFromTheManager) {
    TempLogbook log;
    QsoRecord first = LabelQso(QStringLiteral("EA8XX"), QsoDate(2024, 2, 1, 0, 0));
    first.Comboland = 123;
    first.Qslmgr = QStringLiteral("W3HNK");
    first.Qslrcvd = 1;
    QsoRecord second = LabelQso(QStringLiteral("EA8XX"), QsoDate(2024, 2, 2, 0, 0));
    second.Comboland = 123; // both come in the same place of the walk, the first one first
    second.Name = QStringLiteral("Other");
    second.Qslmgr = QString();
    second.Mode = 1;
    ASSERT_TRUE(log.Add(first));
    ASSERT_TRUE(log.Add(second));
    ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("JA1ZZ"), QsoDate(2024, 2, 3, 0, 0))));

    const std::vector<LabelEntry> labels = CollectLabelEntries(*log.doc.QsoSet(), 0, 4);
    ASSERT_EQ(labels.size(), 2u);
    const LabelEntry& ea = labels[0].call == QLatin1String("EA8XX") ? labels[0] : labels[1];
    const LabelEntry& ja = labels[0].call == QLatin1String("EA8XX") ? labels[1] : labels[0];
    EXPECT_EQ(ea.name, QStringLiteral("Name of EA8XX"));
    EXPECT_EQ(ea.entity, 123);
    EXPECT_EQ(ea.qslReceived, 1);
    EXPECT_EQ(ea.qslmgr, QStringLiteral("W3HNK"));
    EXPECT_EQ(ea.routeCall, QStringLiteral("W3HNK"));
    EXPECT_EQ(ea.routeEntity, ResolveEntity(QStringLiteral("W3HNK")));
    EXPECT_NE(ea.routeEntity, ResolveEntity(QStringLiteral("EA8XX")));
    EXPECT_EQ(ea.UsedSlots(), 2);
    EXPECT_EQ(ea.slots[1].mode, 1);
    EXPECT_EQ(ea.slots[0].freq, QStringLiteral("14.025.0"));
    EXPECT_EQ(ea.slots[0].rcvd, QStringLiteral("599"));
    EXPECT_EQ(ea.slots[0].sent, QStringLiteral("579"));
    // Without a manager the card goes to the station itself.
    EXPECT_EQ(ja.routeCall, QStringLiteral("JA1ZZ"));
    EXPECT_EQ(ja.routeEntity, ResolveEntity(QStringLiteral("JA1ZZ")));
    EXPECT_GT(ja.routeEntity, 0);
}

TEST(LabelCollection, TheRecordSetKeepsItsIndex) {
    TempLogbook log;
    ASSERT_TRUE(log.Add(LabelQso(QStringLiteral("ON4AA"), QsoDate(2024, 1, 1, 0, 0))));
    ASSERT_TRUE(log.doc.QsoSet()->SetCurrentIndex(QStringLiteral("CallIdx")));
    CollectLabelEntries(*log.doc.QsoSet(), 0, 4);
    EXPECT_EQ(log.doc.QsoSet()->GetCurrentIndex(), QStringLiteral("CallIdx"));
}

TEST(LabelSort, HighestRouteEntityFirstAndEqualEntitiesKeepTheirOrder) {
    // The reference: passes of neighbour swaps that swap only when the first is smaller.
    auto bubble = [](std::vector<LabelEntry> labels) {
        for (bool swapped = true; swapped;) {
            swapped = false;
            for (size_t i = 0; i + 1 < labels.size(); ++i) {
                if (labels[i].routeEntity < labels[i + 1].routeEntity) {
                    std::swap(labels[i], labels[i + 1]);
                    swapped = true;
                }
            }
        }
        return labels;
    };
    QRandomGenerator random(17);
    for (int round = 0; round < 20; ++round) {
        std::vector<LabelEntry> labels(size_t(random.bounded(1, 60)));
        for (size_t i = 0; i < labels.size(); ++i) {
            labels[i].routeEntity = random.bounded(0, 6); // many equal keys
            labels[i].call = QString::number(i);
        }
        std::vector<LabelEntry> sorted = labels;
        SortLabelEntries(sorted);
        EXPECT_EQ(Calls(sorted), Calls(bubble(labels))) << round;
    }
}
