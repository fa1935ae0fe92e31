/*
 * Places a cabinet lock on a door or drawer front as a group of symbols, loci and extruded rods,
 * and attaches machining records to the pieces whose catalogue row names a macro. PlaceFrontLock
 * looks up the lock's fitting record for the node, then runs SetUp and Place in that order, since
 * Place relies on the point, edge and turns that SetUp leaves in the members. Place runs keeper,
 * case and rods in sequence, because the keeper step computes the depth the other two use. Pieces
 * are described in a local frame at the lock point, which Placed converts to drawing coordinates.
 * Component texts that are empty or "NONE" fall through chains of alternatives.
 */
#include "fronts/builders/FrontLockPlacer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "bodies/Segment3D.h"
#include "database/tables/SchlossTabellen.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/AxisRotation.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/objects/LibraryImport.h"
#include "hostobjects/records/MachiningRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int16_t kItemDrawer = 16;
constexpr int16_t kItemDoor = 3;
constexpr int16_t kTargetFront = 900;
constexpr int16_t kTargetEdge = 901;
// The group record marks the lock's pieces as no parts of the lists.
constexpr int32_t kGroupRecordSize = 44;
// Must stay above the highest column number read below, which is 27 (kKeyOffset); a row holds
// columns 0 to 31.
constexpr int kRowColumns = 32;
// Catalogue columns read by number.
constexpr int kCaseMacro = 5;
constexpr int kKeySymbol = 1, kKeyOffset = 27;
constexpr int kCollarSymbol = 1;
constexpr int kKeeperMinimumDepth = 1, kKeeperAddedDepth = 4, kKeeperSymbol = 5, kKeeperMacro = 6;
constexpr int kAnchorSymbol = 4, kAnchorMacro = 5, kAnchorShortening = 6, kAnchorOffsetX = 7, kAnchorOffsetY = 8;
constexpr int kHookSymbol = 1, kHookSymbolCrossed = 2, kHookLength = 3, kHookMacro = 4, kHookMacroCrossed = 5;
constexpr int kGuideSymbol = 4, kGuideMacro = 5;
constexpr int kBarrelSymbol = 1, kBarrelKey = 6;

IHostDocument& Doc() { return Host().Document(); }

// "NONE" or empty: the fallback is taken. Case and barrel texts compare with case, rod texts without.
bool IsOpen(const TXString& id, bool ignoreCase)
{
    // An empty text counts as open whichever way case is treated. With ignoreCase false, a "none"
    // in small letters is taken as a real identifier here, but LockComponentCatalogue::Find still
    // rejects it, because it asks without case.
    if (id.IsEmpty())
        return true;
    return ignoreCase ? id.EqualNoCase(SchlossKasten::kAnyComponent) : id == TXString(SchlossKasten::kAnyComponent);
}

bool IsFinite(const TransformMatrix& m)
{
    return std::all_of(m.v.begin(), m.v.end(), [](double d) { return std::isfinite(d); });
}

// Copies the whole row out as text, so the table object can go when the function returns. When the
// id is not found the row keeps what it held before, so callers that reuse one row must read it
// only after a true result.
template <class Table>
bool FindRow(const TXString& id, LockComponentRow& row)
{
    Table table;
    if (!table.FindById(id))
        return false;
    row.columns.clear();
    for (int c = 0; c < kRowColumns; ++c)
        row.columns.push_back(table.GetText(int16_t(c)));
    return true;
}

int32_t ClassOf(int32_t entry) { return DediroVedodir::Instance()->GetClassID(entry, true); }

}  // namespace

TXString LockComponentRow::Text(int column) const
{
    // A column out of range reads as empty, so a row that was never filled behaves like one with
    // no symbols and no macros.
    return column >= 0 && size_t(column) < columns.size() ? columns[size_t(column)] : TXString();
}

double LockComponentRow::Value(int column) const
{
    const TXString t = Text(column);
    if (t.IsEmpty())
        return 0;
    // strtod reads the leading number and ignores what follows, so "12 mm" gives 12 and a text
    // with no number gives 0. Infinite and NaN results become 0, so that they cannot reach a
    // transform.
    const double v = std::strtod(t.c_str(), nullptr);
    return std::isfinite(v) ? v : 0;
}

