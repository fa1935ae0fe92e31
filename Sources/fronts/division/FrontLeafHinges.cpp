// The hinge each leaf of a door hangs on, made for the angle of the face its plates stand on.

#include <climits>
#include <cmath>
#include <vector>

#include "database/tables/FittingsCatalogue.h"
#include "database/tables/SQLiteCursor.h"
#include "database/tables/SQLiteDB.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"

namespace {

// Angles here are in degrees. This is also the answer for faces that do not follow a slanting
// side.
constexpr double kSquare = 90;
// Within this the catalogue's usage angle is the face's (as the hinge lists take it).
constexpr double kAngleTolerance = 0.5;
constexpr int16_t kHingeKind = 2, kPlateKind = 9;

// Keeps each column both as text and as a number under the same index. Empty vectors mean that the
// query found nothing, which is what the callers test for.
class FirstRow : public SQLiteCursorProcessor {
public:
    int ProcessRow(SQLiteCursor* cursor) override
    {
        for (int16_t i = 0; i < cursor->GetColumnCount(); ++i)
            values.push_back(cursor->GetText(i)), numbers.push_back(cursor->GetDouble(i));
        return 1;
    }
    std::vector<TXString> values;
    std::vector<double> numbers;
};

}  // namespace

// Picks the corner angle for the side, corner 2 on the right and corner 1 on the left, and leaves
// the test of the outline to the overload below. An unknown side or one with a neighbour counts as
// square.
double FrontAufteilungModel::HingePlateFaceAngle(const FrontNode& node, char side)
{
    if (side != 'l' && side != 'r')
        return kSquare;
    // Beside a middle side the plate stands on that side's square face.
    if ((side == 'r' ? node.GetSideNeighbour2() : node.GetSideNeighbour1()) >= 0)
        return kSquare;
    return HingePlateFaceAngle(node.GetOutline(), side, node.GetHingeCornerAngle(side == 'r' ? 2 : 1));
}

// Only an outline of kind 0 whose side leans inward passes its corner angle on; everything else
// yields 90. Callers can therefore treat 90 as needing no wedge.
double FrontAufteilungModel::HingePlateFaceAngle(const Extended2DPoly& outline, char side, double cornerAngle)
{
    // On a side flaring outward the plate stands on a block square to the door.
    if ((side != 'l' && side != 'r') || outline.GetKind() != 0 || !SideLeansInward(outline, side))
        return kSquare;
    return cornerAngle;
}

