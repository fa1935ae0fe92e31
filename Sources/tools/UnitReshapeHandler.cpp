#include "tools/UnitReshapeHandler.h"

#include <cmath>

#include "core/text/CommandTitles.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostUndo.h"
#include "tools/CustomPartReshapeHandler.h"
#include "tools/ReshapeHandles.h"

const char* const kUnitReshapeToolName = "Unit Reshape";

namespace {

using reshape::AxisOfSlot;
using reshape::Dot;
using reshape::Minus;
using reshape::Plus;
using reshape::Scaled;

double Length(const WorldPt3& v) { return std::sqrt(Dot(v, v)); }

WorldPt3 Normalised(const WorldPt3& v)
{
    const double l = Length(v);
    return l > 0 ? Scaled(v, 1.0 / l) : v;
}

}  // namespace

WorldPt3 UnitReshapeHandler::Transformed(const WorldPt3& local) const { return reshape::Transformed(fMatrix, local); }

void UnitReshapeHandler::ResetDataBar() { reshape::ResetDataBar(fDataBar); }

int32_t UnitReshapeHandler::Start(MCObjectHandle cabinet)
{
    return Guarded([&]() -> int32_t {
        fBox = UnitBox();
        ResetDataBar();
        fMatrix = TransformMatrix::Identity();
        fActive = -1;
        fOrigin = fCentre = WorldPt3(0, 0, 0);
        fAxes = {WorldPt3(1, 0, 0), WorldPt3(0, 1, 0), WorldPt3(0, 0, 1)};
        fScaled = {WorldPt3(0, 0, 0), WorldPt3(0, 0, 0), WorldPt3(0, 0, 0)};
        fHandles.fill(0);
        fCabinet = cabinet;
        if (!cabinet)
            return 0;
        fMatrix = CustomPartReshapeHandler::CollectTransform(cabinet);
        // A cabinet that does not fill the box keeps the new record: its switches are off, no handles.
        if (GetReshapeBox(cabinet, fBox)) {
            WorldPt3 at = fMatrix.Offset();
            at.z += fBox.elevation;
            fMatrix.SetOffset(at);
        }

        const double l = fBox.length, w = fBox.width, h = fBox.height;
        const int32_t corner = fBox.corner;
        fOrigin = Transformed(WorldPt3(0, 0, 0));
        fAxes[0] = Normalised(Minus(Transformed(WorldPt3((corner & 2) ? -1 : 1, 0, 0)), fOrigin));
        fAxes[1] = Normalised(Minus(Transformed(WorldPt3(0, (corner & 1) ? -1 : 1, 0)), fOrigin));
        fAxes[2] = Normalised(Minus(Transformed(WorldPt3(0, 0, (corner & 4) ? 1 : -1)), fOrigin));
        fScaled = {Scaled(fAxes[0], l), Scaled(fAxes[1], w), Scaled(fAxes[2], h)};
        // The centre of the box as it lies from the corner, so that the constraint lines run through it.
        fCentre = Plus(fOrigin, Scaled(Plus(Plus(fScaled[0], fScaled[1]), fScaled[2]), 0.5));

        IHostTools& tools = Host().Tools();
        const WorldPt3 halfL = Scaled(fScaled[0], 0.5), halfW = Scaled(fScaled[1], 0.5), halfH = Scaled(fScaled[2], 0.5);
        const struct {
            int slot;
            uint8_t on;
            WorldPt3 at;
        } handles[] = {
            {0, fBox.lengthHandle, Plus(Plus(Plus(fOrigin, fScaled[0]), halfW), halfH)},
            {2, fBox.widthHandle, Plus(Plus(Plus(fOrigin, halfL), fScaled[1]), halfH)},
            {4, fBox.heightHandle, Plus(Plus(Plus(fOrigin, halfL), halfW), fScaled[2])},
            {1, fBox.lengthHandle, Plus(Plus(fOrigin, halfW), halfH)},
            {3, fBox.widthHandle, Plus(Plus(fOrigin, halfL), halfH)},
            {5, fBox.heightHandle, Plus(Plus(fOrigin, halfL), halfW)},
        };
        for (const auto& handle : handles)
            if (handle.on)
                fHandles[size_t(handle.slot)] = tools.CreateToolHandle(ToolHandleKind::kPoint, handle.at, reshape::kCursorPicture);
        return 0;
    });
}

