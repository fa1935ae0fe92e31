// A frame that follows a bent run is built developed flat and then folded at its inner segment
// vertices: every part is sawn by a pair of mitre bodies, the piece before the fold stays, the piece
// after it turns by the fold angle and moves on, and the pieces get their cutting-list records.
#include <cmath>
#include <cstdio>

#include "core/files/LWLogger.h"
#include "frame/FrameObjectUtilities.h"
#include "frame/FrameSectionRecords.h"
#include "frame/LWPolyRahmen.h"
#include "frame/LWRahmenPIO.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/FuellungProcessor.h"
#include "hostobjects/records/KindNames.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Saw bodies reach this far past the frame's ends and above and below it.
constexpr double kSawOverhang = 50;
constexpr double kSawHeightMargin = 200;
constexpr double kSawLowering = 100;
// The fill kind that marks a body as a cutting body.
constexpr int16_t kCuttingBodyFill = 4;
constexpr const char* kFramePanelName = "FramePanel";

IHostDocument& Doc() { return Host().Document(); }

WorldPt3 Rotated(const WorldPt3& v, double degrees)
{
    const double r = degrees * kPi / 180, c = std::cos(r), s = std::sin(r);
    return WorldPt3(v.x * c - v.y * s, v.x * s + v.y * c, v.z);
}

bool IsFoldCutPart(const VWObjectHandle& part)
{
    return !part.IsPluginObject() || part.IsPluginObjectNamed(kExtrudeAlongPathType);
}

bool NameHasFramePanel(const TXString& name) { return name.bytes().find(kFramePanelName) != std::string::npos; }

}  // namespace

double LWPolyRahmen::SignedAngleDegrees(const WorldPt3& a, const WorldPt3& b)
{
    const double cross = a.x * b.y - a.y * b.x, dot = a.x * b.x + a.y * b.y;
    double angle = std::atan2(cross, dot) * 180 / kPi;
    if (angle <= -180)
        angle += 360;
    return angle;
}

double LWPolyRahmen::GetProfileCorrection() const
{
    const double heights = VWObjectHandle::GetHeightOfNamedObject(fPanel) +
                           VWObjectHandle::GetHeightOfNamedObject(fFrontBead) +
                           VWObjectHandle::GetHeightOfNamedObject(fBackBead);
    return 2 * (heights + fProfileDepth);
}

void LWPolyRahmen::FoldFrame()
{
    FrameSegmentCache cache(fFrameObject);
    cache.Load();
    SegmentVertices vertices;
    cache.AppendVerticesTo(vertices);
    std::vector<MCObjectHandle> parts = LWRahmenPIO::CollectParts(fFrameObject);
    FoldState state;
    for (int16_t j = 0; j + 2 < vertices.GetCount(); ++j)
        FoldAtVertex(vertices, parts, j, state);
}

