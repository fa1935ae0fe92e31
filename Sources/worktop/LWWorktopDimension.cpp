#include "worktop/LWWorktopDimension.h"

#include <cmath>

#include "bodies/IClassesManager.h"
#include "cabinet/DimensionDlg.h"
#include "core/DialogPreferences.h"
#include "core/LWDatei.h"
#include "core/PlaneGeometry.h"
#include "core/ResourceStrings.h"
#include "core/StringIds.h"
#include "geometry/VWPolyLine.h"
#include "geometry/VWPolyLine3D.h"
#include "hostobjects/VWSelection.h"
#include "hostobjects/WorktopParameters.h"
#include "LWNCBoards/NCLegacyPreferences.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/CuttingListInfo.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"
#include "ui/Win32.h"
#include "worktop/LWWorktop.h"
#include "worktop/WorktopCuttingList.h"
#include "worktop/WorktopEdges.h"
#include "worktop/WorktopQueries.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

ObjectVariable LongVariable(int32_t v)
{
    ObjectVariable o;
    o.kind = ObjectVariable::kLong;
    o.longValue = v;
    return o;
}

ObjectVariable RealVariable(double v)
{
    ObjectVariable o;
    o.kind = ObjectVariable::kReal;
    o.realValue = v;
    return o;
}

MCObjectHandle LayerOf(MCObjectHandle object)
{
    while (object && Doc().GetObjectType(object) != ObjectType::kLayer)
        object = Doc().ParentObject(object);
    return object;
}

MCObjectHandle FindPartLayer()
{
    const MCObjectHandle h = Doc().GetNamedObject(LWWorktopDimension::GetPartLayerName());
    return h && Doc().GetObjectType(h) == ObjectType::kLayer ? h : nullptr;
}

bool HasWorktop(const VWObjectList& selection)
{
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        if (IsWorktop(selection.GetAt(i)))
            return true;
    return false;
}

void DeleteLayerWithContents(MCObjectHandle layer)
{
    for (MCObjectHandle m = Doc().FirstMember(layer); m;) {
        const MCObjectHandle next = Doc().NextObject(m);
        Doc().DeleteObject(m, false);
        m = next;
    }
    IHostClasses& classes = Host().Classes();
    if (classes.ActiveLayer() == layer)
        for (MCObjectHandle other = classes.FirstLayer(); other; other = Doc().NextObject(other))
            if (other != layer) {
                classes.SetActiveLayer(other);
                break;
            }
    Doc().DeleteObject(layer, false);
}

// Makes the class known with the attributes of its kind, then puts the object into it.
void AssignKnownClass(MCObjectHandle object, const TXString& name, int32_t kind)
{
    if (name.IsEmpty())
        return;
    if (const auto manager = QueryHostInterface<IClassesManager>()) {
        manager->CreateNamedClass(name, kind);
        manager->AssignClassByName(object, name);
    }
}

constexpr int32_t kWorkpieceClassKind = 10;

}  // namespace

LWWorktopDimension::LWWorktopDimension()
    : fLegacyNames(IsLegacyCountertopPartLayout()), fLegacyContours(IsLegacyCountertopPartLayoutNCContour())
{
}

LWWorktopDimension::~LWWorktopDimension() = default;

TXString LWWorktopDimension::GetPartLayerName() { return GetDialogControlString(kCtlWorktopPartLayer); }

bool LWWorktopDimension::SelectionOnPartLayer(const VWObjectList& selection)
{
    const MCObjectHandle layer = FindPartLayer();
    if (!layer)
        return false;
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        const MCObjectHandle h = selection.GetAt(i).GetHandle();
        if (h && LayerOf(h) == layer)
            return true;
    }
    return false;
}

void LWWorktopDimension::RunPartLayout(const VWObjectList& selection)
{
    // Refused before anything is deleted: the layer is replaced only after OK.
    if (SelectionOnPartLayer(selection)) {
        ShowInformAlert(GetDialogControlString(kCtlPartLayoutOnPartLayer),
                        GetDialogControlString(kCtlPartLayoutMoveObjects));
        return;
    }
    WorktopDimensionDialog dialog;
    if (dialog.DoModal() != ui::IDOK)
        return;
    ReadSettings();
    PreparePartLayer(Host().Classes().ActiveLayer());
    LayoutSelection(selection);
}

void LWWorktopDimension::RunPartLayout()
{
    VWObjectList selection;
    for (MCObjectHandle h : Host().Traversal().SelectedObjects())
        selection.Append(VWObjectHandle(h));
    RunPartLayout(selection);
}

