/*
 * Helpers that build a cabinet's fronts in a test document and read the result back from the
 * drawing. A test makes a tree of front nodes, sets its doors, drawers and handles, and passes it
 * to a build, which turns the tree into front code text, frees the model's tree and builds parts
 * from that text into a new cabinet object. The checks then walk the cabinet's objects and read
 * bounds, part records, symbols or lock records. The fixtures hold the state shared by these
 * steps: the outline with its width and depth, the current cabinet and, for locks, the catalogue
 * rows. Since a build replaces the cabinet, results have to be collected after the last one.
 */
#pragma once
// What the tests of FrontBuildTest share: their fixtures and helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "FrontTreeFixture.h"
#include "PlanOutlines.h"
#include "core/files/CADResourceList.h"
#include "hostobjects/records/MachiningRecord.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/builders/HandlePartRecords.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontFileParser.h"
#include "fronts/builders/FrontLockPlacer.h"
#include "geometry/AxisRotation.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"

namespace front_build_test_shared {

inline IHostDocument& Doc() { return Host().Document(); }

struct Part {
    int16_t type;
    WorldCube cube;
    CuttingListInfo record;
    int depth;  // groups above it inside the cabinet
    double Width() const { return cube.maxX - cube.minX; }
    double Depth() const { return cube.maxY - cube.minY; }
    double Height() const { return cube.maxZ - cube.minZ; }
};

// Looks only at the direct members of the group and stops at the first one that carries the
// record. On false the record passed in is left as it was.
inline bool RecordOf(MCObjectHandle group, CuttingListInfo& record)
{
    for (MCObjectHandle m = Doc().FirstMember(group); m; m = Doc().NextObject(m)) {
        DataObject r = CADObject(m).GetDataObject(CuttingListInfo::kObjectTag);
        if (r.IsValid()) {
            record.ReadFromObject(r);
            return true;
        }
    }
    return false;
}

// Every board part below the container, depth first.
inline void CollectParts(MCObjectHandle container, std::vector<Part>& out, int depth = 0)
{
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        // Anything that is not a group (type 11) is passed over here; its record, if it has one,
        // is read by RecordOf through the group around it.
        if (Doc().GetObjectType(m) != 11)
            continue;
        Part p{-1, WorldCube(), CuttingListInfo(), depth};
        // A group with a record counts as one part and is not searched further. One without a
        // record is only a level of nesting: a part directly in the container gets depth 0, a part
        // inside one such group depth 1.
        if (RecordOf(m, p.record)) {
            p.type = p.record.GetPartType();
            Doc().Get3DBounds(m, p.cube);
            out.push_back(p);
        } else {
            CollectParts(m, out, depth + 1);
        }
    }
}

inline std::vector<Part> OfType(const std::vector<Part>& parts, int16_t type)
{
    std::vector<Part> out;
    for (const Part& p : parts)
        if (p.type == type)
            out.push_back(p);
    return out;
}

// The parts ordered from the left.
inline std::vector<Part> LeftToRight(std::vector<Part> parts)
{
    // The sort is not stable, so parts with the same minX, such as two stacked fronts, come in no
    // set order. Tests that index the result need parts with different left edges.
    std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.cube.minX < b.cube.minX; });
    return parts;
}

// The one gap value goes to all four sides; middle is passed on separately as the fifth value.
// Thickness is fixed at 19.
inline void SetDoor(FrontElement& e, char type, char hinge, double gap = 2, double middle = 3)
{
    e.SetState(1);
    e.SetTypeCode(type);
    e.SetHingeSide(hinge);
    e.SetThickness(19);
    e.SetGapsAll(gap, gap, gap, gap, middle);
}

