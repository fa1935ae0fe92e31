/*
 * Shows the library scripts as a column of check boxes and runs the ticked ones. The item number
 * ties the parts together: it is the control's id, the offset into the labels and ticks once 10 is
 * taken off, and the case in RunConverterScript, so a new script needs an entry in each.
 * RunResourceConverter loads the settings once, shows the dialog and then calls the scripts; the
 * ticks reach it through the copy made in OnOK.
 */
#include "tools/ResourceConverterDialog.h"

#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"
#include "tools/MaintenanceCommands.h"

namespace {

// The labels of items 10 to 29; item 14's names the collection and comes from the settings.
constexpr const char* kLabels[ConvertDialog::kItemCount] = {
    "List None Generic Solids",
    "Convert Nurbs Curves into Generic Solids",
    "Remove Symbol Definitions and set correct colors",
    "List Symbols containing Symbol Definitions",
    nullptr,
    "List all valid symbols",
    "Remove listed symbols",
    "Replace underscores with dots",
    "Set symbol colors (grey/white)",
    "Group symbol geometry",
    "Texture symbols",
    "GetSymbolColors",
    "Create Loci row",
    "Split Handles and move to new document",
    "Merge seperated documents",
    "Remove Loci row from symbols",
    "List handles where no symbols are available",
    "Duplicate listed symbols",
    "Assign cuttinglistinfo to handles",
    "Delete cuttinglistinfo",
};

}  // namespace

TXString ConvertDialog::Label(int16_t item) const
{
    // The item must lie between 10 and 29, as nothing here checks the offset. Item 14 has offset
    // 4, the null entry, and so takes its text from the settings.
    const char* label = kLabels[size_t(item - kFirstItem)];
    return label ? TXString(label) : fSettings.deleteCollectionLabel;
}

int32_t ConvertDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t d = layouts.CreateLayout("ResourceConverterDialog", false, "OK", "Cancel");
    for (int16_t item = kFirstItem; item <= kLastItem; ++item) {
        layouts.CreateCheckBox(d, item, Label(item));
        // Each later box hangs below the item numbered one less, so the ids must run without a
        // gap.
        if (item == kFirstItem)
            layouts.SetFirstLayoutItem(d, item);
        else
            layouts.SetBelowItem(d, int16_t(item - 1), item, 0, 0);
    }
    return d;
}

void ConvertDialog::OnOK()
{
    for (int16_t item = kFirstItem; item <= kLastItem; ++item)
        fTicked[size_t(item - kFirstItem)] = IsItemChecked(item);
}

void RunConverterScript(int16_t item, const SupplierScriptSettings& settings)
{
    switch (item) {
    case 10: ListNonSolidSymbols(); break;
    case 11: ConvertNurbsToSolids(settings); break;
    case 12: RemoveNestedSymbolsAndSetColors(settings); break;
    case 13: ListSymbolsWithNestedSymbols(); break;
    case 14: DeleteCollectionSymbols(settings); break;
    case 15: ListValidSymbols(settings); break;
    case 16: RemoveListedSymbols(settings); break;
    case 17: ReplaceUnderscoresWithDots(); break;
    case 18: SetSymbolColors(); break;
    case 19: GroupSymbolGeometry(); break;
    case 20: TextureSymbols(settings); break;
    case 21: GetSymbolColors(); break;
    case 22: CreateLociRow(); break;
    case 23: SplitHandlesToDocuments(settings); break;
    case 24: MergeSeparatedDocuments(settings); break;
    case 25: RemoveLociRow(); break;
    case 26: ListHandlesWithoutSymbols(settings); break;
    case 27: DuplicateListedSymbols(settings); break;
    case 28: AssignCuttingListInfo(); break;
    case 29: DeleteCuttingListInfo(); break;
    default: break;
    }
}

void RunResourceConverter()
{
    // The dialog keeps a reference to these settings, so they must outlive it.
    const SupplierScriptSettings settings = SupplierScriptSettings::Load();
    ConvertDialog dialog(settings);
    if (!dialog.Run())
        return;
    // The order counts where one script feeds another: with 17 and 20 ticked, the names already
    // have their dots when the textures are looked up.
    for (int16_t item = ConvertDialog::kFirstItem; item <= ConvertDialog::kLastItem; ++item)
        if (dialog.IsTicked(item))
            RunConverterScript(item, settings);
}

int32_t ResourceConverterCommand()
{
    RunResourceConverter();
    return 0;
}
