#pragma once
#include "qsldesign/QslDesignObject.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// A ".qsl" design file is its objects' records one after another in drawing order: no header,
// no count, no card size. A trailing partial record is dropped when the file is read.
namespace QslDesignFile {

// A design larger than this is not a card: reading refuses it instead of filling the memory.
constexpr qsizetype kMaxObjects = 65536;

QList<QslDesignObject> Parse(QByteArrayView bytes);
QByteArray Serialize(const QList<QslDesignObject>& objects);

// The objects of the file at path, or nothing with the reason in *error.
std::optional<QList<QslDesignObject>> Read(const QString& path, QString* error = nullptr);
// Replaces the file's contents with the objects. The old contents stay when writing fails.
bool Write(const QString& path, const QList<QslDesignObject>& objects, QString* error = nullptr);

} // namespace QslDesignFile
