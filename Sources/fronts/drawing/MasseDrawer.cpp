/*
 * Each leaf's text is composed by GetLeafText and written into the rectangle around the leaf's
 * outline.
 */
#include "fronts/drawing/MasseDrawer.h"

#include "core/settings/HostDocumentUnits.h"
#include "fronts/division/FrontNode.h"

TXString MasseDrawer::GetLeafText(const FrontNode& node)
{
    const FrontSymbolInfo& symbol = node.GetSymbol();
    // An incomplete symbol counts as none, and the leaf shows its size instead.
    if (symbol.IsComplete()) {
        TXString text = symbol.GetFile();
        text += "\r";
        text += symbol.GetSymbolName();
        return text;
    }
    TXString text = FormatLengthText(node.GetInnerWidth());
    text += " x ";
    text += FormatLengthText(node.GetInnerHeight());
    return text;
}

void MasseDrawer::VisitNode(FrontNode* node, FrontElement*)
{
    // Inner nodes are skipped; their leaves carry the text.
    if (!node || node->GetFirstChild())
        return;
    FrontRect rect;
    rect.left = node->GetOutlineMinX();
    // World y grows upwards, so the top takes the largest y.
    rect.top = node->GetOutlineMaxY();
    rect.right = node->GetOutlineMaxX();
    rect.bottom = node->GetOutlineMinY();
    DrawTextInRect(rect, GetLeafText(*node).c_str());
}