void LWPolyRahmen::FoldAtVertex(const SegmentVertices& v, std::vector<MCObjectHandle>& parts, int16_t j, FoldState& state)
{
    const TransformMatrix m = fFrameObject.GetMatrix();
    const WorldPt p0 = v.GetPoint(j), p1 = v.GetPoint(int16_t(j + 1)), p2 = v.GetPoint(int16_t(j + 2));
    const WorldPt3 a = m.TransformVector(WorldPt3(p1.x - p0.x, p1.y - p0.y, 0));
    const WorldPt3 b = m.TransformVector(WorldPt3(p2.x - p1.x, p2.y - p1.y, 0));
    const double angle = SignedAngleDegrees(a, b);
    const double h = (180 - angle) / 2;
    const double c = GetProfileCorrection();
    const double tanH = std::tan(h * kPi / 180);
    const double lengthA = std::hypot(a.x, a.y);
    // A run that turns straight back has no mitre: the segment is passed over unfolded.
    if (!std::isfinite(tanH) || std::fabs(tanH) < 1e-9) {
        LWLogger::Instance().AddFormatted("frame fold at vertex %d turns back on itself; not folded", int(j + 1));
        state.position = WorldPt3(state.position.x + a.x, state.position.y + a.y, state.position.z + a.z);
        state.previous = state.position;
        return;
    }
    const double e = c / tanH;

    VWPolyLine polygonA;
    polygonA.AddVertex(WorldPt(-kSawOverhang, 0));
    polygonA.AddVertex(WorldPt(lengthA, 0));
    polygonA.AddVertex(WorldPt(lengthA - e, -c));
    polygonA.AddVertex(WorldPt(-kSawOverhang, -c));
    const WorldPt3 u = Rotated(WorldPt3(e / 2, c / 2, 0), state.angle);
    const WorldPt3 u2 = Rotated(WorldPt3(-e / 2, c / 2, 0), state.angle);
    const WorldPt3& at = state.position;
    VWObjectHandle sawA = MakeFoldSawBody(polygonA, state.angle, WorldPt3(at.x + u.x, at.y + u.y, at.z + u.z));

    state.position = WorldPt3(at.x + a.x, at.y + a.y, at.z + a.z);
    VWPolyLine polygonB;
    polygonB.AddVertex(WorldPt(0, 0));
    polygonB.AddVertex(WorldPt(fFrameWidth + kSawOverhang, 0));
    polygonB.AddVertex(WorldPt(fFrameWidth + kSawOverhang, -c));
    polygonB.AddVertex(WorldPt(e, -c));
    const WorldPt3& next = state.position;
    VWObjectHandle sawB = MakeFoldSawBody(polygonB, state.angle, WorldPt3(next.x + u2.x, next.y + u2.y, next.z + u2.z));

    CutAndPlaceFoldParts(parts, sawA, sawB, angle, 1 / tanH, state);
    state.previous = state.position;
    sawA.Delete(false);
    sawB.Delete(false);
    state.angle += angle;
}

VWObjectHandle LWPolyRahmen::MakeFoldSawBody(const VWPolyLine& polygon, double angle, const WorldPt3& position) const
{
    VWObjectHandle body(polygon.CreateHostObject(true));
    if (!body.IsSet())
        return body;
    Doc().SetClosed(body.GetHandle(), true);
    body.Extrude(fFrameHeight + kSawHeightMargin);
    if (!body.IsSet())
        return body;
    body.RotateAboutZ(angle, WorldPt3(0, 0, 0));
    // The developed frame runs from its outline's left edge; the body reaches below its foot and above its top.
    const WorldRect bounds = fOutline.BoundsRect();
    body.Move3D(bounds.left + position.x, position.y, bounds.bottom - kSawLowering);
    body.SetFillPattern(kCuttingBodyFill);
    // The cutting body takes its pen colour as fill so that it reads apart from the parts.
    ObjectColors colors = body.GetColors();
    colors.fillFore = colors.penFore;
    body.SetColors(colors);
    return body;
}

bool LWPolyRahmen::LiesWhollyAfterFold(const VWObjectHandle& part, double mitreLean, const FoldState& state) const
{
    // Along the run turned so far, from the fold point: the mitre of saw body B leans by e over c through it.
    const WorldCube box = FrameBounds(part);
    const double left = fOutline.BoundsRect().left;
    for (const double x : {box.minX, box.maxX})
        for (const double y : {box.minY, box.maxY}) {
            const WorldPt3 p = Rotated(WorldPt3(x - left - state.position.x, y - state.position.y, 0), -state.angle);
            if (p.x < -mitreLean * p.y - 1e-6)
                return false;
        }
    return true;
}

