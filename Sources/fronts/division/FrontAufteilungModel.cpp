/*
 * Keeps a unit's front division in two forms, the front code as text and the node tree parsed from
 * it. RebuildFrontTree goes from code to tree and StoreTreeAsFrontCode goes back; removing
 * fittings changes the tree in between. When a parse meets an error, fCodeRefused blocks the way
 * back, so a partly read tree cannot overwrite the text. The record beside them holds the unit
 * system and accuracy the code is parsed with, and is stored as a data object separate from the
 * code's.
 */
#include "fronts/division/FrontAufteilungModel.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "core/files/FolderFiles.h"
#include "core/settings/HostInformation.h"
#include "core/text/LocaleTexts.h"
#include "core/text/ResourceStrings.h"
#include "core/settings/HostDocumentUnits.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontFileParser.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontDefaultLoaders.h"
#include "fronts/builders/FrontPropertyTraversers.h"
#include "model/records/MillimetreScale.h"
#include "core/text/PascalStrings.h"
#include "hostobjects/objects/CADObject.h"
#include "core/text/ByteOrder.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/UnitKeys.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostUnits.h"

namespace {

constexpr uint32_t kRecordObjectTag = MakeTag('F', 'R', 'C', 'L');
// Part of a stored object's size but not of its text: ReadFrontCodeRecord takes it off together
// with the record header.
constexpr long kPrefixSize = 44;
// The code record: header, the code, its NUL and 44 bytes never written.
constexpr int32_t kCodeRecordExtra = 99;

#pragma pack(push, 1)
struct CodeRecordHeader : DataRecord {};
#pragma pack(pop)

constexpr int16_t kFrontRootName = 21608;
constexpr const char* kKeyPaintTriangle = "PaintTriangle";
constexpr const char* kKeyDoorTriangle = "DoorTriangle";
// Fitting kinds the removal treats apart.
constexpr int16_t kKindHandle = 15;
constexpr int16_t kKindHandleStrip = 29;
constexpr int16_t kKindLeveller = 20;
constexpr int16_t kKindLevellerPlate = 30;
constexpr int16_t kKindLevellerText = 31;
constexpr uint32_t kCodePlinth = MakeTag('P', 'L', 'I', 'N');
constexpr int32_t kPlinthId = -6;
constexpr int32_t kMarkerDoor = int32_t(MakeTag('D', 'O', 'O', 'R'));
constexpr int32_t kMarkerDrawerFront = int32_t(MakeTag('D', 'R', 'W', 'F'));

}  // namespace

// A Windows locale id holds the primary language in its low ten bits and the sublanguage above
// them. 0x0409 gives 9 and 1, English (United States); 0x1009 gives 9 and 4, English (Canada);
// 0x0C0C gives 12 and 3, French (Canada).
bool IsNorthAmericanLocale(uint32_t localeId)
{
    const uint32_t primary = localeId & 0x3FF;
    const uint32_t sub = localeId >> 10;
    return (primary == 9 && (sub == 1 || sub == 4)) || (primary == 12 && sub == 3);
}

FrontAufteilungModel::FrontAufteilungModel(CabinetUnit* unit, bool loadDefaults) : fUnit(unit)
{
    // Without the defaults the code stays empty until a setter, a preset or a stored record
    // supplies one; the display flags are read either way.
    if (loadDefaults) {
        TXString code;
        fRecord.LoadFromDefaultsFile(GetNameString(kFrontDesignFile), &code);
        SetFrontCode(code, fRecord.IsFeetAndInch());
    }
    LoadMiscellaneousFlags();
}

FrontAufteilungModel::~FrontAufteilungModel() { FreeTree(); }

void FrontAufteilungModel::LoadMiscellaneousFlags()
{
    // Reset before the file is opened, so both flags are off when it cannot be loaded. Once it is
    // loaded, a North American locale turns the door triangle on whatever the file says.
    fPaintTriangle = fDoorTriangle = false;
    LWConfigurationsReader reader(kFileMiscellaneous);
    if (!reader.IsLoaded())
        return;
    fPaintTriangle = reader.GetBoolDefault(kKeyPaintTriangle, false);
    fDoorTriangle = reader.GetBoolDefault(kKeyDoorTriangle, false) || IsNorthAmericanLocale(GetUserDefaultLCID());
}

