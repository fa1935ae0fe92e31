/*
 * Reads and writes the parameter record of a frame object, brings its library symbols into the
 * document and measures them. Parameter access opens a FrameFieldAccess on the given object for
 * the length of one call, so no record is cached between calls. The named text setters and getters
 * funnel into shared accessors by field index. The import methods differ in the library kind they
 * pass and meet in ImportResource, which finds, imports and files the symbol. The measuring
 * methods start from the profile names stored in the frame, look the symbols up by name and
 * combine their 2-D bounds with their insertion markers.
 */
#include "frame/LWRahmenPIO.h"

#include <cmath>

#include "bodies/IClassesManager.h"
#include "core/text/StringIds.h"
#include "core/text/Tolerance.h"
#include "frame/RahmenResourceList.h"
#include "hostobjects/objects/FrameObjects.h"
#include "hostobjects/pio/InsertionPointMarkers.h"
#include "hostobjects/records/KindNames.h"
#include "hostobjects/objects/VWFormatNode.h"
#include "model/materials/MaterialTemplate.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"

namespace {

// One reader per batch: an object without a parametric record reads nothing and reports success.
class FrameFieldAccess : public LWBasePIO {
public:
    // The record is loaded during construction, so fRecord and fFormat are settled before the
    // first read or write.
    explicit FrameFieldAccess(const VWObjectHandle& object) : LWBasePIO(object) { LoadParametricRecord(); }
    bool HasRecord() const { return fRecord != nullptr; }
    // Unlike a read, a write without a record reports failure, because fRecord is tested before
    // the field is touched.
    bool WriteReal(int16_t index, double value) const
    {
        return fRecord && WriteFieldReal(index, fRecord, fFormat, value);
    }
    bool WriteText(int16_t index, const TXString& text) const
    {
        return fRecord && WriteFieldString(index, fRecord, fFormat, text);
    }
    bool WriteBool(int16_t index, bool value) const { return fRecord && WriteFieldBool(index, fRecord, fFormat, value); }
};

// An empty name gives an unset handle without asking the document. Bounds2D and Markers accept
// such a handle and answer with zero bounds and empty markers, so the measuring methods can pass
// it on unchecked.
VWObjectHandle NamedSymbol(const TXString& name)
{
    return name.IsEmpty() ? VWObjectHandle() : VWObjectHandle(Host().Document().GetNamedObject(name));
}

// A missing object, a failed query and empty bounds all collapse to a zero rectangle, so a width
// or height taken from the result is 0 in these cases.
WorldRect Bounds2D(const VWObjectHandle& object)
{
    WorldRect r;
    if (!object.GetHandle() || !Host().Document().Get2DBounds(object.GetHandle(), r) || r.IsEmpty())
        return WorldRect(0, 0, 0, 0);
    return r;
}

// The kind selects the marker names looked for in the symbol, so one stile symbol can carry a
// profile marker and a frame marker side by side.
InsertionPointMarkers Markers(const VWObjectHandle& symbol, int16_t kind)
{
    return symbol.GetHandle() ? InsertionPointMarkers(symbol, GetInsertionPointNames(kind)) : InsertionPointMarkers();
}

// The frame classes by class number.
constexpr int32_t kStileClass = 4, kRailClass = 5, kPanelClass = 6, kAltPanelClass = 7, kFrontBeadClass = 8,
                  kBackBeadClass = 9;

}  // namespace

LWRahmenPIO::LWRahmenPIO(const VWObjectHandle& object) : LWBasePIO(object)
{
    LoadParametricRecord();
    for (auto& material : fMaterials)
        material = std::make_unique<MaterialTemplate>();
}

// Defined here and not in the header, because destroying the unique_ptr members needs the complete
// MaterialTemplate type, which the header merely declares.
LWRahmenPIO::~LWRahmenPIO() = default;

