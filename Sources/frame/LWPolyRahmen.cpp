/*
 * Builds the geometry of a frame object from its path and parameters. Create reads the parameters,
 * brings in the profile symbols, measures the section and returns a configured builder; Regenerate
 * then does the work. It puts the path into clockwise order and either draws a placeholder,
 * restores cached geometry or builds anew through BuildFrame; the last two also get the 2-D part
 * and the tracker rows. Values corrected on the way, such as size, classes and section name, are
 * written back to the frame object, since later steps and the next run read them there.
 */
#include "frame/LWPolyRahmen.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "hostobjects/records/KindNames.h"
#include "core/settings/DialogPreferences.h"
#include "core/text/StringIds.h"
#include "frame/FrameSectionLoader.h"
#include "frame/FrameSectionRecords.h"
#include "frame/LWRahmenPIO.h"
#include "frame/RahmenRegenerateContext.h"
#include "frame/FrameObjectUtilities.h"
#include "frame/FrameRegenerationCaches.h"
#include "frame/LWFrameStateListener.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "hostobjects/objects/VWClass.h"
#include "materials/DocumentPreparation.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

// Neighbouring vertices nearer than this are merged into one by NormaliseOutline.
constexpr double kCloseVertexDistance = 1e-7;

// Symbol folders of the profile symbols, in the order of the profile parameters.
struct ProfileFolder {
    int16_t field;
    const char* folder;
    FrameLibraryKind kind;
};
constexpr ProfileFolder kProfileFolders[] = {
    {FrameField::kStileProfile, "Stiles+Rails", FrameLibraryKind::Stiles},
    {FrameField::kRailProfile, "Stiles+Rails", FrameLibraryKind::Stiles},
    {FrameField::kCentralStile, "Friezes", FrameLibraryKind::CenterStiles},
    {FrameField::kPanel, "Panels Standard", FrameLibraryKind::Panels},
    {FrameField::kAltPanel, "Panels Alternative", FrameLibraryKind::AltPanels},
    {FrameField::kFrontBead, "Beads Front", FrameLibraryKind::FrontBeads},
    {FrameField::kBackBead, "Beads Back", FrameLibraryKind::BackBeads},
};

// Class parameters that older objects hold as numbers, with their class index slot.
struct LegacyClass {
    int16_t field;
    int slot;
};
// The slots are those Configure fills: 0 stile, 1 rail, 2 panel, 3 alternative panel, 4 front
// bead, 5 back bead. The rail class has no row, so slot 1 is not touched by the conversion.
constexpr LegacyClass kLegacyClasses[] = {
    {FrameField::kStileClass, 0},    {FrameField::kPanelClass, 2},    {FrameField::kAltPanelClass, 3},
    {FrameField::kFrontBeadClass, 4}, {FrameField::kBackBeadClass, 5},
};

// The whole text as a whole number; 0 for any other text.
int32_t WholeNumber(const TXString& text)
{
    TXString t(text);
    t.Trim();
    if (t.IsEmpty())
        return 0;
    // strtol sets errno only on failure, so a value left from an earlier call has to be cleared
    // first.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(t.c_str(), &end, 10);
    // The end pointer has to reach the end of the trimmed text: " 12 " gives 12, "12mm" gives 0.
    // The range test matters where long is wider than 32 bits.
    if (errno != 0 || end != t.c_str() + t.bytes().size() || value < INT32_MIN || value > INT32_MAX)
        return 0;
    return int32_t(value);
}

bool IsClassName(const TXString& name) { return !name.IsEmpty() && VWClass::GetClassIndex(name) != -1; }

VWObjectHandle NamedObject(const TXString& name)
{
    return name.IsEmpty() ? VWObjectHandle() : VWObjectHandle(Doc().GetNamedObject(name));
}

double Width2D(MCObjectHandle object)
{
    WorldRect r;
    return object && Doc().Get2DBounds(object, r) ? r.Width() : 0;
}

double Height2D(MCObjectHandle object)
{
    WorldRect r;
    return object && Doc().Get2DBounds(object, r) ? r.Height() : 0;
}