void LWWorktopDimension::CreatePartLayout(const VWObjectList& selection, MCObjectHandle layer)
{
    if (!HasWorktop(selection))
        return;
    PreparePartLayer(layer);
    LayoutSelection(selection);
}

void LWWorktopDimension::ReadSettings()
{
    DialogPreferencesReader reader(GetNameString(kNamePartLayoutSettings));
    if (!reader.IsLoaded())
        return;
    fShowAngles = reader.GetBool("MeasureWinkel", fShowAngles);
    fDimensionInside = reader.GetBool("BemassungInnen", fDimensionInside);
    fLayerScale = reader.GetReal("BemassStab", fLayerScale);
    fPartOrigin = reader.GetText("PartOrigin", fPartOrigin);
    fStopAtFront = reader.GetBool("AnschlagVorne", fStopAtFront);
    fMeasureClass = reader.GetText("MeasureClass", fMeasureClass);
    fDimensionClass = reader.GetText("BemassClass", fDimensionClass);
    fDimensionDrillings = reader.GetBool("BohrungMass", fDimensionDrillings);
    fDrillingClass = reader.GetText("BohrungClass", fDrillingClass);
    fFittingClass = reader.GetText("BeschlagClass", fFittingClass);
    fFittingPositionClass = reader.GetText("BeschlagPosClass", fFittingPositionClass);
    fMachiningsFromBelow = reader.GetBool("MachiningsFromBelow", fMachiningsFromBelow);
    // A scale of zero or less would make an unusable layer.
    if (!(fLayerScale > 0))
        fLayerScale = 10.0;
}

void LWWorktopDimension::PreparePartLayer(MCObjectHandle layer)
{
    fPreviousLayer = layer;
    if (const MCObjectHandle old = FindPartLayer())
        DeleteLayerWithContents(old);
    fPartLayer = Host().Classes().CreateLayer(GetPartLayerName());
    if (!fPartLayer)
        return;
    Doc().SetObjectVariable(fPartLayer, LayerVariable::kScale, RealVariable(fLayerScale));
    Doc().SetObjectVariable(fPartLayer, LayerVariable::kDrawingMode, LongVariable(6));
    Doc().SetObjectVariable(fPartLayer, LayerVariable::kProperty153, LongVariable(-1));
    Host().Classes().SetActiveLayer(fPartLayer);
}

void LWWorktopDimension::LayoutSelection(const VWObjectList& selection)
{
    if (!fPartLayer)
        return;
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        const VWObjectHandle object = selection.GetAt(i);
        if (IsWorktop(object))
            LayoutWorktop(object);
    }
}

void LWWorktopDimension::LayoutWorktop(const VWObjectHandle& object)
{
    fEdges = std::make_unique<LWWorktopEdges>(object);
    fEdges->Update();
    fLayoutAngle = GetWorktopFrontAngle(object, fEdges.get());
    const WorldCube bounds = object.Get3DBounds();
    const WorldPt location = object.GetLocation2D();
    const WorldPt3 centre = bounds.Center();
    fRotationCentre = WorldPt3(centre.x - location.x + 1, centre.y - location.y, centre.z);
    // The upper side is drawn only when it carries machinings; without the accessories' machinings
    // copied, only the side the machine works from is drawn.
    DrawSide(object, fMachiningsFromBelow ? kWorktopLowerSide : kWorktopUpperSide, true);
    fRowOffset += fLastSideHeight + kWorktopLayoutGap;
    fXOffset = 0;
    fEdges.reset();
}

void LWWorktopDimension::DrawSide(const VWObjectHandle& object, int side, bool drawnFirst)
{
    const MCObjectHandle group = Doc().CreateGroup();
    if (!group)
        return;
    if (side == kWorktopLowerSide && !fMachiningsFromBelow)
        fRotationCentre.x = -fRotationCentre.x;
    if (fEdges->GetOutline()) {
        VWPolyLine outline(*fEdges->GetOutline());
        MakeWorkpiece(object, outline, side, group);
    }
    PlaceSide(object, group, side, drawnFirst);
    if (side == kWorktopUpperSide && fLayoutAngle != 0)
        Doc().Move2D(group, kWorktopLayoutGap, 0);
    Doc().AddToContainer(group, fPartLayer);
    Doc().ResetObject(group);
    WorldRect r;
    fLastSideHeight = Doc().Get2DBounds(group, r) ? r.Height() : 0;
}

