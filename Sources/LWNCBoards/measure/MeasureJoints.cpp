// The joint drillings of bottoms, tops, stretchers, partitions and shelves, and their NC objects.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "LWNCBoards/measure/JointValues.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "model/partlists/PartListRecord.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontNode.h"
#include "core/text/Tolerance.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "model/unit/BackModel.h"

using namespace JointValues;

// Sides and horizontal carcass boards are sorted out first. Every other part kind ends in the
// shelf and partition routine, so a new kind lands there unless it gets its own test here.
int MeasureKM::DrillBoardJoints()
{
    if (IsSideKind(PartKind))
        return DrillSideJoints();
    if (IsHorizontalCarcassKind(PartKind))
        return DrillBottomTopJoints();
    return DrillShelfAndPartitionJoints();
}

// Both outputs stay untouched without a unit or for a kind that is no traverse, so the caller has
// to set them beforehand.
void MeasureKM::GetTraverseSpan(int32_t kind, double& frontEdge, double& backEdge)
{
    if (!Unit || !IsTraverseKind(kind))
        return;
    const double depth = Unit->GetDepth();
    double rear = 0;
    if (const BackModel* back = Unit->GetBackModel())
        rear = back->GetProtrusion();
    // The first output is the recess, the second what is left of the depth behind the member. With
    // depth 560, protrusion 20, recess 30 and a member 100 deep, that leaves 410; turned on edge
    // at 19 thick, it leaves 491. The recess must be assigned first, because the second line
    // subtracts it.
    if (kind == 26) {
        frontEdge = Unit->GetFrontTraverseRecessFront();
        backEdge = depth - rear - frontEdge -
                   (Unit->IsFrontTraverseRotated() ? Unit->GetFrontTraverseThickness() : Unit->GetFrontTraverseDepth());
    } else {
        frontEdge = Unit->GetBackTraverseRecessBack();
        backEdge = depth - rear - frontEdge -
                   (Unit->IsBackTraverseRotated() ? Unit->GetBackTraverseThickness() : Unit->GetBackTraverseDepth());
    }
}

// ---- the output of a finished table ----

namespace {

// The pointer is borrowed from the contact, which keeps ownership. An entry without a contact
// gives null, so callers test before use.
const FittingRecord* FittingOf(const JointDrilling& e) { return e.contact ? e.contact->Fitting.get() : nullptr; }
const FittingRecord* CompanionOf(const JointDrilling& e)
{
    return e.contact ? e.contact->Companion.get() : nullptr;
}

bool FromBackOrNailer(const JointDrilling& e)
{
    return e.contact && (e.contact->PartKind == 8 || e.contact->PartKind == 42 || e.contact->PartKind == 27);
}

// Entries i .. count - 1: the smallest face y, then the larger face x, then the earlier entry.
int SelectNext(const JointDrilling* table, int i, int count)
{
    // One step of a selection sort, by exact comparison. Points (100, 37), (400, 37) and (50, 9)
    // come out as (50, 9), (400, 37), (100, 37).
    int best = i;
    for (int j = i + 1; j < count; ++j) {
        const WorldPt& a = table[j].facePos;
        const WorldPt& b = table[best].facePos;
        if (a.y < b.y || (a.y == b.y && a.x > b.x))
            best = j;
    }
    return best;
}

}  // namespace

