/*
 * Checks a requested side against the codes the outline already holds, writes it only if it
 * passes, and then tells the listeners that the outline changed; a refusal shows a message and
 * broadcasts nothing. A view change is applied without such checks and clears the codes.
 */
#include "cabinet/object/PolyController.h"

#include "core/text/ResourceStrings.h"
#include "geometry/Extended2DPoly.h"

namespace {
constexpr int16_t kMsgMaxThreeSegments = 18273;
constexpr int16_t kMsgSegmentsNotSplit = 18260;
constexpr int16_t kMsgAssignmentUnusable = 23292;
constexpr int16_t kMsgAssignmentAdvice = 23293;
}  // namespace

void PolyController::OnSideChosen(int edge, int32_t side)
{
    if (!fOutline || edge < 0 || edge >= fOutline->GetVertexCount() || edge >= Extended2DPoly::kMaxEdges)
        return;
    const int32_t current = fOutline->GetSideCode(edge);
    if (side == current)
        return;
    const int usedBySide = fOutline->CountSides(side);
    if (usedBySide >= kMaxEdgesPerSide) {
        ShowCriticalMessage(kMsgMaxThreeSegments);
        return;
    }
    const int32_t before = fOutline->GetPreviousSideCode(edge);
    const int32_t after = fOutline->GetNextSideCode(edge);
    // With three edges on the current side, giving away the middle one would leave two separated
    // edges: codes 1 1 1 would become 1 2 1.
    if (current != 0 && fOutline->CountSides(current) == kMaxEdgesPerSide && before == current && after == current) {
        ShowCriticalMessage(kMsgSegmentsNotSplit);
        return;
    }
    // The first edge of a side may lie anywhere; a further one must touch an edge that already has
    // this side.
    if (usedBySide >= 1 && before != side && after != side) {
        AlertCritical(GetDialogMessageString(kMsgAssignmentUnusable), GetDialogMessageString(kMsgAssignmentAdvice));
        return;
    }
    fOutline->SetSideCode(edge, side);
    BroadcastOutlineChanged();
}

void PolyController::OnViewChanged(int32_t view)
{
    if (!fOutline)
        return;
    fOutline->SetAllSideCodes(0);
    fOutline->SetKind(view);
    BroadcastOutlineChanged();
}

bool PolyController::Validate(bool showMessages) const
{
    if (!fOutline)
        return false;
    // Index 0 counts the unassigned edges, and a single one makes the outline invalid. Codes
    // outside 0 to 6 are skipped, which keeps the index inside the array.
    int counts[7] = {};
    const int n = std::min<int>(fOutline->GetVertexCount(), Extended2DPoly::kMaxEdges);
    for (int i = 0; i < n; ++i) {
        const int32_t code = fOutline->GetSideCode(i);
        if (code >= 0 && code <= 6)
            ++counts[code];
    }
    bool valid = counts[0] == 0;
    for (int code = 1; code <= 6; ++code)
        if (counts[code] > kMaxEdgesPerSide) {
            valid = false;
            if (showMessages)
                ShowCriticalMessage(kMsgMaxThreeSegments);
        }
    return valid;
}
