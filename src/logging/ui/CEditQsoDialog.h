#pragma once
#include "logging/EditQsoModel.h"

#include <QDialog>

class CDreloDoc;
class QDateEdit;
class QLineEdit;
class QTimeEdit;
class DropDownList;

// "Edit Qso": every field of one stored QSO. OK rewrites the record set's current row through
// the logbook document (its statistics move along); Cancel writes nothing.
class CEditQsoDialog : public QDialog {
    Q_OBJECT
public:
    CEditQsoDialog(const QsoRecord& stored, CDreloDoc* doc, QWidget* parent = nullptr);

    EditQsoModel& Model() { return m_model; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void Connect();
    void Show();

    CDreloDoc* m_doc;
    EditQsoModel m_model;

    QDateEdit* m_date;
    QTimeEdit* m_time;
    QLineEdit* m_call;
    QLineEdit* m_sent;
    QLineEdit* m_rcvd;
    QLineEdit* m_freq;
    QLineEdit* m_band;
    DropDownList* m_mode;
    QLineEdit* m_power;
    QLineEdit* m_grid;
    QLineEdit* m_qslMgr;
    QLineEdit* m_cqZone;
    DropDownList* m_qslSent;
    DropDownList* m_qslRcvd;
    QLineEdit* m_iota;
    QLineEdit* m_name;
    QLineEdit* m_qth;
    QLineEdit* m_address1;
    QLineEdit* m_address2;
    QLineEdit* m_remarks;
    DropDownList* m_country;
};
