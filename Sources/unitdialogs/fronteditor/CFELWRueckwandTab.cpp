/*
 * Edits the back, boards, plinth, groove, drilling, notches and symbol of one front segment.
 * LoadNode copies the node into the page's fields and ShowValues puts them into the controls;
 * ReadControls and ApplyToNode go the opposite way. ApplyToNode also spreads several values to the
 * node's row, column or run, so one click can change more than the selected segment.
 * UpdateControls opens each option only where unit and segment allow it. Code that sets controls
 * holds an UpdatingGuard, which makes OnSettingChanged ignore the messages this causes.
 */
#include "unitdialogs/fronteditor/CFELWRueckwandTab.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "core/text/ResourceStrings.h"
#include "ui/TGSDialog.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/fronteditor/FrontEditController.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"
#include "unitdialogs/fronteditor/FrontSymbolChooser.h"

namespace {

enum : int {
    kTextElement = 19445, kTextHint = 19453, kTextBack = 19658, kTextGridDrilling = 19656, kTextGroove = 19657,
    kTextTopBoard = 19654, kTextBottomBoard = 19655, kTextPlinth = 19659, kTextInside = 19757, kTextFront = 19638,
    kTextNotches = 31507, kHelpDefault = 1400, kIconSymbol = 14017,
    kBitmapNotchTop = 22279, kBitmapNotchBottom = 22278, kBitmapNotch = 22272,
};
constexpr int16_t kCommonPartNumber = 21686;

using Page = CFELWRueckwandTab;


// True only for a unit with a back of kind 2, 3 or 7; without a unit or a back the answer is
// false.
bool BackTakesGroove(const CabinetUnit* unit)
{
    if (!unit || !unit->HasBack())
        return false;
    const int16_t kind = unit->GetBackKind();
    return kind == 2 || kind == 3 || kind == 7;
}

}  // namespace

CFELWRueckwandTab::CFELWRueckwandTab(CTabbedDialog* owner) : CFELWDialogTab(kTemplate, owner)
{
    BeginMessageMap();
    for (int id : {kBack, kTopBoard, kBottomBoard, kGroove, kPlinth})
        OnCommandId(id, ui::BN_CLICKED, [this] { OnSettingChanged(); });
    // Notches are taken when the field loses the focus, so a half-typed length does not reach the
    // node.
    for (int id : {kNotch1, kNotch2})
        OnCommandId(id, ui::EN_KILLFOCUS, [this] { OnSettingChanged(); });
    OnCommandId(kSymbolButton, ui::BN_CLICKED, [this] { ChooseSymbol(); });
}

bool CFELWRueckwandTab::InitDialog()
{
    // Only the first entry spells out std::pair: it gives the list its element type, which the
    // bare braces after it could not do alone.
    for (auto [text, id] : {std::pair<int, int>{kTextElement, kElementGroup}, {kTextHint, kHint}, {kTextBack, kBack},
                            {kTextGridDrilling, kGridDrilling}, {kTextGroove, kGroove}, {kTextTopBoard, kTopBoard},
                            {kTextBottomBoard, kBottomBoard}, {kTextPlinth, kPlinth}, {kTextInside, kInsideLabel},
                            {kTextFront, kFrontLabel}, {kTextNotches, kNotchGroup}})
        SetItemTextById(text, id);
    SetHelpTextItem(-1, kHelpDefault);
    for (auto [text, id] : {std::pair<int, int>{3136, kBack}, {3134, kTopBoard}, {3135, kBottomBoard}, {3137, kPlinth},
                            {3133, kGroove}, {3141, kInsideLabel}, {3141, kInsideWidth}, {3141, kInsideHeight},
                            {3141, kInsideDepth}, {31548, kFrontLabel}, {31548, kFrontWidth}, {31548, kFrontHeight},
                            {31548, kCross2}, {31546, kSymbolButton}, {31546, kSymbolName}, {31546, kSymbolPlace},
                            {31547, kNotch1}, {31547, kNotch2}})
        AddHelpItem(text, id);
    AttachIconButton(fSymbolButton, kSymbolButton, kIconSymbol);
    // Without a node the page shows only its hint.
    UpdateControls();
    return false;
}

