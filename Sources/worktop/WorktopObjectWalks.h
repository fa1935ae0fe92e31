#pragma once
// Small services of the worktop code: the walks that collect an accessory template's solids (and its
// symbols and NC objects), the NC object kind test, the companion program's XML tags, the tool click and
// cursor queries and the connector settings of the saw tool.

#include <cstdint>
#include <vector>

#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

using ObjectHandleList = std::vector<VWObjectHandle>;

// Walk 1 with index -1: the loose extrudes, plug-in objects and solids of the container, then the
// solids of every top-level group, each group once.
void CollectTemplateSolids(const VWObjectHandle& container, ObjectHandleList& solids);
// Walk 1: the extrudes of the index-th group that holds any (-1: as CollectTemplateSolids); the symbol
// met in that group and the group itself; the count of groups holding extrudes.
void WalkTemplateGroups(const VWObjectHandle& container, int32_t index, VWObjectHandle* symbol,
                        VWObjectHandle* group, ObjectHandleList& solids, int32_t* count);
// Walk 2: as walk 1, besides every symbol and every NC machining object at any depth.
void WalkTemplateObjects(const VWObjectHandle& container, int32_t index, ObjectHandleList& symbols,
                         VWObjectHandle* group, ObjectHandleList& solids, int32_t* count, ObjectHandleList& ncObjects);
bool IsNCMachiningObject(const VWObjectHandle& object);

TXString XmlOpenTag(const TXString& name);
TXString XmlCloseTag(const TXString& name);
// No escaping: the value goes in as it is.
TXString XmlOpenTagWithAttribute(const TXString& name, const TXString& attribute, const TXString& value);

// The tool click of that index (0 the first); (0, 0, 0) when there is none.
WorldPt3 GetToolClick(int32_t index);
WorldPt3 GetCursorPoint();
WorldPt GetCursorPoint2D();

// Each symbol definition of the document placed with its lower corner at (0, e, 0), e its own depth
// along y; the places do not add up. Nothing calls it: a maintenance step.
void LayOutDocumentResources();

// What the saw tool puts on every connector it lays along a cut.
struct WorktopConnectorSettings {
    TXString articleNumber;
    TXString distances;
    int32_t quantity = 0;
    TXString supplier;
    TXString type;
    TXString description;
};
inline TXString GetConnectorArticle(const WorktopConnectorSettings& s) { return s.articleNumber; }
inline TXString GetConnectorDescription(const WorktopConnectorSettings& s) { return s.description; }
inline TXString GetConnectorDistances(const WorktopConnectorSettings& s) { return s.distances; }
inline int32_t GetConnectorQuantity(const WorktopConnectorSettings& s) { return s.quantity; }
inline TXString GetConnectorSupplier(const WorktopConnectorSettings& s) { return s.supplier; }
inline TXString GetConnectorType(const WorktopConnectorSettings& s) { return s.type; }
inline void SetConnectorSupplier(WorktopConnectorSettings& s, const TXString& text) { s.supplier = text; }
inline void SetConnectorType(WorktopConnectorSettings& s, const TXString& text) { s.type = text; }

// Destroy what is set and clear the pointer; null pointers do nothing.
template <typename Dialog>
void ReleaseAccessoryDialog(Dialog** dialog)
{
    if (!dialog || !*dialog)
        return;
    delete *dialog;
    *dialog = nullptr;
}
void ReleaseAccessoryEntry(WorktopAccessoryEntry** entry);
