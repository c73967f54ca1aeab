#include "designer/CPentaroView.h"
#include "designer/CFontColorDialog.h"
#include "designer/CPentaroDoc.h"
#include "designer/PentaroMessages.h"
#include "qsldesign/AnsiText.h"

#include <QComboBox>
#include <QFontInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

namespace {

QSpinBox* NumberField(QWidget* parent, const char* name) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(CPentaroView::kMinValue, CPentaroView::kMaxValue);
    spin->setAccelerated(true);
    return spin;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// Shows a value from a file as it is, even outside the fields' range, so that storing the fields
// again does not change it.
void ShowValue(QSpinBox* spin, int value) {
    spin->setRange(std::min(value, CPentaroView::kMinValue), std::max(value, CPentaroView::kMaxValue));
    spin->setValue(value);
}

// Design files hold their texts in the Windows-1252 code page: the text field takes only the
// characters it has.
class AnsiValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        const QByteArray encoded = EncodeAnsi(input);
        for (qsizetype i = 0, j = 0; i < input.size(); ++i, ++j) {
            if (encoded[j] == '?' && input[i] != QLatin1Char('?'))
                return Invalid;
            if (input[i].isHighSurrogate())
                ++i;
        }
        return Acceptable;
    }
};

// Font families that exist from several makers are listed as "Nimbus Sans [urw]"; a design
// names the face alone.
QString FaceWithoutFoundry(QString family) {
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    return family.remove(foundry);
}

} // namespace

CPentaroView::CPentaroView(CPentaroDoc* document, QWidget* parent) : QWidget(parent), m_doc(document) {
    setObjectName(QStringLiteral("pentaroView"));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("objectList"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setMinimumWidth(220);

    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("textEdit"));
    m_text->setMaxLength(QslDesignObject::kMaxTextLength);
    m_text->setValidator(new AnsiValidator(m_text));

    m_coordinates = new QGroupBox(tr("Coordinaten"), this);
    m_coordinates->setObjectName(QStringLiteral("coordinatesGroup"));
    m_x = NumberField(m_coordinates, "xSpin");
    m_y = NumberField(m_coordinates, "ySpin");
    m_angle = NumberField(m_coordinates, "angleSpin");
    m_y2 = NumberField(m_coordinates, "y2Spin");
    auto* coordinates = new QGridLayout(m_coordinates);
    coordinates->addWidget(new QLabel(tr("&X"), m_coordinates), 0, 0);
    coordinates->addWidget(m_x, 0, 1);
    coordinates->addWidget(new QLabel(tr("&Y"), m_coordinates), 0, 2);
    coordinates->addWidget(m_y, 0, 3);
    coordinates->addWidget(new QLabel(tr("X/&deg"), m_coordinates), 1, 0);
    coordinates->addWidget(m_angle, 1, 1);
    coordinates->addWidget(new QLabel(tr("Y"), m_coordinates), 1, 2);
    coordinates->addWidget(m_y2, 1, 3);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; column += 2)
            static_cast<QLabel*>(coordinates->itemAtPosition(row, column)->widget())
                ->setBuddy(coordinates->itemAtPosition(row, column + 1)->widget());

    m_fontSize = NumberField(this, "fontSizeSpin");
    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kindCombo"));
    m_kind->addItems({tr("Text"), tr("Line")});

    auto* fields = new QFormLayout;
    fields->addRow(tr("&Text"), m_text);
    fields->addRow(m_coordinates);
    fields->addRow(tr("Font &size"), m_fontSize);
    fields->addRow(tr("&Kind"), m_kind);

    auto* add = Button(this, "addButton", tr("&Add object"));
    auto* remove = Button(this, "deleteButton", tr("D&elete object"));
    auto* copy = Button(this, "copyButton", tr("&Copy object"));
    auto* font = Button(this, "fontButton", tr("F&ont"));
    auto* refresh = Button(this, "refreshButton", tr("&Refresh"));
    auto* buttons = new QGridLayout;
    buttons->addWidget(add, 0, 0);
    buttons->addWidget(remove, 0, 1);
    buttons->addWidget(copy, 0, 2);
    buttons->addWidget(font, 1, 0);
    buttons->addWidget(refresh, 1, 1);

    auto* paper = new QGroupBox(tr("Paper size"), this);
    paper->setObjectName(QStringLiteral("paperGroup"));
    m_cardWidth = NumberField(paper, "cardWidthSpin");
    m_cardHeight = NumberField(paper, "cardHeightSpin");
    auto* paperLayout = new QFormLayout(paper);
    paperLayout->addRow(tr("W&idth (0.1 mm)"), m_cardWidth);
    paperLayout->addRow(tr("Hei&ght (0.1 mm)"), m_cardHeight);

    auto* right = new QVBoxLayout;
    right->addLayout(fields);
    right->addLayout(buttons);
    right->addWidget(paper);
    right->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(right);

    connect(m_list, &QListWidget::itemSelectionChanged, this, &CPentaroView::OnSelectionChanged);
    connect(m_list, &QListWidget::currentRowChanged, this, &CPentaroView::OnSelectionChanged);
    connect(m_text, &QLineEdit::textEdited, this, &CPentaroView::StoreFields);
    for (QSpinBox* spin : {m_x, m_y, m_angle, m_y2, m_fontSize})
        connect(spin, &QSpinBox::valueChanged, this, &CPentaroView::StoreFields);
    connect(m_kind, &QComboBox::activated, this, &CPentaroView::StoreFields);
    connect(add, &QPushButton::clicked, this, &CPentaroView::OnAddObject);
    connect(remove, &QPushButton::clicked, this, &CPentaroView::OnDeleteObject);
    connect(copy, &QPushButton::clicked, this, &CPentaroView::OnCopyObject);
    connect(font, &QPushButton::clicked, this, &CPentaroView::OnFont);
    connect(refresh, &QPushButton::clicked, this, &CPentaroView::OnRefresh);
    for (QSpinBox* spin : {m_cardWidth, m_cardHeight})
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            if (!m_loading && m_doc)
                m_doc->SetCardSize(m_cardWidth->value(), m_cardHeight->value());
        });

    connect(m_doc, &CPentaroDoc::listRebuildRequested, this, &CPentaroView::OnRefresh);
    connect(m_doc, &CPentaroDoc::cardSizeChanged, this, &CPentaroView::ShowCardSize);
    OnRefresh();
    ShowCardSize();
}

