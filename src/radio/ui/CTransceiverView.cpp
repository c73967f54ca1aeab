/*
 * A keypad window for the transceiver. Digits from the buttons or the keyboard collect in m_digits
 * and show, dotted, in a read-only entry. Enter sends them as a keypad command for VFO A or B and
 * clears the entry. Two exclusive columns of filter buttons and one group of mode buttons send
 * filter and mode commands. Each command comes from the CatControl's Commands(), which gives none
 * for models without these commands, and Send passes a command on only while the control is
 * configured.
 */
#include "radio/ui/CTransceiverView.h"

#include "radio/CatControl.h"
#include "radio/TrxModels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The two columns differ only in the last row (Thru, 6.0k); a button's row is its id and the row
// passed to FilterCommand.
const char* const kFilterTexts[2][CatProtocol::kFilterRows] = {{"250", "500", "2.0k", "2.4k", "Thru"},
                                                               {"250", "500", "2.0k", "2.4k", "6.0k"}};
// The order is that of the ModeButton values, since a button's index here is its id and is passed
// to ModeCommand.
const char* const kModeTexts[TrxCommands::kModeButtonCount] = {
    "lsb", "usb", "cw", "cw-r", "am", "fm", "rtty-lsb", "rtty-usb", "pkt-lsb", "pkt-fm"};
} // namespace

CTransceiverView::CTransceiverView(CatControl* cat, QWidget* parent) : QWidget(parent), m_cat(cat) {
    setObjectName(QStringLiteral("CTransceiverView"));
    // Without a CatControl the title is that of the FT-1000MP.
    setWindowTitle(TrxWindowTitle(cat ? cat->Model() : kTrxFt1000mp));
    // Strong focus lets keyPressEvent receive digit keys.
    setFocusPolicy(Qt::StrongFocus);

    m_entry = new QLineEdit(this);
    m_entry->setObjectName(QStringLiteral("FrequencyEntry"));
    // Read-only and unfocusable, so typing reaches the view's keyPressEvent and not the edit.
    m_entry->setReadOnly(true);
    m_entry->setFocusPolicy(Qt::NoFocus);
    m_entry->setAlignment(Qt::AlignRight);
    m_entry->setToolTip(QStringLiteral("Frequency in Hz"));
    m_vfoB = new QCheckBox(QStringLiteral("Vfo B"), this);
    m_vfoB->setObjectName(QStringLiteral("VfoB"));

    auto* keypad = new QGridLayout;
    keypad->setSpacing(2);
    for (int digit = 1; digit <= 9; ++digit) {
        QPushButton* key = Button(QString::number(digit), QStringLiteral("Key%1").arg(digit));
        connect(key, &QPushButton::clicked, this, [this, digit] { AppendDigit(digit); });
        // Digit 1 goes to row 0, column 0; 5 to row 1, column 1; 9 to row 2, column 2. Row 3 holds
        // C->, 0 and Ent.
        keypad->addWidget(key, (digit - 1) / 3, (digit - 1) % 3);
    }
    QPushButton* back = Button(QStringLiteral("C->"), QStringLiteral("KeyBack"));
    QPushButton* zero = Button(QStringLiteral("0"), QStringLiteral("Key0"));
    QPushButton* enter = Button(QStringLiteral("Ent"), QStringLiteral("KeyEnter"));
    connect(back, &QPushButton::clicked, this, &CTransceiverView::DeleteDigit);
    connect(zero, &QPushButton::clicked, this, [this] { AppendDigit(0); });
    connect(enter, &QPushButton::clicked, this, &CTransceiverView::OnEnter);
    keypad->addWidget(back, 3, 0);
    keypad->addWidget(zero, 3, 1);
    keypad->addWidget(enter, 3, 2);

    // Push-like check boxes: pressing one clears the others of its group and stays down.
    auto* filterBox = new QGroupBox(QStringLiteral("Filters"), this);
    auto* filters = new QGridLayout(filterBox);
    filters->setSpacing(2);
    for (int column = 0; column < 2; ++column) {
        // One group per column: a QButtonGroup is exclusive by default, so each column keeps one
        // filter down independently of the other.
        m_filters[size_t(column)] = new QButtonGroup(this);
        for (int row = 0; row < CatProtocol::kFilterRows; ++row) {
            QPushButton* b = Button(QLatin1String(kFilterTexts[column][row]),
                                    QStringLiteral("Filter%1_%2").arg(column + 1).arg(row));
            b->setCheckable(true);
            m_filters[size_t(column)]->addButton(b, row);
            filters->addWidget(b, row, column);
        }
        connect(m_filters[size_t(column)], &QButtonGroup::idClicked, this,
                [this, column](int row) { OnFilter(column, row); });
    }
    auto* modeBox = new QGroupBox(QStringLiteral("Mode"), this);
    auto* modes = new QGridLayout(modeBox);
    modes->setSpacing(2);
    m_modes = new QButtonGroup(this);
    for (int i = 0; i < TrxCommands::kModeButtonCount; ++i) {
        QPushButton* b =
            Button(QLatin1String(kModeTexts[i]), QStringLiteral("Mode_%1").arg(QLatin1String(kModeTexts[i])));
        b->setCheckable(true);
        m_modes->addButton(b, i);
        // Row i % 5, column i / 5: "lsb" to "am" fill column 0, "fm" to "pkt-fm" column 1.
        modes->addWidget(b, i % 5, i / 5);
    }
    connect(m_modes, &QButtonGroup::idClicked, this, [this](int id) { OnMode(TrxCommands::ModeButton(id)); });

    auto* top = new QHBoxLayout;
    top->addWidget(m_entry, 1);
    top->addWidget(m_vfoB);
    auto* keypadColumn = new QVBoxLayout;
    keypadColumn->addLayout(top);
    keypadColumn->addLayout(keypad);
    keypadColumn->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addLayout(keypadColumn, 3);
    layout->addWidget(filterBox, 2);
    layout->addWidget(modeBox, 3);
    ShowEntry();
}

