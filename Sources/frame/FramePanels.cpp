// The opening of a frame: the field over the whole opening, the panels, alternative panels and beads of
// the fields.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/files/DebugTrace.h"
#include "core/text/StringIds.h"
#include "core/text/UuidValue.h"
#include "frame/FrameObjectUtilities.h"
#include "frame/FrameTexture.h"
#include "frame/LWPolyRahmen.h"
#include "frame/LWPolyRahmenFuellung.h"
#include "frame/LWRahmenPIO.h"
#include "frame/RahmenSegment.h"
#include "geometry/FrameOutlineOffset.h"
#include "hostobjects/pio/InsertionPointMarkers.h"
#include "hostobjects/objects/FuellungProcessor.h"
#include "hostobjects/records/KindNames.h"
#include "hostobjects/pio/LWAltPanelPIO.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

// The two creation flags of a swept profile, as the frame code sets them.
constexpr int16_t kAlongPathFirstFlag = 1;
constexpr int16_t kAlongPathSecondFlag = 2;
constexpr int32_t kAlongPathFlagValue = 2;

VWObjectHandle Named(const TXString& name)
{
    // An empty name gives an unset handle without asking the document.
    return name.IsEmpty() ? VWObjectHandle() : VWObjectHandle(Doc().GetNamedObject(name));
}

double Extent(const VWPolyLine& outline, bool alongY, bool maximum)
{
    double v = maximum ? -HUGE_VAL : HUGE_VAL;
    for (int16_t i = 0; i < outline.GetVertexCount(); ++i) {
        const double c = alongY ? outline.GetVertexPoint(i).y : outline.GetVertexPoint(i).x;
        v = maximum ? std::max(v, c) : std::min(v, c);
    }
    // Without vertices v would still be infinite, so 0 is returned instead.
    return outline.IsEmpty() ? 0 : v;
}


TXString FirstProfileName(const std::vector<EdgeProfile>& profiles)
{
    // Takes the first entry even when its name is empty, unlike LastNonEmptyProfileName, which
    // skips empty names.
    return profiles.empty() ? TXString() : profiles.front().name;
}

// The contour moved by the insertion locus of the kind in the symbol: inwards by its x; unchanged
// without one.
VWPolyLine OffsetContourByLocus(const VWPolyLine& contour, const VWObjectHandle& symbol, int16_t kind)
{
    WorldPt at;
    VWPolyLine moved(contour);
    // Without a usable x the contour also keeps its direction; a moved one comes back clockwise.
    if (!FindInsertionLocus(symbol, kind, at) || !std::isfinite(at.x) || at.x == 0)
        return moved;
    // The side an offset goes to depends on the direction of the walk, so the contour is turned
    // clockwise first to make a positive x lead inwards.
    moved.MakeClockwiseByArea();
    moved.Offset(at.x);
    return moved;
}

