#include "lists/CuttingListAssignment.h"

#include <algorithm>
#include <cstdlib>

#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "hostobjects/CADObject.h"
#include "hostobjects/VWSelection.h"
#include "model/CNCInfo.h"
#include "model/CuttingListInfo.h"
#include "model/CuttingListInfoObjects.h"
#include "model/DediroVedodir.h"
#include "model/Platten.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }
IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kMsgRotatedPlan = 18214, kMsgResetRotation = 18215, kMsgMixedSelection = 18227,
                  kMsgUnsupportedSkipped = 18228, kMsgNotAssignable = 18236, kMsgSelectValidTypes = 18237,
                  kMsgSizeUnknown = 20058;
constexpr int16_t kTitleAssignment = 28120;
constexpr int16_t kCtlQuantity = 19341, kCtlArticle = 19349, kCtlDescription = 19426, kCtlLength = 19357,
                  kCtlWidth = 19367, kCtlThickness = 19354, kCtlAutoDimensions = 19394, kCtlObjectList = 28110,
                  kCtlObjectData = 28111, kCtlComment = 28112, kCtlApplyToAll = 28113, kCtlRemove = 28114,
                  kCtlObjects = 28115, kCtlType = 28116, kCtlAxisX = 28117, kCtlObjectPage = 28121;
// The class-table entry of parts that belong to no cabinet ("FreiesStuecklistenteil").
constexpr int32_t kFreePartClassEntry = 98;
constexpr int16_t kFreePartKind = 12;

bool IsFlatType(int16_t type)
{
    switch (type) {
    case ObjectType::kRectangle:
    case ObjectType::kPolygon:
    case ObjectType::kPolyline:
    case ObjectType::kOval:
    case ObjectType::kRoundRect:
        return true;
    default:
        return false;
    }
}

TXString Ctl(int16_t id) { return GetDialogControlString(id); }

// The list's "Type" column for an unnamed object.
TXString TypeName(int16_t type)
{
    switch (type) {
    case ObjectType::kRectangle: return "Rectangle";
    case ObjectType::kPolygon: return "Polygon";
    case ObjectType::kPolyline: return "Polyline";
    case ObjectType::kOval: return "Oval";
    case ObjectType::kRoundRect: return "Rounded Rectangle";
    case ObjectType::kExtrude: return "Extrude";
    case ObjectType::kPolygon3D: return "3D Polygon";
    case ObjectType::kMesh: return "Mesh";
    case ObjectType::kSolid:
    case ObjectType::kSolidResult: return "Solid";
    case ObjectType::kGroup: return "Group";
    case ObjectType::kSymbol: return "Symbol";
    default: return "Object";
    }
}

// True when the board is in the catalogue; its description in `description`.
bool FindBoardDescription(const TXString& id, TXString& description)
{
    if (id.IsEmpty())
        return false;
    Platten table;
    if (!table.FindById(id))
        return false;
    description = table.GetDescription();
    return true;
}

int AxisIndex(char axis) { return axis == 'y' ? 1 : axis == 'z' ? 2 : 0; }

}  // namespace

bool IsAssignableObject(MCObjectHandle object)
{
    if (!object)
        return false;
    const int16_t type = Doc().GetObjectType(object);
    if (IsFlatType(type))
        return true;
    switch (type) {
    case ObjectType::kExtrude:
    case ObjectType::kPolygon3D:
    case ObjectType::kMesh:
    case ObjectType::kSolid:
    case ObjectType::kSolidResult:
    case ObjectType::kGroup:
    case ObjectType::kSymbol:
        return true;
    default:
        return false;
    }
}

bool SelectionHasAssignableObject(const VWObjectList& objects)
{
    return std::any_of(objects.begin(), objects.end(), [](MCObjectHandle h) { return IsAssignableObject(h); });
}

bool SelectionAllAssignable(const VWObjectList& objects)
{
    return std::all_of(objects.begin(), objects.end(), [](MCObjectHandle h) { return IsAssignableObject(h); });
}

