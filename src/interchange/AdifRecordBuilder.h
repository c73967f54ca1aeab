#pragma once
#include "interchange/TextEncoding.h"
#include "logdb/QsoRecord.h"

#include <QByteArrayView>
#include <QDate>
#include <QStringList>

// A finished imported QSO and the error lines it gave ("30-12-1899 00:00 PA0ABC - Check operating
// mode"), without line ends.
struct AdifImportedQso {
    QsoRecord qso;
    QStringList errors;
};

// Builds one logbook QSO from the fields of one ADIF record: takes the fields the logbook knows,
// converts their values, and at the record's end fills what is missing from the program's own
// knowledge (reports, band or frequency, entity, CQ zone and Russian oblast) and cuts every value
// to its column's width.
class AdifRecordBuilder {
public:
    explicit AdifRecordBuilder(TextEncoding encoding = TextEncoding::Utf8);

    void SetEncoding(TextEncoding encoding) { m_encoding = encoding; }

    // One field: its name (any case), its data, and the rest of its line after the ">" (the date
    // and time are read from their fixed characters there, whatever length was declared).
    // cutAtRecordEnd: the declared length ran into the record's <EOR> (the record gets an error
    // line).
    void AddField(QByteArrayView name, QByteArrayView data, QByteArrayView rest, bool cutAtRecordEnd = false);

    // True when no field the logbook knows came since the last reset.
    bool IsEmpty() const { return !m_anyField; }

    // Finishes the record and starts a new one.
    AdifImportedQso Finish();
    void Reset();

private:
    QString Decode(QByteArrayView data) const;

    TextEncoding m_encoding;
    bool m_anyField = false;
    QDate m_date; // invalid: the zero date
    int m_minutes = 0;
    // Error texts found while the fields came in; written with the record's date, time and call.
    QStringList m_problems;
    QString m_call, m_name, m_qth, m_address, m_comment, m_iota, m_band, m_cqzone, m_freq, m_grid, m_power,
        m_qslmgr, m_rstReceived, m_rstSent;
    int m_qslReceived = 0;
    int m_qslSent = 1;
    int m_mode = -1;
    int m_entity = 0;
    bool m_stateSeen = false;
};
