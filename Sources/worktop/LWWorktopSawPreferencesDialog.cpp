/*
 * Lets the user choose a connector symbol and set how many connectors there are and at what
 * distances, with a preview of the symbol alongside. The members hold the values: the constructor
 * or SetValues fills them, LoadValues writes them to the controls and ReadValues takes them back.
 * While the dialog is open, DispatchEvent keeps amount and distances in step, each edit of one
 * recomputing the other. OnOK reads the controls a last time and writes only the dialog size and
 * the preview's state to the preference file.
 */
#include "worktop/LWWorktopSawPreferencesDialog.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/CountertopInsertables.h"
#include "hostobjects/objects/LibraryImport.h"
#include "hostobjects/records/PositionsTexts.h"
#include "hostobjects/objects/SymbolInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "worktop/ConnectorZubehoerAuswahlDialog.h"
#include "worktop/WorktopSawServices.h"
#include "worktop/WorktopSawToolData.h"

namespace {

constexpr int16_t kPreviewSize = 250;
constexpr int16_t kPreviewRenderMode = 8;
constexpr int16_t kPreviewView = 6;
constexpr int16_t kRealEditKind = 1;
constexpr int16_t kNameWidth = 62;
constexpr int16_t kAmountWidth = 17;
constexpr int16_t kDistanceWidth = 25;

// An empty name skips the table lookup. It gives the fallback, as does a name without a row in the
// table.
TXString DescriptionOf(const TXString& symbolName, const TXString& fallback)
{
    CountertopConnectors table;
    return !symbolName.IsEmpty() && table.FindById(symbolName) ? table.GetDescription() : fallback;
}

}  // namespace

int32_t CountConnectorDistances(const TXString& distances) { return int32_t(DistanceWords(distances).size()); }

// A quantity of zero or less, or a text without any distance, gives an empty text, so
// BuildDistanceText always gets at least one connector and one distance.
TXString ResizeConnectorDistances(const TXString& distances, int32_t quantity)
{
    // A single distance counts from both ends: the last connector sits that far from the other end.
    if (quantity <= 0 || DistanceWords(distances).empty())
        return TXString();
    return BuildDistanceText(quantity, distances);
}

// Gives the dialog a complete set of values even if SetValues is not called; the description stays
// empty when the default article has no row in the table.
LWWorktopSawPreferencesDialog::LWWorktopSawPreferencesDialog()
{
    fPreview.SetPreviewSize(kPreviewSize, kPreviewSize);
    fPreview.SetModes(kPreviewRenderMode, kPreviewView);
    fSymbolName = GetDialogControlString(kCtlWorktopConnectorArticle);
    fDescription = DescriptionOf(fSymbolName, TXString());
    fDistances = kDefaultConnectorDistances;
    fQuantity = kDefaultConnectorQuantity;
}

// The description is taken as passed, with no table lookup, and no control changes here: the
// values show once LoadValues runs.
void LWWorktopSawPreferencesDialog::SetValues(const TXString& symbolName, const TXString& distances, int32_t quantity,
                                              const TXString& description)
{
    fSymbolName = symbolName;
    fDistances = distances;
    fQuantity = quantity;
    fDescription = description;
}

int32_t LWWorktopSawPreferencesDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    fDialogId = layouts.CreateLayout(GetDialogControlString(kCtlSawPreferencesTitle), true,
                                     GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel));
    const int32_t d = fDialogId;
    layouts.CreateGroupBox(d, kConnectorGroup, GetDialogControlString(kCtlSawConnectorGroup), true);
    layouts.CreatePushButton(d, kChoose, GetDialogControlString(kCtlSawChoose));
    layouts.CreateStaticText(d, kSymbolName, GetDialogControlString(kCtlSawNoSymbol), kNameWidth);
    layouts.CreateStaticText(d, kDescription, TXString(), kNameWidth);
    layouts.CreateGroupBox(d, kAlignmentGroup, GetDialogControlString(kCtlSawAlignmentGroup), true);
    layouts.CreateStaticText(d, kAmountLabel, GetDialogControlString(kCtlSawAmount), -1);
    // The amount is a real number field although the quantity is whole; ReadValues cuts off the
    // fraction.
    layouts.CreateEditReal(d, kAmount, kRealEditKind, 1, kAmountWidth);
    layouts.CreateStaticText(d, kDistanceLabel, GetDialogControlString(kCtlSawDistance), -1);
    layouts.CreateEditText(d, kDistance, TXString(), kDistanceWidth, 1);
    // The preview creates its own items and returns the number of the one to place, which is
    // needed below to set it to the right of the alignment group.
    const int16_t preview = fPreview.CreateItems(d);
    layouts.SetFirstLayoutItem(d, kConnectorGroup);
    layouts.SetFirstGroupItem(d, kConnectorGroup, kChoose);
    layouts.SetRightItem(d, kChoose, kSymbolName, 0, 0);
    layouts.SetBelowItem(d, kSymbolName, kDescription, 0, 0);
    layouts.SetBelowItem(d, kConnectorGroup, kAlignmentGroup, 0, 0);
    layouts.SetFirstGroupItem(d, kAlignmentGroup, kAmountLabel);
    layouts.SetRightItem(d, kAmountLabel, kAmount, 0, 0);
    layouts.SetBelowItem(d, kAmountLabel, kDistanceLabel, 0, 0);
    layouts.SetRightItem(d, kDistanceLabel, kDistance, 0, 0);
    layouts.SetRightItem(d, kAlignmentGroup, preview, 1, 2);
    layouts.AlignItemEdge(d, kAmount, kAlignRightEdge, 1, 0);
    layouts.AlignItemEdge(d, kDistance, kAlignRightEdge, 1, 0);
    layouts.SetHelpText(d, kChoose, GetDialogControlString(kCtlAccessoryChooseHelp));
    return fDialogId;
}

