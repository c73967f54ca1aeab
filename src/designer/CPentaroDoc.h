#pragma once
#include "qsldesign/QslDesignObject.h"

#include <QList>
#include <QObject>
#include <QString>

// One card design being edited: its objects in drawing order and the card size it is shown on.
// The card size is not part of the file: every new or opened design starts at 130 by 90 mm.
class CPentaroDoc : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultCardWidth = 1300; // tenths of a millimetre
    static constexpr int kDefaultCardHeight = 900;

    explicit CPentaroDoc(QObject* parent = nullptr);

    // An untitled design is named "Pentaro" and its number until it is saved.
    void SetUntitledNumber(int number);
    QString Path() const { return m_path; }
    QString Title() const;
    bool IsModified() const { return m_modified; }
    void SetModified(bool modified);

    // Reads the design at path; on failure the document stays as it was and *error says why.
    bool Open(const QString& path, QString* error);
    // Writes every object to path, which becomes the document's file.
    bool Save(const QString& path, QString* error);

    const QList<QslDesignObject>& Objects() const { return m_objects; }
    int ObjectCount() const { return int(m_objects.size()); }
    const QslDesignObject& Object(int index) const { return m_objects.at(index); }
    void ReplaceObject(int index, const QslDesignObject& object);
    // Appends a new object (or the given one) and returns its index.
    int AddObject(const QslDesignObject& object = QslDesignObject());
    // Removes the objects at these positions, the highest first.
    void RemoveObjects(QList<int> indices);
    // Appends a copy of each object at these positions, the highest position first.
    void CopyObjects(QList<int> indices);
    void RemoveAll();
    // Replaces the objects with the built-in example card, on a 63.5 by 46.5 mm card.
    void LoadExample();

    int CardWidth() const { return m_cardWidth; }
    int CardHeight() const { return m_cardHeight; }
    void SetCardSize(int width, int height);

Q_SIGNALS:
    // An object changed, or objects came or went: the drawings are out of date.
    void objectsChanged();
    // The object list was replaced as a whole: the edit window rebuilds its list.
    void listRebuildRequested();
    void cardSizeChanged();
    void modifiedChanged(bool modified);
    void titleChanged();

private:
    void ObjectsEdited();
    QList<QslDesignObject> m_objects;
    QString m_path;
    int m_untitledNumber = 1;
    bool m_modified = false;
    int m_cardWidth = kDefaultCardWidth;
    int m_cardHeight = kDefaultCardHeight;
};