bool LWPolyRahmen::PanelPieceLiesWhollyBeforeFold(const VWObjectHandle& piece, double mitreLean,
                                                   const FoldState& state) const
{
    // A panel's piece stands in the panel object's axes: its bounds in the drawing are taken back into the
    // frame's as a member's are (turned, not moved). Short of the mitre of saw body B, nothing of it lies
    // after the fold.
    TransformMatrix toFrame = fFrameObject.GetMatrix().Inverse();
    toFrame.SetOffset(WorldPt3(0, 0, 0));
    const WorldCube box = piece.Get3DBounds();
    const double left = fOutline.BoundsRect().left;
    for (const double x : {box.minX, box.maxX})
        for (const double y : {box.minY, box.maxY}) {
            const WorldPt3 f = toFrame.TransformVector(WorldPt3(x, y, 0));
            const WorldPt3 p = Rotated(WorldPt3(f.x - left - state.position.x, f.y - state.position.y, 0), -state.angle);
            if (p.x > -mitreLean * p.y + 1e-6)
                return false;
        }
    return true;
}

void LWPolyRahmen::CutAndPlaceFoldParts(std::vector<MCObjectHandle>& parts, const VWObjectHandle& sawA,
                                        const VWObjectHandle& sawB, double foldAngle, double mitreLean,
                                        const FoldState& state)
{
    const size_t count = parts.size();
    for (size_t i = 0; i < count; ++i) {
        VWObjectHandle part(parts[i]);
        if (!part.IsSet())
            continue;
        CuttingListInfo record;
        CNCInfo nc;
        ReadFirstCuttingListInfo(part.GetHandle(), record, nc);
        const TXString name = part.GetName();
        if (!IsFoldCutPart(part)) {
            CutFoldPanels(part, sawA, sawB, foldAngle, mitreLean, state);
            // Its pieces stay inside it: the next fold saws them again where they reach over it.
            parts.push_back(part.GetHandle());
            continue;
        }
        // The piece before the fold: a duplicate of the part cut by saw body B.
        VWObjectHandle before = part.Duplicate();
        VWObjectHandle bodyB = sawB.Duplicate();
        AddToFrame(before.GetHandle());
        AddToFrame(bodyB.GetHandle());
        // Nothing before the fold (a part wholly after it) leaves no piece there; the rest is still turned.
        // A cut that fails on a part reaching before the fold would lose that piece: the part is kept whole.
        const bool cutBefore = Saw(before, bodyB);
        if (!cutBefore) {
            before.Delete(false);
            if (!LiesWhollyAfterFold(part, mitreLean, state)) {
                LWLogger::Instance().AddMessage("frame fold: cutting the piece before the fold failed; part kept whole");
                continue;
            }
        }
        // The piece after the fold: the part itself cut by saw body A.
        VWObjectHandle bodyA = sawA.Duplicate();
        AddToFrame(bodyA.GetHandle());
        VWObjectHandle after = part;
        if (!Saw(after, bodyA)) {
            // A failed cut leaves the part whole where it is; the piece before the fold would double it.
            LWLogger::Instance().AddMessage("frame fold: cutting the piece after the fold failed; part kept whole");
            if (cutBefore)
                before.Delete(false);
            continue;
        }
        if (cutBefore)
            MeasureFoldPiece(before, name, record, nc, state);
        MeasureFoldPiece(after, name, record, nc, state);
        after.RotateAboutZ(foldAngle, state.position);
        NamePart(after, name);
        parts.push_back(after.GetHandle());
    }
    parts.erase(parts.begin(), parts.begin() + std::ptrdiff_t(count));
}

void LWPolyRahmen::MeasureFoldPiece(VWObjectHandle& piece, const TXString& name, CuttingListInfo record, CNCInfo nc,
                                    const FoldState& state)
{
    VWObjectHandle copy = RotateAboutZ(piece, state.angle, state.previous);
    PrepareFoldPart(piece, copy, name, record, nc);
    RotatePanelTexture(piece, name);
    if (copy.IsSet() && copy.GetHandle() != piece.GetHandle())
        copy.Delete(false);
    NamePart(piece, name);
}

