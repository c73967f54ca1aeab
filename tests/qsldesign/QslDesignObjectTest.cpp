#include "qsldesign/QslDesignObject.h"
#include "qsldesign/AnsiText.h"
#include "support/QtPrinters.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

int32_t IntAt(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<int32_t>(bytes.constData() + offset);
}

QByteArray RandomRecord(quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(QslDesignObject::kSize, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

} // namespace

TEST(QslDesignObject, NewObjectRecordHoldsTheDocumentedDefaults) {
    const QByteArray bytes = QslDesignObject().ToBytes();
    ASSERT_EQ(bytes.size(), 188);
    struct Field {
        int offset;
        int32_t value;
    };
    // X, Y, size, width, X2, Y2, pen, escapement, orientation, weight, kind, charset,
    // precisions, quality, pitch, colour.
    const Field fields[] = {{0, 0},  {4, 0},   {8, 12}, {12, 0},   {16, 0}, {20, 0},
                            {24, 0}, {28, 0},  {32, 0}, {36, 400}, {44, 0}, {52, 0},
                            {56, 0}, {60, 16}, {64, 0}, {68, 0},   {72, 0}};
    for (const Field& f : fields) {
        SCOPED_TRACE(f.offset);
        EXPECT_EQ(IntAt(bytes, f.offset), f.value);
    }
    for (int offset : {40, 41, 42, 43, 48, 49, 50, 51})
        EXPECT_EQ(bytes[offset], 0) << offset;
    EXPECT_EQ(bytes.mid(76, 32), QByteArray("Arial").leftJustified(32, '\0'));
    EXPECT_EQ(bytes.mid(108, 80), QByteArray("Text").leftJustified(80, '\0'));
}

TEST(QslDesignObject, AnyRecordComesBackByteForByte) {
    for (quint32 seed : {1u, 2u, 3u, 99u}) {
        const QByteArray record = RandomRecord(seed);
        EXPECT_EQ(QslDesignObject::FromBytes(record).ToBytes(), record) << seed;
    }
}

TEST(QslDesignObject, EachSetterWritesOnlyItsOwnFieldLittleEndian) {
    struct Case {
        const char* name;
        int offset;
        int size;
        std::function<void(QslDesignObject&)> set;
        QByteArray expected;
    };
    const QByteArray minusTwo("\xFE\xFF\xFF\xFF", 4);
    const QByteArray big("\x78\x56\x34\x12", 4);
    const Case cases[] = {
        {"X", 0, 4, [](QslDesignObject& o) { o.SetX(0x12345678); }, big},
        {"Y", 4, 4, [](QslDesignObject& o) { o.SetY(-2); }, minusTwo},
        {"size", 8, 4, [](QslDesignObject& o) { o.SetFontSize(0x12345678); }, big},
        {"width", 12, 4, [](QslDesignObject& o) { o.SetWidth(-2); }, minusTwo},
        {"x2", 16, 4, [](QslDesignObject& o) { o.SetX2(0x12345678); }, big},
        {"y2", 20, 4, [](QslDesignObject& o) { o.SetY2(-2); }, minusTwo},
        {"pen", 24, 4, [](QslDesignObject& o) { o.SetPenStyle(0x12345678); }, big},
        {"escapement", 28, 4, [](QslDesignObject& o) { o.SetEscapement(-2); }, minusTwo},
        {"orientation", 32, 4, [](QslDesignObject& o) { o.SetOrientation(0x12345678); }, big},
        {"weight", 36, 4, [](QslDesignObject& o) { o.SetWeight(-2); }, minusTwo},
        {"italic", 40, 1, [](QslDesignObject& o) { o.SetItalic(true); }, QByteArray("\x01", 1)},
        {"underline", 41, 1, [](QslDesignObject& o) { o.SetUnderline(true); }, QByteArray("\x01", 1)},
        {"kind", 44, 4, [](QslDesignObject& o) { o.SetKind(0x12345678); }, big},
        {"strike-out", 48, 1, [](QslDesignObject& o) { o.SetStrikeOut(true); }, QByteArray("\x01", 1)},
        {"charset", 52, 4, [](QslDesignObject& o) { o.SetCharSet(-2); }, minusTwo},
        {"out precision", 56, 4, [](QslDesignObject& o) { o.SetOutPrecision(0x12345678); }, big},
        {"clip precision", 60, 4, [](QslDesignObject& o) { o.SetClipPrecision(-2); }, minusTwo},
        {"quality", 64, 4, [](QslDesignObject& o) { o.SetQuality(0x12345678); }, big},
        {"pitch", 68, 4, [](QslDesignObject& o) { o.SetPitchAndFamily(-2); }, minusTwo},
        {"colour", 72, 4, [](QslDesignObject& o) { o.SetColor(QColor(0x78, 0x56, 0x34)); },
         QByteArray("\x78\x56\x34\x00", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray before = RandomRecord(7);
        QslDesignObject object = QslDesignObject::FromBytes(before);
        c.set(object);
        const QByteArray after = object.ToBytes();
        EXPECT_EQ(after.mid(c.offset, c.size), c.expected);
        EXPECT_EQ(after.left(c.offset), before.left(c.offset));
        EXPECT_EQ(after.mid(c.offset + c.size), before.mid(c.offset + c.size));
    }
}

TEST(QslDesignObject, GettersReadWhatTheSettersWrote) {
    QslDesignObject o;
    o.SetX(-150);
    o.SetY(2147483647);
    o.SetKind(QslDesignObject::kKindLine);
    o.SetItalic(true);
    o.SetColor(QColor(10, 20, 30));
    EXPECT_EQ(o.X(), -150);
    EXPECT_EQ(o.Y(), 2147483647);
    EXPECT_TRUE(o.IsLine());
    EXPECT_FALSE(o.IsText());
    EXPECT_TRUE(o.Italic());
    EXPECT_EQ(o.ColorRef(), 0x001E140Au);
    EXPECT_EQ(o.Color(), QColor(10, 20, 30));
    // Any non-zero flag byte from a file counts as on; an unknown kind is neither text nor line.
    QByteArray raw = o.ToBytes();
    raw[41] = char(0x7F);
    raw[44] = 2;
    const QslDesignObject read = QslDesignObject::FromBytes(raw);
    EXPECT_TRUE(read.Underline());
    EXPECT_FALSE(read.IsText());
    EXPECT_FALSE(read.IsLine());
}

TEST(QslDesignObject, TextsEndAtTheirNulOrTheirField) {
    QByteArray raw = QslDesignObject().ToBytes();
    // No NUL at all: the whole field is the text, nothing beyond it is read.
    raw.replace(76, 32, QByteArray(32, 'F'));
    raw.replace(108, 80, QByteArray(80, 'T'));
    QslDesignObject full = QslDesignObject::FromBytes(raw);
    EXPECT_EQ(full.FaceName(), QString(32, 'F'));
    EXPECT_EQ(full.Text(), QString(80, 'T'));
    // Bytes after the NUL are ignored by the reader but kept in the record.
    raw.replace(108, 6, QByteArray("abc\0xy", 6));
    QslDesignObject junk = QslDesignObject::FromBytes(raw);
    EXPECT_EQ(junk.Text(), QStringLiteral("abc"));
    EXPECT_EQ(junk.ToBytes(), raw);
}

TEST(QslDesignObject, SettingTextsCutsAndClearsTheField) {
    struct Case {
        QString text;
        QString stored;
        bool whole;
    };
    const Case cases[] = {
        {QString(79, 'a'), QString(79, 'a'), true},
        {QString(80, 'b'), QString(79, 'b'), false},
        {QString(300, 'c'), QString(79, 'c'), false},
        {QString(), QString(), true},
        {QStringLiteral("SØ1ABC ©"), QStringLiteral("SØ1ABC ©"), true},
        {QStringLiteral("a\u20ACb"), QStringLiteral("a\u20ACb"), true}, // euro sign is 0x80
        {QStringLiteral("x\u4E2Dy"), QStringLiteral("x?y"), true},      // not in the code page
        {QStringLiteral("x\U0001F600y"), QStringLiteral("x?y"), true},  // one '?' for a surrogate pair
        {QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), QStringLiteral("ab"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        QslDesignObject object = QslDesignObject::FromBytes(RandomRecord(3));
        EXPECT_EQ(object.SetText(c.text), c.whole);
        EXPECT_EQ(object.Text(), c.stored);
        const QByteArray field = object.ToBytes().mid(108, 80);
        const QByteArray encoded = EncodeAnsi(c.stored);
        EXPECT_EQ(field, encoded.leftJustified(80, '\0'));
    }
    QslDesignObject object;
    object.SetFaceName(QString(40, 'z'));
    EXPECT_EQ(object.FaceName(), QString(31, 'z'));
    EXPECT_EQ(object.ToBytes()[107], 0);
}

TEST(AnsiText, EveryByteDecodesAndEncodesBackToItself) {
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = char(i);
    const QString decoded = DecodeAnsi(all);
    ASSERT_EQ(decoded.size(), 256);
    EXPECT_EQ(decoded[0x80], QChar(0x20AC));
    EXPECT_EQ(decoded[0xD8], QChar(0x00D8)); // Ø
    EXPECT_EQ(decoded[0x9F], QChar(0x0178));
    EXPECT_EQ(EncodeAnsi(decoded), all);
}
