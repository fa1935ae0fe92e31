/*
 * Draws the rods and bearings of a unit's clothes rails into the host document and records the
 * bearings' drillings on the boards beside or above them. Build walks the fitting list and picks
 * BuildRod or PlaceBearings by kind; both first resolve the fitting's component id to a front
 * node. PlaceBearings works out two mirrored places and passes each to AttachBearing, which writes
 * the machining record onto the board. SetModel has to run before Build, because without a model
 * no node is found.
 */
#include "cabinet/regeneration/ClothesRailBuilder.h"

#include "bodies/BoxBody.h"
#include "cabinet/regeneration/TraverseBuilder.h"
#include "core/files/LWLogger.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/LeftSideBuilder.h"
#include "fronts/builders/RightSideBuilder.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/objects/LibraryImport.h"
#include "hostobjects/records/MachiningRecord.h"
#include "hostobjects/records/ZURuraveVivazazu.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr int16_t kRodKind = 13, kBearingKind = 14;
constexpr int16_t kWardrobeRailLibrary = 17;
constexpr int32_t kClosetClassEntry = 71;
constexpr uint32_t kFrontFittingCode = MakeTag('F', 'A', 'U', 'F');
// Part kinds of the boards that carry bearings.
constexpr int16_t kLeftSide = 0, kPartition = 5, kConstructionBottom = 11, kRightSide = 31, kTopBoard = 32;

IHostDocument& Doc() { return Host().Document(); }

}  // namespace

namespace clothes_rails {

bool IsBearingNameSet(const TXString& name) { return !name.IsEmpty() && !name.EqualNoCase("IGNORE"); }

bool IsRailCompartment(const FrontNode* node)
{
    if (!node)
        return false;
    Extended2DPoly outline = node->GetOutline();
    return outline.IsRectangular();
}

bool CanPlaceBearings(const FittingRecord* fitting, CabinetUnit* unit, const FrontNode* node)
{
    return fitting && IsRailCompartment(node) && ClothesRailBearingFits(*fitting, unit, node);
}

}  // namespace clothes_rails

using namespace clothes_rails;

void ClothesRailBuilder::Build()
{
    if (!fUnit || !fModel || !fUnit->GetFittings())
        return;
    FittingList& list = fUnit->GetFittings()->GetList();
    for (int16_t i = 0; i < list.GetCount(); ++i) {
        FittingRecord* r = list.GetAt(i);
        if (!r)
            continue;
        if (r->GetFittingKind() == kRodKind)
            BuildRod(*r);
        else if (r->GetFittingKind() == kBearingKind)
            PlaceBearings(*r);
    }
}

// Null for a missing model or a negative id. It also serves as the callers' model test: once a
// node comes back, fModel can be dereferenced.
FrontNode* ClothesRailBuilder::Compartment(const FittingRecord& fitting) const
{
    // Id 0 is the root node: the compartment of an undivided front.
    return fModel && fitting.GetComponentId() >= 0 ? fModel->FindNode(fitting.GetComponentId()) : nullptr;
}

