#include "common/UserFeedback.h"
#include "interchange/CQslMgrDoc.h"
#include "interchange/QslMgrImport.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct QslMgrFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("QslMgr.mdb"));
    RecordingFeedback feedback;
    CQslMgrDoc doc{&feedback};
    QslMgrFile() { EXPECT_TRUE(doc.OnOpenDocument(path)) << feedback.messages.join('|').toStdString(); }

    QString Write(const QString& name, const QByteArray& bytes) const {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }
    int Count() {
        DaoRecordset* set = doc.Set();
        return int(set->GetRecordCount());
    }
};

QString SchemaOf(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT group_concat(name, ',') FROM (SELECT name FROM sqlite_master ORDER BY name)",
                       -1, &stmt, nullptr);
    QString names;
    if (sqlite3_step(stmt) == SQLITE_ROW)
        names = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return names;
}

} // namespace

TEST(QslMgrDatabase, MadeWithItsTableAndIndexWhenMissing) {
    QslMgrFile file;
    EXPECT_EQ(SchemaOf(file.path), "DxCallIdx,qslmgr");
    const DaoTableDef* table = nullptr;
    DaoTableDef def;
    ASSERT_TRUE(def.Open(&file.doc.Database(), QStringLiteral("qslmgr")));
    table = &def;
    QStringList columns;
    for (const DbFieldInfo& f : table->Fields())
        columns << QStringLiteral("%1:%2").arg(f.name).arg(f.size);
    EXPECT_EQ(columns.join(' '), "DxCall:12 QslMgr:12 Name:30 Address1:30 Address2:30 Qth:30 Remarks:30");
    ASSERT_NE(table->Index(QStringLiteral("DxCallIdx")), nullptr);
    EXPECT_EQ(file.doc.Set()->GetCurrentIndex(), "DxCallIdx");
}

TEST(QslMgrDatabase, StoreLookUpChangeAndDelete) {
    QslMgrFile file;
    CQslMgrDoc& doc = file.doc;
    ASSERT_TRUE(doc.StoreQslManager(true, QStringLiteral("5X1ABC"), QStringLiteral("G3MGR"),
                                    QStringLiteral("Amos"), QString(), QString(), QStringLiteral("Kampala"),
                                    QStringLiteral("direct ok")));
    ASSERT_TRUE(doc.StoreQslManager(true, QStringLiteral("5X1ABD"), QStringLiteral("PA0MGR"), QString(),
                                    QString(), QString(), QString(), QString()));
    QslManagerEntry entry;
    // A call typed in lower case finds the entry stored in capitals; a neighbour is not a hit.
    ASSERT_TRUE(doc.LookupQslManager(QStringLiteral("5x1abc"), &entry));
    EXPECT_EQ(entry.qslMgr, "G3MGR");
    EXPECT_EQ(entry.name, "Amos");
    EXPECT_EQ(entry.qth, "Kampala");
    EXPECT_EQ(entry.remarks, "direct ok");
    EXPECT_FALSE(doc.LookupQslManager(QStringLiteral("5X1AB"), &entry));
    EXPECT_FALSE(doc.LookupQslManager(QStringLiteral("5X1ABE"), &entry));
    EXPECT_FALSE(doc.LookupQslManager(QStringLiteral("ZZ9ZZ"), &entry));

    // Every value is cut to its column.
    ASSERT_TRUE(doc.LookupQslManager(QStringLiteral("5X1ABC")));
    ASSERT_TRUE(doc.StoreQslManager(false, QStringLiteral("5X1ABC"), QStringLiteral("G3MGRXXXXXXXXXXX"),
                                    QString(40, QLatin1Char('n')), QStringLiteral("a1"), QStringLiteral("a2"),
                                    QStringLiteral("q"), QStringLiteral("r")));
    ASSERT_TRUE(doc.LookupQslManager(QStringLiteral("5X1ABC"), &entry));
    EXPECT_EQ(entry.qslMgr, "G3MGRXXXXXXX");
    EXPECT_EQ(entry.name, QString(30, QLatin1Char('n')));
    EXPECT_EQ(file.Count(), 2);

    ASSERT_TRUE(doc.LookupQslManager(QStringLiteral("5X1ABC")));
    ASSERT_TRUE(doc.DeleteCurrent());
    EXPECT_FALSE(doc.LookupQslManager(QStringLiteral("5X1ABC")));
    EXPECT_EQ(file.Count(), 1);

    // The entries are in the file, not only in memory.
    doc.Close();
    CQslMgrDoc again(&file.feedback);
    ASSERT_TRUE(again.OnOpenDocument(file.path));
    ASSERT_TRUE(again.LookupQslManager(QStringLiteral("5X1ABD"), &entry));
    EXPECT_EQ(entry.qslMgr, "PA0MGR");
}

