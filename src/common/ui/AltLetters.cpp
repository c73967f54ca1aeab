#include "common/ui/AltLetters.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QTabBar>
#include <QWidget>
#include <algorithm>

namespace {

void Add(QString& letters, QChar letter) {
    if (!letter.isNull() && !letters.contains(letter))
        letters.append(letter);
}

void AddActions(QString& letters, const QWidget* widget) {
    for (const QAction* action : widget->actions()) {
        for (const QKeySequence& key : action->shortcuts())
            Add(letters, AltKeyLetter(key));
    }
}

// Where the marked letter stands in the plain text, or -1.
qsizetype MarkedPosition(const QString& title) {
    qsizetype plain = 0;
    for (qsizetype i = 0; i + 1 < title.size(); ++i, ++plain) {
        if (title.at(i) != u'&')
            continue;
        if (title.at(i + 1) != u'&')
            return plain;
        ++i; // "&&" is one plain "&"
    }
    return -1;
}

QString Plain(const QString& title) {
    QString plain;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title.at(i) == u'&' && i + 1 < title.size()) {
            plain.append(title.at(++i)); // "&x" is x, "&&" is one "&"
            continue;
        }
        plain.append(title.at(i));
    }
    return plain;
}

} // namespace

QChar MnemonicLetter(const QString& text) {
    const qsizetype at = MarkedPosition(text);
    return at < 0 ? QChar() : Plain(text).at(at).toUpper();
}

QChar AltKeyLetter(const QKeySequence& key) {
    if (key.count() != 1)
        return QChar();
    const QKeyCombination combination = key[0];
    if (combination.keyboardModifiers() != Qt::AltModifier)
        return QChar();
    const int code = int(combination.key());
    if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9))
        return QChar(code);
    return QChar();
}

QString AltLettersOf(const QWidget* window) {
    QString letters;
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            // A label takes its Alt key only when it has a field to hand the focus to.
            if (label->buddy())
                Add(letters, MnemonicLetter(label->text()));
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            Add(letters, MnemonicLetter(button->text()));
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            Add(letters, MnemonicLetter(group->title()));
        } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                Add(letters, MnemonicLetter(tabs->tabText(i)));
        }
        AddActions(letters, widget);
    }
    std::sort(letters.begin(), letters.end());
    return letters;
}

QString WithFreeLetter(const QString& title, const QString& taken) {
    const QString plain = Plain(title);
    auto free = [&](QChar c) { return c.isLetterOrNumber() && !taken.contains(c.toUpper()); };
    // The letter the title marks keeps its place when it is free.
    qsizetype at = MarkedPosition(title);
    if (at < 0 || !free(plain.at(at))) {
        at = -1;
        for (qsizetype i = 0; i < plain.size() && at < 0; ++i) {
            if (free(plain.at(i)))
                at = i;
        }
    }
    QString escaped;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (i == at)
            escaped.append(u'&');
        escaped.append(plain.at(i));
        if (plain.at(i) == u'&')
            escaped.append(u'&');
    }
    return escaped;
}