namespace {

// The catalogue's hinge of the face's angle (or, `under` it, of the nearest angle under it that a wedge the
// catalogue sells brings the face to) from the supplier whose group takes the plate: id, order number, supplier.
FirstRow HingeForFace(double angle, bool under, const TXString& plate, const TXString& supplier)
{
    // Stays empty if no hinge fits, so callers check for fewer than three values before using id,
    // order number and supplier.
    FirstRow fit;
    // The column order matters: callers take columns 0 to 2 as id, order number and supplier, and
    // the wedge search below reads the usage angle from column 3. The joins admit only hinges
    // whose group is paired with the group of the given plate.
    const TXString join =
        "SELECT hinges.id, hinges_sales.supplier_id, hinges_sales.supplier, hinges.usage_angle FROM hinges"
        " INNER JOIN hinges_sales ON hinges.id = hinges_sales.id"
        " INNER JOIN hingesplatesdims ON hingesplatesdims.group_hinge = hinges.group_link_type"
        " INNER JOIN mountingplates ON mountingplates.group_mountingplates = hingesplatesdims.group_mountingplate"
        " WHERE mountingplates.id = ? AND (? = '' OR hinges_sales.supplier = ?)";
    if (!under) {
        // The sorting makes the choice repeatable: of several hinges within the tolerance, the one
        // with the lowest id is taken.
        SQLiteDB::Instance()->Query(join + " AND abs(hinges.usage_angle - ?) < ? ORDER BY hinges.id, hinges_sales.supplier_id",
                                    fit, {plate, supplier, supplier, angle, kAngleTolerance});
        return fit;
    }
    // Collects all candidates, since the one with the nearest angle may need a wedge that is not
    // in the catalogue.
    class Rows : public SQLiteCursorProcessor {
    public:
        int ProcessRow(SQLiteCursor* cursor) override
        {
            rows.emplace_back();
            for (int16_t i = 0; i < cursor->GetColumnCount(); ++i)
                rows.back().values.push_back(cursor->GetText(i)), rows.back().numbers.push_back(cursor->GetDouble(i));
            return 0;
        }
        std::vector<FirstRow> rows;
    } rows;
    // Starts below the tolerance band, which the exact search covers: a face of 80 asks for angles
    // under 79.5. Descending order puts the smallest wedge first.
    SQLiteDB::Instance()->Query(join + " AND hinges.usage_angle < ? ORDER BY hinges.usage_angle DESC, hinges.id,"
                                       " hinges_sales.supplier_id",
                                rows, {plate, supplier, supplier, angle - kAngleTolerance});
    // The first candidate whose wedge is listed wins. For a face of 80 and a hinge of 75 the wedge
    // is 5, so article MI-PW5 has to exist; otherwise the next smaller angle is tried.
    for (const FirstRow& row : rows.rows) {
        const double wedge = FrontAufteilungModel::PlateWedgeAngle(angle, row.numbers[3]);
        FirstRow sold;
        if (wedge > 0)
            SQLiteDB::Instance()->Query("SELECT id FROM miscellaneous WHERE id = ?", sold,
                                        {FrontAufteilungModel::PlateWedgeArticle(wedge)});
        if (!sold.values.empty())
            return row;
    }
    return fit;
}

// Only the right leaf of a two-leaf door has the shifted id. The left leaf and a single door use
// the node's own id.
int32_t LeafId(const FrontNode& node, char side)
{
    return node.Door().GetState() == 2 && side == 'r' ? node.GetId() + kSecondLeafIdOffset : node.GetId();
}

// Returns -1 for a hinge the catalogue does not list, so callers can tell this from a real angle.
double UsageAngle(const TXString& hinge)
{
    FirstRow usage;
    SQLiteDB::Instance()->Query("SELECT usage_angle FROM hinges WHERE id = ?", usage, {hinge});
    return usage.values.empty() ? -1 : usage.numbers[0];
}

}  // namespace

// Gives the wedge in whole degrees, or 0 if none applies: the hinge angle is unknown, the face is
// practically square, or the hinge already comes within half a degree of the face. A face of 80
// with a hinge of 75 gives 5, with one of 79.7 it gives 0.
double FrontAufteilungModel::PlateWedgeAngle(double faceAngle, double hingeAngle)
{
    if (!(hingeAngle > 0) || faceAngle > kSquare - kAngleTolerance || faceAngle - hingeAngle < kAngleTolerance)
        return 0;
    return std::round(faceAngle - hingeAngle);
}

// Forms the article id under which the wedge is looked up, with the angle rounded to a whole
// number: 5 degrees gives MI-PW5.
TXString FrontAufteilungModel::PlateWedgeArticle(double degrees)
{
    TXString article = "MI-PW";
    article << int(std::lround(degrees));
    return article;
}

double FrontAufteilungModel::HingePlateWedge(const FrontNode& node, char side) const
{
    if (!fUnit || !fUnit->GetFittings() || (side != 'l' && side != 'r'))
        return 0;
    // A square face takes no wedge: the catalogue is not asked.
    const double face = HingePlateFaceAngle(node, side);
    if (face > kSquare - kAngleTolerance)
        return 0;
    const FittingRecord* hinge = fUnit->GetFittings()->GetList().FindDoorFitting(LeafId(node, side), kHingeKind);
    if (!hinge || hinge->GetArticleId().IsEmpty())
        return 0;
    // A hinge missing from the catalogue comes in as -1, which PlateWedgeAngle answers with 0.
    return PlateWedgeAngle(face, UsageAngle(hinge->GetArticleId()));
}

