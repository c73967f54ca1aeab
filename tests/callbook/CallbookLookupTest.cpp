/*
 * Covers CallbookLookup against the U.S. licence dump (setting 2) and the Canadian amateur list
 * (setting 1). Lookup fills a CallbookFill for logging, and LookupRecord fills the fuller
 * CallbookRecord shown in the lookup window. The feedback object collects user messages, which
 * depend on the setting, on whether the lookup was explicit, and on whether the folder or its
 * files can be used. Helpers are tested too: CallsignToLookUp reduces portable calls to the part
 * that is looked up. UsStateRow and EntityWithState move a U.S. entity row to the row of the
 * licence's state.
 */
#include "callbook/CallbookLookup.h"
#include "callbook/UsStateRows.h"
#include "callsign/EntityResolver.h"
#include "support/FixtureFiles.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(CallbookLookup, UsLicencesFillNameAddressAndTheStateRow) {
    Callbooks books;
    // entityIn is the row set before the lookup and entityOut the row expected after it, so each
    // case shows whether the licence's state moved the row.
    const struct {
        const char* call;
        int entityIn;
        const char* name;
        const char* address1;
        const char* qth;
        int entityOut;
    } cases[] = {
        {"K1ABC", ResolveEntity("K1ABC"), "JOHN Q PUBLIC JR", "12 ELM ST", "HARTFORD, CT 06101-1234", 331},
        // Area 5 resolves to its first state; the licence's state selects Texas.
        {"W5TXS", ResolveEntity("W5TXS"), "ANNA ROSE", "PO Box 77", "AUSTIN, TX 78701", 355},
        // Maryland shares the row of the District of Columbia.
        {"K3DC", ResolveEntity("K3DC"), "SAM LEE", "1 CAPITOL WAY", "BALTIMORE, MD 21201", 340},
        // The general row and other entities keep their row.
        {"W5TXS", 330, "ANNA ROSE", "PO Box 77", "AUSTIN, TX 78701", 330},
        {"W5TXS", 51, "ANNA ROSE", "PO Box 77", "AUSTIN, TX 78701", 51},
        // Of an expired and an active licence, the active one answers.
        {"N2OLD", 338, "FRED OLDMAN", "40 NEW RD", "ALBANY, NY 12207", 338},
        {"W1AW", 331, "NEWINGTON AMATEUR RADIO LEAGUE", "225 MAIN ST", "NEWINGTON, CT 06111", 331},
        {"KD9XTR", 368, "EXTRA FIELDS", "5 LONG RD", "PEORIA, IL 61602", 368},
        {"AB4CD", 342, "SHORT LINE", "", "", 342},
        // A portable call is looked up by its home call.
        {"k1abc/p", 331, "JOHN Q PUBLIC JR", "12 ELM ST", "HARTFORD, CT 06101-1234", 331},
    };
    // One lookup object serves every case, so the index is built once and then reused across all
    // the calls.
    CallbookLookup lookup(2, books.us, &books.feedback);
    for (const auto& c : cases) {
        CallbookFill fill;
        // address2 and qslMgr are preset to values the U.S. callbook never supplies, and the
        // checks below require them to come back unchanged.
        fill.address2 = QStringLiteral("kept");
        fill.qslMgr = QStringLiteral("KEPT");
        fill.entity = c.entityIn;
        ASSERT_TRUE(lookup.Lookup(QLatin1String(c.call), &fill, false)) << c.call;
        EXPECT_EQ(fill.name, QLatin1String(c.name)) << c.call;
        EXPECT_EQ(fill.address1, QLatin1String(c.address1)) << c.call;
        EXPECT_EQ(fill.qth, QLatin1String(c.qth)) << c.call;
        EXPECT_EQ(fill.entity, c.entityOut) << c.call;
        EXPECT_EQ(fill.address2, "kept") << c.call;
        EXPECT_EQ(fill.qslMgr, "KEPT") << c.call;
    }
    // A successful run of U.S. lookups must produce no message at all.
    EXPECT_TRUE(books.feedback.messages.isEmpty()) << books.feedback.messages.join('|').toStdString();
}

