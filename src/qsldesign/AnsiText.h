#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Texts in design files are stored in the Windows-1252 code page, the one the cards were always
// made with. Characters it cannot hold are stored as '?'.
QString DecodeAnsi(QByteArrayView bytes);
QByteArray EncodeAnsi(const QString& text);
