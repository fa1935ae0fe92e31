/*
 * Merges the material, textures and hatch of several unit groups into one entry and passes edits
 * of that entry on to the groups behind it. AddMember does the merging: the first member fills the
 * cleared entry, and later members are compared with what has been merged so far. The setters go
 * the other way, looping over fMembers with flags stored beforehand through SetChangedFields,
 * SetHatchChanged and SetTextureFlags, so those calls have to come before the edit. An edit leaves
 * the merged values as they were; Clear starts a new round of AddMember and drops the flags too.
 */
#include "model/materials/MultiUnitGroup.h"

#include <cstring>
#include <functional>

#include "core/text/Tolerance.h"

namespace {

// 255 has two readings: Clear stores it before any member is known, and the merge stores it where
// members differ. AddMember tells them apart by the member count.
constexpr uint8_t kDifferentColour = 255;
constexpr const char* kDifferentText = "-";

// A text of the merged entry: the first member's, "-" where a later member differs.
void MergeText(const char* member, const char* merged, size_t n, const std::function<void(const TXString&)>& set)
{
    // An empty merged text counts as unfilled only for the first member. From the second on it is
    // the common empty text, so "" against "Oak" gives "-". The marker persists: Oak, Oak, Ash,
    // Oak merges to Oak, Oak, -, -.
    if (merged[0] == '\0' && n == 1)
        set(TXString(member));
    else if (std::strcmp(merged, member) != 0)
        set(TXString(kDifferentText));
}

}  // namespace

MultiUnitGroup::MultiUnitGroup() { Clear(); }

MultiUnitGroup::MultiUnitGroup(const MultiUnitGroup& other) : UnitGroup()
{
    // The merged values are not copied but built again by AddMember from the copied members. Clear
    // has to run before the flags are copied below, because it resets them.
    Clear();
    // Only a copy made here owns its members. Clear leaves this setting alone, so groups added to
    // the copy later are deleted with it as well.
    fOwnsMembers = true;
    for (UnitGroup* member : other.fMembers)
        AddMember(new UnitGroup(*member));
    fLockList = other.fLockList;
    fHatchFlag = other.fHatchFlag;
    for (int i = 0; i < 3; ++i)
        fTextureFlags[i] = other.fTextureFlags[i];
}

MultiUnitGroup::~MultiUnitGroup() { FreeOwnedMembers(); }

// A group that does not own its members just forgets them. Emptying the list in both cases keeps a
// later Clear or the destructor from deleting the same pointers again.
void MultiUnitGroup::FreeOwnedMembers()
{
    if (fOwnsMembers)
        for (UnitGroup* member : fMembers)
            delete member;
    fMembers.clear();
}

void MultiUnitGroup::Clear()
{
    FreeOwnedMembers();
    fMaterial.Clear();
    fHatchFlag = false;
    for (int i = 0; i < 3; ++i) {
        fTextureFlags[i] = false;
        fTextures[size_t(i)].Reset(TXString(), kDifferentColour);
    }
    fLockList.Reset();
}

void MultiUnitGroup::SetTexture(int index, const Texture& texture)
{
    const bool flag = fTextureFlags[TextureIndex(index)];
    for (UnitGroup* member : fMembers)
        member->CopyTextureIf(index, texture, flag);
}

// The thickness written is this group's own, not the template's, and only where flag 0 is set. A
// null template ends the call before any member is touched, so the thickness stays too.
void MultiUnitGroup::SetMaterial(const MaterialTemplate* material)
{
    if (!material)
        return;
    for (UnitGroup* member : fMembers) {
        // The first field's selection also carries the thickness.
        if (fLockList.GetFlag(0) != 0)
            member->SetThickness(GetThickness());
        member->ApplyMaterialFields(*material, fLockList);
    }
}

// Members of another thickness are passed over entirely, and no thickness is written. With a group
// thickness of 19 and members of 19, 16 and 19, the template goes to the first and third.
void MultiUnitGroup::SetMaterialSameThickness(const MaterialTemplate* material)
{
    if (!material)
        return;
    for (UnitGroup* member : fMembers)
        if (IsNearlyEqual(member->GetThickness(), GetThickness()))
            member->ApplyMaterialFields(*material, fLockList);
}

