/*
 * Runs the catalogue editors for boards, coverings, edge bandings, finishes and handles and writes
 * confirmed edits to the database. An edit command creates a table and an empty record list, the
 * dialog constructor fills the list through a filler, Run shows the dialog, and saving follows
 * when Run returns true. The dialogs share one layout builder and build on a base class: most
 * overrides call the base method first and then handle their own fields. An edit goes from the
 * input field into the record and the list row, while the database stays untouched until the
 * dialog has closed.
 */
#include "materials/MaterialEditDialogs.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/LocaleTexts.h"
#include "core/text/ResourceStrings.h"
#include "core/text/UnitNames.h"
#include "core/settings/UnitPreferences.h"
#include "database/tables/SQLiteRowPriceTable.h"
#include "core/text/Tolerance.h"
#include "model/materials/Belaege.h"
#include "model/materials/Beschichtungen.h"
#include "model/materials/Platten.h"
#include "database/tables/Griffe.h"
#include "database/tables/Kanten.h"
#include "database/tables/MaterialChanges.h"
#include "database/tables/SQLiteDB.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderWalks.h"
#include "core/files/ProgramFolders.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

// Dialog control texts.
constexpr int16_t kCtlItemGroup = 23245;
constexpr int16_t kCtlItem = 23246;
constexpr int16_t kCtlDescription = 23247;
constexpr int16_t kCtlThickness = 23248;
constexpr int16_t kCtlGroup = 23249;
constexpr int16_t kCtlTextureLabel = 23250;
constexpr int16_t kCtlSupplierGroup = 23251;
constexpr int16_t kCtlSupplier = 23252;
constexpr int16_t kCtlOrderNumber = 23253;
constexpr int16_t kCtlPrice = 23254;
constexpr int16_t kCtlMarkup = 23255;
constexpr int16_t kCtlPropertiesGroup = 23256;
constexpr int16_t kCtlWaste = 23257;
constexpr int16_t kCtlUnit = 23258;
constexpr int16_t kCtlPercent = 23259;
constexpr int16_t kCtlBoards = 23260;
constexpr int16_t kCtlAdd = 23261;
constexpr int16_t kCtlDuplicate = 23262;
constexpr int16_t kCtlDeleteEntry = 23263;
constexpr int16_t kCtlColumnItem = 23268;
constexpr int16_t kCtlColumnDescription = 23269;
constexpr int16_t kCtlColumnThickness = 23270;
constexpr int16_t kCtlColumnSupplier = 23271;
constexpr int16_t kCtlHandles = 23272;
constexpr int16_t kCtlCoverings = 23274;
constexpr int16_t kCtlEdgeBandings = 23275;
constexpr int16_t kCtlFinishings = 23276;
constexpr int16_t kCtlWidth = 23277;
constexpr int16_t kCtlNewBoard = 23278;
constexpr int16_t kCtlNewCovering = 23279;
constexpr int16_t kCtlNewEdgeBanding = 23280;
constexpr int16_t kCtlNewFinishing = 23281;
constexpr int16_t kCtlNewHandle = 23282;
constexpr int16_t kCtlColumnDrillingPattern = 23447;
constexpr int16_t kCtlAmountPerUnit = 23291;
// Dialog titles.
constexpr int16_t kTitleEditBoards = 23264;
constexpr int16_t kTitleEditEdgings = 23265;
constexpr int16_t kTitleEditCoverings = 23266;
constexpr int16_t kTitleEditFinishings = 23267;
constexpr int16_t kTitleEditHandles = 23388;
// Units.
constexpr int16_t kUnitMetreText = 31587;
constexpr int16_t kUnitSquareMetreText = 31589;
constexpr int16_t kUnitPieceText = 31594;
constexpr int16_t kUnitLitreText = 31595;

constexpr int32_t kWarningImage = 11201;
constexpr int16_t kTextColumnKind = 1;
// Rows stored for coverings and finishes carry no board group.
const char* const kNoGroup = "noGroup";

// One file per editor, so each kind of catalogue keeps its own window size and column layout.
const char* const kBoardsPreferences = "EditBoardsDialogPreferences.txt";
const char* const kCoveringsPreferences = "EditCoveringsDialogPreferences.txt";
const char* const kFinishingsPreferences = "EditFinishingsDialogPreferences.txt";
const char* const kHandlesPreferences = "EditHandlesDialogPreferences.txt";
const char* const kEdgingsPreferences = "EditEdgingsDialogPreferences.txt";

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// Selects the texts and optional rows in CreateEditorLayout. In the title and heading choices the
// finishes are the fall-through case, so a value added here gets their texts until it has a branch
// of its own.
enum class EEditor { Boards, Coverings, Finishings, Handles, Edgings };

