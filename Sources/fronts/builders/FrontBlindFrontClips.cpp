// Blind fronts are held to the carcass by clips: a front clip on the back of the blind front and a clip
// base on the carcass, spread along the sides that carry "FRBL" fittings, each with a machining record.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "hostobjects/records/MachiningRecord.h"
#include "bodies/BoxBody.h"
#include "hostobjects/objects/LibraryImport.h"
#include "model/unit/FittingList.h"
#include "database/tables/BlendenClips.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "core/text/PlaneGeometry.h"
#include "hostobjects/objects/CADObject.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Serves twice: as the kind by which the "FRBL" fittings are looked up and as the machining kind
// written into the record of a clip.
constexpr int16_t kClipKind = 33;
constexpr int16_t kClipItemNumber = 62;
constexpr int32_t kEntryClips = 92;
constexpr int16_t kClipLibraryKind = 11;
// The texts the measurement shows of a clip and of its base: the clip's material, the base's cap.
constexpr int16_t kClipTextColumn = 4;
constexpr int16_t kBaseTextColumn = BlendenClipsSeite::kCapId;
constexpr char kClipSides[4] = {'n', 't', 'o', 'b'};

IHostDocument& Doc() { return Host().Document(); }

int EdgeOfSide(char side)
{
    // Letters other than 'n', 't' and 'o' fall to edge 5; of the sides in kClipSides that is only
    // 'b'.
    switch (side) {
    case 'n': return 6;
    case 't': return 4;
    case 'o': return 7;
    default: return 5;
    }
}

// The caller chooses the plane by the pair of components it passes; the result is used as degrees,
// since a half turn is added as 180.
double Angle(double a, double b) { return HostDirectionAngle(WorldPt(a, b)); }

// The symbol placed with the transform, or a locus at its point when the symbol cannot be had.
MCObjectHandle PlaceClipSymbol(const TXString& name, const TransformMatrix& transform, int32_t classIndex)
{
    MCObjectHandle placed = nullptr;
    if (!IsIgnoredResourceName(name)) {
        MCObjectHandle definition = GetLibraryResource(kClipLibraryKind, name);
        // A resource that has the name but is no symbol definition is passed over; placed then
        // stays null and the locus takes its place.
        if (definition && Doc().GetObjectType(definition) == ObjectType::kSymbolDefinition)
            placed = Doc().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    }
    // The symbol is created at the origin and gets turn and position from the matrix. The locus
    // takes only the offset, so the rotation is not kept in it.
    if (placed)
        Doc().SetMatrix(placed, transform);
    else
        placed = Doc().CreateLocus3D(transform.Offset());
    if (placed && classIndex > 0)
        Doc().SetClassIndex(placed, classIndex);
    return placed;
}

}  // namespace

