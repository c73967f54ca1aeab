#include "cli/CliOptions.h"

bool TakeOption(QStringList& args, const QString& name, QString* value, bool* present) {
    const qsizetype at = args.indexOf(name);
    if (present)
        *present = at >= 0;
    if (at < 0)
        return true;
    if (at + 1 >= args.size())
        return false;
    *value = args[at + 1];
    args.remove(at, 2);
    return true;
}