// Builds the dialog for one editor: the list with its buttons on one side, the record, supplier
// and properties groups stacked to its right. Controls are placed relative to ones created before
// them, so the order of the calls matters. The literal item numbers are shared by the editors;
// LoadEditorValues relies on this when it fills list 11 and menu 39 without knowing the editor.
int32_t CreateEditorLayout(EEditor editor)
{
    IHostLayoutDialogs& l = Layouts();
    const int16_t title = editor == EEditor::Boards      ? kTitleEditBoards
                          : editor == EEditor::Coverings ? kTitleEditCoverings
                          : editor == EEditor::Handles   ? kTitleEditHandles
                          : editor == EEditor::Edgings   ? kTitleEditEdgings
                                                         : kTitleEditFinishings;
    const int32_t d = l.CreateResizableLayout(GetDialogTitleString(title), false, GetDialogControlString(kCtlOK),
                                              GetDialogControlString(kCtlCancel), true, true);
    const int16_t listTitle = editor == EEditor::Boards      ? kCtlBoards
                              : editor == EEditor::Coverings ? kCtlCoverings
                              : editor == EEditor::Handles   ? kCtlHandles
                              : editor == EEditor::Edgings   ? kCtlEdgeBandings
                                                             : kCtlFinishings;
    l.CreateGroupBox(d, 10, GetDialogControlString(listTitle), true);
    l.SetFirstLayoutItem(d, 10);
    // The list group and the list inside it are bound on all four edges, so they take up the space
    // gained when the user enlarges the window. The groups beside them are bound on two edges.
    l.SetEdgeBinding(d, 10, true, true, true, true);
    l.CreateListBrowser(d, 11, 50, 33);
    l.SetFirstGroupItem(d, 10, 11);
    l.SetEdgeBinding(d, 11, true, true, true, true);
    l.CreatePushButton(d, 12, GetDialogControlString(kCtlAdd));
    l.SetBelowItem(d, 11, 12, 0, 0);
    l.CreatePushButton(d, 13, GetDialogControlString(kCtlDuplicate));
    l.SetRightItem(d, 12, 13, 0, 0);
    l.CreatePushButton(d, 14, GetDialogControlString(kCtlDeleteEntry));
    l.SetRightItem(d, 13, 14, 0, 0);

    // The record: id, description, thickness (and group), texture.
    l.CreateGroupBox(d, 15, GetDialogControlString(kCtlItemGroup), true);
    l.SetRightItem(d, 10, 15, 0, 0);
    l.SetEdgeBinding(d, 15, false, true, true, false);
    l.CreateStaticText(d, 16, GetDialogControlString(kCtlItem), 18);
    l.SetFirstGroupItem(d, 15, 16);
    l.CreateEditText(d, 17, TXString(), 35);
    l.SetRightItem(d, 16, 17, 0, 0);
    l.CreateStaticText(d, 18, GetDialogControlString(kCtlDescription), 18);
    l.SetBelowItem(d, 16, 18, 0, 0);
    l.CreateEditText(d, 19, TXString(), 35);
    l.SetRightItem(d, 18, 19, 0, 0);
    // Tracks the lowest label of the record group, because the texture row has to follow whichever
    // optional rows exist. For boards it moves from 18 to the thickness label and then to the
    // group label; for finishes it stays at 18, directly under the description.
    int16_t aboveTexture = 18;
    // Finishes are left out because they use the same two item ids further down for the amount per
    // unit; creating them here as well would give one dialog two controls with the same id.
    // Handles have neither value.
    if (editor != EEditor::Finishings && editor != EEditor::Handles) {
        l.CreateStaticText(d, kMatEditValueLabel, GetDialogControlString(kCtlThickness), 18);
        l.SetBelowItem(d, 18, kMatEditValueLabel, 0, 0);
        l.CreateEditReal(d, kMatEditValueField, kEditKindDimension, 0, 35);
        l.SetRightItem(d, kMatEditValueLabel, kMatEditValueField, 0, 0);
        aboveTexture = kMatEditValueLabel;
    }
    // The image belongs to the board editor alone, whose EnableFields shows it while the entered
    // thickness is refused.
    if (editor == EEditor::Boards) {
        l.CreateImageControl(d, kMatEditWarningImage, 16, 16);
        l.SetItemImageFromResource(d, kMatEditWarningImage, TXString::FromInt(kWarningImage));
        l.SetRightItem(d, kMatEditValueField, kMatEditWarningImage, 0, 0);
        l.CreateStaticText(d, kMatEditGroupLabel, GetDialogControlString(kCtlGroup), 18);
        l.SetBelowItem(d, kMatEditValueLabel, kMatEditGroupLabel, 0, 0);
        l.CreateEditText(d, kMatEditGroupField, TXString(), 35);
        l.SetRightItem(d, kMatEditGroupLabel, kMatEditGroupField, 0, 0);
        aboveTexture = kMatEditGroupLabel;
    }
    if (editor == EEditor::Edgings) {
        l.CreateStaticText(d, kMatEditWidthLabel, GetDialogControlString(kCtlWidth), 18);
        l.SetBelowItem(d, kMatEditValueLabel, kMatEditWidthLabel, 0, 0);
        l.CreateEditReal(d, kMatEditWidthField, kEditKindDimension, 0, 35);
        l.SetRightItem(d, kMatEditWidthLabel, kMatEditWidthField, 0, 0);
        aboveTexture = kMatEditWidthLabel;
    }
    // Handles have no texture, so items 20 to 22 do not exist in their dialog and nothing may try
    // to fill the popup there.
    if (editor != EEditor::Handles) {
        l.CreateStaticText(d, 20, GetDialogControlString(kCtlTextureLabel), 18);
        l.SetBelowItem(d, aboveTexture, 20, 0, 0);
        l.CreateEditText(d, 21, TXString(), 35);
        l.SetRightItem(d, 20, 21, 0, 0);
        l.CreatePullDownMenu(d, 22, 10);
        l.SetBelowItem(d, 21, 22, 0, 0);
    }

    // Supplier, order number, price and markup.
    l.CreateGroupBox(d, 23, GetDialogControlString(kCtlSupplierGroup), true);
    l.SetBelowItem(d, 15, 23, 0, 0);
    l.SetEdgeBinding(d, 23, false, true, true, false);
    l.CreateStaticText(d, 24, GetDialogControlString(kCtlSupplier), 18);
    l.SetFirstGroupItem(d, 23, 24);
    l.CreateEditText(d, 25, TXString(), 35);
    l.SetRightItem(d, 24, 25, 0, 0);
    l.CreateStaticText(d, 26, GetDialogControlString(kCtlOrderNumber), 18);
    l.SetBelowItem(d, 24, 26, 0, 0);
    l.CreateEditText(d, 27, TXString(), 35);
    l.SetRightItem(d, 26, 27, 0, 0);
    l.CreateStaticText(d, 28, GetDialogControlString(kCtlPrice), 18);
    l.SetBelowItem(d, 26, 28, 0, 0);
    l.CreateEditReal(d, 29, kEditKindReal, 0, 32);
    l.SetRightItem(d, 28, 29, 0, 0);
    // The currency as the locale writes it: a blank between symbol and amount where the locale has one.
    TXString prefix, suffix;
    CurrencyAffixesForDisplay(prefix, suffix);
    l.CreateStaticText(d, kMatEditCurrencyLabel, prefix + suffix, 4);
    l.SetRightItem(d, 29, kMatEditCurrencyLabel, 0, 0);
    l.CreateStaticText(d, 31, GetDialogControlString(kCtlMarkup), 18);
    l.SetBelowItem(d, 28, 31, 0, 0);
    l.CreateEditReal(d, 32, kEditKindReal, 0, 32);
    l.SetRightItem(d, 31, 32, 0, 0);
    l.CreateStaticText(d, 33, GetDialogControlString(kCtlPercent), 4);
    l.SetRightItem(d, 32, 33, 0, 0);

    // Waste, unit (and the finishes' amount per unit).
    l.CreateGroupBox(d, 34, GetDialogControlString(kCtlPropertiesGroup), true);
    l.SetBelowItem(d, 23, 34, 0, 0);
    l.SetEdgeBinding(d, 34, false, true, true, false);
    l.CreateStaticText(d, 35, GetDialogControlString(kCtlWaste), 18);
    l.SetFirstGroupItem(d, 34, 35);
    l.CreateEditReal(d, 36, kEditKindReal, 0, 32);
    l.SetRightItem(d, 35, 36, 0, 0);
    l.CreateStaticText(d, 37, GetDialogControlString(kCtlPercent), 4);
    l.SetRightItem(d, 36, 37, 0, 0);
    // Handles end here: the drilling pattern list takes the place of the unit row. Menu 39 is
    // therefore missing, which is why their LoadValues passes EUnits::None.
    if (editor == EEditor::Handles) {
        l.CreateListBrowser(d, kMatEditPatternList, 32, 10);
        l.SetBelowItem(d, 35, kMatEditPatternList, 0, 0);
        return d;
    }
    l.CreateStaticText(d, 38, GetDialogControlString(kCtlUnit), 18);
    l.SetBelowItem(d, 35, 38, 0, 0);
    l.CreatePullDownMenu(d, 39, 10);
    l.SetRightItem(d, 38, 39, 0, 0);
    if (editor == EEditor::Finishings) {
        // The ids that mean thickness in the other editors hold a plain number here. The finish
        // editor must read and write this field with the real-value calls, not the dimension
        // calls.
        l.CreateStaticText(d, kMatEditValueLabel, GetDialogControlString(kCtlAmountPerUnit), 18);
        l.SetBelowItem(d, 38, kMatEditValueLabel, 0, 0);
        l.CreateEditReal(d, kMatEditValueField, kEditKindReal, 0, 32);
        l.SetRightItem(d, kMatEditValueLabel, kMatEditValueField, 0, 0);
    }
    return d;
}

