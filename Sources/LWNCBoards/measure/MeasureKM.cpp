#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/export/NCLegacyPreferences.h"
#include "bodies/BoxBody.h"
#include "bodies/IClassesManager.h"

#include <algorithm>
#include <cmath>

#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureTextSize.h"
#include "LWNCBoards/measure/MeasurementProgressDialog.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/materials/PartBoard.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/partlists/CNCInfo.h"
#include "model/materials/PartBoard.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/partlists/PartListRecord.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/LWDatei.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/UnitPreferences.h"
#include "dialogs/Preset.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/FrameObjects.h"
#include "model/unit/Texture.h"
#include "hostobjects/records/ZURuraveVivazazu.h"
#include "model/unit/PartColorTable.h"
#include "lists/cutting/CuttingListCollector.h"
#include "LWNCBoards/machinings/PartLayoutLayerName.h"
#include "model/records/RecordTag.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/records/DediroVedodir.h"
#include "hostobjects/objects/LabelledObjectList.h"
#include "model/partlists/ExportPartList.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

int gSingletonHold = 0;

constexpr int16_t kObjectsCreatedText = 21682;

// Closet classes of the carcass boards and of the toe-kick and scribe boards.
bool IsIn(int32_t v, std::initializer_list<int32_t> set)
{
    return std::find(set.begin(), set.end(), v) != set.end();
}

// The nearest object upwards (the object itself first) that carries a cutting-list record.
// A drawn flat part (a rectangle, polygon or polyline with a cutting-list record of its own) has no
// board body: while it is measured it stands in as a group of its outline twice, as front and back
// that far apart, carrying a copy of its record and the class of its kind. Removed again at the end.
class FlatPartBody {
public:
    explicit FlatPartBody(MCObjectHandle object)
    {
        IHostDocument& doc = Host().Document();
        const int16_t type = object ? doc.GetObjectType(object) : ObjectType::kNone;
        if ((type != ObjectType::kRectangle && type != ObjectType::kPolygon && type != ObjectType::kPolyline) ||
            !HasCuttingListRecord(object))
            return;
        CuttingListInfo record;
        CNCInfo nc;
        if (!CollectCuttingListInfo(object, record, nc) || record.GetThickness() <= 0)
            return;
        const MCObjectHandle plan = doc.ConvertToPolygon(object);
        if (!plan)
            return;
        std::vector<WorldPt> outline;
        for (int16_t i = 1; i <= doc.GetVertexCount(plan); ++i) {
            WorldPt p;
            int16_t kind = 0;
            double radius = 0;
            if (doc.GetVertex(plan, i, p, kind, radius))
                outline.push_back(p);
        }
        doc.DeleteObject(plan, false);
        if (outline.size() < 3)
            return;
        fBody = doc.CreateGroup();
        if (!fBody)
            return;
        for (const double z : {record.GetThickness(), 0.0}) {
            const MCObjectHandle face = doc.Create3DPolygon();
            for (const WorldPt& p : outline)
                doc.Add3DVertex(face, WorldPt3(p.x, p.y, z), true);
            doc.SetClosed(face, true);
            doc.AddToContainer(face, fBody);
        }
        WriteCuttingListInfo(CADObject(fBody), record, nc);
        const int32_t kindClass = GetConstructionGroupClass(record.GetPartType());
        doc.SetClassIndex(fBody, kindClass > 0 ? kindClass : doc.GetClassIndex(object));
    }
    ~FlatPartBody()
    {
        if (fBody) {
            LabelledObjectList::ForgetSharedWithin(fBody);
            Host().Document().DeleteObject(fBody, false);
        }
    }
    FlatPartBody(const FlatPartBody&) = delete;
    FlatPartBody& operator=(const FlatPartBody&) = delete;
    // The object to measure in place of the drawn one; null when the object is no flat part.
    MCObjectHandle Body() const { return fBody; }

private:
    MCObjectHandle fBody = nullptr;
};

MCObjectHandle BoardObjectOf(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle h = object; h; h = doc.ParentObject(h)) {
        const int16_t type = doc.GetObjectType(h);
        if (type == ObjectType::kLayer || type == ObjectType::kNone)
            return nullptr;
        if (HasCuttingListRecord(h))
            return h;
    }
    return nullptr;
}

// Whether the board, or a group it stands in below its unit, is turned by its matrix: the board of a front
// drawn open about its hinge axis.
bool StandsTurnedOpen(MCObjectHandle board)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle h = board; h && doc.GetObjectType(h) == ObjectType::kGroup; h = doc.ParentObject(h)) {
        TransformMatrix m;
        if (doc.GetMatrix(h, m) && (std::fabs(m.v[0] - 1) > 1e-9 || std::fabs(m.v[4] - 1) > 1e-9))
            return true;
    }
    return false;
}

// The rows of the class table that give the part layout's classes their attributes.
enum ClassRow : int32_t { kWorkpieceRow = 10, kDimensionRow = 11, kDrillingRow = 12, kFittingRow = 13, kFittingPositionRow = 14 };