// The 2-D width of the first drawable inside the named symbol; 0 without one.
double DrawableWidth(const TXString& symbolName)
{
    const VWObjectHandle symbol = NamedObject(symbolName);
    if (!symbol.GetHandle())
        return 0;
    // Measures the first drawable and not the whole symbol, so other objects in the symbol do not
    // widen the result.
    return Width2D(FindFirstDrawable(symbol).GetHandle());
}

// Both extents have to exceed twice the width, room for a profile on either side: with 80 an
// outline of 161 by 200 passes and one of 160 by 200 does not. A straight level path has no height
// and fails even with width 0.
bool LargerThanTwice(const VWPolyLine& outline, double width)
{
    if (outline.GetVertexCount() < 2)
        return false;
    return outline.GetWidth() > 2 * width && outline.GetHeight() > 2 * width;
}

}  // namespace

// The order matters: EnsureProfileSymbols reads names from the frame object, so that is set first,
// and the section can be measured only once its symbol is in the document. The measures go into
// the builder's own parameters through the reference p, and Configure copies them from there.
// Without a symbol the measures that ReadParameters left are used.
std::unique_ptr<LWPolyRahmen> LWPolyRahmen::Create(const VWObjectHandle& frameObject)
{
    PrepareDocument();
    auto builder = std::make_unique<LWPolyRahmen>();
    builder->SetFrameObject(frameObject);
    LWRahmenPIO::ReadParameters(frameObject, builder->fParameters);
    builder->EnsureProfileSymbols();
    FrameParameters& p = builder->fParameters;
    const TXString section = p.stileProfile.IsEmpty() ? p.railProfile : p.stileProfile;
    const VWObjectHandle symbol = NamedObject(section);
    if (symbol.GetHandle()) {
        const VWObjectHandle shape = FindFirstDrawable(symbol);
        if (shape.GetHandle())
            p.sectionWidth = Width2D(shape.GetHandle());
        // The depth comes from the whole symbol, while the width above comes from its first
        // drawable alone.
        p.sectionDepth = Height2D(symbol.GetHandle());
    }
    builder->Configure(p);
    builder->DefaultFrameSection();
    return builder;
}

void LWPolyRahmen::Configure(const FrameParameters& p)
{
    fFrameWidth = p.width;
    fFrameHeight = p.height;
    const int32_t kind = WholeNumber(p.patternKind);
    // A number that does not fit 16 bits becomes pattern kind 0 instead of being cut: 70000 gives
    // 0.
    fPatternKind = kind >= INT16_MIN && kind <= INT16_MAX ? int16_t(kind) : int16_t(0);
    fProfileWidth = p.sectionWidth;
    fProfileDepth = p.sectionDepth;
    fStileProfile = p.stileProfile;
    fRailProfile = p.railProfile;
    fCentralStile = p.centralStile;
    fPanel = p.panel;
    fAltPanel = p.altPanel;
    fFrontBead = p.frontBead;
    fBackBead = p.backBead;
    fSegmentPattern = p.segmentPattern;
    fFrameSection = p.frameSection;
    fStileClass = p.stileClass;
    fRailClass = p.railClass;
    fPanelClass = p.panelClass;
    fAltPanelClass = p.altPanelClass;
    fFrontBeadClass = p.frontBeadClass;
    fBackBeadClass = p.backBeadClass;
    EnsureFrameClasses(fStileProfile, fRailProfile, fCentralStile, fPanel, fAltPanel, fFrontBead, fBackBead);
    fInsertionOffset = GetProfileInsertionOffset(fStileProfile);
    fObjectTexture = fFrameObject.GetHandle() ? Doc().GetTextureRef(fFrameObject.GetHandle(), 0) : 0;
    const TXString* classes[6] = {&fStileClass, &fRailClass, &fPanelClass, &fAltPanelClass, &fFrontBeadClass,
                                  &fBackBeadClass};
    // An empty class name gets index -1. The array order has to agree with the slots in
    // kLegacyClasses.
    for (int i = 0; i < 6; ++i)
        fClassIndices[i] = classes[i]->IsEmpty() ? -1 : VWClass::GetClassIndex(*classes[i]);
    DialogPreferencesReader config("RahmenConfig.txt");
    fCacheEnabled = config.GetBool("Cache", true);
    fResizeAltPanel = p.resizeAltPanel;
    fCreate2DPart = p.create2DPart;
}

