#pragma once
#include <QColor>
#include <QDialog>
#include <QFont>

class QComboBox;
class QFontDialog;

// The font dialog of the edit window: face, size, style and effects, and the text colour from
// the sixteen standard colours (a colour outside them is offered as "Custom").
class CFontColorDialog : public QDialog {
    Q_OBJECT
public:
    CFontColorDialog(const QFont& font, const QColor& color, QWidget* parent = nullptr);

    QFont SelectedFont() const;
    QColor SelectedColor() const;
    // Used by the dialog's own widgets and by tests that answer it.
    void SetSelection(const QFont& font, const QColor& color);

private:
    QFontDialog* m_fonts;
    QComboBox* m_colors;
};