void ClothesRailBuilder::BuildRod(FittingRecord& fitting)
{
    FrontNode* node = Compartment(fitting);
    if (!node)
        return;
    WorldPt3 left, right;
    ComputeRailEnds(&fitting, *fModel->GetRootNode(), *node, left, right);
    const double length = right.x - left.x;
    // Written as a negation so that a length that is not a number is refused along with zero and
    // negative ones.
    if (!(length > 0)) {
        fitting.SetD17(0);
        LWLogger::Instance().AddFormatted("Clothes rail %s has no length in its compartment: not built",
                                          fitting.GetArticleId().bytes().c_str());
        return;
    }
    // Stored before the rod is created, so the fitting has its length even if the host returns no
    // extrusion.
    fitting.SetD17(length);
    const double width = fitting.GetD14(), height = fitting.GetD15();
    MCObjectHandle rod = Doc().CreateExtrude(0, length);
    if (!rod)
        return;
    // The rectangle is centred on the origin, which puts the rod's axis at the offset set below.
    // With D15 30 and D14 15 its corners are 15, -7.5, -15 and 7.5.
    if (MCObjectHandle section = Doc().CreateRectangle(WorldRect(height / 2, -width / 2, -height / 2, width / 2)))
        Doc().AddToContainer(section, rod);
    const TXString texture = fitting.GetThirdAccessoryId();
    if (!texture.IsEmpty())
        ZURuraveVivazazu::GetInstance()->ApplyTexture(rod, texture, 0);

    const FrontNode& lb = LeftBoundary(*fModel->GetRootNode(), *node);
    const FrontNode* beyond = RailNode(*fModel->GetRootNode(), lb.GetSideNeighbour1());
    // A paired node beyond the left boundary doubles the board there: a side dimension of 19 then
    // counts as 38.
    const double board = lb.GetFirstSideDimension() * (beyond && beyond->IsPaired() ? 2 : 1);
    Extended2DPoly outline = node->GetOutline();
    // The extrusion runs along x, the section's width in depth and its height upright.
    TransformMatrix m;
    // The rows are a cyclic swap of the axes with determinant 1, so the section is turned but not
    // mirrored.
    m.v = {0, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0};
    // The rod starts half of D16 past the left board, and its axis hangs D18 below the underside
    // of the board above: an outline up to 2000, an upper board of 19 and a D18 of 60 give 1921.
    m.SetOffset(WorldPt3(lb.GetOutline().GetMinX() + board + fitting.GetD16() / 2, fitting.GetD19(),
                         outline.GetMaxY() - node->GetUpperBoardDimension() - fitting.GetD18()));
    Doc().SetMatrix(rod, m);
    Doc().ResetObject(rod);
    if (fGroup)
        Doc().AddToContainer(rod, fGroup);
}

// Places are worked out apart from the symbols: a symbol that is not found or not created leaves
// its instance null, but its place is still used for the records.
void ClothesRailBuilder::PlaceBearings(FittingRecord& fitting)
{
    FrontNode* node = Compartment(fitting);
    if (!node)
        return;
    WorldPt3 left, right;
    ComputeRailEnds(nullptr, *fModel->GetRootNode(), *node, left, right);
    const bool side = HasSideSupport(fUnit, node), top = HasTopSupport(fUnit, node);
    const TXString symbol = fitting.GetT16();
    // Either support is enough to go on. An empty symbol name ends it here without drillings,
    // unlike a name that no library holds.
    if (!IsRailCompartment(node) || !(side || top) || symbol.IsEmpty())
        return;
    MCObjectHandle definition = GetLibraryResource(kWardrobeRailLibrary, symbol);
    if (!definition)
        LWLogger::Instance().AddFormatted("Clothes rail bearing \"%s\" is in no library: its drillings are kept",
                                          symbol.bytes().c_str());
    Extended2DPoly outline = node->GetOutline();
    const double underside = outline.GetMaxY() - node->GetUpperBoardDimension();
    const double height = underside - fitting.GetD18();
    int32_t classIndex = DediroVedodir::Instance()->GetClassID(kClosetClassEntry, true);
    MCObjectHandle instances[2] = {nullptr, nullptr};
    TransformMatrix places[2];
    for (int i = 0; i < 2; ++i) {
        TransformMatrix& m = places[i];
        // The negative x scale makes the right bearing the mirror image of the left one.
        if (i == 1)
            m.v[0] = -1;
        m.SetOffset(WorldPt3(i == 0 ? left.x : right.x, fitting.GetD19(), height));
        if (!definition)
            continue;
        MCObjectHandle placed = Doc().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
        if (!placed)
            continue;
        Doc().SetMatrix(placed, m);
        if (classIndex > 0)
            Doc().SetClassIndex(placed, classIndex);
        Doc().ResetObject(placed);
        if (fGroup)
            Doc().AddToContainer(placed, fGroup);
        instances[i] = placed;
    }

    const char mounting = fitting.GetMountingLetter();
    const TXString sideName = fitting.GetT17(), topName = fitting.GetT18();
    // 'B' enters this branch and the one for the top, but each still needs its own article name
    // and its own support; 'B' with only a top support gives top records and no side ones.
    if ((mounting == 'S' || mounting == 'B') && IsBearingNameSet(sideName) && side) {
        for (int i = 0; i < 2; ++i) {
            const int32_t neighbour = i == 0 ? node->GetSideNeighbour1() : node->GetSideNeighbour2();
            // No rail node at the neighbour id means the compartment ends at the unit itself, so
            // the board comes from the unit's side builder and the record gets the id -1.
            const FrontNode* n = RailNode(*fModel->GetRootNode(), neighbour);
            MCObjectHandle board = nullptr;
            if (n)
                board = n->GetObjectHandle(0, 0);
            else if (i == 0 && fUnit->GetLeftSideBuilder())
                board = fUnit->GetLeftSideBuilder()->GetPart();
            else if (i == 1 && fUnit->GetRightSideBuilder())
                board = fUnit->GetRightSideBuilder()->GetPart();
            const int16_t item = n ? kPartition : i == 0 ? kLeftSide : kRightSide;
            AttachBearing(fitting, instances[i], places[i], board, n ? neighbour : -1, item, i == 0 ? 'n' : 'o',
                          i == 1 && n, sideName, 0);
        }
    }
    if ((mounting == 'T' || mounting == 'B') && IsBearingNameSet(topName) && top) {
        const int32_t aboveId = node->GetSideNeighbour3();
        const FrontNode* above = RailNode(*fModel->GetRootNode(), aboveId);
        MCObjectHandle board = above ? above->GetObjectHandle(0, 0)
                               : fUnit->GetTraverseBuilder() ? fUnit->GetTraverseBuilder()->GetPart(true, 0)
                                                             : nullptr;
        // The underside goes in as height, which lifts the records from rail height to the board
        // above; the side records pass 0 and keep rail height.
        for (int i = 0; i < 2; ++i)
            AttachBearing(fitting, instances[i], places[i], board, above ? aboveId : -1,
                          above ? kConstructionBottom : kTopBoard, i == 0 ? 'l' : 'r', above != nullptr, topName,
                          underside);
    }
}

