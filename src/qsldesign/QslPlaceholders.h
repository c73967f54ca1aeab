#pragma once
#include <QStringList>

// The placeholders a design's texts may hold, in single quotes; the logbook fills them in for
// each label it prints. The designer's About box lists them.
namespace QslPlaceholders {

// Filled once per label, in the order they are replaced.
const QStringList& LabelFields();
// Filled per QSO slot: kind + slot number 1..kSlots ("date1", "rstsent6").
const QStringList& SlotKinds();
constexpr int kSlots = 6;

// "'name'" for "name".
QString Quoted(const QString& name);

// Every placeholder, as the About box lists them.
QStringList All();

} // namespace QslPlaceholders
