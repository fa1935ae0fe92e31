/*
 * Turns the outcome of a shop run into what the user sees. ReportDownloadResult picks one form
 * from the list's status code, error code and package counts: an offer, an error message, a note,
 * a message for a single package or a dialog with tables. The reason for a failed package is
 * derived from the state it stopped in, by GetDownloadProblemText, which messages and tables
 * share. In the dialog, CreateLayout decides which controls exist, and the steps that fill them
 * depend on that choice.
 */
#include "shop/DownloadReport.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/LWMessageDialog.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "shop/DownloadPackageList.h"
#include "shop/ShopClient.h"

namespace {

// The "%s" of a text filled in order.
TXString Fill(TXString text, const TXString& first, const TXString& second)
{
    // With "%s (%s)" and the values A and B, the first round gives "A (%s)" and the second "A
    // (B)". A text with fewer places leaves the remaining values out.
    for (const TXString* value : {&first, &second}) {
        const size_t at = text.FindExact("%s");
        if (at == TXString::npos)
            break;
        text = text.Left(at) + *value + text.Mid(at + 2);
    }
    return text;
}

}  // namespace

TXString GetDownloadProblemText(int32_t state)
{
    // The state is the last one the package reached, so the text names what went wrong after it: a
    // package left at kDownloaded has its file but got stuck on the archive.
    switch (state) {
    case DownloadPackage::kProcessing: return GetControlString(kCtlProblemConnection);
    case DownloadPackage::kCancelled: return GetControlString(kCtlProblemCancelled);
    case DownloadPackage::kDownloaded: return GetControlString(kCtlProblemArchive);
    case DownloadPackage::kChecked: return GetControlString(kCtlProblemCommands);
    case DownloadPackage::kSpecsRead: return GetControlString(kCtlProblemRights);
    default: return TXString();
    }
}

TXString GetDownloadProblemText(const DownloadPackage& package)
{
    const int32_t state = package.GetState();
    // A local package has no transfer, so both states point to the archive on disk. Its other
    // states share the texts of downloaded packages.
    if (package.IsLocal() && (state == DownloadPackage::kProcessing || state == DownloadPackage::kDownloaded))
        return GetControlString(kCtlProblemLocalArchive);
    return GetDownloadProblemText(state);
}

void ReportDownloadResult(DownloadPackageList& list)
{
    // The order of the tests matters. A run that ended early with an error has usually processed
    // nothing, so the error must be tested before NothingProcessed, or the user would read that
    // there are no new downloads. The dialog takes what is left, for example two packages
    // installed and one failed.
    if (list.IsNewDownloadAvailable())
        OfferNewDownloads(list);
    else if (list.GetErrorCode() != 0)
        ShowDownloadErrorMessage(list);
    else if (list.NothingProcessed())
        ShowInfoMessage(GetControlString(kCtlNoNewDownloads), GetControlString(kCtlNoNewDownloadsAdvice));
    else if (list.IsSingleSuccess())
        ShowSingleDownloadSuccess(list);
    else if (list.IsSingleFailure())
        ShowFailedDownloadMessages(list);
    else
        ShopDownloadResultDialog(list).Run();
}

void OfferNewDownloads(DownloadPackageList& list)
{
    TXString description, advice;
    list.GetStatusTexts(description, advice);
    // Without a description from the shop there is nothing to offer, and the user sees no dialog.
    if (description.IsEmpty())
        return;
    // The text holds its "&" escaped ("Download && installation..."), as the button needs it to show one.
    const TXString download = MacCharsetCopy(GetControlString(kCtlDownloadAndInstall));
    LWMessageDialog dialog(description, advice, TXString(), download, GetDialogControlString(kCtlCancel),
                           "plankett48x48.png");
    if (dialog.Run())
        LoadShopOrders();
}

void ShowDownloadErrorMessage(DownloadPackageList& list)
{
    TXString message, advice;
    switch (list.GetErrorCode()) {
    case 1:
        message = GetMessageString(kMsgShopConnection);
        advice = GetMessageString(kMsgShopConnectionAdvice);
        break;
    case 2:
        message = GetMessageString(kMsgShopPassword);
        advice = GetMessageString(kMsgShopPasswordAdvice);
        break;
    case 3:
        message = GetMessageString(kMsgShopCommands);
        advice = GetMessageString(kMsgShopCommandsAdvice);
        break;
    case kReplyTooLargeError:
        message = GetMessageString(kMsgShopReplyTooLarge);
        advice = GetMessageString(kMsgShopCommandsAdvice);
        break;
    // The shop explains its own status, so its texts are shown, as information rather than as an
    // alert. Without a description nothing appears.
    case 4:
        list.GetStatusTexts(message, advice);
        if (!message.IsEmpty())
            ShowInfoMessage(message, advice);
        return;
    // Code 5, the refused terms, ends here without a message: the refusal was the user's own
    // answer.
    default:
        return;
    }
    if (!message.IsEmpty())
        ShowAlertMessage(message, advice);
}

void ShowSingleDownloadSuccess(DownloadPackageList& list)
{
    // The package that was installed, not the list's first: an order run lists what was bought before too.
    size_t index = 0;
    while (index < list.GetPackageCount() && !list.GetPackage(index).IsInstalled())
        ++index;
    // GetPackage does not check its index, so a list without an installed package has to stop
    // here. With three packages of which only the last is installed, the loop ends at index 2.
    if (index == list.GetPackageCount())
        return;
    const DownloadPackage& package = list.GetPackage(index);
    ShowInfoMessage(GetControlString(kCtlDownloadSuccess),
                    Fill(GetControlString(kCtlDownloadSuccessAdvice), package.GetName(), package.GetDescription()));
}