bool IsPluginNamedAnyOf(const VWObjectHandle& object, int16_t kind)
{
    return object.IsSet() && object.IsPluginObjectNamedAnyOf(GetFillingKindNames(kind));
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// The field over the whole opening

void LWPolyRahmen::FillWithInitialSegment(const VWPolyLine& innerContour)
{
    InitialFrameSegment segment(this, fPanel);
    segment.SetAlternativePanelName(fAltPanel);
    segment.SetFrontBeadName(fFrontBead);
    segment.SetBackBeadName(fBackBead);
    segment.SetEdgeProfiles(fFrameOutline.ProfileEntries());
    segment.SetOutline(innerContour);
    segment.Build();
}

// ------------------------------------------------------------------------------------------------
// Swept profiles

VWObjectHandle LWPolyRahmen::CreateAlongPath(const VWObjectHandle& profile, MCObjectHandle path) const
{
    // The path is taken over by this call: it is deleted on failure and used up by the sweep on
    // success. The profile stays the caller's to delete when an unset handle comes back.
    if (!profile.IsSet() || !path) {
        if (path)
            Doc().DeleteObject(path, false);
        return {};
    }
    // The sweep leaves its result in the handle it is called on, so it works on a copy of the
    // handle.
    VWObjectHandle section = profile;
    section.ExtrudeAlongPath(VWObjectHandle(path));
    // A sweep counts as made only when the handle now refers to a plug-in object.
    if (!section.IsSet() || !section.IsPluginObject()) {
        Doc().DeleteObject(path, false);
        return {};
    }
    IHostPluginObjects& objects = Host().PluginObjects();
    objects.SetObjectProperty(section.GetHandle(), kAlongPathFirstFlag, kAlongPathFlagValue);
    objects.SetObjectProperty(section.GetHandle(), kAlongPathSecondFlag, kAlongPathFlagValue);
    AddToFrame(section.GetHandle());
    return section;
}

VWObjectHandle LWPolyRahmen::CreateAlongPath(const WorldRect& profileRect, MCObjectHandle path) const
{
    VWObjectHandle profile;
    profile.CreateRectangle(profileRect);
    VWObjectHandle band = CreateAlongPath(profile, path);
    // The rectangle was created here, so it has to be removed here when the sweep fails.
    if (!band.IsSet() && profile.IsSet())
        profile.Delete(false);
    return band;
}

VWObjectHandle LWPolyRahmen::CreateProfileAlongSegment(const VWPolyLine& path, const RahmenSegment& segment,
                                                       const TXString& profileName, int16_t insertionKind, char kind,
                                                       int32_t classIndex, int16_t partType)
{
    const VWObjectHandle symbol = Named(profileName);
    const VWObjectHandle shape = symbol.IsSet() ? FindFirstDrawable(symbol) : VWObjectHandle();
    if (!shape.IsSet())
        return {};
    VWPolyLine moved = OffsetContourByLocus(path, symbol, insertionKind);
    // Both checks come before anything is created in the document, so these returns leave nothing
    // to clean up.
    if (!IsFiniteOutline(moved) || !IsOutlineLargeEnoughFor(moved, symbol))
        return {};
    if (!moved.IsClosed())
        moved.Close();
    // The sweep uses up its section, so a duplicate is swept and the shape inside the symbol stays
    // as it is.
    VWObjectHandle section = shape.Duplicate();
    VWObjectHandle bead = CreateAlongPath(section, moved.CreateHostObject(true));
    if (!bead.IsSet()) {
        section.Delete(false);
        return {};
    }
    // The contour was swept in plan; the turn about x stands it up, so the contour's y becomes the
    // height z. A point (300, 2000, 0) goes to (300, 0, 2000).
    bead.RotateAboutX(90, WorldPt3(0, 0, 0));
    const TXStringArray names = GetInsertionPointNames(insertionKind);
    const InsertionPointMarkers own(symbol, names);
    const InsertionPointMarkers edge(Named(FirstProfileName(segment.GetEdgeProfiles())), names);
    // The depth brings the bead's point B onto that of the first edge profile. With the bead's at
    // y 5 and the profile's at 20 the move is 20 - 5 = 15; without a point on the profile it is
    // -5, and without one on the bead 0.
    double y = own.HasPointB() ? -own.GetPointB().y : 0;
    if (own.HasPointB() && edge.HasPointB())
        y = edge.GetPointB().y - own.GetPointB().y;
    MoveByFinite(bead, WorldPt3(0, y, 0));
    // The cutting list gets the segment's own outline, not the contour moved by the locus.
    WriteProfileCuttingList(bead, segment.GetOutline(), profileName, kind, partType);
    // The class is set before the attributes are taken from it; texture and material follow, so
    // that they are applied on top of the class attributes.
    bead.SetClassIndex(classIndex);
    bead.SetAttributesByClass();
    ApplyMemberTexture(bead, kind, 0);
    ApplyMemberMaterialClass(bead, classIndex, kind);
    return bead;
}

// ------------------------------------------------------------------------------------------------
// Alternative panels

VWPolyLine LWPolyRahmen::GetPanelContour(const VWPolyLine& contour, const RahmenSegment& segment,
                                         const VWObjectHandle& neighbour) const
{
    // Beside a neighbour the segment's contour is used as it is; otherwise it is moved by the
    // frame locus of the last named edge profile.
    if (neighbour.IsSet())
        return contour;
    return OffsetContourByLocus(contour, Named(LastNonEmptyProfileName(segment.GetEdgeProfiles())), kKindInsertionPointFrame);
}

int16_t LWPolyRahmen::CreateAlternativePanel(const VWPolyLine& segmentContour, const RahmenSegment& segment,
                                             const VWObjectHandle& neighbour, const TXString& name)
{
    const VWPolyLine contour = GetPanelContour(segmentContour, segment, neighbour);
    const VWObjectHandle symbol = EnsurePanelSymbol(name);
    VWObjectHandle panel;
    // The offset contour must still have as many vertices as the segment's and more than two. A
    // different count means that the offset has changed the shape, and a placeholder is drawn in
    // place of the panel.
    if (contour.GetVertexCount() == segmentContour.GetVertexCount() && contour.GetVertexCount() > 2 &&
        IsFiniteOutline(contour)) {
        const VWObjectHandle object =
            symbol.IsSet() ? symbol.FindFirstMemberOfType(ObjectType::kPluginObject) : VWObjectHandle();
        if (object.IsSet()) {
            // The panel is a duplicate of the plug-in object found in the symbol, so resizing and
            // turning it do not alter the symbol.
            panel = object.Duplicate();
            AddToFrame(panel.GetHandle());
        }
    } else {
        DrawPlaceholder(segmentContour);
    }
    // Both the placeholder case and a missing symbol or plug-in object end here; 1 reports that no
    // panel was made, 0 that one was.
    if (!panel.IsSet()) {
        DebugTrace("Alternative %s Fllung nicht im Dokument", fAltPanel.c_str());
        return 1;
    }
    const bool tambour = IsPluginNamedAnyOf(panel, kKindTambour);
    std::unique_ptr<LWAltPanelPIO> wrapper = tambour ? std::make_unique<LWTambourPIO>(panel)
                                                     : std::make_unique<LWAltPanelPIO>(panel);
    if (tambour)
        wrapper->SetKindFlag(true);
    else
        wrapper->MarkPerforatedMetal();
    // A contour from (100, 200) to (900, 2000) gives cw 800, ch 1800, cx 100 and cy 200. The
    // contour's y counts as height, as the panel is stood up below.
    const double cw = Extent(contour, false, true) - Extent(contour, false, false);
    const double ch = Extent(contour, true, true) - Extent(contour, true, false);
    const double cx = Extent(contour, false, false), cy = Extent(contour, true, false);
    if (fResizeAltPanel) {
        wrapper->SetWidth(cw);
        wrapper->SetHeight(ch);
    }
    // The reset follows the new width and height, and the box is measured after both the reset and
    // the turn, because the centring needs the final size in x and z.
    panel.Reset();
    panel.RotateAboutX(90, WorldPt3(0, 0, 0));
    double y = 0;
    // The neighbour gives the depth: its centre less its whole thickness. One that lies from y 10
    // to 30 gives 20 - 20 = 0.
    if (neighbour.IsSet())
        y = FrameBounds(neighbour).Center().y - Sizes3D(neighbour).y;
    // The panel stands centred in its field, across and up, by the box it draws: resized it fills the
    // field, a smaller one keeps an even gap all round, a larger one is trimmed to the field below.
    // Panel objects draw from their own origins; their box, not an assumed origin, says where they are.
    const WorldCube box = FrameBounds(panel);
    const double boxX = box.IsEmpty() ? 0 : (box.minX + box.maxX) / 2;
    const double boxZ = box.IsEmpty() ? 0 : (box.minZ + box.maxZ) / 2;
    // For the field above, a box from 0 to 800 in x and 0 to 1800 in z has its centre at (400,
    // 900); the field's is at (500, 1100), so the panel moves by 100 in x and 200 in z.
    MoveByFinite(panel, WorldPt3(cx + cw / 2 - boxX, y, cy + ch / 2 - boxZ));
    FuellungProcessor bodies;
    bodies.ProcessMembersDeep(panel, 0);
    std::vector<VWObjectHandle> parts;
    for (size_t i = 0; i < bodies.GetCount(); ++i)
        parts.push_back(bodies.GetObjectAt(i));
    // A lattice gets its texture turned by 90 degrees, other panels by 0.
    SetupPanelParts(parts, IsPluginNamedAnyOf(panel, kKindLattice) ? 90 : 0);
    const double width = wrapper->GetWidth(), height = wrapper->GetHeight();
    // A width or height that is not finite or reaches 1e99 is not taken as a size and starts no
    // cut. A segment contour that is not closed starts the cut whatever the size.
    if ((std::isfinite(width) && width < 1e99 && width > cw) || (std::isfinite(height) && height < 1e99 && height > ch) ||
        !segmentContour.IsClosed())
        CutOversizePanel(contour, segment, panel, parts);
    // With a neighbour the depth was already settled by y above.
    if (!neighbour.IsSet())
        AlignPanelDepth(panel, segment);
    WritePanelCuttingList(panel);
    return 0;
}

void LWPolyRahmen::SetupPanelParts(const std::vector<VWObjectHandle>& parts, double angle) const
{
    for (const VWObjectHandle& part : parts) {
        // The class index must be in place before the attributes are taken from the class;
        // texture, rotation and material class come after that.
        part.SetClassIndex(fClassIndices[3]);
        part.SetAttributesByClass();
        ApplyMemberTexture(part, 'A', 0);
        part.SetTextureRotation(angle);
        ApplyMemberMaterialClass(part, fClassIndices[3], 'A');
    }
}

void LWPolyRahmen::CutOversizePanel(const VWPolyLine& contour, const RahmenSegment& /*segment*/, const VWObjectHandle& panel,
                                    std::vector<VWObjectHandle>& parts) const
{
    // The cutting tool is a ring swept along the field's contour. One ring is made as a template,
    // and each part is sawn with its own duplicate of it.
    const WorldPt3 size = Sizes3D(panel);
    // The ring's section is at least ten profile widths and grows to the panel's larger side, to
    // reach past the overhang. With a profile width of 50 that is 500, but a panel of 800 by 1800
    // makes it 1800.
    double s = 10 * fProfileWidth;
    if (size.x > s || size.z > s)
        s = std::max(size.x, size.z);
    VWPolyLine ringPath(contour);
    if (!ringPath.IsClosed())
        ringPath.Close();
    const double left = Extent(contour, false, false), bottom = Extent(contour, true, false);
    VWPolyLine moved;
    // The ring is built with the field's lower left corner at the origin; the shift below then
    // places the copies by that corner alone.
    for (int16_t i = 0; i < ringPath.GetVertexCount(); ++i)
        moved.AddVertex(WorldPt(ringPath.GetVertexPoint(i).x - left, ringPath.GetVertexPoint(i).y - bottom));
    if (!std::isfinite(s) || s <= 0 || !IsFiniteOutline(moved))
        return;
    VWObjectHandle ring = CreateAlongPath(WorldRect(0, 0, -4 * fProfileDepth, s), moved.CreateHostObject(true));
    if (!ring.IsSet())
        return;
    MoveByFinite(ring, WorldPt3(0, 0, fProfileWidth));
    // The parts lie in the panel's own axes, which stand turned up about x at the panel's offset: the
    // field's corner lies there at (left - offset x, bottom - offset z).
    const WorldPt3 offset = panel.GetMatrixOffset3D();
    // With the corner at (100, 200) and the panel's offset at x 60 and z 150, the ring's copies
    // move by (40, 50).
    const WorldPt3 shift(left - offset.x, bottom - offset.z, 0);
    for (VWObjectHandle& part : parts) {
        VWObjectHandle cut = ring.Duplicate();
        VWObjectHandle copy = part.Duplicate();
        // If either duplicate fails, the part stays uncut and the loop goes on with the next one.
        if (!cut.IsSet() || !copy.IsSet()) {
            cut.Delete(false);
            copy.Delete(false);
            continue;
        }
        // The copy must lie in the part's own container before it is shifted, because the shift is
        // given in that container's axes.
        Doc().AddToContainer(cut.GetHandle(), part.GetParent().GetHandle());
        MoveByFinite(cut, shift);
        // The saw works on a copy, so a failed cut leaves the original part whole; the original is
        // deleted only once the cut has succeeded.
        if (Saw(copy, cut)) {
            copy.SetTextureRotation(90);
            part.Delete(false);
            // The loop variable refers into the caller's list, which thus holds the sawn part and
            // not the handle of the deleted one.
            part = copy;
        } else {
            copy.Delete(false);
        }
    }
    ring.Delete(false);
}

void LWPolyRahmen::AlignPanelDepth(const VWObjectHandle& panel, const RahmenSegment& segment) const
{
    WorldPt at;
    // The panel moves by its thickness less the locus's distance from y 0: 20 thick with the locus
    // at y -35 gives 20 - 35 = -15. Without a locus in the first edge profile the depth stays as
    // it is.
    if (FindInsertionLocus(Named(FirstProfileName(segment.GetEdgeProfiles())), kKindInsertionPointFrame, at))
        MoveByFinite(panel, WorldPt3(0, Sizes3D(panel).y - std::fabs(at.y), 0));
}

VWObjectHandle LWPolyRahmen::EnsurePanelSymbol(const TXString& name) const
{
    // A symbol already in the document wins over the libraries; the standard one is tried first,
    // then the alternative one. An empty name imports nothing, and the result may still be unset.
    VWObjectHandle symbol = Named(name);
    if (!symbol.IsSet() && !name.IsEmpty())
        symbol = VWObjectHandle(LWRahmenPIO::ImportStandardPanelResource(name));
    // An alternative panel lives in the library of its own kind.
    if (!symbol.IsSet() && !name.IsEmpty())
        symbol = VWObjectHandle(LWRahmenPIO::ImportAlternativePanelResource(name));
    return symbol;
}

VWObjectHandle LWPolyRahmen::EnsureFrontBeadSymbol(const TXString& name) const
{
    // The import runs only for a name that is not empty and not yet in the document; callers must
    // be ready for an unset handle.
    const VWObjectHandle symbol = Named(name);
    return symbol.IsSet() || name.IsEmpty() ? symbol : VWObjectHandle(LWRahmenPIO::ImportFrontBeadResource(name));
}

VWObjectHandle LWPolyRahmen::EnsureBackBeadSymbol(const TXString& name) const
{
    const VWObjectHandle symbol = Named(name);
    return symbol.IsSet() || name.IsEmpty() ? symbol : VWObjectHandle(LWRahmenPIO::ImportBackBeadResource(name));
}

// ------------------------------------------------------------------------------------------------
// Standard panels

VWPolyLine LWPolyRahmen::InsetContourToInsert(const VWPolyLine& contour, const std::vector<EdgeProfile>& profiles,
                                              const VWObjectHandle& insert, int16_t profileKind, int16_t insertKind) const
{
    // The sides move to their left: a contour that runs clockwise is walked the other way, its profiles
    // with it.
    VWPolyLine walk(contour);
    if (walk.GetVertexCount() > 1 && !walk.IsClosed())
        walk.Close();
    // A closed contour counts its start point twice, so a rectangle has 5 vertices and 4 sides.
    const int16_t edges = int16_t(walk.GetVertexCount() - 1);
    FrameSideProfiles sides;
    for (const EdgeProfile& e : profiles)
        sides.emplace_back(e.name, e.seekLeft);
    if (walk.IsClockwiseByArea()) {
        walk.Reverse();
        FrameSideProfiles turned;
        for (int16_t j = 0; j < edges; ++j) {
            // The reversed walk meets the last side first: profiles A, B, C, D become D, C, B, A.
            // A side beyond the end of the list gets an empty profile, which keeps the others on
            // their own sides.
            const size_t from = size_t(edges - 1 - j);
            turned.push_back(from < sides.size() ? sides[from] : FrameSideProfile());
        }
        sides = turned;
    }
    VWPolyLine inset = OffsetFrameOutlineToInsert(walk, sides, insert, profileKind, insertKind);
    // A failed offset comes back as an outline without vertices, so the caller can recognise it by
    // the count.
    return IsFiniteOutline(inset) ? inset : VWPolyLine();
}

// Builds the panel from two bodies: a band with the given shape swept round the outline, and a
// core extruded from the centre outline by the thickness. They are joined into one solid; if no
// band can be made, the core alone is the panel. An unset handle means failure, and what was made
// until then is deleted.
VWObjectHandle LWPolyRahmen::MakePanelSolid(const VWPolyLine& outline, const VWPolyLine& centre, const VWObjectHandle& shape,
                                            double thickness) const
{
    VWPolyLine path(outline);
    // A repeated vertex would give the sweep an edge without a direction.
    path.RemoveDuplicateVertices();
    // By area: an opening may start at an inner corner, where the first turn has the other sign.
    path.MakeClockwiseByArea();
    if (!path.IsClosed())
        path.Close();
    // CreateAlongPath uses up both the section and the path, so an attempt needs a new duplicate
    // and a new path object; this is what makes the second try below possible.
    auto makeBand = [&]() {
        VWObjectHandle profile = shape.Duplicate();
        VWObjectHandle band = CreateAlongPath(profile, path.CreateHostObject(true));
        if (!band.IsSet())
            profile.Delete(false);
        return band;
    };
    auto usable = [](const VWObjectHandle& band) {
        // A band must be a swept plug-in object with some extent in both x and y; one that is flat
        // in either is turned down.
        const WorldCube c = band.Get3DBounds();
        return band.IsSet() && band.IsPluginObjectNamed(kExtrudeAlongPathType) && !c.IsEmpty() && c.maxX - c.minX > 0 &&
               c.maxY - c.minY > 0;
    };
    // The record format of swept profiles is the document's and stays: a band that comes out empty is
    // made once more, and left out when it is still empty.
    VWObjectHandle band = makeBand();
    if (!usable(band)) {
        band.Delete(false);
        band = makeBand();
        if (!usable(band)) {
            band.Delete(false);
            band = VWObjectHandle();
        }
    }
    if (band.IsSet()) {
        band.MirrorThirdAxis();
        band.Reset();
    }
    VWPolyLine middle(centre);
    middle.RemoveDuplicateVertices();
    middle.MakeClockwiseByArea();
    VWObjectHandle core(middle.CreateHostObject(true));
    // The band is already in the frame at this point, so this and the later failure exits must
    // delete it along with the core.
    if (!core.IsSet() || !std::isfinite(thickness) || thickness <= 0 || !IsFiniteOutline(middle)) {
        core.Delete(false);
        band.Delete(false);
        return {};
    }
    core.Reset();
    core.Extrude(thickness);
    if (!core.IsSet()) {
        band.Delete(false);
        return {};
    }
    AddToFrame(core.GetHandle());
    // The core has been added to the frame by now, so it can be returned as a finished panel.
    if (!band.IsSet())
        return core;
    MCObjectHandle joined = nullptr;
    // Success needs both a result of 0 and a joined object; otherwise both operands are removed,
    // so no half of a panel stays in the frame.
    if (Doc().SolidOperation(band.GetHandle(), core.GetHandle(), SolidOperation::kAdd, joined) != 0 || !joined) {
        band.Delete(false);
        core.Delete(false);
        return {};
    }
    VWObjectHandle panel(joined);
    panel.Reset();
    return panel;
}

TXString LWPolyRahmen::NextPanelName()
{
    const TXString prefix(LWPolyRahmenFuellung::kPanelNamePrefix);
    // The count goes up on every call, even if the name built from it is not used. The third call
    // appends "/panel/3" to the frame's UUID.
    const std::string number = "/panel/" + std::to_string(++fPanelCount);
    const LWUUIDObject id(fFrameObject);
    if (id.HasUUID()) {
        const TXString name = prefix + UuidValue::FromName(id.GetUUID() + TXString(number.c_str())).ToString();
        // The derived name is used only while no object in the document bears it. If it is taken,
        // or the frame has no UUID, a freshly generated one follows the prefix instead.
        if (!Doc().GetNamedObject(name))
            return name;
    }
    UuidValue fresh;
    return prefix + fresh.Generate().ToString();
}

void LWPolyRahmen::FinishPanel(const VWObjectHandle& panel) const
{
    // A negative index stands for no class, and the panel then keeps the class and attributes it
    // has.
    if (fClassIndices[2] >= 0) {
        panel.SetClassIndex(fClassIndices[2]);
        panel.SetAttributesByClass();
    }
    ApplyMemberTexture(panel, 'U', 0);
    ApplyMemberMaterialClass(panel, fClassIndices[2], 'U');
    // Without a texture the user gave the panels the mapping starts afresh; with one it stays as the
    // user left it.
    FrameTexture record('U', 0);
    // The record is loaded from the frame object, not from the panel, as the texture choice is
    // kept with the frame.
    record.Load(fFrameObject);
    if (record.GetTrimmedTextureName().IsEmpty())
        ResetTextureMapping(panel);
    WriteFramePanelRecord(panel, panel, 'U');
}