// Through the class manager, when there is one: the name converted for the host and the class made with the
// attributes of its row.
int32_t EnsureClass(const TXString& name, ClassRow row)
{
    if (name.IsEmpty())
        return 0;
    if (const auto manager = QueryHostInterface<IClassesManager>()) {
        const int32_t id = manager->CreateNamedClass(name, row);
        if (id >= 0)
            return id;
    }
    IHostClasses& classes = Host().Classes();
    const int32_t found = classes.FindClass(name);
    return found >= 0 ? found : std::max(0, classes.CreateClass(name));
}

// The turn of the frame object a member stands in, within the cabinet: the frame builds its members in its
// own axes, which a leaf drawn open turns about its hinge.
TransformMatrix FrameTurn(MCObjectHandle member, MCObjectHandle cabinet)
{
    IHostDocument& doc = Host().Document();
    TransformMatrix turn;
    bool inFrame = false;
    for (MCObjectHandle h = doc.ParentObject(member); h && h != cabinet; h = doc.ParentObject(h)) {
        if (doc.GetObjectType(h) == ObjectType::kLayer)
            break;
        inFrame = inFrame || IsFramePluginObject(h);
        TransformMatrix m;
        if (inFrame && doc.GetMatrix(h, m))
            turn = turn.Then(m);
    }
    turn.SetOffset(WorldPt3(0, 0, 0));
    return turn;
}

// A member of a frame object (stile, rail, panel) is a solid of its profiles, without the board faces
// the walk reads. The frame builds its members as straight bars, so the box of the solid's bounds is
// the body the cutting list measures: main faces across the thinnest extent, front at its low end,
// edge faces 0 and 1 across the second, 2 and 3 across the first extent. The box is taken in the frame's
// own axes, so that a frame drawn open is measured as the closed one turned (its front stays its front and
// its stile lies the same way round); the faces are given in the cabinet's own coordinates, as its boards'
// polygons hold them.
bool SetFrameMemberFaces(MCObjectHandle object, MCObjectHandle cabinet, MeasureBoard& board)
{
    IHostDocument& doc = Host().Document();
    TransformMatrix placement;
    if (!cabinet || !doc.GetMatrix(cabinet, placement))
        placement = TransformMatrix();
    const TransformMatrix turn = FrameTurn(object, cabinet);
    const TransformMatrix toFrame = placement.Inverse().Then(turn.Inverse());
    // The bounds are the drawing's, along its axes: those of a member turned by other than quarter turns (the
    // leaf drawn open, the unit placed at an angle) are wider than the member. Such a member is measured with
    // the turn taken back, as it stands in the frame, its own matrix put back after.
    TransformMatrix own, containers;
    if (!doc.GetMatrix(object, own))
        own = TransformMatrix();
    for (MCObjectHandle h = doc.ParentObject(object); h && doc.GetObjectType(h) != ObjectType::kLayer;
         h = doc.ParentObject(h)) {
        TransformMatrix m;
        if (doc.GetMatrix(h, m))
            containers = containers.Then(m);
    }
    // A quarter turn keeps the bounds a box of the member: only another turn is taken back on the member.
    bool turned = false;
    for (int i = 0; i < 9; ++i) {
        const double c = std::fabs(toFrame.v[size_t(i)]);
        turned = turned || (c > 1e-9 && std::fabs(c - 1) > 1e-9);
    }
    if (turned)
        doc.SetMatrix(object, own.Then(containers).Then(toFrame).Then(containers.Inverse()));
    WorldCube world;
    const bool bounded = doc.Get3DBounds(object, world) && !world.IsEmpty();
    if (turned)
        doc.SetMatrix(object, own);
    if (!bounded)
        return false;
    WorldCube cube;
    for (int corner = 0; corner < 8; ++corner) {
        const WorldPt3 p(corner & 1 ? world.maxX : world.minX, corner & 2 ? world.maxY : world.minY,
                         corner & 4 ? world.maxZ : world.minZ);
        cube.Unite(turned ? p : toFrame.TransformPoint(p));
    }
    const double lo[3] = {cube.minX, cube.minY, cube.minZ}, hi[3] = {cube.maxX, cube.maxY, cube.maxZ};
    int t = 0;
    for (int a = 1; a < 3; ++a)
        if (hi[a] - lo[a] < hi[t] - lo[t])
            t = a;
    const int u = t == 0 ? 1 : 0, v = t == 2 ? 1 : 2;
    if (hi[t] - lo[t] <= 0 || hi[u] - lo[u] <= 0 || hi[v] - lo[v] <= 0)
        return false;
    auto point = [&](double pt, double pu, double pv) {
        double c[3];
        c[t] = pt;
        c[u] = pu;
        c[v] = pv;
        return turn.TransformVector(WorldPt3(c[0], c[1], c[2]));
    };
    const WorldPt3 front[4] = {point(lo[t], lo[u], lo[v]), point(lo[t], hi[u], lo[v]), point(lo[t], hi[u], hi[v]),
                               point(lo[t], lo[u], hi[v])};
    const WorldPt3 back[4] = {point(hi[t], lo[u], lo[v]), point(hi[t], hi[u], lo[v]), point(hi[t], hi[u], hi[v]),
                              point(hi[t], lo[u], hi[v])};
    board.SetFaces(front, 4, back, 4);
    for (int face = 0; face < 4; ++face) {
        const bool acrossV = face < 2;
        const bool high = face == 0 || face == 3;
        WorldPt3 edge[4];
        for (int k = 0; k < 4; ++k) {
            const double pt = k == 0 || k == 3 ? lo[t] : hi[t];
            const double other = k < 2 ? (acrossV ? lo[u] : lo[v]) : (acrossV ? hi[u] : hi[v]);
            const double fixed = acrossV ? (high ? hi[v] : lo[v]) : (high ? hi[u] : lo[u]);
            edge[k] = acrossV ? point(pt, other, fixed) : point(pt, fixed, other);
        }
        board.AddEdgePolygon(face, edge, 4);
    }
    board.ComputeEdgeAdjacency();
    return true;
}