// The columns every editor lists first.
void AddCommonColumns(MaterialBearbeitenDialog& dialog)
{
    dialog.AddColumn(11, 0, 100, GetDialogControlString(kCtlColumnItem), kTextColumnKind);
    dialog.AddColumn(11, 1, 140, GetDialogControlString(kCtlColumnDescription), kTextColumnKind);
}

// Set-up after the list: preferences, texture popup, units, field states.
enum class EUnits { None, All, EdgeBanding };

// Common body of the editors' LoadValues. The records are loaded first, then the stored window
// size and list layout are applied, and then the popups are filled. An editor whose layout lacks
// the texture and unit menus must pass EUnits::None.
void LoadEditorValues(MaterialBearbeitenDialog& dialog, const char* preferenceFile, EUnits units = EUnits::All)
{
    dialog.LoadRecords();
    DialogPreferencesReader reader(preferenceFile);
    dialog.ReadDialogSize(reader);
    dialog.ReadListLayout(reader, 11, 3);
    if (units != EUnits::None) {
        dialog.FillTexturePopup();
        TXStringArray names;
        // Edge bandings offer their own choice of units; boards, coverings and finishes share the
        // general one.
        if (units == EUnits::EdgeBanding)
            FillEdgeBandingUnitNames(names);
        else
            FillUnitNames(names);
        dialog.FillChoicesConverted(39, names, 0);
    }
    // Comes last, so that the enabled state is worked out from the selection as it stands after
    // loading.
    dialog.EnableFields();
}

// Counterpart of the reading in LoadEditorValues, with size and list layout in the same order. It
// is called from the editors' OnOK, so these methods store preferences only; the records are saved
// by the edit command after Run.
void WriteEditorPreferences(MaterialBearbeitenDialog& dialog, const char* preferenceFile)
{
    DialogPreferencesWriter writer(preferenceFile, true);
    dialog.WriteDialogSize(writer);
    dialog.WriteListLayout(writer, 11);
}

// Creates the record behind the Add button's new entry and passes ownership of the raw pointer to
// the caller. The id and oldId start out equal, and kInsert marks the row as one the table does
// not hold yet. The amount per unit starts at 1, so a new entry never begins with an amount of
// zero.
AVMaterialInfo* NewEditorRecord(int16_t idText, int16_t unitText)
{
    auto* record = new AVMaterialInfo;
    record->id = record->oldId = GetControlString(idText);
    record->unit = GetUnitString(unitText);
    record->amountPerUnit = 1;
    record->mode = CatalogueRowData::kInsert;
    return record;
}

// The text of the group label without its colon, for the group column.
TXString GroupColumnTitle()
{
    TXString title = GetDialogControlString(kCtlGroup);
    const size_t colon = title.Find(':');
    // Find answers with a position at or past the end when there is no colon, and then the text is
    // used whole. For "Group:" the colon is at 5 and the length is 6, so Left(5) gives "Group".
    return colon >= title.GetLength() ? title : title.Left(colon);
}

// The run shared by editors whose records need nothing beyond SaveEditedRecords. The Editor
// constructor must accept the table and the list and fill the list itself. The result is false
// when the dialog was not confirmed, and then nothing is written.
template <class Editor, class Table>
bool RunCatalogueEditor()
{
    // The order of these declarations matters: the editor works on the list by reference, so the
    // list has to be created before it and destroyed after it.
    Table table;
    AVMaterialInfoListe records;
    Editor editor(table, records);
    if (!editor.Run())
        return false;
    // The editor is still needed after it has closed, because IsLeftOutOfSave tells which records
    // must not be written.
    SaveEditedRecords(table, records, editor);
    return true;
}

// The saved records' statements and change log lines in one transaction: a row that fails undoes the
// rows before it, log lines included, so the catalogue never holds half a run. A caller's open
// transaction is left to that caller.
bool WriteInOneTransaction(const AVMaterialInfoListe& records, const MaterialBearbeitenDialog& editor,
                           const std::function<void(const AVMaterialInfo&, MaterialChanges&)>& write)
{
    // A transaction is opened only when none is running. The second InTransaction call checks that
    // Begin took effect; if it did not, own stays false and neither Commit nor Rollback is called
    // for a transaction that does not exist.
    SQLiteDB* db = SQLiteDB::Instance();
    bool own = false;
    if (!db->InTransaction()) {
        db->Begin();
        own = db->InTransaction();
    }
    // Errors are recognised by a rise in the connection's count, so ones reported earlier do not
    // matter. If the count is 4 here and becomes 5 while the third record is written, the loop
    // ends before the fourth, and with an own transaction the first two are rolled back too.
    const size_t errorsBefore = db->ReportedErrorCount();
    MaterialChanges changes;
    for (int16_t i = 0; i < records.GetCount() && db->ReportedErrorCount() == errorsBefore; ++i)
        if (!editor.IsLeftOutOfSave(i))
            write(records[i], changes);
    // With a caller's transaction this result is the only sign of a failed row, and the caller has
    // to roll back itself. An empty list gives true.
    const bool written = db->ReportedErrorCount() == errorsBefore;
    if (own) {
        if (written)
            db->Commit();
        else
            db->Rollback();
    }
    return written;
}

}  // namespace

