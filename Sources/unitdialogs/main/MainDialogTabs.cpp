/*
 * Holds the four pages of the unit main dialog and a helper that adds a class name to a settings
 * file. A page keeps its values in members: they are filled from the unit, ShowValues puts them
 * into the controls, ReadControls takes them back and StoreValues writes them to the unit.
 * Favourites are read into the members and written from them. The pages meet in few places: the
 * plan page asks the cabinet page for the entered name, and changes are reported to the owning
 * dialog. Storing can happen several times while the dialog is open, so it must not depend on
 * being the last step.
 */
#include "unitdialogs/main/MainDialogTabs.h"

#include <algorithm>
#include <cstring>
#include <tuple>
#include <vector>

#include "core/files/FileOperations.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "fittings/lists/FittingQuantityUpdater.h"
#include "model/jobdata/JobData.h"
#include "model/unit/FittingList.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWClass.h"
#include "model/records/UnitInfos.h"
#include "model/records/UnitKeys.h"
#include "model/unit/CabinetUnit.h"
#include "cabinet/object/KMPIO.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostUndo.h"

namespace {

// String numbers of the pages' texts.
enum : int {
    kTextName = 20090, kTextDimensions = 19791, kTextBase = 19717, kTextOverall = 19384,
    kTextProjectId = 20001, kTextNoJobData = 19688,
    kTextMake2D = 19300, kTextIncludeName = 19301, kTextClass = 19697, kTextFontSize = 20092,
    kMsgSlideTooLong = 18108, kMsgNameTooLong = 18209, kMsgSymbolExists = 18267,
};

// Bitmaps of the cabinet page's size pictures, by size mode, and of its warnings.
constexpr int kBaseBitmaps[3] = {2341, 2342, 2340};
// Both tables run in the order width, height, depth, which Draw pairs with the three pictures.
constexpr int kOverallBitmaps[3] = {2337, 2338, 2339};
constexpr int kBitmapGridError = 2438;
constexpr int kBitmapInsertionPoint = 1764;
constexpr int kBitmapBottomCorners = 2336;
constexpr int kBitmapTopCorners = 2478;
constexpr int kBitmapPlan = 20020;

// Drawer slides among the unit's fittings.
constexpr int16_t kFittingKindSlide = 1;

// The cabinet page's placeholder for the plan page when there is no cabinet page.
constexpr const char* kNoNamePlaceholder = "hurz";

// Control first, string second, the other way round from the arguments of SetItemTextById.
struct LabelText {
    int control;
    int string;
};

void SetTexts(ExternalDialog& page, std::initializer_list<LabelText> texts)
{
    for (const LabelText& t : texts)
        page.SetItemTextById(t.string, t.control);
}

}  // namespace

// ---- CCabinetTab ----

CCabinetTab::CCabinetTab(IHost* hostContext, Extended2DPoly* outline, CabinetUnit* unit, bool editMode,
                         bool checkSymbolName, CTabbedDialog* owner)
    : CMainDialogTab(hostContext, kTemplate, owner), fUnit(unit), fOutline(outline), fCheckSymbolName(checkSymbolName),
      fEditMode(editMode), fOwnerDialog(owner)
{
    BeginMessageMap();
    OnCommandId(kName, ui::EN_CHANGE, [this] { OnNameChanged(); });
    for (int control : {kWidth, kHeight, kDepth})
        OnCommandId(control, ui::EN_KILLFOCUS, [this] { OnDimensionLeft(); });
    // Draw picks the set of size pictures by the checked mode, so a change of mode has to redraw
    // them.
    for (int control : {kBase, kOverall})
        OnCommandId(control, ui::BN_CLICKED, [this] {
            for (int picture : {kWidthPicture, kHeightPicture, kDepthPicture})
                RedrawItem(picture, true);
        });
    // The callbacks pull a size from the unit back into the page, so that the page does not go on
    // with its old copy.
    fHeightChecker.SetRefresh([this] { ReadHeightFromUnit(); });
    fDepthChecker.SetRefresh([this] { ReadDepthFromUnit(); });
    // Fills the members only; the controls do not exist until the page is created.
    LoadFromCabinet(unit);
}

void CCabinetTab::LoadFromCabinet(CabinetUnit* unit)
{
    if (!unit)
        return;
    char buffer[64] = {};
    unit->GetUnitName(buffer);
    // The name goes into an edit as it is: the edit shows "&" (doubled, it would come back doubled on OK)
    // and holds the system character set, as the unit does (converted, a German letter would come back
    // as another on OK).
    fName = TXString(buffer);
    // Only a new unit gets a free name proposed. A unit being edited keeps its own name, even
    // where a symbol of that name exists.
    if (!fEditMode && fCheckSymbolName && !CADSymbol::IsSymbolNameFree(fName.c_str()))
        CADSymbol::MakeUniqueSymbolName(fName);
    unit->GetDimensions(fWidth, fHeight, fDepth);
    fPolyIst = unit->GetPolygonKind();
}

// The checkers take their sizes from the unit, not from the edits, so a size being typed does not
// change their verdict until the unit has it.
void CCabinetTab::ReloadCheckers()
{
    if (!fUnit)
        return;
    fHeightChecker.FillFromUnit(*fUnit);
    fDepthChecker.FillFromUnit(*fUnit);
}

