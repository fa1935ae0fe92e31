// The assignment dialog's layout, values, preferences and previews.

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
#include "hostobjects/objects/VWObjectExtent.h"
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

// The preview of any drawing object: a host copy of it in a temporary symbol of its own name.
class AssignmentPreviewControl : public ResourceDisplayControl {
public:
    explicit AssignmentPreviewControl(const char* symbolName) : fSymbolName(symbolName) {}
    bool HandlesType(int16_t) const override { return true; }
    MCObjectHandle CreatePreviewObject(MCObjectHandle object) override { return Doc().DuplicateObject(object); }
    TXString PreviewSymbolName() const override { return fSymbolName; }

private:
    // Only the pointer is kept, so the text must live as long as the control; the string literals
    // passed in LoadValues do.
    const char* fSymbolName;
};
// A check-mark column with a title: its images are drawn by the dialog.
class TitledCheckColumn : public ListBrowserColumn {
public:
    // Assigned in the body because a base class member cannot appear in a derived class's
    // initialiser list.
    explicit TitledCheckColumn(const TXString& title) { fTitle = title; }
};
// The host's icon of the Object page's message lines.
constexpr int32_t kMessageIconImage = 11201;
// The three prefixes begin the keys under which the lists' settings are stored. With a changed
// prefix, values already saved would no longer be found.
const TXString kObjectListPrefix("ObjectList");
const TXString kFittingsListPrefix("Beschlaege");
const TXString kUnitListPrefix("Zuordnen");
// The string list in which the second number of each pair below is looked up.
constexpr int16_t kListHelpTexts = 11011;
// Help texts of the dialog's items and of its pages' items (item, string).
constexpr int16_t kHelpTexts[][2] = {
    {22, 1700},
    {1, 1701},
    {2, 1702},
    {19, 1703},
    {18, 1704},
    {12605, 1705},
    {26, 1706},
    {12, 1707},
    {13, 1708},
    {14, 1709},
    {15, 1710},
    {29, 1250},
    {32, 1252},
    {33, 1304},
    {36, 1265},
    {37, 1308},
    {38, 1255},
    {41, 1336},
    {42, 1314},
    {57, 1256},
    {46, 1293},
    {47, 1258},
    {50, 1338},
    {51, 1259},
    {54, 1285},
    {55, 1257},
    {59, 1337},
    {68, 1261},
    {69, 1282},
    {72, 1262},
    {73, 1283},
    {77, 1290},
    {78, 1279},
    {81, 1291},
    {82, 1280},
    {85, 1292},
    {86, 1281},
    {90, 1266},
    {91, 1267},
    {92, 1276},
    {94, 1268},
    {95, 1269},
    {96, 1275},
    {98, 1270},
    {99, 1271},
    {100, 1277},
    {102, 1272},
    {103, 1273},
    {104, 1278},
    {106, 1284},
    {108, 1264},
    {109, 1274},
    {111, 1253},
    {112, 1254},
    {113, 1320},
    {114, 1319},
    {115, 1294},
    {118, 1331},
    {119, 1288},
    {121, 1287},
    {123, 1286},
    {125, 1325},
    {127, 1329},
    {129, 1330},
    {131, 1330},
    {134, 1326},
    {136, 1324},
    {138, 1333},
    {140, 1327},
    {142, 1328},
    {144, 1332},
    {146, 1334},
    {147, 1323},
    {149, 1289}};
constexpr int16_t kTitleAssignment = 28120;
constexpr int16_t kCtlSaveFavorite = 28122, kCtlEditFavorites = 28123;
}  // namespace

// Keeps the whole selection in fSelection, but only the objects that pass IsListedForAssignment in
// fObjects, which the object list and the preview work from.
StuecklisteZuweisenDialog::StuecklisteZuweisenDialog(const VWObjectList& selection) : fSelection(selection)
{
    for (MCObjectHandle h : selection)
        if (IsListedForAssignment(h))
            fObjects.Append(h);
    // The drawing's selection is cut down to the first listed object. If none is listed, nothing
    // of the given selection stays selected.
    selection.SetAllSelected(false);
    if (fObjects.GetCount() > 0)
        Doc().SetSelected(fObjects.GetAt(0).GetHandle(), true);
}

