#pragma once
#include <QByteArrayView>

// One piece of an ADIF text.
struct AdifToken {
    enum Kind { Field, EndOfRecord, EndOfHeader, End };
    Kind kind = End;
    QByteArrayView name;         // the field name as written ("call", "QSO_DATE")
    QByteArrayView data;         // the declared number of bytes after the ">", cut at the end of the line
    QByteArrayView rest;         // everything after the ">" up to the end of the line
    bool cutAtRecordEnd = false; // the declared length ran into an <EOR>: the data end before it
};

// Cuts ADIF text into fields and record ends. The text is held by the caller (typically a
// memory-mapped file) and nothing is copied.
//
// A tag is "<" ... ">" on one line with no other "<" inside; anything else is skipped as free text.
// A field tag is "<NAME:LENGTH>" or "<NAME:LENGTH:TYPE>"; its data are the next LENGTH bytes, cut at
// the end of the line (CR or LF) and before an "<EOR>" (any case), and scanning goes on behind them,
// so a "<" inside data is data, but a field never swallows the end of its record.
// Lengths that are negative or no number count as 0; huge ones stop at the end of the line. Tags
// without ":" other than EOR and EOH are skipped. Names and EOR/EOH are matched without regard to case
// by the consumer and here.
//
// Every byte is looked at a bounded number of times: the searches for "<", ">" and the line end
// remember where they stopped, so even a long line of unclosed "<" takes linear time.
class AdifTokenizer {
public:
    explicit AdifTokenizer(QByteArrayView text, qsizetype start = 0);

    AdifToken Next();
    // Offset of the next byte to be read.
    qsizetype Position() const { return m_pos; }

    // Where the records start: right behind the first "<EOH>" (any case), or at the start when
    // the text has no header (its first byte after a UTF-8 byte-order mark, or its first non-blank
    // byte when no "<EOH>" follows, is "<"). -1 when the text has a header but no "<EOH>".
    static qsizetype RecordsStart(QByteArrayView text);

private:
    qsizetype Find(char c, qsizetype from, qsizetype& cache) const;
    qsizetype LineEnd(qsizetype from);

    QByteArrayView m_text;
    qsizetype m_pos;
    qsizetype m_nextLt = -1;
    qsizetype m_nextGt = -1;
    qsizetype m_nextCr = -1;
    qsizetype m_nextLf = -1;
};
