#pragma once
#include "settings/ui/CSetupPageBase.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class RangeSpinBox;

// "Main settings": own callsign and position, time offset, report page length, callbook CD.
class CSetupPage1 : public CSetupPageBase {
    Q_OBJECT
public:
    explicit CSetupPage1(QWidget* parent = nullptr);
    // The own locator follows the position shown.
    void Read(const DreloSettings& settings) override;
    // The coordinates are converted to numbers as they are taken.
    void Write(DreloSettings& settings) const override;
    QWidget* Invalid(QString* message) const override;

private:
    void ShowLocator();
    void LocatorEdited(const QString& locator);

    QLineEdit* m_callname;
    RangeSpinBox* m_utcOffset;
    RangeSpinBox* m_utcMinOffset;
    RangeSpinBox* m_linesPerPage;
    QCheckBox* m_askYesNo;
    QButtonGroup* m_labels;
    QButtonGroup* m_callbook;
    QLineEdit* m_callbookDrive;
    QLineEdit* m_latitude;
    QLineEdit* m_longitude;
    QLineEdit* m_locator;
};
