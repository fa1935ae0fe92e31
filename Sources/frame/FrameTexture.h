#pragma once
// The texture and mapping a member of a frame had, kept on the frame object across rebuilds: one named
// record "LWFT" per member, named by the member's kind letter and index ("F3" outer member 3, "N0" and
// "M0" middle rails and stiles), with a keep flag and the rail flag that makes an outer edge a rail.

#include <cstdint>

#include "hostobjects/objects/TextureMapping.h"
#include "hostobjects/objects/VWAuxObject.h"
#include "sdk/IHostDocument.h"
#include "sdk/WorldGeometry.h"

class FrameTexture : public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'F', 'T');
    static constexpr size_t kMaxNameLength = 255;
    static constexpr int16_t kUnsetAngle = -1;

    FrameTexture(char kind, int16_t index);
    ~FrameTexture() override = default;

    int32_t GetVersion() override { return 1; }
    void Write(VWAuxObjectStreamer& streamer) override;
    // A body cut short leaves every field at its default: the record counts as absent.
    void Read(VWAuxObjectReader& reader) override;

    // At most 255 characters are kept.
    void SetTextureName(const TXString& name);
    const TXString& GetTextureName() const { return fBody.textureName; }
    TXString GetTrimmedTextureName() const;
    // The four 16-bit angles in the memory order of the two words.
    void SetMappingAngles(uint32_t first, uint32_t second);
    const int16_t (&GetMappingAngles() const)[4] { return fBody.angles; }
    void SetKeepFlag(bool keep) { fBody.keep = keep; }
    bool GetKeepFlag() const { return fBody.keep; }
    void SetRailFlag(bool rail) { fBody.rail = rail; }
    bool GetRailFlag() const { return fBody.rail; }
    // The host's texture mapping of a face: name, mode, matrix, offset, scale, the two angles and flags.
    void SetMapping(const TextureMapping& mapping);
    // The first of the mapping's two angles (radians).
    void SetRotation(double radians) { fBody.value1 = radians; }
    double GetRotation() const { return fBody.value1; }
    // The face's four colour indices in the place of the four 16-bit values.
    void SetColourIndices(const ObjectColors& colours);
    const WorldPt& GetMappingOffset() const { return fBody.offset; }
    const WorldPt& GetMappingScale() const { return fBody.scale; }
    void SetMappingOffset(const WorldPt& offset) { fBody.offset = offset; }
    void SetMappingScale(const WorldPt& scale) { fBody.scale = scale; }

    // Whether the object holds the record of that kind and index.
    static bool Exists(const VWObjectHandle& object, char kind, int16_t index);

private:
    // The stored body in its order; the fields up to flag 3 are the host's texture mapping.
    struct Body {
        TXString textureName;
        int32_t textureReference = 0;
        TransformMatrix matrix;
        WorldPt offset{0, 0};
        WorldPt scale{1, 1};
        double value1 = 0, value2 = 0;
        bool flag1 = false, flag2 = false;
        int16_t kind = 0;
        bool flag3 = false;
        int16_t angles[4] = {kUnsetAngle, kUnsetAngle, kUnsetAngle, kUnsetAngle};
        bool keep = false, rail = false;
    };
    Body fBody;
};

// The resource text of the id with the frame texts as the fallback list.
TXString LoadFrameString(int16_t id);
