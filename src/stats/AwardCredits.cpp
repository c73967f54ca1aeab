#include "stats/AwardCredits.h"

#include "callsign/Bands.h"
#include "callsign/DxccEntity.h"
#include "callsign/Modes.h"
#include "callsign/QslStates.h"
#include "stats/CDreloDoc.h"
#include "stats/EntityRows.h"
#include "stats/ReportFormat.h"
#include "stats/TextReport.h"

#include <QFile>
#include <algorithm>

const QStringList& CreditTitles() {
    static const QStringList titles = {
        QStringLiteral("MIXED"), QStringLiteral("CW"),   QStringLiteral("PHONE"), QStringLiteral("RTTY"),
        QStringLiteral("SATEL"), QStringLiteral("160M"), QStringLiteral("80M"),   QStringLiteral("40M"),
        QStringLiteral("30M"),   QStringLiteral("20M"),  QStringLiteral("17M"),   QStringLiteral("15M"),
        QStringLiteral("12M"),   QStringLiteral("10M"),  QStringLiteral("6M"),    QStringLiteral("2M")};
    return titles;
}

const QStringList& CreditCheckTexts() {
    static const QStringList texts = {
        QStringLiteral("Mixed"),    QStringLiteral("Cw"),   QStringLiteral("Phone"), QStringLiteral("Rtty"),
        QStringLiteral("Satellit"), QStringLiteral("160m"), QStringLiteral("80m"),   QStringLiteral("40m"),
        QStringLiteral("30m"),      QStringLiteral("20m"),  QStringLiteral("17m"),   QStringLiteral("15m"),
        QStringLiteral("12m"),      QStringLiteral("10m"),  QStringLiteral("6m"),    QStringLiteral("2m")};
    return texts;
}

const std::vector<int>& CanIGetCategories() {
    static const std::vector<int> categories = [] {
        std::vector<int> list;
        for (int c = 0; c < kCreditCategoryCount; ++c)
            if (c != kCreditSatel)
                list.push_back(c);
        return list;
    }();
    return categories;
}

QString CanIGetMenuText(int category) {
    static const char* const words[] = {"Mixed", "Cw", "Phone", "Rtty"};
    if (category >= kCreditMixed && category <= kCreditRtty)
        return QStringLiteral("Dxcc %1 ?").arg(QLatin1String(words[category]));
    const int band = CreditBand(category);
    return band >= 0 ? QStringLiteral("Dxcc %1 meter ?").arg(BandText(band)) : QString();
}

QString CanIGetStatusText(int category) {
    return QStringLiteral("Can I get ") + CanIGetMenuText(category);
}

QString CanIGetCliName(int category) {
    const int band = CreditBand(category);
    if (band >= 0)
        return BandText(band);
    return category == kCreditSatel ? QString() : CreditTitles().value(category).toLower();
}

int CanIGetCategoryOf(const QString& cliName) {
    for (int category : CanIGetCategories())
        if (CanIGetCliName(category).compare(cliName, Qt::CaseInsensitive) == 0)
            return category;
    return -1;
}

bool ConfirmsCategory(const EntityStats& stats, int category) {
    switch (category) {
    case kCreditMixed:
        return AnyConfirmed(stats, 0, kStatsCellCount - 1);
    case kCreditCw:
    case kCreditPhone:
    case kCreditRtty: {
        // CW is mode 0, PHONE counts SSB (mode 1) only, RTTY is mode 2.
        const int mode = category - kCreditCw;
        return AnyConfirmed(stats, mode * kStatsBandCount, mode * kStatsBandCount + kStatsBandCount - 1);
    }
    case kCreditSatel:
        return false;
    default: {
        const int band = CreditBand(category);
        return band >= 0 && ConfirmedOnBand(stats, band);
    }
    }
}

bool QsoFitsCategory(const QsoRecord& qso, int category) {
    switch (category) {
    case kCreditMixed:
        return true;
    case kCreditCw:
        return qso.Mode == kModeCw;
    case kCreditPhone:
        return qso.Mode == kModeSsb;
    case kCreditRtty:
        return qso.Mode == kModeRtty;
    case kCreditSatel:
        return false;
    default:
        return CreditBand(category) >= 0 && BandIndexOf(qso.Band) == CreditBand(category);
    }
}

std::vector<MissingEntity> CanIGet(CDreloDoc& doc, int category) {
    std::vector<MissingEntity> missing;
    if (category < 0 || category >= kCreditCategoryCount || category == kCreditSatel)
        return missing;
    const bool credits = doc.CreditFileOpen();
    for (int row = 1; row < kEntityCount; ++row) {
        if (!IsCountedEntityRow(row))
            continue;
        if (credits && doc.ReadCredit(row) && doc.CreditBuffer().Granted(category))
            continue;
        doc.ReadEntityStats(row);
        if (ConfirmsCategory(doc.EntityStatsBuffer(), category))
            missing.push_back({row, EntityName(row)});
    }
    return missing;
}