TEST(CallbookLookup, UsRecordForTheLookupWindow) {
    Callbooks books;
    CallbookLookup lookup(2, books.us, &books.feedback);
    CallbookRecord r;
    ASSERT_TRUE(lookup.LookupRecord(QStringLiteral("K1ABC"), &r));
    EXPECT_EQ(r.call, "K1ABC");
    EXPECT_EQ(r.firstName, "JOHN");
    EXPECT_EQ(r.lastName, "PUBLIC");
    // The class text comes from the AM line's one-letter code, expanded by UsOperatorClassName.
    EXPECT_EQ(r.licenceClass, "Amateur Extra");
    EXPECT_EQ(r.issueDate, "05/01/2015");
    EXPECT_EQ(r.expirationDate, "05/01/2025");
    EXPECT_EQ(r.previousCall, "N1XYZ");
    EXPECT_EQ(r.previousClass, "General");
    EXPECT_EQ(r.vanityCall, "Yes");
    EXPECT_EQ(r.email, "jqp@example.org");
    EXPECT_EQ(r.country, "USA");
    ASSERT_TRUE(lookup.LookupRecord(QStringLiteral("W5TXS"), &r));
    EXPECT_EQ(r.vanityCall, "No");
    EXPECT_EQ(r.fax, "5551234");
    ASSERT_TRUE(lookup.LookupRecord(QStringLiteral("W1AW"), &r));
    // For a club licence, the comment is built from the AM line's trustee call and trustee name.
    EXPECT_EQ(r.comment, "Trustee K1TRU TRUSTEE, TOM");
    EXPECT_EQ(r.licenceClass, "");
    ASSERT_TRUE(lookup.LookupRecord(QStringLiteral("N2OLD"), &r));
    // N2OLD has an expired and an active licence, and the record takes its class and grant date
    // from the active one.
    EXPECT_EQ(r.licenceClass, "Amateur Extra");
    EXPECT_EQ(r.issueDate, "08/08/2019");
    // The record without an AM or HD line has neither class nor dates.
    ASSERT_TRUE(lookup.LookupRecord(QStringLiteral("AB4CD"), &r));
    EXPECT_TRUE(r.licenceClass.isEmpty() && r.issueDate.isEmpty());
}

TEST(CallbookLookup, CanadianListFillsNameAddressAndClass) {
    Callbooks books;
    const struct {
        const char* call;
        const char* name;
        const char* address1;
        const char* qth;
        const char* licenceClass;
        const char* comment;
    } cases[] = {
        {"VE3ABC", "Jean Tremblay", "12 Rue Principale", "Ottawa, ON K1A 0B1",
         "Basic, Morse code 5 w.p.m., Advanced", ""},
        // A Latin-1 line is read as such.
        {"VA2XYZ", "\u00c9milie Gagnon", "3 Chemin du Lac", "Qu\u00e9bec, QC G1R 4P5", "Basic with Honours",
         ""},
        // A club station: its name and its own address columns.
        {"VE7CLB", "Vancouver Amateur Radio Club", "PO Box 5", "Vancouver, BC V6B 1A1", "", ""},
        {"VE1ME", "Mary Ellis", "7 Harbour Rd", "Halifax, NS B3H 1A1", "Basic", "Club Halifax Club"},
        {"VO1XX", "Pat Short", "", "", "", ""},
    };
    CallbookLookup lookup(1, books.ca, &books.feedback);
    for (const auto& c : cases) {
        CallbookFill fill;
        // The entity is taken from the call itself, and the check below requires the Canadian
        // lookup to leave it unchanged.
        fill.entity = ResolveEntity(QLatin1String(c.call));
        const int entity = fill.entity;
        // The lookup here is explicit, yet a hit still adds no message, as the final check
        // requires.
        ASSERT_TRUE(lookup.Lookup(QLatin1String(c.call), &fill, true)) << c.call;
        EXPECT_EQ(fill.name, QString::fromUtf8(c.name)) << c.call;
        EXPECT_EQ(fill.address1, QLatin1String(c.address1)) << c.call;
        EXPECT_EQ(fill.qth, QString::fromUtf8(c.qth)) << c.call;
        EXPECT_EQ(fill.entity, entity) << c.call;
        CallbookRecord r;
        ASSERT_TRUE(lookup.LookupRecord(QLatin1String(c.call), &r));
        EXPECT_EQ(r.licenceClass, QLatin1String(c.licenceClass)) << c.call;
        EXPECT_EQ(r.comment, QLatin1String(c.comment)) << c.call;
        // The country is always "Canada" for this source, even for a record with little data such
        // as VO1XX.
        EXPECT_EQ(r.country, "Canada");
    }
    EXPECT_TRUE(books.feedback.messages.isEmpty()) << books.feedback.messages.join('|').toStdString();
}