// ---------------------------------------------------------------------------------------------
// Helpers

bool CFELWRueckwandTab::GrooveGroupHasBackPanel() const
{
    // The collected nodes are not used; only the return value, whether the row has a back panel,
    // matters here.
    std::vector<FrontNode*> group;
    return fNode && fNode->CollectBackPanelRow(group);
}

// The groove is a free choice only while no segment of the row has a back panel. Otherwise the box
// is disabled and mirrors the row's state instead of fGroove.
bool CFELWRueckwandTab::GrooveAvailable() const { return BackTakesGroove(fUnit) && !GrooveGroupHasBackPanel(); }

bool CFELWRueckwandTab::RootIsRectangular() const
{
    // The outline tested is that of the whole front, not of the selected segment, so the notches
    // are offered for all segments or for none.
    FrontNode* root = GetRootNode();
    return root && root->IsOutlineRectangular();
}

void CFELWRueckwandTab::ShowSymbolTexts()
{
    if (!fSymbol.GetSymbolName().IsEmpty()) {
        SetItemText(kSymbolName, fSymbol.GetSymbolName());
        SetItemText(kSymbolPlace, fSymbol.GetFolder() + " / " + fSymbol.GetFile());
    } else {
        SetItemText(kSymbolName, TXString());
        SetItemText(kSymbolPlace, TXString());
    }
}

// ---------------------------------------------------------------------------------------------
// Node and controls

void CFELWRueckwandTab::SetElement(FrontNode*)
{
    // Pending edits must be stored while fNode is still set, because ApplyToNode does nothing
    // without a node. The argument is ignored: the page ends up with no node in either case.
    if (fNode)
        StoreValues();
    fNode = nullptr;
    OnNodeShown();
    UpdateControls();
}

void CFELWRueckwandTab::LoadNode(FrontNode* node)
{
    if (!node)
        return;
    fBackPanel = node->GetElementFlag();
    fTopBoard = node->GetKBOFlag();
    fBottomBoard = node->GetKBUFlag();
    fPlinth = node->GetSOCKFlag();
    fGridDrilling = node->GetLRFlag();
    fGroove = node->GetRWNFFlag();
    // A groove flag left on the node from another kind of back is dropped here. ReadControls does
    // not touch fGroove while the option is closed, so the next ApplyToNode clears the flag on the
    // node too.
    if (!BackTakesGroove(fUnit))
        fGroove = false;
    fNotch1 = node->GetAKV();
    fNotch2 = node->GetAKH();
    fSymbol = node->GetSymbol();
}

void CFELWRueckwandTab::ShowValues()
{
    UpdatingGuard guard(this);
    SetCheck(kBack, fBackPanel);
    SetCheck(kTopBoard, fTopBoard);
    SetCheck(kBottomBoard, fBottomBoard);
    SetCheck(kPlinth, fPlinth);
    SetCheck(kGridDrilling, fGridDrilling);
    SetCheck(kGroove, fGroove);
    // Negative notches are taken as typed, so they are shown as such.
    ShowLength(*this, kNotch1, fNotch1);
    ShowLength(*this, kNotch2, fNotch2);
    if (fNode && fUnit) {
        // Overrides the check set from fGroove above, so that a closed option shows the row's
        // back.
        if (!GrooveAvailable())
            SetCheck(kGroove, GrooveGroupHasBackPanel());
        FrontNode* s = fNode->GetParentOrSelf();
        // A root without children still counts as one part, so the text never says "of 0".
        const int n = s->CountChildren() > 0 ? s->CountChildren() : 1;
        const int i = s->GetChildPosition(fNode);
        char part[64];
        // The text resource is the format string and must take exactly two ints, position first
        // and count second. A longer translation is cut at 63 characters.
        std::snprintf(part, sizeof part, GetCommonString(kCommonPartNumber).c_str(), i, n);
        SetItemText(kPartGroup, TXString(part));
        const std::pair<int, double> measures[] = {
            {kInsideWidth, fNode->GetClearWidth()},     {kInsideHeight, fNode->GetClearHeight()},
            {kInsideDepth, fNode->GetUsableDepth(*fUnit)}, {kFrontWidth, fNode->GetFrontWidth(*fUnit)},
            {kFrontHeight, fNode->GetFrontHeight(*fUnit)}};
        // Formatted straight into the fields: the page has no value anchor to format through.
        for (auto [id, value] : measures)
            SetItemText(id, FormatLength(value));
        ShowSymbolTexts();
    }
    // Which notch picture is drawn depends on where the segment lies, so a new node needs a
    // repaint.
    RedrawItem(kNotchPicture, true);
}

