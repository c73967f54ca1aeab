#include "logdb/CDreloDbSet.h"

void CDreloDbSet::DoFieldExchange(FieldExchange& fx) {
    fx.Date("Date", m.Date);
    fx.Text("Call", m.Call);
    fx.Text("Name", m.Name);
    fx.Text("Qth", m.Qth);
    fx.Text("Address1", m.Address1);
    fx.Text("Address2", m.Address2);
    fx.Text("Remarks", m.Remarks);
    fx.Text("Band", m.Band);
    fx.Text("Cqzone", m.Cqzone);
    fx.Text("Freq", m.Freq);
    fx.Text("Grid", m.Grid);
    fx.Text("Power", m.Power);
    fx.Text("Qslmgr", m.Qslmgr);
    fx.Short("Qslrcvd", m.Qslrcvd);
    fx.Short("Qslsent", m.Qslsent);
    fx.Short("Mode", m.Mode);
    fx.Text("Rcvd", m.Rcvd);
    fx.Text("Sent", m.Sent);
    fx.Short("Comboland", m.Comboland);
    fx.Text("Iota", m.Iota);
}