bool HasCuttingListInfoInside(MCObjectHandle container)
{
    for (MCObjectHandle member = container ? Doc().FirstMember(container) : nullptr; member;
         member = Doc().NextObject(member)) {
        if (HasCuttingListRecord(member))
            return true;
        const int16_t type = Doc().GetObjectType(member);
        if (type == ObjectType::kSymbol) {
            if (HasCuttingListInfoInside(Doc().GetSymbolDefinition(member)))
                return true;
        } else if (type == ObjectType::kGroup && HasCuttingListInfoInside(member)) {
            return true;
        }
    }
    return false;
}

AssignmentExtent MeasureAssignmentObject(MCObjectHandle object)
{
    AssignmentExtent extent;
    if (!object)
        return extent;
    extent.flat = IsFlatType(Doc().GetObjectType(object));
    WorldCube cube;
    if (!Doc().Get3DBounds(object, cube))
        return extent;
    extent.size = WorldPt3(cube.maxX - cube.minX, cube.maxY - cube.minY, cube.maxZ - cube.minZ);
    extent.known = extent.size.x > 0 || extent.size.y > 0 || extent.size.z > 0;
    return extent;
}

void DeriveAxisOrder(const AssignmentExtent& extent, char& length, char& width, char& thickness)
{
    const double sizes[3] = {extent.size.x, extent.size.y, extent.size.z};
    char axes[3] = {'x', 'y', 'z'};
    const int count = extent.flat ? 2 : 3;
    std::stable_sort(axes, axes + count, [&](char a, char b) { return sizes[AxisIndex(a)] > sizes[AxisIndex(b)]; });
    length = axes[0];
    width = axes[1];
    thickness = axes[2];
}

// ---- the dialog ----

StuecklisteZuweisenDialog::StuecklisteZuweisenDialog(const VWObjectList& selection) : fSelection(selection)
{
    for (MCObjectHandle h : selection)
        if (IsAssignableObject(h))
            fObjects.Append(h);
    selection.SetAllSelected(false);
    if (fObjects.GetCount() > 0)
        Doc().SetSelected(fObjects.GetAt(0).GetHandle(), true);
}

StuecklisteZuweisenDialog::~StuecklisteZuweisenDialog() = default;

int32_t StuecklisteZuweisenDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    fDialogId = L.CreateLayout(GetDialogTitleString(kTitleAssignment), true, Ctl(kCtlOK), Ctl(kCtlCancel));
    const int32_t d = fDialogId;
    L.CreateGroupBox(d, kObjectListGroup, Ctl(kCtlObjectList), false);
    L.SetFirstLayoutItem(d, kObjectListGroup);
    L.CreateListBrowser(d, kObjectList, 25, 20);
    L.SetFirstGroupItem(d, kObjectListGroup, kObjectList);

    L.CreateGroupBox(d, kObjectDataGroup, Ctl(kCtlObjectData), false);
    L.SetRightItem(d, kObjectListGroup, kObjectDataGroup, 0, 0);
    L.CreateTabControl(d, kTabControl);
    L.SetFirstGroupItem(d, kObjectDataGroup, kTabControl);

    // The Object page: quantity, board, description on the left, the sizes on the right.
    L.CreateGroupBox(d, kObjectPane, Ctl(kCtlObjectPage), false);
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
    L.CreateEditText(d, kDescription, TXString(), 30);
    row(kDescriptionLabel, kCtlDescription, kDescription, kArticleLabel, false);
    L.CreateCheckBox(d, kAutoDimensions, Ctl(kCtlAutoDimensions));
    L.SetBelowItem(d, kDescriptionLabel, kAutoDimensions, 0, 0);
    const int16_t sizes[3][4] = {{kLengthLabel, kCtlLength, kLength, kLengthAxis},
                                 {kWidthLabel, kCtlWidth, kWidth, kWidthAxis},
                                 {kThicknessLabel, kCtlThickness, kThickness, kThicknessAxis}};
    int16_t above = kAutoDimensions;
    for (const auto& s : sizes) {
        L.CreateEditReal(d, s[2], kEditKindDimension, 0, 10);
        row(s[0], s[1], s[2], above, false);
        L.CreatePullDownMenu(d, s[3], 20);
        L.SetRightItem(d, s[2], s[3], 0, 0);
        above = s[0];
    }
    L.CreateStaticText(d, kMessage, TXString(), 110);
    L.SetBelowItem(d, kThicknessLabel, kMessage, 0, 0);
    L.AddTabPane(d, kTabControl, kObjectPane);

    L.CreateGroupBox(d, kCommentGroup, Ctl(kCtlComment), true);
    L.SetBelowItem(d, kTabControl, kCommentGroup, 0, 0);
    L.CreateEditText(d, kComment, TXString(), 110, 5);
    L.SetFirstGroupItem(d, kCommentGroup, kComment);
    L.CreateGroupBox(d, kButtonGroup, TXString(), false);
    L.SetBelowItem(d, kCommentGroup, kButtonGroup, 0, 0);
    L.CreatePushButton(d, kApplyToAll, Ctl(kCtlApplyToAll));
    L.SetFirstGroupItem(d, kButtonGroup, kApplyToAll);
    L.CreatePushButton(d, kRemove, Ctl(kCtlRemove));
    L.SetRightItem(d, kApplyToAll, kRemove, 0, 0);
    return d;
}

