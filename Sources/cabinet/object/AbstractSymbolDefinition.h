#pragma once
// Symbols handled alike whether they live in a library file or in the active document, and the guard
// that moves a document object out of the way of a name while a resource of that name comes in.

#include <memory>
#include <vector>

#include "hostobjects/objects/OutlineNode.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// What the symbol roller keeps of a library symbol between runs.
struct SymbolDescription {
    static constexpr size_t kNameMax = 63;
    static constexpr size_t kTextMax = 41;
    TXString name;
    TXString outline;
    WorldRect bounds;
    TXString libraryText;
};
using SymbolDescriptionStore = std::vector<SymbolDescription>;

class AbstractSymbolDefinition {
public:
    virtual ~AbstractSymbolDefinition() = default;
    virtual MCObjectHandle GetHandle() const = 0;
    virtual WorldRect GetExtent() = 0;
    // Null when the definition gives no outline; the caller owns the tree.
    virtual std::unique_ptr<OutlineNode> BuildOutline() const = 0;
    virtual TXString GetName() const = 0;
    virtual AbstractSymbolDefinition* Clone() const = 0;
    // The new object, or null.
    virtual MCObjectHandle Place(const WorldPt& point, double angle) = 0;
    virtual void ShowInHost(int32_t first, int32_t second) const = 0;
    virtual void FillDescription(SymbolDescriptionStore& store) const = 0;
    virtual TXString GetDisplayName() const = 0;

    // Whether the definition is placed as copies of its members rather than as an instance.
    static bool InsertsAsGroup(MCObjectHandle definition);
    // Copies of the members (grouped when more than one) moved to the point and turned by the angle
    // (degrees) in the active layer; null when the definition has no members.
    static MCObjectHandle PlaceMembers(MCObjectHandle definition, const WorldPt& point, double angle);
};

class NameClashGuard {
public:
    // The renaming search gives up after this many candidates and leaves the object as it is.
    static constexpr int kMaxCandidates = 10000;

    explicit NameClashGuard(const TXString& name);
    ~NameClashGuard();
    NameClashGuard(const NameClashGuard&) = delete;
    NameClashGuard& operator=(const NameClashGuard&) = delete;

    bool MovedAside() const { return fMoved != nullptr; }
    // The object that bore the name before, whether or not it could be moved.
    MCObjectHandle GetPrevious() const { return fPrevious; }

private:
    TXString fName;
    MCObjectHandle fPrevious = nullptr;
    MCObjectHandle fMoved = nullptr;
};
