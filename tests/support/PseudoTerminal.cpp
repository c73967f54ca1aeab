#include "support/PseudoTerminal.h"

#include <QElapsedTimer>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

PseudoTerminal::PseudoTerminal() {
    m_fd = posix_openpt(O_RDWR | O_NOCTTY);
    if (m_fd < 0)
        return;
    if (grantpt(m_fd) != 0 || unlockpt(m_fd) != 0) {
        HangUp();
        return;
    }
    m_path = QString::fromLocal8Bit(ptsname(m_fd));
}

PseudoTerminal::~PseudoTerminal() {
    HangUp();
}

void PseudoTerminal::HangUp() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool PseudoTerminal::Send(QByteArrayView bytes) {
    qsizetype done = 0;
    while (m_fd >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return m_fd >= 0;
}

namespace {
// Reads what is there within waitMs; false when nothing came.
bool ReadSome(int fd, int waitMs, QByteArray* into) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, waitMs) <= 0)
        return false;
    if (!(p.revents & POLLIN)) {
        ::usleep(1000); // the program's side is not open: nothing to read yet
        return false;
    }
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0)
        return false;
    into->append(buffer, n);
    return true;
}
} // namespace

QByteArray PseudoTerminal::Receive(qsizetype count, int timeoutMs) {
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    while (m_fd >= 0 && bytes.size() < count && clock.elapsed() < timeoutMs)
        ReadSome(m_fd, int(qMax<qint64>(1, timeoutMs - clock.elapsed())), &bytes);
    return bytes;
}

QByteArray PseudoTerminal::ReceiveUntilQuiet(int quietMs, int timeoutMs) {
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    while (m_fd >= 0 && clock.elapsed() < timeoutMs) {
        if (!ReadSome(m_fd, quietMs, &bytes) && !bytes.isEmpty())
            break;
    }
    return bytes;
}
