#pragma once
#include <QDialog>
#include <QStringList>

class QListWidget;

// "Awards": the titles of the award files; OK or a double-click chooses one.
class CAwardsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CAwardsDialog(const QStringList& titles, QWidget* parent = nullptr);
    // The chosen title; empty when none is selected.
    QString Title() const;
    QListWidget* List() const { return m_list; }

private:
    QListWidget* m_list;
};