// Keeps one cabinet object and one outline per test. Build goes from tree to text to parts,
// Rebuild repeats the last step from the text already in the unit, and BuildAgain starts from the
// tree the model laid out, so that a test can change nodes or fittings between two builds.
class FrontBuildTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        PrepareCabinet(outline);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
    }
    // The tree written as the unit's front code, then built into a new cabinet object; the laid-out tree
    // stays in the model.
    uint8_t Build(FrontNode* root, bool noPullOut = false)
    {
        TXString code;
        // The text has to be taken before the model's tree is freed. From here on the build rests
        // on the text alone, and root is not touched again.
        root->WriteFrontCode(code, unit.get());
        Model()->FreeTree();
        unit->SetFrontCode(code, false);
        unit->SetHasFrontDivision(true);
        return Rebuild(noPullOut);
    }
    uint8_t Rebuild(bool noPullOut = false)
    {
        // The old cabinet goes first, so that Parts() and the other walks see the parts of one
        // build only. Handles taken from the earlier cabinet are no longer valid after this.
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        Model()->FreeTree();
        // The build gets a copy sized to the current width and depth, which keeps the fixture's
        // own outline unchanged for the next build.
        Extended2DPoly copy = outline;
        copy.SetSize3D(width, 720, depth);
        // This local group hides the member of the same name; the group made by NewContainer plays
        // no part in a full build.
        CADObjectGroup container(cabinet.GetHandle());
        return Model()->BuildFrontParts(unit.get(), &copy, &container, false, noPullOut);
    }
    // A new cabinet object as the part group of direct calls of the builders.
    void NewContainer()
    {
        Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        container = std::make_unique<CADObjectGroup>(cabinet.GetHandle());
        // The model is handed a plain pointer while the fixture keeps ownership, which is why
        // TearDown takes it back.
        Model()->SetPartGroup(container.get());
    }
    // The laid-out tree, as changed, written back and built again.
    uint8_t BuildAgain(bool noPullOut = false)
    {
        // Taking the tree out of the model keeps it alive while Build frees the model's own. It is
        // destroyed on return, so node pointers fetched before this call must be fetched again
        // with LaidOut.
        std::unique_ptr<FrontNode> tree = Model()->ReleaseRootNode();
        return Build(tree.get(), noPullOut);
    }
    std::vector<Part> Parts() const
    {
        std::vector<Part> out;
        CollectParts(cabinet.GetHandle(), out);
        return out;
    }
    // A door 600 x 720 hinged right, its handle the strip "Strip" (HP-2500, its record 2000 long).
    FrontNode* StripDoor();
    // A root with one leaf of the given size text per entry, stacked bottom to top.
    FrontNode* Stack(std::initializer_list<const char*> sizes)
    {
        FrontNode* root = MakeRoot(width, 720, 'H');
        for (const char* s : sizes)
            root->AddChild(s, Model());
        return root;
    }
    // The laid-out node: the root for -1, else the child of that index.
    FrontNode* LaidOut(int index)
    {
        // Needs a tree in the model, so call it after a build. Index 0 is the first child and
        // index 2 lies two siblings further; an index past the last child gives null.
        if (index < 0)
            return Model()->GetRootNode();
        FrontNode* n = Model()->GetRootNode()->GetFirstChild();
        for (int i = 0; n && i < index; ++i)
            n = n->GetNextSibling();
        return n;
    }

    void TearDown() override
    {
        // Done while the group still exists, so that the model does not keep a pointer to it once
        // the fixture is destroyed.
        Model()->SetPartGroup(nullptr);
        FrontTreeFixture::TearDown();
    }

    // The unit and the outline it is sized by at another width and depth (height 720).
    void Resize(double w, double d)
    {
        // Stack and Rebuild read these two members, so resize before making the tree. StripDoor
        // does not follow them: its root is 600 wide whatever the width set here.
        width = w;
        depth = d;
        outline.SetRectangle(w, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, w, 720, d);
        outline.ComputeEdgeNormals();
    }

    Extended2DPoly outline;
    double width = 600, depth = 560;
    CADObject cabinet;
    std::unique_ptr<CADObjectGroup> container;

    // The slides of a drawer on the given runner that stores no slide height, with a catalogue runner of
    // that height (none for 0).
    std::vector<Part> SlidesWithoutAStoredHeight(char runner, double catalogue)
    {
        FrontNode* root = Stack({"200", " "});
        FrontNode* d = root->GetFirstChild();
        SetDoor(d->GetDrawer(), 'a', 'r');
        d->SetDrawerSideCount(3);
        d->SetSFLetter(runner);
        d->SetSFValue(1, 0);
        d->SetSFValue(2, 12.5);
        d->SetSFValue(3, 2);
        d->SetSFValue(4, 10);
        d->SetSFValue(5, 400);
        d->SetSBValue(5, 8);
        SetDoor(d->GetNextSibling()->GetBlindFront(), 'a', 'r');
        // Emptied so that the first build runs without a catalogue runner; for a catalogue height
        // of 0 its slides are the result.
        Fittings().Clear();
        Build(root);
        if (catalogue > 0) {
            // The record is tied to the drawer by the id of its laid-out node, so it can only be
            // made after a first build. The second build then runs with the record present.
            FittingRecord record = Record(kCodeDRWZ, LaidOut(0)->GetId(), ' ', 1);
            record.SetD2(catalogue);  // the runner's height
            Fittings().Add(record);
            BuildAgain();
        }
        return OfType(Parts(), 18);
    }
};