// Boards ----------------------------------------------------------------------------------------------

PlattenBearbeitenDialog::PlattenBearbeitenDialog(SQLiteRowPriceTable& table, AVMaterialInfoListe& records)
    : MaterialBearbeitenDialog(records)
{
    // Must be set before InitItems adds the columns: the board list shows the thickness ahead of
    // the supplier, so the supplier cannot stay at the base class's index.
    fSupplierColumn = 3;
    PlattenFiller filler(records);
    table.SelectAll(filler);
}

void PlattenBearbeitenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The item is passed by reference, so the test below sees whatever value the base class has
    // left in it.
    MaterialBearbeitenDialog::DispatchEvent(context, item, data);
    if (item == kMatEditValueField || item == kMatEditGroupField) {
        // The store comes first because the following calls depend on fValid, which
        // StoreRecordFields sets: EnableFields shows the warning, OnFieldsStored locks the list,
        // and EnableOK keeps a refused thickness from being confirmed.
        StoreCurrentRecord(data);
        EnableFields();
        OnFieldsStored();
        EnableOK(fValid);
    }
}

int32_t PlattenBearbeitenDialog::CreateLayout()
{
    fDialogId = CreateEditorLayout(EEditor::Boards);
    return fDialogId;
}

void PlattenBearbeitenDialog::InitItems()
{
    AddCommonColumns(*this);
    AddColumn(kRecordList, fThicknessColumn, 55, GetDialogControlString(kCtlColumnThickness), kTextColumnKind);
    AddColumn(kRecordList, fSupplierColumn, 100, GetDialogControlString(kCtlColumnSupplier), kTextColumnKind);
    AddColumn(kRecordList, fGroupColumn, 100, GroupColumnTitle(), kTextColumnKind);
}

void PlattenBearbeitenDialog::LoadValues() { LoadEditorValues(*this, kBoardsPreferences); }

void PlattenBearbeitenDialog::OnOK() { WriteEditorPreferences(*this, kBoardsPreferences); }

// Takes row and index separately because they drift apart once records have been deleted: row
// addresses the visible list, index the record list.
void PlattenBearbeitenDialog::ShowThicknessAndGroup(int16_t row, int16_t index)
{
    SetCellText(kRecordList, row, fThicknessColumn, FormatDimension(Record(index).thickness));
    SetCellText(kRecordList, row, fGroupColumn, ToDialogCharset(Record(index).groupId));
}

// Row and record index are the same number here, unlike in AddListRow.
void PlattenBearbeitenDialog::AddListRowAt(int16_t index)
{
    MaterialBearbeitenDialog::AddListRowAt(index);
    ShowThicknessAndGroup(index, index);
}

void PlattenBearbeitenDialog::AddListRow(int16_t index)
{
    MaterialBearbeitenDialog::AddListRow(index);
    const AVMaterialInfo& record = Record(index);
    // The check runs for added records too, not just for edits. A board that arrives with no
    // thickness, or with one that another id in its group already has, makes fValid false before
    // the user has touched a field.
    fValid = IsThicknessFreeInGroup(record.id, record.thickness, record.groupId);
    // Deleted records keep their place in the record list but have no row, so the row is the index
    // less their number. With two deleted, record 5 goes to row 3.
    ShowThicknessAndGroup(int16_t(index - fDeletedCount), index);
}

void PlattenBearbeitenDialog::ShowRecordFields(int16_t index)
{
    MaterialBearbeitenDialog::ShowRecordFields(index);
    SetItemText(kMatEditGroupField, ToDialogCharset(Record(index).groupId));
    SetDimensionValue(kMatEditValueField, Record(index).thickness);
}

// Reads the input fields, not the record. While a thickness is refused, the row therefore shows
// what was typed although the record still holds its last accepted value.
void PlattenBearbeitenDialog::UpdateListRow(int16_t row)
{
    MaterialBearbeitenDialog::UpdateListRow(row);
    SetCellText(kRecordList, row, fThicknessColumn, FormatDimension(GetDimensionValue(kMatEditValueField)));
    SetCellText(kRecordList, row, fGroupColumn, GetItemText(kMatEditGroupField));
    SelectListRows(kRecordList, row, row);
}

// The group is stored before the check, so the thickness is tested against the group just entered.
// If a group already has a board of 19 and another of its boards is set to 19, fValid turns false
// and that record keeps its previous thickness.
void PlattenBearbeitenDialog::StoreRecordFields(int16_t index)
{
    MaterialBearbeitenDialog::StoreRecordFields(index);
    AVMaterialInfo& record = Record(index);
    record.groupId = FromDialogCharset(GetItemText(kMatEditGroupField));
    const double thickness = GetDimensionValue(kMatEditValueField);
    fValid = IsThicknessFreeInGroup(record.id, thickness, record.groupId);
    // A thickness another board of the group has, or none, is not taken.
    if (fValid)
        record.thickness = thickness;
}

AVMaterialInfo* PlattenBearbeitenDialog::NewRecord() { return NewEditorRecord(kCtlNewBoard, kUnitSquareMetreText); }

// Holds the user on the board while its thickness is refused: with the list and the Add button
// disabled, no other record can be chosen or added until the value is corrected. Duplicate and
// Delete also need a selected row.
void PlattenBearbeitenDialog::OnFieldsStored()
{
    EnableItem(kRecordList, fValid);
    EnableItem(kAddButton, fValid);
    EnableItem(kDuplicateButton, fValid && fSelectedRow >= 0);
    EnableItem(kDeleteButton, fValid && fSelectedRow >= 0);
}

// Adjusts just the two buttons that act on the selected record; the list and the Add button are
// left to OnFieldsStored.
void PlattenBearbeitenDialog::OnRecordShown()
{
    EnableItem(kDuplicateButton, fValid && fSelectedRow >= 0);
    EnableItem(kDeleteButton, fValid && fSelectedRow >= 0);
}

