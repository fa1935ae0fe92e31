#include "hostobjects/objects/OutlineNode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "hostobjects/records/LoadUnitFromObject.h"
#include "core/files/DebugTrace.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTools.h"

namespace {

constexpr uint32_t kUnitRecordTag = MakeTag('F', 'R', 'C', 'L');
constexpr int16_t kDrawSetting250 = 250;
constexpr int16_t kDrawSetting260 = 260;
constexpr const char* kFrameName = "LW Frame";
constexpr const char* kWorktopName = "LW Worktop";

}  // namespace

std::unique_ptr<OutlineNode> OutlineNode::NewLeaf() { return std::unique_ptr<OutlineNode>(new OutlineNode()); }

std::unique_ptr<OutlineNode> OutlineNode::NewGroup()
{
    std::unique_ptr<OutlineNode> node(new OutlineNode());
    node->fGroup = true;
    return node;
}

void OutlineNode::SetFirstChild(std::unique_ptr<OutlineNode> node) { fChildren = std::move(node); }

void OutlineNode::InsertAfter(std::unique_ptr<OutlineNode> node)
{
    if (!node)
        return;
    OutlineNode* tail = node.get();
    while (tail->fNext)
        tail = tail->fNext.get();
    tail->fNext = std::move(fNext);
    fNext = std::move(node);
}

void OutlineNode::FillFromObject(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    const bool is3D = doc.GetObjectType(object) == ObjectType::kPolygon3D;
    const int16_t vertices = doc.GetVertexCount(object);
    const int count = vertices + ((vertices > 0 && doc.IsClosed(object)) ? 1 : 0);
    fPoints.clear();
    for (int i = 1; i <= count; ++i) {
        const int16_t index = static_cast<int16_t>(i > vertices ? 1 : i);
        if (is3D) {
            WorldPt3 p(0, 0, 0);
            doc.Get3DVertex(object, index, p);
            fPoints.push_back(p);
        } else {
            WorldPt p(0, 0);
            int16_t kind = 0;
            double radius = 0;
            doc.GetVertex(object, index, p, kind, radius);
            fPoints.push_back(WorldPt3(p.x, p.y, 0));
        }
    }
}

void OutlineNode::Bounds(WorldRect& rect) const
{
    rect = WorldRect(0, 0, 0, 0);
    Widen(rect);
}

void OutlineNode::Widen(WorldRect& rect) const
{
    for (const OutlineNode* c = fChildren.get(); c; c = c->fNext.get())
        c->Widen(rect);
    for (const WorldPt3& p : fPoints) {
        rect.left = std::min(rect.left, p.x);
        rect.right = std::max(rect.right, p.x);
        rect.top = std::max(rect.top, p.y);
        rect.bottom = std::min(rect.bottom, p.y);
    }
}

void OutlineNode::Draw(const WorldPt& offset, double angle) const
{
    for (const OutlineNode* c = fChildren.get(); c; c = c->fNext.get())
        c->Draw(offset, angle);
    if (fGroup)
        return;
    const SymbolRollerFeedbackContext context;
    const double a = angle * 3.14159265358979323846 / 180;
    auto place = [&](const WorldPt3& p) {
        const double x = p.x * std::cos(a) - p.y * std::sin(a);
        const double y = p.x * std::sin(a) + p.y * std::cos(a);
        return WorldPt3(offset.x + x, offset.y + y, p.z);
    };
    for (size_t i = 1; i < fPoints.size(); ++i)
        Host().Tools().DrawFeedbackLine(place(fPoints[i - 1]), place(fPoints[i]));
}

TXString OutlineNode::ToText() const
{
    std::string text;
    if (fGroup) {
        text = "[";
        for (const OutlineNode* c = fChildren.get(); c; c = c->fNext.get())
            text += c->ToText().bytes();
        text += "] ";
    } else {
        text = "P";
        for (const WorldPt3& p : fPoints)
            text += TXString::Formatted("(%g; %g; %g) ", p.x, p.y, p.z).bytes();
    }
    return TXString(text.c_str(), text.size());
}

void ObjectCache::Init()
{
    fName = TXString();
    fTree.reset();
}

