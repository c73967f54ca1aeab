#include "printing/LabelPlaceholders.h"
#include "callsign/DxccEntity.h"
#include "callsign/Modes.h"
#include "logdb/OleDate.h"
#include "qsldesign/QslPlaceholders.h"

#include <QStringList>

namespace {

// Filled-in values stand in the text as private-use characters until every placeholder has been
// replaced, so that a value is never scanned for placeholders.
constexpr char16_t kMarkerBase = 0xE000;
constexpr char16_t kMarkerEnd = 0xF900;

class Filler {
public:
    explicit Filler(const QString& text) : m_text(text) {
        m_text.removeIf([](QChar c) { return c.unicode() >= kMarkerBase && c.unicode() < kMarkerEnd; });
    }

    bool Contains(const QString& placeholder) const { return m_text.contains(placeholder); }

    void Replace(const QString& placeholder, const QString& value) {
        if (!m_text.contains(placeholder))
            return;
        m_text.replace(placeholder, QChar(char16_t(kMarkerBase + m_values.size())));
        m_values << value;
    }

    QString Result() const {
        QString out;
        out.reserve(m_text.size());
        for (QChar c : m_text) {
            const int index = c.unicode() - kMarkerBase;
            if (index >= 0 && index < m_values.size())
                out += m_values[index];
            else
                out += c;
        }
        return out;
    }

private:
    QString m_text;
    QStringList m_values;
};

QString Slashed(QString call, bool on) {
    if (on)
        call.replace(QLatin1Char('0'), QChar(0x00D8));
    return call;
}

QString SlotValue(const QString& kind, const LabelQsoSlot& slot, int dateFormat) {
    if (kind == QLatin1String("date"))
        return FormatQslDate(slot.date, dateFormat);
    if (kind == QLatin1String("time"))
        return DateTimeFromOleDate(slot.date).toString(QStringLiteral("HH:mm"));
    if (kind == QLatin1String("mode"))
        return ModeName(slot.mode);
    if (kind == QLatin1String("band"))
        return slot.band;
    if (kind == QLatin1String("freq"))
        return slot.freq;
    if (kind == QLatin1String("rstrcvd"))
        return slot.rcvd;
    return slot.sent;
}

} // namespace

QString FormatQslDate(double oleDate, int dateFormat) {
    static const char* const formats[] = {"dd-MM-yyyy", "MM-dd-yyyy", "yyyy-MM-dd",
                                          "dd/MM/yyyy", "MM/dd/yyyy", "yyyy/MM/dd"};
    const int index = dateFormat >= 0 && dateFormat < 6 ? dateFormat : 0;
    return DateTimeFromOleDate(oleDate).toString(QString::fromLatin1(formats[index]));
}

QString FillPlaceholders(const QString& text, const LabelEntry& label, const LabelTextSettings& settings) {
    if (!text.contains(QLatin1Char('\'')))
        return text;
    const bool slash = settings.zeroWithSlash;
    const QString manager = Slashed(label.qslmgr, slash);
    const QString values[] = {
        IsEntityRow(label.entity) ? EntityName(label.entity) : QString(), // country
        label.qslReceived == 1 ? settings.thanks : settings.please,       // qsl
        Slashed(label.call, slash),                                       // call
        label.name,
        label.address1,
        label.address2,
        label.qth,
        label.cqzone,
        label.grid,
        label.power,
        manager.isEmpty() ? QString() : QStringLiteral("via ") + manager, // viaqslmgr
        manager,                                                          // qslmgr
        label.remarks,
        Slashed(label.routeCall, slash), // callsort
        Slashed(settings.ownCall, slash),
    };
    const QStringList& fields = QslPlaceholders::LabelFields();
    static_assert(std::size(values) == 15);
    Filler filler(text);
    for (qsizetype i = 0; i < fields.size(); ++i)
        filler.Replace(QslPlaceholders::Quoted(fields[i]), values[i]);

    for (const QString& kind : QslPlaceholders::SlotKinds()) {
        for (int n = 1; n <= QslPlaceholders::kSlots; ++n) {
            const QString placeholder = QslPlaceholders::Quoted(kind + QString::number(n));
            if (!filler.Contains(placeholder))
                continue;
            const LabelQsoSlot& slot = label.slots[size_t(n - 1)];
            if (!slot.used)
                return QString();
            filler.Replace(placeholder, SlotValue(kind, slot, settings.dateFormat));
        }
    }
    return filler.Result();
}
