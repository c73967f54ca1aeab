#include "support/TempLogbook.h"

#include "logdb/DbEngine.h"
#include "logdb/LogbookSchema.h"

#include <gtest/gtest.h>

TempLogbook::TempLogbook() : path(dir.filePath(QStringLiteral("test.dat"))) {
    EXPECT_TRUE(BuildLogbookFile(path, &feedback)) << feedback.messages.join('\n').toStdString();
    EXPECT_TRUE(
        OpenDatabaseFile(db, path, true, &feedback, {QStringLiteral("setup"), QStringLiteral("logbook")}));
    EXPECT_TRUE(logbook.Open(&db, QStringLiteral("logbook")));
    set = std::make_unique<CDreloDbSet>(&db);
    EXPECT_TRUE(set->Open(&logbook)) << set->LastError().toStdString();
}

DaoBookmark TempLogbook::Add(const QString& call, double date, qint16 comboland, qint16 qslsent) {
    EXPECT_TRUE(set->AddNew());
    set->m.Call = call;
    set->m.Date = date;
    set->m.Comboland = comboland;
    set->m.Qslsent = qslsent;
    EXPECT_TRUE(set->Update()) << set->LastError().toStdString();
    return set->GetLastModifiedBookmark();
}
