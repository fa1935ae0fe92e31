// The assignment dialog's finish, fittings, linking and project pages.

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

// The class-table entry of parts that belong to no cabinet ("FreiesStuecklistenteil").
constexpr int32_t kFreePartClassEntry = 98;
// Also the start value of the automatic search in StorePartKind: a kind still equal to it after
// the loop counts as no match. A standard name with this same id therefore takes the free-part
// path too.
constexpr int16_t kFreePartKind = 12;
// A part kind of the user's own, named in the record.
constexpr int16_t kOwnPartKind = -99;

// Label, field and chooser of a covering or finishing row; the edge rows have a thickness before the
// article.
struct FinishRow {
    // All are dialog item numbers except text, which is the string number passed to Ctl. A
    // thickness of 0 means the row has no thickness field.
    int16_t label, text, thickness, field, chooser;
};
// HandleFinishEvent tells the two coverings from the three finishes by their field. A further
// covering row has to be added to that test as well, or it would open the chooser for finishes.
constexpr FinishRow kLeftRows[] = {{66, 19409, 0, StuecklisteZuweisenDialog::kInnerCovering,
                                    StuecklisteZuweisenDialog::kInnerCoveringChooser},
                                   {70, 19408, 0, StuecklisteZuweisenDialog::kOuterCovering,
                                    StuecklisteZuweisenDialog::kOuterCoveringChooser},
                                   {75, 19414, 0, StuecklisteZuweisenDialog::kFinish1,
                                    StuecklisteZuweisenDialog::kFinish1Chooser},
                                   {79, 19415, 0, StuecklisteZuweisenDialog::kFinish2,
                                    StuecklisteZuweisenDialog::kFinish2Chooser},
                                   {83, 19416, 0, StuecklisteZuweisenDialog::kFinish3,
                                    StuecklisteZuweisenDialog::kFinish3Chooser}};
// The position in this table is the edge number less one: ShowFinish and StoreFinish take row e as
// edge e + 1 of the record. Reordering the rows would move articles to other edges, while
// StoreFinish names the four thickness items one by one and would not follow.
constexpr FinishRow kEdgeRows[] = {
    {89, 19560, StuecklisteZuweisenDialog::kEdge1Thickness, StuecklisteZuweisenDialog::kEdge1,
     StuecklisteZuweisenDialog::kEdge1Chooser},
    {93, 19561, StuecklisteZuweisenDialog::kEdge2Thickness, StuecklisteZuweisenDialog::kEdge2,
     StuecklisteZuweisenDialog::kEdge2Chooser},
    {97, 19562, StuecklisteZuweisenDialog::kEdge3Thickness, StuecklisteZuweisenDialog::kEdge3,
     StuecklisteZuweisenDialog::kEdge3Chooser},
    {101, 19563, StuecklisteZuweisenDialog::kEdge4Thickness, StuecklisteZuweisenDialog::kEdge4,
     StuecklisteZuweisenDialog::kEdge4Chooser}};

}  // namespace

// Builds a pane with two groups side by side, coverings and finishes on the left, edges on the
// right. An item is created before it is placed against another, and the pane goes into the tab
// control and fPanes last, as in the other page methods.
void StuecklisteZuweisenDialog::CreateFinishPage()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = fDialogId;
    L.CreateGroupBox(d, kFinishPane, Ctl(kCtlFinishPage), false);
    L.CreateGroupBox(d, kFinishLeft, TXString(), false);
    L.SetFirstGroupItem(d, kFinishPane, kFinishLeft);
    L.CreateGroupBox(d, kFinishRight, TXString(), false);
    L.SetRightItem(d, kFinishLeft, kFinishRight, 10, 0);
    const auto rows = [&](int16_t group, const FinishRow* begin, const FinishRow* end) {
        int16_t above = 0;
        for (const FinishRow* r = begin; r != end; ++r) {
            L.CreateStaticText(d, r->label, Ctl(r->text), 16);
            if (above == 0)
                L.SetFirstGroupItem(d, group, r->label);
            else
                L.SetBelowItem(d, above, r->label, 0, 0);
            // left is the item the next one attaches to. For the first edge the chain is label 89,
            // thickness, field, chooser; for label 66, which has no thickness, the field follows
            // the label directly.
            int16_t left = r->label;
            if (r->thickness) {
                L.CreateEditReal(d, r->thickness, kEditKindDimension, 0, 10);
                L.SetRightItem(d, left, r->thickness, 0, 0);
                left = r->thickness;
            }
            L.CreateEditText(d, r->field, TXString(), 30);
            L.SetRightItem(d, left, r->field, 0, 0);
            L.CreateImagePushButton(d, r->chooser, kLayoutDefaultWidth, TXString(kMagnifierImage));
            L.SetRightItem(d, r->field, r->chooser, 0, 0);
            above = r->label;
        }
    };
    rows(kFinishLeft, std::begin(kLeftRows), std::end(kLeftRows));
    rows(kFinishRight, std::begin(kEdgeRows), std::end(kEdgeRows));
    L.AddTabPane(d, kTabControl, kFinishPane);
    fPanes.push_back(kFinishPane);
}

