#pragma once
#include "stats/AwardCredits.h"

#include <QDialog>

class CDreloDoc;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class UserFeedback;

// "What entities are missing ?": the entities confirmed in an award category but not credited
// yet; their confirming QSOs ("Lookup qso's"); and the list of QSL cards to check, which the
// operator fills from those QSOs ("Select & Copy"), loads from and writes to "DxccAppl.txt" in
// `folder` (the current folder).
class CCanIGetDialog : public QDialog {
    Q_OBJECT
public:
    CCanIGetDialog(CDreloDoc* doc, int category, const std::vector<MissingEntity>& missing,
                   UserFeedback* feedback, const QString& folder, QWidget* parent = nullptr);

    QTreeWidget* Entities() const { return m_entities; }
    QTreeWidget* ConfirmedList() const { return m_confirmed; }
    QTreeWidget* CheckList() const { return m_check; }
    QList<ApplicationLine> CheckLines() const;

    // The buttons.
    void OnLookup();
    void OnSelectCopy();
    void OnRemove();
    void OnLoadFile();
    // "Make dxcc application form": writes the file and closes the dialog once it is written.
    void accept() override;

private:
    QString FilePath() const;
    void InsertCheckLines(const QList<ApplicationLine>& lines);
    void CountChecks();

    CDreloDoc* m_doc;
    int m_category;
    UserFeedback* m_feedback;
    QString m_folder;
    QTreeWidget* m_entities;
    QTreeWidget* m_confirmed;
    QTreeWidget* m_check;
    QLabel* m_entityName;
    QLabel* m_checkCount;
};