// Returns the face angle if the leaf's hinge does not suit it and the catalogue has no
// replacement, directly or on a wedge. In all other cases, including a missing hinge or plate, it
// returns 0.
double FrontAufteilungModel::LeafHingeFaceWithoutAHinge(const FrontNode& node, char side) const
{
    if (!fUnit || !fUnit->GetFittings() || (side != 'l' && side != 'r'))
        return 0;
    FittingList& list = fUnit->GetFittings()->GetList();
    const FittingRecord* hinge = list.FindDoorFitting(LeafId(node, side), kHingeKind);
    const FittingRecord* plate = list.FindDoorFitting(LeafId(node, side), kPlateKind);
    const double angle = HingePlateFaceAngle(node, side);
    if (!hinge || !plate || hinge->GetArticleId().IsEmpty() || angle > kSquare - kAngleTolerance)
        return 0;
    const double usage = UsageAngle(hinge->GetArticleId());
    if (usage < 0 || std::fabs(usage - angle) < kAngleTolerance)
        return 0;
    // Runs the same two searches as FitLeafHingesToTheirPlateFaces, so both should be kept in
    // step; otherwise a leaf could be reported although a hinge can be fitted, or the reverse.
    for (const bool under : {false, true})
        if (HingeForFace(angle, under, plate->GetArticleId(), hinge->GetSupplier()).values.size() >= 3)
            return 0;
    return angle;
}

// Replaces the hinge of each leaf by one that suits its plate face. A leaf is left as it is if it
// lacks a hinge or plate, if its hinge already suits, or if nothing better is found.
void FrontAufteilungModel::FitLeafHingesToTheirPlateFaces(const FrontNode& node)
{
    // The upper bound keeps the addition in LeafId from overflowing for the second leaf.
    if (!fUnit || !fUnit->GetFittings() || node.GetId() < 0 || node.GetId() > INT32_MAX - kSecondLeafIdOffset)
        return;
    FittingList& list = fUnit->GetFittings()->GetList();
    const FrontElement& door = node.Door();
    const bool pair = door.GetState() == 2;
    // A pair is worked through left and right. For a single door only the first entry, its hinge
    // side, counts, and the loop ends on reaching a different one.
    const char sides[] = {pair ? 'l' : door.GetHingeSide(), 'r'};
    for (const char side : sides) {
        if (!pair && side != sides[0])
            break;
        FittingRecord* hinge = list.FindDoorFitting(LeafId(node, side), kHingeKind);
        const FittingRecord* plate = list.FindDoorFitting(LeafId(node, side), kPlateKind);
        if (!hinge || !plate || hinge->GetArticleId().IsEmpty())
            continue;
        const double angle = HingePlateFaceAngle(node, side);
        const double usage = UsageAngle(hinge->GetArticleId());
        if (usage < 0 || std::fabs(usage - angle) < kAngleTolerance)
            continue;
        // A hinge of the face's angle from the leaf's supplier whose group takes the leaf's plate; else one
        // of the nearest angle under a face leaning in, on a wedge.
        const TXString supplier = hinge->GetSupplier();
        FirstRow fit = HingeForFace(angle, false, plate->GetArticleId(), supplier);
        // The wedge search is the second choice and is tried only for faces below 89.5 degrees,
        // because a square face takes no wedge.
        if (fit.values.size() < 3 && angle < kSquare - kAngleTolerance)
            fit = HingeForFace(angle, true, plate->GetArticleId(), supplier);
        // Finding the present article again is normal for a hinge already standing on a wedge, as
        // its own angle differs from the face. The record is then left alone.
        if (fit.values.size() < 3 || fit.values[0] == hinge->GetArticleId())
            continue;
        Baender hinges;
        hinge->SetArticleId(fit.values[0]);
        // Completes the record in place with the order number and supplier from the same catalogue
        // row as the article, so that the three belong together.
        hinges.FillFittingRecord(fit.values[0], fit.values[1], fit.values[2], hinge);
    }
}
