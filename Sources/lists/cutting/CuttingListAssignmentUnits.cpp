// The units and job positions an assignment links to; the current object's pages.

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

constexpr int16_t kCtlMove = 28139, kCtlRetain = 28140;
constexpr int16_t kCommonNoneQuoted = 21678;
// A group without a record whose first member alone, or one other member alone, carries one: on "Move"
// that member's record and fittings go to the group; the member keeps its NC information.
void OfferMoveToGroup(MCObjectHandle group)
{
    // The group itself must not have a record yet, which ShowCurrentObject checks before calling.
    // An empty group has nothing to move.
    MCObjectHandle first = Doc().FirstMember(group);
    if (!first)
        return;
    const bool firstInformed = HasCuttingListRecord(first);
    MCObjectHandle other = nullptr;
    int others = 0;
    // The walk starts behind the first member. others counts every member with a record, while
    // other keeps the first one found and is used just when the count is 1.
    for (MCObjectHandle m = Doc().NextObject(first); m; m = Doc().NextObject(m))
        if (HasCuttingListRecord(m) && others++ == 0)
            other = m;
    MCObjectHandle member = nullptr;
    int16_t text = 0, advice = 0;
    // A record on the third member alone is offered for moving, and so is one on the first alone.
    // Records on two members, or on none, end in the return, as there is no single source.
    if (!firstInformed && others == 1) {
        member = other;
        text = kMsgOneMemberInformed;
        advice = kMsgMoveFromMember;
    } else if (firstInformed && others == 0) {
        member = first;
        text = kMsgFirstMemberInformed;
        advice = kMsgMayMoveFromFirst;
    } else {
        return;
    }
    if (AskQuestionRaw(GetDialogMessageString(text), GetDialogMessageString(advice), Ctl(kCtlMove),
                       Ctl(kCtlRetain), 1) != 1)
        return;
    CuttingListInfo record;
    CNCInfo nc;
    if (!CollectCuttingListInfo(member, record, nc))
        return;
    // Read in the host's set, stored again in the system set.
    record.ConvertTextsToWindowsCharset();
    FittingList fittings;
    ReadAssignedFittings(member, fittings);
    // Both trackers are set up while the records are still where they were, and Rewrite is called
    // once the group has its record and fittings. The member's data was read earlier still,
    // because its records are removed next.
    const TrackedDrawnPart memberBefore(member), groupBefore(group);
    RemoveCuttingListRecords(CADObject(member));
    WriteCuttingListInfo(CADObject(group), record, nc);
    WriteAssignedFittings(group, fittings);
    memberBefore.Rewrite();
    groupBefore.Rewrite();
}

}  // namespace

// Reads the units once, since this walks the whole drawing. Until then only fLinkId carries the
// link, which is why ShowCurrentObject and LinkedUnitId test fUnitsLoaded.
void StuecklisteZuweisenDialog::FillUnitsOnFirstShow()
{
    if (fUnitsLoaded)
        return;
    // Every object that may be a unit, symbol instances included.
    VWObjectList objects;
    // All handles are gathered before any is examined, so that the count for the progress meter is
    // known. Returning false keeps the traversal going.
    Host().Traversal().Traverse(TraversalCode::kDrawingAndSymbols, [&](MCObjectHandle h) {
        objects.Append(h);
        return false;
    });
    VWProgressDialog progress;
    progress.Open(GetMessageString(kMsgReadingUnitInformation));
    // The maximum has 16 bits: 40000 objects give 32767, where a plain conversion could not hold
    // the count.
    progress.SetMeterMaximum(int16_t(std::min<int32_t>(objects.GetCount(), INT16_MAX)));
    for (MCObjectHandle object : objects) {
        progress.AdvanceMeter(1);
        const int16_t type = Doc().GetObjectType(object);
        if (type != ObjectType::kPluginObject && type != ObjectType::kSymbol)
            continue;
        CarcassRecord carcass;
        if (!ReadUnitRecordsFromObject(CADObject(object), &carcass, nullptr, nullptr))
            continue;
        UnitEntry entry;
        entry.object = object;
        entry.unitId = TXString(carcass.GetUnitId());
        entry.name = TXString(carcass.GetName());
        entry.identifier = CADObject(object).GetName();
        entry.dimensions = LengthToDimensionText(carcass.GetWidth()) + " x " + LengthToDimensionText(carcass.GetHeight()) +
                           " x " + LengthToDimensionText(carcass.GetDepth());
        // Numbers start at 1 in reading order: the third unit gets number 3 and is inserted at row
        // 2. The entry joins fUnits only after its row is made, so fUnits.size() is the right row
        // until then.
        entry.number = int32_t(fUnits.size()) + 1;
        const int16_t row = InsertRow(kUnitList, int16_t(fUnits.size()));
        SetCellText(kUnitList, row, kNumberColumn, TXString() << entry.number);
        // The names are the drawing's, in the system set; the list shows them in the host's.
        SetCellText(kUnitList, row, kNameColumn, MacCharsetCopy(entry.name));
        SetCellText(kUnitList, row, kIdentifierColumn, MacCharsetCopy(entry.identifier));
        SetCellText(kUnitList, row, kSizeColumn, entry.dimensions);
        fUnits.push_back(entry);
    }
    progress.Close();
    fUnitsLoaded = true;
    fUnitListView->Refresh();
    // Needs the complete list, as it turns the remembered id into the checked row.
    LinkUnit(fLinkId);
}

