/*
 * Shows one list row per board part kind with the materials a stored set gives it, and takes the
 * user's ticks for an exchange. LoadValues reads the preferences first, because the popup
 * selection, the ticks and the column widths depend on them; then it fills the popup, builds the
 * columns and fills the rows. Picking another set runs FillRows again, which reads that set's file
 * and leaves the ticks alone. OnOK copies ticks and names from the list into arrays, from which
 * IsRowChecked and GetRowName answer without the controls.
 */
#include "materials/MaterialTauschenDialog.h"

#include <algorithm>

#include "core/settings/DialogPreferences.h"
#include "core/files/FolderFiles.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/unit/Texture.h"
#include "model/unit/UnitGroup.h"
#include "materials/LabelledValueList.h"
#include "model/materials/MaterialTemplate.h"
#include "model/partlists/ConstructionGroups.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// The values are the list's column indexes, and both the titles array and fColumnWidths are
// ordered by them. kColumnCount must stay last, since it sizes the array and ends the loops.
enum : int16_t { kCheckColumn, kNameColumn, kBoardColumn, kCoveringColumn, kEdgeColumn, kTextureColumn, kColumnCount };
constexpr int16_t kCheckColumnWidth = 20;
constexpr int16_t kDefaultColumnWidth = 100;
constexpr int16_t kTextColumnKind = 1;
// The choice text of a ticked check cell.
constexpr const char* kTickedText = "Check";

// Appends the number directly to the resource text: a text "Edge" and the number 2 give "Edge2".
TXString Labelled(int16_t labelId, int number)
{
    TXString label = GetDialogControlString(labelId);
    label << number;
    return label;
}

}  // namespace

MaterialTauschenDialog::MaterialTauschenDialog()
{
    // The cap keeps each row below fPartKindCount a valid index into fFlags and fNames: with 80
    // part kinds, rows 0 to 73 are listed.
    fPartKindCount = std::min<int16_t>(GetBoardConstructionGroupCount(), kMaxRows);
    // Every row starts ticked; ReadPreferences replaces this only when a set name was stored.
    for (int16_t i = 0; i < fPartKindCount; ++i)
        fFlags[size_t(i)] = 1;
}

MaterialTauschenDialog::~MaterialTauschenDialog() = default;

int32_t MaterialTauschenDialog::CreateLayout()
{
    IHostLayoutDialogs& l = Layouts();
    fDialogId = l.CreateLayout(GetDialogTitleString(kTitleChangeConstruction), false,
                               GetDialogControlString(kCtlChange), GetDialogControlString(kCtlCancel));
    l.CreateStaticText(fDialogId, kFavoriteLabel, GetDialogControlString(kCtlFavorite), 10);
    l.SetFirstLayoutItem(fDialogId, kFavoriteLabel);
    l.CreatePullDownMenu(fDialogId, kPresetPopup, 25);
    l.SetRightItem(fDialogId, kFavoriteLabel, kPresetPopup, 0, 0);
    l.CreateListBrowser(fDialogId, kList, 100, 32);
    l.SetBelowItem(fDialogId, kFavoriteLabel, kList, 0, 0);
    return fDialogId;
}

void MaterialTauschenDialog::LoadValues()
{
    ReadPreferences();
    FillPresets();
    SetupList();
    FillList();
}

void MaterialTauschenDialog::InsertChoice(const TXString& text, int16_t index)
{
    // File names are system texts; the dialog shows host texts.
    TXString shown = text;
    ConvertTextToMacCharset(shown);
    InsertChoiceAt(kPresetPopup, shown, index);
}

void VorgabenFiller::ProcessFile(const TXString& name)
{
    if (fDialog)
        fDialog->InsertChoice(name, fIndex);
    ++fIndex;
}

TXString MaterialTauschenDialog::GetPresetPath(const TXString& setName)
{
    return GetNameString(kNameMaterialFavorites) + "\\" + setName + ".txt";
}

void MaterialTauschenDialog::FillPresets()
{
    VorgabenFiller filler(this);
    filler.ProcessFolder(GetDataFilePath(GetFavoritesSubPath(GetNameString(kNameMaterialFavorites))), 1);
    SelectChoice(kPresetPopup, 0);
    // A stored set selects among the sets found; one that is gone leaves the first.
    if (fPresetName.IsEmpty())
        return;
    // Entry 0 is already selected, so only an index above 0 needs another call.
    const int16_t stored = Layouts().FindChoice(fDialogId, kPresetPopup, fPresetName);
    if (stored > 0)
        SelectChoice(kPresetPopup, stored);
}