void CFELWRueckwandTab::ReadControls()
{
    fBackPanel = GetCheck(kBack) != 0;
    fTopBoard = GetCheck(kTopBoard) != 0;
    fBottomBoard = GetCheck(kBottomBoard) != 0;
    fPlinth = GetCheck(kPlinth) != 0;
    fGridDrilling = GetCheck(kGridDrilling) != 0;
    // Where the option is not open the box only shows the group's back: switching the back off must not take
    // that for a groove asked for, or a column without a back keeps grooves that hold nothing.
    if (GrooveAvailable())
        fGroove = GetCheck(kGroove) != 0;
    const bool rectangular = RootIsRectangular();
    // With an outline that is not rectangular the notch fields are hidden, and 0 is taken rather
    // than whatever text they still hold.
    fNotch1 = rectangular ? ReadLength(*this, kNotch1) : 0;
    fNotch2 = rectangular ? ReadLength(*this, kNotch2) : 0;
}

void CFELWRueckwandTab::ApplyToNode()
{
    FrontNode* n = fNode;
    if (!n || !fUnit)
        return;
    if (fUnit->HasBack()) {
        // A grooved back cannot end in front of a partition: there it would stand in no groove.
        if (!fBackPanel && n->GetElementFlag() &&
            (fUnit->GetBackKind() == BackRecord::kGrooved || fUnit->GetBackKind() == BackRecord::kGrooveRebated))
            n->DivideGroovedBackAtMiddleSidesBeside();
        // Set only after the test above, which compares the node's old flag with the new one:
        // going from on to off divides a grooved back first. With the flag already overwritten
        // that case would go unnoticed.
        n->SetElementFlag(fBackPanel);
        std::vector<FrontNode*> group;
        n->CollectBackPanelRun(group);
        // The back flag goes to the whole run, so each of its segments is redrawn, not just the
        // selected one.
        if (fEditor)
            for (FrontNode* g : group)
                fEditor->RedrawSegment(g);
        n->SetBackPanelFlagOfRun(fBackPanel);
        n->SetRWNFFlagOfRow(fGroove);
    }
    n->SetKBOFlag(fTopBoard);
    n->SetKBOFlagOfColumn(fTopBoard);
    n->SetKBUFlag(fBottomBoard);
    n->SetKBUFlagOfColumn(fBottomBoard);
    n->SetAKV(fNotch1);
    n->SetAKH(fNotch2);
    // The notch values are handed on upwards, while the board flags above and the plinth flag
    // below go to the column.
    n->SetNotchValuesUpwards(fNotch1, fNotch2);
    n->SetSOCKFlag(fPlinth);
    n->SetSOCKFlagOfColumn(fPlinth);
    // Without the hole row the box is hidden, and the node keeps the drilling flag it has.
    if (fUnit->HasHoleRow32())
        n->SetLRFlag(fGridDrilling);
    // Stands outside the HasBack block, so the node's own flag follows fGroove even for a unit
    // without a back; only the spreading along the row depends on the back.
    n->SetRWNFFlag(fGroove);
    n->SetSymbol(fSymbol);
}