TEST(QslMgrDatabase, AFileThatIsNoQslManagerDatabase) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QslMgr.mdb"));
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(8192, 'j'));
    junk.close();
    RecordingFeedback feedback;
    CQslMgrDoc doc(&feedback);
    EXPECT_FALSE(doc.OnOpenDocument(path));
    ASSERT_EQ(feedback.messages.size(), 1);
    EXPECT_TRUE(feedback.messages.front().startsWith(QStringLiteral("Couldn't open database--Exception: ")));
    EXPECT_FALSE(doc.LookupQslManager(QStringLiteral("K1ABC")));
    EXPECT_EQ(QFile(path).size(), 8192);
}

TEST(QslMgrImport, KeldoColumns) {
    // 0: the quote, 1-6 call, 8-57 name, 58-87 address 1, 88-117 address 2, 118-152 QTH.
    const QString line = QLatin1Char('"') + QStringLiteral("9M6XRO").leftJustified(7) +
                         QStringLiteral("Steve Telenius-Lowe").leftJustified(50) +
                         QStringLiteral("PO Box 1").leftJustified(30) +
                         QStringLiteral("Apartado").leftJustified(30) +
                         QStringLiteral("Kota Kinabalu").leftJustified(35) + QStringLiteral("\"X");
    ASSERT_EQ(line.size(), 155);
    QslMgrImportRecord r;
    ASSERT_TRUE(ParseKeldoLine(line, &r));
    EXPECT_EQ(r.call, "9M6XRO");
    EXPECT_EQ(r.name, "Steve Telenius-Lowe");
    EXPECT_EQ(r.address1, "PO Box 1");
    EXPECT_EQ(r.address2, "Apartado");
    EXPECT_EQ(r.qth, "Kota Kinabalu");
    EXPECT_TRUE(r.qslMgr.isEmpty() && r.remarks.isEmpty());
    // 154 characters are enough, 153 are not; a line must begin with the quote.
    EXPECT_TRUE(ParseKeldoLine(line.left(154), &r));
    EXPECT_FALSE(ParseKeldoLine(line.left(153), &r));
    EXPECT_FALSE(ParseKeldoLine(QLatin1Char(' ') + line.mid(1), &r));
}

TEST(QslMgrImport, SeparatedFields) {
    const struct {
        const char* line;
        QChar separator;
        QStringList fields; // call, manager, name, address1, address2, qth, remarks
    } cases[] = {
        {"5X1ABC,G3MGR,,,,", QLatin1Char(','), {"5X1ABC", "G3MGR", "", "", "", "", ""}},
        {"5X1ABC,G3MGR,Amos,Box 1,Kampala,QSL via bureau, or direct",
         QLatin1Char(','),
         {"5X1ABC", "G3MGR", "Amos", "Box 1", "", "Kampala", "QSL via bureau, or direct"}},
        // A missing separator: the field runs to the end of the line, the rest stay empty.
        {"5X1ABC", QLatin1Char(','), {"5X1ABC", "", "", "", "", "", ""}},
        {"5X1ABC;G3MGR", QLatin1Char(','), {"5X1ABC;G3MGR", "", "", "", "", "", ""}},
        {"5X1ABC;G3MGR;Amos", QLatin1Char(';'), {"5X1ABC", "G3MGR", "Amos", "", "", "", ""}},
        {"5X1ABC\tG3MGR\t\tStreet\tTown\tnote",
         QLatin1Char('\t'),
         {"5X1ABC", "G3MGR", "", "Street", "", "Town", "note"}},
        // An address over 30 characters goes on in the second line.
        {",,,1234567890123456789012345678901 Rest of it,,",
         QLatin1Char(','),
         {"", "", "", "123456789012345678901234567890", "1 Rest of it", "", ""}},
    };
    for (const auto& c : cases) {
        QslMgrImportRecord r;
        ASSERT_TRUE(ParseSeparatedLine(QString::fromUtf8(c.line), c.separator, &r)) << c.line;
        EXPECT_EQ((QStringList{r.call, r.qslMgr, r.name, r.address1, r.address2, r.qth, r.remarks}), c.fields)
            << c.line;
    }
    QslMgrImportRecord r;
    EXPECT_FALSE(ParseSeparatedLine(QStringLiteral("   "), QLatin1Char(','), &r));
}

