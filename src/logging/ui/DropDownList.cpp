#include "logging/ui/DropDownList.h"

void DropDownList::showPopup() {
    Q_EMIT popupOpened(true);
    QComboBox::showPopup();
}

void DropDownList::hidePopup() {
    QComboBox::hidePopup();
    Q_EMIT popupOpened(false);
}
