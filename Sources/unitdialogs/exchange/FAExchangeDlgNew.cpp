/*
 * Lists the stored front designs and the default one in a popup and keeps the text of the entry
 * picked. InitDialog fills the list, or ends the dialog when the folder does not exist; OnOK
 * stores the choice in fChosen, which ExchangeFrontDesign reads after OK and turns into a file.
 */
#include "unitdialogs/exchange/FAExchangeDlgNew.h"

#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"

namespace {
constexpr int kTitle = 20212;
constexpr int kHelpDefault = 1400;
constexpr int kBitmap = 1937;
constexpr size_t kMaxChosen = 4096;
}  // namespace

FAExchangeDlgNew::FAExchangeDlgNew(IHost* hostContext, CWnd* parent) : ExternalDialog(hostContext, kTemplate, parent)
{
    fPreset.SetDialog(this);
    BeginMessageMap();
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

bool FAExchangeDlgNew::InitDialog()
{
    SetTitleById(kTitle);
    SetStandardTexts();
    SetItemTextById(20184, ui::IDOK);
    SetItemTextById(19633, kLabel);
    SetHelpTextItem(kHelpField, kHelpDefault);
    for (auto [control, help] : {std::pair<int, int>{ui::IDOK, 2453}, {ui::IDCANCEL, 2450}, {kPopup, 2451},
                                 {kManual, 2452}})
        AddHelpItem(control, help);
    AttachManualButton(kManual);
    // Without the folder of front designs there is nothing to choose: the dialog ends at once.
    const TXString folder = GetFavoritesFilePath(fPreset.GetFolder());
    if (!FolderExists(folder)) {
        AlertCritical(TXString("The folder of front designs is missing: ") + folder, TXString());
        EndDialog(0);
        return false;
    }
    // The entries must be in the list before the first one is selected and before OK is enabled by
    // their count.
    ClearCombo(kPopup);
    fPreset.AddFolderEntries(kPopup, folder);
    // The default design is offered too, so that it can be given to the selection.
    AddComboEntry(kPopup, GetCommonString(kCommonDefaultFavorite));
    SelectComboIndex(kPopup, 0);
    EnableItem(ui::IDOK, GetComboCount(kPopup) > 0);
    FocusItem(kPopup, false);
    return false;
}

void FAExchangeDlgNew::Draw(CDC* dc)
{
    if (dc)
        DrawTransparentBitmap(dc, kAnchor, kPicture, kBitmap);
}

void FAExchangeDlgNew::OnOK()
{
    // The choice is kept as text, not as an index. ExchangeFrontDesign compares it with the same
    // common string that InitDialog added, and takes other names as files of the folder.
    fChosen = GetComboTextString(kPopup, GetComboIndex(kPopup));
    // The limit counts bytes: a name of 4096 bytes stays whole, a longer one keeps its first 4096.
    if (fChosen.bytes().size() > kMaxChosen)
        fChosen = TXString(fChosen.bytes().substr(0, kMaxChosen));
    ExternalDialog::OnOK();
}