bool LWRahmenPIO::ReadParameters(const VWObjectHandle& object, FrameParameters& p)
{
    const FrameFieldAccess access(object);
    // An object without a record leaves ok true and p as the caller passed it, so true alone does
    // not prove that values were read.
    bool ok = true;
    access.GetFieldReal(FrameField::kWidth, ok, p.width);
    access.GetFieldReal(FrameField::kHeight, ok, p.height);
    access.GetFieldString(FrameField::kPatternKind, ok, p.patternKind);
    access.GetFieldString(FrameField::kStileProfile, ok, p.stileProfile);
    access.GetFieldString(FrameField::kRailProfile, ok, p.railProfile);
    access.GetFieldString(FrameField::kCentralStile, ok, p.centralStile);
    access.GetFieldString(FrameField::kPanel, ok, p.panel);
    access.GetFieldString(FrameField::kAltPanel, ok, p.altPanel);
    access.GetFieldBool(FrameField::kResizeAltPanel, ok, p.resizeAltPanel);
    access.GetFieldString(FrameField::kFrontBead, ok, p.frontBead);
    access.GetFieldString(FrameField::kBackBead, ok, p.backBead);
    access.GetFieldString(FrameField::kSegmentPattern, ok, p.segmentPattern);
    access.GetFieldString(FrameField::kStileClass, ok, p.stileClass);
    access.GetFieldString(FrameField::kRailClass, ok, p.railClass);
    access.GetFieldString(FrameField::kPanelClass, ok, p.panelClass);
    access.GetFieldString(FrameField::kAltPanelClass, ok, p.altPanelClass);
    access.GetFieldString(FrameField::kFrontBeadClass, ok, p.frontBeadClass);
    access.GetFieldString(FrameField::kBackBeadClass, ok, p.backBeadClass);
    access.GetFieldString(FrameField::kFrameSection, ok, p.frameSection);
    access.GetFieldBool(FrameField::kCreate2DPart, ok, p.create2DPart);
    return ok;
}

// An object without a record leaves width alone and still answers true, so the caller should give
// it a starting value.
bool LWRahmenPIO::GetWidth(const VWObjectHandle& object, double& width)
{
    bool ok = true;
    FrameFieldAccess(object).GetFieldReal(FrameField::kWidth, ok, width);
    return ok;
}

bool LWRahmenPIO::GetHeight(const VWObjectHandle& object, double& height)
{
    bool ok = true;
    FrameFieldAccess(object).GetFieldReal(FrameField::kHeight, ok, height);
    return ok;
}

bool LWRahmenPIO::SetWidth(const VWObjectHandle& object, double width)
{
    return FrameFieldAccess(object).WriteReal(FrameField::kWidth, width);
}

bool LWRahmenPIO::SetHeight(const VWObjectHandle& object, double height)
{
    return FrameFieldAccess(object).WriteReal(FrameField::kHeight, height);
}

bool LWRahmenPIO::WriteMainParameters(const VWObjectHandle& object, double width, double height,
                                      const TXString& patternKind, const TXString& stileProfile,
                                      const TXString& railProfile, const TXString& panel,
                                      const TXString& segmentPattern)
{
    const FrameFieldAccess access(object);
    bool ok = access.WriteReal(FrameField::kWidth, width);
    // The write stands to the left of && so that it runs even after an earlier failure; with ok on
    // the left it would be skipped.
    ok = access.WriteReal(FrameField::kHeight, height) && ok;
    ok = access.WriteText(FrameField::kPatternKind, patternKind) && ok;
    ok = access.WriteText(FrameField::kStileProfile, stileProfile) && ok;
    ok = access.WriteText(FrameField::kRailProfile, railProfile) && ok;
    ok = access.WriteText(FrameField::kPanel, panel) && ok;
    ok = access.WriteText(FrameField::kSegmentPattern, segmentPattern) && ok;
    return ok;
}

bool LWRahmenPIO::SetTextParameter(const VWObjectHandle& object, const TXString& text, int16_t index)
{
    return FrameFieldAccess(object).WriteText(index, text);
}

bool LWRahmenPIO::SetBoolParameter(const VWObjectHandle& object, bool value, int16_t index)
{
    return FrameFieldAccess(object).WriteBool(index, value);
}

bool LWRahmenPIO::SetStileProfile(const VWObjectHandle& object, const TXString& name)
{
    return SetTextParameter(object, name, FrameField::kStileProfile);
}

bool LWRahmenPIO::SetPanel(const VWObjectHandle& object, const TXString& name)
{
    return SetTextParameter(object, name, FrameField::kPanel);
}

bool LWRahmenPIO::SetAlternativePanel(const VWObjectHandle& object, const TXString& name)
{
    return SetTextParameter(object, name, FrameField::kAltPanel);
}

// An empty text stands for three cases alike: no record, a failed read and a field that is itself
// empty.
TXString LWRahmenPIO::GetTextParameter(const VWObjectHandle& object, int16_t index)
{
    const FrameFieldAccess access(object);
    if (!access.HasRecord())
        return {};
    bool ok = true;
    TXString text;
    access.GetFieldString(index, ok, text);
    return ok ? text : TXString();
}

TXString LWRahmenPIO::GetStileProfileName(const VWObjectHandle& object)
{
    return GetTextParameter(object, FrameField::kStileProfile);
}

