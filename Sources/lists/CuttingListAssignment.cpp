/*
 * Attaches cutting-list records to selected drawing objects through a dialog that edits one object
 * at a time. The command checks the plan rotation and the selection; the dialog then shows the
 * current object's record on its pages, and choosing another row, or OK, collects the pages into a
 * record and writes it to the object. Between showing and storing, the pages together with the
 * members for axes, board group, link and fittings are the working state, so an object must be
 * stored before the next is shown. "Apply to All" and Remove write to the drawing at once, without
 * waiting for OK.
 */
#include "lists/CuttingListAssignment.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/DialogPreferences.h"
#include "core/LWTXString.h"
#include "core/LWTXStringArray.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "hostobjects/CADObject.h"
#include "hostobjects/VWSelection.h"
#include "lists/AssignmentPickers.h"
#include "lists/DrawnPartTracking.h"
#include "model/CabinetUnit.h"
#include "model/CarcassRecord.h"
#include "model/CNCInfo.h"
#include "model/ConstructionGroups.h"
#include "database/Kanten.h"
#include "core/SalesInfoInterface.h"
#include "lists/ArticleTables.h"
#include "database/ListBrowserColumn.h"
#include "database/ListBrowserView.h"
#include "dialogs/VWProgressDialog.h"
#include "geometry/Extended2DPoly.h"
#include "fittings/AllgemeinerBeschlaegeDialog.h"
#include "hostobjects/FittingRecord.h"
#include "model/FittingList.h"
#include "model/RecordTag.h"
#include "materials/MatSaveDialog.h"
#include "materials/MaterialAuswahlDialog.h"
#include "materials/MaterialPopup.h"
#include "core/ProgramFolders.h"
#include "model/CuttingListInfo.h"
#include "model/CuttingListInfoObjects.h"
#include "model/DediroVedodir.h"
#include "model/JobData.h"
#include "model/JobPositionen.h"
#include "model/Platten.h"
#include "model/UnitObjectRecords.h"
#include "sdk/HostEnvironment.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostTraversal.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }
IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// The preview of any drawing object: a host copy of it in a temporary symbol of its own name.
class AssignmentPreviewControl : public ResourceDisplayControl {
public:
    // Keeps the pointer and not a copy of the characters, so the name must live as long as the
    // control; the dialog passes string literals.
    explicit AssignmentPreviewControl(const char* symbolName) : fSymbolName(symbolName) {}
    bool HandlesType(int16_t) const override { return true; }
    MCObjectHandle CreatePreviewObject(MCObjectHandle object) override { return Doc().DuplicateObject(object); }
    TXString PreviewSymbolName() const override { return fSymbolName; }

private:
    const char* fSymbolName;
};

// A check-mark column with a title: its images are drawn by the dialog.
class TitledCheckColumn : public ListBrowserColumn {
public:
    explicit TitledCheckColumn(const TXString& title) { fTitle = title; }
};

// The host's icon of the Object page's message lines.
constexpr int32_t kMessageIconImage = 11201;

// Key prefixes that keep the settings of the three lists apart in one preferences file. A changed
// prefix leaves the values stored under the old one unread.
const TXString kObjectListPrefix("ObjectList");
const TXString kFittingsListPrefix("Beschlaege");
const TXString kUnitListPrefix("Zuordnen");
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
    {149, 1289}};

constexpr int16_t kMsgRotatedPlan = 18214, kMsgResetRotation = 18215, kMsgMixedSelection = 18227,
                  kMsgUnsupportedSkipped = 18228, kMsgNotAssignable = 18236, kMsgSelectValidTypes = 18237,
                  kMsgSizeUnknown = 20058, kMsgSymbolHoldsInformation = 20083, kMsgGroupSizeUnknown = 19564,
                  kMsgGroupHoldsInformationLine = 19565, kMsgGroupHoldsInformation = 20082, kMsgOneMemberInformed = 18240, kMsgMoveFromMember = 18241,
                  kMsgFirstMemberInformed = 18244, kMsgMayMoveFromFirst = 18251, kMsgShelfDoesNotFit = 18254,
                  kMsgShelfAdvice = 18255;
// The part kind of an adjustable shelf.
constexpr int16_t kAdjustableShelfKind = 2;
constexpr int16_t kCtlMove = 28139, kCtlRetain = 28140;
constexpr int16_t kTitleAssignment = 28120;
constexpr int16_t kCtlQuantity = 19341, kCtlArticle = 19349, kCtlDescription = 19426, kCtlLength = 19357,
                  kCtlWidth = 19367, kCtlThickness = 19354, kCtlAutoDimensions = 19394, kCtlObjectList = 28110,
                  kCtlObjectData = 28111, kCtlComment = 28112, kCtlApplyToAll = 28113, kCtlRemove = 28114,
                  kCtlObjects = 28115, kCtlType = 28116, kCtlAxisX = 28117, kCtlObjectPage = 28121;
constexpr int16_t kCtlFinishPage = 19568, kCtlFittingsPage = 20066, kCtlFittingArticle = 20064,
                  kCtlFittingDescription = 20063, kCtlFittingSupplier = 20065, kCtlFittingAmount = 20062,
                  kCtlEditFittings = 20059;
constexpr int16_t kCtlLinkingPage = 20049, kCtlProjectPage = 19366, kCtlLinked = 20054, kCtlNumber = 19358,
                  kCtlUnitName = 20056, kCtlIdentifier = 20057, kCtlDimensions = 20055, kCtlPreviewLinked = 19351,
                  kCtlProjectId = 20001, kCtlProject = 19704, kCtlConstructionLabel = 19404, kCtlInCharge = 20084,
                  kCtlDeliveryDate = 19623, kCtlWeekYear = 19760, kCtlCustomerId = 19719, kCtlCompany = 19619,
                  kCtlSalutation = 19338, kCtlFirstName = 20302, kCtlLastName = 19940, kCtlAddress = 20156,
                  kCtlZipCity = 19975, kCtlItem = 19996, kCtlProjectIdNone = 20073, kCtlProjectNone = 20071,
                  kCtlConstructionNone = 20072;
constexpr int16_t kCommonNoneQuoted = 21678;
constexpr int16_t kCtlSaveFavorite = 28122, kCtlEditFavorites = 28123;
constexpr int16_t kMsgFavoriteNotLoaded = 18246, kMsgFavoriteCheckFile = 18247, kMsgFavoriteNotCreated = 18248,
                  kMsgFavoriteCheckRights = 18249;
const char* const kDefaultFavoriteFile = "MiscPartMaterial.txt";
const char* const kMagnifierImage = "lindwerk/Frontend/MagnifierGlass.png";
constexpr int16_t kCtlAutoPartKind = 19698, kCtlUnitPart = 20081, kCtlGrain = 19355, kCtlStraight = 19368,
                  kCtlAcross = 19352, kCtlNoGrain = 19356;
// The class-table entry of parts that belong to no cabinet ("FreiesStuecklistenteil").
constexpr int32_t kFreePartClassEntry = 98;
constexpr int16_t kFreePartKind = 12;
// A part kind of the user's own, named in the record.
constexpr int16_t kOwnPartKind = -99;

// For these types the bounds supply length and width, while the thickness comes from the record or
// the field. The axis order, the enabled fields and "Apply to All" all branch on this.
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
    // On false the description is left as it was, so callers may read it only after true.
    if (id.IsEmpty())
        return false;
    Platten table;
    if (!table.FindById(id))
        return false;
    description = table.GetDescription();
    return true;
}

// Every letter other than y and z counts as x, so the result is a valid index from 0 to 2.
int AxisIndex(char axis) { return axis == 'y' ? 1 : axis == 'z' ? 2 : 0; }

// A favourite's alert: the message with the file's full path, every backslash spaced out.
void AlertFavoriteFile(int16_t message, int16_t advice, const TXString& path)
{
    TXString shown = GetFavoritesFilePath(path);
    shown.ReplaceExact("\\", " \\ ");
    TXString text = GetDialogMessageString(message);
    text.ReplaceExact("%s", shown.view());
    ShowCriticalAlert(text, GetDialogMessageString(advice));
}

// Favourites the user names lie in this sub-folder; the default favourite is addressed by its bare
// file name instead.
TXString FavoritePath(const TXString& fileName) { return GetNameString(kNameMiscPartMaterials) + "\\" + fileName; }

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
    // True for an empty list as well; AssignCuttingListInfoToSelection has turned an empty
    // selection away before it asks.
    return std::all_of(objects.begin(), objects.end(), [](MCObjectHandle h) { return IsAssignableObject(h); });
}