bool LockComponentCatalogue::Find(Table table, const TXString& id, LockComponentRow& row)
{
    // An open id finds nothing without a table being opened, so callers can pass the end of a
    // fallback chain straight in.
    if (IsOpen(id, true))
        return false;
    switch (table) {
    case kCase: return FindRow<SchlossKasten>(id, row);
    case kKey: return FindRow<SchlossSchluessel>(id, row);
    case kCollar: return FindRow<SchlossRosetten>(id, row);
    case kKeeper: return FindRow<SchlossSchliessBleche>(id, row);
    case kRodAnchor: return FindRow<SchlossStangenBolzen>(id, row);
    case kRodHook: return FindRow<SchlossFanghaken>(id, row);
    case kRodGuide: return FindRow<SchlossStangenfuehrungen>(id, row);
    case kBarrel: return FindRow<SchlossEinsaetze>(id, row);
    }
    return false;
}

FrontLockPlacer::FrontLockPlacer(FrontAufteilungModel& model, CabinetUnit& unit, MCObjectHandle frontObject,
                                 FrontNode& node, const FittingRecord& lockBox, LockComponentCatalogue* catalogue)
    : fModel(model), fUnit(unit), fNode(node), fBox(lockBox), fCatalogue(catalogue)
{
    // A catalogue passed in stays the caller's; only the one made here belongs to the placer, and
    // fCatalogue is set in either case.
    if (!fCatalogue) {
        fOwnCatalogue = std::make_unique<LockComponentCatalogue>();
        fCatalogue = fOwnCatalogue.get();
    }
    fElement = node.GetActiveElement();
    CADObjectGroup group;
    group.AddDataObject(MachiningRecord::kSkipGroupTag, kGroupRecordSize);
    fGroup = group.GetHandle();
    // The group goes into the front before it has members; Place deletes it again if it stays
    // empty.
    if (frontObject && fGroup)
        Doc().AddToContainer(fGroup, frontObject);
    const int32_t id = lockBox.GetComponentId();
    // Insert and rod are copied out of the unit's list. PlaceRods changes its copy of the rod and
    // writes it back, while the insert is only read. Either pointer stays null when the lock has
    // no such record.
    if (FittingList* list = unit.GetFittings() ? &unit.GetFittings()->GetList() : nullptr) {
        if (const FittingRecord* r = list->Find(kCodeSHEI, id, ' ', kInsertKind))
            fInsert = std::make_unique<FittingRecord>(*r);
        if (const FittingRecord* r = list->Find(kCodeSHST, id, ' ', kRodBoltKind))
            fRod = std::make_unique<FittingRecord>(*r);
    }
}

FrontLockPlacer::~FrontLockPlacer() = default;

int16_t FrontLockPlacer::ItemNumber() const { return fDrawer ? kItemDrawer : kItemDoor; }