inline std::string EdgesOf(const Extended2DPoly& o)
{
    std::string s;
    for (int i = 0; i < o.GetVertexCount(); ++i) {
        char b[96];
        // One edge reads "code:(x,y)-(x,y) " with a blank after it, so an edge of code 3 from
        // (0,0) to (600,0) gives "3:(0,0)-(600,0) ". The %g format keeps six significant digits,
        // which hides tiny rounding differences from text comparisons.
        std::snprintf(b, sizeof b, "%d:(%g,%g)-(%g,%g) ", o.GetSideCode(i), o.GetStartPoint(i).x, o.GetStartPoint(i).y,
                      o.GetEndPoint(i).x, o.GetEndPoint(i).y);
        s += b;
    }
    return s;
}

// A side-view outline (kind 2) through the points (depth, height), edge i from point i to the next with
// code i; the drawer 600 wide.
inline Extended2DPoly SideOutline(const std::vector<WorldPt>& p, const std::vector<int32_t>& c)
{
    Extended2DPoly o;
    o.SetKind(2);
    // The modulo closes the outline: with four points, edge 3 runs from point 3 back to point 0.
    // There must be at least as many codes as points, as c[i] is read unchecked.
    for (size_t i = 0; i < p.size(); ++i)
        o.AppendEdge(p[i], p[(i + 1) % p.size()], c[i]);
    // The three ranges are fixed and not derived from the points, so points outside them do not
    // widen them.
    o.SetXRange(0, 600);
    o.SetYRange(0, 200);
    o.SetZRange(0, 560);
    o.OrderEdges();
    o.ComputeEdgeNormals();
    o.Normalize(true);
    return o;
}

// The opening triangle drawn beside each front: its vertices, in the drawing's coordinates. It lies in the
// front's group (a member of the cabinet), beside the board and the drawer box parts.
inline std::vector<WorldPt3> TriangleIn(MCObjectHandle cabinet, bool drawer = false)
{
    for (MCObjectHandle g = Doc().FirstMember(cabinet); g; g = Doc().NextObject(g)) {
        // Level 0 searches the group's own members. Level 1, for drawers only, searches the
        // members of the group that comes first inside it.
        for (int level = 0; level < (drawer ? 2 : 1); ++level) {
            for (MCObjectHandle m = Doc().FirstMember(g); m; m = Doc().NextObject(m)) {
                if (Doc().GetObjectType(m) == 25) {
                    std::vector<WorldPt3> points(size_t(Doc().GetVertexCount(m)));
                    // The host numbers vertices from 1, the vector from 0.
                    for (size_t i = 0; i < points.size(); ++i)
                        Doc().Get3DVertex(m, int16_t(i + 1), points[i]);
                    return points;
                }
            }
            // A drawer front's group lies in the drawer group.
            MCObjectHandle first = Doc().FirstMember(g);
            if (!first || Doc().GetObjectType(first) != 11)
                break;
            g = first;
        }
    }
    return {};
}