void MultiUnitGroup::UpdateTexturesFrom(UnitGroup* previous)
{
    // A null pointer and a group of another type both fail the cast and leave the textures alone.
    auto* earlier = dynamic_cast<MultiUnitGroup*>(previous);
    if (!earlier)
        return;
    // Members are paired by position alone, so their order must not have changed since the
    // previous state was copied. Surplus members of the longer list are skipped.
    for (size_t i = 0; i < fMembers.size() && i < earlier->fMembers.size(); ++i)
        fMembers[i]->UpdateTexturesFrom(earlier->fMembers[i]);
}

// Also true for a group without members. It is true exactly when CollectIfThickness adds nothing
// for the same value.
bool MultiUnitGroup::HasThickness(double value)
{
    for (UnitGroup* member : fMembers)
        if (!IsNearlyEqual(member->GetThickness(), value))
            return false;
    return true;
}

// Appends without emptying the list first. For 19 and members of 19, 16 and 22 it adds the last
// two.
void MultiUnitGroup::CollectIfThickness(double value, std::vector<UnitGroup*>& list)
{
    for (UnitGroup* member : fMembers)
        if (!IsNearlyEqual(member->GetThickness(), value))
            list.push_back(member);
}

void MultiUnitGroup::SetHatch(const TXString& name)
{
    for (UnitGroup* member : fMembers)
        member->SetHatchIf(name, fHatchFlag);
}

void MultiUnitGroup::GetTextureFlags(bool& t1, bool& t2, bool& t3) const
{
    t1 = fTextureFlags[0];
    t2 = fTextureFlags[1];
    t3 = fTextureFlags[2];
}

void MultiUnitGroup::SetTextureFlags(bool t1, bool t2, bool t3)
{
    fTextureFlags[0] = t1;
    fTextureFlags[1] = t2;
    fTextureFlags[2] = t3;
}

void MultiUnitGroup::SetNCInfo(const CNCInfo& info, bool front, bool back, bool formatting)
{
    for (UnitGroup* member : fMembers)
        member->SetNCInfoParts(info, front, back, formatting);
}

