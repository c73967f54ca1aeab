#include "logging/EarlierQsos.h"

#include "logdb/CDreloDbSet.h"
#include "logging/EntryFields.h"
#include "logging/EntryTextRules.h"

#include <algorithm>

namespace {

void TakeIfSet(QString& target, const QString& stored) {
    QString value = WithoutTrailingBlanks(stored);
    if (!value.isEmpty())
        target = std::move(value);
}

void ApplyIfSet(QString& field, const QString& value) {
    if (!value.isEmpty())
        field = value;
}

bool IsEmpty(CDreloDbSet& set) {
    set.SetCurrentIndex(QStringLiteral("DateIdx"));
    set.MoveFirst();
    return set.IsEOF();
}

// The sizes at which the operator is asked whether to go on.
bool AskAt(int listed, const ContinueListing& more) {
    if (listed != 1000 && listed != 10000 && listed != 25000)
        return true;
    return !more || more(listed);
}

// Walks from the current row while `same` holds, listing and collecting as the searches do.
template <typename Same>
std::vector<ListedQso> Walk(CDreloDbSet& set, const QString& call, bool listRows, const ContinueListing& more,
                            CopyBack* copyBack, Same same) {
    std::vector<ListedQso> rows;
    for (; !set.IsEOF() && same(set.m); set.MoveNext()) {
        if (copyBack && WithoutTrailingBlanks(set.m.Call) == call)
            copyBack->Take(set.m);
        if (!listRows)
            continue;
        rows.push_back(ListedQsoOf(set.GetBookmark(), set.m));
        if (!AskAt(int(rows.size()), more))
            break;
    }
    return rows;
}

} // namespace

QString MoreThanQuestion(int listed) {
    return QStringLiteral("There are more than %1 qso's\nContinue?").arg(listed);
}

void CopyBack::Take(const QsoRecord& qso) {
    TakeIfSet(qslMgr, qso.Qslmgr);
    TakeIfSet(name, qso.Name);
    TakeIfSet(address1, qso.Address1);
    TakeIfSet(address2, qso.Address2);
    TakeIfSet(qth, qso.Qth);
    TakeIfSet(iota, qso.Iota);
}

void CopyBack::ApplyTo(EntryFields& fields) const {
    ApplyIfSet(fields.qslMgr, qslMgr);
    ApplyIfSet(fields.name, name);
    ApplyIfSet(fields.address1, address1);
    ApplyIfSet(fields.address2, address2);
    ApplyIfSet(fields.qth, qth);
    ApplyIfSet(fields.iota, iota);
}

namespace EarlierQsos {

std::vector<ListedQso> Latest(CDreloDbSet& set, int count) {
    std::vector<ListedQso> rows;
    if (!set.SetCurrentIndex(QStringLiteral("DateIdx")))
        return rows;
    for (set.MoveLast(); !set.IsBOF() && int(rows.size()) < count; set.MovePrev())
        rows.push_back(ListedQsoOf(set.GetBookmark(), set.m));
    return rows;
}

std::vector<ListedQso> ByCallPrefix(CDreloDbSet& set, const QString& call, bool listRows,
                                    const ContinueListing& more, CopyBack* copyBack) {
    if (IsEmpty(set) || !set.SetCurrentIndex(QStringLiteral("CallIdx")) ||
        !set.Seek(QStringLiteral(">="), {call}))
        return {};
    return Walk(set, call, listRows, more, copyBack,
                [&](const QsoRecord& q) { return q.Call.left(call.size()) == call; });
}

std::vector<ListedQso> ByCountry(CDreloDbSet& set, int entity, const QString& call, bool listRows,
                                 const ContinueListing& more, CopyBack* copyBack) {
    if (IsEmpty(set) || !set.SetCurrentIndex(QStringLiteral("LandIdx")) ||
        !set.Seek(QStringLiteral(">="), {entity}))
        return {};
    std::vector<ListedQso> rows =
        Walk(set, call, listRows, more, copyBack, [&](const QsoRecord& q) { return q.Comboland == entity; });
    std::reverse(rows.begin(), rows.end());
    return rows;
}

std::vector<ListedQso> MarkedSent(CDreloDbSet& set, int state) {
    std::vector<ListedQso> rows;
    if (!set.SetCurrentIndex(QStringLiteral("QslSentIdx")) || !set.Seek(QStringLiteral(">="), {state}))
        return rows;
    for (; !set.IsEOF() && set.m.Qslsent == state; set.MoveNext())
        rows.push_back(ListedQsoOf(set.GetBookmark(), set.m));
    return rows;
}

} // namespace EarlierQsos
