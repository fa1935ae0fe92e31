#pragma once
// The reshape tool of cabinets: handles on the faces of the cabinet's box for its length (the cabinet's
// width), width (its depth) and height, a preview of the new box, the size in the data bar (a typed value
// wins over the cursor), and the new size applied in one undo step. A near-face handle (at the insertion
// corner) moves the cabinet by what it grows, so that the far face stays; a far-face handle only resizes.
// Every event runs under the handler's context and answers 0.

#include <array>
#include <cstdint>

#include "cabinet/object/UnitReshapeBox.h"
#include "hostobjects/objects/LWVCOMDefines.h"
#include "hostobjects/pio/ReshapeDataBarField.h"
#include "interfaces/CompanionInterfaces.h"
#include "sdk/IHostTools.h"
#include "sdk/WorldGeometry.h"

// The tool's name, as the host shows it.
extern const char* const kUnitReshapeToolName;

// What a cursor point or a typed value makes of the box: the three sizes and, for the near-face
// handles, how far each face moved outwards along its axis.
struct UnitReshapeSize {
    double length = 0.0;
    double width = 0.0;
    double height = 0.0;
    std::array<double, 3> offsets{0.0, 0.0, 0.0};
};

class UnitReshapeHandler : public LWVCOMDefines<IVWSingletonUnknown> {
public:
    // Slots 0 and 1 the length, 2 and 3 the width, 4 and 5 the height; even slots on the far face, odd
    // slots on the near face.
    static constexpr int kHandleSlots = 6;

    explicit UnitReshapeHandler(IHost* context) : LWVCOMDefines(context) {}

    int32_t Start(MCObjectHandle cabinet);
    int32_t Stop();
    int32_t PickHandle();
    int32_t Track();
    int32_t Complete();
    int32_t HandleEvent(int32_t kind, const ReshapeDataBarEvent* data);

    UnitReshapeSize ComputeSize(const WorldPt3& point) const;
    // The vector the cabinet moves by for a size: the near faces' offsets, outwards.
    WorldPt3 MoveVector(const UnitReshapeSize& size) const;

    const UnitBox& Box() const { return fBox; }
    const WorldPt3& Origin() const { return fOrigin; }
    const WorldPt3& Centre() const { return fCentre; }
    const WorldPt3& Axis(int i) const { return fAxes[size_t(i)]; }
    ToolHandle HandleAt(int slot) const { return fHandles[size_t(slot)]; }
    int32_t ActiveIndex() const { return fActive; }
    MCObjectHandle Cabinet() const { return fCabinet; }
    MCObjectHandle Object() const { return fCabinet; }
    ReshapeDataBarField& DataBar() { return fDataBar; }

private:
    WorldPt3 Transformed(const WorldPt3& local) const;
    void ResetDataBar();

    TransformMatrix fMatrix;
    UnitBox fBox;
    WorldPt3 fCentre{0, 0, 0};
    WorldPt3 fOrigin{0, 0, 0};
    std::array<WorldPt3, 3> fAxes{WorldPt3(1, 0, 0), WorldPt3(0, 1, 0), WorldPt3(0, 0, 1)};
    std::array<WorldPt3, 3> fScaled{WorldPt3(0, 0, 0), WorldPt3(0, 0, 0), WorldPt3(0, 0, 0)};
    // The host's handle type: its ids do not fit 32 bits.
    std::array<ToolHandle, kHandleSlots> fHandles{};
    int32_t fActive = -1;
    MCObjectHandle fCabinet = nullptr;
    ReshapeDataBarField fDataBar;
};
