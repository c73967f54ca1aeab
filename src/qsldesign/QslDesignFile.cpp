#include "qsldesign/QslDesignFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace QslDesignFile {

QList<QslDesignObject> Parse(QByteArrayView bytes) {
    const qsizetype count = bytes.size() / QslDesignObject::kSize;
    QList<QslDesignObject> objects;
    objects.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        objects.append(
            QslDesignObject::FromBytes(bytes.sliced(i * QslDesignObject::kSize, QslDesignObject::kSize)));
    return objects;
}

QByteArray Serialize(const QList<QslDesignObject>& objects) {
    QByteArray bytes;
    bytes.reserve(objects.size() * QslDesignObject::kSize);
    for (const QslDesignObject& object : objects)
        bytes.append(object.ToBytes());
    return bytes;
}

std::optional<QList<QslDesignObject>> Read(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    QList<QslDesignObject> objects;
    char record[QslDesignObject::kSize];
    for (;;) {
        const qint64 got = file.read(record, QslDesignObject::kSize);
        if (got < 0) {
            if (error)
                *error = file.errorString();
            return std::nullopt;
        }
        if (got < QslDesignObject::kSize)
            return objects;
        if (objects.size() == kMaxObjects) {
            if (error)
                *error =
                    QCoreApplication::translate("QslDesignFile", "The file holds more than %1 objects: it "
                                                                 "is not a card design.")
                        .arg(kMaxObjects);
            return std::nullopt;
        }
        objects.append(QslDesignObject::FromBytes(QByteArrayView(record, QslDesignObject::kSize)));
    }
}

bool Write(const QString& path, const QList<QslDesignObject>& objects, QString* error) {
    QSaveFile file(path);
    // A file in a folder we may not create files in is still written, in place.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly) || file.write(Serialize(objects)) < 0 || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace QslDesignFile
