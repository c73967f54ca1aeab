#pragma once
#include <QObject>
#include <QString>
#include <memory>

class QSerialPort;

// Push-to-talk on a serial port's RTS and/or DTR lines. Lives on the modem's thread.
class PttKeyer : public QObject {
    Q_OBJECT
public:
    static constexpr int kRts = 1;
    static constexpr int kDtr = 2;

    explicit PttKeyer(QObject* parent = nullptr);
    ~PttKeyer() override; // releases and closes

    // True when the port can be opened (it exists and nobody else holds it).
    static bool Usable(const QString& device);

    // Opens the port and releases the chosen lines; false with *error when it cannot.
    bool Open(const QString& device, int lines, QString* error);
    void Close();
    bool IsOpen() const;
    // Raises (or drops) the lines; false when the port refuses, which also closes it.
    bool Key(bool down);

Q_SIGNALS:
    // The port failed while open (unplugged, for instance); it has been closed.
    void lost(const QString& message);

private:
    bool SetLines(bool on);

    std::unique_ptr<QSerialPort> m_port;
    int m_lines = 0;
};