// The fields follow the selection, while the warning image follows fValid. It must therefore be
// called again after each check, as DispatchEvent does.
void PlattenBearbeitenDialog::EnableFields()
{
    MaterialBearbeitenDialog::EnableFields();
    const bool enable = fSelectedRow >= 0;
    for (int16_t item : {kMatEditValueLabel, kMatEditValueField, kMatEditGroupLabel, kMatEditGroupField})
        EnableItem(item, enable);
    ShowItem(kMatEditWarningImage, !fValid);
}

// Tells whether a board may have this thickness in this group, where a thickness identifies one
// board. Takes the values as arguments instead of a record, so StoreRecordFields can test an entry
// before accepting it.
bool PlattenBearbeitenDialog::IsThicknessFreeInGroup(const TXString& id, double thickness,
                                                     const TXString& group) const
{
    // Zero, negative and vanishingly small values are refused, so a board without a thickness
    // counts as invalid.
    if (!IsClearlyGreater(thickness, 0))
        return false;
    for (int16_t i = 0; i < fRecords.GetCount(); ++i) {
        const AVMaterialInfo& record = fRecords[i];
        // Deleted boards no longer block a thickness. The comparison of ids keeps a board from
        // colliding with itself, and group and id ignore case. The tolerance absorbs rounding from
        // unit conversion: 19 and 19.00000001 are the same thickness, 19 and 19.1 are not.
        if (!record.IsDeleted() && record.groupId.EqualNoCase(group.view()) &&
            IsNearlyEqualWithin(record.thickness, thickness, 1e-7) && !record.id.EqualNoCase(id.view()))
            return false;
    }
    return true;
}

// Coverings -------------------------------------------------------------------------------------------

BelaegeBearbeitenDialog::BelaegeBearbeitenDialog(SQLiteRowPriceTable& table, AVMaterialInfoListe& records)
    : MaterialBearbeitenDialog(records)
{
    // The whole catalogue is read here, before Run, so the dialog works on records in memory and
    // not on the open table.
    BelaegeFiller filler(records);
    table.SelectAll(filler);
}

void BelaegeBearbeitenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    MaterialBearbeitenDialog::DispatchEvent(context, item, data);
    if (item == kMatEditValueField) {
        StoreCurrentRecord(data);
        EnableFields();
        OnFieldsStored();
    }
    // Coverings have no rule to violate, so OK is enabled after every event, whichever control it
    // came from.
    EnableOK(true);
}

int32_t BelaegeBearbeitenDialog::CreateLayout()
{
    fDialogId = CreateEditorLayout(EEditor::Coverings);
    return fDialogId;
}

void BelaegeBearbeitenDialog::InitItems()
{
    AddCommonColumns(*this);
    // Here the supplier stands before the thickness and keeps the index set by the base class, in
    // contrast to boards and edge bandings.
    AddColumn(kRecordList, fSupplierColumn, 100, GetDialogControlString(kCtlColumnSupplier), kTextColumnKind);
    AddColumn(kRecordList, fThicknessColumn, 55, GetDialogControlString(kCtlColumnThickness), kTextColumnKind);
}

void BelaegeBearbeitenDialog::LoadValues() { LoadEditorValues(*this, kCoveringsPreferences); }

void BelaegeBearbeitenDialog::OnOK() { WriteEditorPreferences(*this, kCoveringsPreferences); }

void BelaegeBearbeitenDialog::AddListRowAt(int16_t index)
{
    MaterialBearbeitenDialog::AddListRowAt(index);
    SetCellText(kRecordList, index, fThicknessColumn, FormatDimension(Record(index).thickness));
}

void BelaegeBearbeitenDialog::AddListRow(int16_t index)
{
    MaterialBearbeitenDialog::AddListRow(index);
    // As with the boards, deleted records have no row, so their number is taken off the index.
    SetCellText(kRecordList, int16_t(index - fDeletedCount), fThicknessColumn, FormatDimension(Record(index).thickness));
}

void BelaegeBearbeitenDialog::ShowRecordFields(int16_t index)
{
    MaterialBearbeitenDialog::ShowRecordFields(index);
    SetDimensionValue(kMatEditValueField, Record(index).thickness);
}

// Only the thickness needs adding here; it comes from the field, which holds the same value that
// StoreRecordFields takes over.
void BelaegeBearbeitenDialog::UpdateListRow(int16_t row)
{
    MaterialBearbeitenDialog::UpdateListRow(row);
    SetCellText(kRecordList, row, fThicknessColumn, FormatDimension(GetDimensionValue(kMatEditValueField)));
}

// The thickness is taken as entered, zero included; the check for a free thickness applies to
// boards only.
void BelaegeBearbeitenDialog::StoreRecordFields(int16_t index)
{
    MaterialBearbeitenDialog::StoreRecordFields(index);
    Record(index).thickness = GetDimensionValue(kMatEditValueField);
}

AVMaterialInfo* BelaegeBearbeitenDialog::NewRecord() { return NewEditorRecord(kCtlNewCovering, kUnitSquareMetreText); }

void BelaegeBearbeitenDialog::EnableFields()
{
    MaterialBearbeitenDialog::EnableFields();
    EnableItem(kMatEditValueLabel, fSelectedRow >= 0);
    EnableItem(kMatEditValueField, fSelectedRow >= 0);
}

// Finishes --------------------------------------------------------------------------------------------

BeschichtungenBearbeitenDialog::BeschichtungenBearbeitenDialog(SQLiteRowPriceTable& table,
                                                               AVMaterialInfoListe& records)
    : MaterialBearbeitenDialog(records)
{
    BeschichtungenFiller filler(records);
    table.SelectAll(filler);
}

void BeschichtungenBearbeitenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    MaterialBearbeitenDialog::DispatchEvent(context, item, data);
    if (item == kMatEditValueField) {
        StoreCurrentRecord(data);
        EnableFields();
        OnFieldsStored();
    }
    EnableOK(true);
}

int32_t BeschichtungenBearbeitenDialog::CreateLayout()
{
    fDialogId = CreateEditorLayout(EEditor::Finishings);
    return fDialogId;
}

void BeschichtungenBearbeitenDialog::InitItems()
{
    AddCommonColumns(*this);
    // The amount per unit has no column, so this class needs no list row methods of its own and
    // the base class versions suffice.
    AddColumn(kRecordList, fSupplierColumn, 100, GetDialogControlString(kCtlColumnSupplier), kTextColumnKind);
}

void BeschichtungenBearbeitenDialog::LoadValues() { LoadEditorValues(*this, kFinishingsPreferences); }

void BeschichtungenBearbeitenDialog::OnOK() { WriteEditorPreferences(*this, kFinishingsPreferences); }