QPushButton* CTransceiverView::Button(const QString& text, const QString& objectName) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(objectName);
    button->setFocusPolicy(Qt::NoFocus); // the view keeps the keyboard for the keypad
    button->setMinimumWidth(10);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return button;
}

// "1234" becomes "1.234", and "14070000" becomes "14070.000" and then "14.070.000".
QString CTransceiverView::ShownEntry(const QString& digits) {
    // A dot before the last three digits (kHz) and before the three before them (MHz).
    QString shown = digits;
    if (digits.size() > 3)
        shown.insert(shown.size() - 3, QLatin1Char('.'));
    // The offset is 7, not 6, because of the dot already inserted.
    if (digits.size() > 6)
        shown.insert(shown.size() - 7, QLatin1Char('.'));
    return shown;
}

void CTransceiverView::ShowEntry() {
    m_entry->setText(ShownEntry(m_digits));
}

void CTransceiverView::AppendDigit(int digit) {
    // Digits beyond kMaxDigits are ignored.
    if (m_digits.size() >= kMaxDigits || digit < 0 || digit > 9)
        return;
    m_digits += QChar('0' + digit);
    ShowEntry();
}

void CTransceiverView::DeleteDigit() {
    // On an empty entry chop does nothing.
    m_digits.chop(1);
    ShowEntry();
}

void CTransceiverView::OnEnter() {
    if (m_cat)
        Send(m_cat->Commands().KeypadCommand(m_digits, m_vfoB->isChecked()));
    // The entry is cleared whether or not a command was sent.
    m_digits.clear();
    ShowEntry();
}

void CTransceiverView::OnFilter(int column, int row) {
    if (column < 0 || column > 1)
        return;
    // Checks the button also when OnFilter is called directly; the click itself already checks it.
    if (QAbstractButton* b = m_filters[size_t(column)]->button(row))
        b->setChecked(true);
    if (m_cat)
        Send(m_cat->Commands().FilterCommand(column, row));
}

void CTransceiverView::OnMode(TrxCommands::ModeButton button) {
    if (QAbstractButton* b = m_modes->button(button))
        b->setChecked(true);
    if (m_cat)
        Send(m_cat->Commands().ModeCommand(button));
}

void CTransceiverView::Send(const std::optional<CatCommand>& command) {
    // A model without window commands returns no command, so nothing is sent.
    if (command && m_cat && m_cat->IsConfigured())
        m_cat->Send(*command);
}

void CTransceiverView::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Qt::Key_0 to Qt::Key_9 are consecutive, so the difference is the digit; any other key goes
    // to QWidget's handling.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        AppendDigit(key - Qt::Key_0);
    else if (key == Qt::Key_Backspace)
        DeleteDigit();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        OnEnter();
    else
        QWidget::keyPressEvent(event);
}
