#pragma once
// One symbol of a symbol roller run: its start position and angle, where it ends and which way the run
// goes on from it. The concrete kinds, which own a symbol definition and the drawing object placed for it,
// live with the roller tool.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class AbstractSymbolDefinition;
class OutlineNode;

// The tool data's snapshot of one roller object. Handles keep the host's handle type.
struct SymbolRollerObjectRecord {
    MCObjectHandle definition = nullptr;
    MCObjectHandle placed = nullptr;
    double x = 0;
    double y = 0;
    double angle = 0;
    WorldPt3 endOffset{0, 0, 0};
    int32_t kind = 0;  // 0 plain, 1 left, 2 right
};
using SymbolRollerObjectRecords = std::vector<SymbolRollerObjectRecord>;

// Width and height of a definition's bounds; a rectangle turned inside out measures 0 by 0 with top 0.
struct SymbolRollerBounds {
    explicit SymbolRollerBounds(const WorldRect& rect);
    double width = 0;
    double height = 0;
    double top = 0;
};

// Turns (x, y) about the centre by degrees counter-clockwise.
WorldPt RotateAbout(const WorldPt& point, const WorldPt& centre, double degrees);

class AbstractSymbolRollerObject {
public:
    AbstractSymbolRollerObject() = default;
    virtual ~AbstractSymbolRollerObject() = default;

    // A new object of the same kind at the position, with a clone of the definition and the same angle.
    virtual AbstractSymbolRollerObject* CloneAt(const WorldPt3& position) const = 0;
    virtual void AppendRecord(SymbolRollerObjectRecords& records) const = 0;
    virtual MCObjectHandle Place() = 0;
    virtual void Remove() = 0;
    virtual void Finish() = 0;
    // Moves the point to where the object ends: the end offset added, then turned about the position.
    virtual void AdvanceToEnd(WorldPt3& point) const;
    // The unit vector the run goes on in (z 0).
    virtual WorldPt3 GetDirection() const;
    virtual double GetDirectionAngle() const = 0;
    virtual double GetAngle() const { return fAngle; }
    virtual TXString GetName() const = 0;
    virtual WorldPt3 GetPosition() const { return fPosition; }
    virtual WorldRect GetBounds() const = 0;
    virtual AbstractSymbolDefinition* GetDefinition() const = 0;
    virtual bool HasDefinition() const = 0;
    virtual WorldPt3 GetEndOffset() const = 0;
    // (width, -height); unset without a definition.
    virtual WorldPt3 GetCornerOffset() const;
    // (width, top of the bounds, 0); zero without a definition.
    virtual WorldPt3 GetRunOffset() const;
    // The definition's outline tree; the caller owns it.
    virtual std::unique_ptr<OutlineNode> GetOutlineSpec() const = 0;
    virtual void AddToThumbnailPopup(int32_t dialog, int16_t item) const = 0;
    // What tells two definitions apart for the outline cache.
    virtual TXString GetKey() const = 0;

protected:
    WorldPt3 fPosition;  // unset
    double fAngle = 0;
};
