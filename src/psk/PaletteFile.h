#pragma once
#include "settings/PskSettings.h"

#include <QString>

// Waterfall palette files (".pal"): exactly 256 lines of three integers "red green blue", each
// decimal, 0x hexadecimal or octal with a leading 0; the first line is entry 255 (the strongest
// signal), the last entry 0. Components are brought into 0..255.
namespace PaletteFile {

// The palette of the file, or false with *error saying why the file is not used.
bool Read(const QString& path, PskPalette* palette, QString* error);

// The palette the settings name: the file's, or when it is not usable the built-in palette with
// the path cleared. *error says why a named file was not used.
void Apply(PskSettings* settings, QString* error = nullptr);

} // namespace PaletteFile
