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

constexpr double kSquare = 90;
// Within this the catalogue's usage angle is the face's (as the hinge lists take it).
constexpr double kAngleTolerance = 0.5;
constexpr int16_t kHingeKind = 2, kPlateKind = 9;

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

double FrontAufteilungModel::HingePlateFaceAngle(const FrontNode& node, char side)
{
    if (side != 'l' && side != 'r')
        return kSquare;
    // Beside a middle side the plate stands on that side's square face.
    if ((side == 'r' ? node.GetSideNeighbour2() : node.GetSideNeighbour1()) >= 0)
        return kSquare;
    return HingePlateFaceAngle(node.GetOutline(), side, node.GetHingeCornerAngle(side == 'r' ? 2 : 1));
}

double FrontAufteilungModel::HingePlateFaceAngle(const Extended2DPoly& outline, char side, double cornerAngle)
{
    // On a side flaring outward the plate stands on a block square to the door.
    if ((side != 'l' && side != 'r') || outline.GetKind() != 0 || !SideLeansInward(outline, side))
        return kSquare;
    return cornerAngle;
}

void FrontAufteilungModel::FitLeafHingesToTheirPlateFaces(const FrontNode& node)
{
    if (!fUnit || !fUnit->GetFittings() || node.GetId() < 0 || node.GetId() > INT32_MAX - kSecondLeafIdOffset)
        return;
    FittingList& list = fUnit->GetFittings()->GetList();
    const FrontElement& door = node.Door();
    const bool pair = door.GetState() == 2;
    struct Leaf {
        int32_t id;
        char side;
    };
    const Leaf leaves[] = {{node.GetId(), pair ? 'l' : door.GetHingeSide()}, {node.GetId() + kSecondLeafIdOffset, 'r'}};
    for (const Leaf& leaf : leaves) {
        if (!pair && leaf.id != node.GetId())
            break;
        FittingRecord* hinge = list.FindDoorFitting(leaf.id, kHingeKind);
        const FittingRecord* plate = list.FindDoorFitting(leaf.id, kPlateKind);
        if (!hinge || !plate || hinge->GetArticleId().IsEmpty())
            continue;
        const double angle = HingePlateFaceAngle(node, leaf.side);
        FirstRow usage;
        SQLiteDB::Instance()->Query("SELECT usage_angle FROM hinges WHERE id = ?", usage, {hinge->GetArticleId()});
        if (usage.values.empty() || std::fabs(usage.numbers[0] - angle) < kAngleTolerance)
            continue;
        // A hinge of the face's angle from the leaf's supplier whose group takes the leaf's plate.
        FirstRow fit;
        const TXString supplier = hinge->GetSupplier();
        SQLiteDB::Instance()->Query(
            "SELECT hinges.id, hinges_sales.supplier_id, hinges_sales.supplier FROM hinges"
            " INNER JOIN hinges_sales ON hinges.id = hinges_sales.id"
            " INNER JOIN hingesplatesdims ON hingesplatesdims.group_hinge = hinges.group_link_type"
            " INNER JOIN mountingplates ON mountingplates.group_mountingplates = hingesplatesdims.group_mountingplate"
            " WHERE abs(hinges.usage_angle - ?) < ? AND mountingplates.id = ? AND (? = '' OR hinges_sales.supplier = ?)"
            " ORDER BY hinges.id, hinges_sales.supplier_id",
            fit, {angle, kAngleTolerance, plate->GetArticleId(), supplier, supplier});
        if (fit.values.size() < 3)
            continue;
        Baender hinges;
        hinge->SetArticleId(fit.values[0]);
        hinges.FillFittingRecord(fit.values[0], fit.values[1], fit.values[2], hinge);
    }
}
