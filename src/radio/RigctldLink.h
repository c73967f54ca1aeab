#pragma once
#include "radio/CatLink.h"

#include <QByteArray>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <deque>

// A radio behind Hamlib's rigctld: a read sends "f" and "m" and takes the frequency and mode
// lines; commands are lines answered by "RPRT n". The connection is made when first needed and
// dropped after anything unexpected (an error report to a read, garbage, an over-long line, no
// answer within kReadTimeoutMs), so that the next read starts clean.
class RigctldLink : public CatLink {
    Q_OBJECT
public:
    static constexpr int kMaxLineLength = 256;

    explicit RigctldLink(QString host, quint16 port, QObject* parent = nullptr);

    void StartRead() override;
    bool Reading() const override { return m_reading; }
    bool Send(const CatCommand& command) override;

    // Commands sent whose "RPRT" answers have not all come yet.
    bool AwaitingReports() const;
    // Whether every command answered so far was answered "RPRT 0".
    bool AllReportsOk() const { return m_reportsOk; }

Q_SIGNALS:
    // Every command sent has been answered (or the connection was dropped).
    void ReportsDone();

private:
    enum class Expect { kReport, kFrequency, kMode, kPassband };
    void Write(const QByteArray& lines, std::initializer_list<Expect> answers, int reports = 0);
    void OnReadyRead();
    bool TakeLine(const QString& line);
    void Drop();
    void FinishRead(bool ok);

    QString m_host;
    quint16 m_port;
    QTcpSocket m_socket;
    QByteArray m_unsent; // written before the connection was up
    std::deque<Expect> m_expected;
    QTimer m_deadline;
    bool m_reading = false;
    bool m_reportsOk = true;
    qint64 m_hertz = 0;
    TrxReading m_result;
};
