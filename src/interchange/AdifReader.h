#pragma once
#include "interchange/AdifRecordBuilder.h"
#include "interchange/AdifTokenizer.h"

// The QSOs of a whole ADIF text, one finished record at a time. The header is skipped; header
// fields that stand before an "<EOH>" in a file without free-text header are dropped; an <EOR> that
// closes no known field and a last record without <EOR> give no QSO.
class AdifReader {
public:
    // The text stays the caller's. Its encoding (UTF-8, else Windows-1252) is decided from all of it.
    explicit AdifReader(QByteArrayView text);

    // False when the text has a header without "<EOH>": then it holds no records at all.
    bool HasRecords() const { return m_start >= 0; }

    bool Next(AdifImportedQso* record);

    // How far the reading has come, in bytes of the text.
    qsizetype Position() const { return m_tokenizer.Position(); }
    qsizetype Size() const { return m_size; }

private:
    qsizetype m_start;
    qsizetype m_size;
    AdifTokenizer m_tokenizer;
    AdifRecordBuilder m_builder;
};
