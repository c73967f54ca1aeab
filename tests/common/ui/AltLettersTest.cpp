#include "common/ui/AltLetters.h"

#include "support/QtPrinters.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(AltLetters, MarkedLetterOfATitle) {
    const struct {
        const char* text;
        QChar letter;
    } cases[] = {
        {"&File", u'F'},        {"Freq&uency", u'U'}, {"List calls work&ed before", u'E'},
        {"Qth", QChar()},       {"A && B", QChar()},  {"A && &B", u'B'},
        {"trailing&", QChar()}, {"&&&x", u'X'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MnemonicLetter(QLatin1String(c.text)), c.letter) << c.text;
}

TEST(AltLetters, MenuTakesItsOwnLetterOrTheFirstFreeOne) {
    const struct {
        const char* title;
        const char* taken;
        const char* result;
    } cases[] = {
        {"&Utility", "", "&Utility"},              // its own letter is free
        {"&Utility", "U", "U&tility"},             // the next letter of its name
        {"&Utility", "UTIL", "Utilit&y"},          // i and l are taken too
        {"&Edit", "ABCDEGKLMNPRSTUZ", "Ed&it"},    // the entry form's letters
        {"&Labels", "ABCDEGKLMNPRSTUZ", "Labels"}, // no letter of its name is free
        {"Q&so", "S", "&Qso"},                     // a taken mark moves to the first free letter
        {"Reports", "", "&Reports"},               // a title without a mark gets one
        {"&Psk31", "PSK", "Psk&31"},               // digits count as letters of the name
        {"A && B", "A", "A && &B"},                // an ampersand stays one
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithFreeLetter(QLatin1String(c.title), QLatin1String(c.taken)), QLatin1String(c.result))
            << c.title << " with " << c.taken << " taken";
}

TEST(AltLetters, LettersOfAWindow) {
    QWidget window;
    auto* field = new QLineEdit(&window);
    new QLabel(QStringLiteral("&Name"), &window); // no field to go to: no key
    (new QLabel(QStringLiteral("Freq&uency"), &window))->setBuddy(field);
    new QCheckBox(QStringLiteral("&Search"), &window);
    new QGroupBox(QStringLiteral("Work&ed"), &window);
    auto* command = new QAction(&window);
    command->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
    window.addAction(command);
    auto* other = new QAction(&window);
    other->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_F3), QKeySequence(Qt::CTRL | Qt::Key_D)});
    field->addAction(other);
    EXPECT_EQ(AltLettersOf(&window), QStringLiteral("ELSU"));
    EXPECT_EQ(AltKeyLetter(QKeySequence(Qt::ALT | Qt::Key_Z)), QChar(u'Z'));
    EXPECT_EQ(AltKeyLetter(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Z)), QChar());
}

} // namespace