void ObjectCache::Refresh(const AbstractSymbolRollerObject& object)
{
    const TXString key = object.GetKey().Left(kNameMax);
    DebugInfo("Cache %s", fName.c_str());
    DebugInfo("Object Cache %s", key.c_str());
    if (key == fName)
        return;
    fName = key.Left(kNameMax);
    fTree.reset();
    fTree = std::shared_ptr<OutlineNode>(object.GetOutlineSpec());
    DebugInfo("Caching %p", static_cast<const void*>(fTree.get()));
}

void ObjectCache::Release()
{
    DebugInfo("Releasing %p", static_cast<const void*>(fTree.get()));
    fTree.reset();
}

void ObjectCache::GetBounds(WorldRect& rect) const
{
    if (fTree)
        fTree->Bounds(rect);
}

void ObjectCache::Draw(const WorldPt& offset, double angle) const
{
    if (fTree)
        fTree->Draw(offset, angle);
}

void ObjectOutlineSpec::NextToken()
{
    const std::string& text = fText.bytes();
    while (fCursor < text.size() && text[fCursor] == ' ')
        ++fCursor;
    if (fCursor >= text.size()) {
        fToken = kEnd;
        return;
    }
    const char c = text[fCursor];
    switch (c) {
    case 'P': fToken = kP; ++fCursor; return;
    case '[': fToken = kOpen; ++fCursor; return;
    case ']': fToken = kClose; ++fCursor; return;
    case '(': fToken = kParenOpen; ++fCursor; return;
    case ')': fToken = kParenClose; ++fCursor; return;
    case ';': fToken = kSemicolon; ++fCursor; return;
    default: break;
    }
    if ((c >= '0' && c <= '9') || c == '.' || c == '-') {
        std::string run;
        // Written with %g, large values carry an exponent sign ("1.5e+07").
        while (fCursor < text.size() &&
               (std::string_view("0123456789.-eE").find(text[fCursor]) != std::string_view::npos ||
                (text[fCursor] == '+' && !run.empty() && (run.back() == 'e' || run.back() == 'E'))))
            run += text[fCursor++];
        fNumber = TXString(run.c_str(), run.size()).atof();
        fToken = kNumber;
        return;
    }
    // Anything else ends the text.
    fCursor = text.size();
    fToken = kEnd;
}

std::unique_ptr<OutlineNode> ObjectOutlineSpec::ReadLeaf()
{
    std::unique_ptr<OutlineNode> leaf = OutlineNode::NewLeaf();
    std::vector<WorldPt3> points;
    while (fToken == kParenOpen) {
        NextToken();
        if (fToken == kNumber) {
            fPoint.x = fNumber;
            NextToken();
        }
        if (fToken == kSemicolon) {
            NextToken();
            if (fToken == kNumber) {
                fPoint.y = fNumber;
                fPoint.z = 0;
                NextToken();
            }
        }
        if (fToken == kSemicolon) {
            NextToken();
            if (fToken == kNumber) {
                fPoint.z = fNumber;
                NextToken();
            }
        }
        if (fToken == kParenClose)
            NextToken();
        points.push_back(fPoint);
    }
    leaf->FillFromList(points);
    return leaf;
}

void ObjectOutlineSpec::ReadNodes(OutlineNode* parentGroup, std::unique_ptr<OutlineNode>& first, OutlineNode*& last)
{
    OutlineNode* previous = parentGroup;
    while (fToken == kP || fToken == kOpen) {
        std::unique_ptr<OutlineNode> node;
        if (fToken == kP) {
            NextToken();
            node = ReadLeaf();
        } else {
            NextToken();
            node = OutlineNode::NewGroup();
            std::unique_ptr<OutlineNode> children;
            OutlineNode* lastChild = nullptr;
            ReadNodes(node.get(), children, lastChild);
            if (children)
                node->SetFirstChild(std::move(children));
            if (fToken == kClose)
                NextToken();
        }
        OutlineNode* raw = node.get();
        if (!previous)
            first = std::move(node);
        else if (previous->IsGroup() && !previous->GetFirstChild())
            previous->SetFirstChild(std::move(node));
        else
            previous->InsertAfter(std::move(node));
        previous = raw;
        last = raw;
    }
}