TXString LWRahmenPIO::GetPanelName(const VWObjectHandle& object) { return GetTextParameter(object, FrameField::kPanel); }

TXString LWRahmenPIO::GetAlternativePanelName(const VWObjectHandle& object)
{
    return GetTextParameter(object, FrameField::kAltPanel);
}

bool LWRahmenPIO::GetSize(const VWObjectHandle& object, FrameSizeRecord& size)
{
    // Starting at 0 covers an object without a record, for which GetWidth and GetHeight answer
    // true without touching the value. The tests below cover a failed read, so that shows as a
    // size of 0 as well.
    double width = 0, height = 0;
    if (!GetWidth(object, width))
        width = 0;
    if (!GetHeight(object, height))
        height = 0;
    size.width = width;
    size.height = height;
    size.flag1 = 1;
    size.flag2 = 0;
    size.flag3 = 1;
    return true;
}

bool LWRahmenPIO::SetSize(const VWObjectHandle& object, const FrameSizeRecord& size)
{
    SetWidth(object, size.width);
    SetHeight(object, size.height);
    return true;
}

TXString LWRahmenPIO::GetParameterLabel(int16_t index)
{
    IHostRecords& records = Host().Records();
    MCObjectHandle format = records.GetRecordFormat(kFrameObjectName);
    // Fields count from 1, so 0 and negative indexes are turned away before the record is asked
    // for a name.
    if (!format || index < 1)
        return {};
    // The label is found in two steps: the index gives the field's own name, and the host then
    // translates that name.
    const TXString field = records.GetRecordFieldName(format, index);
    if (field.IsEmpty())
        return {};
    return Host().PluginObjects().GetLocalizedParameterName(kFrameObjectName, field);
}

bool LWRahmenPIO::IsFrameObject(const VWObjectHandle& object) { return IsFramePluginObject(object.GetHandle()); }

// Expects a unit vector: (0, 1) gives 33, while (0, 2) misses the y test by 1 and gives 15. The
// sense counts too, since the y of (0, -1) is 2 away from 1.0 and gives 15 as well.
int16_t LWRahmenPIO::MemberPartType(const WorldPt& direction)
{
    constexpr double kTolerance = 1e-9;
    const bool vertical = std::fabs(direction.x) <= kTolerance && std::fabs(direction.y - 1.0) <= kTolerance;
    return vertical ? kVerticalFramePiece : kHorizontalFramePiece;
}

void LWRahmenPIO::ShiftMembers(const VWObjectHandle& object, const WorldPt3& point)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(object.GetHandle()); m; m = doc.NextObject(m)) {
        if (doc.GetObjectType(m) == ObjectType::kGroup)
            continue;
        WorldCube box;
        // A member without usable bounds counts as centred on the origin and so moves by minus the
        // point. With bounds centred at (10, 0, 0) and the point (4, 0, 0) the move is (6, 0, 0).
        const WorldPt3 centre = doc.Get3DBounds(m, box) && !box.IsEmpty() ? box.Center() : WorldPt3(0, 0, 0);
        doc.Move3D(m, centre.x - point.x, centre.y - point.y, centre.z - point.z);
    }
}

MCObjectHandle LWRahmenPIO::ImportResource(FrameLibraryKind kind, const TXString& name)
{
    if (name.IsEmpty())
        return nullptr;
    RahmenResourceList list;
    // FindAndImport searches the entries of this list, so the kind has to be loaded first.
    list.BuildKindList(kind);
    const MCObjectHandle resource = list.FindAndImport(name);
    // A null resource can be passed on as it is, since FileIntoSymbolFolder returns at once for
    // it.
    FileIntoSymbolFolder(resource, GetFrameSymbolFolderName(kind));
    return resource;
}

// Stiles and rails share one library, so this serves a rail profile too.
MCObjectHandle LWRahmenPIO::ImportStileRailResource(const TXString& name)
{
    return ImportResource(FrameLibraryKind::Stiles, name);
}

MCObjectHandle LWRahmenPIO::ImportStandardPanelResource(const TXString& name)
{
    return ImportResource(FrameLibraryKind::Panels, name);
}

MCObjectHandle LWRahmenPIO::ImportAlternativePanelResource(const TXString& name)
{
    return ImportResource(FrameLibraryKind::AltPanels, name);
}

MCObjectHandle LWRahmenPIO::ImportBackBeadResource(const TXString& name)
{
    return ImportResource(FrameLibraryKind::BackBeads, name);
}

MCObjectHandle LWRahmenPIO::ImportFrontBeadResource(const TXString& name)
{
    return ImportResource(FrameLibraryKind::FrontBeads, name);
}