// Defined where ListBrowserView is a complete type, which deleting the views made in LoadValues
// requires.
StuecklisteZuweisenDialog::~StuecklisteZuweisenDialog() = default;

// Creates the items and places each one relative to another: the object list with its preview on
// the left, the data group with favourites, tabs, comment and buttons on the right. The order of
// creation matters, since an item is placed only once it exists. Apart from a few starting texts
// no values are set here; LoadValues fills the controls afterwards.
int32_t StuecklisteZuweisenDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    fDialogId = L.CreateLayout(GetDialogTitleString(kTitleAssignment), true, Ctl(kCtlOK), Ctl(kCtlCancel));
    const int32_t d = fDialogId;
    L.CreateGroupBox(d, kObjectListGroup, Ctl(kCtlObjectList), false);
    // The anchor of the layout, to whose right the data group is attached. Inside a group the
    // first group item plays the same part for the items below and beside it.
    L.SetFirstLayoutItem(d, kObjectListGroup);
    L.CreateListBrowser(d, kObjectList, 25, 20);
    L.SetFirstGroupItem(d, kObjectListGroup, kObjectList);
    L.CreatePullDownMenu(d, kRenderMode, 25);
    L.SetBelowItem(d, kObjectList, kRenderMode, 0, 0);
    L.CreatePullDownMenu(d, kViewMode, 25);
    L.SetBelowItem(d, kRenderMode, kViewMode, 0, 0);
    L.CreateSymbolDisplay(d, kPreview, TXString(), 160, 160, 5, 2, 7);
    L.SetBelowItem(d, kViewMode, kPreview, 0, 0);

    L.CreateGroupBox(d, kObjectDataGroup, Ctl(kCtlObjectData), false);
    L.SetRightItem(d, kObjectListGroup, kObjectDataGroup, 0, 0);
    L.CreateStaticText(d, kFavoriteLabel, Ctl(kCtlFavorite), 10);
    L.SetFirstGroupItem(d, kObjectDataGroup, kFavoriteLabel);
    // An untitled group makes one unit of the popup and its two buttons, so that they sit together
    // beside the label.
    L.CreateGroupBox(d, kFavoriteGroup, TXString(), false);
    L.SetRightItem(d, kFavoriteLabel, kFavoriteGroup, 0, 0);
    L.CreatePullDownMenu(d, kFavorites, 40);
    L.SetFirstGroupItem(d, kFavoriteGroup, kFavorites);
    L.CreatePushButton(d, kSaveFavorite, Ctl(kCtlSaveFavorite));
    L.SetRightItem(d, kFavorites, kSaveFavorite, 0, 0);
    L.CreatePushButton(d, kEditFavorites, Ctl(kCtlEditFavorites));
    L.SetRightItem(d, kSaveFavorite, kEditFavorites, 0, 0);
    // Only ties the favourites to their popup and to this dialog; the entries come with Refill in
    // LoadValues.
    fFavorites.SetDialogItem(this, kFavorites);
    fFavorites.SetAssignmentDialog(this);
    L.CreateTabControl(d, kTabControl);
    L.SetBelowItem(d, kFavoriteLabel, kTabControl, 0, 0);

    // The Object page: quantity, board, description on the left, the sizes on the right.
    L.CreateGroupBox(d, kObjectPane, Ctl(kCtlObjectPage), false);
    // Creates the label and puts an existing field beside it, so the caller must create the field
    // first. With `first` set the label opens the pane and `above` is ignored, which is why the
    // quantity row can pass 0. The other rows name the label they stand under, not the field,
    // which keeps the labels in one column.
    const auto row = [&](int16_t label, int16_t labelText, int16_t field, int16_t above, bool first) {
        L.CreateStaticText(d, label, Ctl(labelText), 16);
        if (first)
            L.SetFirstGroupItem(d, kObjectPane, label);
        else
            L.SetBelowItem(d, above, label, 0, 0);
        L.SetRightItem(d, label, field, 0, 0);
    };
    L.CreateEditText(d, kQuantity, TXString("1"), 10);
    row(kQuantityLabel, kCtlQuantity, kQuantity, 0, true);
    L.CreateEditText(d, kArticle, TXString(), 30);
    row(kArticleLabel, kCtlArticle, kArticle, kQuantityLabel, false);
    L.CreateImagePushButton(d, kArticleChooser, kLayoutDefaultWidth, TXString(kMagnifierImage));
    L.SetRightItem(d, kArticle, kArticleChooser, 0, 0);
    L.CreateEditText(d, kDescription, TXString(), 30);
    row(kDescriptionLabel, kCtlDescription, kDescription, kArticleLabel, false);
    L.CreateImagePushButton(d, kDescriptionPicker, kLayoutDefaultWidth, TXString(kMagnifierImage));
    L.SetRightItem(d, kDescription, kDescriptionPicker, 0, 0);
    L.CreateCheckBox(d, kAutoPartKind, Ctl(kCtlAutoPartKind));
    L.SetBelowItem(d, kDescriptionLabel, kAutoPartKind, 0, 0);
    L.CreatePullDownMenu(d, kPartKind, 30);
    row(kPartKindLabel, kCtlUnitPart, kPartKind, kAutoPartKind, false);
    L.CreateImagePushButton(d, kPartKindPicker, kLayoutDefaultWidth, TXString(kMagnifierImage));
    L.SetRightItem(d, kPartKind, kPartKindPicker, 0, 0);
    L.CreateCheckBox(d, kAutoDimensions, Ctl(kCtlAutoDimensions));
    L.SetBelowItem(d, kPartKindLabel, kAutoDimensions, 0, 0);
    // One line per size: label, label text, number field, axis popup. The loop below reads them by
    // these positions.
    const int16_t sizes[3][4] = {{kLengthLabel, kCtlLength, kLength, kLengthAxis},
                                 {kWidthLabel, kCtlWidth, kWidth, kWidthAxis},
                                 {kThicknessLabel, kCtlThickness, kThickness, kThicknessAxis}};
    // Moves down with the rows: the length row hangs under the check box, width under the length
    // label, thickness under the width label. The grain row after the loop continues from the
    // thickness label.
    int16_t above = kAutoDimensions;
    for (const auto& s : sizes) {
        L.CreateEditReal(d, s[2], kEditKindDimension, 0, 10);
        row(s[0], s[1], s[2], above, false);
        L.CreatePullDownMenu(d, s[3], 20);
        L.SetRightItem(d, s[2], s[3], 0, 0);
        above = s[0];
    }
    L.CreatePullDownMenu(d, kGrain, 10);
    row(kGrainLabel, kCtlGrain, kGrain, kThicknessLabel, false);
    L.CreateImageControl(d, kMessageIcon, 16, 16);
    L.SetItemImageFromResource(d, kMessageIcon, TXString::FromInt(kMessageIconImage));
    L.SetBelowItem(d, kGrainLabel, kMessageIcon, 0, 0);
    // Both message lines start empty and are filled by SetObjectMessage, the second only for a
    // group that holds information and has no known size.
    L.CreateStaticText(d, kMessage, TXString(), 110);
    L.SetRightItem(d, kMessageIcon, kMessage, 0, 0);
    L.CreateStaticText(d, kMessage2, TXString(), 110);
    L.SetBelowItem(d, kMessage, kMessage2, 0, 0);
    L.AddTabPane(d, kTabControl, kObjectPane);
    // Set before the other pages are created, so the Object pane is the first entry.
    fPanes = {kObjectPane};
    CreateFinishPage();
    CreateFittingsPage();
    CreateLinkingPage();
    CreateProjectPage();

    L.CreateGroupBox(d, kCommentGroup, Ctl(kCtlComment), true);
    L.SetBelowItem(d, kTabControl, kCommentGroup, 0, 0);
    L.CreateEditText(d, kComment, TXString(), 110, 5);
    L.SetFirstGroupItem(d, kCommentGroup, kComment);
    // Another untitled group, holding the two buttons side by side below the comment.
    L.CreateGroupBox(d, kButtonGroup, TXString(), false);
    L.SetBelowItem(d, kCommentGroup, kButtonGroup, 0, 0);
    L.CreatePushButton(d, kApplyToAll, Ctl(kCtlApplyToAll));
    L.SetFirstGroupItem(d, kButtonGroup, kApplyToAll);
    L.CreatePushButton(d, kRemove, Ctl(kCtlRemove));
    L.SetRightItem(d, kApplyToAll, kRemove, 0, 0);
    return d;
}