std::array<int, kCreditCategoryCount> CreditTotals(CDreloDoc& doc) {
    std::array<int, kCreditCategoryCount> totals{};
    if (!doc.CreditFileOpen())
        return totals;
    for (int row = 1; row <= kCreditRecordCount; ++row) {
        if (!doc.ReadCredit(row))
            continue;
        for (int c = 0; c < kCreditCategoryCount; ++c)
            totals[size_t(c)] += doc.CreditBuffer().Granted(c);
    }
    return totals;
}

std::vector<ConfirmedQso> ConfirmedQsos(CDreloDoc& doc, int row, int category) {
    std::vector<ConfirmedQso> found;
    std::vector<int> rows{row};
    // The country rows hold the totals of their states and provinces: their QSOs are looked up
    // on the country row itself and on every state or province row.
    const auto addRange = [&](int first, int last) {
        for (int r = first; r <= last; ++r)
            rows.push_back(r);
    };
    if (row == kEntityUsa)
        addRange(kFirstUsState, kLastUsState);
    else if (row == kEntityCanada)
        addRange(kFirstCanadianProvince, kLastCanadianProvince);

    CDreloDbSet set(&doc.Database());
    if (!set.Open(&doc.LogbookTable()) || !set.SetCurrentIndex(QStringLiteral("LandIdx")))
        return found;
    for (int r : rows) {
        if (!set.Seek(QStringLiteral(">="), {r}))
            continue;
        for (; !set.IsEOF() && set.m.Comboland == r; set.MoveNext()) {
            const QsoRecord& q = set.m;
            if (q.Qslrcvd != kQslReceivedY || !QsoFitsCategory(q, category))
                continue;
            found.push_back(
                {QsoDateText(q.Date), QsoTimeText(q.Date), WithoutTrailingBlanks(q.Call).toString(),
                 WithoutTrailingBlanks(q.Sent).toString(), WithoutTrailingBlanks(q.Rcvd).toString(),
                 WithoutTrailingBlanks(q.Freq).toString(), ModeName(q.Mode)});
        }
    }
    // Each QSO went to the top of the list: the last one read stands first.
    std::reverse(found.begin(), found.end());
    return found;
}

namespace {
QString WithoutTrailingBlanks(QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}
} // namespace

QString ApplicationLineText(const ApplicationLine& line) {
    return WithoutTrailingBlanks(line.call + QLatin1Char('\t') + line.date + QLatin1Char('\t') + line.band +
                                 QLatin1Char('\t') + line.mode + QLatin1Char('\t') + line.entity);
}

ApplicationLine ParseApplicationLine(const QString& text) {
    // The first four tabs end four fields; the rest of the line is the entity.
    ApplicationLine line;
    QString* fields[] = {&line.call, &line.date, &line.band, &line.mode};
    qsizetype start = 0;
    for (QString* field : fields) {
        const qsizetype tab = text.indexOf(QLatin1Char('\t'), start);
        if (tab < 0) {
            *field = text.mid(start);
            return line;
        }
        *field = text.mid(start, tab - start);
        start = tab + 1;
    }
    line.entity = text.mid(start);
    return line;
}

ApplicationLine ApplicationLineOf(const ConfirmedQso& qso, const QString& entity) {
    return {qso.call, qso.date, FrequencyToBand(qso.freq), qso.mode, entity};
}

bool ReadApplicationFile(const QString& path, QList<ApplicationLine>* lines, bool* truncated) {
    lines->clear();
    if (truncated)
        *truncated = false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Lines are short; a longer one is cut rather than read whole.
    constexpr qint64 kMaxLine = 4096;
    while (!file.atEnd()) {
        if (lines->size() >= kMaxApplicationLines) {
            if (truncated)
                *truncated = true;
            break;
        }
        QByteArray bytes = file.readLine(kMaxLine);
        if (!bytes.endsWith('\n') && !file.atEnd()) {
            // Skip the rest of an over-long line.
            while (!file.atEnd() && !file.readLine(kMaxLine).endsWith('\n')) {
            }
        }
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        lines->append(ParseApplicationLine(QString::fromUtf8(bytes)));
    }
    return true;
}

bool WriteApplicationFile(const QString& path, const QList<ApplicationLine>& lines) {
    QStringList texts;
    texts.reserve(lines.size());
    for (const ApplicationLine& line : lines)
        texts << ApplicationLineText(line);
    return WriteTextFile(path, TextFileBytes(texts));
}