// Puts the texts in as the record holds them, while StoreFinish brings them back through
// FromDialogText. ShowCurrentObject also passes a freshly constructed record here to reset the
// page for an object that has none.
void StuecklisteZuweisenDialog::ShowFinish(const CuttingListInfo& record)
{
    SetItemText(kInnerCovering, record.GetCovering1());
    SetItemText(kOuterCovering, record.GetCovering2());
    SetItemText(kFinish1, record.GetLaminate(1));
    SetItemText(kFinish2, record.GetLaminate(2));
    SetItemText(kFinish3, record.GetLaminate(3));
    for (int e = 0; e < 4; ++e) {
        SetItemText(kEdgeRows[e].field, record.GetEdge(e + 1));
        SetDimensionValue(kEdgeRows[e].thickness, record.GetEdgeThickness(e + 1));
    }
}

// Writes back the same nine texts and four thicknesses that ShowFinish displays; a field added to
// one has to be added to the other. The thicknesses come from their own fields rather than from
// the edge table, so a value typed by hand is kept.
void StuecklisteZuweisenDialog::StoreFinish(CuttingListInfo& record)
{
    const auto text = [&](int16_t item) { return FromDialogText(GetItemText(item)); };
    record.SetCovering1(text(kInnerCovering).c_str());
    record.SetCovering2(text(kOuterCovering).c_str());
    record.SetLaminate(1, text(kFinish1).c_str());
    record.SetLaminate(2, text(kFinish2).c_str());
    record.SetLaminate(3, text(kFinish3).c_str());
    for (int e = 0; e < 4; ++e)
        record.SetEdge(e + 1, text(kEdgeRows[e].field).c_str());
    record.SetEdgeThicknesses(GetDimensionValue(kEdge1Thickness), GetDimensionValue(kEdge2Thickness),
                              GetDimensionValue(kEdge3Thickness), GetDimensionValue(kEdge4Thickness));
}

// Expects the article in stored form, not as dialog text. If the field shows 2, an empty article
// makes it 0, an article listed with 1 makes it 1, and an unlisted one leaves 2.
void StuecklisteZuweisenDialog::UpdateEdgeThickness(int16_t thicknessItem, const TXString& article)
{
    if (article.IsEmpty()) {
        SetDimensionValue(thicknessItem, 0);
        return;
    }
    // An article the edge table does not know keeps the thickness.
    const double thickness = Kanten::GetThicknessById(article, 0);
    if (thickness != 0)
        SetDimensionValue(thicknessItem, thickness);
}

// Returns true once the item is one this page has to act on, even if its chooser was cancelled,
// and false for everything else. Typing in an edge field is handled because the thickness depends
// on it; typing in a covering or finish field has no such effect and gives false.
bool StuecklisteZuweisenDialog::HandleFinishEvent(int16_t item)
{
    for (const FinishRow& r : kEdgeRows) {
        if (item == r.field) {
            UpdateEdgeThickness(r.thickness, FromDialogText(GetItemText(r.field)));
            return true;
        }
        if (item == r.chooser) {
            KantenAuswahlDialog chooser(FromDialogText(GetItemText(r.field)), GetDimensionValue(kThickness));
            if (chooser.Run()) {
                SetItemText(r.field, MakeDialogText(chooser.GetSelection()));
                UpdateEdgeThickness(r.thickness, chooser.GetSelection());
            }
            return true;
        }
    }
    for (const FinishRow& r : kLeftRows) {
        if (item != r.chooser)
            continue;
        const TXString current = FromDialogText(GetItemText(r.field));
        const bool covering = r.field == kInnerCovering || r.field == kOuterCovering;
        // Held by the base class, as both kinds are run and read in the same way. Destroying them
        // through this pointer requires a virtual destructor in MaterialAuswahlDialog.
        std::unique_ptr<MaterialAuswahlDialog> chooser;
        if (covering)
            chooser = std::make_unique<BelagAuswahlDialog>(current);
        else
            chooser = std::make_unique<BeschichtungenAuswahlDialog>(current);
        if (chooser->Run())
            SetItemText(r.field, MakeDialogText(chooser->GetSelection()));
        return true;
    }
    return false;
}

