/*
 * Copies stored fitting templates into a unit's fitting list, either unchanged or under the id of
 * the divider they now belong to. CopyInto takes the first way; the four Apply methods test the
 * node's kind, choose which sides count and leave the copying to CopyWithId. The templates
 * themselves are not altered, so one list can serve many nodes.
 */
#include "fittings/lists/FittingTemplateList.h"

#include "model/unit/FittingList.h"
#include "fronts/division/FrontNode.h"

void FittingTemplateList::CopyInto(FittingList& list) const
{
    for (const FittingRecord& r : fItems)
        list.Add(r);
}

template <class Accept>
void FittingTemplateList::CopyWithId(const FrontNode& node, FittingList& list, Accept accept) const
{
    for (const FittingRecord& r : fItems) {
        if (!accept(r))
            continue;
        // The id is set on a copy, because the template has to stay as it is for the next node.
        FittingRecord copy = r;
        copy.SetComponentId(node.GetId());
        list.AddChecked(&node, copy);
    }
}

void FittingTemplateList::ApplyToHorizontal(const FrontNode& node, FittingList& list, CabinetUnit*) const
{
    if (node.IsConstructionBottom())
        CopyWithId(node, list, [](const FittingRecord&) { return true; });
}

void FittingTemplateList::ApplyToShelf(const FrontNode& node, FittingList& list, CabinetUnit*) const
{
    if (node.IsShelf())
        CopyWithId(node, list, [](const FittingRecord&) { return true; });
}

void FittingTemplateList::ApplyToPartition(const FrontNode& node, FittingList& list, CabinetUnit*,
                                           bool allSides) const
{
    if (!node.IsMiddleSide())
        return;
    // With allSides a template on 'r' is taken too; without it only 'l' and 'L' pass.
    CopyWithId(node, list, [allSides](const FittingRecord& r) {
        const char s = r.GetSide();
        return allSides ? (s == 'l' || s == 'L' || s == 'r' || s == 'R') : (s == 'l' || s == 'L');
    });
}

void FittingTemplateList::ApplyToPartitionSide(const FrontNode& node, FittingList& list, CabinetUnit*,
                                               char side) const
{
    if (node.IsMiddleSide())
        CopyWithId(node, list, [side](const FittingRecord& r) { return r.GetSide() == side; });
}
