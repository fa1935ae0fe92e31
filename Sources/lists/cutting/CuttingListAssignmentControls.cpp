// Favourites, controls, messages and dimensions of the assignment dialog.

#include "lists/cutting/CuttingListAssignment.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/settings/DialogPreferences.h"
#include "core/text/LWTXString.h"
#include "core/text/LWTXStringArray.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWSelection.h"
#include "lists/cutting/AssignmentPickers.h"
#include "lists/cutting/DrawnPartTracking.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/ConstructionGroups.h"
#include "database/tables/Kanten.h"
#include "core/settings/SalesInfoInterface.h"
#include "lists/production/ArticleTables.h"
#include "database/views/ListBrowserColumn.h"
#include "database/views/ListBrowserView.h"
#include "dialogs/VWProgressDialog.h"
#include "geometry/Extended2DPoly.h"
#include "fittings/lists/AllgemeinerBeschlaegeDialog.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/FittingList.h"
#include "model/records/RecordTag.h"
#include "materials/MatSaveDialog.h"
#include "materials/MaterialAuswahlDialog.h"
#include "materials/MaterialPopup.h"
#include "core/files/ProgramFolders.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/DediroVedodir.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"
#include "model/materials/Platten.h"
#include "model/records/UnitObjectRecords.h"
#include "sdk/HostEnvironment.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostTraversal.h"
#include "lists/cutting/CuttingListAssignmentHelpers.h"

namespace {

// True when the board is in the catalogue; its description in `description`.
bool FindBoardDescription(const TXString& id, TXString& description)
{
    // An empty id returns before the table is built. On this and the not-found path `description`
    // keeps what the caller put there, so it may be read only after a true result.
    if (id.IsEmpty())
        return false;
    Platten table;
    if (!table.FindById(id))
        return false;
    description = table.GetDescription();
    return true;
}

}  // namespace

// The record is built from the controls, so it carries edits that are on the pages at this moment,
// whether or not they have reached an object.
void StuecklisteZuweisenDialog::ChooseFavorite()
{
    // The pages' record, its thickness that of the field: the favourite holds none.
    CuttingListInfo current;
    StorePartKind(current, nullptr);
    CollectRecord(current);
    // Has to follow CollectRecord, so that the field's value is the one left standing whatever the
    // collection wrote.
    current.SetThickness(GetDimensionValue(kThickness));
    fFavorites.SelectionChanged(current);
}

// Settles the path first and collects the pages only then. Cancelling, an empty name or a refused
// name therefore ends the method before any record is built or file written.
void StuecklisteZuweisenDialog::SaveFavorite()
{
    // A named local because the dialog takes its address; declared before the dialog, it also
    // outlives it.
    const TXString proposed = fFavorites.GetCurrentName();
    MatSaveDialog dialog(GetInstalledHost(), TXString(), &proposed, fFavorites.GetFolder());
    // A name that would leave the favourites' folder, or that the list would not show or read back, is
    // refused while the dialog is open.
    dialog.SetNameCheck([](const TXString& name) { return !PartMaterialPresetFileName(name).IsEmpty(); });
    if (dialog.DoModal() != 1)
        return;
    TXString path;
    // The default needs no name: its fixed file name is used as it stands, without the folder that
    // FavoritePath puts in front of a named favourite.
    if (dialog.GetSaveAsDefault()) {
        path = kDefaultFavoriteFile;
    } else {
        const TXString name = dialog.GetName();
        if (name.IsEmpty())
            return;
        const TXString fileName = PartMaterialPresetFileName(name);
        if (fileName.IsEmpty()) {
            AlertRefusedFileName();
            return;
        }
        path = FavoritePath(fileName);
    }
    CuttingListInfo record;
    StorePartKind(record, nullptr);
    CollectRecord(record);
    // The board's group is looked up afresh from the catalogue. Without an article there is no
    // board to ask, and the group stays as collected.
    if (!record.GetArticleNo().IsEmpty())
        record.SetMaterialGroup(GetBoardField(record.GetArticleNo(), Platten::kGroupId).c_str());
    // Comes after the last text is set, the material group included, since a text set later would
    // miss the conversion.
    record.ConvertTextsToWindowsCharset();
    if (!record.SavePresetFile(path)) {
        AlertFavoriteFile(kMsgFavoriteNotCreated, kMsgFavoriteCheckRights, path);
        return;
    }
    // The list is rebuilt once the file exists, and the popup is then put back on the name the
    // favourites hold as current, if there is one.
    fFavorites.Refill(TXString());
    if (!fFavorites.GetCurrentName().IsEmpty())
        SelectChoiceByText(kFavorites, fFavorites.GetCurrentName());
}

