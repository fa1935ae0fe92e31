#pragma once
// The set of textures of the current document that objects are given textures from. So far it assigns a
// texture of the document by name; the set itself (listing, sorting, importing) is not kept yet.

#include <cstdint>

#include "core/Singleton.h"
#include "sdk/MCObjectHandle.h"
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

private:
    ZURuraveVivazazu() { RegisterSingleton(this); }
    static ZURuraveVivazazu* sInstance;
};
