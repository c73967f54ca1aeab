#pragma once
#include "logging/ContestList.h"

#include <QDateTime>
#include <QDialog>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTimeEdit;

// The small dialog of the contest window: "&Date", "&Time", "&Call", "&Band" and "&Mode" of a
// list row; for "Load list out of the database" only the date and time of the first QSO.
class CContestQsoDialog : public QDialog {
    Q_OBJECT
public:
    // Editing a row: its date and time are read from its texts; its mode is selected when its
    // text is a mode name.
    CContestQsoDialog(const ContestRow& row, QWidget* parent = nullptr);
    // Asking for a moment, starting at `start`.
    CContestQsoDialog(const QDateTime& start, QWidget* parent = nullptr);

    // The edited row. A mode list without a selection (a row whose mode text was no mode name)
    // keeps the row's old mode text.
    ContestRow Row() const;
    // The moment of the date and time fields, to the second.
    QDateTime Moment() const;

private:
    void Build(bool wholeRow);

    ContestRow m_row;
    QDateEdit* m_date = nullptr;
    QTimeEdit* m_time = nullptr;
    QLineEdit* m_call = nullptr;
    QLineEdit* m_band = nullptr;
    QComboBox* m_mode = nullptr;
};
