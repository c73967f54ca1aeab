#include "psk/PaletteFile.h"

#include <QFile>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace {

constexpr int kLines = 256;
constexpr qint64 kLongestLine = 256; // a line of three numbers is far shorter

// Three integers as "%i %i %i" reads them; text after the third is ignored.
bool ParseLine(const QByteArray& line, int rgb[3]) {
    const char* at = line.constData();
    for (int i = 0; i < 3; ++i) {
        while (*at && std::isspace(static_cast<unsigned char>(*at)))
            ++at;
        char* end = nullptr;
        errno = 0;
        const long v = std::strtol(at, &end, 0);
        if (end == at)
            return false;
        rgb[i] = errno == ERANGE ? (v < 0 ? 0 : 255) : int(std::clamp<long>(v, 0, 255));
        at = end;
    }
    return true;
}

} // namespace

bool PaletteFile::Read(const QString& path, PskPalette* palette, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 -- Can't be opened").arg(path);
        return false;
    }
    PskPalette read{};
    int lines = 0;
    while (!file.atEnd()) {
        QByteArray line = file.readLine(kLongestLine + 1);
        if (!line.endsWith('\n') && !file.atEnd()) {
            *error = QStringLiteral("%1 -- line %2 is too long").arg(path).arg(lines + 1);
            return false;
        }
        if (++lines > kLines) {
            *error = QStringLiteral("%1 -- holds more than %2 lines").arg(path).arg(kLines);
            return false;
        }
        int rgb[3];
        if (!ParseLine(line, rgb)) {
            *error = QStringLiteral("%1 -- line %2 does not hold three numbers").arg(path).arg(lines);
            return false;
        }
        read[size_t(kLines - lines)] = quint32(rgb[0]) | quint32(rgb[1]) << 8 | quint32(rgb[2]) << 16;
    }
    if (lines != kLines) {
        *error = QStringLiteral("%1 -- holds %2 lines instead of %3").arg(path).arg(lines).arg(kLines);
        return false;
    }
    *palette = read;
    return true;
}

void PaletteFile::Apply(PskSettings* settings, QString* error) {
    QString why;
    if (!settings->palettePath.isEmpty() && Read(settings->palettePath, &settings->palette, &why)) {
        if (error)
            error->clear();
        return;
    }
    settings->palette = PskSettings::BuiltInPalette();
    settings->palettePath.clear();
    if (error)
        *error = why;
}
