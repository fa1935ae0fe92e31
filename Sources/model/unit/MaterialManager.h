#pragma once
// A cabinet unit's material set: one material entry per part kind that carries a material, a saved copy
// of most of them for the material dialog's cancel, and a description. Read from and written to material
// files, stored on the unit object one carrier per entry, mirrored with the unit.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/materials/MaterialTemplate.h"
#include "sdk/TXString.h"

class CADObject;
class CabinetUnit;
class ConstructionGroupRef;
class DataObject;
class LWFileReader;
class LWFileWriter;

// The part kinds the material exchange applies, and the name of the set it applies: the name (at most
// 63 characters, then its zero), one more zero byte, then one flag per part kind 0 to 73 (1 change it).
struct MaterialExchangeSelection {
    static constexpr int16_t kKindCount = 74;
    static constexpr size_t kNameLength = 63;
    char name[65] = {};
    uint8_t flags[kKindCount];

    // The name empty, every flag 1.
    MaterialExchangeSelection();
    bool IsSelected(int16_t kind) const { return kind >= 0 && kind < kKindCount && flags[kind] != 0; }
    // Kinds outside 0..73 are ignored.
    void SetSelected(int16_t kind, bool selected)
    {
        if (kind >= 0 && kind < kKindCount)
            flags[kind] = selected ? 1 : 0;
    }
    // Cut to kNameLength characters.
    void SetName(const TXString& text);
};
static_assert(offsetof(MaterialExchangeSelection, flags) == 65 && sizeof(MaterialExchangeSelection) == 139,
              "the colour table reads the flags behind the name");

class MaterialManager {
public:
    static constexpr int32_t kEntryCount = 69;
    static constexpr int32_t kSavedCount = 66;
    static constexpr int32_t kDescriptionSize = 256;
    // Record bytes of stored versions 203 to 205; every other version holds the whole record.
    static constexpr int32_t kShortRecordLength = 1376;
    // Stored versions from this one on carry the NC info behind the record.
    static constexpr int16_t kFirstNCInfoVersion = 204;

    // With loadDefaults the favourites' material file is read (its open failure alerts).
    explicit MaterialManager(bool loadDefaults);
    ~MaterialManager();
    MaterialManager(const MaterialManager&) = delete;
    MaterialManager& operator=(const MaterialManager&) = delete;

    // None for kinds 4, 12, 21 and every number outside 0..71. The entry leaves carrying its kind.
    MaterialTemplate* GetEntry(int16_t partKind);
    // The entry a part-kind reference names: a user-named kind's is its unit group's (read from the
    // group's file when not cached yet), any other the entry of its number.
    MaterialTemplate* GetEntry(const ConstructionGroupRef& reference);
    void SetEntry(int16_t partKind, const MaterialTemplate& source);
    // True when the boards table holds an order number for the entry's board.
    bool HasBoardSupplierId(const ConstructionGroupRef& reference);
    // The entry's board; `text` unchanged for a reference without an entry.
    void GetBoardArticleNo(const ConstructionGroupRef& reference, TXString& text);
    // The board that replaces the entry's board at that thickness (see GetBoardIdForThickness); empty for
    // a reference without an entry.
    TXString FindBoardForThickness(const ConstructionGroupRef& reference, double thickness);
    TXString FindBoardForThickness(int16_t partKind, double thickness);
    // The entry takes the board of its group with that thickness; none found leaves it unchanged.
    void ChangeBoardThickness(double thickness, const ConstructionGroupRef& reference);
    void ChangeBoardThickness(double thickness, int16_t partKind);
    void CopyEntry(int16_t target, int16_t source);
    static void SwapEntries(MaterialTemplate& a, MaterialTemplate& b);

    void Mirror();
    // Entries never filled take the entry that stands for them.
    void FillUnsetEntries();
    void SaveCopy();
    void RestoreCopy();
    void SetFromDefaults(bool flag);
    bool IsFromDefaults() const;

    const char* GetDescription() const { return fDescription; }
    void SetDescription(const TXString& text);

    // ---- material files ----
    void Read(LWFileReader& reader, const MaterialExchangeSelection* selection = nullptr);
    void Write(LWFileWriter& writer);
    void ReadEntryIfSelected(LWFileReader& reader, const MaterialExchangeSelection* selection, int16_t partKind,
                             const TXString& key, const TXString& groupKey, const TXString& thirdKey);
    static void ReadEntry(LWFileReader& reader, MaterialTemplate& entry, const TXString& key,
                          const TXString& groupKey, const TXString& thirdKey);
    // One part kind's entry as Read reads it (its own key, then the keys that stand for it); false, the
    // entry unchanged, for a kind the set holds no entry of.
    static bool ReadKindEntry(LWFileReader& reader, int16_t partKind, MaterialTemplate& entry);
    static void LookupField(LWFileReader& reader, const TXString& key, const TXString& groupKey,
                            const TXString& fieldKey, TXString& value, const TXString& thirdKey, bool umlautRetry);
    static void LookupFieldWithAlternative(LWFileReader& reader, const TXString& key, const TXString& groupKey,
                                           const TXString& fieldKey, const TXString& secondFieldKey, TXString& value,
                                           const TXString& thirdKey, bool umlautRetry);

    // ---- entries on the unit object ----
    void WriteToObject(const CADObject& unitObject);
    std::optional<DataObject> CreateEntryObject(int16_t partKind);
    void ReadEntryFromObject(const DataObject& carrier, CabinetUnit* unit);
    static int32_t GetRecordLength(int16_t version);

private:
    std::array<MaterialTemplate, kEntryCount> fEntries;
    std::array<MaterialTemplate, kSavedCount> fSaved;
    char fDescription[kDescriptionSize] = {};
};