// ---- Fittings page ----

// As stored, as the lists read a loose object's fittings: a catalogue refresh here would be written back
// over the stored values on OK (and leave a record older than the supplier fields without its supplier).
void ReadAssignedFittings(MCObjectHandle object, FittingList& list)
{
    // Appends to list without emptying it, so a caller that wants just this object's fittings
    // passes a new list. Data objects under kObjectTag can hold other kinds of record, which the
    // tag test skips.
    const CADObject owner(object);
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag)) {
        if (ReadRecordTag(d) != FittingRecord::kTag)
            continue;
        FittingRecord record;
        DataObject stored = d;
        record.ReadFromStored(stored);
        list.Add(record);
    }
}

// Replaces the object's whole set of fittings with list; an empty list just removes the old ones.
// Other records under the same object tag stay, since only those with the fitting tag are
// collected.
void WriteAssignedFittings(MCObjectHandle object, FittingList& list)
{
    CADObject owner(object);
    // Collected first and removed in a second pass, because the walk needs the current data object
    // to find the next one.
    std::vector<DataObject> old;
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag))
        if (ReadRecordTag(d) == FittingRecord::kTag)
            old.push_back(d);
    for (const DataObject& d : old)
        owner.RemoveDataObject(d);
    // Each new data object goes before the earlier ones: the last first, so they read in list order.
    for (int16_t i = list.GetCount(); i-- > 0;) {
        // With fittings A, B, C the index runs 2, 1, 0 and C is written first, then B, then A. A
        // ends up in front, and ReadAssignedFittings gets A, B, C again.
        DataObject data = owner.AddDataObject(CuttingListInfo::kObjectTag, FittingRecord::kRecordSize);
        if (data.IsValid())
            list.GetAt(i)->WriteToStored(data);
    }
}

void StuecklisteZuweisenDialog::CreateFittingsPage()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = fDialogId;
    L.CreateGroupBox(d, kFittingsPane, Ctl(kCtlFittingsPage), false);
    // FillFittings writes article, description, supplier and quantity to columns 0 to 3.
    // DeleteSelectedFittings reads the article back from column 0, so that column cannot be moved
    // without changing both.
    L.CreateListBrowser(d, kFittingsList, 110, 15);
    L.SetFirstGroupItem(d, kFittingsPane, kFittingsList);
    L.CreatePushButton(d, kDeleteFitting, Ctl(kCtlDelete));
    L.SetBelowItem(d, kFittingsList, kDeleteFitting, 0, 0);
    L.CreatePushButton(d, kEditFittings, Ctl(kCtlEditFittings));
    L.SetRightItem(d, kDeleteFitting, kEditFittings, 0, 0);
    L.AddTabPane(d, kTabControl, kFittingsPane);
    fPanes.push_back(kFittingsPane);
}

// The supplier of the first priced catalogue table, in the tables' fixed order, that has the article.
TXString SupplierOfArticle(const TXString& id)
{
    if (id.IsEmpty())
        return TXString();
    for (int16_t destination = 0; destination <= kLastArticleTable; ++destination) {
        // A null table is skipped. The tables are created anew on every call and FillFittings
        // calls this once per row, so each article that is in none of them costs a full pass.
        std::unique_ptr<SalesInfoInterface> table(CreateArticleTable(destination));
        if (table && table->FindById(id))
            return table->GetSupplier();
    }
    return TXString();
}

void StuecklisteZuweisenDialog::FillFittings()
{
    ClearList(kFittingsList);
    for (int16_t i = 0; fFittings && i < fFittings->GetCount(); ++i) {
        const FittingRecord& f = *fFittings->GetAt(i);
        const int16_t row = InsertRow(kFittingsList, i);
        SetCellText(kFittingsList, row, 0, MakeDialogText(f.GetArticleId()));
        SetCellText(kFittingsList, row, 1, MakeDialogText(f.GetDescription()));
        // Looked up in the catalogue for display; the fitting record itself is not changed by it.
        SetCellText(kFittingsList, row, 2, MakeDialogText(SupplierOfArticle(f.GetArticleId())));
        SetCellText(kFittingsList, row, 3, TXString::Formatted("%d", int(f.GetQuantity())));
    }
    EnableItem(kDeleteFitting, false);
}

