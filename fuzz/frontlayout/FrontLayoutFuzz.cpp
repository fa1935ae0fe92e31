// Any bytes as the front code of a unit with a front division, laid out and built into a cabinet object
// of the headless drawing: the tree is rebuilt, laid out, its dividing boards, fronts, door leaves and
// drawers built into the object with their handles or locks, the connectors, wooden pins and shelf studs
// of its "FAUF", "DRVV" and "DRVH" fitting records placed (its "FRBL" records read and walked), the
// hinges and plates of its doors and the hole rows of its middle sides placed, and the tree freed; every
// machining record lies at finite coordinates within the object that carries it, no tree is left
// afterwards, and the parts land in the object or nowhere. Framed fronts (kinds 1 and 2) and chamfered
// boards are built too: every vertex of their boards and every frame object's placement is finite. The
// front editor's divider operations run on the laid-out tree: clothes rails removed, a divider's fittings
// copied to its like dividers, the ends beside a mitred front set; the fitting counts stay in bounds and
// the tree's front code reads back to the same code. Then the document-defaults loaders and the
// removal of fittings that no longer fit run on the code. The front editor's element, segment, material
// and face-frame pages load and store every node of the laid-out tree (no dialog shown), and the front
// code written afterwards is read again.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "hostobjects/records/MachiningRecord.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/builders/DividerFittingsTraversers.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontFileParser.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/FrontFittingsPlacer.h"
#include "fronts/builders/FrontLockPlacer.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/HoleRowBuilder.h"
#include "hostobjects/objects/CADObject.h"
#include "model/fittings/BeschlagFilter.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "unitdialogs/fronteditor/CFELWFaceFrameTab.h"
#include "unitdialogs/fronteditor/CFELWMaterialTab.h"
#include "unitdialogs/fronteditor/CFELWRueckwandTab.h"
#include "unitdialogs/fronteditor/CFELWSeiteBodenTab.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {

bool InsideBounds(const WorldPt3& p, const WorldCube& c)
{
    constexpr double kTolerance = 1;
    return p.x >= c.minX - kTolerance && p.x <= c.maxX + kTolerance && p.y >= c.minY - kTolerance &&
           p.y <= c.maxY + kTolerance && p.z >= c.minZ - kTolerance && p.z <= c.maxZ + kTolerance;
}

// The bounds of what the container holds besides one member: the board (or lock) a carrier sits in.
bool BoundsBesides(MCObjectHandle container, MCObjectHandle member, WorldCube& out)
{
    IHostDocument& doc = Host().Document();
    bool any = false;
    for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m)) {
        WorldCube c;
        if (m == member || !doc.Get3DBounds(m, c))
            continue;
        if (any)
            out.Unite(c);
        else
            out = c;
        any = true;
    }
    return any;
}

// Every machining record below the object places its drilling at finite coordinates, and within the
// object that carries it: a record on a board object inside that board, one on a carrier symbol inside
// what holds the carrier (the drilled board, the lock), a hole-row run's cylinders inside their side.
bool AllMachiningRecordsInPlace(MCObjectHandle container)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m)) {
        DataObject d = CADObject(m).GetDataObject(MachiningRecord::kTag);
        if (d.IsValid()) {
            MachiningRecord r;
            r.ReadFromStored(d);
            for (const TransformMatrix& t : {r.GetPosition(), r.GetEndPosition()})
                for (double v : t.v)
                    if (!std::isfinite(v))
                        return false;
            const int16_t type = doc.GetObjectType(m);
            const bool carrier = type == ObjectType::kSymbol || type == ObjectType::kLocus3D ||
                                 r.GetMachiningKind() == HoleRowBuilder::kHoleRowKind;
            WorldCube own, holder;
            const bool hasOwn = doc.Get3DBounds(m, own);
            if (!carrier) {
                if (hasOwn && !InsideBounds(r.GetPosition().Offset(), own))
                    return false;
            } else if (BoundsBesides(container, m, holder)) {
                if (r.GetMachiningKind() == HoleRowBuilder::kHoleRowKind) {
                    if (hasOwn && !(InsideBounds(WorldPt3(own.minX, own.minY, own.minZ), holder) &&
                                    InsideBounds(WorldPt3(own.maxX, own.maxY, own.maxZ), holder)))
                        return false;
                } else if (!InsideBounds(r.GetPosition().Offset(), holder)) {
                    return false;
                }
            }
        }
        if (!AllMachiningRecordsInPlace(m))
            return false;
    }
    return true;
}