// Fills the finished layout, and the order of the steps counts. The columns and both list views
// must exist before ReadPreferences, which sets widths and reads through the view pointers. The
// preview codes it reads are needed by FillPreviewModes and by the two preview updates, which also
// come after ShowCurrentObject so that they draw with the object already shown.
void StuecklisteZuweisenDialog::LoadValues()
{
    AddColumn(kObjectList, 0, 60, Ctl(kCtlObjects), 0);
    AddColumn(kObjectList, 1, 120, Ctl(kCtlType), 0);
    Layouts().SetListSingleSelection(fDialogId, kObjectList, true);
    for (int32_t i = 0; i < fObjects.GetCount(); ++i) {
        // The cells are written to the row that the insertion returns, not to the loop index.
        const int16_t row = InsertRow(kObjectList, int16_t(i));
        TXString number;
        // Numbers shown to the user start at 1, positions in fObjects at 0: the first object,
        // index 0, is listed as 1.
        number << (i + 1);
        SetCellText(kObjectList, row, 0, number);
        const TXString name = CADObject(fObjects.GetAt(i).GetHandle()).GetName();
        // An unnamed object by the display name of its kind, as the extent analysis names the kinds it measures.
        SetCellText(kObjectList, row, 1,
                    name.IsEmpty() ? VWObjectExtent::GetObjectKindNameConverted(VWObjectHandle(fObjects.GetAt(i).GetHandle()))
                                   : name);
    }
    // The position in this table is also the column number, so reordering the pairs reorders the
    // columns and shifts the widths saved by column.
    const std::pair<int16_t, int16_t> fittingColumns[] = {{kCtlFittingArticle, 90}, {kCtlFittingDescription, 150},
                                                          {kCtlFittingSupplier, 90}, {kCtlFittingAmount, 90}};
    fFittingsView = std::make_unique<ListBrowserView>();
    fFittingsView->SetControl(this, kFittingsList);
    for (int16_t c = 0; c < 4; ++c) {
        fFittingsView->AddColumn(new ListBrowserColumn(Ctl(fittingColumns[c].first), c));
        fFittingsView->SetColumnWidths(c, c, fittingColumns[c].second);
    }
    // Several fittings can be selected at once, unlike in the object and unit lists.
    Layouts().SetListSingleSelection(fDialogId, kFittingsList, false);
    fUnitListView = std::make_unique<ListBrowserView>();
    fUnitListView->SetControl(this, kUnitList);
    // Added ahead of the text columns; the check mark's width is set through kLinkedColumn, so
    // that constant has to match the place the column gets.
    fUnitListView->AddCheckColumn(new TitledCheckColumn(Ctl(kCtlLinked)));
    fUnitListView->SetColumnWidths(kLinkedColumn, kLinkedColumn, 40);
    // Here the column number is given beside the title, so the constants decide the place of each
    // text column.
    const std::pair<int16_t, int16_t> columns[] = {
        {kNumberColumn, kCtlNumber}, {kNameColumn, kCtlUnitName}, {kIdentifierColumn, kCtlIdentifier}, {kSizeColumn, kCtlDimensions}};
    for (const auto& [column, title] : columns) {
        fUnitListView->AddColumn(new ListBrowserColumn(Ctl(title), column));
        // Number and name get 120, identifier and size 100. These are starting widths, set before
        // the view reads its preferences.
        fUnitListView->SetColumnWidths(column, column, column == kNumberColumn || column == kNameColumn ? 120 : 100);
    }
    // fLinkedRow remembers the linked unit by its row, which holds only while the rows keep their
    // order.
    fUnitListView->EnableSorting(false);
    // With one row at most selected, the first selected row that UpdateUnitPreview asks for is the
    // selected one.
    Layouts().SetListSingleSelection(fDialogId, kUnitList, true);
    // A starting state only; ReadPreferences sets the box again, with the same default of true if
    // nothing is stored.
    SetItemChecked(kPreviewLinked, true);
    // The two previews get different symbol names, so that the copy in one does not take the place
    // of the copy in the other.
    fPreview = std::make_unique<AssignmentPreviewControl>("LWPREVIEW2");
    fPreview->Attach(fDialogId, kPreview, TXString());
    fUnitPreview = std::make_unique<AssignmentPreviewControl>("LWPREVIEW1");
    fUnitPreview->Attach(fDialogId, kUnitPreview, TXString());
    ReadPreferences();
    for (const auto& h : kHelpTexts)
        Layouts().SetHelpText(fDialogId, h[0], GetDialogResourceString(kListHelpTexts, h[1]));
    // The list is filled and set to its first entry before the current object is shown, so what
    // ShowCurrentObject does to the controls comes last.
    fFavorites.Refill(TXString());
    SelectChoice(kFavorites, 0);
    ShowCurrentObject();
    FillPreviewModes();
    UpdatePreview();
    UpdateUnitPreview();
}

