/*
 * Shows the shop's terms to the user and records which version was accepted. AcceptShopTerms
 * downloads the text, compares the given checksum with the stored one and runs ShopLicenseDialog
 * when they differ. The dialog ties its accept button to the check box through AfterSetup.
 */
#include "shop/ShopTerms.h"

#include "database/tables/KeyValueStore.h"
#include "core/text/LocaleTexts.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "shop/DownloadClient.h"

namespace {

TXString TermsKey() { return UserName() + ".shoplicensemd5"; }

}  // namespace

TXString GetAcceptedShopTermsChecksum() { return KeyValueStore().GetValue(TermsKey()); }

bool AcceptShopTerms(const TXString& address, const TXString& checksum)
{
    bool accepted = true;
    TXString text;
    // No address sends nothing and shows no terms.
    if (!address.IsEmpty() && URLExists(address))
        text = DownloadUrl(address);
    if (!text.IsEmpty()) {
        const TXString last = GetAcceptedShopTermsChecksum();
        // The checksum is the caller's and is not computed from the downloaded text. An empty
        // stored value means that nothing was accepted yet, so the terms are shown even if the
        // given checksum is empty too.
        if (last.IsEmpty() || !(last == checksum)) {
            ConvertTextToMacCharset(text);
            ShopLicenseDialog dialog(text);
            accepted = dialog.Run();
            if (accepted)
                KeyValueStore().SetValue(TermsKey(), checksum);
        }
    }
    return accepted;
}

int32_t ShopLicenseDialog::CreateLayout()
{
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    const int32_t d = l.CreateLayout(GetDialogTitleString(kTitleShopLicense), false,
                                     GetDialogControlString(kCtlShopAccept), GetDialogControlString(kCtlShopDontAccept));
    SetDialogId(d);
    l.CreateEditText(d, kTermsText, TXString(), 80, 20);
    l.SetFirstLayoutItem(d, kTermsText);
    l.CreateCheckBox(d, kAcceptBox, GetDialogControlString(kCtlShopAcceptTerms));
    l.SetBelowItem(d, kTermsText, kAcceptBox, 0, 0);
    return d;
}

void ShopLicenseDialog::InitItems() { SetMultilineText(kTermsText, fTerms); }

// Item 1 is the accept button; running this at setup and after each event of the box keeps the two
// in step.
void ShopLicenseDialog::AfterSetup() { EnableItem(1, IsItemChecked(kAcceptBox)); }

void ShopLicenseDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class goes first, and since item is a reference, the test below sees the value it
    // leaves.
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (item == kAcceptBox)
        AfterSetup();
}
