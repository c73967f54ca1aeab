#pragma once
#include <QColor>
#include <QGroupBox>

// A box of the contest window with one large text centred in it, drawn twice for a shadow: in
// the highlight colour shifted by (1, 6) pixels, then 5 pixels lower in its own colour, in bold
// Arial 32 pixels high.
class ContestNumberBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ContestNumberBox(const QString& title, QWidget* parent = nullptr);

    void SetText(const QString& text, const QColor& colour);
    const QString& Text() const { return m_text; }
    const QColor& Colour() const { return m_colour; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont BigFont() const;

    QString m_text;
    QColor m_colour;
};
