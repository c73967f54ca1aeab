#pragma once
#include <QStringView>
#include <QtGlobal>

// Numbers at the start of free text, read the way the C library's atof and atoi read them:
// leading white space is skipped, an optional sign is taken, then as many characters as form a
// number; whatever follows is ignored and text without a number gives 0. Unlike atof/atoi these
// never depend on the process locale and never overflow.

// A decimal number (digits, an optional point with digits, an optional exponent). Values too large
// for a double give an infinity.
double LeadingDecimal(QStringView text);

// The same decimal number as a single-precision value; too large values give an infinity.
float LeadingSingle(QStringView text);

// A run of digits; values beyond the 64-bit range are held at its limits.
qint64 LeadingInteger(QStringView text);