// Needs the columns and both list views to exist, since it sets widths and calls through the view
// pointers without a check.
void StuecklisteZuweisenDialog::ReadPreferences()
{
    DialogPreferencesReader reader(PreferenceFileName());
    ReadDialogSize(reader);
    // The default of 2 equals the number of columns LoadValues adds.
    const int16_t columns = reader.GetShort(kObjectListPrefix + "NumColumns", 2);
    for (int16_t c = 0; c < columns; ++c) {
        // The default 0 stands for a width that was never stored; such a column keeps the 60 or
        // 120 it was created with.
        const int16_t width = reader.GetShort(ColumnWidthKey(c, kObjectListPrefix), 0);
        if (width > 0)
            Layouts().SetColumnWidth(fDialogId, kObjectList, c, c, width);
    }
    // A value no popup entry offers falls back to the defaults.
    fRenderMode = reader.GetShort("ObjectListRenderMode", 0);
    if (fRenderModes.GetName(fRenderMode).IsEmpty())
        fRenderMode = 0;
    // 10 serves both for a missing key and for a stored code that the popup does not know.
    fView = reader.GetShort("ObjectListViewMode", 10);
    if (fViews.GetName(fView).IsEmpty())
        fView = 10;
    fFittingsView->ReadPreferences(reader, kFittingsListPrefix);
    ReadLinkingPreferences(reader);
}

