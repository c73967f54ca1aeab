#pragma once

// Gives each test program its own settings folder (also for the drelo-cli processes it starts),
// so parallel test programs never see each other's settings and never touch the user's.
void IsolateTestSettings();