// A handle symbol: a bar along x (length long, 10 deep, 20 high) carrying its part record.
inline void MakeHandleSymbol(const char* name, int16_t partType, const char* article, double length = 128,
                      double recordLength = 0)
{
    MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
    // Drawn in plan before the front line y = 0.
    MCObjectHandle profile = Doc().CreateRectangle(WorldRect(0, 0, -10, length));
    MCObjectHandle bar = Doc().CreateExtrude(0, 20);
    Doc().AddToContainer(profile, bar);
    // The strip's polygon is always 20 by 5, so length has no effect on it; the strip's length is
    // carried by recordLength alone. StripDoor passes 20 and 2000, and the 2000 is what its record
    // holds.
    if (partType == kHandleStripPartType) {
        // A strip is its flat profile.
        MCObjectHandle poly = Doc().CreatePolygon();
        for (const WorldPt& p : {WorldPt(0, 0), WorldPt(20, 0), WorldPt(20, 5), WorldPt(0, 5)})
            Doc().AddVertex(poly, p, 0, 0, false);
        Doc().AddToContainer(poly, def);
        Doc().DeleteObject(bar, false);
        // From here bar stands for whichever shape ended up in the symbol, so that the record
        // below is attached to the strip as well as to the bar.
        bar = poly;
    } else {
        Doc().AddToContainer(bar, def);
    }
    CuttingListInfo r;
    r.SetPartType(partType);
    r.SetArticleNo(article);
    r.SetLength(recordLength);
    r.CreateDataObject().AttachTo(CADObject(bar));
}

inline void CollectOfType(MCObjectHandle container, int16_t type, std::vector<MCObjectHandle>& out)
{
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        if (Doc().GetObjectType(m) == type)
            out.push_back(m);
        // Matching objects are searched too, but symbols are not entered: a symbol is counted
        // itself, and what is drawn inside it is not.
        if (Doc().GetObjectType(m) != ObjectType::kSymbol)
            CollectOfType(m, type, out);
    }
}

inline std::vector<MCObjectHandle> OfObjectType(MCObjectHandle container, int16_t type)
{
    std::vector<MCObjectHandle> out;
    CollectOfType(container, type, out);
    return out;
}

// Mind the argument order: the letters come column first, then row, while the numbers come
// vertical first, then horizontal.
inline void SetHandle(FrontElement& e, int slot, char column, char row, double vertical = 0, double horizontal = 0)
{
    e.SetHandleHorizontalLetter(slot, column);
    e.SetHandleVerticalLetter(slot, row);
    e.SetHandlePositionValue(slot, vertical);
    e.SetHandleHorizontalOffset(slot, horizontal);
}

inline FrontNode* FrontBuildTest::StripDoor()
{
    // The door refers to the symbol by name only, so the name here and the one given to
    // SetHandleName must match.
    MakeHandleSymbol("Strip", kHandleStripPartType, "HP-2500", 20, 2000);
    FrontNode* root = MakeRoot(600, 720, 'H');
    FrontElement& door = root->GetDoor();
    SetDoor(door, 'a', 'r');
    door.SetHandleName("Strip");
    door.SetHandleCount(1);
    return root;
}

inline WorldCube BoundsOf(MCObjectHandle h)
{
    WorldCube c;
    Doc().Get3DBounds(h, c);
    return c;
}

// A resource list owner whose preview hooks do nothing, for tests that need an owner but no
// previews.
class NoPreviews : public CADResourceListOwner {
public:
    void PresetPreview3D() override {}
    void PresetPreviewTexture() override {}
    void PresetPreview2D() override {}
    void PresetPreviewKind18() override {}
};

