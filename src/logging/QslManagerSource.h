#pragma once
#include <QString>

// One entry of the QSL-manager database: a DX call's QSL route.
struct QslManagerEntry {
    QString qslMgr;
    QString name;
    QString address1;
    QString address2;
    QString qth;
    QString remarks;
};

// The open QSL-manager database as the QSO windows and the imports ask it. The database itself
// lives in interchange; its window's document offers this.
class QslManagerSource {
public:
    virtual ~QslManagerSource() = default;
    // Finds the entry of a callsign (without regard to case); the texts without trailing blanks.
    virtual bool LookupQslManager(const QString& call, QslManagerEntry* entry) = 0;
};
