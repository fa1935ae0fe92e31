#pragma once
// The document's resources of one kind as handles, and a snapshot of them that, when it goes, deletes
// every class and resource added since it was taken.

#include <cstdint>

#include "hostobjects/objects/VWClass.h"
#include "hostobjects/objects/VWObjectList.h"

class VWResourceList : public VWObjectList {
public:
    explicit VWResourceList(int16_t type);

    int16_t GetResourceType() const { return fType; }
    // Deletes every resource of the list's kind that is not an element of this older list.
    void RemoveAddedSince() const;

private:
    int16_t fType;
};

class VWTextureList : public VWResourceList {
public:
    VWTextureList() : VWResourceList(ObjectType::kTexture) {}
};

class VWHatchList : public VWResourceList {
public:
    VWHatchList() : VWResourceList(ObjectType::kHatch) {}
};

class VWType18List : public VWResourceList {
public:
    VWType18List() : VWResourceList(ObjectType::kWorksheet) {}
};

class VWSymbolDefinitionList : public VWResourceList {
public:
    VWSymbolDefinitionList() : VWResourceList(ObjectType::kSymbolDefinition) {}
};

class VWResourceSnapshot {
public:
    VWResourceSnapshot() = default;
    ~VWResourceSnapshot();
    VWResourceSnapshot(const VWResourceSnapshot&) = delete;
    VWResourceSnapshot& operator=(const VWResourceSnapshot&) = delete;

private:
    VWClasses fClasses;
    VWTextureList fTextures;
    VWHatchList fHatches;
    VWSymbolDefinitionList fSymbolDefinitions;
    VWType18List fType18;
};
