#pragma once
// Handle symbols of the document: their bounding cube and the cutting-list record on the symbol (or on
// an object inside it). A record of part kind 1022 marks a handle profile; its article id is the key.

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// The cube of an instance of the named definition placed at the origin, measured as the handle placement
// measures a placed handle; the empty cube when no instance can be placed. The instance does not stay.
WorldCube GetSymbolBounds(const TXString& name);
// Readies a freshly placed handle instance for measuring as the handle placement does: unturned, unmoved.
void HandleDefinitionProcess(MCObjectHandle instance);
// A placed handle's own extent: its definition's cube, so that the containers it sits in do not count.
WorldCube HandleInstanceBounds(MCObjectHandle instance);

class SymbolExtent {
public:
    static constexpr size_t kNameSize = 256;

    // Names longer than 255 bytes are cut; a missing symbol gives an empty extent.
    explicit SymbolExtent(const TXString& name);

    TXString GetName() const { return TXString(fName); }
    const WorldCube& GetCube() const { return fCube; }
    bool HasBounds() const { return !fCube.IsEmpty(); }
    // Both z bounds less than 0.1 from 0: a handle-strip profile.
    bool IsFlat() const;
    // The sizes along x and z differ by at most 5: a knob. Never for an empty extent.
    bool IsSquareInXZ() const;
    bool IsNotSquareInXZ() const { return !IsSquareInXZ(); }
    // The cube's sizes along x, y and z; 0 for an empty extent.
    double GetFirstSize() const { return HasBounds() ? fCube.maxX - fCube.minX : 0.0; }
    double GetSecondSize() const { return HasBounds() ? fCube.maxY - fCube.minY : 0.0; }
    double GetThirdSize() const { return HasBounds() ? fCube.maxZ - fCube.minZ : 0.0; }
    const TXString& GetArticleNumber() const { return fArticleNumber; }
    bool HasRecord() const { return fHasRecord; }
    int16_t GetPartKind() const { return fPartKind; }

private:
    char fName[kNameSize] = {};
    WorldCube fCube;
    TXString fArticleNumber;
    bool fHasRecord = false;
    int16_t fPartKind = 0;
};

constexpr int16_t kHandleProfilePartKind = 1022;

// The drawing's symbol definition of the handle name (given in the files' character set); null when the
// drawing has none.
MCObjectHandle FindHandleDefinition(const TXString& name);

// True when the named symbol exists and carries a handle-profile record; the key is its article id.
bool IsHandleProfileSymbol(const TXString& name, TXString& key);

struct HandleProfileRow {
    // Numeric columns 1 to 6.
    double values[6] = {};
    // Text column 2.
    TXString text;
};
bool FindHandleProfileRow(const TXString& key, HandleProfileRow& row);

struct HandleCatalogueRow {
    TXString description;
    TXString orderNumber;
    TXString supplier;
};
// In the handle-profile table when profile, else in the handle table.
bool FindHandleCatalogueRow(const TXString& key, bool profile, HandleCatalogueRow& row);