void CFELWRueckwandTab::UpdateControls()
{
    UpdatingGuard guard(this);
    const bool has = fNode != nullptr;
    // Symbols belong to undivided segments. A divided one still shows name and place, but its
    // button is disabled.
    const bool leaf = has && !fNode->GetFirstChild();
    for (int id : {kElementGroup, kAccessoryGroup, kSymbolButton, kSymbolName, kSymbolPlace})
        ShowItem(id, has);
    EnableItem(kSymbolButton, leaf);
    EnableItem(kSymbolName, leaf);
    for (int id : {kPartGroup, kCross1, kCross2, kCross3, kNotchGroup, kBack, kTopBoard, kBottomBoard, kPlinth, kGroove})
        ShowItem(id, has);
    ShowItem(kHint, !has);
    ShowItem(kGridDrilling, leaf && fUnit && fUnit->HasHoleRow32());
    const bool rectangular = has && RootIsRectangular();
    ShowItem(kNotch1, rectangular);
    ShowItem(kNotch2, rectangular);
    // A single corner of kind 'G' is enough to lock both notch fields; they stay visible with
    // their values.
    const bool gCorner = fUnit && (fUnit->GetCornerKindBottomLeft() == 'G' || fUnit->GetCornerKindTopLeft() == 'G' ||
                                   fUnit->GetCornerKindBottomRight() == 'G' || fUnit->GetCornerKindTopRight() == 'G');
    EnableItem(kNotch1, !gCorner);
    EnableItem(kNotch2, !gCorner);
    if (has && fUnit) {
        // The back can be switched only in a unit that has one, and only while no back panel
        // division is counted for this segment.
        EnableItem(kBack, fNode->CountBackPanelDivisions() == 0 && fUnit->HasBack());
        const bool groove = GrooveAvailable();
        EnableItem(kGroove, groove);
        SetCheck(kGroove, groove ? fGroove : GrooveGroupHasBackPanel());
        int32_t lowerLeft = 0, upperLeft = 0, lowerRight = 0, upperRight = 0;
        // The terminations of the two side dividers decide about boards and plinth. Either board
        // needs a value other than 0 on at least one side, the plinth needs exactly 4. With lower
        // values 4 and 0 both bottom board and plinth can open; with 2 and 0 only the bottom board
        // can.
        fNode->GetSideDividerTerminations(lowerLeft, upperLeft, lowerRight, upperRight);
        EnableItem(kTopBoard, fNode->TouchesCarcassTop() && fUnit->HasTopBoard() && (upperLeft != 0 || upperRight != 0));
        EnableItem(kBottomBoard,
                   fNode->TouchesCarcassBottom() && fUnit->HasBottomBoard() && (lowerLeft != 0 || lowerRight != 0));
        EnableItem(kPlinth, fNode->TouchesCarcassBottom() && fUnit->HasPlinth() && (lowerLeft == 4 || lowerRight == 4));
    }
    for (int id : {kInsideLabel, kFrontLabel, kInsideWidth, kInsideHeight, kInsideDepth, kFrontWidth, kFrontHeight})
        ShowItem(id, has);
}

void CFELWRueckwandTab::Draw(CDC* dc)
{
    if (!dc || !fNode || !RootIsRectangular())
        return;
    // The top is tested first, so a segment reaching from carcass top to bottom gets the top
    // picture.
    const int bitmap = fNode->TouchesCarcassTop()      ? kBitmapNotchTop
                       : fNode->TouchesCarcassBottom() ? kBitmapNotchBottom
                                                       : kBitmapNotch;
    DrawTransparentBitmap(dc, kAnchor, kNotchPicture, bitmap);
}

FrontDrawStyle CFELWRueckwandTab::GetLayers() const
{
    // Side thicknesses, dimensions, front outlines, hinges, front symbols, blind-front clips.
    return FrontDrawStyle(8 | 32 | 0x1000 | 0x8000 | 0x80000 | 0x100000);
}

