#pragma once
#include "radio/CatProtocol.h"

#include <QPointer>
#include <QWidget>
#include <array>

class CatControl;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The transceiver window: a keypad for the frequency in hertz with "Ent" for VFO A or B, two
// columns of filter buttons and ten mode buttons, each sent to the radio as the configured model
// takes it. For a model the window does not drive, the buttons only change their own state.
// The digit keys, Backspace and Enter work as the keypad does.
class CTransceiverView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxDigits = 11;

    explicit CTransceiverView(CatControl* cat, QWidget* parent = nullptr);

    // The keypad.
    void AppendDigit(int digit);
    void DeleteDigit();
    void OnEnter();
    // The digits typed (hertz) and the entry as shown ("14.025.000").
    QString Digits() const { return m_digits; }
    static QString ShownEntry(const QString& digits);

    void OnFilter(int column, int row);
    void OnMode(TrxCommands::ModeButton button);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* Button(const QString& text, const QString& objectName);
    void Send(const std::optional<CatCommand>& command);
    void ShowEntry();

    QPointer<CatControl> m_cat;
    QString m_digits;
    QLineEdit* m_entry;
    QCheckBox* m_vfoB;
    std::array<QButtonGroup*, 2> m_filters{};
    QButtonGroup* m_modes;
};
