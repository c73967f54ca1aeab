#pragma once
#include <QString>

// The radios of the setup's "Transceiver" list, by their index there.
enum TrxModel : int {
    kTrxFt1000mp = 0,
    kTrxKenwood = 1,
    kTrxFt990 = 2,
    kTrxFt897 = 3,
    kTrxFt817 = 4,
    kTrxFt890 = 5,
    kTrxRigctld = 6, // any radio Hamlib knows, through its network daemon
};
constexpr int kTrxModelCount = 7;

// The transceiver window's title for the model.
QString TrxWindowTitle(int model);
