#pragma once
#include "radio/CatLink.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QTimer>

class CatProtocol;
class SerialPort;

// A radio on a serial port: sends the model's read query and collects the reply in the CAT reply
// buffer (at most kReplyBufferSize bytes; more are dropped). A read succeeds when exactly the
// model's reply length has arrived and nothing more follows within the quiet time (a burst is
// waited for before its length is judged); a short, long or garbled reply, or none within
// kReadTimeoutMs, fails it.
class SerialCatLink : public CatLink {
    Q_OBJECT
public:
    static constexpr int kReplyBufferSize = 2000;
    // The quiet time after the last byte: at least this, and at least three characters' time.
    static constexpr int kMinQuietMs = 20;

    SerialCatLink(SerialPort& port, const CatProtocol& protocol, int baudRate, QObject* parent = nullptr);

    void StartRead() override;
    bool Reading() const override { return m_reading; }
    bool Send(const CatCommand& command) override;

    // The bytes received since the last command.
    const QByteArray& ReplyBuffer() const { return m_reply; }
    int QuietMs() const { return m_quietMs; }

private:
    void OnByte(quint8 byte, int portNumber);
    void Judge();
    void Finish(bool ok, const TrxReading& reading = {});
    bool Write(const CatCommand& command);

    SerialPort& m_port;
    const CatProtocol& m_protocol;
    QByteArray m_reply;
    QTimer m_deadline;
    QTimer m_quiet;
    int m_quietMs;
    bool m_reading = false;
};
