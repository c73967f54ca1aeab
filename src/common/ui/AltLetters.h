#pragma once
#include <QChar>
#include <QString>

class QWidget;

// Alt letters: the keys Alt+letter that move the focus to a field (a label's buddy, a button, a
// group box) or run a command of a window, and the letters of the menu bar's menus. A menu's
// letter must be one no window uses, or Alt+letter would reach only one of the two.

// The letter after the single "&" of a text, in capitals ("Freq&uency" gives U); a null QChar
// when the text has none ("&&" is a plain ampersand).
QChar MnemonicLetter(const QString& text);

// Every Alt letter a window uses, in capitals and alphabetical order: the letters of its labels
// that have a buddy, of its buttons and group boxes, and the Alt+letter keys of its actions.
QString AltLettersOf(const QWidget* window);

// The letter of a key that is Alt and one letter (Alt+L gives L); a null QChar for other keys.
QChar AltKeyLetter(const class QKeySequence& key);

// The title of a menu with its letter chosen: its own marked letter when no one else uses it,
// else the first letter of its name that is free; without "&" when every letter is taken.
// `taken` holds the letters in use, in capitals.
QString WithFreeLetter(const QString& title, const QString& taken);
