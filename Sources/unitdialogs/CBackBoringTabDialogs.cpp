// The dialogs the connector page opens: the connector dialog of a position and the suspension bracket
// dialog. Until they are there, the page's buttons open nothing and the bracket text is the page's own.

#include "unitdialogs/CBackBoringTab.h"

bool CBackBoringTab::RunConnectorDialog(Position /*position*/)
{
    // The connector dialog is given PrepareConnectorDialog(position); OK answers true.
    return false;
}

void CBackBoringTab::OnSuspensionBrackets() {}

TXString CBackBoringTab::DescribeSuspensionBrackets() { return TXString(); }
