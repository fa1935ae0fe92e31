/*
 * Ties the favourites of one front kind to the dialog that owns them and to the defaults kept in
 * the document. The constructors at the end pass the document slot, folder and default file name;
 * all other code is shared. Reading and writing a favourite go straight to the dialog's
 * preferences and do nothing without a dialog.
 */
#include "unitdialogs/frontpanels/FrontElementPresets.h"

#include "hostobjects/records/DocumentPrefData.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/ExternalDialog.h"

namespace {
// Folder and default file names (list 12000).
constexpr int16_t kNameDoors = 20699, kNameDoor = 20681;
constexpr int16_t kNameDrawers = 20762, kNameDrawer = 20682;
constexpr int16_t kNameBlindFronts = 31669, kNameBlindFront = 31671;
}  // namespace

TXString CFrontElementPreset::GetFolder() { return GetNameString(fFolderName); }

TXString CFrontElementPreset::GetDefaultFileName() { return GetNameString(fDefaultName); }

TXString CFrontElementPreset::GetDocumentPresetName(const DocumentPrefData& defaults) { return defaults.GetName(fSlot); }

bool CFrontElementPreset::UsesDocumentPreset(const DocumentPrefData& defaults) { return defaults.GetSwitch(fSlot); }

void CFrontElementPreset::ReadValues(LWFileReader& reader)
{
    if (ExternalDialog* dialog = GetDialog())
        dialog->ReadPreferences(reader);
}

void CFrontElementPreset::WriteValues(LWFileWriter& writer)
{
    if (ExternalDialog* dialog = GetDialog())
        dialog->WritePreferences(writer);
}

// The defaults are loaded afresh on each call. When the result is false, name stays untouched, so
// test the result before using it.
bool CFrontElementPreset::HasDocumentDefault(TXString* name)
{
    if (!DocumentPrefData::ExistsInDocument())
        return false;
    DocumentPrefData defaults;
    defaults.Load();
    if (!defaults.GetSwitch(fSlot))
        return false;
    if (name)
        *name = defaults.GetName(fSlot);
    return true;
}

CFrontPreset::CFrontPreset() : CFrontElementPreset(DocumentPrefData::kDoors, kNameDoors, kNameDoor) {}
CDrawerPreset::CDrawerPreset() : CFrontElementPreset(DocumentPrefData::kDrawers, kNameDrawers, kNameDrawer) {}
CBlindFrontPreset::CBlindFrontPreset()
    : CFrontElementPreset(DocumentPrefData::kBlindFronts, kNameBlindFronts, kNameBlindFront)
{
}
