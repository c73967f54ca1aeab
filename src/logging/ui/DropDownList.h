#pragma once
#include <QComboBox>

// A drop-down list that tells when its list is open, so the form can hold its clock and its
// report conversion meanwhile.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    void popupOpened(bool open);
};