bool CCabinetTab::InitDialog()
{
    SetTexts(*this, {{kNameLabel, kTextName}, {kDimensionsLabel, kTextDimensions}, {kBase, kTextBase},
                     {kOverall, kTextOverall}});
    for (auto [control, help] : {std::pair<int, int>{kNameLabel, 4608}, {kName, 4608}, {kBase, 4607}, {kOverall, 4604},
                                 {kWidth, 4605}, {kHeight, 4606}, {kDepth, 4610}, {kDepthError, 4603},
                                 {kHeightError, 4602}})
        AddHelpItem(control, help);
    // The picture items have to exist before UpdateControls, which enables or disables them.
    fHeightItem = fHeightChecker.CreateItem(this, kHeightError);
    fDepthItem = fDepthChecker.CreateItem(this, kDepthError);
    AddPictureItem(fHeightItem);
    AddPictureItem(fDepthItem);
    ReloadCheckers();
    ShowValues();
    UpdateControls();
    // Set last: until then OnNameChanged and OnDimensionLeft leave the info line and the fitting
    // quantities alone.
    fInitialised = true;
    return true;
}

void CCabinetTab::ShowDimension(int control, double value)
{
    SetItemDimensionOrDash(control, value);
    // Read back from the control instead of formatted here, so that ReadControls compares with
    // exactly the text the edit holds.
    fShownDimensions[control] = GetItemText(control);
}

void CCabinetTab::ShowValues()
{
    // Filling the name edit raises its change event; while the guard lives, OnNameChanged ignores
    // it.
    UpdatingGuard guard(this);
    if (fUnit) {
        TXString info;
        SetItemText(kInfo, fUnit->GetUnitIdText(info));
    }
    ShowDimension(kWidth, fWidth);
    ShowDimension(kHeight, fHeight);
    ShowDimension(kDepth, fDepth);
    // An empty name is filled from the unit for display, while fName itself stays empty until the
    // controls are read.
    TXString name = fName;
    if (name.IsEmpty() && fUnit) {
        char buffer[64] = {};
        fUnit->GetUnitName(buffer);
        name = TXString(buffer);
    }
    SetItemText(kName, name);
    // Kind 1 is the base mode and other values show as overall. ReadControls gives back 1 or 2 and
    // no other value.
    SetCheck(kBase, fPolyIst == 1);
    SetCheck(kOverall, fPolyIst != 1);
}

// Example: a width of 600.04 shown as 600.0 stays 600.04 while the text is untouched; typing 601
// makes it 601. Without the comparison, opening and confirming the dialog would round the unit's
// sizes.
void CCabinetTab::ReadControls()
{
    // An edit shows a length to the document's precision: one the user left as it was shown keeps its value.
    for (auto [control, value] : {std::pair<int, double*>{kWidth, &fWidth}, {kHeight, &fHeight}, {kDepth, &fDepth}})
        if (!GetItemText(control).EqualExact(fShownDimensions[control].view()))
            *value = GetItemDimensionOrDash(control);
    fName = GetItemText(kName);
    if (fName.IsEmpty() && fUnit) {
        char buffer[64] = {};
        fUnit->GetUnitName(buffer);
        fName = TXString(buffer);
    }
    fPolyIst = GetCheck(kBase) ? 1 : 2;
}

void CCabinetTab::SetNonRectangularOutline(bool flag)
{
    fNonRectangularOutline = flag;
    UpdateControls();
}

// Kind 0 leaves the height free, kind 1 the depth, kind 2 the width. With a rectangular outline,
// no outline or another kind, the three are free. The answer serves both the enabling of the edits
// and the reading of favourites, so the two cannot drift apart.
void CCabinetTab::FreeSizes(bool& width, bool& height, bool& depth) const
{
    width = height = depth = true;
    if (fNonRectangularOutline && fOutline) {
        // Only the dimension the outline's view does not fix is free.
        switch (fOutline->GetKind()) {
        case 0: width = depth = false; break;
        case 1: width = height = false; break;
        case 2: height = depth = false; break;
        default: break;
        }
    }
}

// Besides the size edits this renews the two grid warnings, which are enabled and drawn while
// their size is off the grid.
void CCabinetTab::UpdateControls()
{
    bool width = true, height = true, depth = true;
    FreeSizes(width, height, depth);
    EnableItem(kWidth, width);
    EnableItem(kHeight, height);
    EnableItem(kDepth, depth);
    EnablePictureItem(fHeightItem, !fHeightChecker.IsOnGrid());
    EnablePictureItem(fDepthItem, !fDepthChecker.IsOnGrid());
    RedrawItem(kHeightError, true);
    RedrawItem(kDepthError, true);
}

void CCabinetTab::OnShown() { FocusItem(kName, true); }

