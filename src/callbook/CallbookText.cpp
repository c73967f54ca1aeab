/*
 * Cleans and splits the fields of a source file's lines, returning views into the line wherever no
 * change is needed.
 */
#include "callbook/CallbookText.h"

#include <QString>
#include <QStringDecoder>

namespace {

bool IsPlainAscii(QByteArrayView text) {
    // Tab, newline and every byte above 0x7e count as not plain, so such fields take the decoding
    // path.
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e)
            return false;
    return true;
}

QByteArrayView Trimmed(QByteArrayView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == ' ')
        ++begin;
    while (end > begin && text[end - 1] == ' ')
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

QByteArrayView CleanField(QByteArrayView field, QByteArray* scratch) {
    // Plain ASCII is only trimmed of spaces and stays a view into the caller's bytes.
    if (IsPlainAscii(field))
        return Trimmed(field);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(field);
    // Bytes that are not valid UTF-8 are read as Latin-1 instead, so every byte maps to some
    // character.
    if (utf8.hasError())
        text = QString::fromLatin1(field.data(), field.size());
    for (QChar& c : text)
        if (c.category() == QChar::Other_Control || c == QChar(0x2028) || c == QChar(0x2029))
            c = QLatin1Char(' ');
    *scratch = text.trimmed().toUtf8();
    return QByteArrayView(*scratch);
}

// n separators give n+1 fields, each a view into line: "a||b" gives a, an empty field and b, and
// an empty line gives one empty field.
void SplitFields(QByteArrayView line, char separator, std::vector<QByteArrayView>* fields) {
    fields->clear();
    qsizetype start = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == separator) {
            fields->push_back(line.sliced(start, i - start));
            start = i + 1;
        }
    }
    fields->push_back(line.sliced(start));
}
