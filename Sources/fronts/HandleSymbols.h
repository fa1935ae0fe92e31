#pragma once
// Handle symbols of the document: their bounding cube and the cutting-list record on the symbol (or on
// an object inside it). A record of part kind 1022 marks a handle profile; its article id is the key.

#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class SymbolExtent {
public:
    // Looks the named symbol definition up; a missing symbol gives an empty extent.
    explicit SymbolExtent(const TXString& name);

    const TXString& GetName() const { return fName; }
    const WorldCube& GetCube() const { return fCube; }
    bool IsEmpty() const { return fCube.IsEmpty(); }
    // Both z bounds within 0.1 of 0: a handle-strip profile.
    bool IsFlat() const;
    // The first and third sizes differ by at most 5: a knob. Never for an empty extent.
    bool IsSquare() const;
    // The cube's sizes along x, y and z; 0 for an empty extent.
    double GetFirstSize() const { return IsEmpty() ? 0.0 : fCube.maxX - fCube.minX; }
    double GetSecondSize() const { return IsEmpty() ? 0.0 : fCube.maxY - fCube.minY; }
    double GetThirdSize() const { return IsEmpty() ? 0.0 : fCube.maxZ - fCube.minZ; }
    const TXString& GetArticleNumber() const { return fArticleNumber; }
    bool HasRecord() const { return fHasRecord; }
    int16_t GetPartKind() const { return fPartKind; }

private:
    TXString fName;
    WorldCube fCube;
    TXString fArticleNumber;
    bool fHasRecord = false;
    int16_t fPartKind = 0;
};

constexpr int16_t kHandleProfilePartKind = 1022;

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