std::unique_ptr<OutlineNode> ObjectOutlineSpec::Parse()
{
    fCursor = 0;
    fParsing = true;
    fPoint = WorldPt3(0, 0, 0);
    NextToken();
    std::unique_ptr<OutlineNode> first;
    OutlineNode* last = nullptr;
    ReadNodes(nullptr, first, last);
    fParsing = false;
    fCursor = 0;
    fToken = kEnd;
    if (!last)
        return nullptr;
    if (last == first.get()) {
        first->DetachNext();
        return first;
    }
    // A text of several outer nodes: the one read last is answered, the others go.
    std::vector<OutlineNode*> stack{first.get()};
    while (!stack.empty()) {
        OutlineNode* n = stack.back();
        stack.pop_back();
        if (n->GetNext() == last)
            return n->DetachNext();
        if (n->GetFirstChild() == last)
            return n->DetachFirstChild();
        if (n->GetNext())
            stack.push_back(n->GetNext());
        if (n->GetFirstChild())
            stack.push_back(n->GetFirstChild());
    }
    return nullptr;
}

void ObjectOutlineSpec::GetBounds(WorldRect& rect) const
{
    ObjectOutlineSpec copy(fText);
    if (const std::unique_ptr<OutlineNode> tree = copy.Parse())
        tree->Bounds(rect);
}

SymbolBoundsCache::SymbolBoundsCache(double width, double height)
{
    std::string text = "P(0; 0; 0) (width; 0; 0) (width; -height; 0) (0; -height; 0) (0; 0; 0)";
    const std::string w = TXString::Formatted("%f", width).bytes();
    const std::string h = TXString::Formatted("%f", height).bytes();
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"width", w}, {"height", h}})
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    fText = TXString(text.c_str(), text.size());
}

SymbolRollerToolDrawContext::SymbolRollerToolDrawContext()
{
    int32_t value = 0;
    if (Host().Application().GetProgramVariable(kDrawSetting250, value))
        fSetting250 = static_cast<int16_t>(value);
    value = 0;
    if (Host().Application().GetProgramVariable(kDrawSetting260, value))
        fSetting260 = static_cast<int16_t>(value);
}

SymbolRollerToolDrawContext::~SymbolRollerToolDrawContext()
{
    Host().Application().SetProgramVariable(kDrawSetting250, fSetting250);
    Host().Application().SetProgramVariable(kDrawSetting260, fSetting260);
}

bool HasUnitRecords(MCObjectHandle object)
{
    return object && CADObject(object).GetDataObject(kUnitRecordTag).IsValid();
}

bool FindUnitOrFrame(MCObjectHandle object, MCObjectHandle& found)
{
    if (!object)
        return false;
    if (HasUnitRecords(object)) {
        found = object;
        return true;
    }
    const VWObjectHandle h(object);
    const int16_t type = h.GetType();
    if (type == ObjectType::kGroup)
        return FindUnitAmongMembers(object, found);
    if (h.IsPluginObjectNamed(kFrameName) || h.IsPluginObjectNamed(kWorktopName))
        return FindUnitAmongMembers(object, found);
    if (type == ObjectType::kSymbol) {
        const VWObjectHandle definition = h.GetSymbolDefinition();
        if (!definition.IsSet())
            return false;
        if (IsUnitOrFrame(definition.GetHandle()))
            return true;
        return FindUnitAmongMembers(definition.GetHandle(), found);
    }
    return LoadUnitFromObject(h);
}

bool IsUnitOrFrame(MCObjectHandle object)
{
    MCObjectHandle discarded = nullptr;
    return FindUnitOrFrame(object, discarded);
}

bool FindUnitAmongMembers(MCObjectHandle container, MCObjectHandle& found)
{
    for (VWObjectHandle m = VWObjectHandle(container).GetFirstMember(); m.IsSet(); m = m.GetNext()) {
        if (IsUnitOrFrame(m.GetHandle())) {
            found = m.GetHandle();
            return true;
        }
    }
    return false;
}

bool FindUnitInList(MCObjectHandle start, MCObjectHandle& found)
{
    for (VWObjectHandle h(start); h.IsSet(); h = h.GetNext()) {
        if (HasUnitRecords(h.GetHandle())) {
            found = h.GetHandle();
            return true;
        }
        const VWObjectHandle first = h.GetFirstMember();
        if (first.IsSet() && FindUnitInList(first.GetHandle(), found))
            return true;
    }
    return false;
}
