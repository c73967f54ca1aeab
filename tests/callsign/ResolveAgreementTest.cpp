// The indexed resolution must give exactly what the plain scan of the list strings gives, on the
// real callsigns of the super-check-partial file, on portable forms made from them, and on random
// texts against random lists full of quirks.
#include "callsign/DxccEntity.h"
#include "callsign/EntityResolver.h"
#include "callsign/PrefixList.h"

#include <QFile>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

namespace {

const char* const kMasterScp = "/usr/share/hamradio-files/MASTER.SCP";

QStringList ReadMasterScp() {
    QFile file(QString::fromLatin1(kMasterScp));
    QStringList calls;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return calls;
    while (!file.atEnd()) {
        const QString line = QString::fromLatin1(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            calls.push_back(line);
    }
    return calls;
}

// The portable and damaged forms an operator or a cluster produces, made from call c with the help
// of another call o for foreign prefixes and suffixes.
using Form = std::function<QString(const QString& c, const QString& o, int i)>;
const std::vector<Form>& Forms() {
    static const std::vector<Form> forms = {
        [](const QString& c, const QString& o, int) { return o.left(2) + u'/' + c; },
        [](const QString& c, const QString& o, int) { return c + u'/' + o.left(2); },
        [](const QString& c, const QString& o, int) { return o.left(3) + u'/' + c + QStringLiteral("/P"); },
        [](const QString& c, const QString&, int i) { return c + u'/' + QString::number(i % 10); },
        [](const QString& c, const QString&, int) { return c + QStringLiteral("/P"); },
        [](const QString& c, const QString&, int) { return c + QStringLiteral("/M"); },
        [](const QString& c, const QString&, int) { return c + QStringLiteral("/MM"); },
        [](const QString& c, const QString&, int) { return c + QStringLiteral("/QRP"); },
        [](const QString& c, const QString&, int) { return u'/' + c + u'/'; },
        [](const QString& c, const QString&, int) { return u'\\' + c + u'-'; },
        [](const QString& c, const QString&, int) { return c.toLower(); },
    };
    return forms;
}

class AgreementCheck {
public:
    void Check(const QString& call) {
        ++checked;
        const int indexed = ResolveEntity(call);
        const int linear = ResolveEntityLinear(call);
        if (indexed != linear && ++mismatches <= 20)
            ADD_FAILURE() << "\"" << call.toStdString() << "\": index " << indexed << ", reference "
                          << linear;
    }
    int checked = 0;
    int mismatches = 0;
};

TEST(ResolveAgreement, IndexMatchesReferenceOnMasterScpAndPortableForms) {
    const QStringList calls = ReadMasterScp();
    ASSERT_GT(calls.size(), 80000) << "install Debian's hamradio-files for " << kMasterScp;
    ResetPrefixLists();

    // Every call as it stands, and every fourth call in one of the forms in turn, so that each
    // form is tried on about 2,000 different calls (the reference is slow).
    AgreementCheck check;
    check.Check(QString());
    const auto& forms = Forms();
    for (int i = 0; i < calls.size(); ++i) {
        const QString& c = calls[i];
        check.Check(c);
        if (i % 4 == 0) {
            const QString& o = calls[(i * 7919 + 13) % calls.size()];
            check.Check(forms[size_t(i / 4) % forms.size()](c, o, i));
        }
    }
    EXPECT_EQ(check.mismatches, 0) << "of " << check.checked << " callsigns";
}

// Random texts over a small alphabet hit the corners: commas and "$" inside the call, separators
// everywhere, tokens shadowed by earlier tokens of their row, lists without their outer commas.
QString RandomText(QRandomGenerator& random, const QStringList& pieces, int maxPieces) {
    QString text;
    const int count = random.bounded(maxPieces + 1);
    for (int i = 0; i < count; ++i)
        text += pieces[random.bounded(pieces.size())];
    return text;
}

TEST(ResolveAgreement, IndexMatchesReferenceOnRandomTextsAndLists) {
    QRandomGenerator random(20240611);
    const QStringList callPieces = {QStringLiteral("A"),  QStringLiteral("B"),   QStringLiteral("1"),
                                    QStringLiteral("W"),  QStringLiteral("$"),   QStringLiteral(","),
                                    QStringLiteral("/"),  QStringLiteral("-"),   QStringLiteral("\\"),
                                    QStringLiteral("/M"), QStringLiteral("/MM"), QStringLiteral("/QRP"),
                                    QString(QChar(0xE9)), QStringLiteral("a")};
    const QStringList listPieces = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("1"),
                                    QStringLiteral("W"), QStringLiteral("$"), QStringLiteral(","),
                                    QStringLiteral(","), QStringLiteral("/"), QString(QChar(0xE9))};
    AgreementCheck check;
    for (int round = 0; round < 6; ++round) {
        // Round 0 keeps the compiled-in lists; later rounds replace a growing share of the rows.
        ResetPrefixLists();
        for (int row = 0; row < kEntityCount && round > 0; ++row)
            if (random.bounded(6) < round)
                SetPrefixList(row, RandomText(random, listPieces, 10));
        for (int i = 0; i < 3000; ++i)
            check.Check(RandomText(random, callPieces, 9));
    }
    ResetPrefixLists();
    EXPECT_EQ(check.mismatches, 0) << "of " << check.checked << " texts";
}

} // namespace