// Runs on each change of the name and, through OnDimensionLeft, when a size edit is left. It reads
// the whole page, not just the name.
void CCabinetTab::OnNameChanged()
{
    if (IsUpdating())
        return;
    if (fOwnerDialog)
        fOwnerDialog->OnValueChanged();
    if (fInitialised && fUnit) {
        ReadControls();
        // The info line is formatted from the entered values held in infos; the page calls the
        // unit's own setters for name and sizes later, in StoreValues.
        RefreshUnitInfos infos(*fUnit);
        infos.SetUnitName(fName);
        infos.SetWidth(fWidth);
        infos.SetHeight(fHeight);
        infos.SetDepth(fDepth);
        TXString text;
        SetItemText(kInfo, fUnit->FormatUnitIdText(text, infos));
    }
    UpdateControls();
}

// Tied to leaving the edit and not to typing, so that the pieces are not counted for half-typed
// sizes. ReadPreferences calls it too, since a favourite changes sizes without a focus change.
void CCabinetTab::OnDimensionLeft()
{
    if (IsUpdating())
        return;
    OnNameChanged();
    // The joint and back connectors and dowels count their pieces for the entered size.
    if (fUnit && fInitialised) {
        FittingQuantityUpdater updater;
        updater.SetUnit(fUnit);
        updater.SetSize(fWidth, fHeight, fDepth);
        updater.Run();
    }
}

void CCabinetTab::Draw(CDC* dc)
{
    const int* bitmaps = GetCheck(kBase) ? kBaseBitmaps : kOverallBitmaps;
    const int pictures[3] = {kWidthPicture, kHeightPicture, kDepthPicture};
    for (int i = 0; i < 3; ++i)
        DrawBitmapAtItem(dc, pictures[i], bitmaps[i]);
    if (!fHeightChecker.IsOnGrid())
        DrawBitmapAtItem(dc, kHeightError, kBitmapGridError);
    if (!fDepthChecker.IsOnGrid())
        DrawBitmapAtItem(dc, kDepthError, kBitmapGridError);
}

// Judges the members, not the edits, so ReadControls has to run first, as Confirm does it. The
// checks stop at the first error with one message, and the ones on the name are for new units
// alone.
bool CCabinetTab::HasInputError()
{
    // A unit of no width, height or depth has boards of no size: no workshop cuts or drills them.
    constexpr int16_t kMsgSizeNotPositive = 18360, kMsgSizeNotPositiveAdvice = 18361;
    for (const auto& [size, control, name] : {std::tuple{fWidth, kWidth, 18362}, std::tuple{fHeight, kHeight, 18363},
                                              std::tuple{fDepth, kDepth, 18364}}) {
        // Written as a pass test, so a size that is not a number falls through to the message like
        // 0 or a negative one.
        if (size > 0)
            continue;
        ShowInformAlert(TXString::Formatted(GetMessageString(kMsgSizeNotPositive).c_str(),
                                            GetMessageString(int16_t(name)).c_str(),
                                            TGSDialog::FormatLengthToRead(size).c_str()),
                        GetMessageString(kMsgSizeNotPositiveAdvice));
        FocusItem(control, true);
        return true;
    }
    if (fUnit) {
        UnitFittingsList* fittings = fUnit->GetFittings();
        // With a depth of 560 and an allowance of 20, slides up to 540 fit; one of 550 is refused.
        // The entered depth is used, as the unit does not have it yet.
        const double usable = fDepth - fUnit->GetBackDepthAllowance();
        FittingList& list = fittings->GetList();
        for (int16_t i = 0; i < list.GetCount(); ++i) {
            const FittingRecord* record = list.GetAt(i);
            if (record && record->GetFittingKind() == kFittingKindSlide && record->GetD1() > usable) {
                ShowCriticalMessage(kMsgSlideTooLong);
                return true;
            }
        }
    }
    if (fEditMode)
        return false;
    TXString name = fName;
    name.Truncate(255);
    if (name.GetLength() > kMaxCreateNameLength) {
        AlertCritical(TXString::Formatted(GetDialogMessageString(kMsgNameTooLong).c_str(),
                                          int(kMaxCreateNameLength)),
                      TXString());
        FocusItem(kName, true);
        return true;
    }
    if (fCheckSymbolName) {
        // The search for a free name works on a copy, so fName stays as the user typed it. A taken
        // name is refused only when no free variant of it was found either.
        TXString probe = name;
        if (!CADSymbol::IsSymbolNameFree(probe.c_str()))
            CADSymbol::MakeUniqueSymbolName(probe);
        if (!CADSymbol::IsSymbolNameFree(probe.c_str())) {
            ShowCriticalMessage(kMsgSymbolExists);
            return true;
        }
    }
    return false;
}

// Reads the controls itself, so the detail buttons can call it without a ReadControls of their
// own.
void CCabinetTab::StoreValues()
{
    ReadControls();
    if (!fUnit)
        return;
    TXString name = fName;
    // A name of blanks alone becomes empty here and leaves the unit's name as it is.
    name.Trim();
    char before[64] = {};
    fUnit->GetUnitName(before);
    double width = 0, height = 0, depth = 0;
    fUnit->GetDimensions(width, height, depth);
    // Has to be worked out before the setters below, which would make both sides equal. Comparing
    // the doubles exactly works because ReadControls leaves an untouched size at its full value; a
    // size read back from its rounded text would count as changed.
    const bool changed = (!name.IsEmpty() && !name.EqualExact(before)) || width != fWidth || height != fHeight ||
                         depth != fDepth || fUnit->GetPolygonKind() != fPolyIst;
    if (!name.IsEmpty())
        fUnit->SetUnitName(name.c_str());
    // Without an outline the sizes are not written to the unit.
    if (fOutline)
        fUnit->SetDimensions(*fOutline, fWidth, fHeight, fDepth);
    fUnit->SetPolygonKind(fPolyIst);
    // The furniture class came with the favourite the unit was made from: a new unit, or one given another
    // name or size, is no longer that; a unit confirmed as it was keeps it (no control shows it).
    if (!fEditMode || changed) {
        fUnit->SetUnitClassName("");
        fUnit->SetClassValid(false);
    }
}

