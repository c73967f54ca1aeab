/*
 * Pairs each column of the qslmgr table with the member of the same name that holds its value.
 */
#include "interchange/CQslMgrDbSet.h"

void CQslMgrDbSet::DoFieldExchange(FieldExchange& fx) {
    fx.Text("DxCall", m_DxCall);
    fx.Text("QslMgr", m_QslMgr);
    fx.Text("Name", m_Name);
    fx.Text("Address1", m_Address1);
    fx.Text("Address2", m_Address2);
    fx.Text("Qth", m_Qth);
    fx.Text("Remarks", m_Remarks);
}