void LWWorktopSawPreferencesDialog::InitItems()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    fPreview.ReadPreferences(*this, reader);
    fPreview.Attach(*this);
}

// Replaces the placeholder text that CreateLayout gave the symbol name. ReadValues takes that
// control's text as the symbol name, so this has to run before it.
void LWWorktopSawPreferencesDialog::LoadValues()
{
    fPreview.WriteState(*this);
    fPreview.ShowSymbol(*this, fSymbolName);
    SetItemText(kSymbolName, fSymbolName);
    SetRealValue(kAmount, fQuantity);
    SetItemText(kDescription, fDescription);
    ShowDistances();
}

void LWWorktopSawPreferencesDialog::ShowDistances() { SetItemText(kDistance, PositionsToDisplay(fDistances)); }

void LWWorktopSawPreferencesDialog::ReadValues()
{
    fSymbolName = GetItemText(kSymbolName);
    // Truncates towards zero: 3.9 gives 3 and -0.5 gives 0.
    fQuantity = int32_t(std::trunc(GetRealValue(kAmount)));
    std::string typed = GetItemText(kDistance).bytes();
    // Semicolons count as spaces, so "100;200" is read as "100 200".
    for (char& c : typed)
        if (c == ';')
            c = ' ';
    fDistances = PositionsFromDisplay(TXString(typed));
}

// The base class goes first and gets the item by reference, so the tests below see whatever number
// it leaves there.
void LWWorktopSawPreferencesDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    fPreview.OnItemChanged(*this, item, fSymbolName);
    if (item == kChoose) {
        ChooseConnector();
    } else if (item == kDistance) {
        // The typed distances win: ReadValues also fetches the old amount, but the count replaces
        // it at once, so three distances set the amount to 3.
        ReadValues();
        fQuantity = CountConnectorDistances(fDistances);
        SetRealValue(kAmount, fQuantity);
    } else if (item == kAmount) {
        // Kept because ReadValues overwrites fDistances with the text converted back from the
        // display; the resize works from the stored form instead. An amount of 0 empties the
        // distances, and a higher amount afterwards leaves them empty, since no distance remains
        // to build from.
        const TXString before = fDistances;
        ReadValues();
        fDistances = ResizeConnectorDistances(before, fQuantity);
        ShowDistances();
    }
}

void LWWorktopSawPreferencesDialog::ChooseConnector()
{
    TXString name, file, folder;
    // Without a registered service, or when the choice fails or returns an empty name, the
    // previous symbol, description and library stay; the controls are refreshed in either case.
    if (WorktopSawServices::ChooseConnectorSymbol().IsRegistered() &&
        WorktopSawServices::ChooseConnectorSymbol()(fSymbolName, name, file, folder) && !name.IsEmpty()) {
        fSymbolName = name;
        fDescription = DescriptionOf(name, fDescription);
        SymbolInfo info(folder, file);
        // The name has to be set before the imports, which learn the chosen symbol only through
        // info.
        info.SetSymbolName(name);
        ImportChosenSymbol(info, TXString());
        ImportChosenSymbol(info, "-S");
        fLibraryFile = file;
        fLibraryFolder = folder;
    }
    SetItemText(kSymbolName, fSymbolName);
    SetItemText(kDescription, fDescription);
    fPreview.ShowSymbol(*this, fSymbolName);
}

// The connector values are not saved here; they stay in the members.
void LWWorktopSawPreferencesDialog::OnOK()
{
    ReadValues();
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
    fPreview.WritePreferences(*this, writer);
}
