#pragma once
#include <QWidget>

// The squelch meter "SQ": the signal level 0..100 as a bar from the bottom, yellow above the
// threshold and grey below it, with the threshold line. A click sets the threshold.
class SquelchMeter : public QWidget {
    Q_OBJECT
public:
    explicit SquelchMeter(QWidget* parent = nullptr);
    void SetLevel(int level);
    int Level() const { return m_level; }
    void SetThreshold(int percent);
    int Threshold() const { return m_threshold; }

Q_SIGNALS:
    void thresholdChosen(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_level = 0;
    int m_threshold = 25;
};
