#include "callsign/LeadingNumber.h"

#include <QByteArray>
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <limits>

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Index of the first character after the leading white space and the sign.
qsizetype SkipBlanksAndSign(QStringView text, bool* negative) {
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    *negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        *negative = text[i] == u'-';
        ++i;
    }
    return i;
}

qsizetype SkipDigits(QStringView text, qsizetype i) {
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

// For a number out of the double range: true when it is too large rather than too close to 0.
// Such numbers lie hundreds of decimal orders away from 1, so an estimate of the order will do.
bool TooLargeForDouble(QStringView number) {
    qsizetype i = 0;
    while (i < number.size() && number[i] == u'0')
        ++i;
    const qsizetype integerEnd = SkipDigits(number, i);
    qint64 order = integerEnd - i; // the power of ten of the first significant digit, plus one
    i = integerEnd;
    if (order == 0 && i < number.size() && number[i] == u'.') {
        ++i;
        while (i < number.size() && number[i] == u'0') {
            --order;
            ++i;
        }
    }
    const qsizetype e = number.indexOf(u'e', 0, Qt::CaseInsensitive);
    if (e >= 0)
        order += std::clamp<qint64>(LeadingInteger(number.mid(e + 1)), -1000000, 1000000);
    return order > 0;
}

} // namespace

double LeadingDecimal(QStringView text) {
    bool negative = false;
    const qsizetype start = SkipBlanksAndSign(text, &negative);
    qsizetype end = SkipDigits(text, start);
    bool digits = end > start;
    if (end < text.size() && text[end] == u'.') {
        const qsizetype fractionEnd = SkipDigits(text, end + 1);
        digits = digits || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!digits)
        return 0.0;
    // An exponent counts only when at least one digit follows the letter and its sign.
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-'))
            ++exponent;
        const qsizetype exponentEnd = SkipDigits(text, exponent);
        if (exponentEnd > exponent)
            end = exponentEnd;
    }
    // from_chars reads the C locale form whatever the process locale is.
    const QByteArray number = text.mid(start, end - start).toLatin1();
    double value = 0.0;
    const auto result = std::from_chars(number.constData(), number.constData() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value =
            TooLargeForDouble(text.mid(start, end - start)) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

float LeadingSingle(QStringView text) {
    const double value = LeadingDecimal(text);
    // A double beyond the float range has no float value; C++ leaves that conversion undefined.
    if (value > double(FLT_MAX))
        return std::numeric_limits<float>::infinity();
    if (value < -double(FLT_MAX))
        return -std::numeric_limits<float>::infinity();
    return float(value);
}

qint64 LeadingInteger(QStringView text) {
    bool negative = false;
    qsizetype i = SkipBlanksAndSign(text, &negative);
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const int digit = text[i].unicode() - u'0';
        if (value > (kMax - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min() : kMax;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}
