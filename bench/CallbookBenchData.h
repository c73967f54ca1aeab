#pragma once
// Licence-dump files in the published layout, made up for the benchmarks: record i has the
// callsign UsBenchCall(i) and a full name, address and licence.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

inline QByteArray UsBenchCall(int i) {
    static const char* const prefixes[] = {"K", "N", "W", "AA", "AB", "KB", "KC", "KD", "WA", "WB"};
    QByteArray call = prefixes[i % 10];
    call += char('0' + (i / 10) % 10);
    int rest = i / 100;
    char suffix[3];
    for (char& c : suffix) {
        c = char('A' + rest % 26);
        rest /= 26;
    }
    return call + QByteArray(suffix, 3);
}

// Writes EN.dat, AM.dat and HD.dat with `count` licences into the folder.
inline void WriteUsBenchDump(const QString& folder, int count) {
    QFile en(QDir(folder).filePath(QStringLiteral("EN.dat")));
    QFile am(QDir(folder).filePath(QStringLiteral("AM.dat")));
    QFile hd(QDir(folder).filePath(QStringLiteral("HD.dat")));
    if (!en.open(QIODevice::WriteOnly) || !am.open(QIODevice::WriteOnly) || !hd.open(QIODevice::WriteOnly))
        qFatal("cannot write the dump");
    QByteArray enText, amText, hdText;
    for (int i = 0; i < count; ++i) {
        const QByteArray id = QByteArray::number(1000000 + i);
        const QByteArray call = UsBenchCall(i);
        const QByteArray n = QByteArray::number(i);
        enText += "EN|" + id + "|||" + call + "|L|L" + id + "|LAST" + n + ", FIRST|FIRST" + n + "|Q|LAST" +
                  n + "|||||" + n + " MAIN ST|TOWN" + QByteArray::number(i % 5000) + "|TX|787010000||||000" +
                  id + "|I||||||||\r\n";
        amText += "AM|" + id + "|||" + call + "|E|D|6|||||||||N|\r\n";
        hdText += "HD|" + id + "|||" + call +
                  "|A|HA|01/02/2019|01/02/2029|||||||||||||||||||||||||||||||||||||\r\n";
        if (enText.size() > (4 << 20)) {
            en.write(enText);
            am.write(amText);
            hd.write(hdText);
            enText.clear();
            amText.clear();
            hdText.clear();
        }
    }
    en.write(enText);
    am.write(amText);
    hd.write(hdText);
}
