#pragma once
#include <functional>

class DaoDatabase;

// Crashes at a chosen point, as a power cut or kill -9 would end the program: in a forked child,
// so that the test sees the files the crash left behind.

// Runs body in a forked child and returns its wait status. A body that returns ends the child
// with exit code 0; one that throws or fails ends it with 1.
int RunInChild(const std::function<void()>& body);
// True when the status is that of a child killed by SIGKILL.
bool KilledBySigkill(int status);

// In the child: SIGKILL as soon as the connection starts a statement whose text contains `text`.
void KillWhenStatementStarts(DaoDatabase& db, const char* text);
// In the child: SIGKILL right after the connection's n-th commit from now (the commit is in the
// file; whatever the program does after it is not).
void KillAfterCommits(DaoDatabase& db, int n);
