#pragma once
#include "callbook/CallbookSource.h"

#include <QString>

// The messages a callbook request shows. Whether the callbook can be used at all is checked
// first: those failures are always shown. A failure of the lookup itself is shown only when the
// lookup was asked for explicitly; "not found" is never shown otherwise.
enum class CallbookPhase { Check, Lookup };

// The text for a status in a phase; empty for Found.
QString CallbookMessage(CallbookSource source, CallbookPhase phase, CallbookStatus status);

// Shown by the lookup window for an empty call field.
inline constexpr char kNoCallMessage[] = "No Call...";
