/*
 * Collects the solids, symbols and NC objects of an accessory template into lists the caller owns,
 * and adds small helpers for XML tags, tool points, symbol placement and releasing entries. The
 * template functions all end in Walk::Run. They differ in the output pointers they set, and those
 * pointers also decide which kinds count as solids. Lists are appended to, not cleared, so a
 * caller that wants one container's objects passes empty lists. An unset container adds nothing
 * and gives a count of 0.
 */
#include "worktop/WorktopObjectWalks.h"

#include "hostobjects/records/NCObjectKindNames.h"
#include "hostobjects/objects/VWResourceList.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHost.h"
#include "sdk/IHostTools.h"

namespace {

bool IsSolidKind(int16_t type)
{
    return type == ObjectType::kExtrude || type == ObjectType::kPluginObject || type == ObjectType::kSolidResult;
}
bool IsSymbolKind(int16_t type) { return type == ObjectType::kSymbol || type == ObjectType::kSymbolDefinition; }

// Every member of the group at any depth, in document order.
template <typename Visit>
void VisitDeep(const VWObjectHandle& group, Visit visit)
{
    // Calls the visitor on a nested group before its members. The group passed in is not visited
    // itself, so Run has to note the top-level groups.
    for (VWObjectHandle m = group.GetFirstMember(); m.IsSet(); m = m.GetNext()) {
        visit(m);
        if (m.GetType() == ObjectType::kGroup)
            VisitDeep(m, visit);
    }
}

// Outputs left null are skipped, except solids, which Run writes without a test. A set symbols
// list also marks walk 2 and widens the test for solids in the indexed mode.
struct Walk {
    ObjectHandleList* symbols = nullptr;    // walk 2 only
    ObjectHandleList* ncObjects = nullptr;  // walk 2 only
    VWObjectHandle* symbol = nullptr;
    VWObjectHandle* group = nullptr;
    ObjectHandleList* solids = nullptr;

    void Note(const VWObjectHandle& m) const
    {
        if (ncObjects && IsNCMachiningObject(m))
            ncObjects->push_back(m);
        if (symbols && IsSymbolKind(m.GetType()))
            symbols->push_back(m);
    }

    // The groups holding solids counted; those of the index-th group go to the list.
    int32_t Run(const VWObjectHandle& container, int32_t index) const
    {
        int32_t i = 0;
        for (VWObjectHandle m = container.GetFirstMember(); m.IsSet(); m = m.GetNext()) {
            Note(m);
            const int16_t type = m.GetType();
            // A negative index takes everything and skips the numbering, so i stays 0 and the
            // returned count is 0 in this mode.
            if (index < 0) {
                if (IsSolidKind(type)) {
                    solids->push_back(m);
                } else if (type == ObjectType::kGroup) {
                    // Each top-level group gives its own solids once.
                    VisitDeep(m, [&](const VWObjectHandle& d) {
                        Note(d);
                        if (IsSolidKind(d.GetType()))
                            solids->push_back(d);
                    });
                }
                continue;
            }
            if (type != ObjectType::kGroup)
                continue;
            // A group takes a number only if it holds a solid at some depth. With groups A (none),
            // B (one) and C (one) and index 1, A leaves i at 0, B raises it to 1, C is collected
            // and 2 is returned.
            bool holds = false;
            VisitDeep(m, [&](const VWObjectHandle& d) {
                Note(d);
                const int16_t t = d.GetType();
                // A later symbol overwrites an earlier one, so the last symbol met stays.
                if (i == index && IsSymbolKind(t) && symbol)
                    *symbol = d;
                // Walk 1 numbers groups by extrudes alone, walk 2 also by plug-in objects and
                // solid results. The same index can therefore name different groups in the two
                // walks.
                const bool solid = symbols ? IsSolidKind(t) : t == ObjectType::kExtrude;
                if (solid) {
                    holds = true;
                    if (i == index) {
                        solids->push_back(d);
                        // Reports the top-level group, even when the solid sits in a group nested
                        // inside it.
                        if (group)
                            *group = m;
                    }
                }
            });
            if (holds)
                ++i;
        }
        return i;
    }
};

}  // namespace

void CollectTemplateSolids(const VWObjectHandle& container, ObjectHandleList& solids)
{
    WalkTemplateGroups(container, -1, nullptr, nullptr, solids, nullptr);
}

