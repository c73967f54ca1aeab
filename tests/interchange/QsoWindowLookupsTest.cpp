// The callbook and the QSL-manager database as the QSO windows ask them: the entry form when its
// callsign field is left, the "Edit Qso" dialog's "CD Look Up" and "Qsl mgr db".
#include "callsign/DxccEntity.h"
#include "callsign/Modes.h"
#include "interchange/CQslMgrDoc.h"
#include "logging/EditQsoModel.h"
#include "logging/EntryLookups.h"
#include "logging/EntrySettings.h"
#include "logging/FormPrompts.h"
#include "logging/QsoEntryModel.h"
#include "logging/QsoLookups.h"
#include "support/FixtureFiles.h"
#include "support/LogbookFixtures.h"
#include "support/TempLogbook.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace {

struct Form : TempLogbook {
    QSettings ini{dir.filePath(QStringLiteral("profile.ini")), QSettings::IniFormat};
    EntrySettings settings{&ini};
    RecordingPrompts prompts;
    Callbooks books;
    CQslMgrDoc managers{&books.feedback};
    int callbook = 2;
    QString drive = books.us;
    bool managersOpen = true;
    EntryLookups lookups{[this] {
                             return EntryLookups::CallbookSettings{callbook, drive};
                         },
                         [this]() -> QslManagerSource* { return managersOpen ? &managers : nullptr; },
                         &books.feedback};
    QsoEntryModel model{&doc, &settings, &prompts};

    Form() {
        EXPECT_TRUE(managers.OnOpenDocument(dir.filePath(QStringLiteral("QslMgr.mdb"))));
        model.SetLookups(&lookups);
        model.Open();
    }
    void Type(const char* call) {
        model.CallEdited(QLatin1String(call));
        model.LeaveCall();
    }
    QStringList& Messages() { return books.feedback.messages; }
};

} // namespace

TEST(EntryFormLookups, CallbookThenTheQslManagerDatabase) {
    Form form;
    form.Type("W5TXS");
    const EntryFields& f = form.model.Fields();
    EXPECT_EQ(f.name, "ANNA ROSE");
    EXPECT_EQ(f.address1, "PO Box 77");
    EXPECT_EQ(f.qth, "AUSTIN, TX 78701");
    // The licence's state selects the row, and the CQ zone follows the row.
    EXPECT_EQ(f.entity, 355);
    EXPECT_EQ(f.cqZone, EntityCqZoneText(355));
    EXPECT_TRUE(form.Messages().isEmpty());

    // The QSL-manager database comes last: its manager, and its texts where it has them.
    ASSERT_TRUE(form.managers.StoreQslManager(true, QStringLiteral("W5TXS"), QStringLiteral("K5MGR"),
                                              QString(), QString(), QStringLiteral("c/o K5MGR"),
                                              QStringLiteral("DALLAS  "), QStringLiteral("not copied")));
    form.model.ClearForm();
    form.Type("W5TXS");
    EXPECT_EQ(f.qslMgr, "K5MGR");
    EXPECT_EQ(f.name, "ANNA ROSE");
    EXPECT_EQ(f.address2, "c/o K5MGR");
    EXPECT_EQ(f.qth, "DALLAS");
    EXPECT_EQ(f.remarks, "");
    EXPECT_EQ(form.model.LastQslMgr(), "K5MGR");

    // Without the window, the database is not asked.
    form.managersOpen = false;
    form.model.ClearForm();
    form.Type("W5TXS");
    EXPECT_EQ(f.qslMgr, "");
    EXPECT_EQ(f.qth, "AUSTIN, TX 78701");
}

TEST(EntryFormLookups, EarlierQsosOutrankTheCallbook) {
    Form form;
    QsoRecord before = MakeQso(QStringLiteral("K1ABC"), 331, kModeCw, QStringLiteral("20"));
    before.Name = QStringLiteral("Johnny");
    ASSERT_TRUE(form.Add(before));
    form.Type("K1ABC");
    EXPECT_EQ(form.model.Fields().name, "Johnny");
    EXPECT_EQ(form.model.Fields().address1, "12 ELM ST");
}

