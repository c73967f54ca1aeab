/*
 * Both kinds rewrite the text and always accept it. For callsigns, the cursor keeps its count of
 * non-blank characters before it, capped at the new length.
 */
#include "logging/ui/CapitalsValidator.h"

#include "logging/EntryTextRules.h"

QValidator::State CapitalsValidator::validate(QString& input, int& pos) const {
    if (m_kind == Capitals) {
        input = NormalizedLocator(input);
        return Acceptable;
    }
    int kept = 0;
    for (int i = 0; i < pos && i < input.size(); ++i)
        if (!input.at(i).isSpace())
            ++kept;
    input = NormalizedCallsign(input);
    pos = std::min<int>(kept, int(input.size()));
    return Acceptable;
}
