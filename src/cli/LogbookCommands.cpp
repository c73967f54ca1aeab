#include "cli/CliCommand.h"
#include "cli/CliFeedback.h"
#include "logdb/LogbookFile.h"

namespace {

int RunNew(const QStringList& args);

const CliRegistrar
    kNew({QStringLiteral("new"), QStringLiteral("new PATH"),
          QStringLiteral("Builds a new logbook file at PATH as File, New does, with its empty statistics "
                         "file beside it.\nAn existing PATH is kept and only its missing statistics file "
                         "is made."),
          RunNew});

int RunNew(const QStringList& args) {
    if (args.size() != 1)
        return CliUsageError(*CliRegistry::Instance().Find(QStringLiteral("new")),
                             QStringLiteral("new takes one PATH"));
    CliFeedback feedback;
    return CreateLogbookFiles(args[0], &feedback) ? kCliOk : kCliFailed;
}

} // namespace