// Derives what can be edited from the part kind check box, fAutoDimensions and fExtent, so it has
// to run after any of them changes. Example: a flat object of known extent in automatic mode locks
// length and width, opens their axis popups, leaves the thickness field open and locks the
// thickness axis.
void StuecklisteZuweisenDialog::UpdateControls()
{
    EnableItem(kPartKind, !IsItemChecked(kAutoPartKind));
    EnableItem(kPartKindPicker, !IsItemChecked(kAutoPartKind));
    // Without an extent there are no axis sizes to take over. The flag itself is cleared, not just
    // the box, so ShowDimensions then goes by the stored sizes.
    if (!fExtent.known)
        fAutoDimensions = false;
    SetItemChecked(kAutoDimensions, fAutoDimensions);
    EnableItem(kAutoDimensions, fExtent.known);
    EnableItem(kLength, !fAutoDimensions);
    EnableItem(kWidth, !fAutoDimensions);
    EnableItem(kLengthAxis, fAutoDimensions);
    EnableItem(kWidthAxis, fAutoDimensions);
    // A flat object has no third size to measure, so its thickness is typed even in automatic
    // mode.
    EnableItem(kThickness, !fAutoDimensions || fExtent.flat);
    EnableItem(kThicknessAxis, fAutoDimensions && !fExtent.flat);
    ShowMessageIcon();
}

// The order of the tests decides which message wins. A symbol of unknown size reports only the
// size, even if its definition holds information, while a group of unknown size that holds
// information gets both lines. A null object counts as type 0, neither symbol nor group. The icon
// follows only when ShowMessageIcon runs, which UpdateControls does.
void StuecklisteZuweisenDialog::SetObjectMessage(MCObjectHandle object)
{
    const int16_t type = object ? Doc().GetObjectType(object) : 0;
    const bool symbolHolds = type == ObjectType::kSymbol && HasCuttingListInfoInside(Doc().GetSymbolDefinition(object));
    const bool groupHolds = type == ObjectType::kGroup && HasCuttingListInfoInside(object);
    int16_t first = 0, second = 0;
    if (!fExtent.known && !groupHolds)
        first = kMsgSizeUnknown;
    else if (symbolHolds)
        first = kMsgSymbolHoldsInformation;
    else if (!fExtent.known) {
        first = kMsgGroupSizeUnknown;
        second = kMsgGroupHoldsInformationLine;
    } else if (groupHolds)
        first = kMsgGroupHoldsInformation;
    SetItemText(kMessage, first ? GetDialogMessageString(first) : TXString());
    SetItemText(kMessage2, second ? GetDialogMessageString(second) : TXString());
    fMessageShown = first != 0;
}

// Only while the Object pane is the one shown.
void StuecklisteZuweisenDialog::ShowMessageIcon()
{
    ShowItem(kMessageIcon, fMessageShown && fShownPane == kObjectPane);
}

// A flat object offers x and y for length and width and only z for thickness; any other offers all
// three axes everywhere.
void StuecklisteZuweisenDialog::ShowAxisDimensions()
{
    TXStringArray planar, all;
    for (int i = 0; i < 3; ++i) {
        all.Append(Ctl(int16_t(kCtlAxisX + i)));
        if (i < 2)
            planar.Append(Ctl(int16_t(kCtlAxisX + i)));
    }
    TXStringArray thickness;
    thickness.Append(Ctl(int16_t(kCtlAxisX + 2)));
    const TXStringArray& sides = fExtent.flat ? planar : all;
    for (int16_t item : {kLengthAxis, kWidthAxis, kThicknessAxis})
        ClearChoices(item);
    // The flat list has just positions 0 and 1, so a remembered z, index 2, is limited to 1 to
    // stay inside it.
    FillChoices(kLengthAxis, sides, int16_t(fExtent.flat ? std::min(AxisIndex(fAxes[0]), 1) : AxisIndex(fAxes[0])), 0);
    FillChoices(kWidthAxis, sides, int16_t(fExtent.flat ? std::min(AxisIndex(fAxes[1]), 1) : AxisIndex(fAxes[1])), 0);
    FillChoices(kThicknessAxis, fExtent.flat ? thickness : all, int16_t(fExtent.flat ? 0 : AxisIndex(fAxes[2])), 0);
    SetDimensionValue(kLength, AxisSize(fAxes[0]));
    SetDimensionValue(kWidth, AxisSize(fAxes[1]));
    if (!fExtent.flat)
        SetDimensionValue(kThickness, AxisSize(fAxes[2]));
}

