#include "PentaroFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QSettings>
#include <QTimer>

struct ModalAnswers::State {
    QTimer timer;
    QPointer<QWidget> last;
    QElapsedTimer answered;
};

ModalAnswers::ModalAnswers(std::vector<Answer> answers)
    : m_answers(std::move(answers)), m_state(std::make_unique<State>()) {
    QObject::connect(&m_state->timer, &QTimer::timeout, [this] { Poll(); });
    m_state->timer.start(10);
}

ModalAnswers::~ModalAnswers() = default;

void ModalAnswers::Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (modal == m_state->last) {
        // An answer that did not close its dialog fails the test instead of hanging it.
        if (m_state->answered.elapsed() > 10000) {
            seen << QStringLiteral("stuck");
            modal->close();
        }
        return;
    }
    m_state->last = modal;
    m_state->answered.start();
    auto* box = qobject_cast<QMessageBox*>(modal);
    seen << (box ? box->text() : modal->objectName());
    if (m_next < m_answers.size())
        m_answers[m_next++](modal);
    else
        modal->close(); // not expected: the test sees it in seen
}

ModalAnswers::Answer Click(int standardButton) {
    return [standardButton](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QAbstractButton* button = box ? box->button(QMessageBox::StandardButton(standardButton)) : nullptr;
        if (button)
            button->click();
        else
            modal->close();
    };
}

ModalAnswers::Answer ChooseFile(const QString& path) {
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // the file dialog's own accept checks the name
    };
}

void PentaroTest::SetUp() {
    ASSERT_TRUE(m_dir.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("Pentaro Designer for Drelo"));
    QCoreApplication::setApplicationName(QStringLiteral("Pentaro"));
    QSettings().clear();
    frame = std::make_unique<CPentaroMainFrame>();
    frame->show();
}

void PentaroTest::TearDown() {
    // Nothing is asked when the test closes the program: drop every change first.
    if (frame)
        for (CPentaroDoc* doc : frame->Documents())
            doc->SetModified(false);
    frame.reset();
}

void PentaroTest::WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray PentaroTest::ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

QByteArray PentaroTest::RandomRecords(int count, quint32 seed) {
    QRandomGenerator random(seed);
    QByteArray bytes(count * 188, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(random.bounded(256));
    return bytes;
}

CPentaroView* PentaroTest::EditView() {
    return frame->EditWindow(frame->ActiveDocument());
}

void PentaroTest::SelectRows(const QList<int>& rows) {
    auto* list = EditView()->findChild<QListWidget*>(QStringLiteral("objectList"));
    ASSERT_NE(list, nullptr);
    list->clearSelection();
    for (int row : rows) {
        list->setCurrentRow(row, QItemSelectionModel::Select);
    }
}
