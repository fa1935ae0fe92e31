#pragma once
// A light copy of an object's outline: a tree of point lists (leaves) and groups, its compact text
// form, the per-object cache the symbol roller keeps, and the unit and frame checks of commands.

#include <cstdint>
#include <memory>
#include <vector>

#include "hostobjects/pio/SymbolRollerObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// Siblings own the nodes behind them and groups their children: whoever holds the root owns the tree.
class OutlineNode {
public:
    static std::unique_ptr<OutlineNode> NewLeaf();
    static std::unique_ptr<OutlineNode> NewGroup();

    bool IsGroup() const { return fGroup; }
    OutlineNode* GetNext() const { return fNext.get(); }
    OutlineNode* GetFirstChild() const { return fChildren.get(); }
    const std::vector<WorldPt3>& GetPoints() const { return fPoints; }

    void SetFirstChild(std::unique_ptr<OutlineNode> node);
    // Links the node directly behind this one; what followed this one follows the node.
    void InsertAfter(std::unique_ptr<OutlineNode> node);
    std::unique_ptr<OutlineNode> DetachNext() { return std::move(fNext); }
    std::unique_ptr<OutlineNode> DetachFirstChild() { return std::move(fChildren); }

    // The vertices of a 2-D or 3-D polygon; a closed one repeats its first vertex at the end.
    void FillFromObject(MCObjectHandle object);
    void FillFromList(const std::vector<WorldPt3>& points) { fPoints = points; }
    // Restarts the rectangle at (0, 0, 0, 0) and widens it by every point of this node and below.
    void Bounds(WorldRect& rect) const;
    // Draws every point list as tool feedback, moved by the offset and turned about it (degrees).
    void Draw(const WorldPt& offset, double angle) const;
    TXString ToText() const;

private:
    OutlineNode() = default;
    void Widen(WorldRect& rect) const;

    std::unique_ptr<OutlineNode> fNext;
    std::vector<WorldPt3> fPoints;
    bool fGroup = false;
    std::unique_ptr<OutlineNode> fChildren;
};

// The outline tree of one roller object, rebuilt when the object's key changes. Copies share the tree.
class ObjectCache {
public:
    static constexpr size_t kNameMax = 41;

    void Init();
    void CopyFrom(const ObjectCache& other) { *this = other; }
    void CopyTo(ObjectCache& other) const { other = *this; }
    void Refresh(const AbstractSymbolRollerObject& object);
    void Release();
    // Leaves the rectangle unchanged without a tree.
    void GetBounds(WorldRect& rect) const;
    void Draw(const WorldPt& offset, double angle) const;

    const TXString& GetName() const { return fName; }
    const OutlineNode* GetTree() const { return fTree.get(); }

private:
    TXString fName;
    std::shared_ptr<OutlineNode> fTree;
};

// The text form of an outline tree: "P" and points "(x; y; z)", groups in "[" "]".
class ObjectOutlineSpec {
public:
    ObjectOutlineSpec() = default;
    explicit ObjectOutlineSpec(const TXString& text) : fText(text) {}
    virtual ~ObjectOutlineSpec() = default;

    TXString GetText() const { return fText; }
    // The outer node of the text, or null when the text holds none. Parsing stops at the end of the text
    // or at the first character that belongs to no token.
    std::unique_ptr<OutlineNode> Parse();
    // Leaves the rectangle unchanged when the text holds no outline.
    void GetBounds(WorldRect& rect) const;

protected:
    TXString fText;

private:
    enum Token { kP, kOpen, kClose, kParenOpen, kParenClose, kNumber, kSemicolon, kEnd };

    void NextToken();
    std::unique_ptr<OutlineNode> ReadLeaf();
    // Reads nodes while the token starts one; the first goes into the holder, the others behind it.
    void ReadNodes(OutlineNode* parentGroup, std::unique_ptr<OutlineNode>& first, OutlineNode*& last);

    size_t fCursor = 0;
    bool fParsing = false;
    Token fToken = kEnd;
    WorldPt3 fPoint{0, 0, 0};
    double fNumber = 0;
};

// A closed rectangle from the origin to the right and downwards.
class SymbolBoundsCache : public ObjectOutlineSpec {
public:
    SymbolBoundsCache(double width, double height);
};

// Keeps the host's drawing settings 250 and 260 and puts them back when it goes.
class SymbolRollerToolDrawContext {
public:
    SymbolRollerToolDrawContext();
    virtual ~SymbolRollerToolDrawContext();
    SymbolRollerToolDrawContext(const SymbolRollerToolDrawContext&) = delete;
    SymbolRollerToolDrawContext& operator=(const SymbolRollerToolDrawContext&) = delete;

private:
    int16_t fSetting250 = 0;
    int16_t fSetting260 = 0;
};

class SymbolRollerFeedbackContext : public SymbolRollerToolDrawContext {};

// Object kind checks of commands that look for cabinet units.
bool HasUnitRecords(MCObjectHandle object);
bool FindUnitOrFrame(MCObjectHandle object, MCObjectHandle& found);
bool IsUnitOrFrame(MCObjectHandle object);
bool FindUnitAmongMembers(MCObjectHandle container, MCObjectHandle& found);
bool FindUnitInList(MCObjectHandle start, MCObjectHandle& found);