// Removes from fFittings while the list browser keeps its rows until the final FillFittings. The
// row numbers therefore stay valid throughout the loop, although the indexes of the fittings
// shift.
void StuecklisteZuweisenDialog::DeleteSelectedFittings()
{
    if (!fFittings)
        return;
    // By article, one fitting per selected row.
    for (int16_t row = 0; row < GetRowCount(kFittingsList); ++row) {
        if (!Layouts().IsRowSelected(fDialogId, kFittingsList, row))
            continue;
        // Column 0 was filled through MakeDialogText, so the text is turned back before it is
        // compared with the stored article.
        const TXString article = FromDialogText(GetCellText(kFittingsList, row, 0));
        for (int16_t i = 0; i < fFittings->GetCount(); ++i)
            if (fFittings->GetAt(i)->GetArticleId().EqualNoCase(article.view())) {
                fFittings->RemoveAt(i);
                break;
            }
    }
    // The selection is not put back: its rows now hold the fittings after the deleted ones, and a second
    // Delete would take fittings never chosen.
    FillFittings();
}

// The editor works on fFittings through a plain pointer while this dialog keeps the ownership, so
// the list must not be replaced during Run. This method changes the list in memory and writes
// nothing to the object.
void StuecklisteZuweisenDialog::EditFittings()
{
    if (!fFittings)
        return;
    AllgemeinerBeschlaegeDialog edit(nullptr, FittingRecord::kTag, nullptr);
    edit.SetFittingList(fFittings.get());
    if (edit.Run())
        FillFittings();
}

// Leaves the unit list empty; FillUnitsOnFirstShow fills it later, because that takes a walk
// through the whole drawing.
void StuecklisteZuweisenDialog::CreateLinkingPage()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = fDialogId;
    L.CreateGroupBox(d, kLinkPane, Ctl(kCtlLinkingPage), false);
    L.CreateListBrowser(d, kUnitList, 70, 17);
    L.SetFirstGroupItem(d, kLinkPane, kUnitList);
    L.CreatePullDownMenu(d, kUnitRenderMode, 35);
    L.SetRightItem(d, kUnitList, kUnitRenderMode, 0, 0);
    L.CreatePullDownMenu(d, kUnitView, 35);
    L.SetBelowItem(d, kUnitRenderMode, kUnitView, 0, 0);
    L.CreateSymbolDisplay(d, kUnitPreview, TXString(), 160, 160, 5, 2, 7);
    L.SetBelowItem(d, kUnitView, kUnitPreview, 0, 0);
    L.CreateCheckBox(d, kPreviewLinked, Ctl(kCtlPreviewLinked));
    L.SetBelowItem(d, kUnitList, kPreviewLinked, 0, 0);
    L.AddTabPane(d, kTabControl, kLinkPane);
    fPanes.push_back(kLinkPane);
}