// Fills in a name only where the parameter was empty, and puts it in the field, the parameters and
// the frame object alike so that the three agree. It has to follow Configure, which sets the field
// from the parameters.
void LWPolyRahmen::DefaultFrameSection()
{
    if (!fFrameSection.IsEmpty())
        return;
    fFrameSection = "Standard";
    fParameters.frameSection = fFrameSection;
    LWRahmenPIO::SetTextParameter(fFrameObject, fFrameSection, FrameField::kFrameSection);
}

// For each profile parameter, imports the named symbol if the document lacks it, then moves it
// into the symbol folder of its kind. Stile and rail share one folder, so a symbol used for both
// is moved at most once.
void LWPolyRahmen::EnsureProfileSymbols()
{
    for (const ProfileFolder& row : kProfileFolders) {
        const TXString name = LWRahmenPIO::GetTextParameter(fFrameObject, row.field);
        // No import while a new frame is being inserted.
        if (!name.IsEmpty() && !Doc().GetNamedObject(name) && !IsSimpleBuildActive())
            LWRahmenPIO::ImportResource(row.kind, name);
        const VWObjectHandle symbol = NamedObject(name);
        // An object of another type that bears the profile's name is left where it is.
        if (!symbol.GetHandle() || symbol.GetType() != ObjectType::kSymbolDefinition)
            continue;
        const VWObjectHandle parent = symbol.GetParent();
        if (parent.GetType() == ObjectType::kSymbolFolder && Doc().GetObjectName(parent.GetHandle()) == TXString(row.folder))
            continue;
        MCObjectHandle folder = VWObjectHandle::GetOrCreateSymbolFolder(row.folder);
        if (folder)
            Doc().AddToContainer(symbol.GetHandle(), folder);
    }
}

// Tells whether the class parameters still hold numbers. One field holding an existing class name
// is enough to answer no.
bool LWPolyRahmen::HasLegacyClassParameters() const
{
    for (const LegacyClass& row : kLegacyClasses) {
        const TXString text = LWRahmenPIO::GetTextParameter(fFrameObject, row.field);
        if (IsClassName(text))
            return false;
        // Catches the empty text, which sorts before "0", and negative numbers such as "-1"; a
        // text like "3" goes on to the next field.
        if (text.view().compare("0") < 0 && WholeNumber(text) <= 0)
            return false;
    }
    return true;
}

void LWPolyRahmen::CopyRailProfileFromStile()
{
    fRailProfile = fStileProfile;
    LWRahmenPIO::SetTextParameter(fFrameObject, fRailProfile, FrameField::kRailProfile);
}

// Replaces class numbers by class names in the frame's parameters: "3" becomes the name of the
// class at position 3 of the document's list. Fields that already hold a class name are skipped,
// so a second run changes nothing there.
void LWPolyRahmen::ConvertClassParameters()
{
    IHostRecords& records = Host().Records();
    IHostClasses& hostClasses = Host().Classes();
    const MCObjectHandle format = records.GetRecordFormat(kFrameObjectName);
    const VWClasses classes;
    for (const LegacyClass& row : kLegacyClasses) {
        const TXString text = LWRahmenPIO::GetTextParameter(fFrameObject, row.field);
        if (IsClassName(text))
            continue;
        const TXString defaultText = format ? records.GetRecordFieldDefault(format, row.field) : TXString();
        // Passes over a field only when its text and its default are both empty; an empty text
        // with a filled default is read as number 0 below.
        if (!IsClassName(defaultText) && text == defaultText && (text.IsEmpty() || defaultText.IsEmpty()))
            continue;
        const int32_t k = WholeNumber(text);
        // A number outside the list (negative ones too) takes the active class.
        const TXString name = k >= 0 && size_t(k) < classes.GetSize()
                                  ? classes.GetAt(size_t(k))
                                  : hostClasses.GetClassName(hostClasses.GetActiveClass());
        // Configure looked the index up from the old text, so the slot has to be renewed together
        // with the parameter.
        fClassIndices[row.slot] = VWClass::GetClassIndex(name);
        LWRahmenPIO::SetTextParameter(fFrameObject, name, row.field);
    }
}

