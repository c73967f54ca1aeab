#pragma once
#include <QList>
#include <QPointer>
#include <QWidget>

class CPentaroDoc;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

// The edit window: the design's objects in a list (several may be selected), the fields of the
// object at the caret, and the card size the design window shows.
class CPentaroView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinValue = 0;
    static constexpr int kMaxValue = 5000;

    explicit CPentaroView(CPentaroDoc* document, QWidget* parent = nullptr);
    CPentaroDoc* Document() const { return m_doc; }

    void OnAddObject();
    void OnDeleteObject();
    void OnCopyObject();
    void OnFont();
    void OnRefresh();

private:
    QList<int> SelectedRows() const;
    void OnSelectionChanged();
    void LoadFields(int row);
    void StoreFields();
    void ShowCardSize();
    void EnableFields();

    QPointer<CPentaroDoc> m_doc;
    QListWidget* m_list;
    QLineEdit* m_text;
    QGroupBox* m_coordinates;
    QSpinBox* m_x;
    QSpinBox* m_y;
    QSpinBox* m_angle; // "X/deg": a line's second X, a text's angle
    QSpinBox* m_y2;
    QSpinBox* m_fontSize;
    QComboBox* m_kind;
    QSpinBox* m_cardWidth;
    QSpinBox* m_cardHeight;
    bool m_loading = false;
};