void WalkTemplateGroups(const VWObjectHandle& container, int32_t index, VWObjectHandle* symbol, VWObjectHandle* group,
                        ObjectHandleList& solids, int32_t* count)
{
    Walk walk;
    walk.symbol = symbol;
    walk.group = group;
    walk.solids = &solids;
    const int32_t n = container.IsSet() ? walk.Run(container, index) : 0;
    if (count)
        *count = n;
}

void WalkTemplateObjects(const VWObjectHandle& container, int32_t index, ObjectHandleList& symbols,
                         VWObjectHandle* group, ObjectHandleList& solids, int32_t* count, ObjectHandleList& ncObjects)
{
    Walk walk;
    walk.symbols = &symbols;
    walk.ncObjects = &ncObjects;
    walk.group = group;
    walk.solids = &solids;
    const int32_t n = container.IsSet() ? walk.Run(container, index) : 0;
    if (count)
        *count = n;
}

bool IsNCMachiningObject(const VWObjectHandle& object)
{
    if (!object.IsSet() || object.GetType() != ObjectType::kPluginObject)
        return false;
    const TXString name = object.GetPluginName();
    static constexpr const char* kNames[] = {
        "LW NC Workpiece Rectangle", "LW NC Workpiece Polygon", "LW NC Board Frame", "LW NC Center Punch",
        "LW NC Chamfer", "LW NC Concealed Hinge", "LW NC Connector", "LW NC Contour", "LW NC Cut Out",
        "LW NC Dado", "LW NC Drilling", "LW NC Drilling Pattern", "LW NC Grid Drilling", "LW NC Horizontal Dado",
        "LW NC Mitre", "LW NC Macro Object", "LW NC Rabbet", "LW NC Saw"};
    for (const char* n : kNames)
        if (name.EqualNoCase(n))
            return true;
    // Names of older drawings, from the string table; 21982 and 21956 are kept as they were listed.
    static constexpr int16_t kLegacy[] = {21987, 21968, 21998, 21955, 21951, 21979, 21995, 21997,
                                          21977, 21988, 21953, 21992, 21952, 21982, 21956};
    for (int16_t id : kLegacy) {
        const TXString text = GetNCObjectString(id);
        // An id without text is skipped, or it would match an object whose plug-in name is empty.
        if (!text.IsEmpty() && name.EqualNoCase(text.view()))
            return true;
    }
    return false;
}

TXString XmlOpenTag(const TXString& name) { return TXString("<") + name + ">"; }
TXString XmlCloseTag(const TXString& name) { return TXString("</") + name + ">"; }
TXString XmlOpenTagWithAttribute(const TXString& name, const TXString& attribute, const TXString& value)
{
    return TXString("<") + name + " " + attribute + "=\"" + value + "\">";
}

WorldPt3 GetToolClick(int32_t index)
{
    // Starts at the origin so that the result is defined even if the host writes no point.
    WorldPt3 p(0, 0, 0);
    Host().Tools().GetToolPoint(index, p);
    return p;
}

WorldPt3 GetCursorPoint()
{
    WorldPt3 p(0, 0, 0);
    Host().Tools().GetCurrentToolPoint(p);
    return p;
}

WorldPt GetCursorPoint2D()
{
    WorldPt p(0, 0);
    Host().Tools().GetCurrentToolPoint2D(p);
    return p;
}

void LayOutDocumentResources()
{
    const VWSymbolDefinitionList definitions;
    for (MCObjectHandle definition : definitions) {
        WorldCube bounds;
        if (!Host().Document().Get3DBounds(definition, bounds))
            continue;  // empty: nothing to move
        // The y move adds the depth to the usual shift to zero. Bounds from y 2 to 5 give extent 3
        // and a move of 3 - 2 = 1, so the definition ends up from 3 to 6.
        const double extent = bounds.maxY - bounds.minY;
        Host().Document().Move3D(definition, -bounds.minX, extent - bounds.minY, -bounds.minZ);
    }
}

void ReleaseAccessoryEntry(WorktopAccessoryEntry** entry)
{
    // Takes the address of the caller's pointer so that it can be nulled after the delete; a
    // second call then does nothing.
    if (!entry || !*entry)
        return;
    delete *entry;
    *entry = nullptr;
}
