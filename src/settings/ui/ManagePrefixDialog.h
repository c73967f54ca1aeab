#pragma once
#include "settings/PrefixListEditor.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;

// "Manage dxcc prefix": edits a working copy of the prefix lists of every entity. Ok writes
// the prefix file and puts the lists to work at once; Reset deletes the file, and the program
// then ends so that the next start uses the built-in lists.
class ManagePrefixDialog : public QDialog {
    Q_OBJECT
public:
    // filePath: where the prefix file is written ("DxccPfx.txt" in the program's folder).
    explicit ManagePrefixDialog(QString filePath, QWidget* parent = nullptr);

    // True after Reset was confirmed: the caller ends the program.
    bool ResetChosen() const { return m_resetChosen; }
    const PrefixListEditor& Editor() const { return m_editor; }

private:
    void ShowTokens();
    void OnAdd();
    void OnRemove();
    void OnOk();
    void OnReset();
    void OnFromCountryFile();
    int Row() const;

    QString m_filePath;
    PrefixListEditor m_editor;
    QComboBox* m_entities;
    QListWidget* m_tokens;
    QLineEdit* m_input;
    bool m_resetChosen = false;
};
