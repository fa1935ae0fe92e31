/*
 * Measures a drawer's opening and opens the runner picker that suits it. PickDrawerRunner looks up
 * the runner stored for the node, derives the clear height from the opening in one of two ways,
 * and hands both pickers the same set of values before running them.
 */
#include "fittings/hardware/DrawerRunnerPickers.h"

#include <cctype>

#include "fittings/hardware/AuszuegeDialog.h"
#include "fittings/hardware/AuszuegeZargeDialog.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"

double DrawerOpeningHeight(const FrontNode& node)
{
    Extended2DPoly outline = node.GetOutline();
    const EdgeLine3D edge = outline.ComputeBodyEdge2();
    // A body edge without segments has no extent to measure, so the whole outline's height stands
    // in.
    if (edge.GetSegmentCount() == 0)
        return outline.GetMaxY() - outline.GetMinY();
    return edge.GetMaxY() - edge.GetMinY();
}

double DrawerSideClearHeight(const CabinetUnit* unit, const FrontNode& node, double openingHeight)
{
    double x = openingHeight - node.GetLowerBoardDimension();
    // A null unit counts as closed at the top, so the upper board is deducted. With an opening of
    // 200 and boards of 19, that leaves 162, against 181 for an open top without a traverse.
    const bool openTop = unit && node.GetSideNeighbour3() <= 0 && !unit->HasTopBoard();
    if (!openTop || unit->HasFrontTraverse())
        x -= node.GetUpperBoardDimension();
    return x;
}

bool PickDrawerRunner(CabinetUnit* unit, FrontNode* node, double installationDepth)
{
    if (!unit || !node)
        return false;
    const FittingRecord* runner = nullptr;
    if (unit->GetFittings())
        runner = unit->GetFittings()->GetList().Find(kCodeDRWZ, node->GetId(), FittingList::kAnySide,
                                                     FittingList::kAnyKind);
    const char kind = runner ? char(std::toupper(static_cast<unsigned char>(runner->GetMountingLetter()))) : 'S';
    const double opening = DrawerOpeningHeight(*node);
    auto run = [&](AuszuegeBeschlaegeDialog& picker, double clearHeight) {
        picker.SetClearHeight(clearHeight);
        picker.SetUnitDepth(installationDepth);
        picker.SetRequestedLength(installationDepth);
        picker.SetRunnerType(kind);
        return picker.Run();
    };
    // Without a runner, kind is 'S' as well, so the runner itself must be tested to reach the
    // drawer-side picker.
    if (runner && kind != 'Z') {
        AuszuegeDialog picker(unit, kCodeDRWZ, node);
        return run(picker, opening - node->GetUpperBoardDimension() - node->GetLowerBoardDimension());
    }
    AuszuegeZargeDialog picker(unit, kCodeDRWZ, node);
    return run(picker, DrawerSideClearHeight(unit, *node, opening));
}
