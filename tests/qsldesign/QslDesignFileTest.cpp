#include "qsldesign/QslDesignFile.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray RandomBytes(qsizetype size, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class QslDesignFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(QslDesignFileTest, WholeRecordsAreObjectsAndAPartialTailIsDropped) {
    struct Case {
        qsizetype size;
        qsizetype objects;
    };
    const Case cases[] = {{0, 0}, {187, 0}, {188, 1}, {376, 2}, {400, 2}, {563, 2}, {564, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QByteArray bytes = RandomBytes(c.size, quint32(c.size));
        const QString path = Path(QStringLiteral("d%1.qsl").arg(c.size));
        WriteFile(path, bytes);
        QString error;
        const auto read = QslDesignFile::Read(path, &error);
        ASSERT_TRUE(read.has_value()) << error.toStdString();
        ASSERT_EQ(read->size(), c.objects);
        EXPECT_EQ(QslDesignFile::Parse(bytes), *read);
        // Each object is its own slice of the file, in file order.
        for (qsizetype i = 0; i < c.objects; ++i)
            EXPECT_EQ(read->at(i).ToBytes(), bytes.mid(i * 188, 188)) << i;
        // Saving again gives the file back without its partial tail.
        ASSERT_TRUE(QslDesignFile::Write(path, *read, &error)) << error.toStdString();
        EXPECT_EQ(ReadFile(path), bytes.left(c.objects * 188));
    }
}

TEST_F(QslDesignFileTest, WritingReplacesTheWholeFileInArrayOrder) {
    const QString path = Path(QStringLiteral("card.qsl"));
    WriteFile(path, RandomBytes(188 * 5, 11)); // a longer old design must not leave a tail
    QslDesignObject first;
    first.SetText(QStringLiteral("'call'"));
    QslDesignObject second;
    second.SetKind(QslDesignObject::kKindLine);
    second.SetX2(500);
    ASSERT_TRUE(QslDesignFile::Write(path, {first, second}));
    EXPECT_EQ(ReadFile(path), first.ToBytes() + second.ToBytes());

    // An empty design is a file of length 0, and reads back as a design with no objects.
    ASSERT_TRUE(QslDesignFile::Write(path, {}));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    const auto empty = QslDesignFile::Read(path);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
}

TEST_F(QslDesignFileTest, UnreadableAndUnwritablePlacesGiveAReason) {
    QString error;
    EXPECT_FALSE(QslDesignFile::Read(Path(QStringLiteral("missing.qsl")), &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(QslDesignFile::Read(m_dir.path(), &error).has_value()); // a folder
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(
        QslDesignFile::Write(Path(QStringLiteral("no/such/folder/x.qsl")), {QslDesignObject()}, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(QslDesignFileTest, AFileFarTooLargeForACardIsRefused) {
    const QString path = Path(QStringLiteral("huge.qsl"));
    WriteFile(path, QByteArray((QslDesignFile::kMaxObjects + 1) * 188, '\0'));
    QString error;
    EXPECT_FALSE(QslDesignFile::Read(path, &error).has_value());
    EXPECT_TRUE(error.contains(QString::number(QslDesignFile::kMaxObjects))) << error.toStdString();
    // The largest accepted design still reads whole.
    WriteFile(path, QByteArray(QslDesignFile::kMaxObjects * 188, '\0'));
    const auto largest = QslDesignFile::Read(path, &error);
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->size(), QslDesignFile::kMaxObjects);
}
