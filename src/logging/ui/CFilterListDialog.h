#pragma once
#include "logging/QsoFilter.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

// "Filter list": the conditions of a QSO list. It starts from the conditions the logbook's list
// had last; OK stores them with a "To" before "From" moved up to "From".
class CFilterListDialog : public QDialog {
    Q_OBJECT
public:
    explicit CFilterListDialog(const QsoFilter& start, QWidget* parent = nullptr);

    // The conditions as stored on OK.
    QsoFilter Filter() const;

private:
    void Build();
    void Show(const QsoFilter& filter);

    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QComboBox* m_mode = nullptr;
    QLineEdit* m_band = nullptr;
    QLineEdit* m_zone = nullptr;
    QComboBox* m_sent = nullptr;
    QComboBox* m_rcvd = nullptr;
    QLineEdit* m_mgr = nullptr;
    QCheckBox* m_iota = nullptr;
    QComboBox* m_country = nullptr;
    QLineEdit* m_remarks = nullptr;
};
