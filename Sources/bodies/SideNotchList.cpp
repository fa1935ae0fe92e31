#include "bodies/SideNotchList.h"

#include <algorithm>

#include "bodies/ISideBoardUnit.h"
#include "core/text/Tolerance.h"

int CompareNotchStarts(const SideNotch& x, const SideNotch& y)
{
    if (x.start < y.start)
        return -1;
    return x.start > y.start ? 1 : 0;
}

SideNotchList::SideNotchList(const ISideBoardUnit& unit, int sideCode, int partKind, int sideReference)
    : fUnit(unit), fSideCode(sideCode), fPartKind(partKind), fSideReference(sideReference)
{
}

int16_t SideNotchList::Collect(double a, double b)
{
    const bool front = fSideCode == kFront;
    double f = 0;
    if (fUnit.GetPolygonKind() == 1 && fUnit.HasPlinth() && fUnit.HasSidesToBottom())
        f = fUnit.GetPlinthHeight();
    if (fUnit.HasPlinth()) {
        const double depth = front ? fUnit.GetPlinthNotchFront() : fUnit.GetPlinthNotchBack();
        const double height = front ? fUnit.GetPlinthNotchFrontHeight() : fUnit.GetPlinthNotchBackHeight();
        AddNotch({depth - a, -f, height - f});
    }
    fUnit.CollectFrontTreeNotches(*this, front, a, b);
    std::stable_sort(fNotches.begin(), fNotches.end(),
                     [](const SideNotch& x, const SideNotch& y) { return CompareNotchStarts(x, y) < 0; });
    return int16_t(std::min<size_t>(fNotches.size(), INT16_MAX));
}

void SideNotchList::AddNotch(const SideNotch& v)
{
    if (!(v.depth > 0))
        return;
    for (SideNotch& n : fNotches) {
        if (IsNearlyEqual(n.end, v.end) && IsNearlyEqual(n.start, v.start)) {
            n.depth = std::max(n.depth, v.depth);
            return;
        }
    }
    fNotches.push_back(v);
}

void SideNotchList::ClipTo(double lo, double hi)
{
    for (SideNotch& n : fNotches) {
        n.start = std::max(n.start, lo);
        n.end = std::min(n.end, hi);
    }
    fNotches.erase(std::remove_if(fNotches.begin(), fNotches.end(), [](const SideNotch& n) { return !(n.end > n.start); }),
                   fNotches.end());
}

const SideNotch* SideNotchList::GetNotch(int index) const
{
    return index >= 0 && index < GetCount() ? &fNotches[size_t(index)] : nullptr;
}

double SideNotchList::GetPlinthShift(int sideReference) const
{
    if (sideReference <= 0 && fUnit.HasPlinth() && fUnit.GetPolygonKind() == 2 && !fUnit.HasSidesToBottom())
        return -fUnit.GetPlinthHeight();
    return 0;
}