void MultiUnitGroup::AddMember(UnitGroup* member)
{
    if (!member)
        return;
    // n includes the new member, so n == 1 means the first one everywhere below. The values are
    // read now: a member changed afterwards does not alter the merged entry.
    fMembers.push_back(member);
    const size_t n = fMembers.size();
    const MaterialTemplate& m = member->GetMaterial();
    MaterialTemplate& merged = fMaterial;

// Relies on the locals m, merged and n. MergeText gets a pointer into merged and finishes its
// comparison before the setter replaces that text.
#define LW_MERGE_TEXT(Name) \
    MergeText(m.Get##Name(), merged.Get##Name(), n, [&](const TXString& t) { merged.Set##Name(t); });
    LW_MERGE_TEXT(ArticleNo)
    LW_MERGE_TEXT(MaterialName)
    LW_MERGE_TEXT(Edge1)
    LW_MERGE_TEXT(Edge2)
    LW_MERGE_TEXT(Edge3)
    LW_MERGE_TEXT(Edge4)
    LW_MERGE_TEXT(Covering1)
    LW_MERGE_TEXT(Covering2)
    LW_MERGE_TEXT(Covering1Description)
    LW_MERGE_TEXT(Covering2Description)
    LW_MERGE_TEXT(Remark)
    LW_MERGE_TEXT(CNCProgram)
    LW_MERGE_TEXT(Laminate1)
    LW_MERGE_TEXT(Laminate2)
    LW_MERGE_TEXT(Laminate3)
    LW_MERGE_TEXT(Laminate4)
    LW_MERGE_TEXT(Laminate5)
    LW_MERGE_TEXT(Laminate6)

    // Edge thicknesses.
#define LW_MERGE_NUMBER(Name)                                                   \
    if (IsNearlyEqual(merged.Get##Name(), 0) && n == 1)                         \
        merged.Set##Name(m.Get##Name());                                        \
    else if (!IsNearlyEqual(merged.Get##Name(), m.Get##Name()))                 \
        merged.Set##Name(-1);
    LW_MERGE_NUMBER(EdgeThickness1)
    LW_MERGE_NUMBER(EdgeThickness2)
    LW_MERGE_NUMBER(EdgeThickness3)
    LW_MERGE_NUMBER(EdgeThickness4)

    if (n == 1 && m.GetGrain() != -1)
        merged.SetGrain(m.GetGrain());
    else if (merged.GetGrain() != m.GetGrain())
        merged.SetGrain(-1);

    // An edge whose material differs has no common thickness either.
    if (std::strcmp(merged.GetEdge1(), kDifferentText) == 0)
        merged.SetEdgeThickness1(-1);
    // Has to follow the number merge: two different edge materials, both 2 thick, leave 2 there,
    // and only this step turns it into -1.
    if (std::strcmp(merged.GetEdge2(), kDifferentText) == 0)
        merged.SetEdgeThickness2(-1);
    if (std::strcmp(merged.GetEdge3(), kDifferentText) == 0)
        merged.SetEdgeThickness3(-1);
    if (std::strcmp(merged.GetEdge4(), kDifferentText) == 0)
        merged.SetEdgeThickness4(-1);

    for (size_t t = 0; t < 3; ++t) {
        Texture& own = fTextures[t];
        const Texture& theirs = member->GetTexture(int(t));
        if (own.GetKind() == kDifferentColour && n == 1)
            own.SetKind(theirs.GetKind());
        else if (own.GetKind() != theirs.GetKind())
            own.SetKind(kDifferentColour);
        if (own.GetName().IsEmpty())
            own.SetName(theirs.GetName());
        else if (own.GetName().bytes() != theirs.GetName().bytes())
            own.SetName(kDifferentText);
        // A reference, so the assignments below change the texture's mapping itself. Rotations are
        // compared exactly, without the tolerance used for edge thicknesses: 90 followed by 0
        // becomes -1.
        double& rotation = own.GetMapping().rotation;
        if (rotation == 0 && n == 1)
            rotation = theirs.GetMapping().rotation;
        else if (rotation != theirs.GetMapping().rotation)
            rotation = -1;
    }

    LW_MERGE_TEXT(Hatch)
#undef LW_MERGE_TEXT
#undef LW_MERGE_NUMBER

    const CNCInfo theirInfo = m.GetNCInfo();
    if (merged.NCInfo().IsEmpty() && n == 1) {
        merged.SetNCInfo(theirInfo);
    } else if (merged.NCInfo() != theirInfo) {
        // Keeps the values merged so far readable while MarkDifferences works on the merged
        // information itself.
        const CNCInfo before = merged.GetNCInfo();
        merged.NCInfo().MarkDifferences(before, theirInfo);
    }

    int16_t (MaterialTemplate::*const orderGet[4])() const = {
        &MaterialTemplate::GetOrderEdgeCover1, &MaterialTemplate::GetOrderEdgeCover2,
        &MaterialTemplate::GetOrderEdgeCover3, &MaterialTemplate::GetOrderEdgeCover4};
    void (MaterialTemplate::*const orderSet[4])(int16_t) = {
        &MaterialTemplate::SetOrderEdgeCover1, &MaterialTemplate::SetOrderEdgeCover2,
        &MaterialTemplate::SetOrderEdgeCover3, &MaterialTemplate::SetOrderEdgeCover4};
    // The member pointer is taken out before the call: g++'s bounds check misreads a call through an
    // indexed array of member pointers as an index far out of the array.
    auto order = [&](const MaterialTemplate& t, int e) {
        const auto get = orderGet[e];
        return (t.*get)();
    };
    auto setOrder = [&](MaterialTemplate& t, int e, int16_t value) {
        const auto set = orderSet[e];
        (t.*set)(value);
    };
    for (int e = 0; e < 4; ++e) {
        const int16_t own = order(merged, e);
        const int16_t theirs = order(m, e);
        // From the second member on, order 1 against 2 becomes -1, and a third member's 1 leaves
        // it at -1.
        if (own == -1 || n != 1) {
            if (own != theirs)
                setOrder(merged, e, -1);
        } else {
            setOrder(merged, e, theirs);
        }
    }
    // The two edges that adjoin each edge (1-based).
    static constexpr int kAdjoining[4][2] = {{2, 3}, {1, 3}, {2, 4}, {1, 4}};
    // Must run after the order loop, because an edge's fixing counts as common only if the orders
    // of its two table edges agree as well. For edge 1 these are edges 2 and 3: if the order of
    // edge 2 is 1 in one member and 2 in the next, the merged order is already -1, and edge 1
    // becomes 'x' even where both members have the same fixing.
    for (int edge = 1; edge <= 4; ++edge) {
        if (n == 1) {
            merged.SetFixingEdge(edge, m.GetFixingEdge(edge));
            continue;
        }
        const int a = kAdjoining[edge - 1][0] - 1, b = kAdjoining[edge - 1][1] - 1;
        const bool same = order(m, a) == order(merged, a) && order(m, b) == order(merged, b) &&
                          m.GetFixingEdge(edge) == merged.GetFixingEdge(edge);
        if (!same)
            merged.SetFixingEdge(edge, 'x');
    }
}