// The shared value field shows the amount per unit here, as a plain number. The dimension calls
// would treat it as a length.
void BeschichtungenBearbeitenDialog::ShowRecordFields(int16_t index)
{
    MaterialBearbeitenDialog::ShowRecordFields(index);
    SetRealValue(kMatEditValueField, Record(index).amountPerUnit);
}

void BeschichtungenBearbeitenDialog::StoreRecordFields(int16_t index)
{
    MaterialBearbeitenDialog::StoreRecordFields(index);
    Record(index).amountPerUnit = GetRealValue(kMatEditValueField);
}

// New finishes are counted in litres, the other kinds in square metres, metres or pieces, so each
// NewRecord passes its own unit text.
AVMaterialInfo* BeschichtungenBearbeitenDialog::NewRecord() { return NewEditorRecord(kCtlNewFinishing, kUnitLitreText); }

void BeschichtungenBearbeitenDialog::EnableFields()
{
    MaterialBearbeitenDialog::EnableFields();
    EnableItem(kMatEditValueLabel, fSelectedRow >= 0);
    EnableItem(kMatEditValueField, fSelectedRow >= 0);
}

// Handles ---------------------------------------------------------------------------------------------

GriffeBearbeitenDialog::GriffeBearbeitenDialog(Griffe& table, AVMaterialInfoListe& records)
    : MaterialBearbeitenDialog(records)
{
    // A handle's data is spread over two tables, so a joined query replaces the SelectAll the
    // other editors use.
    const TXString name = table.GetTableName();
    const TXString sales = table.GetSalesTableName();
    const TXString quotedName = QuoteSQLTableName(name);
    const TXString quotedSales = QuoteSQLTableName(sales);
    // The names go into the statement as text, so without two usable quoted names no query is run
    // and the dialog opens with an empty list.
    if (quotedName.IsEmpty() || quotedSales.IsEmpty())
        return;
    GriffeFiller filler(records);
    // The order of the selected columns is a contract with GriffeFiller, which reads them by
    // position; changing one means changing the other. The inner join returns a handle only if
    // both tables have a row with its id. Columns without a table prefix must exist in just one of
    // the two, or SQLite rejects the name as ambiguous.
    table.Query("SELECT " + quotedSales +
                    ".id, drillingpattern, description, cost, markup, waste, unit, amount_per_unit, supplier, "
                    "supplier_id  FROM " +
                    quotedName + " INNER JOIN " + quotedSales + " ON " + quotedName + ".id = " + quotedSales + ".id",
                filler);
}

void GriffeBearbeitenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    MaterialBearbeitenDialog::DispatchEvent(context, item, data);
    if (item == kMatEditPatternList) {
        // The list's event data tells the kind of click, not a field value: a chosen pattern is
        // always an edit of the record.
        StoreCurrentRecord(0);
        EnableFields();
        OnFieldsStored();
    }
    EnableOK(true);
}

int32_t GriffeBearbeitenDialog::CreateLayout()
{
    fDialogId = CreateEditorLayout(EEditor::Handles);
    return fDialogId;
}

void GriffeBearbeitenDialog::InitItems()
{
    AddCommonColumns(*this);
    AddColumn(kRecordList, fSupplierColumn, 100, GetDialogControlString(kCtlColumnSupplier), kTextColumnKind);
    // Just the column is added here; the rows come from FillPatternsOnce when the first record row
    // is added.
    AddColumn(kMatEditPatternList, 0, 200, GetDialogControlString(kCtlColumnDrillingPattern), kTextColumnKind);
}

void GriffeBearbeitenDialog::LoadValues() { LoadEditorValues(*this, kHandlesPreferences, EUnits::None); }

void GriffeBearbeitenDialog::OnOK() { WriteEditorPreferences(*this, kHandlesPreferences); }

// Both ways of adding a row lead to FillPatternsOnce, so the patterns are listed by the time a
// record's fields are shown, whichever way the first row came in.
void GriffeBearbeitenDialog::AddListRowAt(int16_t index)
{
    MaterialBearbeitenDialog::AddListRowAt(index);
    FillPatternsOnce();
}

void GriffeBearbeitenDialog::AddListRow(int16_t index)
{
    MaterialBearbeitenDialog::AddListRow(index);
    FillPatternsOnce();
}

// Reads the pattern folder the first time a record row is added and does nothing after that.
// Without the flag each further record would insert the same patterns again.
void GriffeBearbeitenDialog::FillPatternsOnce()
{
    if (!fPatternsPending)
        return;
    // Cleared before the folder is read, so an empty or absent folder is not searched again for
    // each record.
    fPatternsPending = false;
    CollectDrillingPatternNames(fPatterns);
    for (size_t i = 0; i < fPatterns.GetSize(); ++i) {
        const int16_t row = int16_t(i);
        InsertRow(kMatEditPatternList, row);
        SetCellText(kMatEditPatternList, row, 0, ToDialogCharset(fPatterns[i]));
        // The cell keeps the pattern's index in fPatterns, which equals its row at insertion.
        SetCellData(kMatEditPatternList, row, 0, row);
    }
}

void GriffeBearbeitenDialog::ShowRecordFields(int16_t index)
{
    MaterialBearbeitenDialog::ShowRecordFields(index);
    const int16_t count = GetRowCount(kMatEditPatternList);
    // Clears the previous record's choice first. Otherwise it would stay selected for a record
    // without a matching pattern, and the next store would write it there. The test avoids a range
    // ending at -1 when the list is empty.
    if (count > 0)
        DeselectListRows(kMatEditPatternList, 0, int16_t(count - 1));
    const TXString pattern = ToDialogCharset(Record(index).drillingPattern);
    // The match ignores case, as the name in the database may be written differently from the file
    // name. If no file matches, no row is selected.
    for (int16_t row = 0; row < count; ++row)
        if (GetCellText(kMatEditPatternList, row, 0).EqualNoCase(pattern.view()))
            SelectListRows(kMatEditPatternList, row, row);
}

void GriffeBearbeitenDialog::StoreRecordFields(int16_t index)
{
    MaterialBearbeitenDialog::StoreRecordFields(index);
    const int16_t row = GetFirstSelectedRow(kMatEditPatternList);
    // The selected row is the record's only source for the pattern, so with nothing selected the
    // pattern becomes empty. The cell text is converted back because ShowRecordFields and
    // FillPatternsOnce work with the dialog's character set.
    Record(index).drillingPattern = row >= 0 ? FromDialogCharset(GetCellText(kMatEditPatternList, row, 0)) : TXString();
}

