#pragma once
#include <QString>
#include <QStringList>

// How the QSO windows talk to the operator: advisory warnings in a box titled "Attention" with
// an exclamation icon, and OK/Cancel questions with a question icon and a title of their own.
class FormPrompts {
public:
    virtual ~FormPrompts() = default;
    virtual void Warn(const QString& text) = 0;
    // True for OK. An empty title means the program's own title.
    virtual bool AskOkCancel(const QString& title, const QString& text) = 0;
};

// Records what would have been shown and answers every question the same way; for headless
// callers and tests.
class RecordingPrompts : public FormPrompts {
public:
    explicit RecordingPrompts(bool answer = true) : m_answer(answer) {}
    void Warn(const QString& text) override { warnings.push_back(text); }
    bool AskOkCancel(const QString& title, const QString& text) override {
        questions.push_back(title.isEmpty() ? text : title + QLatin1Char('|') + text);
        return m_answer;
    }
    void SetAnswer(bool answer) { m_answer = answer; }
    void Clear() {
        warnings.clear();
        questions.clear();
    }

    QStringList warnings;
    QStringList questions; // "title|text", or the text alone when untitled

private:
    bool m_answer;
};