// Each default is the present value, so a key the favourite lacks changes nothing.
void CCabinetTab::ReadPreferences(LWFileReader& reader)
{
    // A favourite does not squeeze a drawn outline: the sizes it fixes stay.
    bool width = true, height = true, depth = true;
    FreeSizes(width, height, depth);
    if (width)
        fWidth = reader.GetDimensionDefault(kKeyWidth, fWidth);
    if (height)
        fHeight = reader.GetDimensionDefault(kKeyHeight, fHeight);
    if (depth)
        fDepth = reader.GetDimensionDefault(kKeyDepth, fDepth);
    fName = reader.GetTextDefault(kKeyName, fName);
    fPolyIst = reader.GetShortDefault(kKeyPolygonKind, fPolyIst);
    // Has to come before OnDimensionLeft, which reads the controls back: with the old texts still
    // in the edits, it would undo the values just read.
    ShowValues();
    OnDimensionLeft();
}

void CCabinetTab::WritePreferences(LWFileWriter& writer)
{
    writer.WriteInt(kKeyPolygonKind, fPolyIst);
    writer.WriteDimension(kKeyWidth, fWidth);
    writer.WriteDimension(kKeyHeight, fHeight);
    writer.WriteDimension(kKeyDepth, fDepth);
    writer.WriteText(kKeyName, fName);
}

// For a width changed in the unit by the shape editor. Width has no grid checker, so unlike depth
// and height there is none to reload.
void CCabinetTab::ReReadWidth()
{
    if (fUnit)
        fWidth = fUnit->GetWidth();
    ShowDimension(kWidth, fWidth);
    UpdateControls();
}

// ShowDimension also renews the remembered text, so the next ReadControls takes the new depth as
// untouched and keeps its full precision. The checker is filled again before the warning is
// redrawn, or the old verdict would be drawn.
void CCabinetTab::ReadDepthFromUnit()
{
    if (fUnit)
        fDepth = fUnit->GetDepth();
    ShowDimension(kDepth, fDepth);
    ReloadCheckers();
    RedrawItem(kDepthError, true);
    UpdateControls();
}

void CCabinetTab::ReadHeightFromUnit()
{
    if (fUnit)
        fHeight = fUnit->GetHeight();
    ShowDimension(kHeight, fHeight);
    ReloadCheckers();
    RedrawItem(kHeightError, true);
    UpdateControls();
}

// ---- CProjectTab ----

CProjectTab::CProjectTab(IHost* hostContext, CabinetUnit* unit, CTabbedDialog* owner)
    : CMainDialogTab(hostContext, kTemplate, owner), fUnit(unit)
{
    BeginMessageMap();
    OnCommandId(kJobDataButton, ui::BN_CLICKED, [this] { EditJobData(); });
}

// Just resets the selection; the fields come from the job data in ShowValuesFor.
void CProjectTab::LoadFromCabinet(CabinetUnit*) { fSelected = 0; }

bool CProjectTab::InitDialog()
{
    SetTexts(*this, {{kJobDataButton, kTextProjectId}, {6770, 19404}, {9299, 19704}, {10455, 20084}, {8598, 19623},
                     {9448, 19760}, {9410, 19718}, {8575, 19619}, {6468, 19338}, {11000, 20302}, {9926, 19940},
                     {6450, 19317}, {10026, 19974}, {9977, 19962}, {10078, 19996}, {kHint, kTextNoJobData}});
    for (auto [control, help] : {std::pair<int, int>{10083, 4766}, {9138, 4759}, {9103, 4751}, {9150, 4763}, {9123, 4753},
                                 {9132, 4757}, {9131, 4756}, {9130, 4755}, {9121, 4752}, {9101, 4750}, {9155, 4765},
                                 {9134, 4758}, {9153, 4764}, {9144, 4761}, {9142, 4760}, {9147, 4762}, {9128, 4754}})
        AddHelpItem(control, help);
    LoadFromCabinet(fUnit);
    return true;
}

