/*
 * Wraps CQslMgrDoc in a QObject. Without a given feedback it owns a MessageBoxFeedback;
 * m_ownFeedback is declared before m_doc, so it exists when m_doc receives its pointer. Open names
 * the title after the file only on success.
 */
#include "interchange/ui/CQslMgrDocument.h"

#include "common/ui/MessageBoxFeedback.h"

#include <QApplication>
#include <QFileInfo>

CQslMgrDocument::CQslMgrDocument(UserFeedback* feedback, QObject* parent)
    : QObject(parent),
      m_ownFeedback(feedback ? nullptr : std::make_unique<MessageBoxFeedback>(QApplication::activeWindow())),
      m_doc(feedback ? feedback : m_ownFeedback.get()) {}

CQslMgrDocument::~CQslMgrDocument() = default;

bool CQslMgrDocument::Open(const QString& path) {
    if (!m_doc.OnOpenDocument(path))
        return false;
    setProperty("title", QFileInfo(path).fileName());
    return true;
}
