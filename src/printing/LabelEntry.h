#pragma once
#include <QString>
#include <array>

// One QSO on a label: when, how and the reports.
struct LabelQsoSlot {
    bool used = false;
    double date = 0; // days since 1899-12-30, UTC
    int mode = 0;
    QString band;
    QString freq;
    QString rcvd;
    QString sent;
};

// One label (or card) to print: the station of its first QSO and up to six QSOs with it.
struct LabelEntry {
    static constexpr int kSlots = 6;

    int entity = 0;      // [Comboland] of the first QSO
    int qslReceived = 0; // [Qslrcvd] of the first QSO: 0 "N", 1 "Y"
    QString call;
    QString name;
    QString address1;
    QString address2;
    QString qth;
    QString cqzone;
    QString grid;
    QString remarks;
    QString power;
    QString qslmgr;
    QString routeCall;   // where the card goes: the manager, else the station itself
    int routeEntity = 0; // the entity of the route call
    std::array<LabelQsoSlot, kSlots> slots;

    int UsedSlots() const;
};
