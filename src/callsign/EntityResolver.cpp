#include "callsign/EntityResolver.h"

#include "callsign/PrefixIndex.h"
#include "callsign/PrefixList.h"

#include <QMutex>
#include <QStringView>
#include <memory>

namespace {

bool IsSeparator(QChar c) {
    return c == u'\\' || c == u'/' || c == u'-';
}

QStringView TrimSeparators(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsSeparator(text[begin]))
        ++begin;
    while (end > begin && IsSeparator(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

qsizetype FirstSeparator(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (IsSeparator(text[i]))
            return i;
    return -1;
}

struct SharedIndex {
    std::shared_ptr<const PrefixIndex> index;
    quint64 generation = 0;
};

// The index for the current lists, rebuilt once after they change, whichever thread asks first.
SharedIndex BuildOrShare() {
    static QMutex mutex;
    static SharedIndex shared;
    QMutexLocker lock(&mutex);
    if (!shared.index || shared.generation != PrefixListsGeneration()) {
        quint64 generation = 0;
        std::vector<QString> lists = PrefixListsSnapshot(&generation);
        shared.index = std::make_shared<const PrefixIndex>(std::move(lists));
        shared.generation = generation;
    }
    return shared;
}

// Each thread keeps the index it last used, so that the common case costs one atomic read.
const PrefixIndex& CurrentIndex() {
    thread_local SharedIndex local;
    if (!local.index || local.generation != PrefixListsGeneration())
        local = BuildOrShare();
    return *local.index;
}

} // namespace

int ResolveEntity(QString callsign) {
    const PrefixIndex& index = CurrentIndex();
    QString& c = callsign;
    if (c.endsWith(u"/MM"))
        return 0; // maritime mobile belongs to no entity
    if (c.endsWith(u"/M"))
        c.chop(2);
    if (c.contains(u"/QRP"))
        c.remove(QLatin1String("/QRP"));

    QStringView w = TrimSeparators(c);
    const qsizetype p = FirstSeparator(w);
    if (p >= 0) {
        const qsizetype n = w.size();
        // Before the middle: a prefix written before the call; otherwise a suffix after it.
        const QStringView part = p < n / 2 ? w.first(p) : w.sliced(p + 1);
        if (!part.isEmpty()) {
            const int row = index.RowListing(part);
            if (row >= 0)
                return row;
        }
        w = part;
    }
    const int r = index.ScanPrefixes(w);
    if (r > 0)
        return r;
    return index.ScanPrefixes(c);
}