// A solid with its own cutting-list record inside a frame object.
bool IsFrameMemberSolid(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    const int16_t type = doc.GetObjectType(object);
    if ((type != ObjectType::kSolid && type != ObjectType::kSolidResult) || !HasCuttingListRecord(object))
        return false;
    for (MCObjectHandle h = doc.ParentObject(object); h; h = doc.ParentObject(h)) {
        if (IsFramePluginObject(h))
            return true;
        if (doc.GetObjectType(h) == ObjectType::kLayer)
            break;
    }
    return false;
}

// The unit of a part: the cabinet object above its board (for a frame object's members, the cabinet
// above the frame); the layer when there is none.
MCObjectHandle UnitObjectOf(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    while (object && (doc.GetObjectType(object) != ObjectType::kPluginObject || IsFramePluginObject(object)) &&
           doc.GetObjectType(object) != ObjectType::kLayer)
        object = doc.ParentObject(object);
    return object;
}

}  // namespace

bool IsMeasurablePartKind(int32_t kind) { return PartKindGetsNCProgram(kind); }

bool IsMeasurablePart(const PartListRecord& part)
{
    return PartGetsNCProgram(part.GetUnitGroup(), part.GetItemId(), part.GetDescription());
}

TXString MeasureProgressLine(const PartListRecord& part, int32_t position, int32_t count)
{
    TXString name = part.GetDescription();
    if (name.IsEmpty())
        name = GetConstructionGroupDisplayName(part.GetUnitGroup(), part.GetCustomUnitGroup());
    return TXString::Formatted("%s: %d/%d", name.c_str(), int(position), int(count));
}

void HoldSharedSingletons() { --gSingletonHold; }
void ReleaseSharedSingletons() { ++gSingletonHold; }
bool SharedSingletonsReleasable() { return gSingletonHold >= 0; }

MeasureKM::MeasureKM() : LegacyPartLayout(IsLegacyPartLayout()) { ResetSyntheticFittings(); }

MeasureKM::~MeasureKM() = default;

// ---- settings and layers ----

void MeasureKM::ReadSettings()
{
    DialogPreferencesReader reader(GetNameString(kNamePartLayoutSettings));
    if (!reader.IsLoaded())
        return;
    HandleBoringFromOutside = reader.GetBool("HandleBoringFromOutside", HandleBoringFromOutside);
    const double offset = reader.GetDimension("BaseplateGridBoringOffset", 16);
    BaseplateGridBoringOffsetSq = offset * offset;
    DowelGridBoringDistance = reader.GetDimension("DowelGridBoringDistance", 16);
    ShelfStudSaveDistance = reader.GetDimension("ShelfStudSaveDistance", 16);
    CenterPins = reader.GetBool("CenterPins", true);
    UnitPreferences::Instance().SetCenterPins(CenterPins);
    MountingplateCenterpunch = reader.GetBool("MountingplateCenterpunch", true);
    MeasureKind = reader.GetInt("MeasureKind", 0);
    MeasureWinkel = reader.GetBool("MeasureWinkel", false);
    BohrungMass = reader.GetBool("BohrungMass", false);
    BemassungInnen = reader.GetBool("BemassungInnen", false);
    OneLayerPerKM = reader.GetBool("OneLayerPerKM", false);
    AnschlagVorne = reader.GetBool("AnschlagVorne", true);
    AlleBauteileEinzeln = reader.GetBool("AlleBauteileEinzeln", false);
    ZusammenfassenGanzesBauteil = reader.GetBool("ZusammenfassenGanzesBauteil", false);
    BemassStab = reader.GetReal("BemassStab", 10);
    IgnoreBoardFrames = reader.GetBool("IgnoreBoardFrames", true);
    MeasureClass = reader.GetText("MeasureClass", TXString());
    BemassClass = reader.GetText("BemassClass", TXString());
    BeschlagClass = reader.GetText("BeschlagClass", TXString());
    BeschlagPosClass = reader.GetText("BeschlagPosClass", TXString());
    BohrungClass = reader.GetText("BohrungClass", TXString());
    PartOrigin = reader.GetText("PartOrigin", TXString());
}

void MeasureKM::SetUpClasses()
{
    StartLayer = Host().Classes().ActiveLayer();
    MeasureClassId = EnsureClass(MeasureClass, kWorkpieceRow);
    BemassClassId = EnsureClass(BemassClass, kDimensionRow);
    EnsureClass(BohrungClass, kDrillingRow);
    EnsureClass(BeschlagClass, kFittingRow);
    BeschlagPosClassId = EnsureClass(BeschlagPosClass, kFittingPositionRow);
}

