// libFuzzer target: any bytes as a ".qsl" design file, each object then drawn on a small image.
// Besides the sanitizers' findings it traps when a record does not come back as it was read.
#include "qsldesign/QslDesignFile.h"
#include "qsldesign/QslObjectPainter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition) {
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QList<QslDesignObject> objects = QslDesignFile::Parse(bytes);
    Check(objects.size() == bytes.size() / QslDesignObject::kSize);
    Check(QslDesignFile::Serialize(objects) == bytes.first(objects.size() * QslDesignObject::kSize));

    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QslPaintScale scale = QslPaintScale::ForDevice(image, 2);
    for (const QslDesignObject& object : objects) {
        Check(object.Text().size() <= QslDesignObject::kTextBytes);
        Check(object.FaceName().size() <= QslDesignObject::kFaceNameBytes);
        // Storing a text that was read gives the same text back.
        QslDesignObject copy = object;
        Check(copy.SetText(object.Text().left(QslDesignObject::kMaxTextLength)));
        Check(copy.Text() == object.Text().left(QslDesignObject::kMaxTextLength));
        QslObjectPainter::Paint(painter, object, scale);
    }
    return 0;
}