void FrontAufteilungModel::LoadRecordFromFile(const TXString& path, TXString* codeRead)
{
    fRecord.LoadFromFile(path, codeRead);
}

void FrontAufteilungModel::LoadFromPreset(const TXString& path, CabinetUnit*)
{
    if (fUnit)
        fUnit->SetHasFrontDivision(true);
    // The tree belongs to the code being replaced. It is only dropped here; the new code is parsed
    // at the next RebuildFrontTree.
    FreeTree();
    TXString code;
    LoadRecordFromFile(path, &code);
    // Directly: the record keeps the unit system the preset was written in.
    fCodeRefused = false;
    fFrontCode = code;
}

// The type of the value picks the overload: a double serves only the pull-out, an int16_t the
// hinge side and the door opening. Other ids are ignored, and a missing tree is not built.
void FrontAufteilungModel::SetProperty(int32_t id, double value)
{
    if (id != kPropertyPullOut || !fRoot)
        return;
    DrawerOpeningTraverser(fRoot.get(), value).Traverse();
}

void FrontAufteilungModel::SetProperty(int32_t id, int16_t value)
{
    if (!fRoot)
        return;
    if (id == kPropertyHingeSide)
        HingedSideTraverser(fRoot.get(), value).Traverse();
    else if (id == kPropertyDoorOpening)
        DoorOpeningTraverser(fRoot.get(), value).Traverse();
}

bool FrontAufteilungModel::ApplyBlindFrontDefaults(Extended2DPoly* outline)
{
    return BlindFrontDefaultLoader(this, outline).Run();
}

bool FrontAufteilungModel::ApplyDoorDefaults(Extended2DPoly* outline)
{
    return DoorDefaultLoader(this, outline).Run();
}

bool FrontAufteilungModel::ApplyDrawerDefaults(Extended2DPoly* outline)
{
    return DrawerDefaultLoader(this, outline).Run();
}

bool FrontAufteilungModel::UsesDocumentDefaults(Extended2DPoly* outline)
{
    return DocPrefDefaultLoader(this, outline).Run();
}

// The marker is read in two ways. A node id, or kAllElements, clears the handles of both the door
// and the drawer; the door and drawer-front markers clear one of the two on whichever node is
// passed. So marker 7 touches node 7 alone, while the door marker in a tree walk touches every
// door.
void FrontAufteilungModel::ClearHandles(FrontNode* node, int32_t marker)
{
    if (!node)
        return;
    if (marker == kAllElements || marker == node->GetId()) {
        node->GetDoor().SetHandleCount(0);
        node->GetDrawer().SetHandleCount(0);
    } else if (marker == kMarkerDoor) {
        node->GetDoor().SetHandleCount(0);
    } else if (marker == kMarkerDrawerFront) {
        node->GetDrawer().SetHandleCount(0);
    }
}

namespace {

// Carries the marker through the untyped context pointer of the tree walks.
struct HandleVisit {
    int32_t marker;
};

void ClearHandlesOf(FrontNode* node, void* context)
{
    FrontAufteilungModel::ClearHandles(node, static_cast<HandleVisit*>(context)->marker);
}

// ForEachFrontNode wants a visitor with a result and WalkTree one without, hence two functions for
// the same work.
int32_t ClearHandlesOfEach(FrontNode* node, void* context)
{
    ClearHandlesOf(node, context);
    return 0;
}

}  // namespace