// Gives the outline the clockwise order and distinct vertices that the size step and the members
// rely on.
void LWPolyRahmen::NormaliseOutline(VWPolyLine& outline, bool closed)
{
    const int16_t count = outline.GetVertexCount();
    if (count >= 3) {
        const WorldPt a = outline.GetVertexPoint(0), b = outline.GetVertexPoint(1), c = outline.GetVertexPoint(2);
        // Cross product of the first two edges, negative for a right turn: (0,0), (0,10), (5,10)
        // gives 0*0 - 10*5 = -50, which is clockwise. It decides only for an open path.
        const double turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        // The builder works clockwise: the inside lies right of every edge. An outline around an opening
        // is judged by its area: on an L starting at its inner corner the first turn has the other sign.
        // A closed outline keeps its first vertex, so that the size step still finds P1 above P0 and P3
        // beside it.
        const bool ring = closed || outline.GetVertexPoint(int16_t(count - 1)) == a;
        if (ring ? !outline.IsClockwiseByArea() : turn > 0) {
            // Reversing P0 P1 P2 P3 gives P3 P2 P1 P0, and the rotation then brings P0 back to the
            // front. An open path that ends on its first point needs no rotation, as it starts at
            // the same point either way round.
            outline.Reverse();
            if (closed)
                outline.RotateBackward();
        }
    }
    // After a removal the index stays, because the next vertex has moved into its place. The last
    // vertex is compared with the first, so a repeated closing point goes too.
    for (int16_t i = 0; i < outline.GetVertexCount() && outline.GetVertexCount() > 1;) {
        const int16_t next = i + 1 < outline.GetVertexCount() ? int16_t(i + 1) : int16_t(0);
        const WorldPt p = outline.GetVertexPoint(i), q = outline.GetVertexPoint(next);
        if (std::hypot(q.x - p.x, q.y - p.y) < kCloseVertexDistance)
            outline.RemoveVertex(i);
        else
            ++i;
    }
    const int16_t n = outline.GetVertexCount();
    if (n > 1 && outline.GetVertexPoint(int16_t(n - 1)) == outline.GetVertexPoint(0))
        outline.RemoveVertex(int16_t(n - 1));
}

// Runs one full regeneration of the frame object. Legacy parameters and the outline are put in
// order first, because every branch after that works from them.
void LWPolyRahmen::Regenerate()
{
    EnsureObjectUUID(fFrameObject);
    ApplyPendingDefaultMaterial(fFrameObject.GetHandle());
    const MCObjectHandle path = Host().PluginObjects().GetPluginPath(fFrameObject.GetHandle());
    VWPolyLine outline(path);
    const bool closed = path && Doc().IsClosed(path);
    // Asked before the conversion below: once the numbers have become class names, the test would
    // no longer recognise an older object.
    if (HasLegacyClassParameters())
        CopyRailProfileFromStile();
    ConvertClassParameters();
    NormaliseOutline(outline, closed);

    const VWPolyLine sizeCopy(path);
    // The placeholder branch returns early, so it leaves the caches, the 2-D part and the tracker
    // rows as they were.
    if (IsSimpleBuildActive() || !ProfileSymbolsPresent() || !IsOutlineLargeEnough(sizeCopy)) {
        BuildPlaceholder(outline);
        return;
    }
    FrameRegenerationCaches caches(*this);
    // With the cache switched off in the settings every regeneration rebuilds, without asking the
    // caches.
    if (!fCacheEnabled || caches.NeedsRebuild()) {
        // Only a rectangle takes its size from the parameters: on an outline of more corners P1 to P3
        // are no rectangle's, and setting them would fold the outline onto itself.
        if (closed && outline.GetVertexCount() == 4) {
            // A reshaped path gives the frame its size; otherwise the parameters give the path its size.
            if (caches.HasStoredPathPoints() && caches.PathPointsChanged())
                SyncSizeFromPath(outline);
            const WorldPt p0 = outline.GetVertexPoint(0);
            // P0 stays fixed and the others follow: with P0 at (0,0), width 600 and height 2000,
            // P1 gets y 2000, P2 becomes (600,2000) and P3 gets x 600. P1 keeps its x and P3 its
            // y.
            outline.SetVertexPoint(1, WorldPt(outline.GetVertexPoint(1).x, p0.y + fFrameHeight));
            outline.SetVertexPoint(2, WorldPt(p0.x + fFrameWidth, p0.y + fFrameHeight));
            outline.SetVertexPoint(3, WorldPt(p0.x + fFrameWidth, outline.GetVertexPoint(3).y));
        }
        BuildFrame(outline, closed);
        // Stored only after the build, so that the caches hold the finished geometry for a later
        // restore.
        caches.StoreAll();
        caches.UpdateAll();
    } else {
        caches.RestoreGeometry();
    }
    // Runs after a restore as well as after a rebuild, since it measures the solids now in the
    // frame.
    Build2DPart();
    // Rows are written here because the state listener ignores notices about a frame that is being
    // regenerated.
    LWRahmenPIO::TrackPartData(fFrameObject);
}