void MeasureKM::SetUpOutputLayers(const TXStringArray& keys)
{
    fOutputLayerNames.clear();
    fOutputLayers.clear();
    ArrangeInfos.clear();
    GroupCount = int(keys.GetSize());
    for (size_t g = 0; g < keys.GetSize(); ++g) {
        const TXString base = LayerBaseName + keys.GetAt(g);
        fOutputLayerNames.push_back(PartLayoutLayerName(base, OneLayerPerKM ? "-Parts" : "-Unit"));
        fOutputLayerNames.push_back(PartLayoutLayerName(base, "-ToeKickScribes"));
        fOutputLayerNames.push_back(PartLayoutLayerName(base, "-Other"));
    }
    fOutputLayers.assign(fOutputLayerNames.size(), nullptr);
    ArrangeInfos.resize(fOutputLayerNames.size());
}

const TXString& MeasureKM::GetOutputLayerName(int index) const
{
    static const TXString kNone;
    return index >= 0 && size_t(index) < fOutputLayerNames.size() ? fOutputLayerNames[size_t(index)] : kNone;
}

MCObjectHandle MeasureKM::GetOutputLayer(int index) const
{
    return index >= 0 && size_t(index) < fOutputLayers.size() ? fOutputLayers[size_t(index)] : nullptr;
}

bool MeasureKM::IsOldOutputLayer(const TXString& layerName) const
{
    if (fOutputLayerNames.empty())
        return false;
    const std::string_view first = fOutputLayerNames[0].view();
    const size_t dash = first.rfind('-');
    if (dash == std::string_view::npos)
        return false;
    const std::string_view prefix = first.substr(0, dash + 1);
    const std::string_view name = layerName.view().substr(0, 299);
    return name.substr(0, prefix.size()) == prefix && name.rfind('-') == dash;
}

void MeasureKM::CheckOldOutputLayer(MCObjectHandle layer, std::vector<MCObjectHandle>& collected)
{
    if (Cancelled)
        return;
    const TXString name = Host().Document().GetObjectName(layer);
    if (!IsOldOutputLayer(name))
        return;
    switch (LayerReplaceMode) {
    case 1: collected.push_back(layer); break;
    case 0: {
        const TXString text = TXString::Formatted(
            "The Layer '%s' already exists. Click OK to delete all objects existing on this layer and create the "
            "Measurement details on the layer.",
            name.c_str());
        if (AskQuestionSimpleRaw(text, "OK", "Cancel") == 1) {
            LayerReplaceMode = 1;
            collected.push_back(layer);
        } else {
            Cancelled = true;
        }
        break;
    }
    case 2:
        if (AskQuestionSimpleRaw("Do you want to update the cabinet's part layout?", "Yes", "No") == 1) {
            LayerReplaceMode = 1;
            collected.push_back(layer);
        } else {
            Cancelled = true;
        }
        break;
    default: break;
    }
}

void MeasureKM::DeleteLayer(MCObjectHandle layer)
{
    IHostDocument& doc = Host().Document();
    if (!layer)
        return;
    LabelledObjectList::ForgetSharedWithin(layer);
    for (MCObjectHandle m = doc.FirstMember(layer); m;) {
        MCObjectHandle next = doc.NextObject(m);
        if (doc.GetObjectType(m) != ObjectType::kType90)
            doc.DeleteObject(m, false);
        m = next;
    }
    if (Host().Classes().ActiveLayer() == layer)
        for (MCObjectHandle other = Host().Classes().FirstLayer(); other; other = doc.NextObject(other))
            if (other != layer) {
                Host().Classes().SetActiveLayer(other);
                break;
            }
    doc.DeleteObject(layer, false);
    if (StartLayer == layer)
        StartLayer = Host().Classes().ActiveLayer();
    for (MCObjectHandle& output : fOutputLayers)
        if (output == layer)
            output = nullptr;
}

void MeasureKM::RemoveOldOutputLayers()
{
    IHostDocument& doc = Host().Document();
    std::vector<MCObjectHandle> collected;
    for (MCObjectHandle layer = Host().Classes().FirstLayer(); layer; layer = doc.NextObject(layer))
        if (doc.GetObjectType(layer) == ObjectType::kLayer)
            CheckOldOutputLayer(layer, collected);
    for (MCObjectHandle layer : collected)
        DeleteLayer(layer);
}

TXString MeasureKM::PartOriginFilePath(const TXString& name)
{
    // A name of the folder only: no path, drive or parent step.
    if (name.IsEmpty() || !IsSafePresetName(name))
        return TXString();
    return GetCamlinkerSubPath(TXString("PartOrigins\\") + name + ".txt");
}

void MeasureKM::OpenPartOriginFile()
{
    fPartOriginFile.reset();
    const TXString path = PartOriginFilePath(PartOrigin);
    if (path.IsEmpty())
        return;
    auto file = std::make_unique<LWDatei>(path, false, LWDatei::kNoIndex);
    if (file->IsLoaded())
        fPartOriginFile = std::move(file);
}

// ---- walk ----