void ClothesRailBuilder::AttachBearing(const FittingRecord& fitting, MCObjectHandle instance,
                                       const TransformMatrix& place, MCObjectHandle board, int32_t id, int16_t item,
                                       char letter, bool flag, const TXString& name, double height) const
{
    if (!board)
        return;
    // The placed instance's own matrix wins over the computed place, which serves when no symbol
    // was placed.
    TransformMatrix position = place;
    if (instance)
        Doc().GetMatrix(instance, position);
    // A mirrored place with v[0] -1 and v[4] 1 has a determinant of -1. Negating the second row
    // makes it 1 again, a half turn about z.
    if (height != 0) {
        // Under the board above, the right bearing is the left one turned end for end: its screws' pattern turns
        // with it, so that their holes lie in from its own wall (a mirror keeps the pattern's way across).
        if (position.v[0] * position.v[4] - position.v[1] * position.v[3] < 0)
            for (int k = 3; k < 6; ++k)
                position.v[k] = -position.v[k];
        WorldPt3 at = position.Offset();
        at.z = height;
        position.SetOffset(at);
    }
    MachiningRecord record;
    record.SetComponentId(id);
    record.SetComponentCode(kFrontFittingCode);
    record.SetMachiningKind(kBearingKind);
    record.SetPosition(position);
    record.SetArticleText(fitting.GetArticleId());
    record.SetCodeA(1);
    record.SetCodeB(0);
    record.SetSecondText(name);
    // The measurement reads the pattern of the board's own kind from here.
    record.SetThirdText(name);
    record.SetItemNumber(item);
    record.SetFace(-1);
    record.SetCode32(letter);
    if (flag)
        record.SetFlag1(1);
    // Without its symbol the record still needs a carrier of its own: the board takes one record per member.
    record.AddToObject(board, instance ? instance : Doc().CreateGroup());
}