void CFELWRueckwandTab::AdjustStyle(FrontDrawStyle& style, int32_t layer) const
{
    // Each call starts from these defaults, so nothing of the previous layer's style carries over.
    style.colourCode = 0;
    style.penWidth = 1;
    style.lineStyle = 1;
    switch (layer) {
    case 0x1000:
        style.colourCode = 2;
        style.penWidth = 3;
        break;
    case 64: case 0x8000: case 0x100000: style.penWidth = 3; break;
    case 0x40000: style.penWidth = 6; break;
    default: break;
    }
}

// ---------------------------------------------------------------------------------------------
// Commands

void CFELWRueckwandTab::OnSettingChanged()
{
    if (IsUpdating())
        return;
    // The node must hold the new values before the editor hears of the change.
    StoreValues();
    if (fNode && fEditor)
        fEditor->NodeChanged(fNode);
}

bool CFELWRueckwandTab::SymbolFillsDepth(const FrontNode& node, const FrontSymbolInfo& symbol, CabinetUnit& unit)
{
    // Equal depth counts as filled: a symbol with minimum depth 560 fills a segment of usable
    // depth 560, but not one of 570. An incomplete symbol never does.
    return symbol.IsComplete() && !(node.GetUsableDepth(unit) > symbol.GetMinDepth());
}

void CFELWRueckwandTab::TakeBackOfRoot(const FrontNode& root, CabinetUnit& unit)
{
    // The root's flag is tested as well, so a back switched on again after the symbol was chosen
    // stays with the unit.
    if (!root.GetParent() && SymbolFillsDepth(root, root.GetSymbol(), unit) && !root.GetElementFlag())
        unit.SetHasBack(false);
}

void CFELWRueckwandTab::ClearGridDrilling()
{
    // Field and box change together, otherwise the next ReadControls would bring the old check
    // back. The node itself follows with the next ApplyToNode.
    fGridDrilling = false;
    SetCheck(kGridDrilling, false);
}

void CFELWRueckwandTab::ChooseSymbol() { ChooseSymbolSized(true); }

void CFELWRueckwandTab::ChooseAnySymbol() { ChooseSymbolSized(false); }

void CFELWRueckwandTab::ChooseSymbolSized(bool fitting)
{
    if (!fNode || !fUnit)
        return;
    // The chooser works on a copy, so a cancelled choice leaves fSymbol as it was.
    FrontSymbolInfo chosen = fSymbol;
    // -1 sets no size limit on the catalogue.
    const double height = fitting ? fNode->GetClearHeight() : -1, width = fitting ? fNode->GetClearWidth() : -1;
    const double usable = fitting ? fNode->GetUsableDepth(*fUnit) : -1;
    const double outlineDepth = fitting ? fNode->GetOutlineDepth(*fUnit) : -1;
    if (!FrontSymbolChooser::Choose()(chosen, height, width, usable, outlineDepth))
        return;
    fSymbol = chosen;
    ShowSymbolTexts();
    if (SymbolFillsDepth(*fNode, fSymbol, *fUnit)) {
        // An appliance as deep as the segment leaves no room for a back behind it. The root's case reaches
        // the unit when the editor ends with OK (TakeBackOfRoot), so Cancel leaves the unit's back.
        fBackPanel = false;
        // The box must follow the field, or the next ReadControls would switch the back on again.
        SetCheck(kBack, false);
        if (fNode->GetParent()) {
            FrontAufteilungModel* model = fUnit->GetFrontAufteilungModel();
            // Up to four neighbours get marker 1. Ids of 0 or less are skipped, as are ids the
            // model does not find and the whole step without a model.
            for (int32_t id : {fNode->GetSideNeighbour3(), fNode->GetSideNeighbour4(), fNode->GetSideNeighbour1(),
                               fNode->GetSideNeighbour2()})
                if (FrontNode* neighbour = model && id > 0 ? model->FindNode(id) : nullptr)
                    neighbour->RaiseMarker(1);
        }
    }
    // The page's values, the symbol and the back among them, go into the node.
    ApplyToNode();
    if (fEditor)
        fEditor->NodeChanged(fNode);
}