TEST(CallbookLookup, MessagesOfEachCallbook) {
    const struct {
        int setting;
        const char* folder; // "books" for the fixture, else a name under the temporary folder
        const char* damage; // a file written into the folder first, "name=content"
        const char* call;
        bool explicitLookup;
        bool found;
        const char* message; // "" for none
    } cases[] = {
        {0, "books", "", "K1ABC", true, false, ""},
        {2, "nowhere", "", "K1ABC", false, false, "QRZ cd in not in the correct cd drive..."},
        {2, "empty", "", "K1ABC", false, false, "QRZ cd in not in the correct cd drive..."},
        {2, "empty", "EN.dat=nothing of the dump\n", "K1ABC", false, false,
         "QRZ cd in not in the correct cd drive..."},
        {2, "books", "", "K9NONE", false, false, ""},
        {2, "books", "", "K9NONE", true, false, "Call is not in QRZ database..."},
        {2, "books", "", "K1ABC", true, true, ""},
        {1, "nowhere", "", "VE3ABC", false, false, "Path to Callbook not found..."},
        {1, "empty", "", "VE3ABC", false, false, "Callbook database file not found..."},
        {1, "empty", "amateur_delim.txt=callsign;first_name\nno stations here\n", "VE3ABC", false, false,
         "DLL does not match the CD inserted\nSearch for a new RAC callbook DLL..."},
        {1, "books", "", "VE9NONE", false, false, ""},
        {1, "books", "", "VE9NONE", true, false, "Call is not in RAC database..."},
    };
    for (const auto& c : cases) {
        Callbooks books;
        // "books" uses the fixture folder for the setting. Any other name is a path under the
        // temporary folder, and it exists only if the case is "empty".
        QString folder = QLatin1String(c.folder) == QLatin1String("books")
                             ? books.Folder(c.setting)
                             : books.dir.filePath(QLatin1String(c.folder));
        if (QLatin1String(c.folder) == QLatin1String("empty"))
            QDir().mkpath(folder);
        // The damage string is split at its first '=': the part before it names the file, and the
        // part after it becomes the contents. For example, "EN.dat=nothing of the dump\n" writes
        // that text into EN.dat.
        if (*c.damage) {
            const QByteArray damage(c.damage);
            QFile file(QDir(folder).filePath(QString::fromLatin1(damage.left(damage.indexOf('=')))));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(damage.mid(damage.indexOf('=') + 1));
        }
        const std::string label = std::to_string(c.setting) + " " + c.folder + " " + c.call +
                                  (c.explicitLookup ? " explicit" : " silent");
        CallbookLookup lookup(c.setting, folder, &books.feedback);
        CallbookFill fill;
        // Preset so the lookup has a name it could leave or clear; the case checks only the result
        // and the messages.
        fill.name = QStringLiteral("Old name");
        EXPECT_EQ(lookup.Lookup(QLatin1String(c.call), &fill, c.explicitLookup), c.found) << label;
        const QStringList expected = *c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{};
        EXPECT_EQ(books.feedback.messages, expected) << label;
        // A callbook that cannot be used says so once per lookup object, then stays quiet.
        books.feedback.messages.clear();
        // A second, silent lookup on the same object must stay quiet, even where the first one
        // reported a problem.
        lookup.Lookup(QLatin1String(c.call), &fill, false);
        EXPECT_TRUE(books.feedback.messages.isEmpty()) << label;
    }
}