// Every 3-D polygon below the object has finite vertices, and every plug-in object (a framed front's
// frame) a finite placement.
bool AllGeometryFinite(MCObjectHandle container)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m)) {
        const int16_t type = doc.GetObjectType(m);
        if (type == ObjectType::kPolygon3D) {
            for (int16_t i = 1; i <= doc.GetVertexCount(m); ++i) {
                WorldPt3 p;
                if (doc.Get3DVertex(m, i, p) && !(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)))
                    return false;
            }
        }
        TransformMatrix t;
        if (type == ObjectType::kPluginObject && doc.GetMatrix(m, t))
            for (double v : t.v)
                if (!std::isfinite(v))
                    return false;
        if ((type == ObjectType::kGroup || type == ObjectType::kPluginObject) && !AllGeometryFinite(m))
            return false;
    }
    return true;
}

// The frame type with its twenty parameters, so that fronts of kind 2 become frame objects.
void RegisterFrameType(HeadlessHost& host)
{
    if (host.drawing().IsPluginTypeRegistered("LW Frame"))
        return;
    std::vector<PluginFieldSpec> fields;
    for (int i = 1; i <= 20; ++i)
        fields.push_back({TXString("p" + std::to_string(i)),
                          int16_t(i <= 2 ? RecordFieldType::kCoordDisp
                                         : i == 9 || i == 20 ? RecordFieldType::kBoolean : RecordFieldType::kText),
                          "", {}});
    host.drawing().RegisterPluginType("LW Frame", fields, nullptr);
}

// Every lock component the front names, with all its columns the same short number: each piece, its
// macro and its measures are there, so every step of the lock's placement runs on the fuzzed records.
class AnyLockRows : public LockComponentCatalogue {
public:
    bool Find(Table, const TXString& id, LockComponentRow& row) override
    {
        if (id.IsEmpty())
            return false;
        row.columns.assign(32, TXString("7"));
        row.columns[0] = id;
        return true;
    }
};

// A rod symbol of that name (its flat section first), unless the drawing has the name already.
void EnsureRodSymbol(const TXString& name)
{
    IHostDocument& doc = Host().Document();
    if (name.IsEmpty() || doc.GetNamedObject(name))
        return;
    MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
    MCObjectHandle poly = doc.CreatePolygon();
    if (!def || !poly)
        return;
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(8, 0), WorldPt(8, 4), WorldPt(0, 4)})
        doc.AddVertex(poly, p, 0, 0, false);
    doc.AddToContainer(poly, def);
}

void CollectNodes(FrontNode* node, std::vector<FrontNode*>& nodes)
{
    constexpr size_t kMostNodes = 64;
    for (; node && nodes.size() < kMostNodes; node = node->GetNextSibling()) {
        nodes.push_back(node);
        CollectNodes(node->GetFirstChild(), nodes);
    }
}

int16_t CountRails(FittingList& list, int32_t id)
{
    int16_t n = 0;
    for (int16_t i = 0; i < list.GetCount(); ++i)
        if (const FittingRecord* r = list.GetAt(i);
            r->GetComponentCode() == kCodeFAUF && r->GetComponentId() == id && IsClothesRailFittingKind(r->GetFittingKind()))
            ++n;
    return n;
}

std::string WrittenCode(FrontNode& root, CabinetUnit& unit)
{
    TXString text;
    root.WriteFrontCode(text, &unit);
    return text.bytes();
}

