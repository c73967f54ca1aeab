#include "designer/CFontColorDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

struct NamedColor {
    const char* name;
    QRgb rgb;
};

constexpr NamedColor kColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x800000},  {"Green", 0x008000}, {"Olive", 0x808000},
    {"Navy", 0x000080},   {"Purple", 0x800080},  {"Teal", 0x008080},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0xFF0000},     {"Lime", 0x00FF00},  {"Yellow", 0xFFFF00},
    {"Blue", 0x0000FF},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0x00FFFF},  {"White", 0xFFFFFF},
};

QIcon Swatch(const QColor& color) {
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    return QIcon(pixmap);
}

} // namespace

CFontColorDialog::CFontColorDialog(const QFont& font, const QColor& color, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("fontColorDialog"));
    setWindowTitle(tr("Font"));

    m_fonts = new QFontDialog(this);
    m_fonts->setObjectName(QStringLiteral("fontChooser"));
    m_fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fonts->setWindowFlags(Qt::Widget);

    m_colors = new QComboBox(this);
    m_colors->setObjectName(QStringLiteral("colorCombo"));
    for (const NamedColor& c : kColors)
        m_colors->addItem(Swatch(QColor(c.rgb)), tr(c.name), QColor(c.rgb));

    auto* colorRow = new QFormLayout;
    colorRow->addRow(tr("&Color:"), m_colors);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_fonts);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
    SetSelection(font, color);
}

void CFontColorDialog::SetSelection(const QFont& font, const QColor& color) {
    m_fonts->setCurrentFont(font);
    int index = m_colors->findData(color);
    if (index < 0) {
        const int custom = m_colors->findText(tr("Custom"));
        if (custom >= 0)
            m_colors->removeItem(custom);
        m_colors->addItem(Swatch(color), tr("Custom"), color);
        index = m_colors->count() - 1;
    }
    m_colors->setCurrentIndex(index);
}

QFont CFontColorDialog::SelectedFont() const {
    return m_fonts->currentFont();
}

QColor CFontColorDialog::SelectedColor() const {
    return m_colors->currentData().value<QColor>();
}