// Works out the side, the opening behind the front, the lock's point and the turns from local to
// drawing coordinates. Without an active element it returns early, and Place then places nothing.
void FrontLockPlacer::SetUp(const BoxBody& front, const Segment3D& axis, double opening, double pulledOut)
{
    fPulledOut = pulledOut;
    // Both start as the whole front: fOpening has its faces moved to the carcass opening and
    // supplies the edge for the rods, while fBody has one face moved and serves to find the lock's
    // point.
    fBody = front;
    fOpening = front;
    if (!fElement)
        return;
    const FrontElement& e = *fElement;
    fDrawer = !fNode.HasDoor() && fNode.HasDrawer();
    // A pair takes its side from the component id, with ids below kSecondLeafIdOffset being the
    // left leaf, and not from the hinge letter. An unknown letter on a single door falls back to
    // 'l'.
    fDouble = !fDrawer && fNode.IsDoorState2();
    if (fDrawer)
        fSide = 'u';
    else if (fDouble)
        fSide = fBox.GetComponentId() < kSecondLeafIdOffset ? 'l' : 'r';
    else
        fSide = char(std::tolower(static_cast<unsigned char>(e.GetHingeSide())));
    if (fSide != 'l' && fSide != 'r' && fSide != 'o' && fSide != 'u')
        fSide = 'l';

    // The opening of the carcass behind the front: each side in by the board it covers less its gap.
    const bool inset = std::tolower(static_cast<unsigned char>(e.GetTypeCode())) == 'z';
    const double plane = fNode.GetDividerSideValue() - e.GetThickness();
    // A board counts as covered only if the front is not inset and the side's value reaches the
    // plane. With a board of 19 and a gap of 2 the side moves in by 17; uncovered, it gets -2 and
    // moves out by the gap.
    auto covered = [&](char side, double board) { return inset || fNode.GetSideValue(side) < plane ? 0.0 : board; };
    const double middle = e.GetGap(4) / 2;
    double top = covered('o', fNode.GetUpperBoardDimension()) - e.GetGap(2);
    double bottom = covered('u', fNode.GetLowerBoardDimension()) - e.GetGap(3);
    double left = covered('l', fNode.GetLinkedSize()) - (fDouble ? middle : e.GetGap(0));
    double right = covered('r', fNode.GetRightLinkedSize()) - (fDouble ? middle : e.GetGap(1));
    // Where a face frame stands on a side, the board no longer counts and only the gap remains, as
    // on an uncovered side. For a pair the left and right values stay as they are.
    if (fUnit.GetFaceFrameKind() != 'N') {
        if (fUnit.HasFaceFrameTop())
            top = -e.GetGap(2);
        if (fUnit.HasFaceFrameBottom())
            bottom = -e.GetGap(3);
        if (!fDouble && fUnit.HasFaceFrameLeft())
            left = -e.GetGap(0);
        if (!fDouble && fUnit.HasFaceFrameRight())
            right = -e.GetGap(1);
    }
    const int mode = fNode.GetOutline().GetKind();
    double faces[6] = {top, bottom, left, right, 0, 0};
    fOpening.OffsetFaces(mode, faces);
    fOpening.UpdateBounds();
    // Cleared after the opening has been built, so that the body's side face stays at the leaf's
    // own edge for a pair.
    if (fDouble)
        left = right = 0;
    // The lock stands on the edge of the opening on its own side.
    int edge = 7;
    // The lock sits opposite the side letter: 'l' takes the right edge, 'r' the left, 'o' the
    // bottom and 'u', used for drawers, the top. Faces count 0 top, 1 bottom, 2 left, 3 right, and
    // edges 4 to 7 are the same four on the back face.
    switch (fSide) {
    case 'l': fBody.OffsetFace3(mode, right); edge = 7; break;
    case 'o': fBody.OffsetFace1(mode, bottom); edge = 5; break;
    case 'u': fBody.OffsetFace0(mode, top); edge = 4; break;
    default: fBody.OffsetFace2(mode, left); edge = 6; break;
    }
    fBody.UpdateBounds();
    fEdge = fOpening.GetEdgeLine(edge);

    // Where the first handle would sit; a position the lock view set takes its place.
    constexpr int kLockSlot = 3;
    const int slot = e.GetHandleHorizontalLetter(kLockSlot) != 0 ? kLockSlot : 0;
    const int t = e.GetHandlePositionType(slot, fSide == 'l' ? 3 : 4, false, false);
    // On an upright edge the position's top or bottom letter says the height, as the front editor shows it
    // ("re 40 ob 80" is 80 below the top), whatever its letter across.
    const char vertical = char(std::tolower(static_cast<unsigned char>(e.GetHandleVerticalLetter(slot))));
    // Row 0 is the top, 1 the middle and 2 the bottom. In ComputeHandlePlacement the left column
    // is types 0 to 2 and the right 3 to 5, so side 'l' with the letter 'u' gives 3 + 2 = 5, the
    // bottom right. The horizontal edges choose among the types of their own row instead.
    const int row = vertical == 'o' ? 0 : vertical == 'u' || t == 17 || t == 18 ? 2 : 1;
    int type = 5;
    switch (fSide) {
    case 'l': type = 3 + row; break;
    case 'o': type = t == 18 ? 2 : t == 6 ? 8 : 5; break;
    case 'u': type = t == 18 ? 0 : t == 6 ? 7 : 3; break;
    default: type = row; break;
    }
    // A handle of no size: the position then comes from the offsets alone, with no width or height
    // subtracted and no centring along the face.
    double cube[6] = {0, 0, 0, 0, 0, 0};
    TransformMatrix placement;
    fModel.ComputeHandlePlacement(fPoint, &fNode, fBody, placement, cube, type, e.GetHandleVerticalOffset(slot),
                                  e.GetHandleHorizontalOffset(slot), e.IsHandleFromFloor(slot),
                                  e.GetHandleFloorDistance(slot), 0, false);
    // Only the rotation is wanted from here on; the position is kept apart in fPoint and added in
    // Placed.
    placement.SetOffset(WorldPt3(0, 0, 0));
    TransformMatrix side;
    fMirrored = false;
    // The local frame is laid out for side 'r', which needs no turn, and the other sides are
    // turned about Y to match. For 'l' the half turn reverses the local z, so a rod running up has
    // a negative length there; fMirrored tells PlaceRodDirection to change the sign.
    switch (fSide) {
    case 'u': side = TransformMatrix::RotationY(90); break;
    case 'l': side = TransformMatrix::RotationY(180); fMirrored = true; break;
    case 'o': side = TransformMatrix::RotationY(-90); fMirrored = true; break;
    default: break;
    }
    fTurn = side.Then(placement.Inverse());
    fOpeningTurn = TransformMatrix();
    // The lock turns about the line the door itself turns about.
    if (opening != 0 && axis.GetLength() > 0)
        fOpeningTurn = RotationAboutBodyAxis(axis.GetStart(), axis.GetEnd(), opening);
}

