#pragma once
#include "interchange/CQslMgrDoc.h"
#include "logging/QslManagerSource.h"

#include <QObject>
#include <memory>

class UserFeedback;

// The document of the QSL-manager window: the open "QslMgr.mdb". The QSO windows and the imports
// find it through the main frame and ask it as a QslManagerSource.
class CQslMgrDocument : public QObject, public QslManagerSource {
    Q_OBJECT
public:
    // Without feedback, the database's messages are message boxes over the active window.
    explicit CQslMgrDocument(UserFeedback* feedback, QObject* parent = nullptr);
    ~CQslMgrDocument() override;

    // Opens (or creates) the file; false after a message.
    bool Open(const QString& path);
    CQslMgrDoc& Doc() { return m_doc; }

    bool LookupQslManager(const QString& call, QslManagerEntry* entry) override {
        return m_doc.LookupQslManager(call, entry);
    }

private:
    std::unique_ptr<UserFeedback> m_ownFeedback;
    CQslMgrDoc m_doc;
};
