#include "support/RadioSimulator.h"

#include <QElapsedTimer>
#include <QThread>
#include <poll.h>
#include <unistd.h>

namespace {
constexpr int kKenwood = 1;
constexpr int kFt1000mp = 0, kFt990 = 2, kFt897 = 3, kFt817 = 4, kFt890 = 5;

bool IsFt897Family(int model) {
    return model == kFt897 || model == kFt817;
}

// Eight BCD digits of a number, most significant byte first.
QByteArray BcdBytes(qint64 value) {
    QByteArray bytes(4, '\0');
    for (int i = 3; i >= 0; --i) {
        const int low = int(value % 10);
        value /= 10;
        const int high = int(value % 10);
        value /= 10;
        bytes[i] = char(high * 16 + low);
    }
    return bytes;
}

qint64 FromBcd(const QByteArray& bytes) {
    qint64 value = 0;
    for (const char c : bytes)
        value = value * 100 + (quint8(c) >> 4) * 10 + (quint8(c) & 15);
    return value;
}

void PutBigEndian(QByteArray& reply, int at, int count, quint64 value) {
    for (int i = count - 1; i >= 0; --i) {
        reply[at + i] = char(value & 0xFF);
        value >>= 8;
    }
}
} // namespace

RadioSimulator::RadioSimulator(int model) : m_model(model) {
    if (m_pty.IsValid())
        m_thread = std::thread([this] { Run(); });
}

RadioSimulator::~RadioSimulator() {
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void RadioSimulator::SetState(qint64 hertz, int modeCode) {
    m_hertz = hertz;
    m_modeCode = modeCode;
}

QByteArray RadioSimulator::Received() const {
    std::lock_guard lock(m_lock);
    return m_received;
}

void RadioSimulator::ClearReceived() {
    std::lock_guard lock(m_lock);
    m_received.clear();
}

bool RadioSimulator::WaitForReceived(qsizetype count, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    while (Received().size() < count) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(2);
    }
    return true;
}

std::chrono::steady_clock::time_point RadioSimulator::LastReplyAt() const {
    std::lock_guard lock(m_lock);
    return m_lastReply;
}

QByteArray RadioSimulator::ReadQuery(int model) {
    if (model == kKenwood)
        return "if;";
    if (IsFt897Family(model))
        return QByteArray("\x00\x00\x00\x00\x03", 5);
    return QByteArray("\x00\x00\x00\x02\x10", 5);
}

QByteArray RadioSimulator::StatusReply(int model, qint64 hertz, int modeCode) {
    switch (model) {
    case kFt1000mp: {
        QByteArray reply(16, '\0');
        PutBigEndian(reply, 1, 4, quint64(hertz) * 16 / 10); // steps of 0.625 Hz
        reply[7] = char(modeCode);
        return reply;
    }
    case kFt990: {
        QByteArray reply(16, '\0');
        PutBigEndian(reply, 1, 3, quint64(hertz) / 10);
        reply[7] = char(modeCode);
        return reply;
    }
    case kFt890: {
        QByteArray reply(19, '\0');
        PutBigEndian(reply, 2, 3, quint64(hertz) / 10);
        reply[7] = char(modeCode);
        return reply;
    }
    case kFt897:
    case kFt817:
        return BcdBytes(hertz / 10) + char(modeCode);
    case kKenwood: {
        // IF, the frequency in hertz, step, RIT offset, RIT, XIT, bank, channel, TX/RX, mode,
        // function, scan, split, tone, tone number, shift, ";".
        QByteArray reply = "IF" + QByteArray::number(hertz).rightJustified(11, '0') + "00000" + "+0000" +
                           "0" + "0" + "0" + "00" + "0" + char(modeCode) + "0" + "0" + "0" + "0" + "00" +
                           " " + ";";
        return reply;
    }
    default:
        return {};
    }
}

void RadioSimulator::Run() {
    char buffer[256];
    while (!m_stop && m_pty.IsValid()) {
        pollfd p{m_pty.FarEnd(), POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        if (!(p.revents & POLLIN)) {
            QThread::msleep(2); // the program's side is not open
            continue;
        }
        const ssize_t n = ::read(m_pty.FarEnd(), buffer, sizeof buffer);
        for (ssize_t i = 0; i < n && m_pty.IsValid(); ++i)
            Take(buffer[i]);
    }
}

void RadioSimulator::Take(char byte) {
    {
        std::lock_guard lock(m_lock);
        m_received.append(byte);
    }
    m_command.append(byte);
    if (m_model == kKenwood) {
        if (byte == ';') {
            TakeKenwoodCommand(m_command.toLower());
            m_command.clear();
        } else if (m_command.size() > 64) {
            m_command.clear();
        }
    } else if (m_command.size() == 5) {
        TakeYaesuBlock(m_command);
        m_command.clear();
    }
}

void RadioSimulator::TakeYaesuBlock(const QByteArray& block) {
    if (block == ReadQuery(m_model)) {
        AnswerQuery();
        return;
    }
    const quint8 opcode = quint8(block[4]);
    if (IsFt897Family(m_model)) {
        if (opcode == 0x01)
            m_hertz = FromBcd(block.left(4)) * 10;
        else if (opcode == 0x07)
            m_modeCode = quint8(block[0]);
        return;
    }
    if (opcode == 0x0A) { // BCD, least significant byte first
        QByteArray reversed;
        for (int i = 3; i >= 0; --i)
            reversed.append(block[i]);
        m_hertz = FromBcd(reversed) * 10;
    } else if (opcode == 0x0C) {
        // The mode the command sets, as the status reply reports it: LSB 0, USB 1, CW 2, AM 3,
        // FM 4, RTTY 5, packet 6.
        static const int status[12] = {0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
        const int set = quint8(block[3]);
        if (set < 12)
            m_modeCode = status[set];
    }
}

void RadioSimulator::TakeKenwoodCommand(const QByteArray& command) {
    if (command == "if;") {
        AnswerQuery();
    } else if (command.startsWith("fa") && command.size() == 14) {
        m_hertz = command.mid(2, 11).toLongLong();
    } else if (command.startsWith("md") && command.size() == 4) {
        m_modeCode = command[2];
    }
}

void RadioSimulator::AnswerQuery() {
    ++m_queries;
    const QByteArray reply = StatusReply(m_model, m_hertz, m_modeCode);
    switch (m_answer.load()) {
    case Answer::kNormal:
        Reply(reply);
        break;
    case Answer::kSilent:
        break;
    case Answer::kShort:
        Reply(reply.chopped(1));
        break;
    case Answer::kLong:
        Reply(reply + '\x55');
        break;
    case Answer::kGarbage:
        Reply(QByteArray(reply.size(), '\xEE'));
        break;
    case Answer::kFlood:
        Reply(QByteArray(2001, '\x33'));
        break;
    case Answer::kHangUp:
        m_pty.HangUp();
        break;
    case Answer::kSplit:
        Reply(reply.left(reply.size() / 2));
        QThread::msleep(5);
        Reply(reply.mid(reply.size() / 2));
        break;
    }
}

void RadioSimulator::Reply(const QByteArray& bytes) {
    m_pty.Send(bytes);
    std::lock_guard lock(m_lock);
    m_lastReply = std::chrono::steady_clock::now();
}