AVMaterialInfo* GriffeBearbeitenDialog::NewRecord() { return NewEditorRecord(kCtlNewHandle, kUnitPieceText); }

void GriffeBearbeitenDialog::EnableFields()
{
    MaterialBearbeitenDialog::EnableFields();
    EnableItem(kMatEditPatternList, fSelectedRow >= 0);
}

TXString DrillingPatternFolderPath()
{
    return GetResourceFilePath(GetNameString(kNameFittings) + "\\" + GetNameString(kNameDrillingPatterns));
}

// Appends to the caller's list without clearing it, and adds nothing when the folder does not
// exist.
void CollectDrillingPatternNames(TXStringArray& names)
{
    const TXString folder = DrillingPatternFolderPath();
    TXStringArray found;
    if (FolderExists(folder))
        CollectFileNames(folder, found, 1, 0);
    // A listed name is later opened below the folder: nothing that could point outside it.
    for (size_t i = 0; i < found.GetSize(); ++i) {
        const TXString& name = found[i];
        // Find returns a position at or past the end when the text is absent, so each comparison
        // means "does not contain". A name such as "A12.txt" passes; one with a slash, backslash,
        // colon or two dots in a row is dropped, even if the dots are inside the name, as in
        // "A..B".
        if (!name.IsEmpty() && name.Find('/') >= name.GetLength() && name.Find('\\') >= name.GetLength() &&
            name.Find(':') >= name.GetLength() && name.Find("..") >= name.GetLength())
            names.Append(name);
    }
}

// Edge bandings ---------------------------------------------------------------------------------------

KantenBearbeitenDialog::KantenBearbeitenDialog(SQLiteRowPriceTable& table, AVMaterialInfoListe& records)
    : MaterialBearbeitenDialog(records)
{
    // As for the boards, the supplier column comes after the thickness and needs its index before
    // InitItems runs.
    fSupplierColumn = 3;
    KantenFiller filler(records);
    table.SelectAll(filler);
}

void KantenBearbeitenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    MaterialBearbeitenDialog::DispatchEvent(context, item, data);
    // Thickness and width are both handled here because the base class does not know them; neither
    // is checked, so OK stays enabled.
    if (item == kMatEditValueField || item == kMatEditWidthField) {
        StoreCurrentRecord(data);
        EnableFields();
        OnFieldsStored();
    }
    EnableOK(true);
}

int32_t KantenBearbeitenDialog::CreateLayout()
{
    fDialogId = CreateEditorLayout(EEditor::Edgings);
    return fDialogId;
}

void KantenBearbeitenDialog::InitItems()
{
    AddCommonColumns(*this);
    AddColumn(kRecordList, fThicknessColumn, 55, GetDialogControlString(kCtlColumnThickness), kTextColumnKind);
    // The width is editable but has no list column, which is why the row methods below deal with
    // the thickness alone.
    AddColumn(kRecordList, fSupplierColumn, 100, GetDialogControlString(kCtlColumnSupplier), kTextColumnKind);
}

void KantenBearbeitenDialog::LoadValues() { LoadEditorValues(*this, kEdgingsPreferences, EUnits::EdgeBanding); }

void KantenBearbeitenDialog::OnOK() { WriteEditorPreferences(*this, kEdgingsPreferences); }

void KantenBearbeitenDialog::AddListRowAt(int16_t index)
{
    MaterialBearbeitenDialog::AddListRowAt(index);
    SetCellText(kRecordList, index, fThicknessColumn, FormatDimension(Record(index).thickness));
}

void KantenBearbeitenDialog::AddListRow(int16_t index)
{
    MaterialBearbeitenDialog::AddListRow(index);
    SetCellText(kRecordList, int16_t(index - fDeletedCount), fThicknessColumn, FormatDimension(Record(index).thickness));
}

// Both fields have to be filled for each record: an edit of either one makes StoreRecordFields
// read both, and a stale width would then be written to the wrong record.
void KantenBearbeitenDialog::ShowRecordFields(int16_t index)
{
    MaterialBearbeitenDialog::ShowRecordFields(index);
    SetDimensionValue(kMatEditValueField, Record(index).thickness);
    SetDimensionValue(kMatEditWidthField, Record(index).width);
}

void KantenBearbeitenDialog::UpdateListRow(int16_t row)
{
    MaterialBearbeitenDialog::UpdateListRow(row);
    SetCellText(kRecordList, row, fThicknessColumn, FormatDimension(GetDimensionValue(kMatEditValueField)));
    // Keeps the edited row selected after its texts have been replaced.
    SelectListRows(kRecordList, row, row);
}

// Writes both dimensions whichever field was changed, relying on ShowRecordFields having filled
// the other.
void KantenBearbeitenDialog::StoreRecordFields(int16_t index)
{
    MaterialBearbeitenDialog::StoreRecordFields(index);
    Record(index).thickness = GetDimensionValue(kMatEditValueField);
    Record(index).width = GetDimensionValue(kMatEditWidthField);
}

AVMaterialInfo* KantenBearbeitenDialog::NewRecord() { return NewEditorRecord(kCtlNewEdgeBanding, kUnitMetreText); }

void KantenBearbeitenDialog::EnableFields()
{
    MaterialBearbeitenDialog::EnableFields();
    for (int16_t item : {kMatEditValueLabel, kMatEditValueField, kMatEditWidthLabel, kMatEditWidthField})
        EnableItem(item, fSelectedRow >= 0);
}

// Fillers ---------------------------------------------------------------------------------------------

int GriffeFiller::ProcessRow(SQLiteCursor* cursor)
{
    // The numbers are positions in the SELECT of GriffeBearbeitenDialog's constructor. That query
    // lists markup (4) before waste (5), while the record takes waste before markup, hence 3, 5,
    // 4. Group, texture, thickness and width do not exist for handles and are passed empty or as
    // zero.
    auto* record = new AVMaterialInfo(cursor->GetText(0), cursor->GetText(2), cursor->GetText(8), TXString(),
                                      TXString(), cursor->GetText(6), cursor->GetText(9), 0, cursor->GetDouble(3),
                                      cursor->GetDouble(5), cursor->GetDouble(4), cursor->GetDouble(7), 0,
                                      cursor->GetText(1), 0);
    fRecords.Append(record);
    return 0;
}

