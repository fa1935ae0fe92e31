#pragma once
// The three textures (two large faces, narrow faces) of every board kind 0..73 of a unit, from the
// configured colour set and the kind keys of the material favourites, and the face appearance of a
// board's body built from them.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "bodies/BoxBodyBase.h"
#include "model/unit/Texture.h"
#include "sdk/IHostDocument.h"
#include "sdk/TXString.h"

class BasicParser;
class CADObject;
class ConstructionGroupRef;
class UnitGroup;
class LWFileReader;

class PartColorTable {
public:
    static constexpr int16_t kKindCount = 74;
    static constexpr int32_t kSlotCount = kKindCount * 3;
    // At most this many record lines still count as the old layout.
    static constexpr int32_t kOldLayoutLines = 102;

    // The configured colour set, then the favourites' kind textures.
    PartColorTable();
    // The same, read once per catalogue read run: the units of a list share what it read. Outside a run
    // (a regeneration) it is parsed again only when a byte of its files or where they lie has changed.
    static std::unique_ptr<PartColorTable> Configured();
    // How often Configured parsed the files, for the tests.
    static uint64_t ConfiguredParses();
    explicit PartColorTable(const TXString& colorSetName);

    void ResetTextures();
    // False, and the slots unchanged, when the file could not be read.
    bool ReadColorSet(const TXString& fileName, bool report);
    // The record lines of an open colour set into the slots; answers how many were read.
    int32_t ReadColorSetLines(BasicParser& reader);
    void ApplyOldLayout(const std::vector<Texture>& oldEntries);
    void CopyTextures(const std::vector<Texture>& textures);
    // Empty name: "Material.txt". A selection, when given, holds one byte per kind from byte 65 on.
    void ReadTexturesFromFavorites(const TXString& fileName, const std::vector<uint8_t>* selection, bool report);
    void ReadTextures(LWFileReader& reader, const std::vector<uint8_t>* selection);
    void ReadKindTextures(const std::vector<uint8_t>* selection, LWFileReader& reader, int16_t kind, const TXString& key);

    // Kinds outside 0..73 have no slots: they answer a new body's appearance. The answer is this
    // table's member, changed by the next call: callers copy it.
    const BoxBodyBase& GetBodyAppearance(int16_t kind, bool mirrored);
    // A user-named group's appearance is its unit group's (made from the group's file when not cached);
    // any other that of its kind, not mirrored. Copy the answer, as with GetBodyAppearance.
    const BoxBodyBase& GetGroupAppearance(const ConstructionGroupRef& group);
    // T1, T2 and T3 of the kind become the group's textures 0, 1 and 2.
    void ApplyKindTexturesToGroup(UnitGroup& group, int16_t kind) const;
    void SetFlag(uint8_t option) { fOption = option; }
    uint8_t GetFlag() const { return fOption; }
    // Kinds outside 0..73: nothing is copied.
    void GetKindTextures(int16_t kind, Texture& t1, Texture& t2, Texture& t3) const;
    void SetKindTextures(int16_t kind, const Texture& t1, const Texture& t2, const Texture& t3);
    void InsertTexture(const Texture& stored);
    void WriteTexturesToObject(const CADObject& object) const;
    bool WriteColorSet(const TXString& fileName) const;
    // Imports every texture the slots name that the document lacks.
    void ImportTextures() const;

    int32_t GetCount() const { return fCount; }
    // Before a unit reads its texture records: the count tells whether any were read.
    void ResetCount() { fCount = 0; }
    const Texture& GetTexture(int32_t slot) const { return fTextures[size_t(slot)]; }
    const std::vector<Texture>& GetTextures() const { return fTextures; }

private:
    // The configured colour set (null or unread: none) and the favourites' kind textures into the slots.
    void ReadConfigured(BasicParser* colorSet, LWFileReader& favourites);
    static bool IsKind(int16_t kind) { return kind >= 0 && kind < kKindCount; }

    int32_t fCount = 0;
    std::vector<Texture> fTextures;
    uint8_t fOption = 0;
    BoxBodyBase fAppearance;
};

// For each face: 0 (T1), 1 (T2) or 2 (T3, a narrow face).
std::array<int16_t, 6> GetFaceTextureSources(int32_t kind, bool mirrored);
ObjectColors MakeFaceColorSet(uint8_t colorIndex, uint8_t pen);
// The texture key of a board kind; empty for a kind without one.
TXString GetKindTextureKey(int16_t kind);