// The frieze profile is taken from the centre stile library.
MCObjectHandle LWRahmenPIO::ImportFriezeResource(const TXString& name)
{
    return ImportResource(FrameLibraryKind::CenterStiles, name);
}

void LWRahmenPIO::FileIntoSymbolFolder(MCObjectHandle resource, const TXString& folderName)
{
    if (!resource)
        return;
    const MCObjectHandle folder = VWObjectHandle::GetOrCreateSymbolFolder(folderName);
    // A resource already lying in the folder is not added again, and without a folder it stays
    // where it is.
    if (folder && folder != Host().Document().ParentObject(resource))
        Host().Document().AddToContainer(resource, folder);
}

// Imports nothing, unlike GetPanelInset, so a stile symbol missing from the document gives 0. With
// a symbol 60 wide and its marker at x = 45 the inset is 15.
double LWRahmenPIO::GetStileProfileInset(const VWObjectHandle& frame)
{
    const VWObjectHandle stile = NamedSymbol(GetStileProfileName(frame));
    const InsertionPointMarkers marker = Markers(stile, kKindInsertionPointProfile);
    if (!marker.HasPointB())
        return 0;
    const double x = marker.GetPointB().x;
    // An unset x is handed on before the subtraction, which would turn it into a huge negative
    // number that no longer compares equal to kUnsetCoord.
    if (IsNearlyEqual(x, kUnsetCoord))
        return kUnsetCoord;
    return Bounds2D(stile).Width() - x;
}

// Adds the offset between the panel marker and the stile's frame marker to the stile width: a
// stile 60 wide with an offset of -12 puts the panel edge 48 from the outer edge.
double LWRahmenPIO::GetPanelInset(const VWObjectHandle& frame)
{
    const TXString stileName = GetStileProfileName(frame);
    // The import has to come before NamedSymbol, which finds just what the document already holds.
    // The panel symbol is not imported, so while it is missing its marker stays empty.
    if (!stileName.IsEmpty() && !Host().Document().GetNamedObject(stileName))
        ImportStileRailResource(stileName);
    const VWObjectHandle stile = NamedSymbol(stileName);
    const InsertionPointMarkers frameMarker = Markers(stile, kKindInsertionPointFrame);
    const InsertionPointMarkers panelMarker = Markers(NamedSymbol(GetPanelName(frame)), kKindInsertionPointPanel);
    return Bounds2D(stile).Width() + panelMarker.OffsetOfB(frameMarker);
}

// Compares absolute y values, so the side of the axis on which a marker lies does not matter: a
// panel marker at y = -20 and a frame marker at y = 12 give 8.
double LWRahmenPIO::GetPanelDepthOffset(const VWObjectHandle& frame)
{
    const TXString stileName = GetStileProfileName(frame);
    if (!stileName.IsEmpty() && !Host().Document().GetNamedObject(stileName))
        ImportStileRailResource(stileName);
    const InsertionPointMarkers frameMarker = Markers(NamedSymbol(stileName), kKindInsertionPointFrame);
    const InsertionPointMarkers panelMarker = Markers(NamedSymbol(GetPanelName(frame)), kKindInsertionPointPanel);
    return panelMarker.DepthDifferenceOfB(frameMarker);
}

// A frame without a panel name, or whose panel symbol is missing, gives 0 by way of the zero
// rectangle.
double LWRahmenPIO::GetPanelThickness(const VWObjectHandle& frame)
{
    return Bounds2D(NamedSymbol(GetPanelName(frame))).Height();
}

void EnsureFrameClasses(const TXString& stile, const TXString& rail, const TXString& centerStile,
                        const TXString& panel, const TXString& altPanel, const TXString& frontBead,
                        const TXString& backBead)
{
    // The classes manager may be unavailable; then no class is made and the caller gets no sign of
    // it.
    const auto manager = QueryHostInterface<IClassesManager>();
    if (!manager)
        return;
    // A centre stile has no row of its own and asks for the stile and the rail class together.
    // With just a centre stile and a panel named, classes 4, 5 and 6 are made.
    const struct {
        bool needed;
        int32_t number;
    } classes[] = {
        {!stile.IsEmpty() || !centerStile.IsEmpty(), kStileClass},
        {!rail.IsEmpty() || !centerStile.IsEmpty(), kRailClass},
        {!panel.IsEmpty(), kPanelClass},
        {!altPanel.IsEmpty(), kAltPanelClass},
        {!frontBead.IsEmpty(), kFrontBeadClass},
        {!backBead.IsEmpty(), kBackBeadClass},
    };
    for (const auto& c : classes)
        if (c.needed)
            manager->CreateClass(c.number);
}