void FrontAufteilungModel::RemoveAllFittings()
{
    if (!fUnit || !fUnit->GetFittings())
        return;
    FittingList& list = fUnit->GetFittings()->GetList();
    const int16_t count = list.CountMatching(FittingList::kAnyCode, FittingList::kAnyId, FittingList::kAnySide);
    // Each removal brings the next record to position 0, so the index stays fixed. The count is
    // taken beforehand, and the second test ends the loop should the list run empty sooner.
    for (int16_t i = 0; i < count && list.GetCount() > 0; ++i)
        list.RemoveAt(0);
    HandleVisit visit{kAllElements};
    // Handles are counted on the nodes, so emptying the list does not reach them. They are cleared
    // in the tree, which must then be written back or the next rebuild would bring them back from
    // the old code.
    fUnit->ForEachFrontNode(ClearHandlesOfEach, &visit, false);
    StoreTreeAsFrontCode();
    list.RemoveByText(kCodePlinth, kPlinthId, kKindLeveller, FittingList::kAnySide, nullptr);
}

void FrontAufteilungModel::RemoveFittings(uint32_t code, int32_t id, int32_t marker, int16_t kind,
                                          const TXString* text)
{
    // Starts from a tree freshly parsed from the code. This frees the earlier tree, so node
    // pointers taken before the call are no longer valid.
    FrontNode* root = RebuildFrontTree(nullptr, false, true, 0);
    FittingList* list = fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
    const char* article = text ? text->c_str() : nullptr;
    // Handles are removed in the tree alone; the fitting list is not touched.
    if (kind == kKindHandle || kind == kKindHandleStrip) {
        HandleVisit visit{marker};
        if (root)
            root->WalkTree(ClearHandlesOf, &visit);
    } else if (list) {
        // A request for the plate removes the leveller record itself. A request for the leveller's
        // text, further down, keeps the record and only empties that text.
        if (kind == kKindLeveller || kind == kKindLevellerPlate) {
            list->RemoveByText(code, id, kKindLeveller, FittingList::kAnySide, nullptr);
        } else if ((kind >= 23 && kind <= 26) || kind == 28) {
            // For these kinds the kind is not compared: a request for 24 also takes records of
            // other kinds that match the code, id and article.
            list->RemoveByText(code, id, FittingList::kAnyKind, FittingList::kAnySide, article);
        } else if (kind == kKindLevellerText) {
            // Find takes -1 for any id.
            if (FittingRecord* r = list->Find(code, id == FittingList::kAnyId ? -1 : id, ' ', kKindLeveller))
                r->SetT2(TXString());
        } else {
            list->RemoveByText(code, id, kind, FittingList::kAnySide, article);
        }
    }
    // Does nothing when the code was refused, which leaves the text as it was.
    StoreTreeAsFrontCode();
}

// Takes ownership and destroys the tree held before. The front code is not changed to match.
void FrontAufteilungModel::SetRootNode(std::unique_ptr<FrontNode> root) { fRoot = std::move(root); }

// The caller owns the tree from here on. The model has none until the next rebuild or SetRootNode,
// and StoreTreeAsFrontCode does nothing meanwhile.
std::unique_ptr<FrontNode> FrontAufteilungModel::ReleaseRootNode() { return std::move(fRoot); }

FrontNode* FrontAufteilungModel::FindNode(int32_t id) const { return FindFrontNodeById(fRoot.get(), id); }

void FrontAufteilungModel::AddNodeFittingMarker(int32_t nodeId, bool firstList, const HoleRowBlocker& marker)
{
    // A marker for an id that is not in the tree is dropped without notice.
    if (FrontNode* node = FindNode(nodeId))
        node->GetPositionList(firstList ? 1 : 2).Append(marker);
}