bool HasCuttingListInfoInside(MCObjectHandle container)
{
    // Looks at the members and not at the container itself, depth first, and stops at the first
    // record. Nested groups are entered directly, symbol instances through their definition. A
    // null container has no members and answers false.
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

namespace {

// A group without a record whose first member alone, or one other member alone, carries one: on "Move"
// that member's record and fittings go to the group; the member keeps its NC information.
void OfferMoveToGroup(MCObjectHandle group)
{
    MCObjectHandle first = Doc().FirstMember(group);
    if (!first)
        return;
    const bool firstInformed = HasCuttingListRecord(first);
    MCObjectHandle other = nullptr;
    int others = 0;
    // The counter's old value is 0 at the first informed member alone, so "other" keeps that one
    // while the count goes on. With records on the third and fifth member, "other" is the third
    // and the count is 2.
    for (MCObjectHandle m = Doc().NextObject(first); m; m = Doc().NextObject(m))
        if (HasCuttingListRecord(m) && others++ == 0)
            other = m;
    MCObjectHandle member = nullptr;
    int16_t text = 0, advice = 0;
    // An offer needs exactly one informed member, because the group takes one record. First plain
    // and one other informed: that other one. First informed and no other: the first. Records on
    // both the first and the third member: no offer.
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
    // The fittings are read before RemoveCuttingListRecords runs on the member, since that takes
    // the fitting records along with the cutting-list record.
    FittingList fittings;
    ReadAssignedFittings(member, fittings);
    // Both objects change, the member losing its record and the group gaining one, so each has its
    // own tracker. They are built before the first change, and Rewrite follows after the last.
    const TrackedDrawnPart memberBefore(member), groupBefore(group);
    RemoveCuttingListRecords(CADObject(member));
    WriteCuttingListInfo(CADObject(group), record, nc);
    WriteAssignedFittings(group, fittings);
    memberBefore.Rewrite();
    groupBefore.Rewrite();
}

}  // namespace

AssignmentExtent MeasureAssignmentObject(MCObjectHandle object)
{
    AssignmentExtent extent;
    if (!object)
        return extent;
    // Set before the bounds are asked for, so a flat object is known as flat even when its size is
    // not.
    extent.flat = IsFlatType(Doc().GetObjectType(object));
    WorldCube cube;
    if (!Doc().Get3DBounds(object, cube))
        return extent;
    extent.size = WorldPt3(cube.maxX - cube.minX, cube.maxY - cube.minY, cube.maxZ - cube.minZ);
    // One side above zero is enough: a line-like 600 x 0 x 0 counts as known, 0 x 0 x 0 does not.
    extent.known = extent.size.x > 0 || extent.size.y > 0 || extent.size.z > 0;
    return extent;
}

void DeriveAxisOrder(const AssignmentExtent& extent, char& length, char& width, char& thickness)
{
    const double sizes[3] = {extent.size.x, extent.size.y, extent.size.z};
    char axes[3] = {'x', 'y', 'z'};
    const int count = extent.flat ? 2 : 3;
    // Largest side first; equal sides keep the order x, y, z because the sort is stable. A solid
    // of 600 x 800 x 19 gives y, x, z. For a flat object two letters are sorted and z stays the
    // thickness, so 400 x 900 gives y, x, z too.
    std::stable_sort(axes, axes + count, [&](char a, char b) { return sizes[AxisIndex(a)] > sizes[AxisIndex(b)]; });
    length = axes[0];
    width = axes[1];
    thickness = axes[2];
}

// ---- favourites ----

void ResolveFavoriteBoard(CuttingListInfo& record)
{
    // The material group goes before the article: it leads to the board of the same group in the
    // thickness the record holds, which ChooseFavorite took from the field. The article is tried
    // when there is no group. If no board is found the article stays, and a missing group is
    // filled in from whatever article results.
    const TXString group = record.GetMaterialGroup();
    const TXString article = record.GetArticleNo();
    TXString board;
    if (!group.IsEmpty())
        board = FindBoardIdByGroupAndThickness(group, record.GetThickness());
    else if (!article.IsEmpty())
        board = GetBoardIdForThickness(article, record.GetThickness());
    if (!board.IsEmpty())
        record.SetArticleNo(board.c_str());
    if (group.IsEmpty() && !record.GetArticleNo().IsEmpty())
        record.SetMaterialGroup(GetBoardField(record.GetArticleNo(), Platten::kGroupId).c_str());
}

StuecklisteZuweisenVorgabePopup::StuecklisteZuweisenVorgabePopup() { SetFolder(GetNameString(kNameMiscPartMaterials)); }

void StuecklisteZuweisenVorgabePopup::SelectionChanged(CuttingListInfo& record)
{
    // The target is set for the length of this call. LoadPreset and LoadDefault take it and clear
    // it before loading, so a call of theirs at another time finds null and answers false.
    fTarget = &record;
    OnChoice();
    fTarget = nullptr;
}

bool StuecklisteZuweisenVorgabePopup::Accept(const TXString& fileName)
{
    // A search from the end limited to position 0 is a test for the prefix. Capitals matter, and
    // what follows the prefix does not: "CLI_a.txt" is refused, "cli_a.txt" accepted.
    const std::string& name = fileName.bytes();
    return name.rfind("CLI", 0) != 0 && name.rfind("STLI", 0) != 0;
}

void StuecklisteZuweisenVorgabePopup::Refill(const TXString& /*unused*/) { Fill(fFolder, true, true); }

bool StuecklisteZuweisenVorgabePopup::LoadPreset(const TXString& fileName)
{
    CuttingListInfo* record = fTarget;
    fTarget = nullptr;
    return record && LoadFile(FavoritePath(fileName), record, true);
}

bool StuecklisteZuweisenVorgabePopup::LoadDefault()
{
    CuttingListInfo* record = fTarget;
    fTarget = nullptr;
    return record && LoadDefaultInto(*record);
}

bool StuecklisteZuweisenVorgabePopup::LoadDefaultInto(CuttingListInfo& record)
{
    // No message on failure, because ShowCurrentObject tries the default favourite for an object
    // without a record whether or not the file exists.
    return LoadFile(kDefaultFavoriteFile, &record, false);
}

bool StuecklisteZuweisenVorgabePopup::LoadFile(const TXString& path, CuttingListInfo* record, bool report)
{
    // A file that cannot be read leaves the record, and so the pages, as they were.
    CuttingListInfo read(*record);
    if (!read.LoadPresetFile(path)) {
        if (report)
            AlertFavoriteFile(kMsgFavoriteNotLoaded, kMsgFavoriteCheckFile, path);
        return false;
    }
    // The counterpart of the conversion in SaveFavorite: the file holds the Windows character set,
    // the records in memory the Mac one. It must be done before the record is handed on to the
    // pages.
    read.ConvertTextsToMacCharset();
    *record = read;
    // With a dialog attached the pages are filled as well. ShowCurrentObject relies on this: the
    // record it passes for the default favourite is a local one that it drops afterwards.
    if (fAssignment)
        fAssignment->ApplyRecordToPages(*record);
    return true;
}

// ---- the dialog ----

StuecklisteZuweisenDialog::StuecklisteZuweisenDialog(const VWObjectList& selection) : fSelection(selection)
{
    // Unsupported objects are left out here, so an index into fObjects is also the row in the
    // object list.
    for (MCObjectHandle h : selection)
        if (IsAssignableObject(h))
            fObjects.Append(h);
    // From here the drawing's selection marks the object being edited. ChangeCurrentObject moves
    // it along with the row, and AssignCuttingListInfoToSelection puts the full selection back
    // after the dialog has closed.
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
    L.CreateGroupBox(d, kFavoriteGroup, TXString(), false);
    L.SetRightItem(d, kFavoriteLabel, kFavoriteGroup, 0, 0);
    L.CreatePullDownMenu(d, kFavorites, 40);
    L.SetFirstGroupItem(d, kFavoriteGroup, kFavorites);
    L.CreatePushButton(d, kSaveFavorite, Ctl(kCtlSaveFavorite));
    L.SetRightItem(d, kFavorites, kSaveFavorite, 0, 0);
    L.CreatePushButton(d, kEditFavorites, Ctl(kCtlEditFavorites));
    L.SetRightItem(d, kSaveFavorite, kEditFavorites, 0, 0);
    // Binds the popup to its item and to this dialog; through the dialog a loaded favourite
    // reaches the pages.
    fFavorites.SetDialogItem(this, kFavorites);
    fFavorites.SetAssignmentDialog(this);
    L.CreateTabControl(d, kTabControl);
    L.SetBelowItem(d, kFavoriteLabel, kTabControl, 0, 0);

    // The Object page: quantity, board, description on the left, the sizes on the right.
    L.CreateGroupBox(d, kObjectPane, Ctl(kCtlObjectPage), false);
    // Creates the label and places label and field as one row of the Object page. The field is not
    // created here, so it must exist before the call. "above" names the label of the row before
    // and is not used for the first row.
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
    const int16_t sizes[3][4] = {{kLengthLabel, kCtlLength, kLength, kLengthAxis},
                                 {kWidthLabel, kCtlWidth, kWidth, kWidthAxis},
                                 {kThicknessLabel, kCtlThickness, kThickness, kThicknessAxis}};
    int16_t above = kAutoDimensions;
    // "above" moves on to each new label, so the rows stack: length below the check box, width
    // below length, thickness below width. Each size gets its axis popup to the right of the
    // field.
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
    L.CreateStaticText(d, kMessage, TXString(), 110);
    L.SetRightItem(d, kMessageIcon, kMessage, 0, 0);
    L.CreateStaticText(d, kMessage2, TXString(), 110);
    L.SetBelowItem(d, kMessage, kMessage2, 0, 0);
    L.AddTabPane(d, kTabControl, kObjectPane);
    // The panes are listed in the order of the AddTabPane calls, because DispatchEvent uses the
    // tab's number as an index into this list. The four Create...Page methods that follow each add
    // their pane to both; a new page has to do the same, at the same position.
    fPanes = {kObjectPane};
    CreateFinishPage();
    CreateFittingsPage();
    CreateLinkingPage();
    CreateProjectPage();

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
    // Row i shows object i, with a number counted from 1. ChangeCurrentObject turns the selected
    // row straight back into an index, so the rows must stay in this order.
    for (int32_t i = 0; i < fObjects.GetCount(); ++i) {
        const int16_t row = InsertRow(kObjectList, int16_t(i));
        TXString number;
        number << (i + 1);
        SetCellText(kObjectList, row, 0, number);
        const TXString name = CADObject(fObjects.GetAt(i).GetHandle()).GetName();
        SetCellText(kObjectList, row, 1, name.IsEmpty() ? TypeName(Doc().GetObjectType(fObjects.GetAt(i).GetHandle())) : name);
    }
    const std::pair<int16_t, int16_t> fittingColumns[] = {{kCtlFittingArticle, 90}, {kCtlFittingDescription, 150},
                                                          {kCtlFittingSupplier, 90}, {kCtlFittingAmount, 90}};
    fFittingsView = std::make_unique<ListBrowserView>();
    fFittingsView->SetControl(this, kFittingsList);
    for (int16_t c = 0; c < 4; ++c) {
        fFittingsView->AddColumn(new ListBrowserColumn(Ctl(fittingColumns[c].first), c));
        fFittingsView->SetColumnWidths(c, c, fittingColumns[c].second);
    }
    Layouts().SetListSingleSelection(fDialogId, kFittingsList, false);
    fUnitListView = std::make_unique<ListBrowserView>();
    fUnitListView->SetControl(this, kUnitList);
    fUnitListView->AddCheckColumn(new TitledCheckColumn(Ctl(kCtlLinked)));
    fUnitListView->SetColumnWidths(kLinkedColumn, kLinkedColumn, 40);
    const std::pair<int16_t, int16_t> columns[] = {
        {kNumberColumn, kCtlNumber}, {kNameColumn, kCtlUnitName}, {kIdentifierColumn, kCtlIdentifier}, {kSizeColumn, kCtlDimensions}};
    for (const auto& [column, title] : columns) {
        fUnitListView->AddColumn(new ListBrowserColumn(Ctl(title), column));
        fUnitListView->SetColumnWidths(column, column, column == kNumberColumn || column == kNameColumn ? 120 : 100);
    }
    // The rows have to keep the order of fUnits, because LinkUnit takes the index of a unit as its
    // row. For the same reason ReadLinkingPreferences restores the columns without a sort state.
    fUnitListView->EnableSorting(false);
    Layouts().SetListSingleSelection(fDialogId, kUnitList, true);
    SetItemChecked(kPreviewLinked, true);
    fPreview = std::make_unique<AssignmentPreviewControl>("LWPREVIEW2");
    fPreview->Attach(fDialogId, kPreview, TXString());
    fUnitPreview = std::make_unique<AssignmentPreviewControl>("LWPREVIEW1");
    fUnitPreview->Attach(fDialogId, kUnitPreview, TXString());
    // Comes after the list views and their columns are made, since it sets column widths in them,
    // and before the popups and previews are filled, since those use the mode codes it reads. The
    // check mark set above is replaced by the stored value.
    ReadPreferences();
    for (const auto& h : kHelpTexts)
        Layouts().SetHelpText(fDialogId, h[0], GetDialogResourceString(kListHelpTexts, h[1]));
    fFavorites.Refill(TXString());
    SelectChoice(kFavorites, 0);
    // Shows object 0's record and may already offer to move a record from a member to its group.
    // The preview calls below need the chosen object and the mode codes, so they come last.
    ShowCurrentObject();
    FillPreviewModes();
    UpdatePreview();
    UpdateUnitPreview();
}

void StuecklisteZuweisenDialog::ReadPreferences()
{
    DialogPreferencesReader reader(PreferenceFileName());
    ReadDialogSize(reader);
    const int16_t columns = reader.GetShort(kObjectListPrefix + "NumColumns", 2);
    for (int16_t c = 0; c < columns; ++c) {
        // A missing width reads as 0 and leaves the column at the width LoadValues gave it.
        const int16_t width = reader.GetShort(ColumnWidthKey(c, kObjectListPrefix), 0);
        if (width > 0)
            Layouts().SetColumnWidth(fDialogId, kObjectList, c, c, width);
    }
    // A value no popup entry offers falls back to the defaults.
    fRenderMode = reader.GetShort("ObjectListRenderMode", 0);
    if (fRenderModes.GetName(fRenderMode).IsEmpty())
        fRenderMode = 0;
    fView = reader.GetShort("ObjectListViewMode", 10);
    if (fViews.GetName(fView).IsEmpty())
        fView = 10;
    fFittingsView->ReadPreferences(reader, kFittingsListPrefix);
    ReadLinkingPreferences(reader);
}

void StuecklisteZuweisenDialog::ReadLinkingPreferences(DialogPreferencesReader& reader)
{
    fUnitListView->ReadPreferencesNoSortState(reader, kUnitListPrefix);
    fUnitRenderMode = reader.GetShort("RenderMode", 0);
    // A stored code without a name would leave the popup with nothing to select, hence the check
    // before FillPreviewModes selects by name.
    if (fUnitRenderModes.GetName(fUnitRenderMode).IsEmpty())
        fUnitRenderMode = 0;
    fUnitViewMode = reader.GetShort("ViewMode", 10);
    if (fUnitViews.GetName(fUnitViewMode).IsEmpty())
        fUnitViewMode = 10;
    SetItemChecked(kPreviewLinked, reader.GetBool("PreviewAssignedUnit", true));
}

void StuecklisteZuweisenDialog::WriteLinkingPreferences(DialogPreferencesWriter& writer)
{
    fUnitListView->WritePreferencesWithSelection(writer, kUnitListPrefix);
    writer.SetShort("RenderMode", fUnitRenderMode);
    writer.SetShort("ViewMode", fUnitViewMode);
    writer.SetBool("PreviewAssignedUnit", IsItemChecked(kPreviewLinked));
}

void StuecklisteZuweisenDialog::WritePreferences()
{
    // Writes the keys that ReadPreferences and ReadLinkingPreferences look for, so a key changed
    // here must be changed there too. It runs on OK and after Remove.
    DialogPreferencesWriter writer(PreferenceFileName(), false);
    WriteDialogSize(writer);
    const int16_t columns = Layouts().GetColumnCount(fDialogId, kObjectList);
    writer.SetShort(kObjectListPrefix + "NumColumns", columns);
    for (int16_t c = 0; c < columns; ++c)
        writer.SetShort(ColumnWidthKey(c, kObjectListPrefix), GetColumnWidth(kObjectList, c));
    writer.SetShort("ObjectListRenderMode", fRenderMode);
    writer.SetShort("ObjectListViewMode", fView);
    fFittingsView->WritePreferencesWithSelection(writer, kFittingsListPrefix);
    WriteLinkingPreferences(writer);
}

void StuecklisteZuweisenDialog::FillPreviewModes()
{
    // The members hold codes and not popup positions, so the entry is selected by the code's name.
    // Old choices are removed first, or a second filling would add to them.
    const auto fill = [this](NamedCodePopup& popup, int16_t item, int16_t code) {
        popup.Bind(fDialogId);
        RemoveChoices(item);
        popup.Fill(item, 0);
        SelectChoiceByText(item, popup.GetName(code));
    };
    fill(fRenderModes, kRenderMode, fRenderMode);
    fill(fViews, kViewMode, fView);
    fill(fUnitRenderModes, kUnitRenderMode, fUnitRenderMode);
    fill(fUnitViews, kUnitView, fUnitViewMode);
}

void StuecklisteZuweisenDialog::OnPreviewModeChosen(int16_t item)
{
    NamedCodePopup& popup = item == kRenderMode ? static_cast<NamedCodePopup&>(fRenderModes) : fViews;
    const int16_t code = popup.GetCode(GetSelectedChoiceText(item));
    // A text without a code comes back negative and leaves mode and preview alone. Otherwise the
    // conditional below picks the member that belongs to the popup and assigns the code to it.
    if (code < 0)
        return;
    (item == kRenderMode ? fRenderMode : fView) = code;
    UpdatePreview();
}

void StuecklisteZuweisenDialog::UpdatePreview()
{
    // There is no preview control until LoadValues has made it. After that an index past the list,
    // as with no assignable object, clears the picture but keeps the modes.
    if (!fPreview)
        return;
    if (fCurrent < fObjects.GetCount())
        fPreview->Show(fObjects.GetAt(fCurrent).GetHandle(), fRenderMode, fView);
    else
        fPreview->ClearWith(fRenderMode, fView);
}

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
    // Without a row the number becomes 0, which no unit has because they count from 1; the loop
    // then finds nothing and the preview is cleared. A row's number cell leads to its entry in
    // fUnits.
    const int16_t row = IsItemChecked(kPreviewLinked) ? fLinkedRow : GetFirstSelectedRow(kUnitList);
    const int32_t number = row < 0 ? 0 : std::atoi(GetCellText(kUnitList, row, kNumberColumn).c_str());
    for (const UnitEntry& e : fUnits)
        if (e.number == number) {
            fUnitPreview->Show(e.object, fUnitRenderMode, fUnitViewMode);
            return;
        }
    fUnitPreview->ClearWith(fUnitRenderMode, fUnitViewMode);
}

