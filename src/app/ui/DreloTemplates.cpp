#include "app/ui/DreloTemplates.h"

#include "app/ui/CLogbookDocument.h"
#include "logging/ui/CDreloView.h"

DocTemplateTable DreloTemplates() {
    DocTemplateTable templates;
    templates[kKindEntryForm].createView = [](QObject* document) -> QWidget* {
        auto* logbook = qobject_cast<CLogbookDocument*>(document);
        return logbook ? new CDreloView(&logbook->doc) : nullptr;
    };
    return templates;
}