void FrontAufteilungModel::GetDoorEdgeDistances(const FrontNode& node, double& left, double& right, double& top,
                                                double& bottom, bool asBuilt) const
{
    // The door's own gaps with its handle strip and the sizes given over the fronts, as its front is laid out.
    const FrontElement& door = node.GetDoor();
    // Fills all four distances first; the later steps change them in place, so the order matters.
    // Without a unit, or without a face frame unless asBuilt is set, these are the result.
    BaseFrontGaps(node, door, left, right, top, bottom);
    if (!fUnit || (!fUnit->HasFaceFrame() && !asBuilt))
        return;
    // On a face frame the door stands on the frame's opening: its edges lie the frame's members in from the
    // outline, less what it overlays them by, as the front is laid out (its hinges count from those edges).
    char type = char(std::tolower(static_cast<unsigned char>(door.GetTypeCode())));
    // Folds the type letters into the two cases the layout tells apart: 'S' and 'b' become 'a',
    // while 'i', 'c' and 'o' become 'z'. Any other letter is only put in lower case.
    if (type == 's' || type == 'b')
        type = 'a';
    else if (type == 'i' || type == 'c' || type == 'o')
        type = 'z';
    // For type 'a' a gap on the frame counts the other way: a top gap of 10 goes on as -10. Edges
    // that do not lie on the frame keep their sign.
    if (type == 'a') {
        if (EdgeOnFaceFrame(node, 'o'))
            top = -top;
        if (EdgeOnFaceFrame(node, 'u'))
            bottom = -bottom;
        if (EdgeOnFaceFrame(node, 'l'))
            left = -left;
        if (EdgeOnFaceFrame(node, 'r'))
            right = -right;
    }
    AdjustGapsForNeighbourBoards(&node, type, node.GetDividerSideValue(), door.GetSetback(), fUnit->HasFaceFrame(),
                                 top, bottom, left, right);
}

// New code has not been parsed yet, so an earlier refusal no longer applies. The tree is left
// alone: the caller either wrote the code from it or has to rebuild it. The accuracy is taken from
// the document, not from the caller.
void FrontAufteilungModel::SetFrontCode(const TXString& code, bool feetAndInch)
{
    fCodeRefused = false;
    fFrontCode = code;
    fRecord.SetFeetAndInch(feetAndInch);
    fRecord.SetStoredAccuracy(DocumentStoredAccuracy());
}

void FrontAufteilungModel::RaiseHighestNodeId(int32_t id)
{
    // Only ever raises the value: with 12 stored, 9 changes nothing and 15 replaces it.
    if (id > fRecord.GetHighestNodeId())
        fRecord.SetHighestNodeId(id);
}

void FrontAufteilungModel::ReadRecord(DataObject& object)
{
    // The version the header gave decides what an older record lacks.
    int16_t stored = 0;
    ReadPackedRecord(fRecord, object, fUnit, &stored);
    if (stored < 203)
        fRecord.SetStoredAccuracy(DocumentStoredAccuracy());
    // The code in the record is only a fallback. Text already read by ReadFrontCodeRecord is kept,
    // and text read later replaces this, so the two objects can be read in either order.
    if (fFrontCode.IsEmpty())
        fFrontCode = fRecord.GetFrontCode();
}

void FrontAufteilungModel::ReadFrontCodeRecord(DataObject& object)
{
    const uint8_t* stored = object.GetRecord();
    if (!stored)
        return;
    // The text ends at its NUL, and never past the object's data.
    const long available =
        long(Host().Records().GetDataObjectSize(object.GetHandle())) - kPrefixSize - DataRecord::kHeaderSize;
    // An object with no room for text gives an empty code, whereas one without a record leaves the
    // present code alone.
    if (available <= 0) {
        fFrontCode = TXString();
        return;
    }
    const char* text = reinterpret_cast<const char*>(stored + DataRecord::kHeaderSize);
    fFrontCode = TXString(std::string(text, strnlen(text, size_t(available))));
}

std::optional<DataObject> FrontAufteilungModel::CreateFrontCodeDataObject() const
{
    const std::string& code = fFrontCode.bytes();
    DataObject object(int32_t(code.size()) + kCodeRecordExtra, kRecordObjectTag);
    uint8_t* stored = object.GetRecord();
    if (!object.IsValid() || !stored)
        return std::nullopt;
    CodeRecordHeader header;
    header.InitHeader();
    header.StoreVersion(200);
    header.SetTag(kCodeTag);
    // Swapped last, so that the version and the tag set above are converted with the rest of the
    // header.
    header.SwapHeader();
    std::memcpy(stored, &header, DataRecord::kHeaderSize);
    // The extra byte is the NUL at which ReadFrontCodeRecord ends the text.
    std::memcpy(stored + DataRecord::kHeaderSize, code.c_str(), code.size() + 1);
    return object;
}

