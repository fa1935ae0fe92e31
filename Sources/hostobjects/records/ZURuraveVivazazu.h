#pragma once
// The set of textures of the current document that objects are given textures from, sorted by name;
// a texture the document lacks is imported from the texture libraries.

#include <cstdint>
#include <vector>

#include "core/settings/Singleton.h"
#include "hostobjects/objects/CADTextureHandler.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXStringArray.h"
#include "sdk/TXString.h"

class ZURuraveVivazazu : public CADTextureHandler, public Singleton {
public:
    // Created and registered on first use; destroyed with the other singletons or on a document change.
    static ZURuraveVivazazu* GetInstance();
    static void DestroyInstance();
    ~ZURuraveVivazazu() override = default;
    void ClearInstance() override { sInstance = nullptr; }
    EDocumentRank GetDocumentRank() const override { return kDocumentRankClosetTextures; }

    // Gives the object's part the texture of that name from the set (case ignored); the common text
    // "'Texture via Class'" gives the class's texture. False, and the object unchanged, for a name the set
    // does not hold.
    bool ApplyTexture(MCObjectHandle object, const TXString& name, int16_t part);
    // Part 0 of the object takes the texture at that position; false outside the set.
    bool SetTextureAt(MCObjectHandle object, int32_t position);

    void Clear();
    // Appends the textures of the document's resource containers, then sorts.
    void Load() override;
    // Ascending by name, case ignored; the indexes move with their names.
    void Sort() override;
    int32_t GetCount() const override { return int32_t(fIndexes.size()); }
    TXString GetTextureName(int32_t position) const override;
    bool Contains(const TXString& name) const;
    // Appends the document's texture of that name, when there is one.
    void AddTexture(const TXString& name);
    // The name, usable on objects: present in the set, or imported from the texture libraries and appended
    // at the end (not sorted again). Empty for "IGNORE" (any case) and for a texture no library holds.
    TXString ResolveTexture(const TXString& name);
    // True when the document holds a texture, found as Load finds them.
    static bool DocumentHasTextures();

private:
    ZURuraveVivazazu()
    {
        RegisterSingleton(this);
        Load();
    }
    int32_t PositionOf(const TXString& name) const;

    static ZURuraveVivazazu* sInstance;
    std::vector<int32_t> fIndexes;
    TXStringArray fNames;
};
