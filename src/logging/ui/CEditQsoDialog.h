#pragma once
#include "logging/EditQsoModel.h"
#include "logging/ui/FormWidgets.h"

#include <QDialog>

class CDreloDoc;
class EntryLookups;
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
    // Adds "CD Look Up" (the callbook) and "Qsl mgr db" (the QSL-manager database).
    void SetLookups(const EntryLookups* lookups);

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void Connect();
    void Show();

    CDreloDoc* m_doc;
    EditQsoModel m_model;

    FormWidgets::QsoFields m_f;
};