// Applies the piece's own turn and offset, then the side's turn, then the shift to the lock's
// point, and last the swing of the open door. The swing has to come last because its axis is given
// in the coordinates of the closed front.
TransformMatrix FrontLockPlacer::Placed(const WorldPt3& local, const TransformMatrix& localTurn) const
{
    TransformMatrix m = localTurn;
    m.SetOffset(local);
    m = m.Then(fTurn);
    m.SetOffset(m.Offset() + fPoint);
    return m.Then(fOpeningTurn);
}

// Creates one piece but does not put it in the group: the caller adds it or passes it to
// WriteRecord. Returns null for a transform that is not finite, for an open or ignored name even
// when a locus is asked for, and for an unknown symbol without one.
MCObjectHandle FrontLockPlacer::PlaceSymbol(const TXString& name, const TransformMatrix& m, int32_t classEntry,
                                            bool locus)
{
    if (!IsFinite(m))
        return nullptr;
    // A name that stays "NONE" or empty places nothing; one the libraries lack becomes a locus.
    if (IsIgnoredResourceName(name) || IsOpen(name, true))
        return nullptr;
    MCObjectHandle placed = nullptr;
    if (MCObjectHandle definition = GetCachedSymbolDefinition(fDefinitions, kLockLibraryKind, name))
        placed = Doc().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    if (placed)
        Doc().SetMatrix(placed, m);
    else if (locus)
        placed = Doc().CreateLocus3D(m.Offset());
    if (placed) {
        // A class id of 0 or less leaves the piece in the class it was created with.
        const int32_t cls = ClassOf(classEntry);
        if (cls > 0)
            Doc().SetClassIndex(placed, cls);
    }
    return placed;
}

// A macro goes either into the fourth text with code B, a face and a flag, or into the third text
// with code A. The target and flagB arguments are used only in the first form, which is why
// callers of the second pass 0.
void FrontLockPlacer::WriteRecord(MCObjectHandle carrier, uint32_t code, int16_t kind, const TXString& article,
                                  const TransformMatrix& m, const TXString& macro, bool macroFourth, int16_t target,
                                  uint8_t flagB, const TXString& secondText)
{
    MachiningRecord record;
    record.SetComponentId(fNode.GetId());
    record.SetComponentCode(code);
    record.SetMachiningKind(kind);
    record.SetItemNumber(ItemNumber());
    record.SetArticleText(article);
    if (!secondText.IsEmpty())
        record.SetSecondText(secondText);
    record.SetPosition(m);
    if (macroFourth) {
        record.SetFourthText(macro);
        record.SetCodeB(1);
        record.SetFace(target);
        record.SetFlag2(flagB);
    } else {
        record.SetThirdText(macro);
        record.SetCodeA(1);
    }
    record.AddToObject(fGroup, carrier);
}

void FrontLockPlacer::Place()
{
    if (!fGroup)
        return;
    // The keeper must come first, as it sets fDepth, which the case, key, collar, barrel and rods
    // read.
    if (fElement) {
        PlaceKeeper();
        PlaceCase();
        PlaceRods();
    }
    // A lock none of whose pieces could be placed leaves no empty group in the front.
    if (!Doc().FirstMember(fGroup)) {
        Doc().DeleteObject(fGroup, false);
        fGroup = nullptr;
    }
}

