#include "psk/PaletteFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString WriteLines(const QTemporaryDir& dir, const QString& name, int lines,
                   const QByteArray& line = "1 2 3") {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        for (int i = 0; i < lines; ++i)
            f.write(line + "\n");
    return path;
}

} // namespace

TEST(PaletteFile, BuiltInPaletteBands) {
    const PskPalette p = PskSettings::BuiltInPalette();
    auto rgb = [](int r, int g, int b) { return quint32(r) | quint32(g) << 8 | quint32(b) << 16; };
    struct Case {
        int entry;
        quint32 colour;
    } cases[] = {{0, rgb(0, 0, 0)},        {10, rgb(0, 0, 40)},       {63, rgb(0, 0, 255)},
                 {64, rgb(0, 0, 255)},     {70, rgb(0, 24, 255)},     {127, rgb(0, 255, 255)},
                 {128, rgb(0, 255, 255)},  {130, rgb(8, 255, 248)},   {191, rgb(255, 255, 0)},
                 {200, rgb(255, 255, 32)}, {254, rgb(255, 255, 255)}, {255, rgb(0, 0, 0)}};
    for (const Case& c : cases)
        EXPECT_EQ(p[size_t(c.entry)], c.colour) << c.entry;
}

TEST(PaletteFile, ReadsNumbersInEveryBaseFirstLineStrongest) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.pal"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0x10 010 16\n"); // entry 255: hex, octal, decimal
    for (int i = 1; i < 255; ++i)
        f.write("0 0 0\n");
    f.write("  255\t1 300 trailing\n"); // entry 0; out of range is brought into 0..255
    f.close();
    PskPalette p{};
    QString error;
    ASSERT_TRUE(PaletteFile::Read(path, &p, &error)) << error.toStdString();
    EXPECT_EQ(p[255], 0x10u | 8u << 8 | 16u << 16);
    EXPECT_EQ(p[0], 255u | 1u << 8 | 255u << 16);
}

TEST(PaletteFile, UnusableFilesRestoreTheBuiltInPalette) {
    QTemporaryDir dir;
    const QString good = WriteLines(dir, QStringLiteral("good.pal"), 256);
    struct Case {
        QString path;
        bool used;
    } cases[] = {
        {good, true},
        {WriteLines(dir, QStringLiteral("short.pal"), 255), false},
        {WriteLines(dir, QStringLiteral("long.pal"), 257), false},
        {WriteLines(dir, QStringLiteral("garbage.pal"), 256, "red green blue"), false},
        {WriteLines(dir, QStringLiteral("two.pal"), 256, "1 2"), false},
        {WriteLines(dir, QStringLiteral("longline.pal"), 256, QByteArray(5000, '7')), false},
        {dir.filePath(QStringLiteral("none.pal")), false},
    };
    for (const Case& c : cases) {
        PskSettings s;
        s.palette.fill(0x123456);
        s.palettePath = c.path;
        QString error;
        PaletteFile::Apply(&s, &error);
        if (c.used) {
            EXPECT_EQ(s.palettePath, c.path);
            EXPECT_EQ(s.palette[0], 1u | 2u << 8 | 3u << 16);
            EXPECT_TRUE(error.isEmpty());
        } else {
            EXPECT_TRUE(s.palettePath.isEmpty()) << c.path.toStdString();
            EXPECT_EQ(s.palette, PskSettings::BuiltInPalette()) << c.path.toStdString();
            EXPECT_FALSE(error.isEmpty()) << c.path.toStdString();
        }
    }
}
