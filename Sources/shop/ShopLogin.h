#pragma once
// The shop login: e-mail address, masked password, remember the login, re-download what was bought,
// and a link to the shop's forgotten-password page. ShopAuthenticateDialog2 is the framework dialog the
// shop client runs; ShopAuthenticateDialog is the same login as a host layout.

#include "dialogs/ExternalDialog.h"
#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/StaticLink.h"
#include "shop/ShopUser.h"

class ShopAuthenticateDialog2 : public ExternalDialog {
public:
    enum : int {
        kTemplate = 14017,
        kEmailLabel = 4244,
        kPasswordLabel = 4245,
        kForgotLink = 4246,
        kEmail = 7821,
        kPassword = 7822,
        kRemember = 7080,
        kRedownload = 7081,
    };

    ShopAuthenticateDialog2();

    bool OnInitDialog() override;
    bool InitDialog() override { return InitContents(); }
    void OnOK() override;
    bool InitContents();
    void ReadControls() override;
    bool HasInputError() override;
    void FillControls();
    void SaveValues();
    void UpdateControls() override;
    void SetControlTexts();

    void GetShopUser(ShopUser& user) const { user.Set(fUser, fPassword, fRemember); }
    bool WantsRedownload() const { return fRedownload; }

private:
    TXString fUser;
    TXString fPassword;
    bool fRemember = false;
    bool fRedownload = false;
    bool fFilling = false;
    CStaticLink fForgotLink;
};

class ShopAuthenticateDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kEmailLabel = 5,
        kEmail = 6,
        kPasswordLabel = 7,
        kPassword = 8,
        kRemember = 12,
        kRedownload = 13,
        kAlignGroup = 99,
    };

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override { FillValues(); }
    void FillValues();
    void OnOK() override;
    void UpdateOK();
    void ReadPreferences() override;
    void WritePreferences() override;
    void ReadValues();

    void GetShopUser(ShopUser& user) const { user.Set(fUser, fPassword, fRemember); }
    bool WantsRedownload() const { return fRedownload; }

private:
    TXString fUser;
    TXString fPassword;
    bool fRemember = false;
    bool fRedownload = false;
};

// The preference file of both login dialogs, in the Dialogs folder of the settings folder.
inline const char* const kShopAuthenticatePreferences = "ShopAuthenticate.txt";