void MaterialTauschenDialog::SetupList()
{
    // The preferences may have given fewer widths than there are columns, or none. With 4 stored
    // widths, two defaults are added, so that the index in the loop below stays valid. Entry 0
    // belongs to the check column and goes unused, because that column has a fixed width.
    while (fColumnWidths.size() < size_t(kColumnCount))
        fColumnWidths.push_back(kDefaultColumnWidth);
    fTickedChoice = AddCheckColumn(kList, kCheckColumn, kCheckColumnWidth, TXString(), kTickedImage, kUntickedImage);
    const int16_t titles[kColumnCount] = {0, kCtlConstructionGroup, kCtlBoard, kCtlCovering, kCtlEdges, kCtlTexture};
    for (int16_t c = kNameColumn; c < kColumnCount; ++c)
        AddColumn(kList, c, fColumnWidths[size_t(c)], GetDialogControlString(titles[c]), kTextColumnKind);
}

void MaterialTauschenDialog::ShowTick(int16_t row, bool ticked)
{
    // The unticked choice is taken to follow the ticked one directly: if AddCheckColumn answered
    // 3, a cleared box is choice 4.
    SetCellChoice(kList, row, kCheckColumn, int16_t(ticked ? fTickedChoice : fTickedChoice + 1));
}

// Asks the cell and not fFlags, which holds the ticks only as of the last load or OK.
bool MaterialTauschenDialog::IsCellTicked(int16_t row) { return GetCellText(kList, row, kCheckColumn).EqualExact(kTickedText); }

void MaterialTauschenDialog::FillList()
{
    for (int16_t row = 0; row < fPartKindCount; ++row) {
        InsertRow(kList, row);
        ShowTick(row, fFlags[size_t(row)] == 1);
    }
    FillRows();
}

void MaterialTauschenDialog::FillRows()
{
    // The file looked for when the popup is empty too: the failed read is the file layer's alert.
    LWDefaultsReader reader(GetPresetPath(GetSelectedChoiceString(kPresetPopup)), true);
    reader.SetUseIndex(true);
    // All rows share one reader, so the set's file is opened once per fill and not once per row.
    for (int16_t row = 0; row < fPartKindCount; ++row)
        FillRow(row, reader);
}

void MaterialTauschenDialog::FillRow(int16_t row, LWFileReader& reader)
{
    // Without a part kind the row keeps its check box, and its other cells stay as they were.
    const ConstructionGroupRef* kind = GetBoardConstructionGroup(row);
    if (!kind)
        return;
    // A scratch group that lives for this row only: it takes the set's values from the reader,
    // fills the cells and is gone. ReadSettingsWithKey has to run before the material and the
    // textures are shown, since it supplies both.
    UnitGroup group(*kind, nullptr);
    TXString name = group.GetName();
    ConvertTextToMacCharset(name);
    SetCellText(kList, row, kNameColumn, name);
    group.ReadSettingsWithKey(reader);
    MaterialTemplate& entry = group.GetMaterial();
    SetCellText(kList, row, kBoardColumn, TXString(entry.GetArticleNo()));
    ShowCoverings(entry, row);
    ShowEdges(entry, row);
    ShowTextures(group, row);
}

void MaterialTauschenDialog::ShowCoverings(const MaterialTemplate& entry, int16_t row)
{
    LabelledValueList values;
    values.Add(TXString(entry.GetCovering1()), Labelled(kCtlCoveringLabel, 1));
    values.Add(TXString(entry.GetCovering2()), Labelled(kCtlCoveringLabel, 2));
    SetCellText(kList, row, kCoveringColumn, values.GetText());
}

void MaterialTauschenDialog::ShowEdges(const MaterialTemplate& entry, int16_t row)
{
    LabelledValueList values;
    const char* edges[4] = {entry.GetEdge1(), entry.GetEdge2(), entry.GetEdge3(), entry.GetEdge4()};
    for (int i = 0; i < 4; ++i)
        values.Add(TXString(edges[i]), Labelled(kCtlEdgeLabel, i + 1));
    SetCellText(kList, row, kEdgeColumn, values.GetText());
}

TXString MaterialTauschenDialog::GetTextureName(const Texture& texture) { return texture.GetName(); }

void MaterialTauschenDialog::ShowTextures(UnitGroup& group, int16_t row)
{
    const int16_t labels[3] = {kCtlOuterLabel, kCtlInnerLabel, kCtlEdgeTextureLabel};
    LabelledValueList values;
    for (int t = 0; t < 3; ++t) {
        TXString name = GetTextureName(group.GetTexture(t));
        ConvertTextToMacCharset(name);
        values.Add(name, GetDialogControlString(labels[t]));
    }
    SetCellText(kList, row, kTextureColumn, values.GetText());
}

void MaterialTauschenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class goes first and gets item by reference, so the switch sees whatever value the
    // base left in it.
    LayoutManagerDialog::DispatchEvent(context, item, data);
    switch (item) {
    case 2:
        // On this path fFlags and fPresetName still hold what was loaded, as only OnOK takes them
        // from the controls. What is newly stored here is the dialog's size and the column widths.
        WritePreferences();
        break;
    case kPresetPopup:
        // Another set: its materials, the ticks as they are.
        FillRows();
        Layouts().RefreshList(fDialogId, kList);
        break;
    default:
        break;
    }
}

void MaterialTauschenDialog::OnOK()
{
    fPresetName = GetSelectedChoiceText(kPresetPopup);
    for (int16_t row = 0; row < fPartKindCount; ++row) {
        fFlags[size_t(row)] = IsCellTicked(row) ? 1 : 0;
        // Taken from the cell, so the name stays in the host's character set, unlike the preset
        // name.
        fNames[size_t(row)] = GetCellText(kList, row, kNameColumn);
    }
    WritePreferences();
    // Has to follow WritePreferences, which converts a copy of the name itself; converting earlier
    // would apply the conversion twice. From here on fPresetName is the system text that
    // GetPresetName hands out.
    ConvertTextToWindowsCharset(fPresetName);
}

// The key carries the row number and not the part kind: row 7 is "Baugruppe7". Stored ticks
// therefore depend on the order of GetBoardConstructionGroup, and a changed order would move them
// to other part kinds.
TXString MaterialTauschenDialog::GetRowKey(int16_t row)
{
    TXString key("Baugruppe");
    key << int(row);
    return key;
}

void MaterialTauschenDialog::ReadPreferences()
{
    DialogPreferencesReader reader(GetNameString(kNameSwapMaterialFile));
    ReadDialogSize(reader);
    fPresetName = reader.GetText("MaterialVorgabe", TXString());
    ConvertTextToMacCharset(fPresetName);
    // Without a stored set the ticks stay as the constructor set them, and SetupList supplies the
    // column widths.
    if (fPresetName.IsEmpty())
        return;
    // Once a set is stored, a row without a key of its own reads as 0, unticked, in contrast to
    // the constructor's 1.
    for (int16_t row = 0; row < fPartKindCount; ++row)
        fFlags[size_t(row)] = reader.GetShort(GetRowKey(row), 0);
    const int16_t columns = reader.GetShort("NumColumns", 1);
    // Widths are appended, so fColumnWidths has to be empty when this runs.
    for (int16_t c = 0; c < columns; ++c)
        fColumnWidths.push_back(reader.GetShort(ColumnWidthKey(c, TXString()), kDefaultColumnWidth));
}

void MaterialTauschenDialog::WritePreferences()
{
    // One file read and written, so the settings come back; a missing Dialogs folder is not made.
    DialogPreferencesWriter writer(GetNameString(kNameSwapMaterialFile), false);
    WriteDialogSize(writer);
    // Stored as a system text, as it is read.
    TXString stored = fPresetName;
    ConvertTextToWindowsCharset(stored);
    writer.SetText("MaterialVorgabe", stored);
    for (int16_t row = 0; row < fPartKindCount; ++row)
        writer.SetShort(GetRowKey(row), fFlags[size_t(row)]);
    // Count and widths come from the live list control, so the layout must still exist when the
    // preferences are written.
    const int16_t columns = Layouts().GetColumnCount(fDialogId, kList);
    writer.SetShort("NumColumns", columns);
    for (int16_t c = 0; c < columns; ++c)
        writer.SetShort(ColumnWidthKey(c, TXString()), GetColumnWidth(kList, c));
}

TXString MaterialTauschenDialog::GetPresetName() { return fPresetName; }

TXString MaterialTauschenDialog::GetRowName(int16_t row) const
{
    return row >= 0 && row < fPartKindCount ? fNames[size_t(row)] : TXString();
}

bool MaterialTauschenDialog::IsRowChecked(int16_t row) const
{
    return row >= 0 && row < fPartKindCount && fFlags[size_t(row)] == 1;
}

// Changes the cells only; fFlags follows in OnOK, so leaving the dialog without OK drops the
// change.
void MaterialTauschenDialog::SetAllRowsChecked(bool checked)
{
    for (int16_t row = 0; row < fPartKindCount; ++row)
        ShowTick(row, checked);
}