// Takes the size from the clockwise rectangle: P0 (100,50), P1 (100,2050) and P3 (700,50) give
// width 600 and height 2000. The fields are set along with the frame's parameters because the
// caller goes on to place the corners from them.
void LWPolyRahmen::SyncSizeFromPath(const VWPolyLine& outline)
{
    if (outline.GetVertexCount() < 4)
        return;
    fFrameWidth = outline.GetVertexPoint(3).x - outline.GetVertexPoint(0).x;
    fFrameHeight = outline.GetVertexPoint(1).y - outline.GetVertexPoint(0).y;
    fParameters.width = fFrameWidth;
    fParameters.height = fFrameHeight;
    LWRahmenPIO::SetWidth(fFrameObject, fFrameWidth);
    LWRahmenPIO::SetHeight(fFrameObject, fFrameHeight);
}

// Builds in a fixed order: edge profiles, joint pattern, members, inner contour, filling. Each
// step uses what the one before it left in fFrameOutline and fOutline.
void LWPolyRahmen::BuildFrame(const VWPolyLine& outline, bool closed)
{
    fFrameOutline = FrameOutline(outline, fSegmentPattern);
    AssignEdgeProfiles();
    if (fSegmentPattern.IsEmpty()) {
        if (closed) {
            // A pattern kind outside 0 to 2 takes the first pattern, so kind 7 gives "2 1 2 1".
            static const char* const kDefaults[] = {"2 1 2 1", "1 2 1 2", "G G G G"};
            fSegmentPattern = fPatternKind >= 0 && fPatternKind <= 2 ? kDefaults[fPatternKind] : kDefaults[0];
        } else {
            // An open path gets one "G" per vertex: three vertices give "G G G".
            for (int16_t i = 0; i < outline.GetVertexCount(); ++i)
                fSegmentPattern += i == 0 ? "G" : " G";
        }
    }
    fFrameOutline.SetPattern(fSegmentPattern);
    AdjustPatternToProfiles();
    fOutline = outline;
    CreateMembers(fFrameOutline, fOutline);
    fInnerContour = GetInnerContour(fOutline);
    FrameSectionLoader loader(this, fInnerContour);
    // When no section can be loaded, the whole inner contour becomes a single initial segment, so
    // the opening does not stay without one.
    if (!loader.Load())
        FillWithInitialSegment(fInnerContour);
    // Folding comes last, when members and filling are both in place.
    if (HasSegmentVertices())
        FoldFrame();
}

// Picks what stands in for a frame that cannot be built in full. A missing stile symbol is
// reported by text alone, since without it there is no profile to draw from.
void LWPolyRahmen::BuildPlaceholder(const VWPolyLine& outline)
{
    if (!NamedObject(fStileProfile).GetHandle()) {
        ShowFrameMessage(kNoProfileMessage, kNoProfileAdvice);
        return;
    }
    if (IsOutlineLargeEnough(outline) && !IsSimpleBuildActive())
        return;
    DrawPlaceholder(outline);
    ShowFrameMessage(kTooSmallMessage, kTooSmallAdvice);
}

void LWPolyRahmen::ShowFrameMessage(const TXString& message, const TXString& advice) const
{
    AddToFrame(Doc().CreateText(WorldPt(0, 0), message + "\r" + advice));
}

