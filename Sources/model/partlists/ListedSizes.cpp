/*
 * Works out listed sizes in two steps: TurnForKind swaps sizes within the record by kind and
 * layout, then ListedSizes assigns them to length, width and thickness by group.
 * ListedSizesOfRecord decides whether the steps apply at all and runs them with the same kind on a
 * copy, so the caller's record stays as it was.
 */
#include "model/partlists/ListedSizes.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "model/partlists/CuttingListInfo.h"

namespace {

bool IsOneOf(int32_t k, std::initializer_list<int32_t> kinds)
{
    return std::find(kinds.begin(), kinds.end(), k) != kinds.end();
}

}  // namespace

// The record's sizes turned for its part kind and body-run layout, in the order the rules are given.
void TurnForKind(CuttingListInfo& r, int32_t k)
{
    const int32_t layout = r.GetBodyRunLayout();
    const bool runType01 = r.GetBodyRunType() == 0 || r.GetBodyRunType() == 1;
    // In this layout two swaps can follow each other, so their order counts: 600, 400, 19 of kind
    // 1 becomes 400, 600, 19 and then 19, 600, 400. Layouts other than 0 and 2 turn nothing.
    if (layout == 0) {
        if (k < 1000)
            r.SwapLengthAndWidth();
        if (IsOneOf(k, {1, 2, 6, 19, 29, 32, 35}))
            r.SwapLengthAndThickness();
        if (IsOneOf(k, {14, 15}) && runType01)
            r.SwapLengthAndThickness();
        if (k == 11)
            r.SwapLengthAndThickness();
    } else if (layout == 2) {
        if (IsOneOf(k, {0, 5, 10, 17, 18, 31, 36, 37, 38, 40}))
            r.SwapLengthAndThickness();
        if (IsOneOf(k, {9, 15, 34, 35})) {
            if (runType01)
                r.SwapLengthAndWidth();
            else
                r.SwapLengthAndThickness();
        }
        if (IsOneOf(k, {1, 2, 6, 11, 32}))
            r.SwapLengthAndWidth();
        if (k == 14) {
            if (runType01)
                r.SwapLengthAndWidth();
            else
                r.SwapLengthAndThickness();
        }
    }
}

ListedPartSizes ListedSizes(const CuttingListInfo& r, int32_t k)
{
    int32_t group = k;
    // Group 48 is in none of the lists below, so such a part falls to the last branch and keeps
    // its length as the length.
    if (k == 35 && r.GetBodyRunType() == 4)
        group = 48;
    else if ((k == 51 || k == 52) && r.GetBodyRunCode() != 0)
        group = 0;
    const double l = r.GetLength(), w = r.GetWidth(), t = r.GetThickness(), a = r.GetLengthAddition();
    ListedPartSizes s;
    if (IsOneOf(group, {0, 1, 2, 3, 5, 6, 8, 10, 11, 13, 19, 26, 29, 31, 32, 36, 41, 46, 53, 54, 62, 65})) {
        s = {w + a, w + a, l, l, t};
    } else if (IsOneOf(group, {9, 14, 15, 33, 34, 35, 44, 45, 47, 50, 63, 64})) {
        s = {w + a, w + a, t, t, l};
    } else if (group == 12) {
        // 19, 800, 400 is listed as 800, 400, 19; a derived record keeps its order.
        double v[3] = {l, w, t};
        if (!r.GetDerived())
            std::sort(v, v + 3, [](double x, double y) { return x > y; });
        s = {v[0], v[0], v[1], v[1], v[2]};
    } else if (IsOneOf(group, {43, 56, 57, 58})) {
        // Only in this group do length and lengthBase differ: width 500 with addition 10 lists 510
        // over a base of 500.
        s = {w + a, w, t, t, l};
    } else if (group == 51 || group == 52) {
        s = {l + a, l + a, t, t, w};
    } else {
        s = {l + a, l + a, w, w, t};
    }
    if (group == 26 || group == 41) {
        const uint8_t flag = r.Bytes()[CuttingListInfo::kBuilderFlag];
        const bool lowercase = flag >= 'a' && flag <= 'z';
        // Swaps when exactly one of the two holds, a lowercase flag or layout 0; both or neither
        // leave the sizes.
        if (lowercase != (r.GetBodyRunLayout() == 0))
            std::swap(s.width, s.thickness);
    }
    return s;
}


ListedPartSizes ListedSizesOfRecord(const CuttingListInfo& r)
{
    if (r.GetDimensionsByHand() || !r.GetDerived() || r.GetAutoUpdate())
        return {r.GetLength(), r.GetLength(), r.GetWidth(), r.GetWidth(), r.GetThickness()};
    int32_t k = r.GetPartType();
    // The source kind replaces 2000 before both steps, so the part also gets the swap for kinds
    // below 1000.
    if (k == 2000 && (r.GetSourcePartKind() == 16 || r.GetSourcePartKind() == 25))
        k = r.GetSourcePartKind();
    CuttingListInfo turned(r);
    TurnForKind(turned, k);
    return ListedSizes(turned, k);
}

double ListedThicknessOfRecord(const CuttingListInfo& r) { return ListedSizesOfRecord(r).thickness; }
