#pragma once
#include <QByteArray>
#include <QString>

// One command for the radio: a byte block sent whole (Yaesu's five-byte blocks, the Kenwood
// status query) or a text sent up to its end (Kenwood's ASCII commands, rigctld's lines).
struct CatCommand {
    enum Kind { kBlock, kText };
    Kind kind = kBlock;
    QByteArray bytes;

    static CatCommand Block(QByteArray bytes) { return {kBlock, std::move(bytes)}; }
    static CatCommand Text(QByteArray text) { return {kText, std::move(text)}; }
    // A Yaesu block: four parameter bytes, then the opcode.
    static CatCommand Yaesu(quint8 p1, quint8 p2, quint8 p3, quint8 p4, quint8 opcode) {
        const char bytes[5] = {char(p1), char(p2), char(p3), char(p4), char(opcode)};
        return Block(QByteArray(bytes, 5));
    }
    bool operator==(const CatCommand&) const = default;
};

// The radio's frequency and mode as the entry forms take them.
struct TrxReading {
    int mode = -1;     // entry-form mode index (0 CW, 1 SSB, 2 RTTY, 3 FM, 4 AM); -1: none known
    QString frequency; // "14.195.0": megahertz, kilohertz and hundreds of hertz

    // The reading as one text: the mode digit, then the frequency ("114.195.0").
    QString Text() const;
    bool operator==(const TrxReading&) const = default;
};
