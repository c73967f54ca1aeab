#include "interchange/AdifTokenizer.h"

#include <QByteArray>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The tokens of a text as "NAME=data", "EOR" and "EOH".
std::string Tokens(const QByteArray& text, qsizetype start = 0) {
    AdifTokenizer tokenizer(text, start);
    QByteArrayList out;
    int guard = 0;
    for (AdifToken t = tokenizer.Next(); t.kind != AdifToken::End && guard < 100000;
         t = tokenizer.Next(), ++guard) {
        if (t.kind == AdifToken::Field)
            out << t.name.toByteArray() + '=' + t.data.toByteArray();
        else
            out << (t.kind == AdifToken::EndOfRecord ? "EOR" : "EOH");
    }
    return out.join('|').toStdString();
}

struct Case {
    const char* what;
    QByteArray text;
    const char* tokens;
};

} // namespace

TEST(AdifTokenizer, CutsFieldsAndRecordEnds) {
    const Case cases[] = {
        {"plain record", "<CALL:4>PA0X <BAND:3>20m<EOR>", "CALL=PA0X|BAND=20m|EOR"},
        {"lower-case tags", "<call:4>pa0x<eor><eoh>", "call=pa0x|EOR|EOH"},
        {"type indicator", "<CALL:5:S>DL1AB", "CALL=DL1AB"},
        {"< inside data is data", "<COMMENT:5><3 73<EOR>", "COMMENT=<3 73|EOR"},
        {"data stop at the line end", "<NAME:20>Bob\n<QTH:5>Paris", "NAME=Bob|QTH=Paris"},
        {"CR LF ends a line", "<NAME:20>Bob\r\n<EOR>", "NAME=Bob|EOR"},
        {"negative length", "<NAME:-3>Bob<EOR>", "NAME=|EOR"},
        {"huge length", "<NAME:99999999999999999999999999>Bob\n<EOR>", "NAME=Bob|EOR"},
        {"no number", "<NAME:x>Bob<EOR>", "NAME=|EOR"},
        {"tag without >", "<CALL:4 PA0X\n<EOR>", "EOR"},
        {"tag that ends at another tag's >", "<3 <CALL:2>AB", "CALL=AB"},
        {"tag without : is skipped", "<APP>x<CALL:1>A", "CALL=A"},
        {"EOR with no fields", "<EOR><EOR>", "EOR|EOR"},
        {"data on the next line are lost", "<CALL:4>\nPA0X\n<EOR>", "CALL=|EOR"},
        {"fields split over lines", "<CALL:4>PA0X\n<BAND:3>20m\n<EOR>\n", "CALL=PA0X|BAND=20m|EOR"},
        {"truncated tag", "<CALL:4>PA0X<BA", "CALL=PA0X"},
        {"truncated data", "<CALL:4>PA", "CALL=PA"},
        {"binary bytes", QByteArray("\x00<\xff:2>\x01\x02<EOR>", 13), "\xff=\x01\x02|EOR"},
        {"empty", "", ""},
        {"a length past <EOR> ends there", "<CALL:20>AB1CD<EOR><CALL:2>K1<eor>",
         "CALL=AB1CD|EOR|CALL=K1|EOR"},
        {"a length past <eor> in any case", "<NAME:9>Bob<eOr>", "NAME=Bob|EOR"},
        {"<EOR> just behind the data", "<CALL:5>AB1CD<EOR>", "CALL=AB1CD|EOR"},
        {"other tags inside data stay data", "<COMMENT:9><b>hi</b><EOR>", "COMMENT=<b>hi</b>|EOR"},
        {"an <EOR> half inside the data", "<COMMENT:12><b>hi</b><EOR>", "COMMENT=<b>hi</b>|EOR"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tokens(c.text), c.tokens) << c.what;
}

TEST(AdifTokenizer, RestIsTheLineAfterTheTag) {
    const QByteArray text = "<QSO_DATE:0>20240315 x\n<EOR>";
    AdifTokenizer tokenizer(text);
    const AdifToken t = tokenizer.Next();
    ASSERT_EQ(t.kind, AdifToken::Field);
    EXPECT_TRUE(t.data.isEmpty());
    EXPECT_EQ(t.rest.toByteArray(), "20240315 x");
    EXPECT_EQ(tokenizer.Next().kind, AdifToken::EndOfRecord);
    EXPECT_EQ(tokenizer.Next().kind, AdifToken::End);
    EXPECT_EQ(tokenizer.Position(), text.size());
}

TEST(AdifTokenizer, FindsWhereTheRecordsStart) {
    const struct {
        QByteArray text;
        qsizetype start;
    } cases[] = {
        {"header\n<EOH>\n<CALL:1>A", 12},
        {"header <eoh><CALL:1>A", 12},     // the rest of the <EOH> line is read
        {"<CALL:1>A<EOR>", 0},             // no header
        {"\xEF\xBB\xBF<CALL:1>A", 3},      // byte-order mark, no header
        {"<ADIF_VER:5>3.1.0<EOH>", 0},     // header fields only: read as records, <EOH> resets
        {"\r\n  <CALL:1>A<EOR>", 4},       // blank lines, then records
        {"some text\n<CALL:1>A<EOR>", -1}, // a header without <EOH>
        {"", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdifTokenizer::RecordsStart(c.text), c.start) << c.text.toStdString();
}

TEST(AdifTokenizer, LongLinesEnd) {
    // Ten megabytes on one line: unclosed "<", a tag whose length runs past the line, and digits.
    const qsizetype size = 10 * 1024 * 1024;
    const QByteArray opens(size, '<');
    EXPECT_EQ(Tokens(opens), "");
    const QByteArray gts = QByteArray(size, '>') + "<EOR>";
    EXPECT_EQ(Tokens(gts), "EOR");
    QByteArray longData = "<NOTES:" + QByteArray::number(size * 2) + ">" + QByteArray(size, 'x') + "<EOR>";
    AdifTokenizer tokenizer(longData);
    const AdifToken notes = tokenizer.Next();
    EXPECT_EQ(notes.data.size(), size); // the data end before the record's end
    EXPECT_TRUE(notes.cutAtRecordEnd);
    EXPECT_EQ(tokenizer.Next().kind, AdifToken::EndOfRecord);
    EXPECT_EQ(tokenizer.Next().kind, AdifToken::End);
    const QByteArray digits = "<CALL:" + QByteArray(size, '9') + ">AB";
    EXPECT_EQ(Tokens(digits), "CALL=AB");
}