void RunDividerOperations(CabinetUnit& unit, FrontNode* root)
{
    FittingList& list = unit.GetFittings()->GetList();
    std::vector<FrontNode*> nodes;
    CollectNodes(root, nodes);
    for (FrontNode* n : nodes) {
        const int16_t before = list.GetCount(), rails = CountRails(list, n->GetId());
        n->RemoveClothesRails(list);
        LW_FUZZ_CHECK(list.GetCount() == before - rails && CountRails(list, n->GetId()) == 0);
    }
    for (FrontNode* source : nodes) {
        if (source == root || source->IsFirstChild())
            continue;
        // Each divider takes at most the source's records, and the source keeps its own.
        const int16_t before = list.GetCount();
        const int16_t own = list.CountMatching(kCodeFAUF, source->GetId(), FittingList::kAnySide);
        NurVerbinderUndDuebelFilter joints;
        BeschlaegeCopyTraverser(root, source, list, &joints).TraverseBelowRoot();
        NurFBTraegerFilter studs;
        BeschlaegeCopyTraverser(root, source, list, &studs).TraverseBelowRoot();
        LW_FUZZ_CHECK(list.CountMatching(kCodeFAUF, source->GetId(), FittingList::kAnySide) == own);
        LW_FUZZ_CHECK(list.GetCount() <= before + int32_t(own) * int32_t(nodes.size()));
        IdenticalNodesTraverser like(root, source);
        like.TraverseBelowRoot();
        break;
    }
    for (FrontNode* n : nodes)
        n->AdjustPairedConnections();
    // What the tree writes now reads back to the same code.
    const std::string first = WrittenCode(*root, unit);
    CabinetUnit reader;
    FrontNode readRoot;
    readRoot.SetId(0);
    FrontFileParser parser(first.c_str(), &reader.GetFittings()->GetList(), &reader);
    parser.Parse(&readRoot, false, 1.0, 0, false, true, false);
    LW_FUZZ_CHECK(!parser.HadError());
    LW_FUZZ_CHECK(WrittenCode(readRoot, reader) == first);
}