void LWPolyRahmen::DrawPlaceholder(const VWPolyLine& outline) const
{
    if (outline.GetVertexCount() < 2)
        return;
    // Drawn flat as a closed shape, extruded by the profile depth and then turned 90 degrees about
    // the X axis, so that the outline stands upright.
    VWObjectHandle body(outline.CreateHostObject(true));
    if (!body.GetHandle())
        return;
    body.Extrude(fProfileDepth);
    if (!body.GetHandle())
        return;
    body.RotateAboutX(90, WorldPt3(0, 0, 0));
    ObjectColors colors;
    colors.penFore = 0;
    colors.penBack = 7;
    colors.fillFore = 7;
    colors.fillBack = 0;
    body.SetColors(colors);
    AddToFrame(body.GetHandle());
}

void LWPolyRahmen::AddToFrame(MCObjectHandle object) const
{
    if (object && fFrameObject.GetHandle())
        Doc().AddToContainer(object, fFrameObject.GetHandle());
}

// Draws the frame's plan symbol: a band along the stored segment vertices if there are some,
// otherwise a rectangle around the depth of the solids.
void LWPolyRahmen::Build2DPart()
{
    if (!fCreate2DPart)
        return;
    FrameSegmentCache segments(fFrameObject);
    segments.Load();
    if (segments.HasVertices()) {
        SegmentVertices stored;
        segments.AppendVerticesTo(stored);
        std::vector<WorldPt> vertices;
        for (int16_t i = 0; i < stored.GetCount(); ++i)
            vertices.push_back(stored.GetPoint(i));
        Build2DPartAlong(vertices);
        return;
    }
    const VWObjectHandle stile = NamedObject(fStileProfile);
    double greatest = 0;
    // Starting from 0 and minus the stile's depth, the rectangle covers at least the profile even
    // when no solid is found.
    double smallest = -Height2D(stile.GetHandle());
    MCObjectHandle m = Doc().FirstMember(fFrameObject.GetHandle());
    // Members before the first solid are skipped; from there on each one with a non-empty box
    // counts, whatever its type.
    while (m && Doc().GetObjectType(m) != ObjectType::kSolidResult)
        m = Doc().NextObject(m);
    for (; m; m = Doc().NextObject(m)) {
        // The outline is drawn in the frame's own coordinates, also in a unit turned in plan.
        const WorldCube box = ContainerBounds(VWObjectHandle(m));
        if (box.IsEmpty())
            continue;
        greatest = std::max(greatest, box.maxY);
        smallest = std::min(smallest, box.minY);
    }
    if (greatest < -1e-9)
        return;
    // With a stile depth of 20 and solids reaching from y -25 to 3, the rectangle runs from -25 to
    // 3 and over the frame's width from x 0.
    AddToFrame(Doc().CreateRectangle(WorldRect(greatest, 0, smallest, fFrameWidth)));
}

void LWPolyRahmen::Build2DPartAlong(const std::vector<WorldPt>& segmentVertices)
{
    if (segmentVertices.size() < 2)
        return;
    // The vertices lie in the drawing's plan; the frame stands turned and moved to the run's first vertex,
    // so its own plan takes them back through its transform.
    const TransformMatrix toFrame = fFrameObject.GetMatrix().Inverse();
    VWPolyLine run;
    for (const WorldPt& v : segmentVertices) {
        const WorldPt3 p = toFrame.TransformPoint(WorldPt3(v.x, v.y, 0));
        run.AddVertex(WorldPt(p.x, p.y));
    }
    const MCObjectHandle path = run.CreateHostObject(false);
    if (!path)
        return;
    Doc().SetClosed(path, false);
    // The parallel line lies one stile depth away from the run. If the offset fails, only the run
    // itself is added.
    const MCObjectHandle copy = Doc().OffsetPolygon(path, Height2D(NamedObject(fStileProfile).GetHandle()));
    MCObjectHandle outline = nullptr;
    if (copy) {
        VWPolyLine plan(run);
        VWPolyLine parallel(copy);
        // Reversed so that the two lines join into one ring: run A B C and parallel A' B' C' give
        // A B C C' B' A'.
        parallel.Reverse();
        plan.AppendAll(parallel);
        outline = plan.CreateHostObject(true);
        Doc().SetClosed(outline, true);
    }
    for (MCObjectHandle h : {path, copy, outline}) {
        if (!h)
            continue;
        // The run, its parallel and the closed band all stay in the frame, each flagged as a plan
        // object.
        AddToFrame(h);
        Doc().SetObjectFlag(h, ObjectFlag::kPlanObject, true);
    }
}