void StuecklisteZuweisenDialog::LoadValues()
{
    AddColumn(kObjectList, 0, 60, Ctl(kCtlObjects), 0);
    AddColumn(kObjectList, 1, 120, Ctl(kCtlType), 0);
    Layouts().SetListSingleSelection(fDialogId, kObjectList, true);
    for (int32_t i = 0; i < fObjects.GetCount(); ++i) {
        const int16_t row = InsertRow(kObjectList, int16_t(i));
        TXString number;
        number << (i + 1);
        SetCellText(kObjectList, row, 0, number);
        const TXString name = CADObject(fObjects.GetAt(i).GetHandle()).GetName();
        SetCellText(kObjectList, row, 1, name.IsEmpty() ? TypeName(Doc().GetObjectType(fObjects.GetAt(i).GetHandle())) : name);
    }
    ShowCurrentObject();
}

double StuecklisteZuweisenDialog::AxisSize(char axis) const
{
    const int i = AxisIndex(axis);
    return i == 0 ? fExtent.size.x : i == 1 ? fExtent.size.y : fExtent.size.z;
}

void StuecklisteZuweisenDialog::ShowCurrentObject()
{
    SelectRowClamped(kObjectList, int16_t(fCurrent));
    const MCObjectHandle object = fCurrent < fObjects.GetCount() ? fObjects.GetAt(fCurrent).GetHandle() : nullptr;
    fSupported = object != nullptr;
    fExtent = MeasureAssignmentObject(object);
    CuttingListInfo record;
    CNCInfo nc;
    const bool found = fSupported && CollectCuttingListInfo(object, record, nc);
    if (found) {
        SetItemText(kQuantity, TXString() << record.GetQuantity());
        SetItemText(kArticle, record.GetArticleNo());
        SetItemText(kDescription, record.GetMaterialName());
        SetItemText(kComment, record.GetRemark());
        fPreviousArticle = record.GetArticleNo();
        fBoardGroup = record.GetMaterialGroup();
        if (fBoardGroup.IsEmpty() && !fPreviousArticle.IsEmpty())
            fBoardGroup = GetBoardField(fPreviousArticle, Platten::kGroupId);
        fStored[0] = record.GetLength();
        fStored[1] = record.GetWidth();
        fStored[2] = record.GetThickness();
        fAutoDimensions = record.GetAutoUpdate() || fStored[0] < 0 || fStored[1] < 0 || fStored[2] < 0;
        record.GetAxisOrder(fAxes[0], fAxes[1], fAxes[2]);
        const bool valid = fExtent.flat ? record.IsAxisOrderValid2D() : record.IsAxisOrderValid3D();
        if (!valid) {
            fAxes[0] = 'x';
            fAxes[1] = 'y';
            fAxes[2] = 'z';
        }
    } else {
        SetItemText(kQuantity, TXString("1"));
        SetItemText(kArticle, TXString());
        SetItemText(kDescription, TXString());
        SetItemText(kComment, fSupported ? TXString() : GetDialogMessageString(kMsgNotAssignable));
        fPreviousArticle = TXString();
        fBoardGroup = TXString();
        fAutoDimensions = true;
        fStored[0] = fStored[1] = fStored[2] = 0;
        DeriveAxisOrder(fExtent, fAxes[0], fAxes[1], fAxes[2]);
    }
    // The comment is locked while there is nothing to comment on.
    EnableItem(kComment, fSupported);
    EnableItem(kObjectPane, fSupported);
    EnableItem(kApplyToAll, fSupported);
    EnableItem(kRemove, fSupported);
    EnableItem(1, fSupported);
    if (fSupported)
        UpdateControls();
    ShowDimensions(false);
    OnThicknessChanged();
}

