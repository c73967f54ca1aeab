/*
 * Turns a callbook status into the text shown to the user, with one table per source. The U.S.
 * table folds many statuses into a few messages and ignores the phase. The Canadian table depends
 * on the phase only for FormatMismatch. Found and the None source give empty text, which
 * CallbookLookup::Show does not display.
 */
#include "callbook/CallbookMessages.h"

namespace {

// The U.S. licence database speaks as the callbook of setting 2 always did: its engine, its
// data in the place the setting names, its calls.
QString UsMessage(CallbookStatus status) {
    switch (status) {
    case CallbookStatus::Found:
        return {};
    case CallbookStatus::IndexUnavailable:
        return QStringLiteral("qrz32.dll not found...");
    case CallbookStatus::PathNotFound:
    // Every problem with the folder or its files gives the same message.
    case CallbookStatus::SourceFileMissing:
    case CallbookStatus::AccessDenied:
    case CallbookStatus::FormatMismatch:
        return QStringLiteral("QRZ cd in not in the correct cd drive...");
    case CallbookStatus::Busy:
        return QStringLiteral("Callbook Cd not ready...");
    case CallbookStatus::NotFound:
    // An empty call reads as a call not found.
    case CallbookStatus::EmptyCall:
        return QStringLiteral("Call is not in QRZ database...");
    case CallbookStatus::OutOfMemory:
        return QStringLiteral("Error allocating memory for Callbook...");
    case CallbookStatus::IndexDamaged:
    // Both damaged-index statuses promise a rebuild, matching CallbookCache::Find deleting the
    // index.
    case CallbookStatus::RecordUnreadable:
        return QStringLiteral("The callbook index cannot be read; it is made again at the next lookup...");
    }
    // Reached only by a value that names no enumerator.
    return {};
}

// The Canadian list answers with the codes of the callbook of setting 1: one table while the
// callbook is checked, one for the lookup.
QString CanadianMessage(CallbookPhase phase, CallbookStatus status) {
    const bool check = phase == CallbookPhase::Check;
    switch (status) {
    case CallbookStatus::Found:
        return {};
    case CallbookStatus::IndexUnavailable:
        return QStringLiteral("raccd32a.dll not found...");
    case CallbookStatus::NotFound:
        return QStringLiteral("Call is not in RAC database...");
    case CallbookStatus::SourceFileMissing:
        return QStringLiteral("Callbook database file not found...");
    case CallbookStatus::PathNotFound:
        return QStringLiteral("Path to Callbook not found...");
    case CallbookStatus::AccessDenied:
        return QStringLiteral("Callbook access denied...");
    case CallbookStatus::EmptyCall:
        return QStringLiteral("Call is empty...");
    case CallbookStatus::FormatMismatch:
        // The only status whose text differs between the check phase and the lookup phase.
        return check ? QStringLiteral(
                           "DLL does not match the CD inserted\nSearch for a new RAC callbook DLL...")
                     : QStringLiteral(
                           "The DLL does not match with the CD\nReplace the raccd32a.dll for a new one...");
    case CallbookStatus::RecordUnreadable:
        return QStringLiteral("Decode error...");
    case CallbookStatus::IndexDamaged:
        return QStringLiteral("Internal error Callbook Cd...");
    case CallbookStatus::OutOfMemory:
        return QStringLiteral("Error allocating memory for Callbook...");
    case CallbookStatus::Busy:
        // Busy breaks out to the text after the switch, which also serves any value that names no
        // enumerator.
        break;
    }
    return QStringLiteral("Callbook Cd not ready...");
}

} // namespace

QString CallbookMessage(CallbookSource source, CallbookPhase phase, CallbookStatus status) {
    switch (source) {
    case CallbookSource::UsLicences:
        return UsMessage(status);
    case CallbookSource::Canadian:
        return CanadianMessage(phase, status);
    case CallbookSource::None:
        break;
    }
    return {};
}