QList<int> CPentaroView::SelectedRows() const {
    QList<int> rows;
    for (const QListWidgetItem* item : m_list->selectedItems())
        rows << m_list->row(item);
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CPentaroView::EnableFields() {
    const bool one = SelectedRows().size() == 1;
    for (QWidget* field : std::initializer_list<QWidget*>{m_text, m_coordinates, m_fontSize, m_kind})
        field->setEnabled(one);
}

void CPentaroView::OnSelectionChanged() {
    EnableFields();
    // The fields show the one selected object, or else the object at the caret.
    const QList<int> rows = SelectedRows();
    const int shown = rows.size() == 1 ? rows.first() : m_list->currentRow();
    if (shown >= 0 && m_doc && shown < m_doc->ObjectCount())
        LoadFields(shown);
}

void CPentaroView::LoadFields(int row) {
    const QslDesignObject& object = m_doc->Object(row);
    const QScopedValueRollback loading(m_loading, true);
    m_text->setText(object.Text());
    ShowValue(m_x, object.X());
    ShowValue(m_y, object.Y());
    ShowValue(m_fontSize, object.FontSize());
    ShowValue(m_angle, object.X2());
    ShowValue(m_y2, object.Y2());
    m_kind->setCurrentIndex(object.IsText() ? 0 : object.IsLine() ? 1 : -1);
}

void CPentaroView::StoreFields() {
    const QList<int> rows = SelectedRows();
    if (m_loading || !m_doc || rows.size() != 1)
        return;
    const int row = rows.first();
    QslDesignObject object = m_doc->Object(row);
    object.SetText(m_text->text());
    object.SetX(m_x->value());
    object.SetY(m_y->value());
    object.SetFontSize(m_fontSize->value());
    if (m_kind->currentIndex() >= 0)
        object.SetKind(m_kind->currentIndex());
    object.SetX2(m_angle->value());
    object.SetOrientation(m_angle->value());
    object.SetY2(m_y2->value());
    object.SetEscapement(object.Orientation());
    m_doc->ReplaceObject(row, object);
    m_list->item(row)->setText(object.Text());
}

void CPentaroView::ShowCardSize() {
    if (!m_doc)
        return;
    const QScopedValueRollback loading(m_loading, true);
    ShowValue(m_cardWidth, m_doc->CardWidth());
    ShowValue(m_cardHeight, m_doc->CardHeight());
}

void CPentaroView::OnRefresh() {
    if (!m_doc)
        return;
    {
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        for (const QslDesignObject& object : m_doc->Objects())
            m_list->addItem(object.Text());
    }
    OnSelectionChanged();
}

void CPentaroView::OnAddObject() {
    const int row = m_doc->AddObject();
    m_list->addItem(m_doc->Object(row).Text());
    m_list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void CPentaroView::OnDeleteObject() {
    QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        PentaroMessages::Inform(this, tr("No object selected..."));
        return;
    }
    if (!PentaroMessages::AskYesNo(this, tr("Are you sure ?")))
        return;
    m_doc->RemoveObjects(rows);
    {
        const QSignalBlocker blocker(m_list);
        std::sort(rows.begin(), rows.end(), std::greater<int>());
        for (int row : rows)
            delete m_list->takeItem(row);
        m_list->clearSelection();
    }
    OnSelectionChanged();
}

void CPentaroView::OnCopyObject() {
    QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        PentaroMessages::Inform(this, tr("No object selected..."));
        return;
    }
    const int first = m_doc->ObjectCount();
    m_doc->CopyObjects(rows);
    for (int i = first; i < m_doc->ObjectCount(); ++i)
        m_list->addItem(m_doc->Object(i).Text());
}