// Job data appears as static text that RefreshJobData fills in. The position menu is the only
// value chosen directly on this page.
void StuecklisteZuweisenDialog::CreateProjectPage()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = fDialogId;
    L.CreateGroupBox(d, kProjectPane, Ctl(kCtlProjectPage), false);
    L.CreateGroupBox(d, kProjectLeft, TXString(), false);
    L.SetFirstGroupItem(d, kProjectPane, kProjectLeft);
    L.CreatePushButton(d, kProjectButton, Ctl(kCtlProjectId));
    L.SetFirstGroupItem(d, kProjectLeft, kProjectButton);
    L.CreateStaticText(d, kProjectId, TXString(), 15);
    L.SetRightItem(d, kProjectButton, kProjectId, 0, 0);
    // Label and value rows, one below the other.
    struct Row {
        int16_t label, text, value, width;
    };
    // Chains label and value rows downwards. With first true the first label opens the group and
    // above is not used; with first false it goes below above, as on the left, where the project
    // button already opens the group.
    const auto rows = [&](int16_t above, std::initializer_list<Row> list, bool first, int16_t group) {
        for (const Row& r : list) {
            L.CreateStaticText(d, r.label, Ctl(r.text), 16);
            if (first)
                L.SetFirstGroupItem(d, group, r.label);
            else
                L.SetBelowItem(d, above, r.label, 0, 0);
            first = false;
            L.CreateStaticText(d, r.value, TXString(), r.width);
            L.SetRightItem(d, r.label, r.value, 0, 0);
            above = r.label;
        }
        return above;
    };
    const int16_t last = rows(kProjectButton,
                              {{kCommissionLabel, kCtlProject, kCommission, 25},
                               {kConstructionLabel, kCtlConstructionLabel, kConstruction, 50},
                               {kAdministratorLabel, kCtlInCharge, kAdministrator, 30},
                               {kDeliveryLabel, kCtlDeliveryDate, kDeliveryDate, 30},
                               {kWeekLabel, kCtlWeekYear, kDeliveryWeek, 6}},
                              false, kProjectLeft);
    (void)last;
    // A Row has room for one value, so the separator and the year are attached by hand to the
    // right of the week. The city is attached to the postal code in the same way further down.
    L.CreateStaticText(d, kWeekSeparator, TXString("/"), 1);
    L.SetRightItem(d, kDeliveryWeek, kWeekSeparator, 0, 0);
    L.CreateStaticText(d, kDeliveryYear, TXString(), 8);
    L.SetRightItem(d, kWeekSeparator, kDeliveryYear, 0, 0);
    L.CreateGroupBox(d, kProjectRight, TXString(), false);
    L.SetRightItem(d, kProjectLeft, kProjectRight, 0, 0);
    rows(0,
         {{kCustomerLabel, kCtlCustomerId, kCustomer, 30},
          {kCompanyLabel, kCtlCompany, kCompany, 30},
          {kSalutationLabel, kCtlSalutation, kSalutation, 30},
          {kFirstNameLabel, kCtlFirstName, kFirstName, 30},
          {kLastNameLabel, kCtlLastName, kLastName, 30},
          {kStreetLabel, kCtlAddress, kStreet, 30},
          {kCityLabel, kCtlZipCity, kPostalCode, 10}},
         true, kProjectRight);
    L.CreateStaticText(d, kCity, TXString(), 20);
    L.SetRightItem(d, kPostalCode, kCity, 0, 0);
    L.CreateStaticText(d, kPositionLabel, Ctl(kCtlItem), 16);
    L.SetBelowItem(d, kProjectLeft, kPositionLabel, 0, 0);
    L.CreatePullDownMenu(d, kPosition, 90);
    L.SetRightItem(d, kPositionLabel, kPosition, 0, 0);
    L.AddTabPane(d, kTabControl, kProjectPane);
    fPanes.push_back(kProjectPane);
}

// ---- part kind ----

void StuecklisteZuweisenDialog::FillPartKinds()
{
    // The entries are the sorted standard names, a "-" and then the user's own kinds. With 20
    // standard names, 0 to 19 are standard, 20 is the separator and own kinds start at 21;
    // StorePartKind relies on exactly this split.
    LWTXStringArray kinds(GetAllConstructionGroupNames());
    kinds.Sort();
    // Taken before the separator is appended, so it is both the count of standard names and the
    // index of the separator.
    fStandardPartKinds = kinds.GetSize();
    kinds.Append(TXString("-"));
    TXStringArray own;
    CustomUnitGroupsLoader(nullptr, own).Load();
    for (const TXString& name : own)
        kinds.Append(name);
    fPartKinds = kinds;
    ClearChoices(kPartKind);
    FillChoices(kPartKind, kinds, 0, 0);
}

void StuecklisteZuweisenDialog::FillGrains()
{
    // The order is tied to ShowObjectPageRecord, which selects entry 1 for grain '1', entry 2 for
    // '2' and entry 0 for everything else.
    TXStringArray grains;
    for (int16_t id : {kCtlStraight, kCtlAcross, kCtlNoGrain})
        grains.Append(Ctl(id));
    ClearChoices(kGrain);
    FillChoices(kGrain, grains, 0, 0);
}

