#pragma once
#include "logdb/DaoRecordset.h"

#include <QString>
#include <functional>
#include <memory>

class CDreloDoc;

// The QSOs of one entity row in date order (index "LandIdx"), reading only the columns the
// oblast count needs: [Call], [Qslrcvd] and [Comboland].
class OblastWalk {
public:
    explicit OblastWalk(CDreloDoc& doc);
    ~OblastWalk();
    // Calls `visit(call, qslReceived)` for every QSO of `row`, the call without trailing blanks.
    void Walk(int row, const std::function<void(const QString& call, int qslReceived)>& visit);

private:
    class Set;
    std::unique_ptr<Set> m_set;
};
