#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QString>
#include <array>
#include <cstdint>

// One object of a card design, a text or a line, as one 188-byte record of a ".qsl" file.
// Integers are 32-bit signed little-endian; lengths are tenths of a millimetre from the card's
// top-left corner. The record keeps its bytes as read, so that a design that is opened and
// saved again is written back byte for byte, padding and bytes after the terminating NULs
// included; the setters change only the bytes of their field.
class QslDesignObject {
public:
    static constexpr int kSize = 188;
    static constexpr int kKindText = 0;
    static constexpr int kKindLine = 1;
    static constexpr int kFaceNameBytes = 32;
    static constexpr int kTextBytes = 80;
    static constexpr int kMaxTextLength = kTextBytes - 1; // characters, one byte each
    static constexpr int kPenSolid = 0;
    static constexpr int kClipAnglesCounterClockwise = 16;

    // A new object: "Text" in 12-point Arial at (0, 0), black, normal weight.
    QslDesignObject();
    // The object held by exactly kSize bytes.
    static QslDesignObject FromBytes(QByteArrayView record);
    QByteArray ToBytes() const;

    int X() const { return Int(0); }
    void SetX(int v) { SetInt(0, v); }
    int Y() const { return Int(4); }
    void SetY(int v) { SetInt(4, v); }
    int FontSize() const { return Int(8); } // points
    void SetFontSize(int v) { SetInt(8, v); }
    // A text's character width handed to the font (0 = the font's own); a line's pen width.
    int Width() const { return Int(12); }
    void SetWidth(int v) { SetInt(12, v); }
    // A line's second end; for a text, X2 holds the angle value typed in the edit form.
    int X2() const { return Int(16); }
    void SetX2(int v) { SetInt(16, v); }
    int Y2() const { return Int(20); }
    void SetY2(int v) { SetInt(20, v); }
    int PenStyle() const { return Int(24); }
    void SetPenStyle(int v) { SetInt(24, v); }
    int Escapement() const { return Int(28); } // tenths of a degree, counter-clockwise
    void SetEscapement(int v) { SetInt(28, v); }
    int Orientation() const { return Int(32); } // tenths of a degree
    void SetOrientation(int v) { SetInt(32, v); }
    int Weight() const { return Int(36); } // 400 normal, 700 bold
    void SetWeight(int v) { SetInt(36, v); }
    bool Italic() const { return m_bytes[40] != 0; }
    void SetItalic(bool on) { m_bytes[40] = on ? 1 : 0; }
    bool Underline() const { return m_bytes[41] != 0; }
    void SetUnderline(bool on) { m_bytes[41] = on ? 1 : 0; }
    int Kind() const { return Int(44); } // kKindText, kKindLine; other values draw nothing
    void SetKind(int v) { SetInt(44, v); }
    bool IsText() const { return Kind() == kKindText; }
    bool IsLine() const { return Kind() == kKindLine; }
    bool StrikeOut() const { return m_bytes[48] != 0; }
    void SetStrikeOut(bool on) { m_bytes[48] = on ? 1 : 0; }
    int CharSet() const { return Int(52); }
    void SetCharSet(int v) { SetInt(52, v); }
    int OutPrecision() const { return Int(56); }
    void SetOutPrecision(int v) { SetInt(56, v); }
    int ClipPrecision() const { return Int(60); }
    void SetClipPrecision(int v) { SetInt(60, v); }
    int Quality() const { return Int(64); }
    void SetQuality(int v) { SetInt(64, v); }
    int PitchAndFamily() const { return Int(68); }
    void SetPitchAndFamily(int v) { SetInt(68, v); }
    // 0x00BBGGRR.
    uint32_t ColorRef() const { return uint32_t(Int(72)); }
    void SetColorRef(uint32_t v) { SetInt(72, int32_t(v)); }
    QColor Color() const;
    void SetColor(const QColor& color);

    // The face name and the text end at their first NUL, or at the end of their field.
    QString FaceName() const;
    // Cut to 31 characters.
    void SetFaceName(const QString& face);
    QString Text() const;
    // Cut to kMaxTextLength characters; returns false when it had to be cut.
    bool SetText(const QString& text);

    bool operator==(const QslDesignObject& other) const { return m_bytes == other.m_bytes; }

private:
    int32_t Int(int offset) const;
    void SetInt(int offset, int32_t value);
    QString CString(int offset, int size) const;
    bool SetCString(int offset, int size, const QString& value);

    std::array<unsigned char, kSize> m_bytes{};
};
