#pragma once
#include <QByteArrayView>
#include <QString>

// Files from other programs: UTF-8 when every byte sequence in them is valid UTF-8, otherwise
// Windows-1252, the code page of the older Windows loggers.
enum class TextEncoding { Utf8, Windows1252 };

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool IsValidUtf8(QByteArrayView bytes);

// The encoding a whole file is read in.
TextEncoding DetectTextEncoding(QByteArrayView bytes);

// Decodes field data. Control characters (NUL, tab, escape ...) become blanks so that they never
// reach a logbook column or a line of a text file.
QString DecodeText(QByteArrayView bytes, TextEncoding encoding);