void FrontLockPlacer::PlaceKeeper()
{
    TXString id = fBox.GetT1(), symbol, macro;
    if (IsOpen(id, false))
        id = fBox.GetT5();
    double added = 0, base = fBox.GetD16();
    LockComponentRow row;
    if (fCatalogue->Find(LockComponentCatalogue::kKeeper, id, row)) {
        symbol = row.Text(kKeeperSymbol);
        macro = row.Text(kKeeperMacro);
        added = row.Value(kKeeperAddedDepth);
        // The catalogue's added depth goes on the record's own value and the minimum is a floor
        // under the sum: 10 with 3 added and a minimum of 15 gives max(13, 15) = 15. Without a
        // catalogue row the record's value stands alone.
        base = std::max(base + added, row.Value(kKeeperMinimumDepth));
    }
    // A pair's lock shoots into the other leaf at their meeting edge: its keeper is listed and drawn there, the
    // case as deep in its leaf as its own record says.
    fDepth = fDouble ? fBox.GetD4() : fBox.GetD14() + fBox.GetD4() + base;
    // The keeper is screwed to the carcass board the bolt shoots into: a drawer drawn pulled out leaves it
    // where the closed drawer meets it.
    const double back = fDrawer ? fPulledOut : 0;
    const TransformMatrix m = Placed(WorldPt3(0, fBox.GetD15() - added + back, 0), TransformMatrix());
    MCObjectHandle keeper = PlaceSymbol(symbol, m, kCaseClassEntry, true);
    // A pair's lock without a keeper of its own still marks where its bolt meets the other leaf.
    if (!keeper && fDouble && IsFinite(m)) {
        // PlaceSymbol returns null for an open name even with its locus flag set, so the mark for
        // a pair has to be made here.
        keeper = Doc().CreateLocus3D(m.Offset());
        if (keeper && ClassOf(kCaseClassEntry) > 0)
            Doc().SetClassIndex(keeper, ClassOf(kCaseClassEntry));
    }
    if (!keeper)
        return;
    // A pair's keeper is only drawn and gets no machining record, even if its catalogue row has a
    // macro.
    if (macro.IsEmpty() || fDouble) {
        Doc().AddToContainer(keeper, fGroup);
        return;
    }
    const uint8_t flagB = (fSide == 'l' && fNode.GetSideNeighbour2() > 0) || (fSide == 'u' && fNode.GetSideNeighbour3() > 0);
    // The record names the resolved id, after the fallback. Keepers on horizontal edges address
    // the edge target and those on upright edges the front target, the reverse of the choice for
    // rod ends.
    WriteRecord(keeper, kCodeSHKA, kLockBoxKind, id, m, macro, true,
                fSide == 'u' || fSide == 'o' ? kTargetEdge : kTargetFront, flagB);
}

