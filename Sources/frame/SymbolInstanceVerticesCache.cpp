/*
 * Detects edits to a frame's profile symbols by comparing stored geometry with geometry read
 * afresh from the drawing. Caches 0 to 6 hold one symbol outline each, and cache 7 holds the
 * insertion points of the symbols together. Rebuild fills all eight from the drawing, and Save and
 * Load move them to and from the frame object the builder names. HasChanged loads the stored state
 * first, so it replaces whatever Rebuild left in memory unless that was saved.
 */
#include "frame/SymbolInstanceVerticesCache.h"

#include "hostobjects/records/KindNames.h"
#include "frame/FrameObjectUtilities.h"
#include "hostobjects/pio/InsertionPointMarkers.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Profile name index (in the builder's order) of caches 0 to 6.
constexpr int kCacheProfile[7] = {0, 1, 3, 4, 5, 6, 2};

// Insertion-point kinds (resource texts).
constexpr int16_t kFrame = 21961;
constexpr int16_t kProfile = 21960;
constexpr int16_t kFrontBead = 21959;
constexpr int16_t kBackBead = 21958;
constexpr int16_t kPanel = 21957;

struct MarkerRow {
    int profile;  // index in the builder's order
    int16_t kind;
};

// The rows set the order in which points enter cache 7. Profile 4 has no row, so only its outline
// is watched.
constexpr MarkerRow kMarkerRows[] = {
    {0, kFrame}, {0, kProfile}, {0, kFrontBead}, {0, kBackBead},
    {1, kFrame}, {1, kProfile}, {1, kFrontBead}, {1, kBackBead},
    {2, kFrame}, {2, kProfile}, {2, kFrontBead}, {2, kBackBead},
    {3, kPanel}, {5, kFrontBead}, {6, kBackBead},
};

TXString ProfileName(const LWTXStringArray& names, int index)
{
    // An index past the end gives an empty name, which NamedSymbol turns into an empty handle, so
    // a short name list leads to empty outlines.
    return size_t(index) < names.GetSize() ? names.GetAt(size_t(index)) : TXString();
}

VWObjectHandle NamedSymbol(const TXString& name)
{
    return name.IsEmpty() ? VWObjectHandle() : VWObjectHandle(Host().Document().GetNamedObject(name));
}

}  // namespace

SymbolInstanceVerticesCache::SymbolInstanceVerticesCache(const ProfileSymbolSource* builder)
    : VWNamedAuxObject(TXString(), kTag), fBuilder(builder)
{
}

void SymbolInstanceVerticesCache::Write(VWAuxObjectStreamer& streamer)
{
    // Read takes the caches back in this same index order, so the order is part of the stored
    // format.
    for (const LWVerticesCache& cache : fCaches)
        cache.Write(streamer);
}

void SymbolInstanceVerticesCache::Read(VWAuxObjectReader& reader)
{
    // A second load replaces what the first one read.
    for (LWVerticesCache& cache : fCaches) {
        cache.Clear();
        cache.Read(reader);
    }
}

VWPolyLine SymbolInstanceVerticesCache::SymbolOutline(int cache) const
{
    if (!fBuilder)
        return {};
    // The cache number is not the profile number: cache 2 reads name 3, and cache 6 reads name 2.
    const VWObjectHandle symbol = NamedSymbol(ProfileName(fBuilder->GetProfileNames(), kCacheProfile[cache]));
    const VWObjectHandle shape = symbol.GetHandle() ? FindFirstDrawable(symbol) : VWObjectHandle();
    return shape.GetHandle() ? VWPolyLine(shape.GetHandle()) : VWPolyLine();
}

void SymbolInstanceVerticesCache::Rebuild()
{
    for (int i = 0; i < 7; ++i) {
        fCaches[i].Clear();
        fCaches[i].FillFrom(SymbolOutline(i));
    }
    BuildInsertionPoints(fCaches[7]);
}

void SymbolInstanceVerticesCache::BuildInsertionPoints(LWVerticesCache& cache) const
{
    cache.Clear();
    if (!fBuilder)
        return;
    const LWTXStringArray names = fBuilder->GetProfileNames();
    for (const MarkerRow& row : kMarkerRows) {
        const VWObjectHandle symbol = NamedSymbol(ProfileName(names, row.profile));
        // A missing symbol adds no points at all, so removing a symbol that had markers shortens
        // the list.
        if (!symbol.GetHandle())
            continue;
        const InsertionPointMarkers markers(symbol, GetInsertionPointNames(row.kind));
        // Point B goes in before point A, and either may be absent. Rebuild and HasChanged both
        // come through here, so their sequences are built alike.
        if (markers.HasPointB())
            cache.AddVertex(markers.GetPointB(), 0, 0);
        if (markers.HasPointA())
            cache.AddVertex(markers.GetPointA(), 0, 0);
    }
}

void SymbolInstanceVerticesCache::Save()
{
    if (fBuilder)
        VWNamedAuxObject::Save(fBuilder->GetFrameObject());
}

void SymbolInstanceVerticesCache::Load()
{
    if (fBuilder)
        VWNamedAuxObject::Load(fBuilder->GetFrameObject());
}

bool SymbolInstanceVerticesCache::HasChanged()
{
    Load();
    bool changed = false;
    for (int i = 0; i < 7; ++i)
        if (!fCaches[i].EqualsPolyLine(SymbolOutline(i)))
            changed = true;
    // The fresh points go into a local cache, which leaves the loaded ones in cache 7 intact for
    // the comparison.
    LWVerticesCache points;
    BuildInsertionPoints(points);
    if (!fCaches[7].Equals(points))
        changed = true;
    return changed;
}

bool SymbolInstanceVerticesCache::HasData() const
{
    for (const LWVerticesCache& cache : fCaches)
        if (!cache.IsEmpty())
            return true;
    return false;
}
