/*
 * Moves a machining's position into the machine's frame, decides when a tool change is written,
 * and orders lists of machinings. Rotate, MirrorToPartOrigin and ApplyEdgeStop overwrite the
 * stored position, so their order matters and none may be repeated within one preparation. All
 * three need the workpiece given to SetWorkpiece and do nothing without it.
 */
#include "LWNCBoards/machinings/NCBearbeitung.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "core/text/Tolerance.h"

NCBearbeitung::NCBearbeitung(double x, double y, const TXString& usage, const TXString& articleNumber)
    : fUsage(usage), fArticleNumber(articleNumber), fX(x), fY(y)
{
}

NCBearbeitung::NCBearbeitung(const WorldPt& position, const TXString& usage, const TXString& articleNumber)
    : NCBearbeitung(position.x, position.y, usage, articleNumber)
{
}

void NCBearbeitung::Rotate(NCTemplate&, double angle)
{
    if (!fWorkpiece)
        return;
    // The extents are those before the turn: with a = 800 and b = 500, the point (100, 50) goes to
    // (50, 700) at 90, (700, 450) at 180 and (450, 100) at 270.
    const double a = fWorkpiece->GetPartOriginWsX();
    const double b = fWorkpiece->GetPartOriginWsY();
    // Both coordinates are copied first, because SetX would otherwise overwrite the x that the new
    // y is computed from.
    const double x = GetX();
    const double y = GetY();
    if (IsNearlyEqualWithin(angle, 90, 1e-13)) {
        SetX(y);
        SetY(a - x);
    } else if (IsNearlyEqualWithin(angle, 180, 1e-13)) {
        SetX(a - x);
        SetY(b - y);
    } else if (IsNearlyEqualWithin(angle, 270, 1e-13)) {
        SetX(b - y);
        SetY(x);
    }
}

void NCBearbeitung::MirrorToPartOrigin(NCTemplate&)
{
    if (!fWorkpiece)
        return;
    const NCPartOrigin& corner = fWorkpiece->GetAnschlagPosition();
    if (corner.MirrorsX())
        SetX(fWorkpiece->GetWsX() - GetX());
    if (corner.MirrorsY())
        SetY(fWorkpiece->GetWsY() - GetY());
}

void NCBearbeitung::ApplyEdgeStop(NCTemplate&)
{
    if (!fWorkpiece || !fWorkpiece->TakesEdgeStop())
        return;
    double x = 0;
    double y = 0;
    fWorkpiece->GetEdgeStopOffsets(x, y);
    // The offsets are kept as well as subtracted, so that GetFinishedX can add them back: x = 100
    // with an offset of 2 becomes 98, and the finished x is 100 again.
    fEdgeStopX = x;
    fEdgeStopY = y;
    SetX(GetX() - x);
    SetY(GetY() - y);
}

bool NCBearbeitung::BelongsToGroup(const NCSortGroup* group) const
{
    // The kind flags are compared for equality, not as a bit mask.
    return !group || (GetKindFlag() == group->GetKindFlag() && GetSurface() == group->GetSurface());
}

bool NCBearbeitung::IsTopFaceGroup(const NCSortGroup* group) const { return !group || group->GetKindFlag() == 1; }

std::unique_ptr<NCBearbeitungOutput> NCBearbeitung::WriteToolChangeIfNeeded(const NCBearbeitung* previous,
                                                                            NCTemplate& tmpl, const NCSortGroup* group)
{
    // The null test comes first, as the later ones dereference previous. Tool values are compared
    // exactly, without a tolerance.
    const bool due = !previous || previous->GetKindFlag() != GetKindFlag() ||
                     previous->GetToolValue(group) != GetToolValue(group);
    return due ? WriteToolChange(tmpl, group) : nullptr;
}

std::unique_ptr<NCBearbeitungOutput> NCBearbeitung::WriteToolChange(NCTemplate& tmpl, const NCSortGroup* group)
{
    return WriteToolChangeSection(tmpl, "GENERAL", group);
}

std::unique_ptr<NCBearbeitungOutput> NCBearbeitung::WriteToolChangeSection(NCTemplate& tmpl, const TXString& name,
                                                                          const NCSortGroup* group)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    const bool written = tmpl.WriteToolChange(*this, name, group, *out);
    return Finish(std::move(out), written);
}

std::unique_ptr<NCBearbeitungOutput> NCBearbeitung::Finish(std::unique_ptr<NCBearbeitungOutput> out, bool written) const
{
    // Whatever a failed writer already put into the output is destroyed with it here.
    if (!written)
        return nullptr;
    out->SetKind(GetKindFlag());
    out->SetSurface(GetSurface());
    return out;
}

void OrderByOutputOrder(std::vector<NCBearbeitung*>& machinings)
{
    // Neighbours of one kind exchanged until numbered ones lead in ascending order: the kinds never pass
    // one another, so each run of one kind is sorted on its own, stably.
    if (std::none_of(machinings.begin(), machinings.end(), [](const NCBearbeitung* m) { return m->GetOutputOrder() != 0; }))
        return;
    auto key = [](const NCBearbeitung* m) {
        const int32_t order = m->GetOutputOrder();
        // Order 0 becomes 2147483648, one above the largest int32_t, hence the 64-bit key; orders
        // 0, 3, 0, 1 within one run end as 1, 3, 0, 0.
        return order == 0 ? int64_t(INT32_MAX) + 1 : int64_t(order);
    };
    for (auto run = machinings.begin(); run != machinings.end();) {
        const int32_t kind = (*run)->GetKindFlag();
        auto end = std::find_if(run, machinings.end(), [kind](const NCBearbeitung* m) { return m->GetKindFlag() != kind; });
        std::stable_sort(run, end, [&key](const NCBearbeitung* a, const NCBearbeitung* b) { return key(a) < key(b); });
        run = end;
    }
}

void SortByToolValue(std::vector<NCBearbeitung*>& machinings, const NCSortGroup* group)
{
    // Each tool value is fetched once, before sorting, so the comparison does not repeat the
    // virtual call. Kinds with the default value -1 come before those with positive values.
    std::vector<std::pair<double, NCBearbeitung*>> keyed;
    keyed.reserve(machinings.size());
    for (NCBearbeitung* m : machinings)
        keyed.emplace_back(m->GetToolValue(group), m);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i)
        machinings[i] = keyed[i].second;
}

bool IsBoringKind(const TXString& kindName) { return kindName == "BORING" || kindName == "BORINGDIAMETER"; }