void LWWorktopDimension::MakeWorkpiece(const VWObjectHandle& object, const VWPolyLine& outline, int side,
                                       MCObjectHandle group)
{
    VWPolyLine copy(outline);
    if (side == kWorktopLowerSide)
        copy.MirrorAcrossYAxis();
    const double turn = side == kWorktopLowerSide ? -fLayoutAngle : fLayoutAngle;
    const WorldPt pivot(fRotationCentre.x, fRotationCentre.y);
    MCObjectHandle path = copy.CreateHostObject(true);
    if (!path)
        return;
    path = Doc().RotateInPlan(path, pivot, turn);
    copy.RotateAbout(turn, pivot);
    fLastWorkpieceWidth = copy.GetWidth();
    fLastWorkpieceHeight = copy.GetHeight();
    PIOCreateWerkStueck workpiece(fLegacyNames);
    const MCObjectHandle created = workpiece.CreateAlongPath(path);
    if (!created) {
        Doc().DeleteObject(path, false);
        return;
    }
    SetWorkpieceParameters(object, created, side);
    Doc().AddToContainer(created, group);
}

void LWWorktopDimension::SetWorkpieceParameters(const VWObjectHandle& object, MCObjectHandle created, int side) const
{
    PIOCreateWerkStueck workpiece(created, fLegacyNames);
    workpiece.SetStopSymbolNone();
    Doc().ResetObject(created);
    WorktopParameterSet parameters;
    ReadWorktopParameters(object, parameters);
    workpiece.SetThickness(parameters.reals[0]);
    workpiece.SetPartName(parameters.unitName);
    workpiece.SetLabel(TXString("LW-") + GetDialogControlString(kCtlWorktopLabel) +
                       GetDialogControlString(side == kWorktopUpperSide ? kCtlWorktopUpperSide : kCtlWorktopLowerSide));
    workpiece.SetLabelShown(true);
    workpiece.SetDimensionType(fDimensionInside);
    workpiece.SetStopSymbolCustom();
    workpiece.SetAngleShown(fShowAngles);
    AssignKnownClass(created, fMeasureClass, kWorkpieceClassKind);
    workpiece.SetText("KlasseBemassung", fLegacyNames ? TXString("Benutzerdefiniert") : TXString("User-defined"));
    workpiece.SetText("KlasseBemassungBD", fDimensionClass);
    workpiece.SetText("AnschlagPosition", StopPosition(fPartOrigin, side));
    CuttingListInfo record;
    if (ReadWorktopMainRecord(record, object)) {
        workpiece.SetMaterial(record.GetArticleNo());
        workpiece.SetCoveringInside(record.GetCovering1());
        workpiece.SetCoveringOutside(record.GetCovering2());
        workpiece.SetLaminate(1, record.GetLaminate1());
        workpiece.SetLaminate(2, record.GetLaminate2());
        workpiece.SetLaminate(3, record.GetLaminate3());
        const char sides[4] = {'L', 'R', 'O', 'U'};
        for (int edge = 1; edge <= 4; ++edge) {
            workpiece.SetSideEdge(sides[edge - 1], record.GetEdge(edge), record.GetEdgeThickness(edge));
            workpiece.SetEdgeThickness(edge, record.GetEdgeThickness(edge));
        }
    }
    Doc().ResetObject(created);
}

TXString LWWorktopDimension::StopPosition(const TXString& partOrigin, int side)
{
    // A name that is not a plain file name opens nothing.
    const TXString path = MeasureKM::PartOriginFilePath(partOrigin);
    if (path.IsEmpty())
        return "1";
    LWDatei file(path, false, LWDatei::kNoIndex);
    if (!file.IsLoaded() || !file.FindLine("72"))
        return "1";
    const TXString value = file.GetFieldText(side == kWorktopUpperSide ? 2 : 1);
    const std::string_view v = value.view();
    if (v.rfind("VL", 0) == 0)
        return "1";
    if (v.rfind("VR", 0) == 0)
        return "2";
    if (v.rfind("HR", 0) == 0)
        return "3";
    if (v.rfind("HL", 0) == 0)
        return "4";
    return "1";
}

