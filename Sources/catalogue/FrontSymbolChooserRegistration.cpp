/*
 * Registers a chooser that works on a copy of the caller's symbol. The copy replaces the original
 * only after a choice, so a cancelled dialog changes nothing.
 */
#include "catalogue/FrontSymbolChooserRegistration.h"

#include "catalogue/VedoDudazoDialog.h"
#include "database/tables/FrontInsertables.h"
#include "shop/UpdateCheck.h"
#include "unitdialogs/fronteditor/FrontSymbolChooser.h"

void RegisterFrontSymbolChooser()
{
    FrontSymbolChooser::Choose().Register(
        [](FrontSymbolInfo& symbol, double height, double width, double depth, double outlineDepth) {
            CheckForUpdatesIfDue();
            FrontInsertables table(height, width, depth, outlineDepth);
            VedoDudazoAlignmentView view(symbol);
            FrontSymbolInfo chosen = symbol;
            if (!ChooseFrontSymbol(chosen, view, table))
                return false;
            // The alignment is held by the view, so it is added to the chosen symbol last.
            view.GetAlignment(chosen);
            symbol = chosen;
            return true;
        });
}