// Links the first unit with this id, ignoring case. An empty or unknown id leaves fLinkedRow at
// -1, which stands for no link and selects nothing; the preview is updated either way.
void StuecklisteZuweisenDialog::LinkUnit(const TXString& id)
{
    fLinkedRow = -1;
    for (size_t i = 0; i < fUnits.size() && !id.IsEmpty() && fLinkedRow < 0; ++i)
        if (fUnits[i].unitId.EqualNoCase(id.view()))
            fLinkedRow = int16_t(i);
    ShowSingleCheck(kUnitList, fLinkedRow, kLinkedColumn);
    if (fLinkedRow >= 0)
        SelectRowClamped(kUnitList, fLinkedRow);
    UpdateUnitPreview();
}

// A double click links the selected row, while a single click leaves the link alone. Ctrl is
// tested afterwards, so a double click with Ctrl held ends without a link.
void StuecklisteZuweisenDialog::OnUnitListEvent(bool doubleClick)
{
    if (doubleClick) {
        fLinkedRow = GetFirstSelectedRow(kUnitList);
        ShowSingleCheck(kUnitList, fLinkedRow, kLinkedColumn);
    }
    // Ctrl held: the part belongs to no unit.
    if (Host().Environment().modifierKeys.control) {
        fLinkedRow = -1;
        ShowSingleCheck(kUnitList, fLinkedRow, kLinkedColumn);
        if (fUnitPreview)
            fUnitPreview->ClearWith(fUnitRenderMode, fUnitViewMode);
        return;
    }
    UpdateSingleCheckColumn(kUnitList, fLinkedRow, kLinkedColumn);
    UpdateUnitPreview();
}

TXString StuecklisteZuweisenDialog::LinkedUnitId()
{
    // Until the units are read the shown link goes back unchanged.
    if (!fUnitsLoaded)
        return fLinkId;
    if (fLinkedRow < 0)
        return TXString();
    // The entry is found by the texts in the row, not by using the row as an index. A cell without
    // digits gives 0, which no entry has, as numbers start at 1. The names go through
    // MacCharsetCopy as when the list was filled, so both sides are in the same character set.
    const int32_t number = std::atoi(GetCellText(kUnitList, fLinkedRow, kNumberColumn).c_str());
    for (const UnitEntry& e : fUnits)
        if (e.number == number &&
            MacCharsetCopy(e.name).EqualNoCase(GetCellText(kUnitList, fLinkedRow, kNameColumn).view()) &&
            MacCharsetCopy(e.identifier).EqualNoCase(GetCellText(kUnitList, fLinkedRow, kIdentifierColumn).view()) &&
            e.dimensions.EqualNoCase(GetCellText(kUnitList, fLinkedRow, kSizeColumn).view()))
            return e.unitId;
    return TXString();
}

// ---- Project page ----