double LWWorktopDimension::PieceAngle(const VWPolyLine& frontEdge, const VWPolyLine& piece)
{
    constexpr double kOnSegment = 1e-7;
    const int16_t n = piece.GetVertexCount();
    for (int16_t s = 0; s + 1 < frontEdge.GetVertexCount(); ++s) {
        const WorldPt a = frontEdge.GetVertexPoint(s), b = frontEdge.GetVertexPoint(int16_t(s + 1));
        for (int16_t j = 0; j < n; ++j) {
            const WorldPt p = piece.GetVertexPoint(j), q = piece.GetVertexPoint(int16_t((j + 1) % n));
            if (OnSegmentWithin(p, a, b, kOnSegment) && OnSegmentWithin(q, a, b, kOnSegment)) {
                const double dx = q.x - p.x, dy = q.y - p.y;
                return 180 - (dx == 0 && dy == 0 ? 0 : std::atan2(dy, dx) * 180 / M_PI);
            }
        }
    }
    return 0;
}

TXString LWWorktopDimension::TurnedStopPosition(const TXString& stop, double a, int side)
{
    constexpr double kTolerance = 1e-7;
    const auto within = [&](double low, double high) { return a >= low - kTolerance && a <= high + kTolerance; };
    if (std::fabs(a) <= kTolerance || stop.GetLength() != 1)
        return stop;
    const char c = stop.view()[0];
    if (c < '1' || c > '4')
        return stop;
    // Back one corner ("1" to "4") or on one ("1" to "2").
    const TXString back(std::string(1, char('1' + (c - '1' + 3) % 4)));
    const TXString on(std::string(1, char('1' + (c - '1' + 1) % 4)));
    if (side == kWorktopUpperSide) {
        if (within(0, 90))
            return back;
        if (a <= kTolerance || within(270, 360))
            return on;
        return stop;
    }
    if (within(270, 360) || within(-90, 0))
        return back;
    if (within(0, 90) || a <= -90 + kTolerance)
        return on;
    return stop;
}

void LWWorktopDimension::PlaceSide(const VWObjectHandle& object, MCObjectHandle group, int side, bool drawnFirst)
{
    WorldRect r;
    const WorldPt pivot(fRotationCentre.x, fRotationCentre.y);
    // The worktop's path lies where the worktop stands; its drawing starts at the origin so that the rows
    // below follow from rowOffset alone.
    if (drawnFirst && Doc().Get2DBounds(group, r))
        Doc().Move2D(group, -r.left, -r.top);
    if (drawnFirst) {
        if (!fStopAtFront) {
            Doc().RotateInPlan(group, pivot, 180);
            const double l = Doc().Get2DBounds(group, r) && r.left < 0 ? r.left : 0;
            Doc().Move2D(group, -l, -fLastWorkpieceHeight);
        }
        double m = 0;
        for (MCObjectHandle h = Doc().FirstMember(group); h; h = Doc().NextObject(h))
            m = std::min(m, Doc().GetLocation2D(h).x);
        Doc().Move2D(group, -m, -fRowOffset);
        return;
    }
    if (side == kWorktopUpperSide) {
        if (Doc().Get2DBounds(group, r))
            Doc().Move2D(group, -fRotationCentre.x - r.left, 0);
        Doc().Move2D(group, fLastWorkpieceWidth + kWorktopLayoutGap, -fRowOffset);
        if (!fStopAtFront && Doc().Get2DBounds(group, r)) {
            Doc().RotateInPlan(group, WorldPt(r.left, r.top), 180);
            Doc().Move2D(group, fLastWorkpieceWidth + kWorktopLayoutGap, -fLastWorkpieceHeight);
        }
        return;
    }
    if (!fStopAtFront) {
        Doc().RotateInPlan(group, WorldPt(0, 0), 180);
        Doc().Move2D(group, fLastWorkpieceWidth, -fLastWorkpieceHeight);
    }
    WorldCube cube;
    if (Doc().Get3DBounds(group, cube)) {
        const WorldPt3 c = cube.Center();
        Doc().Move2D(group, -fRotationCentre.x - c.x, -fRotationCentre.y - c.y);
    }
    const WorldCube worktopBounds = object.Get3DBounds();
    const double h = Doc().Get2DBounds(group, r) ? r.Height() : 0;
    Doc().Move2D(group, 2 * (worktopBounds.maxX - worktopBounds.minX) + kWorktopLayoutGap,
                 h - fRowOffset + kWorktopLayoutGap);
}

void RunWorktopPartLayout(const VWObjectList& selection, MCObjectHandle layer)
{
    LWWorktopDimension dimension;
    dimension.ReadSettings();
    dimension.CreatePartLayout(selection, layer);
}

void RegisterWorktopPartLayout() { WorktopPartLayout().Register(RunWorktopPartLayout); }
