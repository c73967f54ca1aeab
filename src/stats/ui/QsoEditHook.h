#pragma once
#include <functional>

class CDreloDoc;
class QWidget;

// The statistics windows change a QSO ("C&hange Qso" of the club list) with the "Edit Qso"
// dialog of the QSO windows, which stand above them; those install the dialog here when they
// register. The logbook's QSO record set stands on the QSO to change; the function answers
// whether the QSO was written.
using EditQsoFunction = std::function<bool(CDreloDoc* doc, QWidget* parent)>;

void SetEditQsoFunction(EditQsoFunction function);
// False, changing nothing, while no function is installed.
bool EditCurrentQso(CDreloDoc* doc, QWidget* parent);
