#pragma once
#include <QString>
#include <QStringList>

// Lays texts out in fixed-width fields as the report and mail lines are specified: a format of
// plain characters and "%s" fields with an optional "-" (left-aligned), width and ".precision"
// (the most characters taken), e.g. "%-10.10s %5.5s %s\n". Widths count characters. A field
// without a text gets an empty one; "%%" is a "%".
QString FormatFixedFields(const char* format, const QStringList& texts);