TEST(QslMgrImport, ImportingTwiceLeavesOneEntryPerCall) {
    QslMgrFile file;
    const QString csv = file.Write(QStringLiteral("managers.txt"), "5X1ABC,G3MGR,,,,\r\n"
                                                                   "9M6XRO,M0URX,Steve,,Kota Kinabalu,\r\n"
                                                                   "\r\n"
                                                                   "T32XX;W7MGR\r\n");
    std::vector<std::pair<QString, int>> shown;
    QslMgrImportResult result =
        ImportQslManagers(file.doc, csv, QslMgrFileType::Separated, QLatin1Char(','),
                          [&](const QString& call, int n) { shown.emplace_back(call, n); });
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(result.records, 3);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2], std::make_pair(QStringLiteral("T32XX;W7MGR"), 3));
    result = ImportQslManagers(file.doc, csv, QslMgrFileType::Separated, QLatin1Char(','));
    EXPECT_EQ(result.records, 3);
    EXPECT_EQ(file.Count(), 3);
    QslManagerEntry entry;
    ASSERT_TRUE(file.doc.LookupQslManager(QStringLiteral("5X1ABC"), &entry));
    EXPECT_EQ(entry.qslMgr, "G3MGR");
    EXPECT_TRUE(entry.name.isEmpty() && entry.qth.isEmpty());

    // A later file overwrites an entry with its values, empty ones included.
    const QString update = file.Write(QStringLiteral("update.txt"), "9m6xro,W1NEW\n");
    ASSERT_EQ(ImportQslManagers(file.doc, update, QslMgrFileType::Separated, QLatin1Char(',')).records, 1);
    EXPECT_EQ(file.Count(), 3);
    ASSERT_TRUE(file.doc.LookupQslManager(QStringLiteral("9M6XRO"), &entry));
    EXPECT_EQ(entry.qslMgr, "W1NEW");
    EXPECT_TRUE(entry.name.isEmpty());
}

TEST(QslMgrImport, KeldoFileWithOtherLinesAndEncodings) {
    QslMgrFile file;
    QByteArray keldo = "KELDO calls data\r\n\"short line\"\r\n";
    keldo += '"' + QByteArray("EA8XYZ").leftJustified(7) + QByteArray("Jos\xe9 P\xe9rez").leftJustified(50) +
             QByteArray("Calle 1").leftJustified(30) + QByteArray().leftJustified(30) +
             QByteArray("Las Palmas").leftJustified(35) + "\"\r\n";
    const QString path = file.Write(QStringLiteral("calls.dat"), keldo);
    const QslMgrImportResult result = ImportQslManagers(file.doc, path, QslMgrFileType::Keldo);
    EXPECT_EQ(result.records, 1);
    QslManagerEntry entry;
    ASSERT_TRUE(file.doc.LookupQslManager(QStringLiteral("EA8XYZ"), &entry));
    EXPECT_EQ(entry.name, QString::fromUtf8("Jos\u00e9 P\u00e9rez"));
    EXPECT_EQ(entry.qth, "Las Palmas");
    EXPECT_FALSE(
        ImportQslManagers(file.doc, file.dir.filePath(QStringLiteral("missing.dat")), QslMgrFileType::Keldo)
            .opened);
}
