// The element menus of the Element page: the kind menus of shelves and partitions with "Delete", and the
// end popup of a partition's ends.

#include "unitdialogs/fronteditor/CFELWSeiteBodenTab.h"

#include "fronts/division/EditPopups.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "unitdialogs/fronteditor/ElementPopups.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

// The entry indexes only mean something for the menu that was built, so the parent's orientation
// picks the menu here and picks the table for KindOfIndex later. A corner other than 0 counts only
// for a vertical divider; on a shelf it is ignored and the kind menu opens.
void CFELWSeiteBodenTab::ShowElementMenu(FrontNode* node, ui::Point, int corner)
{
    if (!node || !fEditor)
        return;
    int16_t index = -1;
    TXString text;
    const bool vertical = node->GetParentOrientation() == 'V';
    if (vertical && corner != 0) {
        {
            // The popup takes the ends row by row, upper left, upper right, lower left, lower
            // right, while the node numbers them side by side. Kind 3 therefore comes before kind
            // 2, matching the slots in ApplyEndChoice.
            AnschlussPopup menu(node, fEditor, fUnit, corner, node->GetAbschlussKind1(), node->GetAbschlussKind3(),
                                node->GetAbschlussKind2(), node->GetAbschlussKind4());
            menu.Track(0, fEditor, index, text);
        }
        if (index >= 0)
            ApplyEndChoice(node, text, corner);
        return;
    }
    int deleteIndex = -1;
    if (vertical) {
        SeitenPopup menu(node, fEditor);
        menu.Track(0, fEditor, index, text);
        deleteIndex = menu.GetDeleteIndex();
    } else {
        BodenPopup menu(node, fEditor);
        menu.Track(0, fEditor, index, text);
        deleteIndex = menu.GetDeleteIndex();
    }
    // This test must come before the comparison with the delete index: both start at -1, so a menu
    // closed without a choice would otherwise delete the element.
    if (index < 0)
        return;
    if (index == deleteIndex)
        DeleteElement(node);
    else
        ApplyKindIndex(node, index);
}

void CFELWSeiteBodenTab::DeleteElement(FrontNode* node)
{
    // The parent is fetched first because it is still needed for the layout and the change report
    // once the element is gone.
    FrontNode* p = node ? node->GetParent() : nullptr;
    if (!p || !fEditor)
        return;
    // The selection moves to the parent, the page holds no node: holding the parent, the next change of node
    // would store the gone element's controls into that segment.
    fNode = nullptr;
    // Pages that are not current may still hold the element or a segment below it.
    fEditor->ClearOtherTabs();
    fEditor->ShowSegment(p);
    fEditor->SelectTabAndControl(FrontEditDialogLW::kPageDivision);
    p->DeleteElement(node, fUnit);
    fEditor->RelayoutTree(p);
    fEditor->ElementChanged(p);
}

void CFELWSeiteBodenTab::ApplyKindIndex(FrontNode* node, int index)
{
    if (!node)
        return;
    // Values still in the controls belong to the node shown until now and must be stored before
    // LoadNode replaces them.
    if (fNode && fNode != node)
        StoreValues();
    fNode = node;
    LoadNode(node);
    // The old kind is captured before any setter runs, since the part kind, the fittings and the
    // defaults all depend on the difference between old and new.
    const Kind before{node->GetKindLetter(), node->IsPaired(), node->GetLFlag(), node->GetTRFlag()};
    const Kind after = KindOfIndex(node->GetParentOrientation() == 'V', index, node->IsPaired());
    FollowPartKind(before, after);
    node->SetDividerPartKind(fPartKind);
    RemoveFittingsOfChange(*node, before, after);
    node->SetKindLetter(after.letter);
    node->SetPaired(after.paired);
    if (!before.paired && after.paired)
        node->MakePaired();
    node->SetLDivider(after.stop, 0);
    // Only an element that had no kind takes the preference thickness. Going from none to index 2,
    // a double partition, sets it; going from single to double keeps the present one.
    if (before.letter == ' ' && before.letter != after.letter)
        node->SetThickness(FELWPreferences::Instance()->GetThickness(after.letter, after.stop, after.stretcher));
    node->SetTRFlag(after.stretcher);
    ShowNode();
    ApplyKindDefaults(*node, before, after);
    RelayoutAndReport();
}

void CFELWSeiteBodenTab::ApplyEndChoice(FrontNode* node, const TXString& text, int corner)
{
    if (!node || corner < kHitUpperEnd || corner > kHitLowerEndRight)
        return;
    const int32_t kind = TerminationOfText(text);
    // Side and slot start as upper left, which covers the two corners the switch leaves to its
    // default. The lower right corner, for instance, becomes side 'R' and slot 4.
    char side = 'l';
    int slot = 1;
    switch (corner) {
    case kHitLowerEnd:
    case kHitLowerEndLeft: side = 'L'; slot = 2; break;
    case kHitUpperEndRight: side = 'r'; slot = 3; break;
    case kHitLowerEndRight: side = 'R'; slot = 4; break;
    default: break;
    }
    node->RemoveDividerFittings(fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr, side);
    FELWPreferences::Instance()->ApplyToPartitionSide(*node, fUnit, side);
    // The chosen kind is written after the preferences of the side, so that it has the last word
    // over whatever they set.
    node->SetAbschlussKind(slot, kind);
    if (node == fNode)
        ShowNode();
    if (fEditor)
        fEditor->ElementChanged(node);
}
