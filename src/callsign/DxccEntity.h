#pragma once
#include <QString>

// Placeholder for the entity table (replaced at merge by the real table).
constexpr int kEntityCount = 457;

// The entity's name as the table stores it.
QString EntityName(int row);
