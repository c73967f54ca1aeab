/*
 * Imports an ADIF file into the logbook. It reads the whole file within a size cap, parses records
 * with AdifReader, and adds each QSO that FindDuplicateQso does not find by date and call.
 * Problems the reader reports go to an error file, and progress follows the reader's byte
 * position. A read failure or a failed add stops the loop, and QSOs already added stay.
 */
#include "interchange/AdifImport.h"

#include "common/ProgressReporter.h"
#include "interchange/AdifReader.h"
#include "interchange/DuplicateQsoTest.h"
#include "stats/CDreloDoc.h"

#include <QFile>
#include <QFileInfo>

namespace {
// A log of several million QSOs; anything larger is no ADIF file.
constexpr qint64 kMaxAdifBytes = qint64(1) << 30;
} // namespace

QString AdifImportResult::SummaryText() const {
    QString text =
        QStringLiteral("\n%1 qso's B4\n%2 qso's added                   \n").arg(before).arg(added);
    if (questionable > 0)
        text += QStringLiteral("%1 questionable qso's\n\n").arg(questionable);
    return text;
}

AdifImportResult ImportAdif(CDreloDoc& doc, const QString& adifPath, const QString& errorPath,
                            ProgressReporter* progress) {
    AdifImportResult result;
    CDreloDbSet* set = doc.QsoSet();
    QFile file(adifPath);
    // Any of these failures returns the default CannotOpen status with every counter at zero.
    if (!set || !QFileInfo(adifPath).isFile() || file.size() > kMaxAdifBytes ||
        !file.open(QIODevice::ReadOnly))
        return result;

    // The file is read whole: nothing another program does to it afterwards can reach the parse.
    QByteArray bytes;
    bytes.reserve(file.size());
    // Reads in 1 MiB chunks until end of file. The loop also stops once the data passes the cap,
    // since the file can grow after the size check.
    while (bytes.size() <= kMaxAdifBytes) {
        const QByteArray chunk = file.read(1 << 20);
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    file.close();
    // Data that grew past the cap while being read is rejected whole rather than parsed in part.
    if (bytes.size() > kMaxAdifBytes)
        return result;
    const QByteArrayView text(bytes);

    AdifReader reader(text);
    if (!reader.HasRecords()) {
        result.status = AdifImportResult::NoHeaderEnd;
        return result;
    }
    result.status = AdifImportResult::Imported;

    QFile errors(errorPath);
    // A failed open only clears errorFileMade. writeError then drops every line, and the import
    // continues.
    result.errorFileMade = errors.open(QIODevice::WriteOnly | QIODevice::Truncate);
    auto writeError = [&](const QByteArray& line) {
        if (result.errorFileMade)
            errors.write(line);
    };
    writeError("The following error occurred\r\n\r\n");

    NullProgress none;
    ProgressReporter& bar = progress ? *progress : none;
    const QString oldText = bar.SetStatusText(QStringLiteral("Add database"));
    bar.CreateStatusProgress(100);

    const QString oldIndex = set->GetCurrentIndex();
    set->SetCurrentIndex(QStringLiteral("DateIdx"));

    int shown = -1;
    AdifImportedQso record;
    while (reader.Next(&record)) {
        // The max with 1 keeps the division defined for an empty view. For example, at byte 512 of
        // 2048 the bar shows 25%.
        const int percent = int(reader.Position() * 100 / qMax(reader.Size(), qsizetype(1)));
        if (percent != shown) {
            bar.SetStatusText(QStringLiteral("Add database %1 %").arg(percent));
            bar.SetProgress(percent);
            shown = percent;
        }
        for (const QString& line : record.errors)
            writeError(line.toUtf8() + "\r\n");
        // Every error line counts, so one record with two problems adds 2.
        result.questionable += int(record.errors.size());
        const DuplicateAnswer duplicate =
            FindDuplicateQso(doc.Database(), record.qso.Date, record.qso.Call, &result.error);
        if (duplicate == DuplicateAnswer::ReadFailed) {
            // Not knowing whether the QSO is there, adding it could make a duplicate.
            result.status = AdifImportResult::ReadFailed;
            break;
        }
        if (duplicate == DuplicateAnswer::Yes) {
            ++result.before;
        } else if (doc.AddOrUpdateQso(true, record.qso)) {
            ++result.added;
        } else {
            result.status = AdifImportResult::DatabaseFailed;
            break;
        }
    }

    // The bar is set to 100% only when the import finished. A stopped import keeps the bar's last
    // value.
    if (result.status == AdifImportResult::Imported && shown != 100) {
        bar.SetStatusText(QStringLiteral("Add database 100 %"));
        bar.SetProgress(100);
    }
    if (result.questionable == 0)
        writeError("None\r\n");
    errors.close();
    set->SetCurrentIndex(oldIndex);
    bar.DestroyStatusProgress();
    bar.SetStatusText(oldText);
    return result;
}
