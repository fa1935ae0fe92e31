#pragma once
// The reshape tool of custom parts: handles on the part's box for its length and height, a preview of
// the new box along the grabbed handle's axis, the dimension in the data bar (a typed value wins over
// the cursor), and the new box handed to the part in one undo step. Every event runs under the
// handler's context and answers 0.

#include <array>
#include <cstdint>

#include "hostobjects/objects/LWVCOMDefines.h"
#include "hostobjects/pio/ReshapeDataBarField.h"
#include "interfaces/CompanionInterfaces.h"
#include "sdk/IHostTools.h"
#include "sdk/WorldGeometry.h"

// The tool's name, as the host shows it.
extern const char* const kCustomPartReshapeToolName;

class CustomPartReshapeHandler : public LWVCOMDefines<IVWSingletonUnknown> {
public:
    // Slots of the handles: 0 and 1 the length, 2 and 3 the width, 4 and 5 the height.
    static constexpr int kHandleSlots = 6;

    explicit CustomPartReshapeHandler(IHost* context) : LWVCOMDefines(context) {}

    int32_t Start(MCObjectHandle part);
    int32_t Stop();
    int32_t PickHandle();
    int32_t Track();
    int32_t Complete();
    int32_t HandleEvent(int32_t kind, const ReshapeDataBarEvent* data);

    // The size the point gives the active handle's dimension (a typed value instead when there is one).
    void ComputeSize(const WorldPt3& point, double& length, double& width, double& height) const;
    // The twelve edges of the box spanned at the origin by the three vectors, as preview lines.
    static void DrawBox(const WorldPt3& origin, const WorldPt3& first, const WorldPt3& second, const WorldPt3& third);
    // The part's matrix with those of its containers that carry one (up to the layer).
    static TransformMatrix CollectTransform(MCObjectHandle part);

    const CustomPartBox& Box() const { return fBox; }
    const WorldPt3& Origin() const { return fOrigin; }
    const WorldPt3& Axis(int i) const { return fAxes[size_t(i)]; }
    ToolHandle HandleAt(int slot) const { return fHandles[size_t(slot)]; }
    int32_t ActiveIndex() const { return fActive; }
    MCObjectHandle Part() const { return fPart; }
    MCObjectHandle Object() const { return fPart; }
    ReshapeDataBarField& DataBar() { return fDataBar; }

private:
    WorldPt3 Transformed(const WorldPt3& local) const;
    void ResetDataBar();

    uint8_t fFlag = 1;
    TransformMatrix fMatrix;
    CustomPartBox fBox;
    WorldPt3 fCentre{0, 0, 0};
    WorldPt3 fOrigin{0, 0, 0};
    std::array<WorldPt3, 3> fAxes{WorldPt3(1, 0, 0), WorldPt3(0, 1, 0), WorldPt3(0, 0, 1)};
    // The host's handle type: its ids do not fit 32 bits.
    std::array<ToolHandle, kHandleSlots> fHandles{};
    int32_t fActive = -1;
    MCObjectHandle fPart = nullptr;
    ReshapeDataBarField fDataBar;
};