int MeasureKM::GetLayerIndexForClass(int groupIndex, int32_t boardClass) const
{
    // The board's class is a host class; the layers go by the class-table entries that name it.
    DediroVedodir& table = *DediroVedodir::Instance();
    const int32_t none = table.GetClassID(DediroVedodir::kNoneEntry, false);
    const auto isEntryOf = [&](std::initializer_list<int32_t> entries) {
        if (boardClass == none)
            return false;
        for (int32_t entry : entries)
            if (table.GetClassID(entry, false) == boardClass)
                return true;
        return false;
    };
    if (isEntryOf({0, 1, 2, 3, 4, 5, 7, 8}))
        return 3 * groupIndex;
    if (isEntryOf({10, 11, 12, 13, 14, 17, 18, 19}))
        return 3 * groupIndex + 1;
    return 3 * groupIndex + 2;
}

void MeasureKM::SetUnitForPart(MCObjectHandle unitObject)
{
    if (!fOwnUnit) {
        fOwnUnit = std::make_unique<CabinetUnit>(false);
        fOwnUnitOutline = fOwnUnit->GetOutline();
    }
    // The unit still points at the last cabinet's outline, which is freed below: the front inset read while
    // the new outline is prepared would lay the front out on freed memory.
    fOwnUnit->SetOutline(fOwnUnitOutline);
    auto outline = std::make_unique<Extended2DPoly>();
    fUnitBuildOutline.reset();
    SetUpUnit(nullptr);
    FrontModel = nullptr;
    FrontRoot = nullptr;
    UnitInsertionPoint = WorldPt3(0, 0, 0);
    if (!fOwnUnit->LoadFromObject(outline.get(), CADObject(unitObject), false, true)) {
        fOwnUnit->SetOutline(nullptr);
        fUnitOutline = std::move(outline);
        return;
    }
    fUnitOutline = std::move(outline);
    Unit = fOwnUnit.get();
    // The unit's records of a turned outline lie in its unturned frame.
    UnitOutlineRotated = fUnitOutline->IsRotated();
    UnitRotation = UnitOutlineRotated ? TransformMatrix::RotationZ(fUnitOutline->GetRotationAngle()) : TransformMatrix();
    // The regeneration moved the unit's parts by this offset after their machining records were written:
    // the boards are measured in the records' frame.
    Unit->GetInsertionOffset(UnitInsertionPoint);
    Unit->PrepareOutline(fUnitOutline.get());
    // Before the front tree is laid out on the unit's outline: making it may lay the front out on its own.
    fUnitBuildOutline = std::make_unique<Extended2DPoly>(Unit->BuildOutline(*fUnitOutline));
    Unit->SetOutline(fUnitOutline.get());
    FrontModel = Unit->GetFrontAufteilungModel();
    // Laid out as the drawing's: each node's outline is the opening it stands for, which the rules that
    // read node outlines (the fields of a grooved back, a partition under a sloped top) measure from. On
    // the outline the drawing lays it out on (the carcass within its scribes), its root taking the carcass
    // boards from the unit: sizes in the clear count from them.
    if (FrontModel) {
        Extended2DPoly layoutOutline = *fUnitBuildOutline;
        PrepareLayoutOutline(layoutOutline, Unit->GetWidth(), Unit->GetHeight(), Unit->GetLeftInset(),
                             Unit->GetRightInset());
        if (FrontNode* root = FrontModel->RebuildFrontTree(&layoutOutline, true, false, 0))
            root->Layout(FrontModel, 0, 0, false);
    }
    SetUpUnit(Unit);
}

const FrontNode* MeasureKM::FindFrontNode(int32_t id) const
{
    if (id >= kSecondLeafIdOffset)
        id -= kSecondLeafIdOffset;
    if (id < 0)
        return nullptr;
    if (FrontModel)
        return FrontModel->FindNode(id);
    return FrontRoot ? FindFrontNodeById(static_cast<const FrontNode*>(FrontRoot), id) : nullptr;
}

void MeasureKM::SetUpBoard() { SetUpBoardValues(); }