void LWPolyRahmen::CutFoldPanels(const VWObjectHandle& part, const VWObjectHandle& sawA, const VWObjectHandle& sawB,
                                 double foldAngle, double mitreLean, const FoldState& state)
{
    FuellungProcessor bodies;
    bodies.ProcessMembersDeep(part, 0);
    std::vector<VWObjectHandle> panels;
    for (size_t i = 0; i < bodies.GetCount(); ++i)
        panels.push_back(bodies.GetObjectAt(i));
    // The bodies lie in the panel object's own axes (stood up about x at its offset): the saw bodies and
    // the fold's axis are taken into them, so that the panel is sawn where the members are.
    const TransformMatrix toPanel = part.GetMatrix().Inverse();
    const WorldPt3 axis = toPanel.TransformPoint(state.position);
    const auto inPanel = [&](const VWObjectHandle& saw, const VWObjectHandle& container) {
        VWObjectHandle body = saw.Duplicate();
        if (body.IsSet()) {
            body.SetMatrix(body.GetMatrix().Then(toPanel));
            body.AddToContainer(container);
        }
        return body;
    };
    for (VWObjectHandle& panel : panels) {
        // A piece an earlier fold left on its side has nothing to saw here.
        if (PanelPieceLiesWhollyBeforeFold(panel, mitreLean, state))
            continue;
        const VWObjectHandle container = panel.GetParent();
        // The piece before the fold: a copy less all after it (saw body B), where it stands.
        VWObjectHandle before = panel.Duplicate();
        before.AddToContainer(container);
        VWObjectHandle bodyB = inPanel(sawB, container);
        const bool cutBefore = Saw(before, bodyB);
        if (!cutBefore) {
            before.Delete(false);
            if (!LiesWhollyAfterFold(panel, mitreLean, state)) {
                LWLogger::Instance().AddMessage("frame fold: cutting a panel before the fold failed; panel kept whole");
                continue;
            }
        }
        // The piece after the fold: the body itself less all before it (saw body A), turned onto the next side.
        VWObjectHandle bodyA = inPanel(sawA, container);
        VWObjectHandle after = panel;
        if (!Saw(after, bodyA)) {
            LWLogger::Instance().AddMessage("frame fold: cutting a panel after the fold failed; panel kept whole");
            if (cutBefore)
                before.Delete(false);
            continue;
        }
        after.RotateAboutY(foldAngle, axis);
    }
}

VWObjectHandle LWPolyRahmen::RotateAboutZ(const VWObjectHandle& part, double angle, const WorldPt3& point) const
{
    VWObjectHandle copy = part.Duplicate();
    if (!copy.IsSet() || std::fabs(angle) < 1e-9)
        return copy;
    AddToFrame(copy.GetHandle());
    copy.RotateAboutZ(-angle, point);
    return copy;
}

void LWPolyRahmen::PrepareFoldPart(const VWObjectHandle& part, const VWObjectHandle& rotated, const TXString& name,
                                   CuttingListInfo& record, CNCInfo& nc) const
{
    if (NameHasFramePanel(name))
        WriteFramePanelRecord(part, rotated, 'U');
    else
        WriteFoldPartRecord(part, rotated, record, nc);
}

void LWPolyRahmen::RotatePanelTexture(const VWObjectHandle& part, const TXString& name)
{
    if (!NameHasFramePanel(name))
        part.SetTextureRotation(90);
}

void LWPolyRahmen::NamePart(VWObjectHandle& part, const TXString& name)
{
    const std::string& text = name.bytes();
    const std::string stem = text.substr(0, text.find('{'));
    // The suffix counts up from 1 until the host knows no object of that name.
    for (int n = 1; n < 100000; ++n) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "{%d}", n);
        const TXString candidate((stem + suffix).c_str());
        if (!Doc().GetNamedObject(candidate)) {
            part.SetName(candidate);
            return;
        }
    }
}