void FrontLockPlacer::PlaceCase()
{
    const FrontElement& e = *fElement;
    const TransformMatrix m = Placed(WorldPt3(fDepth, 0, 0), TransformMatrix::RotationX(90));
    if (MCObjectHandle box = PlaceSymbol(fBox.GetFirstAccessoryId(), m, kCaseClassEntry, true)) {
        LockComponentRow row;
        const TXString article = fBox.GetArticleId();
        // A case with no catalogue row or no macro is still drawn, as a plain member of the group.
        if (fCatalogue->Find(LockComponentCatalogue::kCase, article, row) && !row.Text(kCaseMacro).IsEmpty())
            WriteRecord(box, kCodeSHKA, kLockBoxKind, article, m, row.Text(kCaseMacro), false, 0, 0);
        else
            Doc().AddToContainer(box, fGroup);
    }
    auto placeInGroup = [&](const TXString& name, const WorldPt3& local, bool locus) {
        if (MCObjectHandle h = PlaceSymbol(name, Placed(local, TransformMatrix::RotationY(90)), kKeyClassEntry, locus))
            Doc().AddToContainer(h, fGroup);
    };
    // A barrel the case prescribes, with no insert of its own chosen, comes with the case (the lists bill it
    // and the key it prescribes).
    const bool ownInsert = fInsert && !IsOpen(fInsert->GetArticleId(), false);
    LockComponentRow barrel;
    const bool prescribed = !ownInsert && fCatalogue->Find(LockComponentCatalogue::kBarrel, fBox.GetT2(), barrel);
    // The key is taken from the insert, then from the lock box, then from the prescribed barrel;
    // the last is consulted only if that barrel was found, since its row is empty otherwise.
    TXString key = fInsert ? fInsert->GetSecondAccessoryId() : TXString();
    if (IsOpen(key, false))
        key = fBox.GetT8();
    if (IsOpen(key, false) && prescribed)
        key = barrel.Text(kBarrelKey);
    LockComponentRow row;
    if (fCatalogue->Find(LockComponentCatalogue::kKey, key, row))
        placeInGroup(row.Text(kKeySymbol), WorldPt3(0, -row.Value(kKeyOffset), fDepth), true);
    // The chosen collar, else the one a barrel that takes its own carries, else the case's own. A barrel
    // stored before the collar had its field held its key there: it is no collar of the catalogue.
    TXString collar = fBox.GetT10();
    if (IsOpen(collar, false) && fInsert && fCatalogue->Find(LockComponentCatalogue::kCollar, fInsert->GetT5(), row))
        collar = fInsert->GetT5();
    else if (IsOpen(collar, false))
        collar = fBox.GetT4();
    if (fCatalogue->Find(LockComponentCatalogue::kCollar, collar, row))
        placeInGroup(row.Text(kCollarSymbol), WorldPt3(0, -e.GetThickness(), fDepth), true);
    // An insert record without an article of its own is still drawn if no barrel is prescribed.
    // The barrel stands 2 further out than the collar: on a front 19 thick the collar is at -19
    // and the barrel at -21. It asks for no locus, so a symbol that cannot be found leaves no
    // mark.
    if (ownInsert || (fInsert && !prescribed))
        placeInGroup(fInsert->GetFirstAccessoryId(), WorldPt3(0, -(e.GetThickness() + 2), fDepth), false);
    else if (prescribed)
        placeInGroup(barrel.Text(kBarrelSymbol), WorldPt3(0, -(e.GetThickness() + 2), fDepth), false);
}

void FrontLockPlacer::PlaceRods()
{
    if (!fRod)
        return;
    const TXString name = fRod->GetFirstAccessoryId();
    if (IsIgnoredResourceName(name) || IsOpen(name, true))
        return;
    MCObjectHandle definition = GetCachedSymbolDefinition(fDefinitions, kLockLibraryKind, name);
    if (!definition)
        return;
    // The rod's cross-section is the first member of the symbol, or the first member of a group
    // found there. Anything but a polygon or polyline ends the work before the rod's record is
    // touched.
    MCObjectHandle profile = Doc().FirstMember(definition);
    if (profile && Doc().GetObjectType(profile) == ObjectType::kGroup)
        profile = Doc().FirstMember(profile);
    if (!profile)
        return;
    const int16_t type = Doc().GetObjectType(profile);
    if (type != ObjectType::kPolygon && type != ObjectType::kPolyline)
        return;
    // A rod the case does not shoot is neither drawn nor billed: its length from the front code goes.
    if (fBox.GetRodFlagA())
        PlaceRodDirection(true, profile);
    else
        fRod->SetLockBoltValue1(0);
    if (fBox.GetRodFlagB())
        PlaceRodDirection(false, profile);
    else
        fRod->SetLockBoltValue2(0);
    // fRod is a copy, so the lengths set above reach the unit's list only through this call.
    if (FittingList* list = fUnit.GetFittings() ? &fUnit.GetFittings()->GetList() : nullptr)
        list->ReplaceMatching(*fRod);
}

