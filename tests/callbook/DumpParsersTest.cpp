/*
 * Tests the low-level parsers behind both callbooks, which work on byte views of a single line.
 * The U.S. parsers pick EN, HD and AM fields by position after splitting on '|'. The Canadian
 * parser maps fields through CanadianColumns, which is read from the header by column name or else
 * left in the published order. CallbookText supplies SplitFields and CleanField, which trim and
 * decode a field. Other helpers turn dump codes into display text: licence rank, class and status
 * names, and ZIP codes.
 */
#include "callbook/CallbookText.h"
#include "callbook/CanadianAmateurList.h"
#include "callbook/UsLicenceDump.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The parsers return views into the line, so tests copy them into QString for comparison.
QString S(QByteArrayView v) {
    return QString::fromUtf8(v.data(), v.size());
}

} // namespace

TEST(UsLicenceDump, EntityLinesByFieldPosition) {
    std::vector<QByteArrayView> fields;
    UsEntityFields en;
    // The fields vector is reused as the split buffer, and en holds views into the literal, which
    // lives for the whole test.
    ASSERT_TRUE(ParseUsEntityLine("EN|1001|||K1ABC|L|L1|PUBLIC, JOHN Q|JOHN|Q|PUBLIC|JR||555|j@x.org|12 ELM "
                                  "ST|HARTFORD|CT|061011234|7|||0001|I|||||",
                                  &fields, &en));
    EXPECT_EQ(en.systemId, 1001);
    EXPECT_EQ(S(en.call), "K1ABC");
    EXPECT_EQ(S(en.entityName), "PUBLIC, JOHN Q");
    EXPECT_EQ(S(en.firstName), "JOHN");
    EXPECT_EQ(S(en.middleInitial), "Q");
    EXPECT_EQ(S(en.lastName), "PUBLIC");
    EXPECT_EQ(S(en.suffix), "JR");
    EXPECT_EQ(S(en.fax), "555");
    EXPECT_EQ(S(en.email), "j@x.org");
    EXPECT_EQ(S(en.street), "12 ELM ST");
    EXPECT_EQ(S(en.city), "HARTFORD");
    EXPECT_EQ(S(en.state), "CT");
    EXPECT_EQ(S(en.zip), "061011234");
    // The nine-digit ZIP stays raw here; only UsZipText adds the dash.
    EXPECT_EQ(S(en.poBox), "7");

    // A line that stops early leaves the missing fields empty.
    ASSERT_TRUE(ParseUsEntityLine("EN|8|||AB4CD|L|x|SHORT, LINE|SHORT||LINE", &fields, &en));
    EXPECT_EQ(S(en.lastName), "LINE");
    EXPECT_TRUE(en.street.isEmpty());
    EXPECT_TRUE(en.poBox.isEmpty());
}

TEST(UsLicenceDump, LinesThatAreNoRecords) {
    std::vector<QByteArrayView> fields;
    UsEntityFields en;
    UsHeaderFields hd;
    UsAmateurFields am;
    // Each line is rejected: empty or record type only, missing or non-numeric id, an id too long
    // to take, an empty call or one with a blank or a non-ASCII byte, a record type other than
    // uppercase EN, and text with no separators.
    for (const char* line : {"", "EN", "EN|", "EN|1009", "EN|12x4|||K9BAD|L", "EN||||K9BAD", "EN|1|||",
                             "EN|1|||K 9", "EN|1|||K9BAD\xff", "XX|1|||K9BAD", "HD|1|||K9BAD", "en|1|||K9BAD",
                             "EN|1234567890123456|||K9BAD", "garbage without separators"}) {
        EXPECT_FALSE(ParseUsEntityLine(line, &fields, &en)) << line;
    }
    // Each parser accepts only its own record type, so an EN line never passes as HD and an HD
    // line never passes as AM.
    EXPECT_FALSE(ParseUsHeaderLine("EN|1|||K1ABC|A", &fields, &hd));
    EXPECT_FALSE(ParseUsAmateurLine("HD|1|||K1ABC|E", &fields, &am));
    ASSERT_TRUE(ParseUsHeaderLine("HD|5|||K1ABC|A|HA|05/01/2015|05/01/2025", &fields, &hd));
    EXPECT_EQ(S(hd.status), "A");
    EXPECT_EQ(S(hd.grantDate), "05/01/2015");
    EXPECT_EQ(S(hd.expiryDate), "05/01/2025");
    ASSERT_TRUE(ParseUsAmateurLine("AM|5|||K1ABC|E|D|1|K1TRU|Y||||Y||N1XYZ|G|TRUSTEE, TOM", &fields, &am));
    EXPECT_EQ(S(am.operatorClass), "E");
    EXPECT_EQ(S(am.trusteeCall), "K1TRU");
    EXPECT_EQ(S(am.vanityChange), "Y");
    EXPECT_EQ(S(am.previousCall), "N1XYZ");
    EXPECT_EQ(S(am.previousClass), "G");
    EXPECT_EQ(S(am.trusteeName), "TRUSTEE, TOM");
}

