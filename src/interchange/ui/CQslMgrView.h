#pragma once
#include <QList>
#include <QWidget>
#include <memory>

class CQslMgrDocument;
class QAction;
class QLineEdit;
class QPushButton;
class UserFeedback;

// "Qsl Manager Database": one DX call's QSL route at a time. Typing a call shows its entry
// ("Change") or empties the form for a new one ("Add"); "Delete" removes the entry shown. The
// window's "Import Data Files" menu fills the database from a KELDO data file or a separated
// text file.
class CQslMgrView : public QWidget {
    Q_OBJECT
public:
    // Without feedback, message boxes are shown.
    explicit CQslMgrView(CQslMgrDocument* document, UserFeedback* feedback = nullptr,
                         QWidget* parent = nullptr);
    ~CQslMgrView() override;

    // "KELDO calls.dat" and "CSV files", for the window's menu.
    QList<QAction*> ImportCommands() const { return m_importCommands; }

    void OnCallsignEdited();
    void OnAddOrChange();
    void OnDelete();
    // Asks for a data file and runs the "Import Qslmgr" dialog on it.
    void OnImport(int type);
    // The import of a chosen file (the part after the file dialog).
    void ImportFile(const QString& path, int type);

private:
    void EmptyFields(bool withCallsign);
    void SetChangeState(bool change);

    CQslMgrDocument* m_document;
    std::unique_ptr<UserFeedback> m_ownFeedback;
    UserFeedback* m_feedback;
    QLineEdit* m_call;
    QLineEdit* m_qslMgr;
    QLineEdit* m_name;
    QLineEdit* m_address1;
    QLineEdit* m_address2;
    QLineEdit* m_qth;
    QLineEdit* m_remarks;
    QPushButton* m_addButton;
    QPushButton* m_deleteButton;
    bool m_changeState = false;
    QList<QAction*> m_importCommands;
};