bool MeasureKM::VisitObject(MCObjectHandle object, int groupIndex, int32_t quantity, Pass pass)
{
    IHostDocument& doc = Host().Document();
    if (!object)
        return false;
    const int16_t type = doc.GetObjectType(object);
    if (type == ObjectType::kNone || (type == ObjectType::kGroup && !doc.FirstMember(object)))
        return false;
    const bool frameMember = IsFrameMemberSolid(object);
    if (type != ObjectType::kPolygon3D && !frameMember) {
        LastObjectType = type;
        if (type == ObjectType::kGroup || type == ObjectType::kSymbol || type == ObjectType::kSymbolDefinition) {
            MCObjectHandle container = type == ObjectType::kSymbol ? doc.GetSymbolDefinition(object) : object;
            for (MCObjectHandle m = doc.FirstMember(container); m; m = doc.NextObject(m))
                if (VisitObject(m, groupIndex, quantity, pass))
                    return true;
        }
        return false;
    }
    // The first face of a board body.
    if (LastObjectType != ObjectType::kGroup && !frameMember)
        return false;
    const MCObjectHandle boardObject = frameMember ? object : BoardObjectOf(doc.ParentObject(object));
    if (!boardObject)
        return false;
    MeasureBoard board(boardObject, fCurrentPart && fCurrentPart->HasTwinSource(), 2 * TextSize + LabelDistance, this);
    CurrentBoard = &board;
    struct Clear {
        MeasureKM& m;
        ~Clear() { m.CurrentBoard = nullptr; }
    } clear{*this};
    SetUpBoard();
    const int32_t boardClass = board.SetupName(quantity);
    // A board of the class-table entry that stands for no class is skipped: its host class, not the entry number.
    if (boardClass == DediroVedodir::Instance()->GetClassID(DediroVedodir::kNoneEntry, false))
        return false;
    if (!(frameMember ? SetFrameMemberFaces(object, fLastObject, board) : board.ScanBody()))
        return false;
    // A front drawn open stands turned in a group of its own, whose matrix carries the turn and the unit's
    // insertion: its board is drawn in the unit's own frame, as its fittings' records are.
    board.Measure(StandsTurnedOpen(boardObject) ? WorldPt3(0, 0, 0) : UnitInsertionPoint);
    // Kind 1 moves the outlines by 0, which leaves them as measured.
    if (MeasureKind == 2)
        MoveOutlineInByBands(board);

    int layerIndex = GetLayerIndexForClass(groupIndex, boardClass);
    if (layerIndex >= 3 * GroupCount)
        layerIndex = 0;
    if (MCObjectHandle layer = GetOutputLayer(layerIndex))
        Host().Classes().SetActiveLayer(layer);
    WorkpieceGroup = nullptr;
    bool horizontal = board.GetOriginFlag() != BoardReverseSide;
    if (PartKind == 13 || PartKind == 46)
        horizontal = !horizontal;
    WorkpieceName = UnitName + "-" + GetPartTypeCode() + "-" + (horizontal ? "H" : "V");

    WorldPt placement(1e100, 1e100);
    if (pass == Pass::Create) {
        WorkpieceGroup = doc.CreateGroup();
        doc.SetClassIndex(WorkpieceGroup, boardClass);
        WorldPt start;
        MCObjectHandle polygon = board.CreateOutlinePolygon(start, MeasureClassId, 1);
        if (!polygon) {
            doc.DeleteObject(WorkpieceGroup, false);
            WorkpieceGroup = nullptr;
            LastObjectType = ObjectType::kPolygon3D;
            return false;
        }
        PIOCreateWerkStueck workpiece(LegacyPartLayout);
        MCObjectHandle object3 = workpiece.CreateAlongPath(polygon);
        if (object3) {
            const char origin = SetWorkpieceParameters(workpiece, board);
            if (MeasureClassId > 0)
                doc.SetClassIndex(object3, MeasureClassId);
            doc.Move2D(object3, -start.x, -start.y);
            doc.ResetObject(object3);
            WorkpiecePlacement = WorldPt(-start.x, -start.y);
            doc.AddToContainer(object3, WorkpieceGroup);
            placement = WorldPt(-start.x, -start.y);
            CreateMacroObject(polygon, origin);
            if (!horizontal)
                CreateOutlineContour(board, start, workpiece.GetReal("Staerke"));
        } else {
            WorldRect box;
            if (doc.Get2DBounds(polygon, box))
                doc.Move2D(polygon, -box.left, -box.bottom);
            doc.AddToContainer(polygon, WorkpieceGroup);
            placement = start;
        }
        doc.ResetObject(WorkpieceGroup);
        MeasurePart(Pass::Create, placement);
        board.RotateWorkpiece(AnschlagVorne ? 5 : 6, WorkpieceGroup, board.GetOutlinePolygon());
        const int32_t label = SetWorkpieceLabel(workpiece, board);
        doc.ResetObject(WorkpieceGroup);
        WorldRect box;
        if (doc.Get2DBounds(WorkpieceGroup, box)) {
            doc.Move2D(WorkpieceGroup, -box.left, -box.bottom);
            MeasurementArrangeInfoEntry entry;
            entry.Group = WorkpieceGroup;
            entry.WorkpieceObject = object3;
            entry.Size = WorldPt(box.Width() + ArrangeSpacingX, box.Height() + ArrangeSpacingY);
            entry.Part = fCurrentPart;
            entry.Label = label;
            if (size_t(layerIndex) < ArrangeInfos.size())
                ArrangeInfos[size_t(layerIndex)].push_back(entry);
        }
        if (!Ignore3D && object3) {
            SetWorkpieceAppearance(object3, board);
            doc.ResetObject(WorkpieceGroup);
        }
        if (MCObjectHandle layer = GetOutputLayer(layerIndex))
            doc.AddToContainer(WorkpieceGroup, layer);
        ObjectVariable zero;
        zero.kind = ObjectVariable::kLong;
        doc.SetObjectVariable(WorkpieceGroup, ObjectStateVariable::kUserValue, zero);
    } else {
        MeasurePart(Pass::Collect, placement);
    }
    LastObjectType = ObjectType::kPolygon3D;
    return true;
}

