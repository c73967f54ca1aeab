#pragma once
#include <QDialog>

class QCheckBox;

// "Qsllabels": shown after a label export; its box asks whether the exported QSOs are now sent.
// The text says which file was made (the ADIF file's when none is given).
class CQslLabelsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CQslLabelsDialog(QWidget* parent = nullptr, const QString& text = QString());

    // True when the box "Set qsl sent to Y ?" is ticked.
    bool SetQslSent() const;

private:
    QCheckBox* m_setSent;
};