// Fills the page from the job data, read anew at each call, and selects the given position. An
// empty key stands for the unit's own position. The project fields are display only: StoreValues
// writes nothing but the position.
void CProjectTab::ShowValuesFor(const TXString& positionKey)
{
    UpdatingGuard guard(this);
    JobData job;
    fHasJobData = job.IsLoaded();
    for (auto [control, text] :
         {std::pair<int, TXString>{kProjectId, job.GetProjectID()}, {kProject, job.GetProjectCommission()},
          {kConstruction, job.GetProjectConstruction()}, {kInCharge, job.GetAdministrator()},
          {kDeliveryDate, job.GetDeliveryDate()}, {kWeek, job.GetDeliveryWeek()}, {kYear, job.GetDeliveryYear()},
          {kCustomerNumber, job.GetCustomerNumber()}, {kCompany, job.GetCompany()}, {kSalutation, job.GetTitle()},
          {kFirstName, job.GetFirstName()}, {kLastName, job.GetLastName()}, {kStreet, job.GetStreetName()},
          {kZip, job.GetPostalCode()}, {kCity, job.GetCity()}})
        SetItemText(control, text);

    // The document's positions sorted by number, each shown as number " - " name.
    struct Entry {
        TXString number;
        TXString name;
    };
    std::vector<Entry> entries;
    IHostRecords& records = Host().Records();
    for (MCObjectHandle h : CollectJobPositionObjects()) {
        const JobPosition position(records.GetDataObjectBytes(h), records.GetDataObjectSize(h));
        entries.push_back({position.GetNumber(), position.GetDescription()});
    }
    // Numbers are compared as text, so "10" comes before "2". Positions with the same number stay
    // in the order the document gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.number.CompareExact(b.number.view()) < 0; });
    ClearCombo(kPositions);
    // The entry for no position takes combo index 0, so combo index n belongs to fPositions entry
    // n - 1. The list and fPositions must be filled in step to keep this true.
    AddComboEntry(kPositions, GetDialogCommonString(kCommonNone2));
    fPositions.Clear();
    for (const Entry& e : entries) {
        AddComboEntry(kPositions, e.number + " - " + e.name);
        fPositions.Append(e.number);
    }

    TXString key = positionKey;
    if (key.IsEmpty() && fUnit)
        key = TXString(fUnit->GetJobPositionName());
    // Position numbers name one position in any case, as the project item chooser takes them.
    fSelected = 0;
    // The first match wins where numbers differ only in case.
    for (size_t i = 0; i < fPositions.GetSize(); ++i)
        if (!key.IsEmpty() && fPositions.GetAt(i).EqualNoCase(key.view())) {
            fSelected = int16_t(i + 1);
            break;
        }
    // A unit's position the job does not list (set by a script, or the job changed since) is shown as it
    // is, last, so that an OK keeps it; "'None'" takes it away.
    const TXString own = fUnit ? TXString(fUnit->GetJobPositionName()) : TXString();
    // Applies only when the unit's own position was asked for. Another position that has
    // disappeared in the job data dialog falls back to no position.
    if (!own.IsEmpty() && fSelected == 0 && key.EqualExact(own.view())) {
        AddComboEntry(kPositions, own);
        fPositions.Append(own);
        // The entry was appended last, so its combo index equals the new size: after three listed
        // positions it is the fourth, index 4.
        fSelected = int16_t(fPositions.GetSize());
    }
    // With no positions there is nothing to choose but the empty entry, so the list is disabled.
    EnableItem(kPositions, fPositions.GetSize() > 0);
    SelectComboIndex(kPositions, fSelected);
}

void CProjectTab::UpdateControls() { ShowItem(kHint, !fHasJobData); }

// A combo without a selection gives a negative index, which counts as no position.
void CProjectTab::ReadControls() { fSelected = int16_t(std::max(0, GetComboIndex(kPositions))); }

void CProjectTab::StoreValues()
{
    if (!fUnit)
        return;
    const size_t index = size_t(fSelected);
    // Index 0 gives an empty text, which takes the position off the unit; index 3 gives fPositions
    // entry 2. The number alone is stored, not the name shown beside it.
    const TXString chosen = index >= 1 && index <= fPositions.GetSize() ? fPositions.GetAt(index - 1) : TXString();
    // The unit's own position chosen again keeps its text as it is stored.
    if (!chosen.EqualNoCase(TXString(fUnit->GetJobPositionName()).view()))
        fUnit->SetJobPositionName(chosen.c_str());
}

namespace {
JobDataDialogRunner& JobDataDialogSlot()
{
    // A static inside the function is created at its first use, so a runner can be registered at
    // whatever point of the program's start.
    static JobDataDialogRunner runner;
    return runner;
}
}  // namespace

void SetJobDataDialogRunner(JobDataDialogRunner runner) { JobDataDialogSlot() = std::move(runner); }

bool RunJobDataDialog()
{
    const JobDataDialogRunner& runner = JobDataDialogSlot();
    // With no runner registered the result is false, which callers treat like a cancelled dialog.
    return runner && runner();
}

void CProjectTab::EditJobData()
{
    // The chosen position is kept across the dialog, which may renumber or add positions; "'None'"
    // is no position number and stays chosen.
    TXString key = GetComboTextString(kPositions, GetComboIndex(kPositions));
    // The list shows "12 - Kitchen" and the key becomes "12". An entry without the separator, such
    // as the unit's unlisted position, stays whole.
    const size_t dash = key.FindExact(" - ");
    if (dash != TXString::npos)
        key.Truncate(dash);
    if (!RunJobDataDialog())
        return;
    // The key for no position is not empty, and that keeps ShowValuesFor from falling back to the
    // unit's own position.
    ShowValuesFor(key);
    UpdateControls();
}

// ---- CInsertionPointTab ----

constexpr int CInsertionPointTab::kButtons[8];