int FrontAufteilungModel::CollectClipPositions(char side, std::vector<WorldPt3>& points, std::vector<WorldPt3>& angles,
                                               FrontNode* node, const BoxBody& body, const FittingRecord*& out)
{
    // The lists are emptied before the first test, so a side that returns 0 never hands on the
    // points of the side before it.
    points.clear();
    angles.clear();
    out = nullptr;
    if (!node || !fUnit || !fUnit->GetFittings())
        return 0;
    FittingRecord* r = fUnit->GetFittings()->GetList().Find(kCodeFRBL, node->GetId(), side, kClipKind);
    if (!r || r->GetQuantity() == 0)
        return 0;
    // Set before the tests on slant and length: a caller can get the record together with a count
    // of 0 and has to go by the count.
    out = r;
    // A slanted carcass side gets no clips.
    constexpr double kSlantTolerance = 0.0001;
    if (std::fabs(node->GetSideSlant(side)) > kSlantTolerance)
        return 0;
    const EdgeLine3D edge = body.GetEdgeLine(EdgeOfSide(side));
    const double length = edge.GetLength();
    // Written as a negation so that a length that is not a number is turned away as well as zero.
    if (!(length > 0))
        return 0;
    // A negative first position counts back from the far end: on an edge of 800, -50 becomes 750.
    double start = r->GetFirstPosition();
    if (start < 0)
        start += length;
    // Here 0 counts from the far end too: on an edge of 800, 0 becomes 800 and -50 becomes 750.
    double end = r->GetLastPosition(length);
    if (end <= 0)
        end += length;
    std::vector<double> list;
    int n = r->GetQuantity();
    if (r->ComputePositions(list, start, end, false, &n, length) != 0 || list.empty())
        return 0;
    // The count went in by address and may come back changed; holding it to the list's size keeps
    // list[i + 1] within range below.
    n = std::min<int>(n, int(list.size()));
    // Entries count from the start distance, negative ones back from the end distance; a single clip's
    // entry too, so that it stands where its distance puts it.
    double d = list[0] + (list[0] < 0 ? end : start);
    // d is the distance of the current clip along the edge and is renewed at the end of each
    // round. With start 50 and end 750, an entry of 100 stands at 150 and one of -100 at 650.
    for (int i = 0; i < n; ++i) {
        WorldPt3 dir, v0, v1, v2;
        const WorldPt3 p = edge.GetPointAtDistance(d, dir, v0, v1, v2);
        // A point that is unset or not finite is dropped without ending the loop, so fewer points
        // than n may come back. Points and angles are added together and keep the same index.
        if (p.IsSet() && std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) {
            double second = Angle(dir.y, dir.x);
            if (side == 'o' || side == 'b')
                second += 180;
            angles.emplace_back(-Angle(dir.y, dir.z), second, -Angle(dir.x, dir.z));
            // The last two coordinates change places: the body's point (10, 20, 30) is stored as
            // (10, 30, 20).
            points.emplace_back(p.x, p.z, p.y);
        }
        if (i + 1 < n) {
            const double next = list[size_t(i + 1)];
            d = next + (next < 0 ? end : start);
        }
    }
    return int(points.size());
}