void StuecklisteZuweisenDialog::ShowPartKind(const CuttingListInfo& record)
{
    TXString name;
    if (record.GetPartType() == kOwnPartKind) {
        name = record.GetCustomKindName();
        bool listed = false;
        for (const TXString& k : fPartKinds)
            listed = listed || k == name;
        // An own kind that is not in the menu is added at the end. It lands behind the separator,
        // so StorePartKind still reads it as an own kind and fStandardPartKinds stays right.
        if (!listed) {
            fPartKinds.Append(name);
            ClearChoices(kPartKind);
            FillChoices(kPartKind, fPartKinds, 0, 0);
        }
    } else {
        name = GetConstructionGroupName(record.GetPartType());
    }
    for (size_t i = 0; i < fPartKinds.GetSize(); ++i)
        if (fPartKinds.GetAt(i) == name) {
            SelectChoice(kPartKind, int16_t(i));
            return;
        }
    SelectChoice(kPartKind, 0);
}

// object may be null, which DerivePartKind uses to work out the kind without touching the drawing.
void StuecklisteZuweisenDialog::StorePartKind(CuttingListInfo& record, MCObjectHandle object)
{
    // A free part orders its board by its own article number, however it became one.
    const auto freePart = [&] {
        record.SetPartType(kFreePartKind);
        record.SetOrderNumber(FromDialogText(GetItemText(kArticle)).c_str());
        if (object)
            CADObject(object).SetClass(DediroVedodir::Instance()->GetClassID(kFreePartClassEntry, true));
    };
    if (IsItemChecked(kAutoPartKind)) {
        // By the description, ignoring case; no match is a free part.
        const TXString description = FromDialogText(GetItemText(kDescription));
        int32_t kind = kFreePartKind;
        // Only the standard names are searched, so a description that equals nothing but an own
        // kind's name gives a free part. The loop does not stop at a hit: of several names
        // differing only in case, the last would win.
        for (size_t i = 0; i < fStandardPartKinds; ++i)
            if (fPartKinds.GetAt(i).EqualNoCase(description.view()))
                kind = FindConstructionGroupId(fPartKinds.GetAt(i));
        if (kind == kFreePartKind) {
            freePart();
            return;
        }
        record.SetPartType(int16_t(kind));
        if (object)
            CADObject(object).SetClass(GetConstructionGroupClass(kind));
        return;
    }
    // With 20 standard names, index 5 is stored as a standard kind and 23 as an own kind with its
    // name. No selection, or index 20, the separator, makes the part a free one.
    const int16_t index = GetSelectedChoiceIndex(kPartKind);
    if (index < 0) {
        freePart();
    } else if (size_t(index) < fStandardPartKinds) {
        record.SetPartType(int16_t(FindConstructionGroupId(fPartKinds.GetAt(size_t(index)))));
    } else if (size_t(index) > fStandardPartKinds) {
        record.SetPartType(kOwnPartKind);
        record.SetCustomKindName(fPartKinds.GetAt(size_t(index)).c_str());
    } else {
        freePart();
    }
}

void StuecklisteZuweisenDialog::ChooseArticle()
{
    PlattenAuswahlDialog chooser(FromDialogText(GetItemText(kArticle)), GetDimensionValue(kThickness));
    if (!chooser.Run())
        return;
    SetItemText(kArticle, MakeDialogText(chooser.GetSelection()));
    OnArticleChanged();
}

void StuecklisteZuweisenDialog::PickDescription()
{
    StuecklisteZuweisenHilfsBezeichnungDialog picker(FromDialogText(GetItemText(kDescription)));
    if (!picker.Run())
        return;
    SetItemText(kDescription, MakeDialogText(picker.GetResult()));
    // DerivePartKind reads the description from its field, so the field has to be set first.
    DerivePartKind();
}

void StuecklisteZuweisenDialog::PickPartKind()
{
    StuecklisteZuweisenHilfsBaugruppeDialog picker(GetSelectedChoiceText(kPartKind));
    if (!picker.Run())
        return;
    // The picker may have added or removed the user's own kinds.
    FillPartKinds();
    // Selected by text, because the refill may have moved the entries and an old index could point
    // to another kind.
    SelectChoiceByText(kPartKind, picker.GetResult());
}

// Runs the automatic choice on a throwaway record and shows the result in the menu, so the user
// sees the kind before anything is stored. With the box unchecked the menu keeps its choice.
void StuecklisteZuweisenDialog::DerivePartKind()
{
    if (!IsItemChecked(kAutoPartKind))
        return;
    CuttingListInfo scratch;
    StorePartKind(scratch, nullptr);
    ShowPartKind(scratch);
}

// ---- Linking page ----

