#pragma once
#include "radio/CatCommand.h"

#include <QObject>

// How the program reaches the radio: a serial port with a model's protocol, or Hamlib's
// rigctld over the network. A read asks for frequency and mode and ends with one ReadFinished.
class CatLink : public QObject {
    Q_OBJECT
public:
    // How long a read may take before it has failed.
    static constexpr int kReadTimeoutMs = 2000;

    using QObject::QObject;
    // Starts a read; ReadFinished follows once, also when it fails at once.
    virtual void StartRead() = 0;
    virtual bool Reading() const = 0;
    // Sends a command (the read in progress, if any, is the caller's to wait for); false when it
    // cannot be sent at all.
    virtual bool Send(const CatCommand& command) = 0;

Q_SIGNALS:
    void ReadFinished(bool ok, const TrxReading& reading);
};