TEST(CallbookLookup, CanadianLookupEmptiesTheAddressFirst) {
    Callbooks books;
    // Aggregate order: name, address1, address2, qth, qslMgr, entity.
    CallbookFill fill{QStringLiteral("Old"),     QStringLiteral("Old 1"), QStringLiteral("Old 2"),
                      QStringLiteral("Old qth"), QStringLiteral("MGR"),   56};
    CallbookLookup canadian(1, books.ca, &books.feedback);
    // A Canadian miss still clears name, both address lines and qth, while qslMgr and entity are
    // left as they were.
    EXPECT_FALSE(canadian.Lookup(QStringLiteral("VE3NONE"), &fill, false));
    EXPECT_TRUE(fill.name.isEmpty() && fill.address1.isEmpty() && fill.address2.isEmpty() &&
                fill.qth.isEmpty());
    EXPECT_EQ(fill.qslMgr, "MGR");
    EXPECT_EQ(fill.entity, 56);

    // The U.S. callbook leaves what it does not find as it was.
    CallbookFill kept{QStringLiteral("Old"),
                      QStringLiteral("Old 1"),
                      QStringLiteral("Old 2"),
                      QStringLiteral("Old qth"),
                      QString(),
                      331};
    CallbookLookup us(2, books.us, &books.feedback);
    EXPECT_FALSE(us.Lookup(QStringLiteral("K1NONE"), &kept, false));
    EXPECT_EQ(kept.name, "Old");
    EXPECT_EQ(kept.qth, "Old qth");
}

// The expected results show the rule. A prefix or suffix after '/' or '\' is dropped when it is
// shorter than the call. When both parts are the same length, the first part is kept. An empty
// first part gives an empty result. Lowercase becomes uppercase, and a "-1" suffix is removed.
TEST(CallbookLookup, CallsignToLookUp) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"G3ABC", "G3ABC"},
        {"g3abc/p", "G3ABC"},
        {"PA/G3ABC", "G3ABC"},
        {"PA/G3ABC/P", "G3ABC"},
        {"G3ABC/PA", "G3ABC"},
        {"VE3/K1ABC", "K1ABC"},
        {"K1ABC-1", "K1ABC"},
        {"DL\\K1ABC", "K1ABC"},
        {"XYZZY/K1ABC", "XYZZY"},
        {"/K1ABC", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CallbookLookup::CallsignToLookUp(QLatin1String(c.in)), QLatin1String(c.out)) << c.in;
}

TEST(UsStateRows, AbbreviationsAndTheRowsTheyChange) {
    const struct {
        const char* state;
        int row;
    } rows[] = {{"CT", 331}, {"VT", 336}, {"NY", 338}, {"DC", 340}, {"MD", 340}, {"PA", 341},
                {"TX", 355}, {"CA", 356}, {"WY", 364}, {"SD", 378}, {"tx", 355}, {" TX ", 355},
                {"XX", -1},  {"", -1},    {"AK", -1},  {"HI", -1}};
    for (const auto& r : rows)
        EXPECT_EQ(UsStateRow(QLatin1String(r.state)), r.row) << r.state;
    // EntityWithState moves only a row that is itself a state row (331 or 378 here) to the state's
    // row. 330, 51 and an unknown state leave the entity as it was.
    EXPECT_EQ(EntityWithState(331, QStringLiteral("TX")), 355);
    EXPECT_EQ(EntityWithState(378, QStringLiteral("CT")), 331);
    EXPECT_EQ(EntityWithState(330, QStringLiteral("TX")), 330);
    EXPECT_EQ(EntityWithState(51, QStringLiteral("TX")), 51);
    EXPECT_EQ(EntityWithState(331, QStringLiteral("ZZ")), 331);
}
