#pragma once
#include <QString>

class QWidget;

// The radio's own message boxes.
// "Application Error" with the stop icon and no owner: a serial port's failed call. A box with
// the same text that is still open is not shown twice.
void ShowSerialErrorBox(const QString& text);
// "Attention" with the exclamation icon: a port that cannot be opened.
void ShowAttentionBox(QWidget* parent, const QString& text);
