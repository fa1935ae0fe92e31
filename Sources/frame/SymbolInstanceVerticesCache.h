#pragma once
// The outline vertices and insertion points of a frame's profile symbols, kept in a record on the frame
// object, so that the frame can tell whether a profile symbol was edited since it was last built.

#include "core/text/LWTXStringArray.h"
#include "geometry/LWVerticesCache.h"
#include "hostobjects/objects/VWAuxObject.h"

// What the cache reads of the frame builder: the frame object and its seven profile names (block names
// 1-4 stile, rail, middle stile, panel; single names 1-3 alternative panel, front bead, back bead).
class ProfileSymbolSource {
public:
    virtual ~ProfileSymbolSource() = default;
    virtual VWObjectHandle GetFrameObject() const = 0;
    virtual LWTXStringArray GetProfileNames() const = 0;
};

class SymbolInstanceVerticesCache : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'S', 'I');
    static constexpr int kCacheCount = 8;

    explicit SymbolInstanceVerticesCache(const ProfileSymbolSource* builder);
    ~SymbolInstanceVerticesCache() override = default;

    void Write(VWAuxObjectStreamer& streamer) override;
    void Read(VWAuxObjectReader& reader) override;

    void Rebuild();
    void BuildInsertionPoints(LWVerticesCache& cache) const;
    void Save();
    void Load();
    bool HasChanged();
    bool HasData() const;
    const LWVerticesCache& GetCache(int index) const { return fCaches[index]; }

private:
    // The outline of the cache's symbol: the first drawable inside the symbol of that name.
    VWPolyLine SymbolOutline(int cache) const;

    LWVerticesCache fCaches[kCacheCount];
    const ProfileSymbolSource* fBuilder;
};
