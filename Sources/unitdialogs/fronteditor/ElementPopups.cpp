/*
 * Builds the list of termination kinds that one end of a partition may take and sends it, text by
 * text, to a combo box or a context menu. AnschlussPopup picks the filler for the corner code;
 * Fill then clears the sink, adds the entries common to the ends and leaves the rest to the
 * subclass's AddKindEntries. Pairing and the permission to divide are fixed when the filler is
 * built.
 */
#include "unitdialogs/fronteditor/ElementPopups.h"

#include "dialogs/TabbedDialog.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/fronteditor/CFELWSeiteBodenTab.h"

void SomeDialogTabPopup::Clear()
{
    if (fPage)
        fPage->ClearCombo(fComboId);
}

void SomeDialogTabPopup::AddEntry(const TXString& text, bool)
{
    if (fPage)
        fPage->AddComboEntry(fComboId, text);
}

void AbschlussPopupFiller::Add(int32_t kind, int32_t current)
{
    fSink->AddEntry(CFELWSeiteBodenTab::TerminationText(kind), kind == current);
}

bool AbschlussPopupFiller::HasPlinth() const { return fUnit && fUnit->HasPlinth(); }

void AbschlussPopupFiller::Fill(int32_t current)
{
    if (!fSink)
        return;
    fSink->Clear();
    Add(0, current);
    if (!fMayDivide)
        return;
    Add(1, current);
    AddKindEntries(current);
}

void AbschlussPopupFillerLinksOben::AddKindEntries(int32_t current)
{
    Add(2, current);
    if (!fPaired)
        Add(3, current);
}

void AbschlussPopupFillerRechtsOben::AddKindEntries(int32_t current)
{
    if (!fPaired)
        Add(2, current);
    Add(3, current);
}

void AbschlussPopupFillerLinksUnten::AddKindEntries(int32_t current)
{
    // The upper end of the board limits the lower one: an upper 3 hides 2 here, an upper 2 hides
    // 3. With upper kind 2, a paired node and a plinth the list is 0, 1, 2, 4.
    if (fUpperKind != 3)
        Add(2, current);
    if (fUpperKind != 2 && !fPaired)
        Add(3, current);
    if (HasPlinth())
        Add(4, current);
}

void AbschlussPopupFillerRechtsUnten::AddKindEntries(int32_t current)
{
    // Pairing blocks kind 2 on the right and kind 3 on the left. A paired node with upper kind 2
    // therefore keeps just 0 and 1, plus 4 with a plinth.
    if (fUpperKind != 3 && !fPaired)
        Add(2, current);
    if (fUpperKind != 2)
        Add(3, current);
    if (HasPlinth())
        Add(4, current);
}

AnschlussPopup::AnschlussPopup(FrontNode* node, CWnd* page, CabinetUnit* unit, int corner, int32_t kind1,
                               int32_t kind3, int32_t kind2, int32_t kind4)
    : EditSegmentPopup(node, page, kBaseCommandId, kMenuId)
{
    const bool paired = node && node->IsPaired();
    // The lower ends are asked the same question as the upper ones.
    const bool mayDivide = node && unit && node->CanDivideAtTop(*unit);
    auto sink = [this] { return std::make_unique<SomeContextPopup>(*this); };
    std::unique_ptr<AbschlussPopupFiller> filler;
    int32_t current = 0;
    switch (corner) {
    case kHitUpperEnd:
    case kHitUpperEndLeft:
        filler = std::make_unique<AbschlussPopupFillerLinksOben>(unit, node, paired, mayDivide, sink());
        current = kind1;
        break;
    case kHitLowerEnd:
    case kHitLowerEndLeft:
        filler = std::make_unique<AbschlussPopupFillerLinksUnten>(unit, node, paired, mayDivide, sink(), kind1);
        current = kind2;
        break;
    case kHitUpperEndRight:
        filler = std::make_unique<AbschlussPopupFillerRechtsOben>(unit, node, paired, mayDivide, sink());
        current = kind3;
        break;
    case kHitLowerEndRight:
        filler = std::make_unique<AbschlussPopupFillerRechtsUnten>(unit, node, paired, mayDivide, sink(), kind3);
        current = kind4;
        break;
    default: break;
    }
    // Other corner codes leave the filler null.
    if (filler)
        filler->Fill(current);
}