// Lock component rows by table and id, as the catalogue would answer them.
class LockRows : public LockComponentCatalogue {
public:
    void Add(Table table, const char* id, std::map<int, const char*> columns)
    {
        LockComponentRow row;
        // Every row has 32 columns, blank unless given, with the id in column 0. Adding KP-1 with
        // column 1 as "20" leaves column 2 empty. Column numbers must stay below 32, since the
        // index is not checked.
        row.columns.assign(32, TXString());
        row.columns[0] = id;
        for (const auto& [c, text] : columns)
            row.columns[size_t(c)] = text;
        // Adding the same table and id again replaces the earlier row.
        fRows[{table, id}] = row;
    }
    bool Find(Table table, const TXString& id, LockComponentRow& row) override
    {
        // The id must match exactly, including case. Ids with no row, such as the "NONE" and
        // "none" that AddLock writes, give false and leave the caller's row unchanged.
        auto found = fRows.find({table, id.bytes()});
        if (found == fRows.end())
            return false;
        row = found->second;
        return true;
    }

private:
    std::map<std::pair<int, std::string>, LockComponentRow> fRows;
};

inline void MakeMarkerSymbol(const char* name)
{
    MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
    // A single 3D point is enough, since the tests find these symbols by name and not by shape.
    Doc().AddToContainer(Doc().CreateLocus3D(WorldPt3(0, 0, 0)), def);
}

// A rod symbol: its flat section first.
inline void MakeRodSymbol(const char* name)
{
    MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
    MCObjectHandle poly = Doc().CreatePolygon();
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(8, 0), WorldPt(8, 4), WorldPt(0, 4)})
        Doc().AddVertex(poly, p, 0, 0, false);
    Doc().AddToContainer(poly, def);
}

inline void CollectLockRecords(MCObjectHandle container, std::vector<MachiningRecord>& out)
{
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        DataObject d = CADObject(m).GetDataObject(MachiningRecord::kTag);
        if (d.IsValid()) {
            MachiningRecord r;
            r.ReadFromStored(d);
            // Only records with these two codes are kept; others are passed over, but the objects
            // carrying them are still searched below.
            if (r.GetComponentCode() == kCodeSHKA || r.GetComponentCode() == kCodeSHST)
                out.push_back(r);
        }
        if (Doc().GetObjectType(m) != ObjectType::kSymbol)
            CollectLockRecords(m, out);
    }
}