void StuecklisteZuweisenDialog::UpdateControls()
{
    if (!fExtent.known)
        fAutoDimensions = false;
    SetItemChecked(kAutoDimensions, fAutoDimensions);
    EnableItem(kAutoDimensions, fExtent.known);
    EnableItem(kLength, !fAutoDimensions);
    EnableItem(kWidth, !fAutoDimensions);
    EnableItem(kLengthAxis, fAutoDimensions);
    EnableItem(kWidthAxis, fAutoDimensions);
    EnableItem(kThickness, !fAutoDimensions || fExtent.flat);
    EnableItem(kThicknessAxis, fAutoDimensions && !fExtent.flat);
    SetItemText(kMessage, fExtent.known ? TXString() : GetDialogMessageString(kMsgSizeUnknown));
}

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
    ShowAxisDimensions();
    SetDimensionValue(kLength, fStored[0]);
    SetDimensionValue(kWidth, fStored[1]);
    SetDimensionValue(kThickness, fStored[2]);
}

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
    OnThicknessChanged();
}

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
    fPreviousArticle = article;
    fBoardGroup = article.IsEmpty() ? TXString() : GetBoardField(article, Platten::kGroupId);
}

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

void StuecklisteZuweisenDialog::CollectRecord(CuttingListInfo& record)
{
    // A free part: its kind does not come from a cabinet.
    record.SetPartType(kFreePartKind);
    record.SetAutoAssignPartKind(true);
    const TXString quantity = GetItemText(kQuantity);
    char* end = nullptr;
    const long value = std::strtol(quantity.c_str(), &end, 10);
    if (!quantity.IsEmpty() && end && *end == 0)
        record.SetQuantity(int32_t(value));
    record.SetArticleNo(FromDialogText(GetItemText(kArticle)).c_str());
    record.SetMaterialGroup(fBoardGroup.c_str());
    record.SetMaterialName(FromDialogText(GetItemText(kDescription)).c_str());
    record.SetAxisOrder(fAxes[0], fAxes[1], fAxes[2]);
    record.ValidateAxisOrder(fExtent.flat);
    record.SetAutoUpdate(IsItemChecked(kAutoDimensions));
    record.SetLength(GetDimensionValue(kLength));
    record.SetWidth(GetDimensionValue(kWidth));
    record.SetThickness(GetDimensionValue(kThickness));
    record.SetDerived(false);
    record.SetRemark(FromDialogText(GetItemText(kComment)).c_str());
}

void StuecklisteZuweisenDialog::WriteRecordToObject(MCObjectHandle object, const CuttingListInfo& record)
{
    CADObject target(object);
    RemoveCuttingListRecords(target);
    CNCInfo nc;
    WriteCuttingListInfo(target, record, nc);
    target.SetClass(DediroVedodir::Instance()->GetClassID(kFreePartClassEntry, true));
}

void StuecklisteZuweisenDialog::StoreCurrentObject()
{
    if (!fSupported || fCurrent >= fObjects.GetCount())
        return;
    CuttingListInfo record;
    CollectRecord(record);
    WriteRecordToObject(fObjects.GetAt(fCurrent).GetHandle(), record);
}

void StuecklisteZuweisenDialog::ChangeCurrentObject()
{
    const int16_t row = GetFirstSelectedRow(kObjectList);
    // A click past the rows keeps the object being edited.
    if (row < 0 || row >= fObjects.GetCount()) {
        SelectRowClamped(kObjectList, int16_t(fCurrent));
        return;
    }
    if (row == fCurrent)
        return;
    StoreCurrentObject();
    Doc().SetSelected(fObjects.GetAt(fCurrent).GetHandle(), false);
    fCurrent = row;
    Doc().SetSelected(fObjects.GetAt(fCurrent).GetHandle(), true);
    ShowCurrentObject();
}