namespace {

// Label, field and chooser of a covering or finishing row; the edge rows have a thickness before the
// article.
struct FinishRow {
    // A thickness of 0 means that the row has no thickness field. Label and text are the item and
    // its string; field and chooser are the items HandleFinishEvent looks for.
    int16_t label, text, thickness, field, chooser;
};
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
// The position in this table is the edge's number less one: ShowFinish and StoreFinish read entry
// 0 as edge 1 and entry 3 as edge 4.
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
        // No label has the id 0, so 0 marks the first row, which opens its group instead of going
        // below another.
        int16_t above = 0;
        for (const FinishRow* r = begin; r != end; ++r) {
            L.CreateStaticText(d, r->label, Ctl(r->text), 16);
            if (above == 0)
                L.SetFirstGroupItem(d, group, r->label);
            else
                L.SetBelowItem(d, above, r->label, 0, 0);
            // "left" is the item the article field goes next to: the label, or the thickness field
            // where the row has one, so an edge row reads label, thickness, article, chooser.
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

void StuecklisteZuweisenDialog::UpdateEdgeThickness(int16_t thicknessItem, const TXString& article)
{
    // Clearing the article clears its thickness too, so no edge thickness is stored without an
    // edge.
    if (article.IsEmpty()) {
        SetDimensionValue(thicknessItem, 0);
        return;
    }
    // An article the edge table does not know keeps the thickness.
    const double thickness = Kanten::GetThicknessById(article, 0);
    // 0 is the default passed to the lookup and so stands for an article without a known
    // thickness.
    if (thickness != 0)
        SetDimensionValue(thicknessItem, thickness);
}

bool StuecklisteZuweisenDialog::HandleFinishEvent(int16_t item)
{
    // Answers true when the item belongs to the Finish page, and DispatchEvent then skips its own
    // switch. A typed article is handled here too, but only for edges, as the left-hand rows have
    // nothing that depends on it.
    for (const FinishRow& r : kEdgeRows) {
        if (item == r.field) {
            UpdateEdgeThickness(r.thickness, FromDialogText(GetItemText(r.field)));
            return true;
        }
        if (item == r.chooser) {
            // The number handed over is the board's thickness from the Object page, not that of
            // the edge.
            KantenAuswahlDialog chooser(FromDialogText(GetItemText(r.field)), GetDimensionValue(kThickness));
            if (chooser.Run()) {
                SetItemText(r.field, MakeDialogText(chooser.GetSelection()));
                // A typed article reaches this step through the event of its field; for a chosen
                // one it is taken here directly.
                UpdateEdgeThickness(r.thickness, chooser.GetSelection());
            }
            return true;
        }
    }
    for (const FinishRow& r : kLeftRows) {
        if (item != r.chooser)
            continue;
        const TXString current = FromDialogText(GetItemText(r.field));
        // Coverings and finishings share the row layout but are chosen from different dialogs.
        // Both are held through their common base, so running them and taking over the selection
        // is written once.
        const bool covering = r.field == kInnerCovering || r.field == kOuterCovering;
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
    const CADObject owner(object);
    // Fittings lie under the same object tag as the cutting-list data, so the record tag inside
    // each data object tells them apart. The records are added to the list as it is; a caller who
    // wants just this object's fittings passes an empty one.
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

void WriteAssignedFittings(MCObjectHandle object, FittingList& list)
{
    CADObject owner(object);
    // Collected first and removed in a second pass, so the walk does not have to step on from a
    // data object that is already gone. An empty list passed in therefore leaves the object
    // without fittings.
    std::vector<DataObject> old;
    for (DataObject d = owner.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
         d = owner.GetNextDataObject(d, CuttingListInfo::kObjectTag))
        if (ReadRecordTag(d) == FittingRecord::kTag)
            old.push_back(d);
    for (const DataObject& d : old)
        owner.RemoveDataObject(d);
    // Each new data object goes before the earlier ones: the last first, so they read in list order.
    for (int16_t i = list.GetCount(); i-- > 0;) {
        // With three fittings the index runs 2, 1, 0. A data object that could not be added is
        // skipped, and the remaining ones are still written.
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
        // Each table lives for one turn of the loop. A number for which no table is made is passed
        // over.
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
        // Looked up for display only; the record in fFittings is not changed. An article in no
        // table shows an empty supplier.
        SetCellText(kFittingsList, row, 2, MakeDialogText(SupplierOfArticle(f.GetArticleId())));
        SetCellText(kFittingsList, row, 3, TXString::Formatted("%d", int(f.GetQuantity())));
    }
    // The refilled list has no selected row. The button comes back with the list's next event,
    // when a row is selected.
    EnableItem(kDeleteFitting, false);
}

void StuecklisteZuweisenDialog::DeleteSelectedFittings()
{
    if (!fFittings)
        return;
    // By article, one fitting per selected row.
    for (int16_t row = 0; row < GetRowCount(kFittingsList); ++row) {
        if (!Layouts().IsRowSelected(fDialogId, kFittingsList, row))
            continue;
        // The rows stay as they were until FillFittings, while fFittings shrinks with each
        // removal. Using the row as an index would slip: with rows 0 and 1 chosen, the second
        // fitting has moved to index 0 after the first removal. The article text finds it wherever
        // it is.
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

void StuecklisteZuweisenDialog::EditFittings()
{
    if (!fFittings)
        return;
    // The dialog is given the page's own list by pointer, which stays owned here. The object
    // itself receives the list later, when StoreCurrentObject writes it.
    AllgemeinerBeschlaegeDialog edit(nullptr, FittingRecord::kTag, nullptr);
    edit.SetFittingList(fFittings.get());
    if (edit.Run())
        FillFittings();
}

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
    // Creates label and value of each row and answers the last label. "first" is dropped after one
    // row, so the others go below the label before them; with it set, "above" is not read, which
    // is why the customer block passes 0.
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
    // The last row holds three values, week, separator and year, so the two further items are
    // placed by hand to the right of the one the rows made.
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
    // The popup has three parts that StorePartKind tells apart by index: the sorted standard
    // kinds, one "-" at index fStandardPartKinds, then the user's own kinds. With 30 standard
    // kinds these are 0 to 29, 30, and 31 onwards. The count must be taken before the "-" is
    // added.
    LWTXStringArray kinds(GetAllConstructionGroupNames());
    kinds.Sort();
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
    TXStringArray grains;
    // The order is part of the stored meaning: index 0 is straight, 1 across, 2 none, matching the
    // characters '0', '1' and '2' in ShowObjectPageRecord and CollectRecord.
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
        // A record may name a kind that is no longer in the user's list. It is then added at the
        // end of the popup, after the "-", so it can be shown and StorePartKind stores it again as
        // an own kind.
        bool listed = false;
        for (const TXString& k : fPartKinds)
            listed = listed || k == name;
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
    // A name found nowhere in the popup falls back to its first entry.
    SelectChoice(kPartKind, 0);
}

void StuecklisteZuweisenDialog::StorePartKind(CuttingListInfo& record, MCObjectHandle object)
{
    // Without an object only the record is changed. Callers that merely need the pages' values,
    // such as the favourites and the input check, pass null so that nothing in the drawing gets
    // another class.
    const auto freePart = [&] {
        record.SetPartType(kFreePartKind);
        if (object)
            CADObject(object).SetClass(DediroVedodir::Instance()->GetClassID(kFreePartClassEntry, true));
    };
    if (IsItemChecked(kAutoPartKind)) {
        // By the description, ignoring case; no match is a free part.
        const TXString description = FromDialogText(GetItemText(kDescription));
        // The standard kinds alone are searched; a description equal to one of the user's own
        // kinds still makes a free part.
        int32_t kind = kFreePartKind;
        for (size_t i = 0; i < fStandardPartKinds; ++i)
            if (fPartKinds.GetAt(i).EqualNoCase(description.view()))
                kind = FindConstructionGroupId(fPartKinds.GetAt(i));
        if (kind == kFreePartKind) {
            freePart();
            // A free part orders its board by its own article number.
            record.SetOrderNumber(FromDialogText(GetItemText(kArticle)).c_str());
            return;
        }
        record.SetPartType(int16_t(kind));
        if (object)
            CADObject(object).SetClass(GetConstructionGroupClass(kind));
        return;
    }
    // No choice and the "-" entry both give a free part. Below the separator's index the name is
    // turned into a kind's id; above it the kind is stored as an own one, together with its name.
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
    // The same step as after typing an article: description and board group follow the new article
    // before the pages are collected.
    OnArticleChanged();
}

void StuecklisteZuweisenDialog::PickDescription()
{
    StuecklisteZuweisenHilfsBezeichnungDialog picker(FromDialogText(GetItemText(kDescription)));
    if (!picker.Run())
        return;
    SetItemText(kDescription, MakeDialogText(picker.GetResult()));
    // The picked text may name another part kind, so the kind is derived again as it is after
    // typing.
    DerivePartKind();
}

void StuecklisteZuweisenDialog::PickPartKind()
{
    StuecklisteZuweisenHilfsBaugruppeDialog picker(GetSelectedChoiceText(kPartKind));
    if (!picker.Run())
        return;
    // The picker may have added or removed the user's own kinds.
    FillPartKinds();
    SelectChoiceByText(kPartKind, picker.GetResult());
}

void StuecklisteZuweisenDialog::DerivePartKind()
{
    if (!IsItemChecked(kAutoPartKind))
        return;
    // A scratch record carries the result from StorePartKind to ShowPartKind, which turns the
    // derived kind into a popup choice. With no object passed, no class is set while the user is
    // still typing.
    CuttingListInfo scratch;
    StorePartKind(scratch, nullptr);
    ShowPartKind(scratch);
}

// ---- Linking page ----

void StuecklisteZuweisenDialog::FillUnitsOnFirstShow()
{
    // Reading the units walks the whole drawing, so it waits until the Linking page is first
    // opened and is done once per dialog. LinkedUnitId covers the time before.
    if (fUnitsLoaded)
        return;
    // Every object that may be a unit, symbol instances included.
    VWObjectList objects;
    Host().Traversal().Traverse(TraversalCode::kDrawingAndSymbols, [&](MCObjectHandle h) {
        objects.Append(h);
        return false;
    });
    // The objects were gathered first so that the meter knows its total before the slower reading
    // of records begins.
    VWProgressDialog progress;
    progress.Open(GetMessageString(kMsgReadingUnitInformation));
    // The meter takes 16 bits: with 40000 objects the maximum is set to 32767 instead of wrapping
    // to a negative number.
    progress.SetMeterMaximum(int16_t(std::min<int32_t>(objects.GetCount(), INT16_MAX)));
    for (MCObjectHandle object : objects) {
        progress.AdvanceMeter(1);
        const int16_t type = Doc().GetObjectType(object);
        if (type != ObjectType::kPluginObject && type != ObjectType::kSymbol)
            continue;
        CarcassRecord carcass;
        // Plug-in objects and symbols that carry no unit records are skipped and take no number.
        if (!ReadUnitRecordsFromObject(CADObject(object), &carcass, nullptr, nullptr))
            continue;
        UnitEntry entry;
        entry.object = object;
        entry.unitId = TXString(carcass.GetUnitId());
        entry.name = TXString(carcass.GetName());
        entry.identifier = CADObject(object).GetName();
        entry.dimensions = LengthToDimensionText(carcass.GetWidth()) + " x " + LengthToDimensionText(carcass.GetHeight()) +
                           " x " + LengthToDimensionText(carcass.GetDepth());
        // Counted from 1, so unit 1 is in row 0, and 0 is left free for "no unit" in
        // UpdateUnitPreview.
        entry.number = int32_t(fUnits.size()) + 1;
        const int16_t row = InsertRow(kUnitList, int16_t(fUnits.size()));
        SetCellText(kUnitList, row, kNumberColumn, TXString() << entry.number);
        SetCellText(kUnitList, row, kNameColumn, entry.name);
        SetCellText(kUnitList, row, kIdentifierColumn, entry.identifier);
        SetCellText(kUnitList, row, kSizeColumn, entry.dimensions);
        fUnits.push_back(entry);
    }
    progress.Close();
    fUnitsLoaded = true;
    fUnitListView->Refresh();
    // The current object's link could not be shown while the list was empty; it is looked up now,
    // once the rows are there.
    LinkUnit(fLinkId);
}

void StuecklisteZuweisenDialog::LinkUnit(const TXString& id)
{
    // Starts from "not linked", so an empty id, or one that no listed unit has, removes the check
    // mark. The loop ends at the first match, and its index is the row.
    fLinkedRow = -1;
    for (size_t i = 0; i < fUnits.size() && !id.IsEmpty() && fLinkedRow < 0; ++i)
        if (fUnits[i].unitId.EqualNoCase(id.view()))
            fLinkedRow = int16_t(i);
    ShowSingleCheck(kUnitList, fLinkedRow, kLinkedColumn);
    if (fLinkedRow >= 0)
        SelectRowClamped(kUnitList, fLinkedRow);
    UpdateUnitPreview();
}

void StuecklisteZuweisenDialog::OnUnitListEvent(bool doubleClick)
{
    // A double click links the selected row. Ctrl is tested afterwards and so wins: a double click
    // with Ctrl held also ends without a link.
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
    // The linked row is compared with the entries by number, name, identifier and size rather than
    // used as an index. If no entry agrees in all four, the part is stored without a link.
    const int32_t number = std::atoi(GetCellText(kUnitList, fLinkedRow, kNumberColumn).c_str());
    for (const UnitEntry& e : fUnits)
        if (e.number == number && e.name.EqualNoCase(GetCellText(kUnitList, fLinkedRow, kNameColumn).view()) &&
            e.identifier.EqualNoCase(GetCellText(kUnitList, fLinkedRow, kIdentifierColumn).view()) &&
            e.dimensions.EqualNoCase(GetCellText(kUnitList, fLinkedRow, kSizeColumn).view()))
            return e.unitId;
    return TXString();
}

// ---- Project page ----

void StuecklisteZuweisenDialog::RefreshJobData()
{
    JobData job;
    job.LoadFromDocument();
    // The three project fields show a "none" text when empty; the other values below are shown as
    // they are.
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
    // Must come before the loop, which fills fPositions and the popup together in this order.
    positions.SortByNumber();
    fPositions.clear();
    TXStringArray entries;
    // The popup has one entry more than fPositions. With positions 10 and 20 the entries are none,
    // 10, 20, so choice 2 is fPositions[1]. SelectPosition adds the one and ChosenPosition takes
    // it off.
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
    // A number that is not in the project changes nothing and leaves the popup's present choice.
    for (size_t i = 0; i < fPositions.size(); ++i)
        if (fPositions[i].EqualNoCase(number.view())) {
            SelectChoice(kPosition, int16_t(i + 1));
            return;
        }
}

TXString StuecklisteZuweisenDialog::ChosenPosition()
{
    // Index 0 is the "none" entry and a negative index no choice; both give an empty text.
    const int16_t index = GetSelectedChoiceIndex(kPosition);
    return index > 0 && size_t(index) <= fPositions.size() ? fPositions[size_t(index) - 1] : TXString();
}

void StuecklisteZuweisenDialog::EditJobData()
{
    // Remembered as a number, because RefreshJobData rebuilds the popup and positions may have
    // been added, removed or moved in between.
    const TXString number = ChosenPosition();
    // The first parentheses fetch the registered operation, the last ones run it. Without a
    // registered dialog, or when it answers false, the page stays as it is.
    if (!AssignmentJobDataDialog::Run().IsRegistered() || !AssignmentJobDataDialog::Run()())
        return;
    RefreshJobData();
    SelectPosition(number);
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
    // Measured first: SetObjectMessage below and the dimension methods later read fExtent, not the
    // object.
    fExtent = MeasureAssignmentObject(object);
    SetObjectMessage(fSupported ? object : nullptr);
    // The offer comes before the record and the fittings are read. When the user moves a member's
    // data to the group, the pages then show it straight away.
    if (fSupported && Doc().GetObjectType(object) == ObjectType::kGroup && !HasCuttingListRecord(object))
        OfferMoveToGroup(object);
    CuttingListInfo record;
    CNCInfo nc;
    const bool found = fSupported && CollectCuttingListInfo(object, record, nc);
    FillPartKinds();
    FillGrains();
    // A new list for each object, or the fittings of the one shown before would be added to.
    fFittings = std::make_unique<FittingList>();
    if (fSupported)
        ReadAssignedFittings(object, *fFittings);
    FillFittings();
    if (found) {
        ShowObjectPageRecord(record);
        ShowFinish(record);
        SetItemText(kComment, record.GetRemark());
        fStored[0] = record.GetLength();
        fStored[1] = record.GetWidth();
        fStored[2] = record.GetThickness();
        // A negative stored size stands for one that was not given, so the sizes then follow the
        // object whatever the record's own switch says.
        fAutoDimensions = record.GetAutoUpdate() || fStored[0] < 0 || fStored[1] < 0 || fStored[2] < 0;
        fLinkId = record.GetAssignmentName();
        RefreshJobData();
        SelectPosition(record.GetPosition());
        record.GetAxisOrder(fAxes[0], fAxes[1], fAxes[2]);
        // For a flat object the check for two axes applies, for others that for three. An order
        // that fails it is replaced by x, y, z, since AxisSize and the axis popups need usable
        // letters.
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
        SelectChoice(kGrain, 0);
        SetItemChecked(kAutoPartKind, true);
        // Runs after the description was cleared and the check mark set, because it derives the
        // kind from both.
        DerivePartKind();
        ShowFinish(CuttingListInfo());
        fPreviousArticle = TXString();
        fBoardGroup = TXString();
        fAutoDimensions = true;
        fStored[0] = fStored[1] = fStored[2] = 0;
        fLinkId = TXString();
        RefreshJobData();
        DeriveAxisOrder(fExtent, fAxes[0], fAxes[1], fAxes[2]);
        // No record yet: the default favourite, when there is one.
        if (fSupported) {
            // Just a carrier for the call: what the file holds reaches the pages through
            // ApplyRecordToPages. If the file cannot be read, the empty pages set above remain.
            CuttingListInfo defaults;
            fFavorites.LoadDefaultInto(defaults);
        }
    }
    // The comment is locked while there is nothing to comment on.
    EnableItem(kComment, fSupported);
    EnableItem(kObjectPane, fSupported);
    EnableItem(kProjectPane, fSupported);
    EnableItem(kFinishPane, fSupported);
    EnableItem(kFittingsPane, fSupported);
    // Before the units are read, fLinkId alone holds the link, and FillUnitsOnFirstShow applies it
    // later.
    if (fUnitsLoaded)
        LinkUnit(fLinkId);
    EnableItem(kApplyToAll, fSupported);
    EnableItem(kRemove, fSupported);
    EnableItem(1, fSupported);
    // Must run before ShowDimensions, because it switches fAutoDimensions off for an object
    // without a known size, and ShowDimensions chooses between measured and stored sizes by that
    // member.
    if (fSupported)
        UpdateControls();
    ShowDimensions(false);
    // Last, because it reads both the thickness and the article from their fields and may exchange
    // the article for the board of that thickness.
    OnThicknessChanged();
}

void StuecklisteZuweisenDialog::ShowObjectPageRecord(const CuttingListInfo& record)
{
    const char grain = record.GetGrainCharacter();
    // A character other than '1' and '2' is shown as entry 0, straight.
    SelectChoice(kGrain, int16_t(grain == '1' ? 1 : grain == '2' ? 2 : 0));
    SetItemChecked(kAutoPartKind, record.GetAutoAssignPartKind());
    ShowPartKind(record);
    SetItemText(kQuantity, TXString() << record.GetQuantity());
    SetItemText(kArticle, record.GetArticleNo());
    SetItemText(kDescription, record.GetMaterialName());
    // Lets OnArticleChanged find out later whether the description is still that of this board or
    // the user's own text.
    fPreviousArticle = record.GetArticleNo();
    fBoardGroup = record.GetMaterialGroup();
    // A record without a material group gets it from the board table, so that CollectRecord writes
    // it from now on.
    if (fBoardGroup.IsEmpty() && !fPreviousArticle.IsEmpty())
        fBoardGroup = GetBoardField(fPreviousArticle, Platten::kGroupId);
}

void StuecklisteZuweisenDialog::ApplyRecordToPages(const CuttingListInfo& record)
{
    if (!fSupported)
        return;
    // The board is resolved on a copy; the caller's record keeps the favourite's own article.
    // Sizes, axis order, unit link and fittings are not touched, so they stay those of the object
    // shown.
    CuttingListInfo copy(record);
    ResolveFavoriteBoard(copy);
    ShowObjectPageRecord(copy);
    ShowFinish(copy);
    SetItemText(kComment, copy.GetRemark());
    SelectPosition(copy.GetPosition());
    UpdateControls();
}

void StuecklisteZuweisenDialog::ChooseFavorite()
{
    // The pages' record, its thickness that of the field: the favourite holds none.
    CuttingListInfo current;
    // No object is passed: trying out a favourite changes the pages alone, and the object's class
    // waits until the object is stored.
    StorePartKind(current, nullptr);
    CollectRecord(current);
    current.SetThickness(GetDimensionValue(kThickness));
    fFavorites.SelectionChanged(current);
}

void StuecklisteZuweisenDialog::SaveFavorite()
{
    const TXString proposed = fFavorites.GetCurrentName();
    MatSaveDialog dialog(GetInstalledHost(), TXString(), &proposed, fFavorites.GetFolder());
    // A name that would leave the favourites' folder, or that the list would not show or read back, is
    // refused while the dialog is open.
    dialog.SetNameCheck([](const TXString& name) { return !PartMaterialPresetFileName(name).IsEmpty(); });
    if (dialog.DoModal() != 1)
        return;
    TXString path;
    // Saving as the default uses the fixed file name and does not look at the name entered.
    if (dialog.GetSaveAsDefault()) {
        path = kDefaultFavoriteFile;
    } else {
        const TXString name = dialog.GetName();
        if (name.IsEmpty())
            return;
        // Turned into a file name again after the dialog has closed, since this result becomes
        // part of the path; an empty one is refused with an alert.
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
    // The group is stored with the article so that ResolveFavoriteBoard can later find the same
    // material in another object's thickness.
    if (!record.GetArticleNo().IsEmpty())
        record.SetMaterialGroup(GetBoardField(record.GetArticleNo(), Platten::kGroupId).c_str());
    // Done after the record is complete, so that every text in it is converted. The record is
    // local, and the pages keep their character set.
    record.ConvertTextsToWindowsCharset();
    if (!record.SavePresetFile(path)) {
        AlertFavoriteFile(kMsgFavoriteNotCreated, kMsgFavoriteCheckRights, path);
        return;
    }
    fFavorites.Refill(TXString());
    if (!fFavorites.GetCurrentName().IsEmpty())
        SelectChoiceByText(kFavorites, fFavorites.GetCurrentName());
}

void StuecklisteZuweisenDialog::UpdateControls()
{
    EnableItem(kPartKind, !IsItemChecked(kAutoPartKind));
    EnableItem(kPartKindPicker, !IsItemChecked(kAutoPartKind));
    // Without a known size there is nothing to follow, so the switch is turned off and locked and
    // the sizes are typed in.
    if (!fExtent.known)
        fAutoDimensions = false;
    SetItemChecked(kAutoDimensions, fAutoDimensions);
    EnableItem(kAutoDimensions, fExtent.known);
    // Following the object locks the size fields and opens the axis popups; typing the sizes does
    // the opposite. A flat object that is followed is the mixed case: length and width are locked,
    // but its thickness field stays open, and the thickness axis is locked because z is the only
    // one.
    EnableItem(kLength, !fAutoDimensions);
    EnableItem(kWidth, !fAutoDimensions);
    EnableItem(kLengthAxis, fAutoDimensions);
    EnableItem(kWidthAxis, fAutoDimensions);
    EnableItem(kThickness, !fAutoDimensions || fExtent.flat);
    EnableItem(kThicknessAxis, fAutoDimensions && !fExtent.flat);
    ShowMessageIcon();
}

void StuecklisteZuweisenDialog::SetObjectMessage(MCObjectHandle object)
{
    const int16_t type = object ? Doc().GetObjectType(object) : 0;
    const bool symbolHolds = type == ObjectType::kSymbol && HasCuttingListInfoInside(Doc().GetSymbolDefinition(object));
    const bool groupHolds = type == ObjectType::kGroup && HasCuttingListInfoInside(object);
    int16_t first = 0, second = 0;
    // The order decides which text wins. An unknown size is reported first unless a group holds
    // information. In the third branch the size is unknown and so it must be such a group, which
    // gets two lines. A symbol or group with a known size is reported just for what it holds.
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

void StuecklisteZuweisenDialog::ShowAxisDimensions()
{
    // A flat object offers x and y for its sides and z alone for the thickness; others offer three
    // axes everywhere.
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
    // The sides of a flat object have two entries, so an axis z, index 2, is brought back to 1 to
    // stay inside the popup.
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
    // Calls itself once without the flag and then puts the field's thickness back. This is for a
    // flat object, whose typed thickness would otherwise be replaced by the stored one.
    if (keepThickness) {
        const double thickness = GetDimensionValue(kThickness);
        ShowDimensions(false);
        SetDimensionValue(kThickness, thickness);
        return;
    }
    if (fAutoDimensions) {
        ShowAxisDimensions();
        // The bounds of a flat object yield no board thickness, so the record's is shown beside
        // the measured sides.
        if (fExtent.flat)
            SetDimensionValue(kThickness, fStored[2]);
        return;
    }
    // Also needed with typed sizes, as it fills the axis popups. It writes measured sizes into the
    // fields as well, so the stored ones must be set after it.
    ShowAxisDimensions();
    SetDimensionValue(kLength, fStored[0]);
    SetDimensionValue(kWidth, fStored[1]);
    SetDimensionValue(kThickness, fStored[2]);
}

void StuecklisteZuweisenDialog::OnAxisChosen(int16_t item)
{
    // The popup's text is compared with the axis labels instead of using the index, since the
    // thickness popup of a flat object has z at index 0. A text that matches no label leaves the
    // axes alone.
    const TXString chosen = GetSelectedChoiceText(item);
    char letter = 0;
    for (int i = 0; i < 3 && !letter; ++i)
        if (chosen.EqualNoCase(Ctl(int16_t(kCtlAxisX + i)).view()))
            letter = "xyz"[i];
    if (letter) {
        if (item == kLengthAxis) {
            fAxes[0] = letter;
            // A flat object has two axes to share out, so the other side takes the one left over:
            // choosing x for the width makes the length y.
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
    // Another thickness axis means another thickness, and with it perhaps another board.
    OnThicknessChanged();
}

void StuecklisteZuweisenDialog::OnArticleChanged()
{
    const TXString article = FromDialogText(GetItemText(kArticle));
    const TXString description = FromDialogText(GetItemText(kDescription));
    // The description is replaced when it is empty or still that of the previous board. With
    // "Board A" shown for article A, changing to B brings B's description; a text the user typed
    // himself stays.
    bool replace = description.IsEmpty();
    TXString previous;
    if (!replace && FindBoardDescription(fPreviousArticle, previous))
        replace = description.EqualNoCase(previous.view());
    TXString board;
    if (replace && FindBoardDescription(article, board))
        SetItemText(kDescription, MakeDialogText(board));
    // Updated last, as the comparison above needs the article that was there before.
    fPreviousArticle = article;
    fBoardGroup = article.IsEmpty() ? TXString() : GetBoardField(article, Platten::kGroupId);
}

void StuecklisteZuweisenDialog::OnThicknessChanged()
{
    const double thickness = GetDimensionValue(kThickness);
    const TXString article = FromDialogText(GetItemText(kArticle));
    // A thickness of 0 counts as not given and selects no board.
    if (thickness == 0 || article.IsEmpty())
        return;
    // An empty answer keeps the article in the field, so a thickness without a board of its own
    // does not clear the choice.
    const TXString result = GetBoardIdForThickness(article, thickness);
    if (!result.IsEmpty())
        SetItemText(kArticle, MakeDialogText(result));
}

void StuecklisteZuweisenDialog::CollectRecord(CuttingListInfo& record)
{
    // Sets what the pages show and leaves the record's other fields as the caller passed them. The
    // part kind is not among them: callers run StorePartKind first. The axis letters, the board
    // group and the link come from members, as no field holds them in this form.
    const char grains[3] = {'0', '1', '2'};
    const int16_t grain = GetSelectedChoiceIndex(kGrain);
    // The second character ends the text. With no choice, index -1, the grain is stored as '2',
    // none.
    const char g[2] = {grain >= 0 && grain < 3 ? grains[grain] : '2', 0};
    record.SetGrainFromText(g);
    record.SetAutoAssignPartKind(IsItemChecked(kAutoPartKind));
    const TXString quantity = GetItemText(kQuantity);
    // The whole field has to be a number: "12" is stored, while "12x" stops at the x and an empty
    // field is skipped, so both leave the quantity the record already had.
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
    // Assigned here: the lists keep these sizes, unless they follow the object or it changes size later
    // (the object's extents go with the record when it is written).
    record.SetDimensionsByHand(true);
    record.SetRemark(FromDialogText(GetItemText(kComment)).c_str());
    StoreFinish(record);
    record.SetAssignmentName(LinkedUnitId().c_str());
    record.SetPosition(ChosenPosition().c_str());
}

void StuecklisteZuweisenDialog::WriteRecordToObject(MCObjectHandle object, const CuttingListInfo& source)
{
    CADObject target(object);
    // The size the object has now: the lists measure it again once it differs.
    CuttingListInfo record(source);
    WorldCube cube;
    // If the object has no bounds, the extents that came with the source record stay in place.
    if (Doc().Get3DBounds(object, cube))
        record.SetBodyExtents(cube);
    const TrackedDrawnPart before(object);
    // Rewriting the record keeps the object's fittings: "Apply to All" hands on no fittings.
    FittingList kept;
    ReadAssignedFittings(object, kept);
    // Takes the fitting records away together with the cutting-list record, so the fittings have
    // to be read before it and written back after the new record.
    RemoveCuttingListRecords(target);
    CNCInfo nc;
    WriteCuttingListInfo(target, record, nc);
    WriteAssignedFittings(object, kept);
    // Pairs with the tracker made before the first change; it has to follow the last write to the
    // object.
    before.Rewrite();
}

void StuecklisteZuweisenDialog::StoreCurrentObject()
{
    if (!fSupported || fCurrent >= fObjects.GetCount())
        return;
    const MCObjectHandle object = fObjects.GetAt(fCurrent).GetHandle();
    // The fields no page shows stay as the object has them.
    CuttingListInfo record;
    if (HasCuttingListRecord(object)) {
        CNCInfo nc;
        CollectCuttingListInfo(object, record, nc);
    }
    // The object is passed here, so this is where a derived or free part kind also changes the
    // object's class in the drawing.
    StorePartKind(record, object);
    CollectRecord(record);
    // A shelf that does not go into its cabinet is not that cabinet's board.
    if (!ShelfFitsLinkedUnit(record))
        record.SetAssignmentName("");
    WriteRecordToObject(object, record);
    // WriteRecordToObject has just put back the fittings the object had before. Those of the page
    // replace them now, so this step has to come second; it brings its own tracker for the further
    // change.
    if (fFittings) {
        const TrackedDrawnPart before(object);
        WriteAssignedFittings(object, *fFittings);
        before.Rewrite();
    }
}

void StuecklisteZuweisenDialog::ChangeCurrentObject()
{
    const int16_t row = GetFirstSelectedRow(kObjectList);
    // A click past the rows keeps the object being edited.
    if (row < 0 || row >= fObjects.GetCount()) {
        SelectRowClamped(kObjectList, int16_t(fCurrent));
        return;
    }
    // Events on the row already shown are ignored, otherwise the object would be stored and its
    // pages rebuilt for nothing.
    if (row == fCurrent)
        return;
    // Must run while fCurrent is still the old index, because it writes the pages to that object.
    // ShowCurrentObject then overwrites the pages.
    StoreCurrentObject();
    Doc().SetSelected(fObjects.GetAt(fCurrent).GetHandle(), false);
    fCurrent = row;
    Doc().SetSelected(fObjects.GetAt(fCurrent).GetHandle(), true);
    ShowCurrentObject();
    UpdatePreview();
}

void StuecklisteZuweisenDialog::ApplyToObject(MCObjectHandle object, const CuttingListInfo& source)
{
    CuttingListInfo existing;
    CNCInfo nc;
    // Tells whether the object had a record of its own, which decides below about both the axis
    // order and the sizes.
    const bool had = CollectCuttingListInfo(object, existing, nc);
    const AssignmentExtent extent = MeasureAssignmentObject(object);
    CuttingListInfo copy(source);
    char a, b, c;
    // The source's axis order belongs to another object and is not taken over: an informed object
    // keeps its own, one without a record gets its order from its size.
    if (had) {
        existing.GetAxisOrder(a, b, c);
    } else {
        DeriveAxisOrder(extent, a, b, c);
    }
    copy.SetAxisOrder(a, b, c);
    copy.ValidateAxisOrder(extent.flat);
    // The order kept from the old record may not suit this object; the default one replaces it so
    // that the sizes below are read from valid axes.
    if (!(extent.flat ? copy.IsAxisOrderValid2D() : copy.IsAxisOrderValid3D()))
        copy.SetDefaultAxisOrder();
    // The object's own sizes are used when the source follows its object and this size is known,
    // or when there was no record before. With sizes typed as 600 x 400, an informed object
    // therefore receives 600 x 400 and stops following, while one without a record gets what it
    // measures.
    if ((source.GetAutoUpdate() && extent.known) || !had) {
        const double thickness = copy.GetThickness();
        copy.SetDimensionsFromSizes(extent.size, extent.flat);
        // The flat object has no thickness to measure, so the source's is put back after the sizes
        // were set.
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
    // Collected once from the pages, without an object, so the classes of the drawing objects are
    // left as they are.
    StorePartKind(record, nullptr);
    CollectRecord(record);
    // The current object is left out because ApplyToObject would adapt the record to it; below it
    // receives the record exactly as the pages show it.
    for (int32_t i = 0; i < fObjects.GetCount(); ++i)
        if (i != fCurrent)
            ApplyToObject(fObjects.GetAt(i).GetHandle(), record);
    WriteRecordToObject(fObjects.GetAt(fCurrent).GetHandle(), record);
    UpdatePreview();
}

void StuecklisteZuweisenDialog::Remove()
{
    // Record and fitting records go; the NC information stays on the object.
    const MCObjectHandle object = fObjects.GetAt(fCurrent).GetHandle();
    const TrackedDrawnPart before(object);
    RemoveCuttingListRecords(CADObject(object));
    before.Rewrite();
    // Written here because the dialog then ends as Cancel and OnOK, which otherwise saves them,
    // does not run.
    WritePreferences();
}

void StuecklisteZuweisenDialog::OnOK()
{
    // Stores the object on the pages; the others were stored when the user moved off their rows.
    StoreCurrentObject();
    WritePreferences();
}

void StuecklisteZuweisenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    // For the tab control the data is the number of the tab. The pane is noted before
    // ShowMessageIcon, which hides the icon on the other pages.
    if (item == kTabControl && data >= 0 && size_t(data) < fPanes.size())
        fShownPane = fPanes[size_t(data)];
    ShowMessageIcon();
    // Events of the Finish page end here, so the ids of its edge fields and choosers need no case
    // below.
    if (fSupported && HandleFinishEvent(int16_t(item)))
        return;
    switch (item) {
    case kUnitRenderMode:
    case kUnitView:
        OnUnitPreviewModeChosen(int16_t(item));
        break;
    case kPreviewLinked:
        UpdateUnitPreview();
        break;
    case kTabControl:
        // The number is checked against the list of panes before it is used as an index; the units
        // are read when the Linking page comes up.
        if (data >= 0 && size_t(data) < fPanes.size() && fPanes[size_t(data)] == kLinkPane)
            FillUnitsOnFirstShow();
        break;
    // A negative item id is a double click in that list, which is passed on as a flag here and
    // opens the fittings editor further down.
    case kUnitList:
    case -kUnitList:
        if (data != -2)
            OnUnitListEvent(item < 0);
        break;
    case kProjectButton:
        EditJobData();
        break;
    case kDeleteFitting:
        DeleteSelectedFittings();
        break;
    case kFittingsList:
        EnableItem(kDeleteFitting, GetFirstSelectedRow(kFittingsList) >= 0);
        break;
    case kEditFittings:
    case -kFittingsList:
        EditFittings();
        break;
    case kFavorites:
        if (fSupported)
            ChooseFavorite();
        break;
    case kSaveFavorite:
        SaveFavorite();
        break;
    case kEditFavorites:
        fFavorites.RunEditFavorites();
        break;
    case kObjectList:
        ChangeCurrentObject();
        break;
    case kRenderMode:
    case kViewMode:
        OnPreviewModeChosen(int16_t(item));
        break;
    case kArticle:
        OnArticleChanged();
        break;
    case kDescription:
        DerivePartKind();
        break;
    case kDescriptionPicker:
        if (fSupported)
            PickDescription();
        break;
    case kArticleChooser:
        if (fSupported)
            ChooseArticle();
        break;
    case kPartKindPicker:
        // Checked again although the button is disabled in that state, since a picked kind would
        // be replaced at the next derivation.
        if (fSupported && !IsItemChecked(kAutoPartKind))
            PickPartKind();
        break;
    case kAutoPartKind:
        UpdateControls();
        DerivePartKind();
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
        // Switching on shows the measured sizes again, with the typed thickness kept for a flat
        // object. Switching off leaves the numbers in the fields as a starting point for typing.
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

RegisteredOperation<bool()>& AssignmentJobDataDialog::Run()
{
    // Made at the first call and kept until the program ends. A reference is returned, so the code
    // that registers the dialog and the code that runs it reach the same operation.
    static RegisteredOperation<bool()> operation("AssignmentJobDataDialog::Run");
    return operation;
}

RegisteredOperation<ShelfClearance()>& AssignmentShelfClearance::Read()
{
    static RegisteredOperation<ShelfClearance()> operation("AssignmentShelfClearance::Read");
    return operation;
}

WorldPt LargestLooseShelf(double openingWidth, double openingDepth, const ShelfClearance& clearance)
{
    // x is the size across the opening, y the size into its depth. The side clearance is one
    // total, the depth has two parts: an opening of 562 x 540 with clearances of 2, 10 and 5
    // leaves 560 x 525.
    return WorldPt(openingWidth - clearance.width, openingDepth - clearance.front - clearance.back);
}

bool LooseShelfFits(const WorldPt& largest, double length, double width)
{
    // Absorbs rounding, so a shelf made exactly to the largest size still fits.
    constexpr double kTolerance = 1e-6;
    const auto fits = [&](double across, double deep) {
        return across <= largest.x + kTolerance && deep <= largest.y + kTolerance;
    };
    // A part's length need not run across the cabinet, so the shelf may also be turned: with a
    // largest size of 560 x 525, a part of 525 x 560 fits.
    return fits(length, width) || fits(width, length);
}

namespace {

// The cabinet of that unit id in the drawing, symbol instances included; none when no object has it.
MCObjectHandle FindUnitObject(const TXString& unitId)
{
    MCObjectHandle found = nullptr;
    Host().Traversal().Traverse(TraversalCode::kDrawingAndSymbols, [&](MCObjectHandle h) {
        // The same two types FillUnitsOnFirstShow accepts, tested before the slower reading of the
        // records.
        const int16_t type = Doc().GetObjectType(h);
        if (type != ObjectType::kPluginObject && type != ObjectType::kSymbol)
            return false;
        CarcassRecord carcass;
        if (ReadUnitRecordsFromObject(CADObject(h), &carcass, nullptr, nullptr) &&
            unitId.EqualNoCase(TXString(carcass.GetUnitId()).view()))
            found = h;
        return found != nullptr;
    });
    return found;
}

// The first "%s" of the text replaced.
TXString FillIn(const TXString& text, const TXString& value)
{
    std::string s = text.bytes();
    // Messages with two places are filled by nesting two calls: the inner one takes the first
    // place and leaves the second for the outer one. A text without a place comes back unchanged.
    const size_t at = s.find("%s");
    if (at != std::string::npos)
        s.replace(at, 2, value.bytes());
    return TXString(s);
}

}  // namespace

bool StuecklisteZuweisenDialog::ShelfFitsLinkedUnit(const CuttingListInfo& record)
{
    const TXString unitId = record.GetAssignmentName();
    // True also means that there is nothing to compare: another part kind, no linked unit, or a
    // cabinet that cannot be found or loaded. The caller then keeps the link.
    if (record.GetPartType() != kAdjustableShelfKind || unitId.IsEmpty())
        return true;
    const MCObjectHandle cabinet = FindUnitObject(unitId);
    CabinetUnit unit(false);
    Extended2DPoly outline;
    if (!cabinet || !unit.LoadFromObject(&outline, CADObject(cabinet), false, false))
        return true;
    // Only sides the cabinet has are taken off: a width of 600 with two sides of 19 leaves 562,
    // with one side 581.
    const double openingWidth = unit.GetWidth() - (unit.HasLeftSide() ? unit.GetLeftSideThickness() : 0) -
                                (unit.HasRightSide() ? unit.GetRightSideThickness() : 0);
    const double openingDepth = unit.GetDepth() - unit.GetBackDepthAllowance();
    const WorldPt largest = LargestLooseShelf(openingWidth, openingDepth, AssignmentShelfClearance::Read()());
    // The record's sizes are used as collected, so CollectRecord has to run before this check.
    if (LooseShelfFits(largest, record.GetLength(), record.GetWidth()))
        return true;
    const auto sizes = [](double a, double b) { return LengthToDimensionText(a) + " x " + LengthToDimensionText(b); };
    // The alert is shown here, and callers merely act on the answer: HasInputError reports an
    // error, StoreCurrentObject stores the part without the link. The first text gives the shelf's
    // size and the cabinet's name, the second the opening and the largest shelf.
    ShowCriticalAlert(FillIn(FillIn(GetDialogMessageString(kMsgShelfDoesNotFit),
                                    sizes(record.GetLength(), record.GetWidth())),
                             TXString(unit.GetCarcassRecord()->GetName())),
                      FillIn(FillIn(GetDialogMessageString(kMsgShelfAdvice), sizes(openingWidth, openingDepth)),
                             sizes(largest.x, largest.y)));
    return false;
}

bool StuecklisteZuweisenDialog::HasInputError()
{
    if (!fSupported || fCurrent >= fObjects.GetCount())
        return false;
    // Collects the pages as StoreCurrentObject does, but into a record that is dropped and without
    // an object, so the check leaves the drawing unchanged.
    CuttingListInfo record;
    StorePartKind(record, nullptr);
    CollectRecord(record);
    return !ShelfFitsLinkedUnit(record);
}

bool AssignCuttingListInfoToSelection()
{
    const VWSelection selection;
    if (selection.IsEmpty()) {
        ShowCriticalAlert(TXString("No object selected."), TXString());
        return false;
    }
    // One assignable object is enough to go on. In a mixed selection the user is asked first, and
    // the dialog's constructor leaves the unsupported objects out.
    if (!SelectionHasAssignableObject(selection)) {
        ShowCriticalAlert(GetDialogMessageString(kMsgNotAssignable), GetDialogMessageString(kMsgSelectValidTypes));
        return false;
    }
    if (!SelectionAllAssignable(selection) &&
        AskQuestionRaw(GetDialogMessageString(kMsgMixedSelection), GetDialogMessageString(kMsgUnsupportedSkipped),
                       Ctl(kCtlOK), Ctl(kCtlCancel), 1) != 1)
        return false;
    // A list of its own, because the dialog changes the drawing's selection while it runs.
    const VWObjectList all(selection);
    bool ok = false;
    {
        // The block ends the dialog's life, previews included, before the selection is put back.
        StuecklisteZuweisenDialog dialog(all);
        ok = dialog.Run();
    }
    // Runs after OK and Cancel alike and restores the unsupported objects too.
    VWSelection::SelectOnly(all);
    return ok;
}

bool RunCuttingListAssignmentCommand()
{
    int16_t rotated = 0;
    // Stops only if the preference could be read and is not 0; when it cannot be read, the command
    // goes on.
    if (Host().Application().GetPreference(HostPreference::kPlanRotation, rotated) && rotated) {
        ShowCriticalAlert(GetDialogMessageString(kMsgRotatedPlan), GetDialogMessageString(kMsgResetRotation));
        return false;
    }
    return AssignCuttingListInfoToSelection();
}