std::optional<DataObject> FrontAufteilungModel::CreateDataObject()
{
    fRecord.SetFrontCode("");
    return CreatePackedDataObject(fRecord, kRecordObjectTag);
}

void FrontAufteilungModel::FreeTree() { fRoot.reset(); }

// Parses the present code into a new tree, which the model owns; the returned pointer holds until
// the tree is next freed or replaced. The old tree goes first, and with it every node pointer
// taken from it.
FrontNode* FrontAufteilungModel::RebuildFrontTree(const Extended2DPoly* outline, bool withUnit, bool attachFittings,
                                                  int32_t mode)
{
    FreeTree();
    auto root = std::make_unique<FrontNode>();
    if (outline)
        root->SetOutline(*outline);
    // These may still name nodes of the tree just freed, so they are cleared before parsing
    // starts.
    if (RezevaVozazezOdoziderezi* env = RezevaVozazezOdoziderezi::Instance()) {
        env->SetDoorSourceNode(nullptr);
        env->SetFrontSourceNode(nullptr);
        env->SetBlindFrontSourceNode(nullptr);
    }
    root->SetName(GetCommonString(kFrontRootName));
    root->SetId(0);
    if (withUnit && fUnit)
        root->TakeBoardDimensionsFromUnit(*fUnit);
    FittingList* list = fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
    FrontFileParser parser(fFrontCode.c_str(), list, fUnit);
    parser.Parse(root.get(), fRecord.IsFeetAndInch(), fRecord.GetStoredAccuracy(), mode, false, attachFittings,
                 fUnit && fUnit->GetFaceFrameKind() != 'N');
    // A tree from a refused code is still finished and returned. The flag only keeps it from being
    // written back.
    fCodeRefused = parser.HadError();
    RaiseHighestNodeId(parser.GetMaxId());
    if (fUnit)
        root->FitRootOutline(*fUnit);
    root->LinkNeighbours();
    // Other kinds of back leave the middle sides as they were parsed.
    if (fUnit && fUnit->HasBack() &&
        (fUnit->GetBackKind() == BackRecord::kGrooved || fUnit->GetBackKind() == BackRecord::kGrooveRebated))
        root->TakeGroovedBackIntoOpenMiddleSides();
    fRoot = std::move(root);
    return fRoot.get();
}

// Writes the tree out as code and parses that again, so that code and tree agree. If the new code
// is refused, everything returns to its former state. On success the old nodes are destroyed at
// the end, so pointers to them must not be kept.
void FrontAufteilungModel::RefreshFrontFromCode()
{
    if (!fRoot)
        RebuildFrontTree(nullptr, false, true, 0);
    if (fCodeRefused)
        return;
    const TXString code = fFrontCode;
    // Saved along with the code because storing the tree also changes the record's unit system and
    // accuracy.
    const FrontDivisionRecord record = fRecord;
    StoreTreeAsFrontCode();
    // Taken out of the model first, since RebuildFrontTree would free it and leave nothing to go
    // back to.
    std::unique_ptr<FrontNode> before = ReleaseRootNode();
    RebuildFrontTree(nullptr, false, true, 0);
    if (!fCodeRefused)
        return;
    fFrontCode = code;
    fRecord = record;
    // The restored code had been accepted before, so the refusal of the rewritten one must not
    // stick to it.
    fCodeRefused = false;
    fRoot = std::move(before);
}

// Marks the record with the document's unit system, which replaces the one a preset was loaded
// with. Without a tree, or after a refused parse, code and record stay as they are.
void FrontAufteilungModel::StoreTreeAsFrontCode()
{
    if (fCodeRefused || !fRoot)
        return;
    TXString code;
    fRoot->WriteFrontCode(code, fUnit);
    SetFrontCode(code, DocumentIsFeetAndInch());
}