MCObjectHandle MeasureKM::CreateMacroObject(MCObjectHandle outline, char originLetter)
{
    if (!fCurrentPart)
        return nullptr;
    const bool reverse = CurrentBoard && CurrentBoard->IsReverseSide();
    const NCMacroSpec& spec = fCurrentPart->GetMacroSpec(reverse ? 1 : 0);
    const TXString name = spec.GetName();
    if (name.IsEmpty())
        return nullptr;
    IHostDocument& doc = Host().Document();
    WorldRect box;
    if (!outline || !doc.Get2DBounds(outline, box))
        return nullptr;
    const double w = box.Width(), h = box.Height();
    const double x = originLetter == '2' || originLetter == '3' ? w : 0;
    const double y = originLetter == '3' || originLetter == '4' ? h : 0;
    PIOCreateNCMakro macro(WorldPt(x, y), LegacyPartLayout);
    if (!macro.Create())
        return nullptr;
    macro.SetMacroName(name);
    macro.SetLineLength(x > 0 ? -x : w);
    macro.SetBoxWidth(y > 0 ? -y : h);
    macro.SetIgnore3D(Ignore3D);
    if (!fCurrentPart->RegisterMachiningPoint(WorldPt3(w, h, 0), 1004)) {
        macro.DeleteObject();
        return nullptr;
    }
    for (size_t i = 0; i < 5 && i < spec.GetParameterCount(); ++i) {
        TXString parameter = spec.GetParameterName(i), value = spec.GetParameterValue(i);
        parameter.Trim();
        value.Trim();
        // The fields the macro object draws and the NC export reads.
        macro.SetText(TXString::Formatted("Name%d", int(i + 1)).c_str(), parameter);
        macro.SetText(TXString::Formatted("P%d", int(i + 1)).c_str(), value);
    }
    macro.ResetObject();
    if (WorkpieceGroup)
        doc.AddToContainer(macro.GetObject(), WorkpieceGroup);
    return macro.GetObject();
}

double MeasureKM::WorkpieceTextureAngle(double rotation, double width, double length, int32_t kind)
{
    constexpr double kQuarter = 1.5707963267948966;
    double angle = rotation;
    if (width < length)
        angle += kQuarter;
    if (IsIn(kind, {0, 1, 2, 5, 6, 10, 11, 13, 15, 17, 24, 29, 31, 32, 33, 36, 37, 38, 39, 40, 43, 44, 45, 54,
                    55, 56, 57, 58}))
        angle -= kQuarter;
    return angle < -6.3 || angle > 6.3 ? 0 : angle;
}

void MeasureKM::SetWorkpieceAppearance(MCObjectHandle workpiece, const MeasureBoard& board)
{
    PartColorTable* table = Unit ? Unit->GetPartColorTable() : nullptr;
    if (!workpiece || !table)
        return;
    Texture main, reverse, narrow;
    table->GetKindTextures(int16_t(board.GetKind()), main, reverse, narrow);
    const Texture& face = BoardReverseSide ? reverse : main;
    if (face.GetName().IsEmpty() || !ZURuraveVivazazu::GetInstance()->ApplyTexture(workpiece, face.GetName(), 0))
        return;
    IHostDocument& doc = Host().Document();
    const MCObjectHandle mapping = doc.GetTextureMappingObject(workpiece, 0);
    if (!mapping)
        return;
    const CuttingListInfo& record = board.GetRecord();
    ObjectVariable angle;
    angle.kind = ObjectVariable::kReal;
    angle.realValue = WorkpieceTextureAngle(face.GetMapping().rotation, record.GetWidth(), record.GetLength(), board.GetKind());
    doc.SetObjectVariable(mapping, TextureMappingVariable::kRotation, angle);
    doc.ResetObject(mapping);
}

void MeasureKM::EnsureOutputLayers()
{
    IHostDocument& doc = Host().Document();
    for (size_t i = 0; i < fOutputLayers.size(); ++i) {
        if (UseExistingLayers) {
            MCObjectHandle h = doc.GetNamedObject(fOutputLayerNames[i]);
            fOutputLayers[i] = doc.GetObjectType(h) == ObjectType::kLayer ? h : nullptr;
            continue;
        }
        if (fOutputLayers[i])
            continue;
        MCObjectHandle layer = Host().Classes().CreateLayer(fOutputLayerNames[i]);
        if (!layer)
            continue;
        ObjectVariable v;
        v.kind = ObjectVariable::kReal;
        v.realValue = BemassStab;
        doc.SetObjectVariable(layer, LayerVariable::kScale, v);
        ObjectVariable visible;
        visible.kind = ObjectVariable::kLong;
        visible.longValue = LayerVariable::kVisible;
        doc.SetObjectVariable(layer, LayerVariable::kVisibility, visible);
        ObjectVariable mode;
        mode.kind = ObjectVariable::kLong;
        mode.longValue = 6;
        doc.SetObjectVariable(layer, LayerVariable::kDrawingMode, mode);
        ObjectVariable property;
        property.kind = ObjectVariable::kLong;
        property.longValue = -1;
        doc.SetObjectVariable(layer, LayerVariable::kProperty153, property);
        fOutputLayers[i] = layer;
    }
}