// Every node through the pages' load and store, elements and segments alike.
void StoreThroughPages(FrontNode* root, Extended2DPoly* outline, CabinetUnit& unit)
{
    FrontEditDialogLW editor(nullptr, nullptr, root, outline, &unit);
    CFELWSeiteBodenTab element(&editor);
    CFELWFaceFrameTab faceFrame(&editor);
    CFELWMaterialTab material(&editor);
    CFELWRueckwandTab segment(&editor);
    std::vector<FrontNode*> nodes;
    root->WalkTree([](FrontNode* n, void* list) { static_cast<std::vector<FrontNode*>*>(list)->push_back(n); }, &nodes);
    for (FrontNode* n : nodes) {
        for (CFELWDialogTab* page : {static_cast<CFELWDialogTab*>(&element), static_cast<CFELWDialogTab*>(&faceFrame),
                                     static_cast<CFELWDialogTab*>(&material)}) {
            page->SetElement(n);
            page->StoreValues();
            page->ClearNode();
        }
        segment.SetNode(n, -1);
        segment.StoreValues();
        segment.ClearNode();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    HeadlessHost& host = lwfuzz::EmptyDrawing();
    if (!host.drawing().IsPluginTypeRegistered("LW Cabinet"))
        host.drawing().RegisterPluginType("LW Cabinet", {}, nullptr);
    RegisterFrameType(host);
    const CADObject cabinet(host.drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
    LW_FUZZ_CHECK(cabinet.IsValid());

    CabinetUnit unit;
    unit.SetFaceFrameKind('N');
    Extended2DPoly outline;
    outline.SetRectangle(600, 720, 1);
    outline.StoreReferencePoints();
    unit.SetDimensions(outline, 600, 720, 560);
    outline.ComputeEdgeNormals();
    unit.SetFrontCode(std::string(reinterpret_cast<const char*>(data), size), false);
    unit.SetHasFrontDivision(true);

    FrontAufteilungModel& model = *unit.GetFrontAufteilungModel();
    LW_FUZZ_CHECK(model.RebuildFrontTree(&outline, false, true, 0) != nullptr);
    // The catalogue names the symbols of the front code's fittings; without one, their articles do.
    FittingList& fittings = unit.GetFittings()->GetList();
    for (int16_t i = 0; i < fittings.GetCount(); ++i) {
        FittingRecord* r = fittings.GetAt(i);
        if (!r)
            continue;
        if (r->GetT16().IsEmpty())
            r->SetT16(r->GetArticleId());
        // A lock's pieces are named by its articles; the case's rod flags come from the code.
        if (r->GetComponentCode() == kCodeSHKA || r->GetComponentCode() == kCodeSHST) {
            if (r->GetFirstAccessoryId().IsEmpty())
                r->SetFirstAccessoryId(r->GetArticleId());
            if (r->GetT1().IsEmpty())
                r->SetT1(r->GetArticleId());
            if (r->GetComponentCode() == kCodeSHST)
                EnsureRodSymbol(r->GetFirstAccessoryId());
        }
    }
    AnyLockRows lockRows;
    model.SetLockCatalogue(&lockRows);
    Extended2DPoly copy = outline;
    if (model.LayoutFront(&unit, &copy, 0)) {
        CADObjectGroup container(cabinet.GetHandle());
        model.BuildFrontParts(&unit, &copy, &container, false, false);
        FrontFittingsPlacer placer(&unit);
        placer.PlaceJoints(&copy, cabinet.GetHandle());
        placer.PlaceHinges(cabinet.GetHandle());
        unit.SetHasHoleRow32(true);
        placer.PlaceMiddleSideHoleRows(cabinet.GetHandle());
        LW_FUZZ_CHECK(AllMachiningRecordsInPlace(cabinet.GetHandle()));
        LW_FUZZ_CHECK(AllGeometryFinite(cabinet.GetHandle()));
        RunDividerOperations(unit, model.GetRootNode());
        if (FrontNode* root = model.GetRootNode()) {
            StoreThroughPages(root, &copy, unit);
            TXString written;
            root->WriteFrontCode(written, &unit);
            model.FreeTree();
            unit.SetFrontCode(written, false);
            Extended2DPoly again = outline;
            LW_FUZZ_CHECK(model.RebuildFrontTree(&again, false, true, 0) != nullptr);
        }
    }
    model.FreeTree();
    model.SetLockCatalogue(nullptr);
    LW_FUZZ_CHECK(model.GetRootNode() == nullptr);

    // The document-defaults loaders on the same code: the unit keeps its size, and the fittings are back
    // where they were whenever a loader answers false.
    using Entry = bool (FrontAufteilungModel::*)(Extended2DPoly*);
    for (Entry entry : {&FrontAufteilungModel::UsesDocumentDefaults, &FrontAufteilungModel::ApplyDoorDefaults,
                        &FrontAufteilungModel::ApplyDrawerDefaults, &FrontAufteilungModel::ApplyBlindFrontDefaults}) {
        Extended2DPoly loaderOutline = outline;
        const int16_t count = fittings.GetCount();
        if (!(model.*entry)(&loaderOutline))
            LW_FUZZ_CHECK(fittings.GetCount() == count);
        LW_FUZZ_CHECK(unit.GetWidth() == 600 && unit.GetHeight() == 720 && unit.GetDepth() == 560);
        model.FreeTree();
    }
    // The removal of fittings that no longer fit: a two-sided record splits into four at most.
    Extended2DPoly removalOutline = outline;
    const int16_t held = fittings.GetCount();
    const int32_t removed = unit.GetFittings()->RemoveInvalidFittings(unit, &removalOutline);
    LW_FUZZ_CHECK(removed >= 0 && fittings.GetCount() <= 4 * held);
    model.FreeTree();
    return 0;
}
