#pragma once
#include <QDialog>
#include <QMap>

class ProgressReporter;
class QLineEdit;
class UserFeedback;
struct CallbookRecord;

// "Callbook lookup": shows everything the callbook of the settings knows of one callsign.
// Nothing is written anywhere. Every display field is a read-only line named after its caption
// ("FirstNameField", "LicenceClassField", ...).
class CCallbookLookupDialog : public QDialog {
    Q_OBJECT
public:
    CCallbookLookupDialog(int callbookSetting, const QString& callbookDrive, UserFeedback* feedback,
                          ProgressReporter* progress = nullptr, const QString& call = QString(),
                          QWidget* parent = nullptr);

    // "Lookup": asks the callbook and shows what it found (or empties the fields).
    void OnLookup();
    // The text shown in a display field, by its object name.
    QString FieldText(const QString& objectName) const;

private:
    QLineEdit* AddField(const char* caption, const char* objectName);
    void ShowRecord(const CallbookRecord& record);
    void Clear();

    int m_callbook;
    QString m_drive;
    UserFeedback* m_feedback;
    ProgressReporter* m_progress;
    QLineEdit* m_call;
    QLineEdit* m_qthLine;
    QMap<QString, QLineEdit*> m_fields;
};
