/*
 * Fills the QSO form fields from the callbook or from the QSL-manager database. Each result is
 * right-trimmed where the code says so and cut to the field's width. The entry-form functions are
 * quiet on a miss, while the "Edit Qso" functions show a message or let the lookup report.
 */
#include "logging/QsoLookups.h"

#include "callsign/SubdivisionOfCall.h"
#include "callsign/SubdivisionTable.h"
#include "common/UserFeedback.h"
#include "logging/EntryFields.h"
#include "logging/EntryLookups.h"
#include "logging/QslManagerSource.h"

namespace {

// Unlike trimmed(), this removes trailing blanks only; leading ones stay.
QString TrimmedRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

// Runs the callbook on the form's fields; the found texts are cut to the widths of the fields.
void RunCallbook(const EntryLookups& lookups, const QString& callsign, EntryFields& fields,
                 bool explicitLookup) {
    // The fill starts from the current field values, and whatever it holds after the lookup is
    // written back. The entity row is copied without any cut.
    CallbookFill fill{fields.name, fields.address1, fields.address2,
                      fields.qth,  fields.qslMgr,   fields.entity};
    lookups.Callbook(callsign, &fill, explicitLookup);
    fields.name = fill.name.left(FieldWidth::kName);
    fields.address1 = fill.address1.left(FieldWidth::kAddress);
    fields.address2 = fill.address2.left(FieldWidth::kAddress);
    fields.qth = fill.qth.left(FieldWidth::kQth);
    fields.qslMgr = fill.qslMgr.left(FieldWidth::kQslMgr);
    fields.entity = fill.entity;
}

} // namespace

void FillFromCallbook(const EntryLookups& lookups, EntryFields& fields) {
    // Calls of 1 or 2 characters are not looked up.
    if (fields.call.size() > 2)
        RunCallbook(lookups, fields.call, fields, false);
}

bool FillFromQslManagers(const EntryLookups& lookups, EntryFields& fields) {
    QslManagerSource* managers = lookups.QslManagers();
    QslManagerEntry entry;
    // On a miss, no database or an empty call, the fields are left untouched.
    if (!managers || fields.call.isEmpty() || !managers->LookupQslManager(fields.call, &entry))
        return false;
    fields.qslMgr = TrimmedRight(entry.qslMgr).left(FieldWidth::kQslMgr);
    const std::pair<QString*, const QString*> texts[] = {{&fields.name, &entry.name},
                                                         {&fields.address1, &entry.address1},
                                                         {&fields.address2, &entry.address2},
                                                         {&fields.qth, &entry.qth}};
    // The manager is always replaced. The four texts are replaced only by non-empty entries, but
    // every one of them is right-trimmed and cut again.
    for (const auto& [field, value] : texts) {
        if (!value->isEmpty())
            *field = *value;
        *field = TrimmedRight(*field).left(FieldWidth::kName);
    }
    return true;
}

void EditCdLookUp(const EntryLookups& lookups, EntryFields& fields) {
    const QString manager = fields.qslMgr.trimmed();
    // The manager is trimmed and compared with "DIRECT" ignoring case, so " direct " also looks up
    // the QSO's own call.
    if (!manager.isEmpty() && manager.compare(QLatin1String("DIRECT"), Qt::CaseInsensitive) != 0) {
        // The card goes to the manager: his address, but the QSO keeps its manager and entity.
        const QString keptManager = fields.qslMgr;
        const int keptEntity = fields.entity;
        RunCallbook(lookups, manager, fields, true);
        // The manager text is restored as typed, untrimmed, together with the QSO's entity, since
        // the lookup filled them with the manager's data.
        fields.qslMgr = keptManager;
        fields.entity = keptEntity;
    } else {
        RunCallbook(lookups, fields.call, fields, true);
    }
    const int row = SubdivisionOfCall(fields.entity, fields.call);
    // A callsign without a known subdivision leaves remarks and CQ zone as they were.
    if (row >= 0) {
        fields.remarks = SubdivisionName(row);
        fields.cqZone = SubdivisionCqZoneText(row);
    }
}

void EditQslMgrDb(const EntryLookups& lookups, EntryFields& fields) {
    QslManagerSource* managers = lookups.QslManagers();
    UserFeedback* feedback = lookups.Feedback();
    if (!managers) {
        // Without a feedback sink, the missing database fails with no message at all.
        if (feedback)
            feedback->ShowMessage(QLatin1String(kOpenQslManagerDbFirst));
        return;
    }
    QslManagerEntry entry;
    if (!managers->LookupQslManager(fields.call, &entry)) {
        if (feedback)
            feedback->ShowMessage(QLatin1String(kNotInQslManagerDb));
        return;
    }
    // Unlike FillFromQslManagers, empty database values overwrite the fields here, and remarks are
    // filled too.
    fields.qslMgr = TrimmedRight(entry.qslMgr).left(FieldWidth::kQslMgr);
    fields.name = TrimmedRight(entry.name).left(FieldWidth::kName);
    fields.address1 = TrimmedRight(entry.address1).left(FieldWidth::kAddress);
    fields.address2 = TrimmedRight(entry.address2).left(FieldWidth::kAddress);
    fields.qth = TrimmedRight(entry.qth).left(FieldWidth::kQth);
    fields.remarks = TrimmedRight(entry.remarks).left(FieldWidth::kRemarks);
}
