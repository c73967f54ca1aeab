#include "support/CrashPoint.h"

#include "logdb/DaoDatabase.h"

#include <csignal>
#include <cstring>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* g_statementText = nullptr;
int g_commitsLeft = 0;

int OnStatement(unsigned, void*, void*, void* sql) {
    if (g_statementText && sql && std::strstr(static_cast<const char*>(sql), g_statementText))
        ::kill(::getpid(), SIGKILL);
    return 0;
}

int OnCommit(void*, sqlite3*, const char*, int) {
    if (--g_commitsLeft <= 0)
        ::kill(::getpid(), SIGKILL);
    return SQLITE_OK;
}

} // namespace

int RunInChild(const std::function<void()>& body) {
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        try {
            body();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

bool KilledBySigkill(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void KillWhenStatementStarts(DaoDatabase& db, const char* text) {
    g_statementText = text;
    sqlite3_trace_v2(db.Handle(), SQLITE_TRACE_STMT, OnStatement, nullptr);
}

void KillAfterCommits(DaoDatabase& db, int n) {
    g_commitsLeft = n;
    sqlite3_wal_hook(db.Handle(), OnCommit, nullptr);
}