void StuecklisteZuweisenDialog::ApplyToObject(MCObjectHandle object, const CuttingListInfo& source)
{
    CuttingListInfo existing;
    CNCInfo nc;
    const bool had = CollectCuttingListInfo(object, existing, nc);
    const AssignmentExtent extent = MeasureAssignmentObject(object);
    CuttingListInfo copy(source);
    char a, b, c;
    if (had) {
        existing.GetAxisOrder(a, b, c);
    } else {
        DeriveAxisOrder(extent, a, b, c);
    }
    copy.SetAxisOrder(a, b, c);
    copy.ValidateAxisOrder(extent.flat);
    if (!(extent.flat ? copy.IsAxisOrderValid2D() : copy.IsAxisOrderValid3D()))
        copy.SetDefaultAxisOrder();
    if ((source.GetAutoUpdate() && extent.known) || !had) {
        const double thickness = copy.GetThickness();
        copy.SetDimensionsFromSizes(extent.size, extent.flat);
        if (extent.flat)
            copy.SetThickness(thickness);
        copy.SetAutoUpdate(source.GetAutoUpdate() && extent.known);
    } else {
        copy.SetAutoUpdate(false);
    }
    WriteRecordToObject(object, copy);
}

void StuecklisteZuweisenDialog::ApplyToAll()
{
    CuttingListInfo record;
    CollectRecord(record);
    for (int32_t i = 0; i < fObjects.GetCount(); ++i)
        if (i != fCurrent)
            ApplyToObject(fObjects.GetAt(i).GetHandle(), record);
    WriteRecordToObject(fObjects.GetAt(fCurrent).GetHandle(), record);
}

void StuecklisteZuweisenDialog::Remove()
{
    // Record and fitting records go; the NC information stays on the object.
    RemoveCuttingListRecords(CADObject(fObjects.GetAt(fCurrent).GetHandle()));
}

void StuecklisteZuweisenDialog::OnOK()
{
    StoreCurrentObject();
}

void StuecklisteZuweisenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    switch (item) {
    case kObjectList:
        ChangeCurrentObject();
        break;
    case kArticle:
        OnArticleChanged();
        break;
    case kThickness:
        OnThicknessChanged();
        break;
    case kLengthAxis:
    case kWidthAxis:
    case kThicknessAxis:
        OnAxisChosen(int16_t(item));
        break;
    case kAutoDimensions:
        fAutoDimensions = IsItemChecked(kAutoDimensions);
        UpdateControls();
        if (fAutoDimensions)
            ShowDimensions(fExtent.flat);
        break;
    case kApplyToAll:
        if (fSupported)
            ApplyToAll();
        break;
    case kRemove:
        if (fSupported) {
            Remove();
            // Ends as Cancel: nothing more is stored.
            item = 2;
        }
        break;
    default:
        break;
    }
}

bool AssignCuttingListInfoToSelection()
{
    const VWSelection selection;
    if (selection.IsEmpty()) {
        ShowCriticalAlert(TXString("No object selected."), TXString());
        return false;
    }
    if (!SelectionHasAssignableObject(selection)) {
        ShowCriticalAlert(GetDialogMessageString(kMsgNotAssignable), GetDialogMessageString(kMsgSelectValidTypes));
        return false;
    }
    if (!SelectionAllAssignable(selection) &&
        AskQuestionRaw(GetDialogMessageString(kMsgMixedSelection), GetDialogMessageString(kMsgUnsupportedSkipped),
                       Ctl(kCtlOK), Ctl(kCtlCancel), 1) != 1)
        return false;
    const VWObjectList all(selection);
    bool ok = false;
    {
        StuecklisteZuweisenDialog dialog(all);
        ok = dialog.Run();
    }
    VWSelection::SelectOnly(all);
    return ok;
}

bool RunCuttingListAssignmentCommand()
{
    int16_t rotated = 0;
    if (Host().Application().GetPreference(HostPreference::kPlanRotation, rotated) && rotated) {
        ShowCriticalAlert(GetDialogMessageString(kMsgRotatedPlan), GetDialogMessageString(kMsgResetRotation));
        return false;
    }
    return AssignCuttingListInfoToSelection();
}