void ShowFailedDownloadMessages(DownloadPackageList& list)
{
    for (size_t i = 0; i < list.GetPackageCount(); ++i) {
        const DownloadPackage& package = list.GetPackage(i);
        if (!package.HasFailed())
            continue;
        ShowAlertMessage(Fill(GetControlString(kCtlDownloadFailed), package.GetName(), package.GetDescription()),
                         GetDownloadProblemText(package) + " " + GetControlString(kCtlRedownloadNote));
    }
}

// ShopDownloadResultDialog -----------------------------------------------------------------------------

int32_t ShopDownloadResultDialog::CreateLayout()
{
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    const int32_t d = l.CreateResizableLayout(GetDialogTitleString(kTitleDownloadStatus), false,
                                              GetDialogControlString(kCtlOK), TXString(), true, true);
    // Kept for InitItems, which asks the layout by this id which items exist.
    fDialogId = d;
    // Created even when nothing was installed, because the failed group is placed below it. Only
    // its contents depend on the installed count.
    l.CreateGroupBox(d, kInstalledGroup, TXString(), false);
    l.SetFirstLayoutItem(d, kInstalledGroup);
    l.SetEdgeBinding(d, kInstalledGroup, true, true, true, true);
    const bool installed = fList.GetInstalledCount() > 0;
    if (installed) {
        l.CreateImageControl(d, kInstalledImage, 48, 48);
        l.SetFirstGroupItem(d, kInstalledGroup, kInstalledImage);
        l.CreateStaticText(d, kInstalledText, GetDialogControlString(kCtlInstalledProducts), -1);
        l.SetRightItem(d, kInstalledImage, kInstalledText, 0, 1);
        l.CreateListBrowser(d, kInstalledList, 80, 10);
        l.SetBelowItem(d, kInstalledText, kInstalledList, 0, 0);
    }
    if (fList.HasFailures()) {
        l.CreateGroupBox(d, kFailedGroup, TXString(), false);
        l.SetBelowItem(d, kInstalledGroup, kFailedGroup, 0, 0);
        l.CreateImageControl(d, kFailedImage, 48, 48);
        l.SetFirstGroupItem(d, kFailedGroup, kFailedImage);
        l.CreateListBrowser(d, kFailedList, 80, 10);
        l.SetRightItem(d, kFailedImage, kFailedList, 0, 0);
        l.CreateStaticText(d, kFailedNote, GetDialogControlString(kCtlRedownloadNote), -1);
        l.SetBelowItem(d, kFailedImage, kFailedNote, 0, 2);
        l.SetEdgeBinding(d, kFailedGroup, true, true, true, true);
        l.SetEdgeBinding(d, kFailedNote, true, false, false, true);
        // The edge bindings depend on whether the installed list shares the dialog: the failed
        // list gets a binding of its own only then, and the image is bound differently when the
        // failed group is the only one with contents.
        if (installed) {
            l.SetEdgeBinding(d, kFailedList, true, true, false, true);
            l.SetEdgeBinding(d, kFailedImage, true, false, false, true);
        } else {
            l.SetEdgeBinding(d, kFailedImage, true, false, true, false);
        }
    }
    return d;
}

void ShopDownloadResultDialog::InitItems()
{
    // The layout leaves out the images and lists of an empty group: nothing is set on them.
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    // An empty path means there is no image to set; the control then stays as the layout made it.
    const TXString ok = GetMediaImagePath("shopoklarge.png");
    if (!ok.IsEmpty() && l.HasItem(fDialogId, kInstalledImage))
        SetItemImageFromPath(kInstalledImage, ok);
    const TXString fail = GetMediaImagePath("shopfaillarge.png");
    if (!fail.IsEmpty() && l.HasItem(fDialogId, kFailedImage))
        SetItemImageFromPath(kFailedImage, fail);
    if (l.HasItem(fDialogId, kInstalledList)) {
        AddColumn(kInstalledList, 0, 90, GetDialogControlString(kCtlInstalledName), 1);
        AddColumn(kInstalledList, 1, 300, GetDialogControlString(kCtlInstalledDescription), 1);
    }
    if (fList.HasFailures() && l.HasItem(fDialogId, kFailedList)) {
        AddColumn(kFailedList, 0, 90, GetDialogControlString(kCtlFailedName), 1);
        AddColumn(kFailedList, 1, 200, GetDialogControlString(kCtlFailedDescription), 1);
        AddColumn(kFailedList, 2, 300, GetDialogControlString(kCtlFailedProblem), 1);
    }
}

void ShopDownloadResultDialog::LoadValues()
{
    // Each list counts its own rows, so neither gets gaps: installed, failed, installed gives rows
    // 0 and 1 in the first list and row 0 in the second. Packages that were neither installed nor
    // failed appear in no list.
    int16_t installedRow = 0;
    int16_t failedRow = 0;
    for (size_t i = 0; i < fList.GetPackageCount(); ++i) {
        const DownloadPackage& package = fList.GetPackage(i);
        if (package.IsInstalled()) {
            // The list exists whenever this line is reached, since CreateLayout makes it as soon
            // as one package is installed. The cells use the row that InsertRow answers, not the
            // one asked for.
            const int16_t row = InsertRow(kInstalledList, installedRow++);
            SetCellText(kInstalledList, row, 0, package.GetName());
            SetCellText(kInstalledList, row, 1, package.GetDescription());
        } else if (package.HasFailed()) {
            const int16_t row = InsertRow(kFailedList, failedRow++);
            SetCellText(kFailedList, row, 0, package.GetName());
            SetCellText(kFailedList, row, 1, package.GetDescription());
            SetCellText(kFailedList, row, 2, GetDownloadProblemText(package));
        }
    }
}
