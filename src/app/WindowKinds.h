#pragma once
#include <QString>

// The program's window kinds (document templates), addressed by their fixed position.
enum WindowKindIndex : int {
    kKindEntryForm = 0,
    kKindReport = 1,
    kKindPacket = 2,
    kKindSpotList = 3,
    kKindQsoList = 4,
    kKindTransceiver = 5,
    kKindInternet = 6,
    kKindQsoAndQsl = 7,
    kKindAwardList = 8,
    kKindEnvelope = 9,
    kKindDxccList = 10,
    kKindWorked = 11,
    kKindStat = 12,
    kKindQslMgr = 13,
    kKindDxCluster = 14,
    kKindPsk = 15,
    kKindContest = 16,
};
constexpr int kWindowKindCount = 17;

struct WindowKind {
    int resource;            // menu, accelerators and icon; kinds that share it share them
    const char* document;    // document class
    const char* frame;       // frame class
    const char* view;        // view class
    const char* positionKey; // key in "WindowPos", or nullptr when the kind keeps no position
    int width;               // size the frame is created with, 0 = the framework's
    int height;
};

// The kind at a position 0..16.
const WindowKind& WindowKindAt(int index);
// True for the kinds whose document is an open logbook.
bool IsLogbookKind(int index);
