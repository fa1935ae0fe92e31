/*
 * Builds parts lists from the records the data tracker keeps per object identifier. Collect asks
 * the tracker for its identifiers, keeps those that an object in the drawing still carries, and
 * per identifier appends derived material rows, part rows or one unit row, depending on the mode.
 * Unit values come from ReadUnitTemplate; part values come from ReadPartRecord, which leaves the
 * packed texts for profiles, grooves and outline to the free functions. GetTrackedObjectIdentifier
 * ties the two sides together, since it decides under which identifier a drawing object is matched
 * with its records.
 */
#include "model/partlists/TeileListeReader.h"

#include <cmath>
#include <unordered_map>

#include "model/partlists/PartListRecord.h"
#include "database/catalogue/IDataTracker.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/partlists/PartRecordExpander.h"
#include "model/records/GenericTeil.h"
#include "model/partlists/TeileListe.h"
#include "hostobjects/objects/CADObject.h"
#include "model/records/UnitObjectRecords.h"
#include "sdk/IHost.h"
#include "sdk/IHostTraversal.h"

namespace {

const char* const kPluginCabinet = "LW KM PIO";
const char* const kPluginCustomPart = "LW Custom Part";
constexpr double kPi = 3.14159265358979323846;

struct Vec3 {
    double x, y, z;
};
Vec3 Minus(const WorldPt3& a, const WorldPt3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// Gives the zero vector for parallel or zero inputs, which ReadPartOutline uses to detect a
// missing face.
Vec3 Cross(const Vec3& a, const Vec3& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The angle between two non-zero vectors in degrees.
double AngleBetween(const Vec3& a, const Vec3& b)
{
    const double la = std::sqrt(Dot(a, a));
    const double lb = std::sqrt(Dot(b, b));
    double c = Dot(a, b) / (la * lb);
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    c = c > 1 ? 1 : c < -1 ? -1 : c;
    return std::acos(c) * 180.0 / kPi;
}

// Identifier of every tracked object of the drawing, upper-cased, to its object; one walk.
class DrawingIdentifiers {
public:
    // Collect builds this once, so checking an identifier is a map lookup instead of another walk
    // through the drawing. It is a snapshot: objects added afterwards are not found.
    DrawingIdentifiers()
    {
        Host().Traversal().Traverse(TraversalCode::kDrawingAndSymbols, [&](MCObjectHandle h) {
            const TXString id = GetTrackedObjectIdentifier(h);
            if (!id.IsEmpty())
                fObjects[Fold(id)] = h;  // the last match wins
            return false;
        });
    }
    bool Contains(const TXString& id) const { return fObjects.count(Fold(id)) != 0; }

private:
    // Insertion and lookup both have to pass through here, because the map compares bytes and
    // would otherwise tell apart identifiers that differ only in case.
    static std::string Fold(TXString text) { return text.MakeUpper().bytes(); }
    std::unordered_map<std::string, MCObjectHandle> fObjects;
};

}  // namespace

// The source of the identifier depends on the plug-in name, compared exactly. An object that is
// neither a cabinet nor a custom part with its module present falls back to its identifier record.
TXString GetTrackedObjectIdentifier(MCObjectHandle object)
{
    const VWObjectHandle handle(object);
    const TXString plugin = handle.GetPluginName();
    TXString identifier;
    // Without the module's tracking a custom part is a drawn part, under its own identifier record.
    const auto customParts =
        plugin.EqualExact(kPluginCustomPart) ? QueryHostInterface<ICustomPartTracking>() : nullptr;
    if (customParts) {
        customParts->GetIdentifier(object, identifier);
    } else if (plugin.EqualExact(kPluginCabinet)) {
        // The unit name comes along with the identifier in the same call and is not used here.
        TXString name;
        ReadUnitNameAndIdTexts(CADObject(object), name, identifier);
    } else {
        identifier = LWUUIDObject(object).GetUUID();
    }
    return identifier;
}

MCObjectHandle FindObjectByIdentifier(const TXString& identifier)
{
    MCObjectHandle found = nullptr;
    // An empty identifier would otherwise match any object whose own identifier comes back empty.
    if (identifier.IsEmpty())
        return found;
    // Walks on after a match, so a later object with the same identifier replaces an earlier one.
    // Each call is a full walk; for many identifiers a single map, as in Collect, is cheaper.
    Host().Traversal().Traverse(TraversalCode::kDrawingAndSymbols, [&](MCObjectHandle h) {
        if (GetTrackedObjectIdentifier(h) == identifier)
            found = h;
        return false;
    });
    return found;
}

// Profile kind 0 leaves all eight values at 0, so old contents of the array never survive.
void ReadPartProfiles(const TXString& coordProfile, std::array<double, 8>& profiles)
{
    PartListRecord record;
    record.ParseCoordProfile(coordProfile);
    profiles.fill(0);
    if (record.GetProfileKind() == 0)
        return;
    // The text holds top, left, bottom and right pairs; the row keeps left, right, top, bottom.
    static const int kOrder[8] = {2, 3, 6, 7, 0, 1, 4, 5};
    // Raw values 10 to 17 come out as 12, 13, 16, 17, 10, 11, 14, 15.
    for (size_t i = 0; i < 8; ++i)
        profiles[i] = record.GetProfileRawValue(kOrder[i]);
}

// Side numbers and array slots are ordered differently: side 0 (top) with doubled set gives 0, 0,
// 2, 0. A side outside 0 to 3, such as the -1 passed for a part without a groove, leaves all four
// at 0.
void ReadPartGrooves(int32_t side, int32_t doubled, std::array<int32_t, 4>& grooves)
{
    grooves.fill(0);
    const int32_t count = doubled != 0 ? 2 : 1;
    switch (side) {
    case 0: grooves[2] = count; break;
    case 1: grooves[3] = count; break;
    case 2: grooves[0] = count; break;
    case 3: grooves[1] = count; break;
    default: break;
    }
}

void ReadPartOutline(const TXString& points0, const TXString& points1, const TXString& points2,
                     const TXString& edgeIndex, double depth, std::vector<GenericTeilPoint>& outline)
{
    PartListRecord record;
    record.ParseSegmentPoints(0, points0);
    record.ParseSegmentPoints(1, points1);
    record.ParseSegmentPoints(2, points2);
    record.ParseEdgeIndices(edgeIndex);
    outline.clear();
    // Point set 2 supplies the coordinates and the number of points; sets 0 and 1 serve only to
    // work out the bevel.
    const int n = record.GetPointCount(2);
    // Wraps to 0 after the last point, so the last segment closes the outline. It wraps at n and
    // not at the eight-point limit, so with ten points the eighth still has the ninth as its
    // neighbour.
    auto next = [n](int i) { return i + 1 < n ? i + 1 : 0; };
    for (int i = 0; i < n && i < int(GenericTeil::kMaxPoints); ++i) {
        GenericTeilPoint p;
        const WorldPt3& q = record.GetSegmentPoint(2, i);
        p.x = q.x;
        p.y = q.y;
        const int32_t a = record.GetEdgeIndex(i, 2), b = record.GetEdgeIndex(i, 3);
        const int32_t c = record.GetEdgeIndex(next(i), 2), d = record.GetEdgeIndex(next(i), 3);
        // The side of a segment is the index that its start point and the next point have in
        // common. Pairs (1, 3) and (3, 2) share 3, so the side is 3; b wins when both are shared,
        // and 0 means none is.
        p.side = (b == c || b == d) ? b : (a == c || a == d) ? a : 0;
        p.side2 = p.side;
        const WorldPt3& A = record.GetSegmentPoint(0, i);
        const WorldPt3& B = record.GetSegmentPoint(0, next(i));
        const WorldPt3& C = record.GetSegmentPoint(0, next(next(i)));
        const WorldPt3& D = record.GetSegmentPoint(1, i);
        // The normal of the part face, from three successive points of set 0. It is zero when they
        // lie on one line, as happens with fewer than three distinct points.
        const Vec3 face = Cross(Minus(C, A), Minus(B, A));
        // The normal of the narrow side along this segment, spanned by the segment and the
        // matching point D of set 1.
        const Vec3 side = Cross(Minus(D, A), Minus(B, A));
        // Without both faces there is no bevel: the square angle rather than a 90 degree slant.
        p.bevelAngle = Dot(face, face) == 0 || Dot(side, side) == 0 ? 0 : AngleBetween(face, side) - 90;
        // A square edge has its normals 90 degrees apart, giving angle 0 and offset 0. At 135
        // degrees the bevel is 45, and with a depth of 19 the offset is 19. The angle keeps its
        // sign, while the offset is always taken as positive.
        p.bevelOffset = std::fabs(std::tan(p.bevelAngle * kPi / 180.0) * depth);
        outline.push_back(p);
    }
}

// The tracker may be null here. Collect, ReadUnitTemplate and ReadParts test for it, and the
// private readers below rely on that.
TeileListeReader::TeileListeReader() : fTracker(QueryHostInterface<IDataTracker>()) {}

TeileListeReader::TeileListeReader(std::shared_ptr<IDataTracker> tracker) : fTracker(std::move(tracker)) {}

TeileListeReader::~TeileListeReader() = default;

int32_t TeileListeReader::RecordCount(const TXString& identifier)
{
    int32_t count = 0;
    // The next subindex serves as the count, as the records are read from 0 up to the one before
    // it.
    fTracker->GetNextSubindex(identifier, count);
    return count;
}

TXString TeileListeReader::Text(const TXString& identifier, int32_t record, const char* key)
{
    // Starts out empty, as the numbers in Real and Int start at 0, so a call that writes nothing
    // still yields a defined result.
    TXString value;
    fTracker->GetValueText(identifier, record, key, value);
    return value;
}

double TeileListeReader::Real(const TXString& identifier, int32_t record, const char* key)
{
    double value = 0;
    fTracker->GetValueReal(identifier, record, key, value);
    return value;
}

int32_t TeileListeReader::Int(const TXString& identifier, int32_t record, const char* key)
{
    int32_t value = 0;
    fTracker->GetValueInt(identifier, record, key, value);
    return value;
}

// Appends to whatever the list already holds and does not clear it. The identifiers of the
// previous collection are replaced only once the arguments have passed the check.
bool TeileListeReader::Collect(TeileListe* list, int16_t mode)
{
    if (!fTracker || !list || mode < kDerivedRows || mode > kUnits)
        return false;
    TXStringArray all;
    fTracker->GetDocumentObjectUUIDs(all);
    fIdentifiers.Clear();
    // The tracker can list identifiers that no object in the drawing carries; these are left out
    // of the collection.
    const DrawingIdentifiers drawing;
    for (const TXString& identifier : all)
        if (drawing.Contains(identifier))
            fIdentifiers.Append(identifier);

    for (const TXString& identifier : fIdentifiers) {
        // Remembers where the rows of this identifier begin, so that the loop at the end stamps
        // the source identifier on the new rows and not on earlier ones.
        const size_t first = list->GetCount();
        if (mode == kParts) {
            ReadParts(identifier, *list);
        } else if (mode == kUnits) {
            std::unique_ptr<GenericTeil> unit(ReadUnitTemplate(identifier));
            // A unit whose three sizes add up to 0 gives no row; the template is then freed with
            // the unique_ptr.
            if (unit->GetUnitWidth() + unit->GetUnitHeight() + unit->GetUnitDepth() != 0)
                list->Append(unit.release());
        } else {
            const int32_t count = RecordCount(identifier);
            std::unique_ptr<GenericTeil> unit(ReadUnitTemplate(identifier));
            // The expander borrows the unit and the tracker, so the unit must stay alive until the
            // loop is done. The first argument is the tracker key, not the unit's name.
            PartRecordExpander expander(identifier, list, unit.get(), fTracker.get());
            for (int32_t record = 0; record < count; ++record)
                expander.ExpandRow(record);
        }
        for (size_t i = first; i < list->GetCount(); ++i)
            list->GetAt(i)->SetSourceIdentifier(identifier);
    }
    return true;
}

GenericTeil* TeileListeReader::ReadUnitTemplate(const TXString& id)
{
    // Returns an empty row rather than null, so a caller can use the result unchecked.
    if (!fTracker)
        return new GenericTeil({}, 0, 0, 0, {}, {}, {}, {}, {}, 0, 0, {}, 0, 0, 0, 0, 0, 0, 0);
    return new GenericTeil(Text(id, 0, "unit_unitname"), Real(id, 0, "unit_unitwidth"), Real(id, 0, "unit_unitheight"),
                           Real(id, 0, "unit_unitdepth"), Text(id, 0, "unit_unitid"), Text(id, 0, "jobd_positionnumber"),
                           Text(id, 0, "jobd_positionname"), Text(id, 0, "jobd_positionquantity"),
                           Text(id, 0, "unit_materialdetails"), Int(id, 0, "unit_doorcount"),
                           Int(id, 0, "unit_bifoldcount"), Text(id, 0, "unit_bifoldconf"),
                           Int(id, 0, "unit_doorflatcount"), Int(id, 0, "unit_doorframecount"),
                           Int(id, 0, "unit_drawercount"), Int(id, 0, "unit_drawerflatcount"),
                           Int(id, 0, "unit_drawerframecount"), Int(id, 0, "unit_casemitre"),
                           Int(id, 0, "unit_sidestofloor"));
}

void TeileListeReader::ReadPartRecord(const TXString& id, int32_t i, GenericTeilRecord& part)
{
    static const char* const kEdges[4] = {"part_edge1", "part_edge2", "part_edge3", "part_edge4"};
    static const char* const kEdgeThicknesses[4] = {"part_edge1thickness", "part_edge2thickness",
                                                    "part_edge3thickness", "part_edge4thickness"};
    static const char* const kLaminates[3] = {"part_laminate1", "part_laminate2", "part_laminate3"};
    for (size_t e = 0; e < 4; ++e) {
        part.edges[e] = Text(id, i, kEdges[e]);
        part.edgeThicknesses[e] = Real(id, i, kEdgeThicknesses[e]);
    }
    part.itemId = Text(id, i, "part_itemid");
    part.description = Text(id, i, "part_description");
    part.orderNumber = Text(id, i, "part_ordernumber");
    part.supplier = Text(id, i, "part_supplier");
    part.length = Real(id, i, "part_length");
    part.width = Real(id, i, "part_width");
    part.depth = Real(id, i, "part_depth");
    part.coverings[0] = Text(id, i, "part_covering1");
    part.coverings[1] = Text(id, i, "part_covering2");
    for (size_t l = 0; l < 3; ++l)
        part.laminates[l] = Text(id, i, kLaminates[l]);
    part.partId = Text(id, i, "part_partid");
    part.unitGroupName = Text(id, i, "part_unitgroupname");
    part.comment = Text(id, i, "part_comment");
    part.quantity = Int(id, i, "part_boardcount");
    part.typeCode = Int(id, i, "part_unitgroup");
    // Held in locals because the row stores groove counts per side, which ReadPartGrooves derives
    // from the two values together.
    const int32_t doubled = Int(id, i, "part_groovedbl");
    const int32_t grooveSide = Int(id, i, "part_grooveside");
    part.grain = Int(id, i, "part_grain");
    part.grooveDistance = Real(id, i, "part_groovedistance");
    part.grooveLength = Real(id, i, "part_groovelength");
    part.grooveWidth = Real(id, i, "part_groovewidth");
    part.grooveDepth = Real(id, i, "part_groovedepth");
    const TXString points0 = Text(id, i, "part_segmentpoints0");
    const TXString points1 = Text(id, i, "part_segmentpoints1");
    const TXString points2 = Text(id, i, "part_segmentpoints2");
    const TXString profile = Text(id, i, "part_coordprofil");
    const TXString edgeIndex = Text(id, i, "part_edgeindex");
    // Bevel offsets are worked out from this depth, not from the part_depth value stored above.
    const double depthOrg = Real(id, i, "part_depthorg");
    // A part without a groove stores side 0 (top) too: only a groove or rabbet length gives grooves.
    ReadPartGrooves(part.grooveLength > 0 ? grooveSide : -1, doubled, part.grooves);
    ReadPartProfiles(profile, part.profiles);
    ReadPartOutline(points0, points1, points2, edgeIndex, depthOrg, part.points);
}

void TeileListeReader::ReadParts(const TXString& identifier, TeileListe& list)
{
    if (!fTracker)
        return;
    // The unit and job values are read once and copied into each part row; SetPartValues then adds
    // what belongs to the part. With no records nothing is appended.
    std::unique_ptr<GenericTeil> unit(ReadUnitTemplate(identifier));
    const int32_t count = RecordCount(identifier);
    for (int32_t i = 0; i < count; ++i) {
        auto row = std::make_unique<GenericTeil>(*unit);
        GenericTeilRecord part;
        ReadPartRecord(identifier, i, part);
        row->SetPartValues(part);
        // The list takes ownership here. The source identifier is not set in this method; Collect
        // does that afterwards.
        list.Append(row.release());
    }
}
