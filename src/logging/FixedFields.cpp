/*
 * A small printf-like formatter that knows only "%s" fields. It walks the format one character at
 * a time and copies plain characters. For each field it takes the next text from the list in
 * order, first cutting it to the precision and then padding it to the width.
 */
#include "logging/FixedFields.h"

#include <cctype>

QString FormatFixedFields(const char* format, const QStringList& texts) {
    QString out;
    qsizetype next = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%') {
            out += QLatin1Char(*p);
            continue;
        }
        // A lone '%' at the end of the format leaves p on the terminator, and the 's' check below
        // then ends the loop.
        ++p;
        if (*p == '%') {
            out += QLatin1Char('%');
            continue;
        }
        const bool left = *p == '-';
        if (left)
            ++p;
        int width = 0;
        // For example, "%-10.10s" gives left = true, width 10 and precision 10, while "%s" gives
        // width 0 and precision -1.
        while (std::isdigit(static_cast<unsigned char>(*p)))
            width = width * 10 + (*p++ - '0');
        int precision = -1;
        if (*p == '.') {
            ++p;
            precision = 0;
            while (std::isdigit(static_cast<unsigned char>(*p)))
                precision = precision * 10 + (*p++ - '0');
        }
        if (*p != 's')
            break; // only text fields are laid out; a broken format ends here
        // QStringList::value gives an empty string past the end, so a format with more fields than
        // texts pads blanks.
        QString text = texts.value(next++);
        if (precision >= 0)
            text.truncate(precision);
        // Padding never shortens a text, so a text longer than the width and without a precision
        // stays longer. For example, "%5.3s" with "ABCDEF" gives "  ABC".
        if (left)
            out += text.leftJustified(width, QLatin1Char(' '));
        else
            out += text.rightJustified(width, QLatin1Char(' '));
    }
    return out;
}
