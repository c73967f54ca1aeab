#pragma once
#include <QString>
#include <QUrl>
#include <functional>

// Hands a composed mail to the desktop's mail program through a mailto: address, so the
// operator addresses and sends it there.
namespace DesktopMail {

// Why a mail could not be handed over; empty when it was.
QString Compose(const QUrl& mailto);
// The reason given for an address longer than QsoReport::kMaxMailtoLength.
QString TooLongText();

// Whether the desktop has a program for mailto: addresses. At first it asks xdg-mime for the
// default handler; tests and other desktops can put their own check in.
void SetAvailabilityCheck(std::function<bool()> check);

} // namespace DesktopMail
