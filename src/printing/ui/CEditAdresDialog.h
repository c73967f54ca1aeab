#pragma once
#include "printing/Envelope.h"

#include <QDialog>
#include <array>

class QLineEdit;
class QSpinBox;

// "Edit Adres": the five address lines of the envelope and where both blocks stand.
class CEditAdresDialog : public QDialog {
    Q_OBJECT
public:
    CEditAdresDialog(const Envelope& envelope, QWidget* parent = nullptr);
    // The envelope with the dialog's values.
    Envelope Edited(Envelope envelope) const;

private:
    std::array<QLineEdit*, 5> m_lines{};
    QSpinBox* m_senderLeft;
    QSpinBox* m_senderTop;
    QSpinBox* m_senderLineHeight;
    QSpinBox* m_addressLeft;
    QSpinBox* m_addressTop;
    QSpinBox* m_addressLineHeight;
};
