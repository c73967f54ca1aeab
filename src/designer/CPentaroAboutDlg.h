#pragma once
#include <QDialog>

// Help, About Pentaro: the program's name and version and every placeholder a design may use.
class CPentaroAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CPentaroAboutDlg(QWidget* parent = nullptr);
};
