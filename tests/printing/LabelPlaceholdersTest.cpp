#include "printing/LabelPlaceholders.h"
#include "PrintingFixture.h"
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"

#include <gtest/gtest.h>

namespace {

LabelEntry Label() {
    LabelEntry l;
    l.entity = ResolveEntity(QStringLiteral("PA0ABC"));
    l.qslReceived = 0;
    l.call = QStringLiteral("PA0ABC");
    l.name = QStringLiteral("Jan");
    l.address1 = QStringLiteral("Dorpsstraat 10");
    l.address2 = QStringLiteral("Postbus 200");
    l.qth = QStringLiteral("Utrecht");
    l.cqzone = QStringLiteral("14");
    l.grid = QStringLiteral("JO22");
    l.remarks = QStringLiteral("tnx 100");
    l.power = QStringLiteral("400");
    l.qslmgr = QStringLiteral("PE1MGR0");
    l.routeCall = l.qslmgr;
    l.routeEntity = ResolveEntity(l.routeCall);
    for (int s = 0; s < 2; ++s) {
        LabelQsoSlot& slot = l.slots[size_t(s)];
        slot.used = true;
        slot.date = QsoDate(2009, 10, 20 + s, 7, 5 + s);
        slot.mode = s == 0 ? 0 : 8;
        slot.band = s == 0 ? QStringLiteral("40") : QStringLiteral("10");
        slot.freq = QStringLiteral("7.010.0");
        slot.rcvd = QStringLiteral("559");
        slot.sent = QStringLiteral("57");
    }
    return l;
}

LabelTextSettings Texts(bool slash = true, int dateFormat = 0) {
    LabelTextSettings t;
    t.ownCall = QStringLiteral("PD0OWN");
    t.thanks = QStringLiteral("TNX");
    t.please = QStringLiteral("PSE");
    t.zeroWithSlash = slash;
    t.dateFormat = dateFormat;
    return t;
}

} // namespace

TEST(LabelPlaceholders, EachPlaceholderTakesItsValue) {
    const LabelEntry l = Label();
    struct Case {
        const char* text;
        QString printed;
    };
    const Case cases[] = {
        {"'owncall'", QStringLiteral("PDØOWN")},
        {"To: 'call' 'viaqslmgr'", QStringLiteral("To: PAØABC via PE1MGRØ")},
        {"'callsort'", QStringLiteral("PE1MGRØ")},
        {"'qslmgr'", QStringLiteral("PE1MGRØ")},
        {"'name' 'address1' 'address2' 'qth'", QStringLiteral("Jan Dorpsstraat 10 Postbus 200 Utrecht")},
        {"'qsl' QSL", QStringLiteral("PSE QSL")},
        {"'country'", EntityName(l.entity)},
        {"'grid'/'cqzone'/'power'/'remarks'", QStringLiteral("JO22/14/400/tnx 100")},
        {"'date1' 'time1' 'mode1' 'band1'm 'freq1' 'rstrcvd1' 'rstsent1'",
         QStringLiteral("20-10-2009 07:05 CW 40m 7.010.0 559 57")},
        {"'date2' 'time2' 'mode2' 'band2'm", QStringLiteral("21-10-2009 07:06 PSK31 10m")},
        {"'date1' and 'date1'", QStringLiteral("20-10-2009 and 20-10-2009")},
        {"no placeholders, 'quoted' and 'call", QStringLiteral("no placeholders, 'quoted' and 'call")},
        {"''call''", QStringLiteral("'PAØABC'")},
        {"", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FillPlaceholders(QString::fromUtf8(c.text), l, Texts()), c.printed);
    }
    EXPECT_FALSE(EntityName(l.entity).isEmpty());
}

TEST(LabelPlaceholders, ZerosBecomeSlashedInCallsOnly) {
    const LabelEntry l = Label();
    const QString text =
        QStringLiteral("'call' 'owncall' 'qslmgr' 'callsort' 'date1' 'time1' 'power' 'address1'");
    EXPECT_EQ(FillPlaceholders(text, l, Texts(true)),
              QStringLiteral("PAØABC PDØOWN PE1MGRØ PE1MGRØ 20-10-2009 07:05 400 Dorpsstraat 10"));
    EXPECT_EQ(FillPlaceholders(text, l, Texts(false)),
              QStringLiteral("PA0ABC PD0OWN PE1MGR0 PE1MGR0 20-10-2009 07:05 400 Dorpsstraat 10"));
}

TEST(LabelPlaceholders, ATextNamingAnEmptySlotIsLeftOut) {
    const LabelEntry l = Label(); // two QSOs
    for (const char* text : {"'date3'", "'time6'", "'mode3'", "'band4'", "'freq5'", "'rstrcvd3'",
                             "'rstsent6'", "'call' 'date1' 'date3'", "'rstsent1' 'rstsent5'"})
        EXPECT_EQ(FillPlaceholders(QString::fromLatin1(text), l, Texts()), QString()) << text;
    EXPECT_FALSE(FillPlaceholders(QStringLiteral("'date2'"), l, Texts()).isEmpty());
}

TEST(LabelPlaceholders, ManagerQslStateAndDateFormats) {
    LabelEntry l = Label();
    l.qslmgr.clear();
    l.routeCall = l.call;
    EXPECT_EQ(FillPlaceholders(QStringLiteral("['viaqslmgr']['qslmgr']'callsort'"), l, Texts()),
              QStringLiteral("[][]PAØABC"));
    l.qslReceived = 1;
    EXPECT_EQ(FillPlaceholders(QStringLiteral("'qsl'"), l, Texts()), QStringLiteral("TNX"));

    const char* dates[] = {"20-10-2009", "10-20-2009", "2009-10-20",
                           "20/10/2009", "10/20/2009", "2009/10/20"};
    for (int format = 0; format < 6; ++format)
        EXPECT_EQ(FillPlaceholders(QStringLiteral("'date1'"), l, Texts(true, format)),
                  QString::fromLatin1(dates[format]));
}

TEST(LabelPlaceholders, FieldValuesAreNeverReadAsPlaceholders) {
    LabelEntry l = Label();
    l.name = QStringLiteral("'date5' 'owncall'");
    l.remarks = QString(QChar(0xE000)) + QStringLiteral("x");
    EXPECT_EQ(FillPlaceholders(QStringLiteral("'name'"), l, Texts()), QStringLiteral("'date5' 'owncall'"));
    EXPECT_EQ(FillPlaceholders(QStringLiteral("'remarks' 'call'"), l, Texts()),
              QString(QChar(0xE000)) + QStringLiteral("x PAØABC"));
}
