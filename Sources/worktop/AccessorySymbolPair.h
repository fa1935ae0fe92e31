#pragma once
// A worktop accessory's symbol and its "-S" companion (which carries the NC objects of the cut-out),
// looked up once in the document, and what placement and cutting ask of them.

#include <cstdint>

#include "LWNCBoards/machinings/XPIOPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "sdk/TXString.h"

class AccessorySymbolPair {
public:
    explicit AccessorySymbolPair(const TXString& name);

    const TXString& GetName() const { return fName; }
    const VWObjectHandle& GetSymbol() const { return fSymbol; }
    const VWObjectHandle& GetCompanion() const { return fCompanion; }

    // The companion holds a contour whose start depth is clearly above 0.
    bool HasCutContour() const;
    // The start depth of the contour CollectCutContour keeps; 0 without one.
    double GetContourStartDepth() const;
    // Copies the last qualifying contour of the companion (contours in groups at any depth count) into
    // target; target stays as it was when there is none.
    void CollectCutContour(XPIOPolyLine& target) const;
    // The symbol's top lies at the sunk marker height (-100) or the connector marker height (-200).
    bool IsSunkSymbol() const;
    bool IsConnectorSymbol() const;
    // Top z minus bottom z of the symbol; 0 without symbol.
    double GetSymbolHeight() const;

private:
    bool HasTopAt(double height) const;

    TXString fName;
    VWObjectHandle fSymbol;
    VWObjectHandle fCompanion;
};
