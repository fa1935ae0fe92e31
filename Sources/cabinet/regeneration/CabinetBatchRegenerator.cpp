/*
 * Reloads a folder's presets into the cabinets of a document's symbol list and regenerates them.
 * The command function settles the folder, then a temporary regenerator builds its list on
 * construction and Run takes the items one by one, counting those in which a cabinet was found for
 * the closing message.
 */
#include "cabinet/regeneration/CabinetBatchRegenerator.h"

#include "cabinet/object/KMPIO.h"
#include "core/files/DebugTrace.h"
#include "core/files/FileDialogs.h"
#include "core/text/ResourceStrings.h"
#include "core/settings/WorkshopPreferences.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

CabinetBatchRegenerator::CabinetBatchRegenerator(const TXString& presetFolder) : fPresetFolder(presetFolder)
{
    fItems.BuildSymbolList();
}

void CabinetBatchRegenerator::Run()
{
    const int16_t count = GetItemCount();
    // Items are numbered from 1, both for the list access and in the trace.
    for (int16_t n = 1; n <= count; ++n)
        ProcessItem(fItems.GetResource(n), n);
    Report();
}

MCObjectHandle CabinetBatchRegenerator::FindUnitObject(MCObjectHandle item)
{
    if (!item)
        return nullptr;
    if (KMPIO::IsUnit(item))
        return item;
    IHostDocument& doc = Host().Document();
    if (const MCObjectHandle first = doc.FirstMember(item); first && KMPIO::IsUnit(first))
        return first;
    // The object after the item in its own list is the further candidate.
    if (const MCObjectHandle next = doc.NextObject(item); next && KMPIO::IsUnit(next))
        return next;
    return nullptr;
}

void CabinetBatchRegenerator::ProcessItem(MCObjectHandle item, int16_t number)
{
    const MCObjectHandle cabinet = FindUnitObject(item);
    // Items without a cabinet are passed over uncounted, so the message may read 3 of 5.
    if (!cabinet)
        return;
    DebugTrace("#### KMPIO::Start Regenerate - Item %d of %d", int(number), int(GetItemCount()));
    ReapplyPresets(cabinet);
    // The presets must be loaded before this reset for it to build with the new values. The
    // cabinet goes first, then the item that may contain it.
    Host().Document().ResetObject(cabinet);
    Host().Document().ResetObject(item);
    ++fRegenerated;
    DebugTrace("#### KMPIO::Regenerate Done");
}

void CabinetBatchRegenerator::ReapplyPresets(MCObjectHandle cabinet)
{
    // Folder and name are joined as they are, so the folder must end with a separator: "Presets/"
    // and "Case" give "Presets/Case".
    for (const Preset& preset : kPresets)
        LoadPreset(cabinet, preset.key, fPresetFolder + preset.name);
}

void CabinetBatchRegenerator::LoadPreset(MCObjectHandle cabinet, int32_t key, const TXString& path)
{
    KMPIO::LoadFromPreset(cabinet, key, path);
}

TXString CabinetBatchRegenerator::ReportText() const
{
    return "Items regenerated: " + TXString::FromInt(fRegenerated) + " of " + TXString::FromInt(GetItemCount());
}

void CabinetBatchRegenerator::Report() { ShowInformAlert(ReportText(), TXString()); }

bool RunCabinetBatchRegeneration()
{
    WorkshopPreferences preferences;
    WorkshopPreferencesReader().Read(preferences);
    TXString folder = preferences.GetBatchPresetFolder();
    if (folder.IsEmpty()) {
        folder = ChooseFolder("Regenerate Cabinet Library", "Folder of the presets Case, Main, Back and Material",
                              TXString());
        // Cancelling leaves the preferences unwritten, so the next call asks again.
        if (folder.IsEmpty())
            return false;
        // The separator is added before the folder is stored, so later runs read it back ready for
        // joining.
        if (!folder.EndsWith("\\") && !folder.EndsWith("/"))
            folder += "\\";
        preferences.SetBatchPresetFolder(folder);
        WorkshopPreferencesWriter().WritePreferences(preferences);
    }
    CabinetBatchRegenerator(folder).Run();
    return true;
}