int KantenFiller::ProcessRow(SQLiteCursor* cursor)
{
    // The arguments are matched by position, and neighbours often share a type, so a swapped pair
    // such as cost and waste would compile unnoticed. Edge bandings get kNoGroup like coverings
    // and finishes, and theirs is the only filler that passes a width.
    auto* record = new AVMaterialInfo(
        cursor->GetText(Kanten::kId), cursor->GetText(Kanten::kDescription), cursor->GetText(Kanten::kSupplier),
        kNoGroup, cursor->GetText(Kanten::kTexture), cursor->GetText(Kanten::kUnit),
        cursor->GetText(Kanten::kSupplierId), cursor->GetDouble(Kanten::kThickness), cursor->GetDouble(Kanten::kCost),
        cursor->GetDouble(Kanten::kWaste), cursor->GetDouble(Kanten::kMarkup), cursor->GetDouble(Kanten::kAmountPerUnit),
        cursor->GetDouble(Kanten::kWidth), TXString(), 0);
    fRecords.Append(record);
    return 0;
}


int PlattenFiller::ProcessRow(SQLiteCursor* cursor)
{
    // Boards are the only kind whose group is read from the table; IsThicknessFreeInGroup depends
    // on it. The width is zero and the drilling pattern empty, as boards have neither.
    auto* record = new AVMaterialInfo(
        cursor->GetText(Platten::kId), cursor->GetText(Platten::kDescription), cursor->GetText(Platten::kSupplier),
        cursor->GetText(Platten::kGroupId), cursor->GetText(Platten::kTexture), cursor->GetText(Platten::kUnit),
        cursor->GetText(Platten::kSupplierId), cursor->GetDouble(Platten::kThickness),
        cursor->GetDouble(Platten::kCost), cursor->GetDouble(Platten::kWaste), cursor->GetDouble(Platten::kMarkup),
        cursor->GetDouble(Platten::kAmountPerUnit), 0, TXString(), 0);
    fRecords.Append(record);
    return 0;
}

int BelaegeFiller::ProcessRow(SQLiteCursor* cursor)
{
    auto* record = new AVMaterialInfo(
        cursor->GetText(Belaege::kId), cursor->GetText(Belaege::kDescription), cursor->GetText(Belaege::kSupplier),
        kNoGroup, cursor->GetText(Belaege::kTexture), cursor->GetText(Belaege::kUnit),
        cursor->GetText(Belaege::kSupplierId), cursor->GetDouble(Belaege::kThickness),
        cursor->GetDouble(Belaege::kCost), cursor->GetDouble(Belaege::kWaste), cursor->GetDouble(Belaege::kMarkup),
        cursor->GetDouble(Belaege::kAmountPerUnit), 0, TXString(), 0);
    fRecords.Append(record);
    return 0;
}

int BeschichtungenFiller::ProcessRow(SQLiteCursor* cursor)
{
    // The thickness is passed as 0 because finishes are measured by the amount per unit, which the
    // editor shows in the shared value field.
    auto* record = new AVMaterialInfo(
        cursor->GetText(Beschichtungen::kId), cursor->GetText(Beschichtungen::kDescription),
        cursor->GetText(Beschichtungen::kSupplier), kNoGroup, cursor->GetText(Beschichtungen::kTexture),
        cursor->GetText(Beschichtungen::kUnit), cursor->GetText(Beschichtungen::kSupplierId), 0,
        cursor->GetDouble(Beschichtungen::kCost), cursor->GetDouble(Beschichtungen::kWaste),
        cursor->GetDouble(Beschichtungen::kMarkup), cursor->GetDouble(Beschichtungen::kAmountPerUnit), 0,
        TXString(), 0);
    fRecords.Append(record);
    return 0;
}

// Edit commands ---------------------------------------------------------------------------------------

void SaveEditedRecords(SQLiteRowPriceTable& table, const AVMaterialInfoListe& records,
                       const MaterialBearbeitenDialog& editor)
{
    // Goes through the records without opening a transaction, watching for errors or returning a
    // result. A caller that needs all rows or none uses SaveEditedRecordsInOneRun. The index
    // passed to IsLeftOutOfSave is the record's, not the list row's.
    MaterialChanges changes;
    for (int16_t i = 0; i < records.GetCount(); ++i)
        if (!editor.IsLeftOutOfSave(i))
            table.SaveSalesRow(records[i], changes);
}

// Same rows as SaveEditedRecords, but written as a unit. False means a row failed; if the
// transaction was opened here, the catalogue is then as it was before.
bool SaveEditedRecordsInOneRun(SQLiteRowPriceTable& table, const AVMaterialInfoListe& records,
                               const MaterialBearbeitenDialog& editor)
{
    return WriteInOneTransaction(records, editor, [&table](const AVMaterialInfo& record, MaterialChanges& changes) {
        table.SaveSalesRow(record, changes);
    });
}

// Writes two rows per handle, matching the two tables the constructor joins. A handle with only
// one of them would drop out of the next query, so both must succeed or fail together. If the
// first write fails, the second still runs, but the loop then stops and the transaction is undone.
bool SaveEditedHandles(Griffe& table, const AVMaterialInfoListe& records, const MaterialBearbeitenDialog& editor)
{
    return WriteInOneTransaction(records, editor, [&table](const AVMaterialInfo& record, MaterialChanges& changes) {
        table.SaveHandleRow(record, changes);
        table.SaveSalesRow(record, changes);
    });
}

bool EditBoardsCatalogue() { return RunCatalogueEditor<PlattenBearbeitenDialog, Platten>(); }
bool EditCoveringsCatalogue() { return RunCatalogueEditor<BelaegeBearbeitenDialog, Belaege>(); }
bool EditFinishingsCatalogue() { return RunCatalogueEditor<BeschichtungenBearbeitenDialog, Beschichtungen>(); }
// Written out instead of using RunCatalogueEditor because the records are saved in one
// transaction. The order of the declarations follows the same rule as there, and the result tells
// whether the dialog was confirmed.
bool EditEdgingsCatalogue()
{
    Kanten table;
    AVMaterialInfoListe records;
    KantenBearbeitenDialog editor(table, records);
    if (!editor.Run())
        return false;
    SaveEditedRecordsInOneRun(table, records, editor);
    return true;
}

bool EditHandlesCatalogue()
{
    // Needs the concrete table type, because SaveEditedHandles also writes the handle row, which
    // the general price table interface used by the template's save does not cover.
    Griffe table;
    AVMaterialInfoListe records;
    GriffeBearbeitenDialog editor(table, records);
    if (!editor.Run())
        return false;
    SaveEditedHandles(table, records, editor);
    return true;
}
