#pragma once
#include <QString>
#include <QStringList>

// Takes "--name VALUE" out of args. False when the option stands last without its value.
bool TakeOption(QStringList& args, const QString& name, QString* value, bool* present = nullptr);
