#pragma once
#include <QString>
#include <QStringList>

// The amateur bands the logbook counts, by band text, in their fixed order: the band index
// (0 for "160" to 10 for "2") is the position in this list and is how statistics are kept.
constexpr int kBandCount = 11;

// The eleven band texts in index order.
const QStringList& BandTexts();

// The band text of an index, empty outside 0..kBandCount-1.
QString BandText(int index);

// The index of a band text, -1 when it is not one of the eleven. Trailing blanks are ignored;
// the comparison is exact otherwise ("70" and "23" are band texts without an index).
int BandIndexOf(const QString& band);

// The band of a frequency text in MHz ("14.012.0", "14,012", "7.050") or kHz ("14012"); empty
// when the frequency is outside every band.
QString FrequencyToBand(const QString& frequency);

// Whether a text is a frequency in the form's notation: digits in up to three groups parted by
// points or commas ("14.012.0", "14,012", "14012"), blanks around it allowed. "14.0x5", "1.4e1"
// and "14..0" are not, though a band can be read from their start.
bool IsFrequencyText(const QString& frequency);

// A frequency is valid when it is written in the form's notation and falls in a band.
bool IsValidFrequency(const QString& frequency);

// Which column of the default-frequency table to read.
enum class FrequencyColumn { Default, Cw, Phone };

// The frequency text that stands for a band when only the band is known ("20" gives "14.000.0");
// empty for a text that is not one of the eleven bands.
QString DefaultFrequency(const QString& band, FrequencyColumn column = FrequencyColumn::Default);
