#pragma once
// An ordered list of drawing object handles; duplicates allowed. It owns its storage, never the objects.

#include <vector>

#include "hostobjects/objects/VWObjectHandle.h"

class IHost;

class VWObjectList {
public:
    // Asks for every object of the document the host's layer-wise walk reaches (groups entered).
    struct DocumentTraversal {};

    VWObjectList() = default;
    // The container's members in drawing order.
    explicit VWObjectList(const VWObjectHandle& container);
    // The objects as the document holds them now; later changes are not followed.
    explicit VWObjectList(DocumentTraversal);

    // The traversal callback: appends the object to the list the context points to; ignores nulls.
    static void AppendVisited(MCObjectHandle object, IHost* host, void* context);

    int32_t GetCount() const { return static_cast<int32_t>(fHandles.size()); }
    bool IsEmpty() const { return fHandles.empty(); }
    // The index is clamped into the list; null for an empty list.
    VWObjectHandle GetAt(int32_t index) const;
    void Append(const VWObjectHandle& object) { fHandles.push_back(object.GetHandle()); }
    // Appends the other list's handles in order; answers their count.
    int32_t AppendAll(const VWObjectList& other);
    bool Contains(const VWObjectHandle& object) const;

    using Callback = void (*)(MCObjectHandle object, IHost* host, void* userData);
    // Calls the callback once per element in order with the installed host; answers the count.
    int32_t ForEach(Callback callback, void* userData) const;
    // Deletes every element from the drawing (announced to undo first when asked), then empties the list.
    void DeleteAll(bool useUndo);
    int32_t PrepareAllForChange() const;
    int32_t SetAllSelected(bool selected) const;
    // Replaces groups by their members, nested groups too; members follow the other elements.
    int32_t ExpandGroups();
    bool ContainsUnit() const;
    // True when more than one distinct symbol definition or plug-in object is held.
    bool HasSeveralItems() const;
    VWObjectHandle FirstSymbolOrPlugIn() const;
    // A new 2-D polygon (the host's conversion) of the first element that is neither a symbol nor a
    // plug-in object: a rectangle, polygon or polyline of straight edges. Null when there is none or the
    // host cannot convert it; the caller deletes the polygon.
    VWObjectHandle CopyFirstShapeAsPolygon() const;
    // A new closed polyline of the outline of the first element that reads as an extrusion (symbols and
    // plug-in objects skipped); null when none does.
    VWObjectHandle CreateOutlineOfFirst() const;

    auto begin() const { return fHandles.begin(); }
    auto end() const { return fHandles.end(); }

private:
    std::vector<MCObjectHandle> fHandles;
};
