#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

// The operator's prefix file "DxccPfx.txt" in the program's folder: a warning line, then one
// line "NNN:list" per entity row. Its lists replace the built-in prefix lists at start.
class PrefixOverrideFile {
public:
    struct Entry {
        int row;
        QString list;
        friend bool operator==(const Entry&, const Entry&) = default;
    };

    // A line longer than this is not a prefix list; neither is a file larger than kMaxBytes.
    static constexpr int kMaxLineLength = 4096;
    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;

    static QString FileName() { return QStringLiteral("DxccPfx.txt"); }
    static QString HeaderLine();
    // The file's path in the program's folder.
    static QString DefaultPath();

    // The rows and lists of a file's text; the first line and every malformed line are skipped.
    static QList<Entry> Parse(QIODevice& in);
    static QList<Entry> Parse(const QByteArray& text);
    // The whole file for the given lists (one per entity row), lines ending in CR LF.
    static QByteArray Format(const QStringList& lists);

    // The entries of the file at path; none when it is missing or unreadable.
    static QList<Entry> Read(const QString& path);
    // Replaces the file at path as a whole; false (and the old file untouched) on any failure,
    // with the system's reason in `error` when given.
    static bool Write(const QString& path, const QStringList& lists, QString* error = nullptr);

    // Reads the file at path and puts its lists into the live prefix lists; returns the number
    // of lines applied.
    static int ApplyToLiveLists(const QString& path);
    // The live prefix lists of all entity rows, and their replacement.
    static QStringList LiveLists();
    static void SetLiveLists(const QStringList& lists);

private:
    static bool ParseLine(const QByteArray& line, Entry* entry);
};
