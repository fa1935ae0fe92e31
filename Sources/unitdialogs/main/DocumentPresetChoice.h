#pragma once
// The preset popup of a unit dialog while it uses the document preset.

#include "dialogs/ExternalDialog.h"
#include "dialogs/Preset.h"
#include "hostobjects/records/DocumentPrefData.h"

// Shows the document's preset of the dialog's element in the popup, or its first entry when the document
// names none.
inline void ShowDocumentPresetChoice(ExternalDialog& dialog, CPreset& preset, int popupId)
{
    DocumentPrefData defaults;
    defaults.Load();
    const TXString name = preset.GetDocumentPresetName(defaults);
    if (name.IsEmpty())
        dialog.SelectComboIndex(popupId, 0);
    else
        dialog.SelectComboText(popupId, name);
}
