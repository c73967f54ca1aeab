#pragma once
#include "printing/LabelEntry.h"
#include "printing/LabelPrintSettings.h"

#include <QString>

// The text of a design object as printed on one label: each placeholder filled in from the
// label, its QSOs and the settings. A text that names a QSO slot the label does not fill is left
// out entirely (the result is empty). Filled-in values are never taken for placeholders
// themselves, whatever a logbook field holds.
QString FillPlaceholders(const QString& text, const LabelEntry& label, const LabelTextSettings& settings);

// The six date formats, by setting value.
QString FormatQslDate(double oleDate, int dateFormat);
