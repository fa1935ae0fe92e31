/*
 * Picks a bought-in drawer box from the catalogue and hands the choice to the front node.
 * Activating the page queries the whole catalogue table; a row processor tests each row against
 * the drawer opening and the filter popups and appends the matching ones to the list. A changed
 * filter empties the list and queries again. A click on a row applies the row's preset first and
 * takes over its article afterwards. Members mirror the controls: ReadControls fills them and
 * ShowValues puts them back, which is why a row click reads the controls before it changes
 * anything. StoreValues writes the result to the node.
 */
#include "unitdialogs/frontpanels/CDrawerZukaufteileTab.h"

#include <cmath>
#include <cstdlib>

#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/MillimetreText.h"
#include "core/text/ResourceStrings.h"
#include "database/tables/FittingsTables.h"
#include "dialogs/PictureDialogItems.h"
#include "database/tables/Auszuege.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"

namespace {
constexpr int16_t kTextAll = 19326, kTextAllSides = 19331, kTextSeparator = 21704;
constexpr int16_t kTextRunnerIncluded = 19388, kTextRunnerMissing = 19434;
constexpr int16_t kNameBoughtInFolder = 20783;
constexpr int kBitmapWarning = 2438, kBitmapOpening = 20042;
// The kCol constants index this result by position, so they depend on the column order of the
// table. A column inserted in front of them would shift the sizes, filter values and preset name
// read from a row.
const TXString kSelectAll("SELECT * FROM boughtinparts");

// The first `limit` characters.
TXString Cut(const TXString& text, size_t limit) { return text.GetLength() > limit ? text.Left(limit) : text; }

// Supplier and description of a catalogue row; empty texts when the sales table has none.
void SalesOfRow(const TXString& id, TXString& supplier, TXString* description)
{
    // With no matching row the two texts stay empty and are still copied to the outputs, so a
    // caller does not keep the supplier or description of an earlier article.
    struct Reader : SQLiteCursorProcessor {
        TXString supplier, description;
        bool found = false;
        int ProcessRow(SQLiteCursor* cursor) override
        {
            supplier = cursor->GetDisplayText(0);
            // One reader serves both queries: the one without a description yields a single
            // column, so column 1 may be read only after the count is checked.
            description = cursor->GetColumnCount() > 1 ? cursor->GetDisplayText(1) : TXString();
            found = true;
            return 1;
        }
    } reader;
    Zukaufteile table;
    table.Query(description ? TXString("SELECT supplier, description FROM boughtinparts_sales WHERE "
                                       "boughtinparts_sales.id = ?")
                            : TXString("SELECT supplier FROM boughtinparts_sales WHERE boughtinparts_sales.id = ?"),
                SQLParams{SQLValue(id)}, reader);
    supplier = reader.supplier;
    if (description)
        *description = reader.description;
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Bought-in drawer presets

TXString CZKDrawerPreset::GetFolder() { return GetNameString(kNameBoughtInFolder); }

// A preset named "Box1" gives the folder name, a backslash and "Box1.txt".
TXString CZKDrawerPreset::GetFittingsPath(const TXString& name) { return GetFolder() + "\\" + name + ".txt"; }

void CZKDrawerPreset::LoadFromFile(const TXString& path)
{
    // Nothing reaches the owner before the loaded check, so a preset file that cannot be loaded
    // leaves the other pages as they are.
    LWFittingsPresetReader reader(path);
    if (!reader.IsLoaded())
        return;
    ReadValues(reader);
    ApplyToOwner();
}

// ---------------------------------------------------------------------------------------------
// Row processors

TXString ZukaufteileLineProcessor::GetRowSupplier(const TXString& id)
{
    // Costs one query of the sales table per call, which matters because it runs once per
    // catalogue row.
    TXString supplier;
    SalesOfRow(id, supplier, nullptr);
    return supplier;
}

// Returns 0 for accepted and rejected rows alike, unlike the single-row readers, which return 1
// after their first row: the list needs the whole table. A null cursor is passed over.
int ZukaufteileLineProcessor::ProcessRow(SQLiteCursor* cursor)
{
    if (cursor)
        OnRow(*cursor);
    return 0;
}

// All three sizes must convert before the opening is consulted: a row with an empty height is left
// out even if its width and length would fit.
bool ZukaufteileLineProcessor::FitsRow(SQLiteCursor& cursor)
{
    double width = 0, length = 0, height = 0;
    if (!CDrawerZukaufteileTab::ReadCatalogueLength(cursor.GetText(CDrawerZukaufteileTab::kColWidth), width) ||
        !CDrawerZukaufteileTab::ReadCatalogueLength(cursor.GetText(CDrawerZukaufteileTab::kColLength), length) ||
        !CDrawerZukaufteileTab::ReadCatalogueLength(cursor.GetText(CDrawerZukaufteileTab::kColHeight), height))
        return false;
    return fTab.FitsOpening(width, length, height);
}

// The popup text is read from the control for each row, so the filter follows the screen and not
// fPopupTexts. Either of the two "all" texts lets any value through, whichever popup shows it.
// Otherwise case is ignored: "Soft" matches "soft".
bool ZukaufteileLineProcessor::MatchesPopup(const TXString& value, int popup)
{
    const TXString text = fTab.PopupText(popup);
    return text == GetControlString(kTextAll) || text == GetControlString(kTextAllSides) ||
           value.EqualNoCase(text.view());
}

// The tests on the row's own columns for front kind and size come first, because the supplier test
// needs a further query. A row has to pass all of them; the first failure ends the test.
bool ZukaufteileLineProcessor::AcceptsRow(SQLiteCursor& cursor)
{
    if (!fTab.AcceptsFrontKind(cursor.GetText(CDrawerZukaufteileTab::kColNoDoublePanel)) || !FitsRow(cursor))
        return false;
    if (!MatchesPopup(GetRowSupplier(cursor.GetText(CDrawerZukaufteileTab::kColId)), CDrawerZukaufteileTab::kSupplier))
        return false;
    for (int i = 0; i < 5; ++i)
        if (!MatchesPopup(cursor.GetDisplayText(CDrawerZukaufteileTab::kDependentColumns[i]),
                          CDrawerZukaufteileTab::kDependentPopups[i]))
            return false;
    return true;
}

void ZukaufteileListFiller::OnRow(SQLiteCursor& cursor)
{
    if (!AcceptsRow(cursor))
        return;
    using Tab = CDrawerZukaufteileTab;
    const TXString id = cursor.GetDisplayText(Tab::kColId);
    TXString supplier, description;
    // AcceptsRow looked up the supplier only to compare it; this second lookup also brings the
    // description for the list.
    SalesOfRow(cursor.GetText(Tab::kColId), supplier, &description);
    const TXString length = cursor.GetDisplayText(Tab::kColLengthShown),
                   cushioning = cursor.GetDisplayText(Tab::kColCushioning), load = cursor.GetDisplayText(Tab::kColLoad),
                   type = cursor.GetDisplayText(Tab::kColType), panel = cursor.GetDisplayText(Tab::kColFrontPanel),
                   side = cursor.GetDisplayText(Tab::kColSide);
    // The order of these values must match the columns made in AddListColumns. TakeRow reads the
    // article back from column 0 and the description from column 1.
    fTab.GetList().AppendRow(id, &description, &length, &supplier, &cushioning, &load, &type, &panel, &side);
}

// Fills the popups and the list in one pass, with different size rules. The popups take values
// from rows that fit loosely, the list obeys the exact-size tick. With an opening 500 wide and the
// tick set, a row for 600 is not listed, but its supplier is still offered.
void ZukaufteileListInitializer::OnRow(SQLiteCursor& cursor)
{
    using Tab = CDrawerZukaufteileTab;
    double width = 0, length = 0, height = 0;
    if (Tab::ReadCatalogueLength(cursor.GetText(Tab::kColWidth), width) &&
        Tab::ReadCatalogueLength(cursor.GetText(Tab::kColLength), length) &&
        Tab::ReadCatalogueLength(cursor.GetText(Tab::kColHeight), height) &&
        fTab.FitsOpeningLoose(width, length, height)) {
        fTab.AddPopupValue(Tab::kSupplier, GetRowSupplier(cursor.GetText(Tab::kColId)));
        for (int i = 0; i < 5; ++i)
            fTab.AddPopupValue(Tab::kDependentPopups[i], cursor.GetDisplayText(Tab::kDependentColumns[i]));
    }
    ZukaufteileListFiller::OnRow(cursor);
}

// Refills the five dependent popups with the values one supplier offers. Here FitsRow applies, so
// the exact-size tick counts as well. The list is not touched: OnSupplierChosen refills it
// afterwards with a query of its own.
void ZukaufteileDependentPopupInitializer::OnRow(SQLiteCursor& cursor)
{
    using Tab = CDrawerZukaufteileTab;
    if (fSupplier != GetControlString(kTextAll) && GetRowSupplier(cursor.GetText(Tab::kColId)) != fSupplier)
        return;
    if (!FitsRow(cursor))
        return;
    for (int i = 0; i < 5; ++i)
        fTab.AddPopupValue(Tab::kDependentPopups[i], cursor.GetDisplayText(Tab::kDependentColumns[i]));
}

// ---------------------------------------------------------------------------------------------
// The page

CDrawerZukaufteileTab::CDrawerZukaufteileTab(CDrawerDialog* dialog, FrontNode* node)
    : CDrawerDialogTab(kTemplate, dialog, node)
{
    // Sets members only, so it can run before the dialog's controls are there. Called from a
    // constructor, it reaches this class's version even if a derived class overrides it.
    LoadFromCabinet(fUnit);

    BeginMessageMap();
    OnCommandId(kSupplier, ui::CBN_SELCHANGE, [this] { OnSupplierChosen(); });
    for (int popup : kDependentPopups)
        OnCommandId(popup, ui::CBN_SELCHANGE, [this] { RefillList(); });
    for (int control : {kExact, kExactLabel})
        OnCommandId(control, ui::BN_CLICKED, [this] { RefillList(); });
    // Ticking one of these boxes only changes which controls are usable; the members follow at the
    // next ReadControls.
    for (int box : {kBoxBoughtIn, kWithRunner})
        OnCommandId(box, ui::BN_CLICKED, [this] { UpdateControls(); });
    OnNotifyCode(kList, ui::NM_CLICK, [this](ui::NMHDR* n, LRESULT* r) { OnListClick(n, r); });
}

// strtod only decides whether the text starts with a finite number; the conversion to document
// units is done on the full text. The finite check is needed because strtod also accepts "inf" and
// "nan". If the first check fails, value is left untouched.
bool CDrawerZukaufteileTab::ReadCatalogueLength(const TXString& text, double& value)
{
    // Column texts that are no number fit nothing.
    const std::string s(text.view());
    const char* begin = s.c_str();
    while (*begin == ' ')
        ++begin;
    char* end = nullptr;
    const double mm = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(mm))
        return false;
    value = MillimetreTextToDocumentUnits(text);
    return std::isfinite(value);
}

// Takes everything from the node and ignores the cabinet passed in. Without a node the members
// keep their values. The box flag has to be set before ShowRunnerInfo, which depends on it.
void CDrawerZukaufteileTab::LoadFromCabinet(CabinetUnit*)
{
    if (!fNode)
        return;
    fPanelBoughtIn = fNode->GetDrawerP(1) ? 1 : 0;
    fBoxBoughtIn = fNode->GetDrawerP(2) ? 1 : 0;
    fWithRunner = fNode->GetDrawerP(3) ? 1 : 0;
    fPanelArticle = TXString(fNode->GetDrawerText1());
    fBoxArticle = TXString(fNode->GetDrawerText2());
    // The node holds only the article, so the description is looked up again in the sales table
    // and stays empty for an article not found there.
    if (!fBoxArticle.IsEmpty()) {
        TXString supplier, description;
        SalesOfRow(fBoxArticle, supplier, &description);
        fBoxDescription = description;
    }
    ShowRunnerInfo();
}

void CDrawerZukaufteileTab::SetLabelTexts()
{
    for (auto [control, text] :
         {std::pair<int, int>{kSupplierLabel, 19662}, {kCushioningLabel, 19513}, {kLoadLabel, 20252},
          {kTypeLabel, 19392}, {kFrontPanelLabel, 19634}, {kSideLabel, 20313}, {kExact, 19615}, {kExactLabel, 19616}})
        SetItemTextById(text, control);
}

void CDrawerZukaufteileTab::RegisterHelpTexts()
{
    SetHelpTextItem(-1, 1400);
    AddHelpItem(kPanelArticle, 3052);
    AddHelpItem(kBoxArticle, 3054);
    AddHelpItem(kPanelBoughtIn, 3051, kPanelPicture);
    AddHelpItem(kBoxBoughtIn, 3053, kBoxPicture);
    AddHelpItem(kWithRunner, 3055);
    for (auto [popup, label] : {std::pair<int, int>{kSupplier, kSupplierLabel}, {kCushioning, kCushioningLabel},
                                {kLoad, kLoadLabel}, {kType, kTypeLabel}, {kFrontPanel, kFrontPanelLabel},
                                {kSide, kSideLabel}})
        AddHelpItem(popup, 3050, label);
}

// Leaves two entries, the "all" text and the separator, with "all" selected, so a freshly reset
// popup filters nothing out.
void CDrawerZukaufteileTab::ResetPopup(int popup)
{
    ClearCombo(popup);
    AddComboEntry(popup, GetControlString(popup == kSide ? kTextAllSides : kTextAll));
    AddComboEntry(popup, GetControlString(kTextSeparator));
    SelectComboIndex(popup, 0);
}

void CDrawerZukaufteileTab::ResetDependentPopups()
{
    for (int popup : kDependentPopups)
        ResetPopup(popup);
}

void CDrawerZukaufteileTab::ResetFilterPopups()
{
    ResetPopup(kSupplier);
    ResetDependentPopups();
}

void CDrawerZukaufteileTab::CreatePictureItems()
{
    AddPictureItem(fPanelSpot = new CheckboxPictureDialogTabItem(this, kPanelPicture, kPanelBoughtIn));
    AddPictureItem(fBoxSpot = new CheckboxPictureDialogTabItem(this, kBoxPicture, kBoxBoughtIn));
    AddPictureItem(fRunnerSpot = new CheckboxPictureDialogTabItem(this, kRunnerPicture, kWithRunner));
}

// Nine columns, in the order in which ZukaufteileListFiller passes its values to AppendRow; both
// places have to change together.
void CDrawerZukaufteileTab::AddListColumns()
{
    for (auto [title, width] : {std::pair<int, int>{21516, 150}, {19421, 541}, {21676, 50}, {19663, 100},
                                {19514, 100}, {20253, 100}, {19393, 100}, {19636, 100}, {20314, 100}})
        fList.AddColumn(GetControlString(int16_t(title)), width);
}

// The popups need their "all" entry before OnActivate runs the first query, because rows are
// tested against the popup texts. The list is bound to its control before columns are added to it.
bool CDrawerZukaufteileTab::InitDialog()
{
    SetLabelTexts();
    RegisterHelpTexts();
    ResetFilterPopups();
    CreatePictureItems();
    fList.Bind(this, kList);
    AddListColumns();
    fList.SetFullRowSelect();
    return false;
}

TXString CDrawerZukaufteileTab::PopupText(int popup) { return GetItemText(popup); }

// InitializeList runs at every activation without emptying the popups, so adding only new values
// keeps a supplier from being listed twice.
void CDrawerZukaufteileTab::AddPopupValue(int popup, const TXString& value) { AddComboEntryUnique(popup, &value, true); }

// A row whose column holds exactly "1" suits only fronts without a double panel and is refused
// when there is no dialog to ask. Any other text, an empty one included, suits every front.
bool CDrawerZukaufteileTab::AcceptsFrontKind(const TXString& column11)
{
    return column11 != "1" || (fDialog && fDialog->IsFrontWithoutDoublePanel());
}

// Depth and height of the part may not exceed the opening, while the width test runs the other
// way: the row's width is the largest clear width it serves. For an opening 500 wide, 450 deep and
// 120 high, a row of 600, 450 and 100 passes; one of 450 wide does not.
bool CDrawerZukaufteileTab::FitsOpeningLoose(double width, double length, double height)
{
    if (!fNode || !fUnit)
        return false;
    return fNode->GetClearWidth() <= width && fNode->GetUsableDepth(*fUnit) >= length &&
           fNode->GetClearHeight() >= height;
}

// The exact rule narrows the loose one and never widens it. For a clear width of 500, a row of
// 500.05 passes and one of 500.2 fails; 499.95 has already failed the loose test. The early return
// also guards fNode, which the last line uses unchecked.
bool CDrawerZukaufteileTab::FitsOpening(double width, double length, double height)
{
    if (!FitsOpeningLoose(width, length, height))
        return false;
    return !IsExactSizeChosen() || std::fabs(fNode->GetClearWidth() - width) < 0.1;
}

// Drawing is off while rows are appended and has to be switched on again afterwards, or the list
// would not show them.
void CDrawerZukaufteileTab::InitializeList()
{
    fList.DeleteAllRows();
    fList.SetDrawing(false);
    ZukaufteileListInitializer initializer(*this);
    Zukaufteile table;
    table.Query(kSelectAll, initializer);
    fList.SetDrawing(true);
}

// Also stores the popup choices in fPopupTexts, so a later ShowValues selects them again; the
// filter itself reads the popups directly. Rejected rows are kept nowhere, so a wider filter needs
// the full query.
void CDrawerZukaufteileTab::RefillList()
{
    ReadControls();
    fList.DeleteAllRows();
    fList.SetDrawing(false);
    ZukaufteileListFiller filler(*this);
    Zukaufteile table;
    table.Query(kSelectAll, filler);
    fList.SetDrawing(true);
}

// The supplier has to be read before the query that uses it. Resetting only the dependent popups
// keeps the supplier chosen, and RefillList comes last because it filters by the popups just
// reset.
void CDrawerZukaufteileTab::OnSupplierChosen()
{
    ReadControls();
    ResetDependentPopups();
    ZukaufteileDependentPopupInitializer initializer(*this, fPopupTexts[0]);
    Zukaufteile table;
    table.Query(kSelectAll, initializer);
    RefillList();
}

void CDrawerZukaufteileTab::OnActivate()
{
    CDrawerDialogTab::OnActivate();
    InitializeList();
}

void CDrawerZukaufteileTab::OnShown() { FocusItem(kBoxArticle, true); }

void CDrawerZukaufteileTab::OnListClick(ui::NMHDR* notification, LRESULT* result)
{
    OnRowClicked(fList.HitTestRow(notification, result));
}

// While fApplyingPreset is set, ReadPreferences and ShowValues of this page return at once, so the
// preset cannot overwrite the choice being made here. The article is taken after the preset, so
// that the runner information reflects the runner the dialog then has. A click outside the rows
// (-1) changes no article and only shows the values again.
void CDrawerZukaufteileTab::OnRowClicked(int row)
{
    ReadControls();
    if (row >= 0) {
        fApplyingPreset = 1;
        ApplyBoughtInPreset(fList.GetText(row, kColId, 255));
        TakeRow(row);
        fApplyingPreset = 0;
    }
    ShowValues();
    UpdateControls();
}

void CDrawerZukaufteileTab::ApplyBoughtInPreset(const TXString& article)
{
    struct Reader : SQLiteCursorProcessor {
        TXString preset;
        int ProcessRow(SQLiteCursor* cursor) override
        {
            preset = cursor->GetText(CDrawerZukaufteileTab::kColPreset);
            return 1;
        }
    } reader;
    Zukaufteile table;
    table.Query("SELECT * FROM boughtinparts WHERE boughtinparts.id = ?", SQLParams{SQLValue(article)}, reader);
    // An article without a catalogue row, or with no preset named in it, leaves the other pages
    // unchanged.
    if (reader.preset.IsEmpty() || !fDialog)
        return;
    CZKDrawerPreset preset;
    preset.SetDialog(fDialog);
    preset.LoadFromFile(preset.GetFittingsPath(reader.preset));
}

void CDrawerZukaufteileTab::TakeRow(int row)
{
    if (row < 0)
        return;
    fBoxArticle = fList.GetText(row, kColId, 255);
    fBoxDescription = fList.GetText(row, 1, 255);
    ShowRunnerInfo();
    RedrawItem(kRunnerPicture, true);
    RedrawItem(kWarningPicture, true);
}

// Derives the runner state anew from the dialog's runner record. It ends early with no text, no
// runner, letter 'I' and no warning if there is no record or the box is not bought in. A runner
// known to the slider table shows that table's text; an unknown one shows the "included" text with
// the "missing" text appended, and fRunnerFound at 0 makes Draw add the warning picture.
void CDrawerZukaufteileTab::ShowRunnerInfo()
{
    fRunnerText.Clear();
    fWithRunner = 0;
    fMountingLetter = 'I';
    fRunnerFound = 1;
    FittingRecord* runner = fDialog ? fDialog->GetRunnerRecord() : nullptr;
    if (!runner || !fBoxBoughtIn)
        return;
    fRunnerText = runner->GetDescription();
    Auszuege sliders;
    fRunnerFound = sliders.FindById(runner->GetArticleId()) ? 1 : 0;
    if (fRunnerFound)
        fRunnerText = sliders.GetText(1);
    if (fRunnerText.IsEmpty() || !fRunnerFound)
        fRunnerText = GetControlString(kTextRunnerIncluded);
    // The missing drilling pattern continues the sentence above.
    if (!fRunnerFound)
        fRunnerText += GetControlString(kTextRunnerMissing);
    fMountingLetter = runner->GetC1();
    fWithRunner = 1;
}

void CDrawerZukaufteileTab::ReadControls()
{
    // The double panel's flag is not edited here: it keeps the value loaded. Its box is hidden and cleared;
    // read from it, every OK would drop a flag the user cannot see, and the front would no longer be listed
    // as bought in.
    fBoxBoughtIn = GetCheck(kBoxBoughtIn) ? 1 : 0;
    fWithRunner = GetCheck(kWithRunner) ? 1 : 0;
    fPanelArticle = GetItemText(kPanelArticle);
    fBoxArticle = GetItemText(kBoxArticle);
    fPopupTexts[0] = GetItemText(kSupplier);
    for (int i = 0; i < 5; ++i)
        fPopupTexts[i + 1] = GetItemText(kDependentPopups[i]);
    fBoxDescription = GetItemText(kBoxDescription);
    fRunnerText = GetItemText(kRunnerText);
}

void CDrawerZukaufteileTab::ShowValues()
{
    if (fApplyingPreset)
        return;
    UpdatingGuard guard(this);
    SetCheck(kPanelBoughtIn, fPanelBoughtIn != 0);
    SetCheck(kBoxBoughtIn, fBoxBoughtIn != 0);
    SetCheck(kWithRunner, fWithRunner != 0);
    SetItemText(kPanelArticle, fPanelArticle);
    SetItemText(kBoxArticle, fBoxArticle);
    SetItemText(kBoxDescription, fBoxDescription);
    SetItemText(kRunnerText, fRunnerText);
    // Before the first ReadControls the stored popup texts are empty; the popups then keep their
    // current selection.
    if (!fPopupTexts[0].IsEmpty()) {
        SelectComboText(kSupplier, fPopupTexts[0]);
        for (int i = 0; i < 5; ++i)
            SelectComboText(kDependentPopups[i], fPopupTexts[i + 1]);
    }
    fList.SelectRow(fBoxArticle.IsEmpty() ? -1 : fList.FindRow(fBoxArticle));
    if (fNode)
        SetItemText(kOpeningSize, FormatLength(fNode->GetClearWidth()) + " x " + FormatLength(fNode->GetClearHeight()));
    // The exact-size box is ticked on the first showing only, so a user who clears it finds it
    // cleared later.
    if (!fExactInitialised) {
        SetCheck(kExact, true);
        fExactInitialised = 1;
    }
}

void CDrawerZukaufteileTab::UpdateControls()
{
    UpdatingGuard guard(this);
    // The double panel is never bought in through this page: its box, field and picture click stay off,
    // and its flag keeps the value loaded.
    EnableItem(kPanelBoughtIn, false);
    EnableItem(kPanelArticle, false);
    if (fPanelSpot)
        EnablePictureItem(fPanelSpot, false);
    const bool runner = fDialog && fDialog->HasRunnerRecord();
    // The tick is read from the control and not from fBoxBoughtIn, because a click on the box
    // calls this method without ReadControls.
    const bool box = GetCheck(kBoxBoughtIn) != 0;
    ShowItem(kWithRunner, runner && fWithRunner);
    // The runner can be chosen by hand only for an article that is not in the list, such as one
    // typed in. For a listed row the box stays locked.
    const bool runnerEditable = box && runner && fList.FindRow(GetItemText(kBoxArticle)) < 0;
    EnableItem(kWithRunner, runnerEditable);
    if (fRunnerSpot)
        EnablePictureItem(fRunnerSpot, runnerEditable);
    EnableItem(kBoxArticle, box);
    ShowItem(kPanelArticle, false);
    ShowItem(kPanelBoughtIn, false);
    for (int control : {int(kSupplier), int(kCushioning), int(kLoad), int(kType), int(kFrontPanel), int(kSide),
                        int(kList), int(kExact), int(kExactLabel)})
        EnableItem(control, box);
}

// Reads the controls first, so typed text that no event has reported is stored too. Without a node
// nothing is read or written.
void CDrawerZukaufteileTab::StoreValues()
{
    if (!fNode)
        return;
    ReadControls();
    fNode->SetDrawerP(1, fPanelBoughtIn);
    fNode->SetDrawerP(2, fBoxBoughtIn);
    // The runner flag is stored only together with the box: a tick left over from a box since
    // cleared goes to the node as 0.
    fNode->SetDrawerP(3, fBoxBoughtIn && fWithRunner ? 1 : 0);
    // At most 63 characters of an article reach the node; a longer text is cut without notice.
    fNode->SetDrawerText1(std::string(Cut(fPanelArticle, 63).view()).c_str());
    fNode->SetDrawerText2(std::string(Cut(fBoxArticle, 63).view()).c_str());
    // The runner comes with the box: it is not a part of its own.
    if (fBoxBoughtIn && fWithRunner && fDialog && fDialog->HasRunnerRecord())
        fDialog->ResetRunnerRecordFlag();
}

void CDrawerZukaufteileTab::Draw(CDC* dc)
{
    const bool noDouble = fDialog && fDialog->IsFrontWithoutDoublePanel();
    DrawTransparentBitmap(dc, kAnchor, kBoxPicture, noDouble ? 2168 : 2462);
    if (fDialog && fDialog->HasRunnerRecord()) {
        // The mounting letter selects the runner picture: 'N', 'U' and 'Z' have their own, and any
        // other letter, the default 'I' included, gets 2167.
        const char m = fMountingLetter;
        DrawTransparentBitmap(dc, kAnchor, kRunnerPicture, m == 'N' ? 2166 : m == 'U' ? 2165 : m == 'Z' ? 2164 : 2167);
    }
    if (!fRunnerFound)
        DrawTransparentBitmap(dc, kAnchor, kWarningPicture, kBitmapWarning);
    DrawTransparentBitmap(dc, kAnchor, kOpeningPicture, kBitmapOpening);
}

// Each member serves as the default for its own key, so a preset that names only the box article
// changes nothing else. The key names must stay the same as in Write.
void DrawerBoughtInValues::Read(LWFileReader& reader)
{
    panel = reader.GetBoolDefault("DoppelZukauf", panel);
    box = reader.GetBoolDefault("KastenZukauf", box);
    withRunner = reader.GetBoolDefault("KastenAuszugInkl", withRunner);
    panelArticle = reader.GetTextDefault("DoppelArtikel", panelArticle);
    boxArticle = reader.GetTextDefault("KastenArtikel", boxArticle);
}

void DrawerBoughtInValues::Write(LWFileWriter& writer) const
{
    writer.WriteInt("DoppelZukauf", panel ? 1 : 0);
    writer.WriteInt("KastenZukauf", box ? 1 : 0);
    writer.WriteInt("KastenAuszugInkl", withRunner ? 1 : 0);
    writer.WriteText("DoppelArtikel", panelArticle);
    writer.WriteText("KastenArtikel", boxArticle);
}

void CDrawerZukaufteileTab::ReadPreferences(LWFileReader& reader)
{
    if (fApplyingPreset)
        return;
    // Starting from the current members is what lets keys absent from the file keep the page's
    // values.
    DrawerBoughtInValues v{fPanelBoughtIn != 0, fBoxBoughtIn != 0, fWithRunner != 0, fPanelArticle, fBoxArticle};
    v.Read(reader);
    fPanelBoughtIn = v.panel ? 1 : 0;
    fBoxBoughtIn = v.box ? 1 : 0;
    fWithRunner = v.withRunner ? 1 : 0;
    fPanelArticle = v.panelArticle;
    fBoxArticle = v.boxArticle;
    UpdateControls();
}

// Reads the controls first so that edits not yet stored go into the file. The double panel's flag
// is not among what is read and is written as loaded.
void CDrawerZukaufteileTab::WritePreferences(LWFileWriter& writer)
{
    ReadControls();
    DrawerBoughtInValues{fPanelBoughtIn != 0, fBoxBoughtIn != 0, fWithRunner != 0, fPanelArticle, fBoxArticle}.Write(
        writer);
}