// Draws one rod from the lock towards one end of the edge, with its hook, guides and end piece,
// and stores its length in fRod. Here up selects the first length, the first guide count and the
// upper end of an upright edge.
void FrontLockPlacer::PlaceRodDirection(bool up, MCObjectHandle profile)
{
    const FittingRecord& b = fBox;
    FittingRecord& rod = *fRod;
    // True when the rod runs towards positive local z: upwards on side 'r' or downwards on side
    // 'l'. It picks the start offset, the hook variant and the turn of the end piece.
    const bool crossed = fMirrored != up;
    const double x = b.GetD6() + fDepth;
    const double z0 = crossed ? b.GetD9() : -b.GetD10();
    const WorldPt3 p0(x, 0, z0), p1(x, b.GetD5(), z0);
    const TransformMatrix rodTransform = Placed(p1, TransformMatrix());

    double length;
    // The edge is in body coordinates with the height in y, while fPoint is in drawing coordinates
    // with the height in z. On an upright edge with its top at 700, the lock at 400 and GetD7
    // giving 5, the rod upwards is 305 long.
    if (fSide == 'l' || fSide == 'r')
        length = up ? fEdge.GetMaxY() - fPoint.z + b.GetD7() : fEdge.GetMinY() - fPoint.z - b.GetD8();
    else
        length = up ? fEdge.GetMaxX() - fPoint.x + b.GetD7() : fPoint.x - fEdge.GetMinX() - b.GetD8();
    if (up)
        rod.SetLockBoltValue1(std::fabs(length));
    else
        rod.SetLockBoltValue2(std::fabs(length));
    // The sign is changed only after the absolute length has been stored; from here on it gives
    // the rod's direction in local z.
    if (fMirrored)
        length = -length;

    TXString anchor = b.GetThirdAccessoryId();
    if (IsOpen(anchor, true))
        anchor = rod.GetThirdAccessoryId();
    TXString endSymbol, endMacro;
    double endX = 0, endY = 0;
    LockComponentRow row;
    if (fCatalogue->Find(LockComponentCatalogue::kRodAnchor, anchor, row)) {
        const double shortening = row.Value(kAnchorShortening);
        // Shortens towards zero whichever way the rod runs: with a shortening of 10, 305 becomes
        // 295 and -305 becomes -295. The length stored in the record above is not affected.
        length = length < 0 ? length + shortening : length - shortening;
        endSymbol = row.Text(kAnchorSymbol);
        endMacro = row.Text(kAnchorMacro);
        endX = row.Value(kAnchorOffsetX);
        endY = row.Value(kAnchorOffsetY);
    }

    if (IsFinite(rodTransform) && std::isfinite(length)) {
        // The extrusion needs its lower bound first, so a rod of -295 is drawn from -295 to 0.
        MCObjectHandle extrude = Doc().CreateExtrude(std::min(0.0, length), std::max(0.0, length));
        if (extrude) {
            // The profile is duplicated because the original belongs to the symbol definition,
            // which further rods draw from.
            if (MCObjectHandle copy = Doc().DuplicateObject(profile))
                Doc().AddToContainer(copy, extrude);
            Doc().SetMatrix(extrude, rodTransform);
            const int32_t cls = ClassOf(kRodClassEntry);
            if (cls > 0)
                Doc().SetClassIndex(extrude, cls);
            Doc().AddToContainer(extrude, fGroup);
        }
    }

    // The hook: the case's choice for this side, else its other one, else the rod's.
    const TXString caseHooks[2] = {crossed ? b.GetT7() : b.GetSecondAccessoryId(),
                                   crossed ? b.GetSecondAccessoryId() : b.GetT7()};
    // Both pairs put the variant for this direction first, so the loop can take the first
    // candidate that is not open. If all four are open, hook stays empty and no hook is placed.
    const TXString rodHooks[2] = {crossed ? rod.GetT7() : rod.GetSecondAccessoryId(),
                                  crossed ? rod.GetSecondAccessoryId() : rod.GetT7()};
    TXString hook;
    for (const TXString& candidate : {caseHooks[0], caseHooks[1], rodHooks[0], rodHooks[1]}) {
        if (!IsOpen(candidate, true)) {
            hook = candidate;
            break;
        }
    }
    TXString hookSymbol, hookMacro;
    double hookLength = 0;
    if (fCatalogue->Find(LockComponentCatalogue::kRodHook, hook, row)) {
        hookSymbol = row.Text(crossed ? kHookSymbolCrossed : kHookSymbol);
        hookLength = row.Value(kHookLength);
        hookMacro = row.Text(crossed ? kHookMacroCrossed : kHookMacro);
    }
    // The hook sits back from the rod's end by its own length, on either side of zero. With a hook
    // length of 30 and an offset of 20, a rod of 295 gives 20 + 265 = 285 and one of -295 gives
    // -265 - 20 = -285.
    const double h = length > 0 ? b.GetD9() + (length - hookLength) : (length + hookLength) - b.GetD10();
    // Computed even when there is no hook, because the guides below use its offset as their far
    // end.
    const TransformMatrix hookTransform = Placed(WorldPt3(x, 0, h), TransformMatrix());
    if (!IsOpen(hookSymbol, true)) {
        if (MCObjectHandle placed = PlaceSymbol(hookSymbol, hookTransform, kRodClassEntry, true)) {
            if (hookMacro.IsEmpty())
                Doc().AddToContainer(placed, fGroup);
            else
                WriteRecord(placed, kCodeSHST, kRodBoltKind, hook, hookTransform, hookMacro, false, 0, 0);
        }
    }

    // Guides spread evenly between the rod's start and its hook.
    const int count = up ? rod.GetRodGuideCountA() : rod.GetRodGuideCountB();
    const TXString guide = rod.GetT6();
    if (count > 0 && fCatalogue->Find(LockComponentCatalogue::kRodGuide, guide, row)) {
        const TXString symbol = row.Text(kGuideSymbol), macro = row.Text(kGuideMacro);
        const WorldPt3 from = Placed(p0, TransformMatrix()).Offset();
        const WorldPt3 to = hookTransform.Offset();
        TransformMatrix m = Placed(WorldPt3(x, 0, 0), TransformMatrix());
        for (int i = 1; i <= count; ++i) {
            // Dividing by count + 1 keeps both ends free: three guides stand at 0.25, 0.5 and 0.75
            // of the way. The points are interpolated after the transform, so they follow an open
            // door, and m keeps its turn while only its offset changes.
            const double f = double(i) / (count + 1);
            m.SetOffset(WorldPt3(from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f, from.z + (to.z - from.z) * f));
            MCObjectHandle placed = PlaceSymbol(symbol, m, kRodClassEntry, true);
            if (!placed)
                continue;
            if (macro.IsEmpty())
                Doc().AddToContainer(placed, fGroup);
            else
                WriteRecord(placed, kCodeSHST, kRodBoltKind, guide, m, macro, false, 0, 0);
        }
    }

    if (IsOpen(endSymbol, true))
        return;
    // An upright edge runs from bottom to top, so its end point is the top. The end piece stops
    // 0.01 short of the edge's end: with the top at 700 and the lock at 400, z is 299.99, or
    // -299.99 when mirrored.
    double z = (up ? fEdge.GetEndPoint().y - 0.01 : fEdge.GetStartPoint().y + 0.01) - fPoint.z;
    if (fMirrored)
        z = -z;
    const TransformMatrix endTransform =
        Placed(WorldPt3(x + endX, b.GetD5() + endY, z), crossed ? TransformMatrix::RotationY(180) : TransformMatrix());
    MCObjectHandle end = PlaceSymbol(endSymbol, endTransform, kRodClassEntry, true);
    if (!end)
        return;
    if (endMacro.IsEmpty()) {
        Doc().AddToContainer(end, fGroup);
        return;
    }
    // The article is left empty and the anchor's id goes into the second text instead.
    WriteRecord(end, kCodeSHST, kRodBoltKind, TXString(), endTransform, endMacro, true,
                fSide == 'u' || fSide == 'o' ? kTargetFront : kTargetEdge,
                up && fNode.GetSideNeighbour3() > 0 ? 1 : 0, anchor);
}

void FrontAufteilungModel::PlaceFrontLock(MCObjectHandle frontObject, FrontNode* node, const BoxBody& front,
                                          const Segment3D& axis, double opening, double pulledOut)
{
    if (!node || !fUnit || !fUnit->GetFittings())
        return;
    const FittingRecord* box =
        fUnit->GetFittings()->GetList().Find(kCodeSHKA, node->GetId(), ' ', FrontLockPlacer::kLockBoxKind);
    if (!box)
        return;
    // The placer works from a copy, because the pointer leads into the same list that PlaceRods
    // writes to.
    const FittingRecord lockBox = *box;
    FrontLockPlacer placer(*this, *fUnit, frontObject, *node, lockBox, fLockCatalogue);
    placer.SetUp(front, axis, opening, pulledOut);
    placer.Place();
}
