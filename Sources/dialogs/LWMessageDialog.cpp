#include "dialogs/LWMessageDialog.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/HostFolders.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {
constexpr size_t kLongLink = 48;
}  // namespace

LWMessageDialog::LWMessageDialog(const TXString& mainText, const TXString& secondText, const TXString& linkTarget,
                                 const TXString& defaultButtonText, const TXString& cancelButtonText,
                                 const TXString& pictureName)
    : fMainText(mainText),
      fSecondText(secondText),
      fLinkTarget(linkTarget),
      fDefaultButtonText(defaultButtonText),
      fCancelButtonText(cancelButtonText),
      fPictureName(pictureName)
{
}

void LWMessageDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (item == kLinkLine)
        ShellOpen(fLinkTarget);
}

int32_t LWMessageDialog::CreateLayout()
{
    IHostLayoutDialogs& host = Host().LayoutDialogs();
    const int32_t id = host.CreateLayout(TXString(), false, fDefaultButtonText, fCancelButtonText);
    fDialogId = id;
    const bool withSecond = !fSecondText.IsEmpty();
    const bool withLink = !withSecond || !fLinkTarget.IsEmpty();
    host.CreateImageControl(id, kPicture, 48, 48);
    host.SetFirstLayoutItem(id, kPicture);
    host.CreateStaticText(id, kMainText, MakeDialogText(fMainText), 52);
    host.SetRightItem(id, kPicture, kMainText, 0, 0);
    int16_t last = kMainText;
    if (withSecond) {
        host.CreateStaticText(id, kSecondText, MakeDialogText(fSecondText), 52);
        host.SetBelowItem(id, kMainText, kSecondText, 0, 4);
        last = kSecondText;
    }
    if (withLink) {
        // A label: an '&' of the link doubled, or it would be taken for a mnemonic's and not shown.
        host.CreateStaticText(id, kLinkLine, MakeDialogText(fLinkTarget), 52);
        host.SetBelowItem(id, last, kLinkLine, 0, 2);
        host.SetTextStyle(id, kLinkLine, 4);
        host.SetTextColor(id, kLinkLine, 0, 0, 255);
    }
    return id;
}

void LWMessageDialog::InitItems()
{
    if (!fLinkTarget.IsEmpty())
        SetItemClickable(kLinkLine, true);
    SetItemImageFromPath(kPicture, GetMediaFilePath(fPictureName));
    Host().LayoutDialogs().SetItemSize(fDialogId, kPicture, 48, 48);
    fLinkText = MakeDialogText(fLinkTarget.GetLength() >= kLongLink ? fLinkTarget.Left(kLongLink - 1) + "..." : fLinkTarget);
}

void LWMessageDialog::LoadValues()
{
    // Also in the form without a link line: the host then has no item 13 and ignores it.
    if (Host().LayoutDialogs().HasItem(fDialogId, kLinkLine))
        SetItemText(kLinkLine, fLinkText);
}

namespace {
void Show(const TXString& main, const TXString& second, const TXString& link, const char* picture)
{
    LWMessageDialog dialog(main, second, link, GetDialogControlString(kCtlOK), TXString(), picture);
    dialog.Run();
}
}  // namespace

void ShowLinkMessage(const TXString& mainText, const TXString& secondText, const TXString& linkTarget)
{
    Show(mainText, secondText, linkTarget, "plankett48x48.png");
}

void ShowInfoMessage(const TXString& mainText, const TXString& secondText)
{
    Show(mainText, secondText, TXString(), "plankettinform48x48.png");
}

void ShowAlertMessage(const TXString& mainText, const TXString& secondText)
{
    Show(mainText, secondText, TXString(), "plankettalert48x48.png");
}
