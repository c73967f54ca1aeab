#include "qsldesign/QslDesignObject.h"
#include "qsldesign/AnsiText.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

QslDesignObject::QslDesignObject() {
    SetFontSize(12);
    SetWeight(400);
    SetKind(kKindText);
    SetClipPrecision(kClipAnglesCounterClockwise);
    SetFaceName(QStringLiteral("Arial"));
    SetText(QStringLiteral("Text"));
}

QslDesignObject QslDesignObject::FromBytes(QByteArrayView record) {
    QslDesignObject object;
    object.m_bytes.fill(0);
    std::memcpy(object.m_bytes.data(), record.data(), size_t(std::min<qsizetype>(record.size(), kSize)));
    return object;
}

QByteArray QslDesignObject::ToBytes() const {
    return QByteArray(reinterpret_cast<const char*>(m_bytes.data()), kSize);
}

int32_t QslDesignObject::Int(int offset) const {
    return qFromLittleEndian<int32_t>(m_bytes.data() + offset);
}

void QslDesignObject::SetInt(int offset, int32_t value) {
    qToLittleEndian<int32_t>(value, m_bytes.data() + offset);
}

QColor QslDesignObject::Color() const {
    const uint32_t c = ColorRef();
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void QslDesignObject::SetColor(const QColor& color) {
    SetColorRef(uint32_t(color.red()) | uint32_t(color.green()) << 8 | uint32_t(color.blue()) << 16);
}

QString QslDesignObject::CString(int offset, int size) const {
    const auto* begin = reinterpret_cast<const char*>(m_bytes.data() + offset);
    const auto* end = static_cast<const char*>(std::memchr(begin, 0, size_t(size)));
    return DecodeAnsi(QByteArrayView(begin, end ? end : begin + size));
}

bool QslDesignObject::SetCString(int offset, int size, const QString& value) {
    const QByteArray bytes = EncodeAnsi(value);
    // Embedded NULs would hide the rest of the text from every reader.
    const qsizetype nul = bytes.indexOf('\0');
    const qsizetype length = std::min<qsizetype>(nul < 0 ? bytes.size() : nul, size - 1);
    std::memset(m_bytes.data() + offset, 0, size_t(size));
    std::memcpy(m_bytes.data() + offset, bytes.constData(), size_t(length));
    return length == bytes.size();
}

QString QslDesignObject::FaceName() const {
    return CString(76, kFaceNameBytes);
}

void QslDesignObject::SetFaceName(const QString& face) {
    SetCString(76, kFaceNameBytes, face);
}

QString QslDesignObject::Text() const {
    return CString(108, kTextBytes);
}

bool QslDesignObject::SetText(const QString& text) {
    return SetCString(108, kTextBytes, text);
}