TEST(EntryFormLookups, WhenTheCallbookIsAskedAndWhatItSays) {
    const struct {
        int callbook;
        const char* drive; // "us", "ca" or a folder that does not exist
        const char* call;
        const char* name;
        const char* message;
    } cases[] = {
        {0, "us", "K1ABC", "", ""},
        {2, "us", "K9NONE", "", ""}, // not found: silently
        {2, "us", "K1", "", ""},     // two characters: not asked
        {2, "nowhere", "K1ABC", "", "QRZ cd in not in the correct cd drive..."},
        {1, "nowhere", "VE3ABC", "", "Path to Callbook not found..."},
        {1, "ca", "VE3ABC", "Jean Tremblay", ""},
        {1, "ca", "VE3NONE", "", ""},
    };
    for (const auto& c : cases) {
        Form form;
        form.callbook = c.callbook;
        form.drive = QLatin1String(c.drive) == QLatin1String("us") ? form.books.us
                     : QLatin1String(c.drive) == QLatin1String("ca")
                         ? form.books.ca
                         : form.dir.filePath(QLatin1String(c.drive));
        form.Type(c.call);
        EXPECT_EQ(form.model.Fields().name, QLatin1String(c.name)) << c.call;
        const QStringList expected = *c.message ? QStringList{QLatin1String(c.message)} : QStringList{};
        EXPECT_EQ(form.Messages(), expected) << c.call;
    }
}

TEST(EditQsoLookups, CdLookUpAsksForTheManagerWhenThereIsOne) {
    Form form;
    QsoRecord stored = MakeQso(QStringLiteral("K1ABC"), 331, kModeCw, QStringLiteral("20"));
    stored.Qslmgr = QStringLiteral("W5TXS");
    EditQsoModel edit(stored);
    EditCdLookUp(form.lookups, edit.Fields());
    // The address is the manager's; manager and country stay the QSO's.
    EXPECT_EQ(edit.Fields().name, "ANNA ROSE");
    EXPECT_EQ(edit.Fields().qth, "AUSTIN, TX 78701");
    EXPECT_EQ(edit.Fields().qslMgr, "W5TXS");
    EXPECT_EQ(edit.Fields().entity, 331);

    stored.Qslmgr = QStringLiteral("direct");
    EditQsoModel direct(stored);
    EditCdLookUp(form.lookups, direct.Fields());
    EXPECT_EQ(direct.Fields().name, "JOHN Q PUBLIC JR");
    EXPECT_EQ(direct.Fields().qslMgr, "direct");

    // The explicit lookup reports a call that is not there.
    EditQsoModel missing(MakeQso(QStringLiteral("K9NONE"), 331, kModeCw, QStringLiteral("20")));
    EditCdLookUp(form.lookups, missing.Fields());
    EXPECT_EQ(form.Messages(), QStringList{QStringLiteral("Call is not in QRZ database...")});
}

TEST(EditQsoLookups, CdLookUpWritesTheSubdivision) {
    Form form;
    form.callbook = 0;
    QsoRecord russian =
        MakeQso(QStringLiteral("UA3AAA"), kEntityEuropeanRussia, kModeCw, QStringLiteral("20"));
    russian.Remarks = QStringLiteral("typed");
    EditQsoModel edit(russian);
    EditCdLookUp(form.lookups, edit.Fields());
    EXPECT_NE(edit.Fields().remarks, "typed");
    EXPECT_FALSE(edit.Fields().cqZone.isEmpty());
}

TEST(EditQsoLookups, QslMgrDbButton) {
    Form form;
    QsoRecord stored = MakeQso(QStringLiteral("5X1ABC"), 325, kModeCw, QStringLiteral("20"));
    stored.Name = QStringLiteral("Typed name");
    stored.Remarks = QStringLiteral("typed");

    form.managersOpen = false;
    EditQsoModel closed(stored);
    EditQslMgrDb(form.lookups, closed.Fields());
    EXPECT_EQ(closed.Fields().name, "Typed name");
    EditQsoModel missing(stored);
    form.managersOpen = true;
    EditQslMgrDb(form.lookups, missing.Fields());
    EXPECT_EQ(missing.Fields().name, "Typed name");
    EXPECT_EQ(form.Messages(),
              (QStringList{QStringLiteral("Open Qsl manager database first...\nClose edit window "
                                          "and press Shift+F7"),
                           QStringLiteral("Call is not in Qsl manager database...")}));

    // A hit copies every field, empty ones too.
    ASSERT_TRUE(form.managers.StoreQslManager(true, QStringLiteral("5X1ABC"), QStringLiteral("G3MGR"),
                                              QString(), QStringLiteral("Box 1"), QString(),
                                              QStringLiteral("Kampala"), QStringLiteral("via bureau")));
    EditQsoModel hit(stored);
    EditQslMgrDb(form.lookups, hit.Fields());
    EXPECT_EQ(hit.Fields().qslMgr, "G3MGR");
    EXPECT_EQ(hit.Fields().name, "");
    EXPECT_EQ(hit.Fields().address1, "Box 1");
    EXPECT_EQ(hit.Fields().qth, "Kampala");
    EXPECT_EQ(hit.Fields().remarks, "via bureau");
}
