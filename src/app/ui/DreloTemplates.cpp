#include "app/ui/DreloTemplates.h"

#include "app/ui/LogbookCommands.h"
#include "interchange/ui/InterchangeWindows.h"
#include "logging/ui/LoggingWindows.h"
#include "printing/ui/PrintingWindows.h"
#include "stats/ui/StatsWindows.h"

WindowKindRegistry DreloTemplates() {
    WindowKindRegistry registry;
    // One line per folder with windows; the order here places nothing (commands carry their
    // places), it only decides which registration of a shared menu comes first.
    RegisterLoggingWindows(registry);
    RegisterStatsWindows(registry);
    RegisterInterchangeWindows(registry);
    RegisterPrintingWindows(registry);
    RegisterLogbookCommands(registry);
    return registry;
}