// The keys of the linking page's preview carry no prefix, while those of the object preview begin
// with ObjectList. Both pairs can thus lie in one file: RenderMode here, ObjectListRenderMode
// there.
void StuecklisteZuweisenDialog::ReadLinkingPreferences(DialogPreferencesReader& reader)
{
    // The sort state is left out, in keeping with the sorting switched off in LoadValues.
    fUnitListView->ReadPreferencesNoSortState(reader, kUnitListPrefix);
    fUnitRenderMode = reader.GetShort("RenderMode", 0);
    if (fUnitRenderModes.GetName(fUnitRenderMode).IsEmpty())
        fUnitRenderMode = 0;
    fUnitViewMode = reader.GetShort("ViewMode", 10);
    if (fUnitViews.GetName(fUnitViewMode).IsEmpty())
        fUnitViewMode = 10;
    SetItemChecked(kPreviewLinked, reader.GetBool("PreviewAssignedUnit", true));
}

// Counterpart of ReadLinkingPreferences. Key names and the list prefix must be the same in both,
// or a setting is written and never read back.
void StuecklisteZuweisenDialog::WriteLinkingPreferences(DialogPreferencesWriter& writer)
{
    fUnitListView->WritePreferencesWithSelection(writer, kUnitListPrefix);
    writer.SetShort("RenderMode", fUnitRenderMode);
    writer.SetShort("ViewMode", fUnitViewMode);
    writer.SetBool("PreviewAssignedUnit", IsItemChecked(kPreviewLinked));
}

// Takes column widths and the check box from the live controls, so it has to run while the dialog
// still exists. The render and view codes come from the members, which the popup handlers keep up
// to date.
void StuecklisteZuweisenDialog::WritePreferences()
{
    DialogPreferencesWriter writer(PreferenceFileName(), false);
    WriteDialogSize(writer);
    // The count is taken from the list itself and stored first, so the reader asks for exactly as
    // many widths as are written here.
    const int16_t columns = Layouts().GetColumnCount(fDialogId, kObjectList);
    writer.SetShort(kObjectListPrefix + "NumColumns", columns);
    for (int16_t c = 0; c < columns; ++c)
        writer.SetShort(ColumnWidthKey(c, kObjectListPrefix), GetColumnWidth(kObjectList, c));
    writer.SetShort("ObjectListRenderMode", fRenderMode);
    writer.SetShort("ObjectListViewMode", fView);
    fFittingsView->WritePreferencesWithSelection(writer, kFittingsListPrefix);
    WriteLinkingPreferences(writer);
}

