#pragma once
#include <QLabel>

// A one-line label whose tab characters jump to fixed columns, so the worked/confirmed marks
// stand under their band titles. text() is the line as given, tabs included.
class TabbedLineLabel : public QLabel {
    Q_OBJECT
public:
    explicit TabbedLineLabel(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal TabDistance() const;
};
