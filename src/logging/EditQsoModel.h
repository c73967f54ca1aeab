#pragma once
#include "logging/EntryFields.h"

class CDreloDoc;

// The logic of the "Edit Qso" dialog: the fields of one stored QSO, the rules that run while
// they are edited, and writing the QSO back over its row.
class EditQsoModel {
public:
    // Starts from the stored QSO (the record set's current row).
    explicit EditQsoModel(const QsoRecord& stored);

    EntryFields& Fields() { return m_fields; }
    const EntryFields& Fields() const { return m_fields; }

    // The callsign as the form keeps it; a new callsign selects its entity row.
    void CallEdited(const QString& typed);
    // A new frequency sets the band.
    void FrequencyEdited(const QString& frequency);
    void LeaveIota();

    // The QSO as it would be written. Whatever the operator left untouched is written back as
    // stored: the exact date value when date and time were not changed, and list values that
    // the dialog's lists cannot show (-1 in the fields).
    QsoRecord Record() const;
    // False when a text is longer than its column.
    bool FitsColumns() const { return m_fields.FitsColumns(); }
    // OK: rewrites the current row and moves its statistics from the old to the new values.
    bool Commit(CDreloDoc& doc) const;

private:
    QsoRecord m_stored;
    EntryFields m_fields;
};