// Runs after ReadPreferences, whose codes decide the entry to select. Each popup is bound to the
// dialog, emptied, filled and set, in this order.
void StuecklisteZuweisenDialog::FillPreviewModes()
{
    const auto fill = [this](NamedCodePopup& popup, int16_t item, int16_t code) {
        popup.Bind(fDialogId);
        RemoveChoices(item);
        popup.Fill(item, 0);
        // Selected by name because a code is not a position in the popup; the default view, for
        // instance, has the code 10.
        SelectChoiceByText(item, popup.GetName(code));
    };
    fill(fRenderModes, kRenderMode, fRenderMode);
    fill(fViews, kViewMode, fView);
    fill(fUnitRenderModes, kUnitRenderMode, fUnitRenderMode);
    fill(fUnitViews, kUnitView, fUnitViewMode);
}

// Serves both popups of the object preview: an item other than kRenderMode is taken as the view
// popup, so no further item may be routed here.
void StuecklisteZuweisenDialog::OnPreviewModeChosen(int16_t item)
{
    // The cast gives both branches of the conditional one common type, so that a single reference
    // can stand for either popup.
    NamedCodePopup& popup = item == kRenderMode ? static_cast<NamedCodePopup&>(fRenderModes) : fViews;
    const int16_t code = popup.GetCode(GetSelectedChoiceText(item));
    // A negative code means that the text belongs to no entry; the mode and the picture then stay
    // as they are.
    if (code < 0)
        return;
    (item == kRenderMode ? fRenderMode : fView) = code;
    UpdatePreview();
}

// Does nothing until LoadValues has made the preview. An empty object list, or a current index
// past its end, clears the picture but still passes on both modes.
void StuecklisteZuweisenDialog::UpdatePreview()
{
    if (!fPreview)
        return;
    if (fCurrent < fObjects.GetCount())
        fPreview->Show(fObjects.GetAt(fCurrent).GetHandle(), fRenderMode, fView);
    else
        fPreview->ClearWith(fRenderMode, fView);
}

// Works as OnPreviewModeChosen does, with its own popups and codes, so the two previews can show
// different modes and views.
void StuecklisteZuweisenDialog::OnUnitPreviewModeChosen(int16_t item)
{
    NamedCodePopup& popup = item == kUnitRenderMode ? static_cast<NamedCodePopup&>(fUnitRenderModes) : fUnitViews;
    const int16_t code = popup.GetCode(GetSelectedChoiceText(item));
    if (code < 0)
        return;
    (item == kUnitRenderMode ? fUnitRenderMode : fUnitViewMode) = code;
    UpdateUnitPreview();
}

// The linked unit with "Preview the linked unit" on, else the selected row's unit.
void StuecklisteZuweisenDialog::UpdateUnitPreview()
{
    if (!fUnitPreview)
        return;
    // fLinkedRow and the selected row are both tested for being negative, which stands for no row.
    const int16_t row = IsItemChecked(kPreviewLinked) ? fLinkedRow : GetFirstSelectedRow(kUnitList);
    // The unit is identified by the number in the row's cell, not by the row's position in fUnits.
    // A cell reading 12 finds the entry whose number is 12; no row gives 0, as does a text without
    // leading digits.
    const int32_t number = row < 0 ? 0 : std::atoi(GetCellText(kUnitList, row, kNumberColumn).c_str());
    // The first entry with the number is shown and ends the search; without a match the preview is
    // cleared below.
    for (const UnitEntry& e : fUnits)
        if (e.number == number) {
            fUnitPreview->Show(e.object, fUnitRenderMode, fUnitViewMode);
            return;
        }
    fUnitPreview->ClearWith(fUnitRenderMode, fUnitViewMode);
}

