#pragma once
// Brings a library of cabinet symbols up to new standard values in one run: the interior, carcass, back
// and material presets of one preset folder are loaded anew into every cabinet found among the
// document's symbol definitions, each cabinet is regenerated, and a message counts the regenerated ones.

#include <cstdint>

#include "cabinet/object/DocumentSymbols.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CabinetBatchRegenerator {
public:
    // One preset file of the folder and the sub-model it is loaded into (high word of the key).
    struct Preset {
        const char* name;  // ".txt" is appended when loading
        int32_t key;
    };
    // In the order of loading: a later preset wins where two set the same value.
    static constexpr Preset kPresets[4] = {
        {"Case", 0x20000}, {"Main", 0x800000}, {"Back", 0x40000}, {"Material", 0x400000}};

    // presetFolder: the folder's path ending with a separator.
    explicit CabinetBatchRegenerator(const TXString& presetFolder);
    virtual ~CabinetBatchRegenerator() = default;

    // Every item of the list in order, then the message.
    void Run();
    void ProcessItem(MCObjectHandle item, int16_t number);
    // The item when it is a cabinet, else its first member, else the object after the item in its list;
    // null when none of them is one.
    static MCObjectHandle FindUnitObject(MCObjectHandle item);
    void ReapplyPresets(MCObjectHandle cabinet);
    // "Items regenerated: <n> of <count>".
    void Report();

    int16_t GetRegeneratedCount() const { return fRegenerated; }
    int16_t GetItemCount() const { return int16_t(fItems.GetCount()); }
    TXString ReportText() const;

protected:
    virtual void LoadPreset(MCObjectHandle cabinet, int32_t key, const TXString& path);

private:
    CDocumentResourceList fItems;
    TXString fPresetFolder;
    int16_t fRegenerated = 0;
};

// The menu command: the preset folder of the workshop preferences (setting "BatchPresetFolder"), asked for
// once and kept there; false when none was chosen.
bool RunCabinetBatchRegeneration();