void StuecklisteZuweisenDialog::ShowDimensions(bool keepThickness)
{
    // Filling the fields would overwrite the thickness, so it is read first and written back last.
    // The inner call passes false and so goes no deeper.
    if (keepThickness) {
        const double thickness = GetDimensionValue(kThickness);
        ShowDimensions(false);
        SetDimensionValue(kThickness, thickness);
        return;
    }
    if (fAutoDimensions) {
        ShowAxisDimensions();
        if (fExtent.flat)
            SetDimensionValue(kThickness, fStored[2]);
        return;
    }
    // Called here for the axis popups; the sizes it writes are replaced at once by the stored
    // ones, so the order matters.
    ShowAxisDimensions();
    SetDimensionValue(kLength, fStored[0]);
    SetDimensionValue(kWidth, fStored[1]);
    SetDimensionValue(kThickness, fStored[2]);
}

// Turns the chosen text back into an axis letter by comparing it with the three axis names. A text
// that matches none leaves fAxes alone, and the fields are merely refreshed.
void StuecklisteZuweisenDialog::OnAxisChosen(int16_t item)
{
    const TXString chosen = GetSelectedChoiceText(item);
    char letter = 0;
    for (int i = 0; i < 3 && !letter; ++i)
        if (chosen.EqualNoCase(Ctl(int16_t(kCtlAxisX + i)).view()))
            letter = "xyz"[i];
    if (letter) {
        if (item == kLengthAxis) {
            fAxes[0] = letter;
            // A flat object has two axes for two sides, so choosing one side settles the other:
            // length on y puts width on x.
            if (fExtent.flat)
                fAxes[1] = letter == 'x' ? 'y' : 'x';
        } else if (item == kWidthAxis) {
            fAxes[1] = letter;
            if (fExtent.flat)
                fAxes[0] = letter == 'x' ? 'y' : 'x';
        } else {
            fAxes[2] = letter;
        }
    }
    ShowAxisDimensions();
    // Reads the thickness field, so it must follow the refresh; another axis can mean another
    // thickness and thus another board.
    OnThicknessChanged();
}

// Replaces the description only if it is empty or still that of the previous article. If the field
// shows the old board's catalogue text, the new board's text takes its place; a text typed by hand
// stays. A new article that is not in the catalogue leaves the field unchanged.
void StuecklisteZuweisenDialog::OnArticleChanged()
{
    const TXString article = FromDialogText(GetItemText(kArticle));
    const TXString description = FromDialogText(GetItemText(kDescription));
    bool replace = description.IsEmpty();
    TXString previous;
    if (!replace && FindBoardDescription(fPreviousArticle, previous))
        replace = description.EqualNoCase(previous.view());
    TXString board;
    if (replace && FindBoardDescription(article, board))
        SetItemText(kDescription, MakeDialogText(board));
    // Updated only after the comparison above, which needs the article that was there before.
    fPreviousArticle = article;
    fBoardGroup = article.IsEmpty() ? TXString() : GetBoardField(article, Platten::kGroupId);
}

// Swaps the article for the one found for the same board in the new thickness. A zero thickness,
// an empty article or an empty result leaves the field as it is.
void StuecklisteZuweisenDialog::OnThicknessChanged()
{
    const double thickness = GetDimensionValue(kThickness);
    const TXString article = FromDialogText(GetItemText(kArticle));
    if (thickness == 0 || article.IsEmpty())
        return;
    const TXString result = GetBoardIdForThickness(article, thickness);
    if (!result.IsEmpty())
        SetItemText(kArticle, MakeDialogText(result));
}

