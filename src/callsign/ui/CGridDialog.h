#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QSpinBox;

// "Grid": turns a position in degrees and minutes into a six-character locator.
class CGridDialog : public QDialog {
    Q_OBJECT
public:
    explicit CGridDialog(QWidget* parent = nullptr);

    // The locator shown beside the button; empty until the button was pressed.
    QString Locator() const;
    // Starts at a position in decimal degrees (latitude north positive, longitude west positive,
    // as the setup sheet keeps the own position), to the nearest minute, with its locator shown.
    void ShowPosition(double latitude, double longitude);

private:
    void ComputeLocator();

    QComboBox* m_latHemisphere;
    QSpinBox* m_latDegrees;
    QSpinBox* m_latMinutes;
    QComboBox* m_lonHemisphere;
    QSpinBox* m_lonDegrees;
    QSpinBox* m_lonMinutes;
    QLabel* m_locator;
};