void StuecklisteZuweisenDialog::RefreshJobData()
{
    // Reads the job afresh from the document on each call. The position menu is rebuilt too, so
    // ShowCurrentObject and EditJobData select the position again afterwards.
    JobData job;
    job.LoadFromDocument();
    const auto orNone = [](const TXString& text, int16_t none) { return text.IsEmpty() ? Ctl(none) : text; };
    SetItemText(kProjectId, orNone(job.GetProjectID(), kCtlProjectIdNone));
    SetItemText(kCommission, orNone(job.GetProjectCommission(), kCtlProjectNone));
    SetItemText(kConstruction, orNone(job.GetProjectConstruction(), kCtlConstructionNone));
    const std::pair<int16_t, TXString> values[] = {
        {kAdministrator, job.GetAdministrator()}, {kDeliveryDate, job.GetDeliveryDate()},
        {kDeliveryWeek, job.GetDeliveryWeek()},   {kDeliveryYear, job.GetDeliveryYear()},
        {kCustomer, job.GetCustomerNumber()},     {kCompany, job.GetCompany()},
        {kSalutation, job.GetTitle()},            {kFirstName, job.GetFirstName()},
        {kLastName, job.GetLastName()},           {kStreet, job.GetStreetName()},
        {kPostalCode, job.GetPostalCode()},       {kCity, job.GetCity()}};
    for (const auto& [item, text] : values)
        SetItemText(item, text);
    JobPositionen positions;
    JobPositionenProcessor reader(positions);
    ProcessJobPositions(reader);
    // Sorted before copying, so that the menu and fPositions share one order. The menu starts with
    // the entry for none, which fPositions lacks: menu entry 3 is fPositions[2].
    positions.SortByNumber();
    fPositions.clear();
    TXStringArray entries;
    entries.Append(GetDialogCommonString(kCommonNoneQuoted));
    for (int16_t i = 0; i < positions.GetCount(); ++i) {
        const JobPosition p = positions.GetAt(i);
        fPositions.push_back(p.GetNumber());
        entries.Append(p.GetNumber() + " - " + p.GetDescription());
    }
    ClearChoices(kPosition);
    FillChoices(kPosition, entries, 0, 0);
}

void StuecklisteZuweisenDialog::SelectPosition(const TXString& number)
{
    for (size_t i = 0; i < fPositions.size(); ++i)
        if (fPositions[i].EqualNoCase(number.view())) {
            SelectChoice(kPosition, int16_t(i + 1));
            return;
        }
}

TXString StuecklisteZuweisenDialog::ChosenPosition()
{
    // Index 0, the entry for none, and a negative index both give an empty text. With three
    // positions, index 3 is the last valid one.
    const int16_t index = GetSelectedChoiceIndex(kPosition);
    return index > 0 && size_t(index) <= fPositions.size() ? fPositions[size_t(index) - 1] : TXString();
}

void StuecklisteZuweisenDialog::EditJobData()
{
    // Remembered as a number rather than an index, because the positions may be others, or in
    // another order, after editing.
    const TXString number = ChosenPosition();
    if (!AssignmentJobDataDialog::Run().IsRegistered() || !AssignmentJobDataDialog::Run()())
        return;
    RefreshJobData();
    SelectPosition(number);
}

// Size of the measured extent along the axis; an index other than 0 or 1 gives the z size.
double StuecklisteZuweisenDialog::AxisSize(char axis) const
{
    const int i = AxisIndex(axis);
    return i == 0 ? fExtent.size.x : i == 1 ? fExtent.size.y : fExtent.size.z;
}

