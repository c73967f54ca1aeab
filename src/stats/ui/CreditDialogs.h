#pragma once
#include "stats/AwardCredits.h"

#include <QDialog>
#include <array>

class QCheckBox;

// "Dxcc Award Credits": the number of credited entities per category.
class CCreditTotalsDialog : public QDialog {
    Q_OBJECT
public:
    CCreditTotalsDialog(const std::array<int, kCreditCategoryCount>& totals, QWidget* parent = nullptr);
};

// "Edit Dxcc Award Credit List": one entity's 16 credits as check boxes.
class CEditCreditDialog : public QDialog {
    Q_OBJECT
public:
    CEditCreditDialog(const QString& entity, const QString& prefix, const CreditRecord& credits,
                      QWidget* parent = nullptr);
    // The record as the boxes say: "x" ticked, a blank not.
    CreditRecord Credits() const;
    QCheckBox* Box(int category) const { return m_boxes[size_t(category)]; }

private:
    std::array<QCheckBox*, kCreditCategoryCount> m_boxes{};
};
