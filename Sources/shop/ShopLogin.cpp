#include "shop/ShopLogin.h"

#include "core/settings/DialogPreferences.h"
#include "database/tables/KeyValueStore.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "shop/ShopSettings.h"

namespace {

constexpr const char* kRememberKey = "RememberPassword";

bool ReadRemember(bool current)
{
    DialogPreferencesReader reader(kShopAuthenticatePreferences);
    return reader.GetBool(kRememberKey, current);
}

void WriteRemember(bool remember)
{
    DialogPreferencesWriter writer(kShopAuthenticatePreferences, false);
    writer.SetBool(kRememberKey, remember);
}

}  // namespace

// ShopAuthenticateDialog2 ------------------------------------------------------------------------------

ShopAuthenticateDialog2::ShopAuthenticateDialog2() : ExternalDialog(nullptr, kTemplate, nullptr)
{
    BeginMessageMap();
    for (int id : {int(kEmail), int(kPassword)})
        OnCommandId(id, ui::EN_CHANGE, [this] {
            ReadControls();
            UpdateControls();
        });
}

bool ShopAuthenticateDialog2::OnInitDialog()
{
    fForgotLink.SubclassDlgItem(kForgotLink, this);
    return ExternalDialog::OnInitDialog();
}

bool ShopAuthenticateDialog2::InitContents()
{
    SetControlTexts();
    fRemember = ReadRemember(fRemember);
    FillControls();
    ReadControls();
    UpdateControls();
    FocusItem(kEmail, true);
    const TXString server = GetShopServerAddress();
    fForgotLink.fLink = server.IsEmpty() ? TXString() : server + "customer/account/forgotpassword/";
    // Without a shop server there is no page to open.
    EnableItem(kForgotLink, !server.IsEmpty());
    return true;
}

void ShopAuthenticateDialog2::SetControlTexts()
{
    SetTitleById(kTitleShopLogin);
    SetItemTextById(kCtlOK, ui::IDOK);
    SetItemTextById(kCtlCancel, ui::IDCANCEL);
    SetItemTextById(kCtlShopEmail, kEmailLabel);
    SetItemTextById(kCtlShopPassword, kPasswordLabel);
    SetItemTextById(kCtlShopForgotPassword, kForgotLink);
    SetItemTextById(kCtlShopRememberPassword, kRemember);
    SetItemTextById(kCtlShopRedownload, kRedownload);
}

void ShopAuthenticateDialog2::FillControls()
{
    fFilling = true;
    SetItemText(kEmail, ::GetShopUser());
    SetItemText(kPassword, fRemember && HasShopPasswordHash() ? TXString(kShopPasswordPlaceholder) : TXString());
    SetCheck(kRemember, fRemember);
    fFilling = false;
}

void ShopAuthenticateDialog2::ReadControls()
{
    if (fFilling)
        return;
    fUser = GetItemText(kEmail);
    fPassword = GetItemText(kPassword);
    fRemember = GetCheck(kRemember) != 0;
    fRedownload = GetCheck(kRedownload) != 0;
}

bool ShopAuthenticateDialog2::HasInputError()
{
    if (fPassword.IsEmpty() || fUser.IsEmpty())
        return true;
    return IsPasswordPlaceholder(fPassword) && !fRemember;
}

void ShopAuthenticateDialog2::UpdateControls()
{
    EnableItem(ui::IDOK, !HasInputError());
    ShowItem(kRedownload, !::GetShopUser().IsEmpty());
}

void ShopAuthenticateDialog2::SaveValues()
{
    ReadControls();
    SetShopUser(fUser);
    if (fRemember && IsPasswordPlaceholder(fPassword))
        fPassword.Clear();
    else
        RemoveShopPasswordHash();
    WriteRemember(fRemember);
}

void ShopAuthenticateDialog2::OnOK()
{
    SaveValues();
    ExternalDialog::OnOK();
}

// ShopAuthenticateDialog -------------------------------------------------------------------------------

int32_t ShopAuthenticateDialog::CreateLayout()
{
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    const int32_t d = l.CreateLayout(GetDialogTitleString(kTitleShopLogin), false, GetDialogControlString(kCtlOK),
                                     GetDialogControlString(kCtlCancel));
    SetDialogId(d);
    l.CreateStaticText(d, kEmailLabel, GetDialogControlString(kCtlShopEmail), -1);
    l.SetFirstLayoutItem(d, kEmailLabel);
    l.CreateEditText(d, kEmail, TXString(), 30, 1);
    l.SetRightItem(d, kEmailLabel, kEmail, 0, 0);
    l.CreateStaticText(d, kPasswordLabel, GetDialogControlString(kCtlShopPassword), -1);
    l.SetBelowItem(d, kEmailLabel, kPasswordLabel, 0, 0);
    l.CreatePasswordText(d, kPassword, TXString(), 30);
    l.SetRightItem(d, kPasswordLabel, kPassword, 0, 0);
    l.CreateCheckBox(d, kRemember, GetDialogControlString(kCtlShopRememberPassword));
    l.SetBelowItem(d, kPasswordLabel, kRemember, 0, 0);
    l.CreateCheckBox(d, kRedownload, GetDialogControlString(kCtlShopRedownload));
    l.SetBelowItem(d, kRemember, kRedownload, 0, 2);
    l.AlignItemEdge(d, kEmail, 1, kAlignGroup, 0);
    l.AlignItemEdge(d, kPassword, 1, kAlignGroup, 0);
    return d;
}

void ShopAuthenticateDialog::InitItems() { ReadPreferences(); }

void ShopAuthenticateDialog::ReadPreferences() { fRemember = ReadRemember(fRemember); }

void ShopAuthenticateDialog::WritePreferences() { WriteRemember(fRemember); }

void ShopAuthenticateDialog::FillValues()
{
    SetItemText(kEmail, ::GetShopUser());
    SetItemText(kPassword, fRemember && HasShopPasswordHash() ? TXString(kShopPasswordPlaceholder) : TXString());
    SetItemChecked(kRemember, fRemember);
    SetItemChecked(kRedownload, false);
    ReadValues();
    UpdateOK();
}

void ShopAuthenticateDialog::ReadValues()
{
    fUser = GetItemText(kEmail);
    fPassword = GetItemText(kPassword);
    fRemember = IsItemChecked(kRemember);
}

void ShopAuthenticateDialog::UpdateOK()
{
    EnableItem(1, !fUser.IsEmpty() && (!IsPasswordPlaceholder(fPassword) || fRemember));
}

void ShopAuthenticateDialog::OnOK()
{
    ReadValues();
    if (fRemember) {
        SetShopUser(fUser);
        if (!IsPasswordPlaceholder(fPassword))
            RemoveShopPasswordHash();
        else
            fPassword.Clear();
    } else {
        RemoveShopUser();
        RemoveShopPasswordHash();
    }
    WritePreferences();
}

void ShopAuthenticateDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (item == kRedownload) {
        fRedownload = IsItemChecked(kRedownload);
    } else if (item == kEmail || item == kPassword) {
        ReadValues();
        UpdateOK();
    }
}
