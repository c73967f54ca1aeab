/*
 * Compose refuses an encoded mailto longer than the limit, then one with no mail program found,
 * then one the desktop fails to open. It returns an empty string only on success. The availability
 * check is a replaceable function; passing an empty one restores the xdg-mime query.
 */
#include "logging/ui/DesktopMail.h"

#include "logging/QsoReport.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace {

// xdg-mime is asked for the default mailto handler. A run of more than 5 seconds is killed and
// counts as no program; otherwise the program exists when the exit code is 0 and the output is not
// blank.
bool DesktopHasMailProgram() {
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return false;
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                          QStringLiteral("x-scheme-handler/mailto")});
    if (!query.waitForFinished(5000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

// The function-local static is built on first use and holds whichever check is current.
std::function<bool()>& Check() {
    static std::function<bool()> check = DesktopHasMailProgram;
    return check;
}

} // namespace

namespace DesktopMail {

void SetAvailabilityCheck(std::function<bool()> check) {
    Check() = check ? std::move(check) : std::function<bool()>(DesktopHasMailProgram);
}

QString TooLongText() {
    return QStringLiteral("This mail is too long to hand to the mail program.\n"
                          "Select fewer qso's and try again.");
}

QString Compose(const QUrl& mailto) {
    if (mailto.toEncoded().size() > QsoReport::kMaxMailtoLength)
        return TooLongText();
    if (!Check()())
        return QStringLiteral("No mail program is set up on this computer to write the mail.\n"
                              "Choose a default e-mail program in the desktop's settings and try again.");
    if (!QDesktopServices::openUrl(mailto))
        return QStringLiteral("The mail program could not be started.");
    return {};
}

} // namespace DesktopMail
