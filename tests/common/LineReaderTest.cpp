#include "common/LineReader.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

struct Read {
    std::vector<QByteArray> lines;
    int longLines = 0;
    qint64 position = 0;
};

Read ReadAll(QByteArray bytes, qsizetype maxLine) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    LineReader reader(&buffer, maxLine);
    Read r;
    QByteArrayView line;
    while (reader.Next(&line))
        r.lines.push_back(line.toByteArray());
    r.longLines = reader.LongLines();
    r.position = reader.Position();
    return r;
}

} // namespace

TEST(LineReader, LineEndsAndTheLastLine) {
    const struct {
        QByteArray bytes;
        std::vector<QByteArray> lines;
    } cases[] = {
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"only\r", {"only"}},
        {"mid\rline\n", {"mid\rline"}},
        {"", {}},
        {"\n", {""}},
    };
    for (const auto& c : cases) {
        const Read r = ReadAll(c.bytes, 100);
        EXPECT_EQ(r.lines, c.lines) << c.bytes.toStdString();
        EXPECT_EQ(r.position, c.bytes.size());
        EXPECT_EQ(r.longLines, 0);
    }
}

TEST(LineReader, OverlongLinesArePassedOverWhereverTheyStand) {
    // Lines shorter and longer than the buffer's chunk, at the start, between others and last.
    const QByteArray huge(600 * 1024, 'x');
    const QByteArray bytes = "first\n" + QByteArray(101, 'y') + "\nsecond\r\n" + huge + "\r\nthird\n" +
                             QByteArray(100, 'z') + "\n" + huge;
    const Read r = ReadAll(bytes, 100);
    EXPECT_EQ(r.lines, (std::vector<QByteArray>{"first", "second", "third", QByteArray(100, 'z')}));
    EXPECT_EQ(r.longLines, 3);
    EXPECT_EQ(r.position, bytes.size());

    // Many long lines one after the other.
    QByteArray many;
    for (int i = 0; i < 20000; ++i)
        many += QByteArray(200, 'l') + '\n';
    many += "end";
    const Read m = ReadAll(many, 100);
    EXPECT_EQ(m.lines, std::vector<QByteArray>{"end"});
    EXPECT_EQ(m.longLines, 20000);
}