CInsertionPointTab::CInsertionPointTab(IHost* hostContext, MCObjectHandle object, CabinetUnit* unit,
                                       CTabbedDialog* owner)
    : CMainDialogTab(hostContext, kTemplate, owner), fObject(object), fUnit(unit)
{
    BeginMessageMap();
    for (int button : kButtons)
        OnCommandId(button, ui::BN_CLICKED, [this] { OnValueChanged(); });
    OnCommandId(kHeightEdit, ui::EN_CHANGE, [this] { OnValueChanged(); });
    if (unit) {
        // The code at opening is kept beside the current one, because StoreValues moves the object
        // by the difference between the two.
        fCode = fInitialCode = unit->GetInsertionPoint();
        fHeight = unit->GetInsertionHeight();
    }
}

// Gives a corner as factors of 0 or 1 for width, depth and height. Codes 0 to 3 lie at the top and
// 4 to 7 at the bottom; even codes have y = 1, and codes 2, 3, 6 and 7 have x = 1. A code out of
// range counts as the zero corner, the same as code 5.
WorldPt3 CInsertionPointTab::CornerOffset(int16_t code)
{
    static constexpr double kOffsets[8][3] = {{0, 1, 1}, {0, 0, 1}, {1, 1, 1}, {1, 0, 1},
                                              {0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}};
    if (code < 0 || code > 7)
        return WorldPt3(0, 0, 0);
    return WorldPt3(kOffsets[code][0], kOffsets[code][1], kOffsets[code][2]);
}

bool CInsertionPointTab::InitDialog()
{
    static constexpr int kHelp[8] = {4655, 4651, 4656, 4652, 4657, 4653, 4658, 4654};
    for (int i = 0; i < 8; ++i)
        AddHelpItem(kButtons[i], kHelp[i]);
    AddHelpItem(kHeightEdit, 4650);
    return true;
}

void CInsertionPointTab::ShowValues()
{
    UpdatingGuard guard(this);
    // The buttons are cleared first, so a code outside 0 to 7 leaves none of them checked.
    for (int button : kButtons)
        UncheckItem(button);
    if (fCode >= 0 && fCode <= 7)
        CheckItem(kButtons[fCode]);
    SetEditReal(kHeightEdit, fHeight, true);  // a unit may stand below the insertion level
    // Remembered for the same reason as the sizes on the cabinet page: an untouched height keeps
    // its full value.
    fShownHeight = GetItemText(kHeightEdit);
}

void CInsertionPointTab::ReadControls()
{
    // With no button checked, fCode stays as it is, so a code the page cannot show survives an OK.
    for (int16_t code = 0; code < 8; ++code)
        if (GetCheck(kButtons[code]))
            fCode = code;
    if (!GetItemText(kHeightEdit).EqualExact(fShownHeight.view()))
        fHeight = GetEditReal(kHeightEdit);
}

// Without the guard test, ShowValues would land here through its own change to the edit and read
// back a page that is only half filled.
void CInsertionPointTab::OnValueChanged()
{
    if (IsUpdating())
        return;
    ReadControls();
    UpdateControls();
    if (GetOwner())
        GetOwner()->OnValueChanged();
}

void CInsertionPointTab::UpdateControls() { RedrawItem(kPicture, true); }

void CInsertionPointTab::Draw(CDC* dc)
{
    DrawBitmapAtItem(dc, kPointPicture, kBitmapInsertionPoint);
    // The upper or lower set of corners is drawn by the z factor: codes 4 to 7 and codes out of
    // range give the bottom picture.
    DrawBitmapAtItem(dc, kPicture, CornerOffset(fCode).z == 0 ? kBitmapBottomCorners : kBitmapTopCorners);
}

void CInsertionPointTab::StoreValues()
{
    ReadControls();
    if (!fUnit)
        return;
    if (fCode != fInitialCode) {
        // The object moves so that the unit stays where it is; the host records it for the undo first.
        const WorldPt3 now = CornerOffset(fCode);
        const WorldPt3 before = CornerOffset(fInitialCode);
        // Example: from code 5 to code 2 on a unit 600 wide, 560 deep and 720 high, the factors
        // differ by (1, 1, 1) and the object moves by (600, -560, 720). Depth runs towards
        // negative y, hence the minus sign.
        const WorldPt3 move((now.x - before.x) * fUnit->GetWidth(), (now.y - before.y) * -fUnit->GetDepth(),
                            (now.z - before.z) * fUnit->GetHeight());
        // A new unit has no object yet; its code is still stored below.
        if (fObject) {
            Host().Undo().AddBeforeChange(fObject);
            KMPIO::MoveBy(fObject, move);
            Host().Document().ResetObject(fObject);
        }
        fUnit->SetInsertionPoint(fCode);
        // Makes the move happen once: StoreValues runs again for the next detail button and on OK,
        // and the object would otherwise be moved a second time.
        fInitialCode = fCode;
    }
    fUnit->SetInsertionHeight(fHeight);
}

// The code at opening is left alone, so a corner taken from a favourite moves the object at the
// next StoreValues just as a click would.
void CInsertionPointTab::ReadPreferences(LWFileReader& reader)
{
    fCode = int16_t(reader.GetIntDefault(kKeyInsertionPoint, fCode));
    fHeight = reader.GetDimensionDefault(kKeyInsertionHeight, fHeight);
}