TEST(UsLicenceDump, Texts) {
    const struct {
        const char* status;
        const char* grant;
        qint64 rank;
    } ranks[] = {{"A", "05/01/2015", 100000000 + 20150501},
                 {"E", "05/01/2015", 20150501},
                 {"A", "", 100000000},
                 {"E", "5/1/2015", 0},
                 {"A", "ab/cd/efgh", 100000000},
                 {" A ", "12/31/1999", 100000000 + 19991231}};
    // The rank is 100000000 for active status plus the grant date as YYYYMMDD when written
    // MM/DD/YYYY. For example, "A" with "05/01/2015" gives 120150501. A date not in that form adds
    // nothing, and the status is trimmed.
    for (const auto& r : ranks)
        EXPECT_EQ(UsLicenceRank(r.status, r.grant), r.rank) << r.status << ' ' << r.grant;
    // An active licence outranks any expired one, a newer grant an older one.
    EXPECT_GT(UsLicenceRank("A", "01/01/1990"), UsLicenceRank("E", "12/31/2030"));

    EXPECT_EQ(UsOperatorClassName("E"), "Amateur Extra");
    EXPECT_EQ(UsOperatorClassName("P"), "Technician Plus");
    // An unknown class code is returned as it stands.
    EXPECT_EQ(UsOperatorClassName("Q"), "Q");
    EXPECT_EQ(UsLicenceStatusName("E"), "Expired");
    // A nine-digit ZIP gets a dash after five digits, and five digits or an already dashed ZIP are
    // left alone.
    EXPECT_EQ(UsZipText("061011234"), "06101-1234");
    EXPECT_EQ(UsZipText("06101"), "06101");
    EXPECT_EQ(UsZipText("06101-1234"), "06101-1234");
}

TEST(CallbookText, CleanFieldDecodesAndBlanksControls) {
    // scratch is a buffer CleanField may use to build the decoded bytes, and it is reused across
    // the cases.
    QByteArray scratch;
    const struct {
        QByteArray in;
        QString out;
    } cases[] = {
        {"  PLAIN TEXT ", QStringLiteral("PLAIN TEXT")},
        {"Qu\xc3\xa9"
         "bec",
         QStringLiteral("Qu\u00e9bec")}, // UTF-8
        {"Qu\xe9"
         "bec",
         QStringLiteral("Qu\u00e9bec")}, // Latin-1
        {"A\tB\x01"
         "C",
         QStringLiteral("A B C")}, // controls become blanks
        {"", QString()},
    };
    // Each case checks trimming, decoding as UTF-8 or else as Latin-1, and turning a tab or other
    // control byte into a blank.
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromUtf8(CleanField(c.in, &scratch).toByteArray()), c.out) << c.in.toStdString();

    std::vector<QByteArrayView> fields;
    // Empty fields between adjacent separators are kept, so "a;b;;c" gives four fields.
    SplitFields("a;b;;c", ';', &fields);
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(S(fields[2]), "");
    SplitFields("no separator", ';', &fields);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(S(fields[0]), "no separator");
}

TEST(CanadianAmateurList, ColumnsByTheirNames) {
    CanadianColumns columns;
    // A list whose columns come in another order, with one added and one left out.
    ASSERT_TRUE(ReadCanadianHeader("CALLSIGN;surname;extra;first_name;city;qual_d;prov_cd", &columns));
    CanadianColumns untouched;
    // A data line is not a header, so the result is false and untouched keeps its default
    // published order, in which the surname is column 2.
    EXPECT_FALSE(ReadCanadianHeader("VE3ABC;Jean;Tremblay", &untouched));
    EXPECT_EQ(untouched.index[CanadianColumns::kSurname], 2);
    std::vector<QByteArrayView> fields;
    CanadianFields station;
    // Values are trimmed, but the call keeps its case. The field under "extra" is ignored, and the
    // missing postal column reads empty.
    ASSERT_TRUE(ParseCanadianLine("ve3abc; Tremblay ;x;Jean;Ottawa;D;ON", columns, &fields, &station));
    EXPECT_EQ(S(station.value[CanadianColumns::kCall]), "ve3abc");
    EXPECT_EQ(S(station.value[CanadianColumns::kSurname]), "Tremblay");
    EXPECT_EQ(S(station.value[CanadianColumns::kFirst]), "Jean");
    EXPECT_EQ(S(station.value[CanadianColumns::kProvince]), "ON");
    EXPECT_TRUE(station.value[CanadianColumns::kPostal].isEmpty());
    // The qual_d column holding any value adds "Advanced".
    EXPECT_EQ(CanadianQualifications(station), "Advanced");
}

TEST(CanadianAmateurList, PublishedOrderAndLinesThatAreNoStations) {
    const CanadianColumns columns;
    std::vector<QByteArrayView> fields;
    CanadianFields station;
    ASSERT_TRUE(ParseCanadianLine("VE1ME;Mary;Ellis;7 Harbour Rd;Halifax;NS;B3H 1A1;A;B;C;D;E;Club;;;;;",
                                  columns, &fields, &station));
    EXPECT_EQ(S(station.value[CanadianColumns::kAddress]), "7 Harbour Rd");
    EXPECT_EQ(S(station.value[CanadianColumns::kClub]), "Club");
    // With all five qualification columns A to E set, each adds its text in column order, joined
    // by ", ".
    EXPECT_EQ(CanadianQualifications(station),
              "Basic, Morse code 5 w.p.m., Morse code 12 w.p.m., Advanced, Basic with Honours");
    // Fewer fields than columns: the rest stays empty.
    ASSERT_TRUE(ParseCanadianLine("VO1XX;Pat;Short", columns, &fields, &station));
    EXPECT_TRUE(station.value[CanadianColumns::kClubPostal].isEmpty());
    // Rejected lines: empty, without separators, empty call, call containing a blank, and a call
    // of fourteen characters.
    for (const char* line : {"", "line without separators", ";Jean;Tremblay", "VE 3;a", "VE3ABCDEFGHIJK;x"})
        EXPECT_FALSE(ParseCanadianLine(line, columns, &fields, &station)) << line;
}
