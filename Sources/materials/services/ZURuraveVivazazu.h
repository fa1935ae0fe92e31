#pragma once
// The set of textures of the current document that objects are given textures from, sorted by name.
// Importing a missing texture from the libraries is not kept yet.

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXStringArray.h"
#include "sdk/TXString.h"

class ZURuraveVivazazu : public Singleton {
public:
    // Created and registered on first use; destroyed with the other singletons or on a document change.
    static ZURuraveVivazazu* GetInstance();
    static void DestroyInstance();
    ~ZURuraveVivazazu() override = default;
    void ClearInstance() override { sInstance = nullptr; }
    EDocumentRank GetDocumentRank() const override { return kDocumentRankClosetTextures; }

    // Gives the object's part the document's texture of that name (case ignored); false, and the object
    // unchanged, when the document has none.
    bool ApplyTexture(MCObjectHandle object, const TXString& name, int16_t part);

    void Clear();
    // Appends the textures of the document's resource containers, then sorts.
    void Load();
    // Ascending by name, case ignored; the indexes move with their names.
    void Sort();
    int32_t GetCount() const { return int32_t(fIndexes.size()); }
    // Empty outside 0..count-1.
    TXString GetTextureName(int32_t position) const;
    // Appends the document's texture of that name, when there is one.
    void AddTexture(const TXString& name);

private:
    ZURuraveVivazazu()
    {
        RegisterSingleton(this);
        Load();
    }
    static ZURuraveVivazazu* sInstance;
    std::vector<int32_t> fIndexes;
    TXStringArray fNames;
};