// Shifts a copy of the front's body by the carcass boards and gaps, has CollectClipPositions
// spread the points of each side on it, and sets a clip, a base and a record at each point.
// Everything goes into one group inside the front object.
void FrontAufteilungModel::PlaceBlindFrontClips(MCObjectHandle frontObject, FrontNode* node, const BoxBody& front)
{
    if (!node || !fUnit || !fUnit->GetFittings() || !frontObject)
        return;
    FittingList& fittings = fUnit->GetFittings()->GetList();
    // Asked with '*' in place of a side letter, so a front without these fittings leaves before a
    // group is created.
    if (!fittings.Find(kCodeFRBL, node->GetId(), '*', kClipKind))
        return;
    const FrontElement* e = node->GetActiveElement();
    if (!e)
        return;

    // The cast matters because tolower is undefined for a negative char other than EOF.
    const bool inset = std::tolower(static_cast<unsigned char>(e->GetTypeCode())) == 'z';
    double top = inset ? 0 : node->GetUpperBoardDimension();
    // Under the carcass top a turned back traverse holds the clips: its recess stands for the top board.
    if (!inset && node->GetSideNeighbour3() < 0 && fUnit->HasBackTraverse() && fUnit->IsBackTraverseRotated())
        top = fUnit->GetBackTraverseRecessTop();
    // Each of the first four values is the board's dimension less the front's gap on that side: a
    // board of 19 and a gap of 3 give 16. An inset front counts no board, which leaves -3. The
    // last two faces stay where they are.
    double faces[6] = {
        top - e->GetGap(2),
        (inset ? 0 : node->GetLowerBoardDimension()) - e->GetGap(3),
        (inset ? 0 : node->GetBoardDimensionBySideCode(3, true)) - e->GetGap(0),
        (inset ? 0 : node->GetBoardDimensionBySideCode(4, true)) - e->GetGap(1),
        0,
        0,
    };
    // Works on a copy; the caller goes on to use the front's own body for handles and lock.
    BoxBody body = front;
    body.OffsetFaces(node->GetOutline().GetKind(), faces);
    body.UpdateBounds();

    const int32_t classIndex = DediroVedodir::Instance()->GetClassID(kEntryClips, true);
    CADObjectGroup group;
    // Marked so that the parts collector does not take the clips for parts.
    group.AddDataObject(MachiningRecord::kSkipGroupTag, 0);
    if (classIndex > 0)
        group.SetClass(classIndex);
    Doc().AddToContainer(group.GetHandle(), frontObject);

    // Both tables are read by cursor: FindById has to succeed before GetText is asked for a column
    // of that row.
    BlendenClips clips;
    BlendenClipsSeite bases;
    for (char side : kClipSides) {
        std::vector<WorldPt3> points, angles;
        const FittingRecord* r = nullptr;
        const int n = CollectClipPositions(side, points, angles, node, body, r);
        for (int i = 0; i < n && r; ++i) {
            const WorldPt3& a = angles[size_t(i)];
            TransformMatrix transform;
            // The cases are tried in this order. Angles (180, 90, 0) give a turn of 90 about Y
            // alone; (90, 30, 0) turn 90 about X, and the 30 is not used.
            if (std::fabs(a.z) > 0.001)
                transform = TransformMatrix::RotationZ(-a.z).Then(TransformMatrix::RotationY(a.y));
            else if (std::fabs(a.x) <= 0.001 || std::fabs(std::fabs(a.x) - 180) <= 0.001)
                transform = TransformMatrix::RotationY(a.y);
            else
                transform = TransformMatrix::RotationX(a.x);
            // Set after the rotation is chosen, since each branch assigns a whole new transform
            // and would overwrite the offset.
            transform.SetOffset(points[size_t(i)]);

            MCObjectHandle clip = PlaceClipSymbol(r->GetT16(), transform, classIndex);
            if (MCObjectHandle base = PlaceClipSymbol(r->GetT17(), transform, classIndex))
                Doc().AddToContainer(base, group.GetHandle());

            MachiningRecord record;
            record.SetComponentId(node->GetId());
            record.SetComponentCode(kCodeFRBL);
            record.SetMachiningKind(kClipKind);
            record.SetItemNumber(kClipItemNumber);
            record.SetFace(side == 'n' || side == 'o' ? 900 : 901);
            const TXString clipId = r->GetArticleId();
            TXString baseId = r->GetSecondAccessoryId();
            // Both ids are written as the fitting holds them, before baseId may be replaced from
            // the clip's row below.
            record.SetArticleText(clipId);
            record.SetSecondText(baseId);
            record.SetSideByte(side);
            record.SetPosition(transform);
            if (clips.FindById(clipId)) {
                record.SetCodeA(1);
                record.SetThirdText(clips.GetText(kClipTextColumn));
                // A fitting that names no base, by an empty text or "NONE" in either case, takes
                // the base listed in the clip's row. That needs the row just found, so it stands
                // inside this branch.
                const TXString trimmed = TXString(baseId).Trim();
                if (trimmed.IsEmpty() || trimmed.EqualNoCase("NONE"))
                    baseId = clips.GetText(BlendenClips::kBaseId);
            }
            if (!baseId.IsEmpty() && bases.FindById(baseId)) {
                record.SetCodeB(1);
                record.SetFourthText(bases.GetText(kBaseTextColumn));
            }
            // A neighbour of 0 or more is another node of the front tree, a negative one the
            // carcass. Sides 'n' and 'b' never set the flag.
            const bool divider = (side == 't' && node->GetSideNeighbour3() >= 0) ||
                                 (side == 'o' && node->GetSideNeighbour2() >= 0);
            record.SetFlag3(divider ? 1 : 0);
            record.AddToObject(group.GetHandle(), clip);
        }
    }
    // A group left with one member at most is removed again, so a front whose sides gave no points
    // keeps no empty group.
    if (group.CountMembers() <= 1)
        Doc().DeleteObject(group.GetHandle(), false);
}