void CInsertionPointTab::WritePreferences(LWFileWriter& writer)
{
    writer.WriteInt(kKeyInsertionPoint, fCode);
    writer.WriteDimension(kKeyInsertionHeight, fHeight);
}

// ---- C2DInformationTab ----

constexpr int C2DInformationTab::kRadios[5];
constexpr int C2DInformationTab::kLabels[5];

C2DInformationTab::C2DInformationTab(IHost* hostContext, CabinetUnit* unit, CTabbedDialog* owner)
    : CMainDialogTab(hostContext, kTemplate, owner), fUnit(unit)
{
    BeginMessageMap();
    OnCommandId(kMake2D, ui::BN_CLICKED, [this] { ApplyMake2DRule(); });
    OnCommandId(kShowName, ui::BN_CLICKED, [this] {
        ReadControls();
        EnablePositionGroup(fShowName);
    });
    // The handler reads the new position before it moves the sample name to the label of that
    // position.
    for (int radio : kRadios)
        OnCommandId(radio, ui::BN_CLICKED, [this] {
            ReadControls();
            ShowNameLabels();
        });
    // The values are taken here and not in InitDialog, which already shows them.
    if (unit) {
        fMake2DSymbol = unit->Has2DRectangle();
        fShowName = unit->Has2DRectangleName();
        fPosition = unit->GetText2DPosition();
        fFontSize = unit->GetText2DSize();
        fClassName = TXString(unit->GetClass2DName());
    }
}

bool C2DInformationTab::InitDialog()
{
    SetTexts(*this, {{kMake2D, kTextMake2D}, {kShowName, kTextIncludeName}, {kClassLabel, kTextClass},
                     {kFontLabel, kTextFontSize}});
    for (auto [control, help] : {std::pair<int, int>{kMake2D, 4551}, {kShowName, 4552}, {kClassLabel, 4550}, {kFontLabel, 4559},
                                 {kRadios[2], 4554}, {kRadios[3], 4555}, {kRadios[4], 4556}, {kRadios[0], 4557},
                                 {kRadios[1], 4558}})
        AddHelpItem(control, help);
    // The document's classes sorted by name.
    FillClassCombo(kClass);
    // The combo is emptied and filled again in sorted order, the case of letters ignored, so the
    // sorting does not depend on how the combo itself was filled.
    std::vector<TXString> classes;
    for (int i = 0; i < GetComboCount(kClass); ++i)
        classes.push_back(GetComboTextString(kClass, i));
    std::sort(classes.begin(), classes.end(),
              [](const TXString& a, const TXString& b) { return a.CompareNoCase(b.view()) < 0; });
    ClearCombo(kClass);
    for (const TXString& name : classes)
        AddComboEntry(kClass, name);
    SelectComboIndex(kClass, 0);
    // Must come before ApplyMake2DRule, which reads the controls: with the controls still
    // unfilled, it would replace the unit's values by theirs.
    ShowValues();
    ShowNameLabels();
    ApplyMake2DRule();
    // ApplyMake2DRule leaves the group untouched when the rectangle is on and the name is off, so
    // that case is settled here.
    if (!fShowName)
        EnablePositionGroup(false);
    return true;
}

void C2DInformationTab::EnablePositionGroup(bool enable)
{
    for (int i = 0; i < 5; ++i) {
        EnableItem(kRadios[i], enable);
        EnableItem(kLabels[i], enable);
    }
    EnableItem(kFontLabel, enable);
    EnableItem(kFontSize, enable);
}

// The rectangle switch governs the name switch, the class and the position group. Turning it on
// frees the position group only if the name is switched on too.
void C2DInformationTab::ApplyMake2DRule()
{
    ReadControls();
    for (int control : {kShowName, kClassLabel, kClass})
        EnableItem(control, fMake2DSymbol);
    if (!fMake2DSymbol)
        EnablePositionGroup(false);
    else if (fShowName)
        EnablePositionGroup(true);
}

void C2DInformationTab::ShowValues()
{
    UpdatingGuard guard(this);
    // The different spellings of the none class are brought to one name first, so that the
    // comparison with the combo's text below works.
    if (VWClass::IsNoneClassName(fClassName))
        fClassName = VWClass::GetNoneClassName();
    // The unit's class is shown even when the document's class list lacks it (the none class is not listed).
    SelectComboText(kClass, fClassName);
    // Comparing after the selection shows whether the name was in the list; if it was not, it is
    // added and selected. Otherwise ReadControls would take over whichever class the combo shows.
    if (!GetComboTextString(kClass, GetComboIndex(kClass)).EqualExact(fClassName.view())) {
        AddComboEntryUnique(kClass, &fClassName, false);
        SelectComboText(kClass, fClassName);
    }
    SetItemInt(kFontSize, fFontSize);
    SetCheck(kMake2D, fMake2DSymbol);
    SetCheck(kShowName, fShowName);
    for (int i = 0; i < 5; ++i)
        SetCheck(kRadios[i], i == fPosition);
    // The sample name is taken from the cabinet page as entered, not from the unit, so a name not
    // stored yet already appears.
    fPositionText = kNoNamePlaceholder;
    if (GetOwner() && GetOwner()->GetTabCount() > 0)
        if (auto* cabinet = dynamic_cast<CCabinetTab*>(GetOwner()->GetTab(0)))
            fPositionText = cabinet->GetEnteredName();
    ShowNameLabels();
}