// The order of steps matters: ShowRecordDimensions and DeriveAxisOrder need the measured fExtent,
// a possible move must happen before the record is read, and the part kinds must be filled before
// one is selected. Without an object the same path empties the fields and disables the panes.
void StuecklisteZuweisenDialog::ShowCurrentObject()
{
    SelectRowClamped(kObjectList, int16_t(fCurrent));
    const MCObjectHandle object = fCurrent < fObjects.GetCount() ? fObjects.GetAt(fCurrent).GetHandle() : nullptr;
    fSupported = object != nullptr;
    fExtent = MeasureAssignmentObject(object);
    // The move first: the message tells of the members that carry information after it.
    if (fSupported && Doc().GetObjectType(object) == ObjectType::kGroup && !HasCuttingListRecord(object))
        OfferMoveToGroup(object);
    SetObjectMessage(fSupported ? object : nullptr);
    CuttingListInfo record;
    CNCInfo nc;
    const bool found = fSupported && CollectCuttingListInfo(object, record, nc);
    FillPartKinds();
    FillGrains();
    // A new list for each object, because ReadAssignedFittings appends to what is there.
    fFittings = std::make_unique<FittingList>();
    if (fSupported)
        ReadAssignedFittings(object, *fFittings);
    FillFittings();
    if (found) {
        ShowObjectPageRecord(record);
        ShowFinish(record);
        SetItemText(kComment, record.GetRemark());
        ShowRecordDimensions(record);
        fLinkId = record.GetAssignmentName();
        RefreshJobData();
        SelectPosition(record.GetPosition());
    } else {
        SetItemText(kQuantity, TXString("1"));
        SetItemText(kArticle, TXString());
        SetItemText(kDescription, TXString());
        SetItemText(kComment, fSupported ? TXString() : GetDialogMessageString(kMsgNotAssignable));
        SelectChoice(kGrain, 0);
        // Has to be checked before DerivePartKind, which otherwise returns at once.
        SetItemChecked(kAutoPartKind, true);
        DerivePartKind();
        ShowFinish(CuttingListInfo());
        fPreviousArticle = TXString();
        fBoardGroup = TXString();
        fAutoDimensions = true;
        fStored[0] = fStored[1] = fStored[2] = 0;
        fLinkId = TXString();
        RefreshJobData();
        DeriveAxisOrder(fExtent, fAxes[0], fAxes[1], fAxes[2]);
        // No record yet: the default favourite, when there is one; the sizes are then the object's.
        if (fSupported) {
            CuttingListInfo defaults;
            defaults.SetAutoUpdate(true);
            fFavorites.LoadDefaultInto(defaults);
        }
        fStored[0] = fExtent.size.x;
        fStored[1] = fExtent.size.y;
        fStored[2] = fExtent.size.z;
        DeriveAxisOrder(fExtent, fAxes[0], fAxes[1], fAxes[2]);
    }
    // The comment is locked while there is nothing to comment on.
    EnableItem(kComment, fSupported);
    EnableItem(kObjectPane, fSupported);
    EnableItem(kProjectPane, fSupported);
    EnableItem(kFinishPane, fSupported);
    EnableItem(kFittingsPane, fSupported);
    // Before the units are read there is no row to check; FillUnitsOnFirstShow then links fLinkId
    // itself.
    if (fUnitsLoaded)
        LinkUnit(fLinkId);
    EnableItem(kApplyToAll, fSupported);
    EnableItem(kRemove, fSupported);
    EnableItem(1, fSupported);
    if (fSupported)
        UpdateControls();
    ShowDimensions(false);
    OnThicknessChanged();
}

void StuecklisteZuweisenDialog::ShowObjectPageRecord(const CuttingListInfo& record)
{
    const char grain = record.GetGrainCharacter();
    SelectChoice(kGrain, int16_t(grain == '1' ? 1 : grain == '2' ? 2 : 0));
    SetItemChecked(kAutoPartKind, record.GetAutoAssignPartKind());
    ShowPartKind(record);
    SetItemText(kQuantity, TXString() << record.GetQuantity());
    SetItemText(kArticle, record.GetArticleNo());
    SetItemText(kDescription, record.GetMaterialName());
    fPreviousArticle = record.GetArticleNo();
    fBoardGroup = record.GetMaterialGroup();
    // The group in the record has precedence. The board table is asked only when that is empty and
    // there is an article to look up.
    if (fBoardGroup.IsEmpty() && !fPreviousArticle.IsEmpty())
        fBoardGroup = GetBoardField(fPreviousArticle, Platten::kGroupId);
}

// Shows a record on the pages without writing to the object. The fittings and the unit link are
// not taken from it. The work is done on a copy, since the board is resolved before anything is
// shown and the caller's record must stay unchanged.
void StuecklisteZuweisenDialog::ApplyRecordToPages(const CuttingListInfo& record)
{
    if (!fSupported)
        return;
    CuttingListInfo copy(record);
    ResolveFavoriteBoard(copy);
    ShowObjectPageRecord(copy);
    ShowRecordDimensions(copy);
    ShowFinish(copy);
    SetItemText(kComment, copy.GetRemark());
    SelectPosition(copy.GetPosition());
    UpdateControls();
    ShowDimensions(false);
    OnThicknessChanged();
}

void StuecklisteZuweisenDialog::ShowRecordDimensions(const CuttingListInfo& record)
{
    fStored[0] = record.GetLength();
    fStored[1] = record.GetWidth();
    fStored[2] = record.GetThickness();
    // A negative size counts as not stored: 600, -1 and 19 turn automatic dimensions on even if
    // the record has them off.
    fAutoDimensions = record.GetAutoUpdate() || fStored[0] < 0 || fStored[1] < 0 || fStored[2] < 0;
    record.GetAxisOrder(fAxes[0], fAxes[1], fAxes[2]);
    // Flat objects are held to the 2D rule, others to the 3D rule, so fExtent must belong to the
    // current object. If the order fails, all three letters are replaced together, which keeps any
    // axis from occurring twice.
    const bool valid = fExtent.flat ? record.IsAxisOrderValid2D() : record.IsAxisOrderValid3D();
    if (!valid) {
        fAxes[0] = 'x';
        fAxes[1] = 'y';
        fAxes[2] = 'z';
    }
}