void MeasureKM::Run(bool replace, MCObjectHandle container)
{
    IHostDocument& doc = Host().Document();
    const MCObjectHandle driverStartLayer = Host().Classes().ActiveLayer();
    (void)driverStartLayer;
    MeasurementProgressDialog progress(kCtlDerivingParts, true);
    ResetCreatedNCObjectCount();
    if (!container)
        container = Host().Classes().ActiveLayer();
    if (doc.GetObjectType(container) == ObjectType::kSymbol)
        container = doc.GetSymbolDefinition(container);

    CuttingListCollector collector;
    collector.SetBoardListMode(true);
    collector.SetSkipLinkCheck(true);
    ExportPartList list;
    list.SetMergeMode('N', true);
    collector.CollectObject(container, list);
    // A board whose records machine its reverse side is measured twice: its reverse-side entry follows
    // it and makes those machinings (a cam's housing in a bottom or top). Other boards keep one entry.
    fReverseFaceMarks.clear();
    list.AddReverseSideEntries([&](const PartListRecord& p) {
        return p.GetSourceObject() && IsMeasurablePart(p) &&
               NeedsReverseSide(p, UnitObjectOf(p.GetSourceObject()));
    });
    std::vector<PartListRecord*> parts;
    for (int32_t i = 0; i < list.GetPartCount(); ++i)
        if (PartListRecord* p = list.GetPart(i); p && p->GetSourceObject() && p->GetUnitGroup() <= 100)
            parts.push_back(p);
    NumberPartsWithinUnits(parts);
    // Progress values stay 32-bit: a kitchen's worth of parts overflows 16 bits.
    const int32_t n = int32_t(parts.size());
    progress.SetMaximum(int32_t(9.1 * n));
    progress.Advance(int32_t(0.1 * n));
    if (parts.empty()) {
        progress.Close();
        return;
    }
    auto keyOf = [&](const PartListRecord* p) { return list.GetUnitValue("UnitID", p->GetUnitId()) + UnitKeySuffix; };
    TXStringArray keys;
    for (PartListRecord* p : parts) {
        const TXString key = keyOf(p);
        bool seen = false;
        for (size_t k = 0; k < keys.GetSize() && !seen; ++k)
            seen = keys.GetAt(k).EqualExact(key.view());
        if (!seen)
            keys.Append(key);
    }
    progress.Advance(int32_t(0.1 * n));
    SetUpClasses();
    SetUpOutputLayers(keys);
    Cancelled = false;
    LayerReplaceMode = UseExistingLayers ? 3 : replace ? 1 : 0;
    RemoveOldOutputLayers();
    if (Cancelled) {
        progress.Close();
        return;
    }
    progress.Advance(int32_t(0.1 * n));
    TextSize = GetTextSizeForScale(BemassStab);
    EnsureOutputLayers();
    if (BemassStab >= 15)
        LabelDistance = 60;
    progress.Advance(int32_t(0.1 * n));
    if (StartLayer)
        Host().Classes().SetActiveLayer(StartLayer);
    if (!GetOutputLayer(0)) {
        progress.Close();
        return;
    }
    for (Pass pass : {Pass::Collect, Pass::Create}) {
        if (Cancelled)
            break;
        CurrentGroupIndex = 0;
        TXString previous = parts.empty() ? TXString() : keyOf(parts.front());
        fLastObject = nullptr;
        for (size_t i = 0; i < parts.size() && !Cancelled; ++i) {
            PartListRecord* part = parts[i];
            const TXString key = keyOf(part);
            if (!key.EqualExact(previous.view()))
                ++CurrentGroupIndex;
            previous = key;
            if (!IsMeasurablePart(*part))
                continue;
            if (progress.IsCancelled()) {
                Cancelled = true;
                break;
            }
            progress.Advance(pass == Pass::Collect ? 1 : 3);
            // A reverse-side entry is its board's second look: the records the board carries stay its own.
            SetCurrentPart(part, int32_t(i > 0 && part->GetTwinSource() == parts[i - 1] ? i : i + 1));
            fCurrentPartObject = part->GetSourceObject();
            const MCObjectHandle unitObject = UnitObjectOf(fCurrentPartObject);
            if (unitObject != fLastObject && unitObject && doc.GetObjectType(unitObject) == ObjectType::kPluginObject) {
                fLastObject = unitObject;
                SetUnitForPart(unitObject);
                UnitName = CADObject(unitObject).GetName();
                CabinetUnit::GetUnitIdTextOfObject(UnitIdText, CADObject(unitObject));
            }
            progress.SetFirstLine(MeasureProgressLine(*part, int32_t(i + 1), n));
            progress.SetSecondLine(TXString::Formatted(GetCommonString(kObjectsCreatedText).c_str(),
                                                       int(GetCreatedNCObjectCount())));
            progress.Refresh();
            LastObjectType = 0;
            const FlatPartBody flat(fCurrentPartObject);
            VisitObject(flat.Body() ? flat.Body() : fCurrentPartObject, CurrentGroupIndex, 1, pass);
        }
        // A cancel in the first pass leaves the workpieces where they are.
        if (pass == Pass::Create) {
            MergeAndLabelWorkpieces();
            ArrangeWorkpieces();
        }
    }
    fCurrentPart = nullptr;
    progress.Close();
}
