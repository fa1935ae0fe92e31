#include "dialogs/LeakingDialog.h"

bool LeakingDialog::OnInitDialog()
{
    TGSDialog::OnInitDialog();
    if (fFirstButton.SubclassDlgItem(kFirstButton, this))
        fFirstButton.SetIconResource(kFirstIcon);
    if (fSecondButton.SubclassDlgItem(kSecondButton, this)) {
        fSecondButton.SetIconResource(kSecondIcon);
        fSecondButton.SetDrawToolbar(true);
    }
    return false;
}