// Clears the five labels, then writes the name beside the chosen position. A position outside 0 to
// 4 leaves them empty.
void C2DInformationTab::ShowNameLabels()
{
    for (int label : kLabels)
        SetItemText(label, TXString());
    if (fPosition >= 0 && fPosition < 5)
        SetItemText(kLabels[fPosition], fPositionText);
}

void C2DInformationTab::ReadControls()
{
    TXString text;
    int index = 0;
    GetComboSelection(kClass, index, text);
    fClassName = text.Trim();
    fFontSize = int16_t(GetItemInt(kFontSize));
    fMake2DSymbol = GetCheck(kMake2D) != 0;
    fShowName = GetCheck(kShowName) != 0;
    // The last checked radio in this order wins.
    for (int code : {2, 0, 1, 3, 4})
        if (GetCheck(kRadios[code]))
            fPosition = code;
}

void C2DInformationTab::StoreValues()
{
    ReadControls();
    // A size of 0 would give no readable text, so the default takes its place before it is stored.
    if (fFontSize == 0)
        fFontSize = kDefaultFontSize;
    if (!fUnit)
        return;
    fUnit->SetText2DSize(fFontSize);
    fUnit->SetHas2DRectangle(fMake2DSymbol);
    fUnit->SetHas2DRectangleName(fShowName);
    fUnit->SetText2DPosition(int16_t(fPosition));
    fUnit->SetClass2DName(fClassName.c_str());
}

void C2DInformationTab::Draw(CDC* dc) { DrawBitmapAtItem(dc, kFrame, kBitmapPlan); }

// Sets the members alone; the controls follow when ShowValues runs.
void C2DInformationTab::ReadPreferences(LWFileReader& reader)
{
    fPosition = reader.GetIntDefault(kKey2DTextPosition, fPosition);
    fMake2DSymbol = reader.GetBoolDefault(kKey2DRectangle, fMake2DSymbol);
    fShowName = reader.GetBoolDefault(kKey2DRectangleName, fShowName);
    fClassName = reader.GetTextDefault(kKey2DClass, fClassName);
    fFontSize = int16_t(reader.GetIntDefault(kKey2DTextSize, fFontSize));
}

void C2DInformationTab::WritePreferences(LWFileWriter& writer)
{
    writer.WriteInt(kKey2DTextPosition, fPosition);
    writer.WriteBool(kKey2DRectangle, fMake2DSymbol);
    writer.WriteBool(kKey2DRectangleName, fShowName);
    writer.WriteText(kKey2DClass, fClassName);
    writer.WriteInt(kKey2DTextSize, fFontSize);
}

// ---- unit class list ----

bool AddUnitClassName(const TXString& name)
{
    const TXString path = GetDataFilePath("Settings\\UnitClasses.txt");
    WinFile in;
    // The file is opened only if it exists, and the message below tells the two failures apart by
    // asking again. Nothing is created when the file is missing.
    if (!FileExists(path) || in.Open(path, kFileRead) != 0) {
        // The file layer reports no cause of its own: an existing file that does not open is a general error.
        LWLogger::Instance().AddMessage(!FileExists(path) ? TXString("ERROR: File not found")
                                                          : TXString::Formatted("ERROR: File %d", 1));
        return false;
    }
    // A negative length is taken as 0, because the size of the string is unsigned and would become
    // huge.
    const int32_t length = std::max<int32_t>(0, in.GetLength());
    std::string text(size_t(length), '\0');
    const int32_t read = length > 0 ? in.Read(text.data(), length) : 0;
    in.Close();
    // A read shorter than the file's length would leave zero bytes at the end of the text; they
    // are cut off here.
    text.resize(size_t(std::max<int32_t>(0, read)));

    // Present only as a whole word: bounded by the text's ends or by codes up to 32.
    const std::string& word = name.bytes();
    bool present = false;
    if (!word.empty())
        for (size_t at = text.find(word); at != std::string::npos && !present; at = text.find(word, at + 1)) {
            // The cast keeps letters above code 127 from counting as blanks where char is signed.
            // For the word "Base", the text "BaseUnit" is no match, as 'U' follows, while "Base"
            // before a line break is one. The search then goes on one character further.
            const bool before = at == 0 || uint8_t(text[at - 1]) <= 32;
            const size_t end = at + word.size();
            const bool after = end >= text.size() || uint8_t(text[end]) <= 32;
            present = before && after;
        }
    if (present)
        return true;
    text += word;
    text += "\r\n";
    // The whole text is written out again, not just the new line, and takes effect with Commit; a
    // failed Commit is logged and reported as false.
    ReplacementFile out(path);
    out.Write(text.data(), int32_t(text.size()));
    if (!out.Commit()) {
        LWLogger::Instance().AddMessage(TXString("ERROR: ") + out.GetErrorText());
        return false;
    }
    return true;
}
