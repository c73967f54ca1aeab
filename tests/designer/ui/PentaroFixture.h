#pragma once
#include "designer/CPentaroDoc.h"
#include "designer/CPentaroMainFrame.h"
#include "designer/CPentaroView.h"
#include "designer/CPentaroVoorBeeld.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Answers the modal dialogs a command opens, in order, while the command runs; each answer
// must close its dialog. Message box texts are kept for the test to check.
class ModalAnswers {
public:
    using Answer = std::function<void(QWidget*)>;
    explicit ModalAnswers(std::vector<Answer> answers);
    ~ModalAnswers();
    // The texts of the message boxes (or the object names of other dialogs), in order.
    QStringList seen;
    bool AllUsed() const { return m_next == m_answers.size(); }

private:
    struct State;
    std::vector<Answer> m_answers;
    size_t m_next = 0;
    std::unique_ptr<State> m_state;
    void Poll();
};

// Answers for message boxes and file dialogs.
ModalAnswers::Answer Click(int standardButton);
ModalAnswers::Answer ChooseFile(const QString& path);

// A main frame in a fresh profile, with a folder for design files.
class PentaroTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    QString FilePath(const QString& name) const { return m_dir.filePath(name); }
    static void WriteFile(const QString& path, const QByteArray& bytes);
    static QByteArray ReadFile(const QString& path);
    // Records with every byte set, padding and bytes after the NULs included.
    static QByteArray RandomRecords(int count, quint32 seed);

    template <typename T> T* Find(QWidget* parent, const char* name) {
        T* child = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    // The edit window of the active design.
    CPentaroView* EditView();
    void SelectRows(const QList<int>& rows);

    std::unique_ptr<CPentaroMainFrame> frame;

private:
    QTemporaryDir m_dir;
};
