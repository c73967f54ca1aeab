/*
 * Talks to rigctld over TCP and matches each incoming line against a queue of expected answers,
 * kept in the order the requests went out. Write appends to the queue and starts the deadline,
 * then sends at once when connected, or otherwise buffers the bytes and connects; the buffered
 * bytes go out when the connection comes up. OnReadyRead passes complete lines to TakeLine, which
 * pops one expectation per line. A mismatch, a socket error or the timeout ends in Drop, which
 * clears all state and fails both a pending read and pending reports.
 */
#include "radio/RigctldLink.h"

#include "radio/Rigctld.h"

RigctldLink::RigctldLink(QString host, quint16 port, QObject* parent)
    : CatLink(parent), m_host(std::move(host)), m_port(port) {
    // The read buffer is bounded at four maximum-length lines.
    m_socket.setReadBufferSize(4 * kMaxLineLength);
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(kReadTimeoutMs);
    connect(&m_deadline, &QTimer::timeout, this, &RigctldLink::Drop);
    connect(&m_socket, &QTcpSocket::connected, this, [this] {
        m_socket.write(m_unsent);
        m_unsent.clear();
    });
    connect(&m_socket, &QTcpSocket::readyRead, this, &RigctldLink::OnReadyRead);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this] { Drop(); });
}

bool RigctldLink::AwaitingReports() const {
    // The queue mixes read answers and reports, so every entry has to be scanned.
    for (const Expect e : m_expected) {
        if (e == Expect::kReport)
            return true;
    }
    return false;
}

void RigctldLink::Write(const QByteArray& lines, std::initializer_list<Expect> answers, int reports) {
    m_expected.insert(m_expected.end(), answers.begin(), answers.end());
    // One report is expected per command line.
    m_expected.insert(m_expected.end(), size_t(reports), Expect::kReport);
    // Later writes do not restart a running deadline; it stops only when TakeLine empties the
    // queue.
    if (!m_deadline.isActive())
        m_deadline.start(); // an answer that never comes drops the connection
    if (m_socket.state() == QAbstractSocket::ConnectedState) {
        m_socket.write(lines);
        return;
    }
    m_unsent += lines;
    // While the host lookup or connection is still going, bytes just accumulate; a connection is
    // started only from the unconnected state.
    if (m_socket.state() == QAbstractSocket::UnconnectedState)
        m_socket.connectToHost(m_host, m_port);
}

void RigctldLink::StartRead() {
    m_reading = true;
    m_result = TrxReading{};
    // The deadline is restarted here even when it is already running, unlike in Write.
    m_deadline.start(); // the read's own time, also when commands still wait for answers
    // "f" answers one line and "m" answers two (mode, then passband), so two commands give three
    // expectations.
    Write("f\nm\n", {Expect::kFrequency, Expect::kMode, Expect::kPassband});
}

bool RigctldLink::Send(const CatCommand& command) {
    // A final newline makes the last line count: "V VFOB\nF 7025500\nV VFOA\n" expects three
    // reports.
    const QByteArray lines = command.bytes.endsWith('\n') ? command.bytes : command.bytes + '\n';
    const int count = int(lines.count('\n'));
    // The flag is reset only when no reports are outstanding, so overlapping Sends share one
    // AllReportsOk result.
    if (!AwaitingReports())
        m_reportsOk = true;
    Write(lines, {}, count);
    return true;
}

void RigctldLink::OnReadyRead() {
    while (m_socket.canReadLine()) {
        // A line longer than kMaxLineLength comes back without its '\n', which drops the
        // connection.
        const QByteArray line = m_socket.readLine(kMaxLineLength + 1);
        if (!line.endsWith('\n') || !TakeLine(QString::fromLatin1(line).trimmed())) {
            Drop();
            return;
        }
    }
    // This catches a partial line already longer than the limit.
    if (m_socket.bytesAvailable() > kMaxLineLength)
        Drop(); // a line that never ends
}

bool RigctldLink::TakeLine(const QString& line) {
    if (m_expected.empty())
        return false; // nothing was asked
    const Expect expected = m_expected.front();
    m_expected.pop_front();
    // The deadline stops only once nothing more is awaited.
    if (m_expected.empty())
        m_deadline.stop();
    const std::optional<int> report = ParseRigctldReport(line);
    switch (expected) {
    case Expect::kReport:
        if (!report)
            return false;
        // A nonzero code latches failure until the next reset in Send.
        m_reportsOk = m_reportsOk && *report == 0;
        // ReportsDone fires when the last report arrives, even if read answers are still queued.
        if (!AwaitingReports())
            Q_EMIT ReportsDone();
        return true;
    case Expect::kFrequency: {
        // An "RPRT" line in place of the frequency means the read failed.
        const std::optional<qint64> hertz = report ? std::nullopt : ParseRigctldHertz(line);
        if (!hertz)
            return false; // "RPRT -n": the radio did not answer
        m_result.frequency = RigctldFrequencyText(*hertz);
        return true;
    }
    case Expect::kMode:
        if (report || line.isEmpty())
            return false;
        m_result.mode = RigctldEntryMode(line);
        return true;
    case Expect::kPassband:
        if (report || !ParseRigctldHertz(line))
            return false;
        // The passband line is the read's last answer, so the reading collected from the previous
        // two lines is emitted.
        FinishRead(true);
        return true;
    }
    return false;
}

void RigctldLink::Drop() {
    // This is taken before the queue is cleared.
    const bool hadReports = AwaitingReports();
    m_expected.clear();
    m_unsent.clear();
    m_deadline.stop();
    // Aborting discards the unsent bytes; the next Write connects again.
    m_socket.abort();
    FinishRead(false);
    if (hadReports) {
        m_reportsOk = false;
        Q_EMIT ReportsDone();
    }
}

void RigctldLink::FinishRead(bool ok) {
    // The guard ensures that each read emits ReadFinished once.
    if (!m_reading)
        return;
    m_reading = false;
    // A failed read emits an empty reading rather than partial results.
    Q_EMIT ReadFinished(ok, ok ? m_result : TrxReading{});
}
