#pragma once
#include <QValidator>

// Keeps a field in capitals as it is typed or pasted; for callsign fields it also drops blanks
// and tabs and holds the text to the column's width. The cursor stays where the operator put it.
class CapitalsValidator : public QValidator {
    Q_OBJECT
public:
    enum Kind { Callsign, Capitals };
    CapitalsValidator(Kind kind, QObject* parent) : QValidator(parent), m_kind(kind) {}
    State validate(QString& input, int& pos) const override;

private:
    Kind m_kind;
};
