#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <vector>

// Text fields of the licence files, ready for the index: UTF-8 when the bytes are valid UTF-8,
// otherwise read as Latin-1 (older exports); control characters become blanks; blanks around
// the text are removed. Plain ASCII passes without a copy.
QByteArrayView CleanField(QByteArrayView field, QByteArray* scratch);

// Splits a record line at every separator; a line without separators is one field.
void SplitFields(QByteArrayView line, char separator, std::vector<QByteArrayView>* fields);

// Field n (0-based) of a split line, empty when the line has fewer fields.
inline QByteArrayView FieldAt(const std::vector<QByteArrayView>& fields, size_t n) {
    return n < fields.size() ? fields[n] : QByteArrayView();
}