int32_t UnitReshapeHandler::Stop()
{
    return Guarded([&]() -> int32_t {
        reshape::DeleteHandles(fHandles);
        ResetDataBar();
        return 0;
    });
}

int32_t UnitReshapeHandler::PickHandle()
{
    return Guarded([&]() -> int32_t {
        fActive = reshape::PickHandle(fHandles, fCentre, fAxes, fDataBar);
        return 0;
    });
}

UnitReshapeSize UnitReshapeHandler::ComputeSize(const WorldPt3& point) const
{
    UnitReshapeSize size;
    size.length = fBox.length;
    size.width = fBox.width;
    size.height = fBox.height;
    const int axis = AxisOfSlot(fActive);
    if (axis < 0)
        return size;
    double* const sizes[] = {&size.length, &size.width, &size.height};
    const double old = Length(fScaled[size_t(axis)]);
    const bool typed = fDataBar.HasTypedValue();
    const double t = fDataBar.GetTypedValue();
    const double projection = Dot(Minus(point, fOrigin), fAxes[size_t(axis)]);
    if (fActive % 2 == 0) {
        *sizes[axis] = typed ? t : projection;
    } else if (typed) {
        *sizes[axis] = t;
        size.offsets[size_t(axis)] = t - old;
    } else {
        *sizes[axis] = old - projection;
        size.offsets[size_t(axis)] = -projection;
    }
    return size;
}

WorldPt3 UnitReshapeHandler::MoveVector(const UnitReshapeSize& size) const
{
    WorldPt3 move(0, 0, 0);
    for (size_t i = 0; i < 3; ++i)
        move = Minus(move, Scaled(fAxes[i], size.offsets[i]));
    return move;
}

int32_t UnitReshapeHandler::Track()
{
    return Guarded([&]() -> int32_t {
        WorldPt3 point;
        if (!Host().Tools().GetCurrentToolPoint(point) || AxisOfSlot(fActive) < 0)
            return 0;
        const UnitReshapeSize size = ComputeSize(point);
        CustomPartReshapeHandler::DrawBox(Plus(fOrigin, MoveVector(size)), Scaled(fAxes[0], size.length),
                                          Scaled(fAxes[1], size.width), Scaled(fAxes[2], size.height));
        return 0;
    });
}

int32_t UnitReshapeHandler::HandleEvent(int32_t kind, const ReshapeDataBarEvent* data)
{
    return Guarded([&]() -> int32_t {
        if (kind == ReshapeDataBarField::kValueUpdate) {
            fDataBar.SetLiveValid(false);
            WorldPt3 point;
            if (Host().Tools().GetCurrentToolPoint(point)) {
                const UnitReshapeSize size = ComputeSize(point);
                fDataBar.SetLiveValues(size.length, size.width, size.height);
                fDataBar.SetLiveValid(true);
            }
        }
        fDataBar.HandleEvent(kind, data, fActive);
        return 0;
    });
}

int32_t UnitReshapeHandler::Complete()
{
    return Guarded([&]() -> int32_t {
        // The data bar is reset on every way out, a fault included, while the context is installed.
        struct DataBarReset {
            UnitReshapeHandler& self;
            ~DataBarReset() { self.ResetDataBar(); }
        } reset{*this};
        UnitBox box = fBox;
        UnitReshapeSize size;
        WorldPt3 point;
        const bool hasPoint = Host().Tools().GetToolPoint(1, point);
        if (hasPoint) {
            size = ComputeSize(point);
            box.length = size.length;
            box.width = size.width;
            box.height = size.height;
        }
        IHostUndo& undo = Host().Undo();
        undo.SetUndoMethod(reshape::kUndoMode);
        undo.BeginUndoEvent(GetDialogCommandTitleString(kTitleReshapeUnit));
        undo.AddBeforeChange(fCabinet);
        if (hasPoint) {
            MoveUnit(fCabinet, MoveVector(size));
            if (SetUnitSize(fCabinet, box))
                VWObjectHandle(fCabinet).Reset();
        }
        undo.EndOrDiscardUndoEvent();
        WorldRect bounds;
        if (fCabinet && Host().Document().Get2DBounds(fCabinet, bounds))
            Host().Document().RedrawRect(bounds);
        return 0;
    });
}
