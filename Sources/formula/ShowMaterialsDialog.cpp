/*
 * Lets the user choose objects with or without a material and the object kinds to ignore, showing
 * how many objects each choice covers. CreateLayout builds the controls and ties each kind to its
 * check box, LoadValues then fills them from the saved settings, and DispatchEvent keeps filter
 * and counts in step with the ticks. OnOK saves the settings, after which ShowObjectsWithMaterials
 * has the filter select the objects.
 */
#include "formula/ShowMaterialsDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "formula/MaterialSelectionFilter.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {
// LoadValues reads this file and OnOK writes it, so both must use the same name.
const char* const kSettings = "ShowMaterials.txt";
}  // namespace

TXString ShowMaterialsDialog::CountText(int32_t count)
{
    // Without objects the label stands alone, with no zero behind it.
    if (count <= 0)
        return TXString();
    // A count of 1 takes the singular text, 5 the plural one with 5 in place of %d.
    TXString text = GetDialogControlString(count == 1 ? kCtlObjectCountOne : kCtlObjectCountMany);
    text.ReplaceExact("%d", TXString::FromInt(count).view());
    return text + "     ";
}

int32_t ShowMaterialsDialog::CreateLayout()
{
    IHostLayoutDialogs& host = Host().LayoutDialogs();
    const int32_t id = host.CreateLayout(GetDialogTitleString(kTitleShowMaterials), false,
                                         GetDialogControlString(kCtlSelect), GetDialogControlString(kCtlCancel));
    SetDialogId(id);
    host.CreateGroupBox(id, kChoiceGroup, TXString(), false);
    // Must come before the radio buttons, whose labels contain the counts.
    fFilter.CountObjects();
    host.CreateRadioButton(id, kWithMaterial, GetDialogControlString(kCtlObjectsWithMaterial) +
                                                  CountText(fFilter.GetWithMaterialCount()));
    host.SetFirstGroupItem(id, kChoiceGroup, kWithMaterial);
    host.CreateRadioButton(id, kWithoutMaterial, GetDialogControlString(kCtlObjectsWithoutMaterial) +
                                                     CountText(fFilter.GetWithoutMaterialCount()));
    host.SetBelowItem(id, kWithMaterial, kWithoutMaterial, 0, 0);
    host.CreateGroupBox(id, kIgnoreGroup, GetDialogControlString(kCtlIgnore), true);
    for (int32_t i = 0; i < fFilter.GetKindCount(); ++i) {
        // Boxes are numbered from kFirstKind in the filter's order. LoadValues and DispatchEvent
        // rely on the same numbering.
        const auto box = static_cast<int16_t>(kFirstKind + i);
        host.CreateCheckBox(id, box, fFilter.GetKindName(i));
        if (i == 0)
            host.SetFirstGroupItem(id, kIgnoreGroup, box);
        else
            host.SetBelowItem(id, static_cast<int16_t>(box - 1), box, 0, 0);
        // Tells the filter which box stands for the kind; IsKindChecked and SetKindChecked are
        // later asked by box number.
        fFilter.SetKindControl(i, box);
    }
    host.SetFirstLayoutItem(id, kChoiceGroup);
    host.SetBelowItem(id, kChoiceGroup, kIgnoreGroup, 0, 0);
    return id;
}

void ShowMaterialsDialog::ShowCounts()
{
    fFilter.CountObjects();
    SetItemText(kWithMaterial,
                GetDialogControlString(kCtlObjectsWithMaterial) + CountText(fFilter.GetWithMaterialCount()));
    SetItemText(kWithoutMaterial,
                GetDialogControlString(kCtlObjectsWithoutMaterial) + CountText(fFilter.GetWithoutMaterialCount()));
}

void ShowMaterialsDialog::LoadValues()
{
    {
        DialogPreferencesReader reader(kSettings);
        ReadDialogSize(reader);
        fFilter.ReadSettings(reader);
    }
    for (int32_t i = 0; i < fFilter.GetKindCount(); ++i) {
        const auto box = static_cast<int16_t>(kFirstKind + i);
        SetItemChecked(box, fFilter.IsKindChecked(box));
    }
    // The layout's radio buttons are independent: show the choice that OK would take.
    SetItemChecked(kWithMaterial, fFilter.GetOption());
    SetItemChecked(kWithoutMaterial, !fFilter.GetOption());
    // The labels were made before the saved settings were read, so the counts are taken again.
    ShowCounts();
}

void ShowMaterialsDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The item goes to the base by reference, so the tests below see whatever value the base
    // leaves in it.
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (item == kWithMaterial || item == kWithoutMaterial) {
        SetItemChecked(kWithMaterial, item == kWithMaterial);
        SetItemChecked(kWithoutMaterial, item == kWithoutMaterial);
    } else if (item >= kFirstKind && item < kFirstKind + fFilter.GetKindCount()) {
        const auto box = static_cast<int16_t>(item);
        // The tick reaches the filter at once, because the recount depends on it. After Cancel
        // nothing is saved or selected.
        fFilter.SetKindChecked(box, IsItemChecked(box));
        ShowCounts();
    }
}

void ShowMaterialsDialog::OnOK()
{
    // The radio choice is handed to the filter only here; the kinds are already up to date.
    fFilter.SetOption(IsItemChecked(kWithMaterial));
    DialogPreferencesWriter writer(kSettings, true);
    WriteDialogSize(writer);
    fFilter.WriteSettings(writer);
}

void ShowMaterialsDialog::ReadDialogSize(DialogPreferencesReader& reader)
{
    LayoutManagerDialog::ReadDialogSize(reader);
}

void ShowMaterialsDialog::WriteDialogSize(DialogPreferencesWriter& writer)
{
    LayoutManagerDialog::WriteDialogSize(writer);
}

void ShowObjectsWithMaterials()
{
    // Declared before the dialog that is given it, so it is destroyed after it.
    MaterialSelectionFilter filter;
    ShowMaterialsDialog dialog(filter);
    if (dialog.Run())
        filter.SelectObjects();
}