// The names come in the order of kProfileFolders, empty ones included, so a position always means
// the same profile.
LWTXStringArray LWPolyRahmen::GetProfileNames() const
{
    return LWTXStringArray{fStileProfile, fRailProfile, fCentralStile, fPanel, fAltPanel, fFrontBead, fBackBead};
}

// An edge number outside the assigned profiles, negative ones too, gives an empty name.
TXString LWPolyRahmen::GetEdgeProfileName(int16_t edge) const
{
    const auto& entries = fFrameOutline.ProfileEntries();
    return edge >= 0 && size_t(edge) < entries.size() ? entries[size_t(edge)].name : TXString();
}

std::vector<TXString> LWPolyRahmen::GetEdgeProfileNames() const
{
    std::vector<TXString> out;
    for (const EdgeProfile& entry : fFrameOutline.ProfileEntries())
        out.push_back(entry.name);
    return out;
}

bool LWPolyRahmen::IsOutlineLargeEnough(const VWPolyLine& outline) const
{
    return LargerThanTwice(outline, fProfileWidth);
}

bool LWPolyRahmen::IsOutlineLargeEnoughFor(const VWPolyLine& outline, const VWObjectHandle& object) const
{
    return LargerThanTwice(outline, Width2D(object.GetHandle()));
}

// A panel symbol that is missing or has no drawable counts as width 0, so any outline with extent
// in both directions passes.
bool LWPolyRahmen::IsOutlineLargeEnoughForPanel(const VWPolyLine& outline) const
{
    return LargerThanTwice(outline, DrawableWidth(fPanel));
}

// One of the two is enough, so a frame that names only a rail profile can still be built.
bool LWPolyRahmen::ProfileSymbolsPresent() const
{
    return NamedObject(fStileProfile).GetHandle() || NamedObject(fRailProfile).GetHandle();
}

// Distance from the insertion point to the symbol's full width: a symbol 60 wide with the point at
// x 20 gives 40. A missing symbol or a missing point gives kNoInsertionOffset, which callers have
// to tell apart from a distance.
double LWPolyRahmen::GetProfileInsertionOffset(const TXString& profileName)
{
    const VWObjectHandle symbol = NamedObject(profileName);
    if (!symbol.GetHandle())
        return kNoInsertionOffset;
    WorldPt at;
    return FindInsertionLocus(symbol, kKindInsertionPointProfile, at) ? Width2D(symbol.GetHandle()) - at.x
                                                                       : kNoInsertionOffset;
}

// Writes the profile names, the resize flag and the section name from the fields to the frame
// object. Size, classes and segment pattern are not part of it.
void LWPolyRahmen::WriteProfileParameters() const
{
    LWRahmenPIO::SetTextParameter(fFrameObject, fStileProfile, FrameField::kStileProfile);
    LWRahmenPIO::SetTextParameter(fFrameObject, fRailProfile, FrameField::kRailProfile);
    LWRahmenPIO::SetTextParameter(fFrameObject, fCentralStile, FrameField::kCentralStile);
    LWRahmenPIO::SetTextParameter(fFrameObject, fPanel, FrameField::kPanel);
    LWRahmenPIO::SetTextParameter(fFrameObject, fAltPanel, FrameField::kAltPanel);
    LWRahmenPIO::SetTextParameter(fFrameObject, fFrontBead, FrameField::kFrontBead);
    LWRahmenPIO::SetTextParameter(fFrameObject, fBackBead, FrameField::kBackBead);
    LWRahmenPIO::SetBoolParameter(fFrameObject, fResizeAltPanel, FrameField::kResizeAltPanel);
    LWRahmenPIO::SetTextParameter(fFrameObject, fFrameSection, FrameField::kFrameSection);
}

void LWPolyRahmen::ResetFrameObject() const
{
    if (fFrameObject.GetHandle())
        Doc().ResetObject(fFrameObject.GetHandle());
}

// Loads the record afresh at each call, so it reflects what the frame object holds at that moment.
bool LWPolyRahmen::HasSegmentVertices() const
{
    FrameSegmentCache cache(fFrameObject);
    cache.Load();
    return cache.HasVertices();
}
