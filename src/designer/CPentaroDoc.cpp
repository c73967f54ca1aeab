#include "designer/CPentaroDoc.h"
#include "designer/ExampleCard.h"
#include "qsldesign/QslDesignFile.h"

#include <QFileInfo>
#include <algorithm>

CPentaroDoc::CPentaroDoc(QObject* parent) : QObject(parent) {}

void CPentaroDoc::SetUntitledNumber(int number) {
    m_untitledNumber = number;
    Q_EMIT titleChanged();
}

QString CPentaroDoc::Title() const {
    return m_path.isEmpty() ? QStringLiteral("Pentaro%1").arg(m_untitledNumber)
                            : QFileInfo(m_path).fileName();
}

void CPentaroDoc::SetModified(bool modified) {
    if (m_modified == modified)
        return;
    m_modified = modified;
    Q_EMIT modifiedChanged(modified);
}

bool CPentaroDoc::Open(const QString& path, QString* error) {
    auto objects = QslDesignFile::Read(path, error);
    if (!objects)
        return false;
    m_objects = std::move(*objects);
    m_path = QFileInfo(path).absoluteFilePath();
    m_cardWidth = kDefaultCardWidth;
    m_cardHeight = kDefaultCardHeight;
    SetModified(false);
    Q_EMIT titleChanged();
    Q_EMIT cardSizeChanged();
    Q_EMIT listRebuildRequested();
    Q_EMIT objectsChanged();
    return true;
}

bool CPentaroDoc::Save(const QString& path, QString* error) {
    if (!QslDesignFile::Write(path, m_objects, error))
        return false;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const bool renamed = absolute != m_path;
    m_path = absolute;
    SetModified(false);
    if (renamed)
        Q_EMIT titleChanged();
    return true;
}

void CPentaroDoc::ObjectsEdited() {
    SetModified(true);
    Q_EMIT objectsChanged();
}

void CPentaroDoc::ReplaceObject(int index, const QslDesignObject& object) {
    if (index < 0 || index >= m_objects.size() || m_objects[index] == object)
        return;
    m_objects[index] = object;
    ObjectsEdited();
}

int CPentaroDoc::AddObject(const QslDesignObject& object) {
    m_objects.append(object);
    ObjectsEdited();
    return int(m_objects.size()) - 1;
}

namespace {

// The valid positions, each once, highest first.
QList<int> HighestFirst(QList<int> indices, qsizetype count) {
    indices.removeIf([count](int i) { return i < 0 || i >= count; });
    std::sort(indices.begin(), indices.end(), std::greater<int>());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

} // namespace

void CPentaroDoc::RemoveObjects(QList<int> indices) {
    indices = HighestFirst(std::move(indices), m_objects.size());
    if (indices.isEmpty())
        return;
    for (int i : indices)
        m_objects.removeAt(i);
    ObjectsEdited();
}

void CPentaroDoc::CopyObjects(QList<int> indices) {
    indices = HighestFirst(std::move(indices), m_objects.size());
    if (indices.isEmpty())
        return;
    for (int i : indices)
        m_objects.append(QslDesignObject(m_objects.at(i)));
    ObjectsEdited();
}

void CPentaroDoc::RemoveAll() {
    m_objects.clear();
    ObjectsEdited();
    Q_EMIT listRebuildRequested();
}

void CPentaroDoc::LoadExample() {
    m_objects = ExampleCard::Objects();
    SetCardSize(ExampleCard::kWidth, ExampleCard::kHeight);
    ObjectsEdited();
    Q_EMIT listRebuildRequested();
}

void CPentaroDoc::SetCardSize(int width, int height) {
    if (width == m_cardWidth && height == m_cardHeight)
        return;
    m_cardWidth = width;
    m_cardHeight = height;
    Q_EMIT cardSizeChanged();
}
