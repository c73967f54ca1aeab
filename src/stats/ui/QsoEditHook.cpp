#include "stats/ui/QsoEditHook.h"

namespace {
EditQsoFunction& Installed() {
    static EditQsoFunction function;
    return function;
}
} // namespace

void SetEditQsoFunction(EditQsoFunction function) {
    Installed() = std::move(function);
}

bool EditCurrentQso(CDreloDoc* doc, QWidget* parent) {
    return Installed() ? Installed()(doc, parent) : false;
}