void CPentaroView::OnFont() {
    const QList<int> rows = SelectedRows();
    if (rows.isEmpty()) {
        PentaroMessages::Inform(this, tr("No object selected..."));
        return;
    }
    const int caret = rows.contains(m_list->currentRow()) ? m_list->currentRow() : rows.first();
    const QslDesignObject start = m_doc->Object(caret);
    QFont initial(start.FaceName());
    initial.setPointSize(std::clamp(start.FontSize(), 1, 1000));
    initial.setWeight(QFont::Weight(std::clamp(start.Weight() <= 0 ? 400 : start.Weight(), 1, 1000)));
    initial.setItalic(start.Italic());
    initial.setUnderline(start.Underline());
    initial.setStrikeOut(start.StrikeOut());

    // A face that is not installed is offered as the face that stands in for it, with that
    // face's styles; unless another face is chosen the objects keep the face they name.
    const QString shownFamily = QFontInfo(initial).family();
    initial.setFamily(shownFamily);
    CFontColorDialog dialog(initial, start.Color(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QFont chosen = dialog.SelectedFont();
    const QString face =
        chosen.family() == shownFamily ? start.FaceName() : FaceWithoutFoundry(chosen.family());
    for (int row : rows) {
        QslDesignObject object = m_doc->Object(row);
        object.SetFaceName(face);
        if (chosen.pointSize() > 0)
            object.SetFontSize(chosen.pointSize());
        object.SetStrikeOut(chosen.strikeOut());
        object.SetUnderline(chosen.underline());
        object.SetWeight(chosen.weight());
        object.SetItalic(chosen.italic());
        object.SetCharSet(start.CharSet());
        object.SetColor(dialog.SelectedColor());
        m_doc->ReplaceObject(row, object);
    }
    if (rows.size() == 1)
        LoadFields(rows.first());
}
