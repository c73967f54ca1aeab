#pragma once
#include <QDialog>

// "About Drelo": the program's picture and its name with the version.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    static QString VersionLine();
};