// Sorts the caller's table in place while it works through it, and makes at most one object per
// entry. An entry whose point is already registered, or whose object can't be created, is skipped
// and the loop goes on. The result is 0 on every path, so it doesn't tell how many drillings were
// made.
int MeasureKM::CreateJointDrillings(double boardLength, JointDrilling* table, int count)
{
    if (!table || count <= 0)
        return 0;
    count = std::min(count, JointDrillingTable::kCapacity);
    double dimOffsetX = 0;
    IHostDocument* document = GetInstalledHost() ? &Host().Document() : nullptr;
    auto insert = [&](PIOHandler& object) {
        if (document && WorkpieceGroup && object.GetObject())
            document->AddToContainer(object.GetObject(), WorkpieceGroup);
    };
    // A value counts as new for the dimensions while its list takes it (a full list takes everything).
    auto newX = [&](double x) {
        return CurrentBoard && AddDimensionValue(CurrentBoard->DimensionedX, CurrentBoard->DimensionedXCount, x) > 0;
    };
    auto newY = [&](double y) {
        return CurrentBoard && AddDimensionValue(CurrentBoard->DimensionedY, CurrentBoard->DimensionedYCount, y) > 0;
    };
    auto placeY = [&](PIOHandler& object, double twiceX) {
        if (CurrentBoard)
            object.StaggerDimensionDistance(*CurrentBoard, twiceX, boardLength, TextSize);
    };
    // The third coordinate carries a size instead of a height, so two bores of different size at
    // one point have different keys. The call also registers the point, so ask once per entry.
    // Without a current part nothing counts as registered.
    auto registered = [&](const WorldPt3& p, int32_t code) {
        return fCurrentPart && !fCurrentPart->RegisterMachiningPoint(p, code);
    };

    for (int i = 0; i < count; ++i) {
        const int selected = SelectNext(table, i, count);
        std::swap(table[i], table[selected]);
        const JointDrilling& e = table[i];
        const FittingRecord* fitting = FittingOf(e);
        const FittingRecord* companion = CompanionOf(e);
        const TXString article = fitting ? fitting->GetArticleId() : TXString();
        // A connector's centre takes x from the edge point and y from the face point. Plain
        // drillings further down use the face point alone.
        double x = e.edgePos.x;
        double y = e.facePos.y;
        const int32_t kindCode = fitting ? fitting->GetFittingKind() : 0;
        const bool fromBackOrNailer = FromBackOrNailer(e);
        const bool stretcherLike = PartKinds::In(PartKind, {26, 41, 54, 55});

        if (e.isConnector == 1) {
            // The spacing is measured square to the edge, while the shift runs along one board
            // axis, so it grows with the turn: spacing 24 at 60 degrees gives 24 / 0.5 = 48.
            // Unturned, the divisor is 1.
            const double turn = std::cos(e.rotationZ * kPi / 180);
            const bool alongY = e.jointLetter == 'B' || PartKind == 55 || PartKind == 54 ||
                                (IsTraverseKind(PartKind) && !fromBackOrNailer) ||
                                (fromBackOrNailer && (PartKind == 1 || PartKind == 32));
            if (alongY) {
                // The two conditions work as an exclusive or: a stretcher or stop with bolt side 0
                // moves to +y and with bolt side 1 to -y, and other parts do the reverse.
                const double shift = stretcherLike != (e.boltSide != 0) ? e.connectorSpacing : -e.connectorSpacing;
                y += shift / turn;
            } else {
                const double shift = e.boltSide != 0 ? e.connectorSpacing : -e.connectorSpacing;
                x += shift / turn;
            }
            // The shifted x and y play no part in this branch: the hole sits on the face point
            // itself, and a direction given in the entry overrides the one derived from bolt side
            // and joint letter.
            if (IsNearlyEqual(e.diameter, 0)) {
                // Only the bolt hole.
                int direction = e.boltSide == 0 ? (e.jointLetter == 'B' ? 4 : 1) : (e.jointLetter == 'B' ? 3 : 2);
                if (e.direction != 0)
                    direction = e.direction;
                if (registered(WorldPt3(e.facePos.x, e.facePos.y, e.boltDiameter), kindCode))
                    continue;
                PIOCreateBohrungAnkoernung drilling(e.facePos, e.boltDiameter, e.boltLength, false, LegacyPartLayout);
                if (!drilling.Create())
                    continue;
                if (!drilling.SetDrillingParameters(article, e.drillAngle, e.positionZ, direction, false, e.rotationZ, kindCode,
                                    Only3D(Ignore3D))) {
                    // The object already exists in the drawing at this point, so it has to be
                    // removed when its parameters are refused.
                    drilling.DeleteObject();
                    continue;
                }
                drilling.SetClassName(BohrungClass);
                drilling.SetDimensionClass(BeschlagClass);
                drilling.SetDimensionXYClass(BeschlagPosClass);
                drilling.ResetObject();
                insert(drilling);
                continue;
            }
            // The position must match the shift made above: 4 goes with +y, 3 with -y, 1 with +x
            // and 2 with -x. Entries from a back or nailer bring their own direction instead.
            int boltPosition;
            if (fromBackOrNailer)
                boltPosition = e.direction;
            else if (e.jointLetter == 'B' || stretcherLike)
                boltPosition = stretcherLike != (e.boltSide != 0) ? 4 : 3;
            else
                boltPosition = e.boltSide != 0 ? 1 : 2;
            // Half the reach of the bore: diameter 15 alone gives 7.5, while a second bore of 8 at
            // spacing 10 gives 4 + 10 = 14. It goes into the registration key together with the
            // connector spacing, so different connectors at one edge point keep different keys.
            const double half = e.diameter2 == 0 ? e.diameter / 2 : e.diameter2 / 2 + e.drillSpacing;
            if (registered(WorldPt3(e.edgePos.x, e.edgePos.y, e.connectorSpacing / 32 + half), kindCode))
                continue;
            PIOCreateVerbinderBohrung connector(WorldPt(x, y), LegacyPartLayout, 0);
            if (!connector.Create())
                continue;
            connector.SetIgnore3D(Ignore3D);
            connector.SetControlPoint(x, y);
            if (LegacyPartLayout)
                connector.SetText("VerbinderPosition", "2");
            connector.SetConnectorKind(e.diameter2 != 0);
            connector.SetReal("BohrDurchmesser", e.diameter);
            connector.SetReal("BohrDurchmesser2", e.diameter2);
            connector.SetDrillDepth(e.depth);
            connector.SetReal("Bohrtiefe2", e.depth2);
            connector.SetReal("BohrAbstand", e.drillSpacing);
            connector.SetReal("PositionZ", e.positionZ);
            connector.SetBoltPosition(boltPosition);
            connector.SetReal("VerbinderAbstand", e.connectorSpacing);
            // Working copies, since the table entry is const and GetBoltPassage gets both values
            // before they are written to the object.
            double boltDiameter = e.boltDiameter, boltLength = e.boltLength;
            GetBoltPassage(article, boltDiameter, boltLength);
            connector.SetReal("BolzenLaenge", boltLength);
            connector.SetReal("BolzenDurchmesser", boltDiameter);
            connector.SetRotationZ(e.rotationZ);
            // The tests also add to the board's lists, so they run only when dimensions are
            // wanted. Each new x moves its dimension line out by two text heights: with text size
            // 3 the first stands at 6, the second at 12. Plain drillings share this running
            // offset.
            if (BohrungMass) {
                if (newX(x)) {
                    connector.SetShowDistanceX(true);
                    dimOffsetX += 2 * TextSize;
                    connector.SetDistanceX(dimOffsetX);
                }
                if (newY(y)) {
                    connector.SetShowDistanceY(true);
                    placeY(connector, 2 * e.edgePos.x);
                }
                connector.SetDimensionXYClass(BeschlagPosClass);
            }
            connector.SetClassName(BohrungClass);
            connector.SetDimensionClass(BeschlagClass);
            connector.SetIgnoreArticleNumber(true);
            connector.SetText("ArtikelNrVerbinder", article);
            if (companion)
                connector.SetText("ArtikelNrBolzen", companion->GetArticleId());
            connector.ResetObject();
            insert(connector);
            continue;
        }

        // A plain drilling: pin, dowel or bolt hole.
        if (registered(WorldPt3(e.facePos.x, e.facePos.y, e.diameter), kindCode))
            continue;
        // A dowel as companion takes precedence over the fitting's own article.
        const TXString drillArticle =
            companion && companion->GetFittingKind() == kDowelKind ? companion->GetArticleId() : article;
        // Bores of the hole row's diameter are passed on as not dimensioned; the comparison is
        // exact.
        const bool dimensioned = BohrungMass && e.diameter != UnitHoleRowDiameter;
        PIOCreateBohrungAnkoernung drilling(e.facePos, e.diameter, e.depth, false, LegacyPartLayout);
        if (!drilling.Create())
            continue;
        if (!drilling.SetDrillingParameters(drillArticle, e.drillAngle, e.positionZ, e.direction, dimensioned, e.rotationZ, kindCode,
                            Only3D(Ignore3D))) {
            drilling.DeleteObject();
            continue;
        }
        drilling.SetClassName(BohrungClass);
        drilling.SetDimensionClass(BeschlagClass);
        drilling.SetDimensionXYClass(BeschlagPosClass);
        if (BohrungMass) {
            if (newX(e.facePos.x)) {
                drilling.SetShowDistanceX(true);
                dimOffsetX += 2 * TextSize;
                drilling.SetDistanceX(dimOffsetX);
            }
            // Here the table's own mark decides about the y dimension, not the board's list of y
            // values as for connectors.
            if (e.firstOfLine == 1) {
                drilling.SetShowDistanceY(true);
                placeY(drilling, 2 * e.facePos.x);
            }
        }
        // Comes after the last setting, so that the object is rebuilt with all of them before it
        // joins the workpiece group.
        drilling.ResetObject();
        insert(drilling);
    }
    return 0;
}
