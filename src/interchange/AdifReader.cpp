/*
 * Drives the tokenizer from where the records start, hands each field to the builder, and returns
 * one finished QSO at each record end that follows known fields.
 */
#include "interchange/AdifReader.h"

AdifReader::AdifReader(QByteArrayView text)
    : m_start(AdifTokenizer::RecordsStart(text)), m_size(text.size()),
      m_tokenizer(text, m_start < 0 ? text.size() : m_start), m_builder(DetectTextEncoding(text)) {}

bool AdifReader::Next(AdifImportedQso* record) {
    for (AdifToken token = m_tokenizer.Next(); token.kind != AdifToken::End; token = m_tokenizer.Next()) {
        if (token.kind == AdifToken::Field) {
            m_builder.AddField(token.name, token.data, token.rest, token.cutAtRecordEnd);
        } else if (token.kind == AdifToken::EndOfHeader || m_builder.IsEmpty()) {
            m_builder.Reset();
        } else {
            *record = m_builder.Finish();
            return true;
        }
    }
    return false;
}