// Adds a lock catalogue and its symbols to the build fixture. AddLock puts the fitting records in
// place, a build turns them into objects, and LockRecords and CountSymbols read back what was
// made.
class FrontLockTest : public FrontBuildTest {
protected:
    void SetUp() override
    {
        FrontBuildTest::SetUp();
        ExpectDefaultAnswers();  // reading the front code completes lock records from a catalogue not installed here
        for (const char* s : {"CASE-SYM", "KEEPER-SYM", "KEY-SYM", "COLLAR-SYM", "HOOK-SYM-L", "HOOK-SYM-R",
                              "GUIDE-SYM", "ANCHOR-SYM"})
            MakeMarkerSymbol(s);
        MakeRodSymbol("ROD-SYM");
        using C = LockComponentCatalogue;
        // The ids match those AddLock writes into its records, and the symbol names match those
        // created above; change them together.
        rows.Add(C::kCase, "LC-T", {{5, "CASE-NC"}});
        rows.Add(C::kKeeper, "KP-1", {{1, "20"}, {4, "9"}, {5, "KEEPER-SYM"}, {6, "KEEPER-NC"}});
        rows.Add(C::kKey, "KEY-1", {{1, "KEY-SYM"}, {27, "12"}});
        rows.Add(C::kCollar, "COL-1", {{1, "COLLAR-SYM"}});
        rows.Add(C::kRodAnchor, "ANCHOR-1", {{4, "ANCHOR-SYM"}, {5, "ANCHOR-NC"}, {6, "5"}});
        rows.Add(C::kRodHook, "HOOK-A", {{1, "HOOK-SYM-L"}, {2, "HOOK-SYM-R"}, {3, "20"}, {4, "HOOK-NC-L"}, {5, "HOOK-NC-R"}});
        // The same as HOOK-A apart from the id, so symbols and texts do not show which of the two
        // rows was used.
        rows.Add(C::kRodHook, "HOOK-B", {{1, "HOOK-SYM-L"}, {2, "HOOK-SYM-R"}, {3, "20"}, {4, "HOOK-NC-L"}, {5, "HOOK-NC-R"}});
        rows.Add(C::kRodGuide, "GUIDE-1", {{4, "GUIDE-SYM"}, {5, "GUIDE-NC"}});
        Model()->SetLockCatalogue(&rows);
    }
    void TearDown() override
    {
        // The model points at the rows of this fixture, so it has to let go of them before they
        // are destroyed.
        Model()->SetLockCatalogue(nullptr);
        FrontBuildTest::TearDown();
    }
    // A lock set of the node: case (rods up and down as asked), barrel and rod with two guides up, one down.
    void AddLock(int32_t id, char rods, const char* barrelKey = "NONE")
    {
        // The three records are tied together by the same node id and told apart by their codes.
        // As the id must be that of the node being built, add the lock after a first build and
        // then build again.
        FittingRecord box = Record(kCodeSHKA, id, ' ', 36);
        box.SetArticleId("LC-T");
        box.SetFirstAccessoryId("CASE-SYM");
        box.SetT1("NONE");
        box.SetT5("KP-1");
        box.SetT8("KEY-1");
        box.SetT10("COL-1");
        box.SetSecondAccessoryId("HOOK-A");
        box.SetT7("HOOK-B");
        box.SetThirdAccessoryId("none");
        box.SetC3(rods);
        box.SetD4(50);
        box.SetD16(14);
        box.SetD15(9);
        box.SetD5(10);
        box.SetD6(5);
        box.SetD7(20);
        box.SetD8(20);
        box.SetD9(3);
        box.SetD10(3);
        Fittings().Add(box);
        FittingRecord barrel = Record(kCodeSHEI, id, ' ', 37);
        barrel.SetSecondAccessoryId(barrelKey);
        Fittings().Add(barrel);
        FittingRecord rod = Record(kCodeSHST, id, ' ', 38);
        rod.SetFirstAccessoryId("ROD-SYM");
        rod.SetThirdAccessoryId("ANCHOR-1");
        rod.SetT6("GUIDE-1");
        rod.SetRodGuideCountA(2);
        rod.SetRodGuideCountB(1);
        Fittings().Add(rod);
    }
    std::vector<MachiningRecord> LockRecords()
    {
        std::vector<MachiningRecord> out;
        CollectLockRecords(cabinet.GetHandle(), out);
        return out;
    }
    static std::vector<std::string> Texts(const std::vector<MachiningRecord>& records, uint32_t code)
    {
        std::vector<std::string> out;
        // Each entry reads "article|third|fourth". Empty texts keep their bars, so a record with
        // only an article A gives "A||".
        for (const MachiningRecord& r : records)
            if (r.GetComponentCode() == code)
                out.push_back(r.GetArticleText().bytes() + "|" + r.GetThirdText().bytes() + "|" +
                              r.GetFourthText().bytes());
        return out;
    }
    int CountSymbols(const char* name)
    {
        int n = 0;
        // Counts placed symbols whose definition has exactly this name. Symbols nested in other
        // symbols are not included, because the walk does not enter them.
        for (MCObjectHandle h : OfObjectType(cabinet.GetHandle(), ObjectType::kSymbol))
            if (MCObjectHandle def = Doc().GetSymbolDefinition(h))
                n += Doc().GetObjectName(def) == TXString(name) ? 1 : 0;
        return n;
    }

    LockRows rows;
};


}  // namespace front_build_test_shared
