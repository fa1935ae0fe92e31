/*
 * Lets the user drag a custom part's box to a new length or height, with preview and data bar.
 * Start must run first: it reads the box and sets the origin, axes and handles that the other
 * steps use. PickHandle stores the active slot, from which ComputeSize derives the sizes for
 * Track, HandleEvent and Complete. Complete applies the result within one undo event, and Stop
 * removes the handles.
 */
#include "tools/CustomPartReshapeHandler.h"

#include <memory>

#include "core/text/CommandTitles.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostUndo.h"
#include "sdk/MCObjectHandle.h"
#include "tools/ReshapeHandles.h"

const char* const kCustomPartReshapeToolName = "Custom Part Reshape";

namespace {

using reshape::AxisOfSlot;
using reshape::Dot;
using reshape::Minus;
using reshape::Plus;
using reshape::Scaled;

// The container types whose matrix places what they hold.
bool PlacesItsMembers(int16_t type)
{
    using namespace ObjectType;
    constexpr int16_t kSweep = 34, kMultipleExtrude = 38;
    // Other containers are passed over in CollectTransform and add no matrix of their own.
    for (int16_t t : {kSolidResult, kSweep, kMultipleExtrude, kExtrude, kPluginObject, kSymbol})
        if (type == t)
            return true;
    return false;
}

template <class Call>
void WithReshapeInterface(Call&& call)
{
    // Without the companion module the part's box is not known: its steps are left out.
    if (const std::shared_ptr<ICustomPartReshape> i = QueryHostInterface<ICustomPartReshape>()) {
        i->AddRef();
        call(*i);
        i->Release();
    }
}

}  // namespace

TransformMatrix CustomPartReshapeHandler::CollectTransform(MCObjectHandle part)
{
    IHostDocument& doc = Host().Document();
    TransformMatrix m;
    doc.GetMatrix(part, m);
    // Works outward from the part up to its layer, or to the end of the parents. The part's own
    // matrix applies first and each container's after it: a part at x = 10 inside an unrotated
    // symbol at x = 100 ends at x = 110.
    for (MCObjectHandle c = doc.ParentObject(part); c && doc.GetObjectType(c) != ObjectType::kLayer;
         c = doc.ParentObject(c)) {
        TransformMatrix outer;
        if (PlacesItsMembers(doc.GetObjectType(c)) && doc.GetMatrix(c, outer))
            m = m.Then(outer);
    }
    return m;
}

WorldPt3 CustomPartReshapeHandler::Transformed(const WorldPt3& local) const { return reshape::Transformed(fMatrix, local); }

void CustomPartReshapeHandler::ResetDataBar() { reshape::ResetDataBar(fDataBar); }

int32_t CustomPartReshapeHandler::Start(MCObjectHandle part)
{
    return Guarded([&]() -> int32_t {
        // Everything from an earlier part is cleared first, because ReadBox is left out without
        // the companion module and the defaults then stand.
        fBox = CustomPartBox();
        ResetDataBar();
        fMatrix = TransformMatrix::Identity();
        fActive = -1;
        fOrigin = fCentre = WorldPt3(0, 0, 0);
        fAxes = {WorldPt3(1, 0, 0), WorldPt3(0, 1, 0), WorldPt3(0, 0, 1)};
        fFlag = 1;
        fPart = part;
        fMatrix = CollectTransform(part);
        WithReshapeInterface([&](ICustomPartReshape& i) { i.ReadBox(part, fBox, fFlag); });

        const double l = fBox.length, w = fBox.width, h = fBox.height;
        fOrigin = Transformed(WorldPt3(0, 0, 0));
        // Locally the box runs from 0 to l, from 0 to -w and from 0 to h: 800 by 300 by 20 has its
        // centre at (400, -150, 10).
        fCentre = Transformed(WorldPt3(l / 2, -w / 2, h / 2));
        const int32_t corner = fBox.corner;
        // Subtracting the transformed origin removes the shift and leaves a direction. The corner
        // bits choose the signs: corner 0 gives the local directions +x, -y, -z, and corner 5
        // gives +x, +y, +z.
        fAxes[0] = Minus(Transformed(WorldPt3((corner & 2) ? -1 : 1, 0, 0)), fOrigin);
        fAxes[1] = Minus(Transformed(WorldPt3(0, (corner & 1) ? 1 : -1, 0)), fOrigin);
        fAxes[2] = Minus(Transformed(WorldPt3(0, 0, (corner & 4) ? 1 : -1)), fOrigin);

        // Zero marks a slot without a handle; just slots 0 (length) and 4 (height) can be filled
        // below.
        fHandles.fill(0);
        IHostTools& tools = Host().Tools();
        const WorldPt3 midWidth = Scaled(fAxes[1], -w / 2);
        if (fBox.lengthHandle)
            fHandles[0] = tools.CreateToolHandle(
                ToolHandleKind::kPoint, Plus(Plus(Plus(fOrigin, Scaled(fAxes[0], l)), midWidth), Scaled(fAxes[2], h / 2)),
                reshape::kCursorPicture);
        if (fBox.heightHandle)
            fHandles[4] = tools.CreateToolHandle(
                ToolHandleKind::kPoint, Plus(Plus(Plus(fOrigin, Scaled(fAxes[0], l / 2)), midWidth), Scaled(fAxes[2], h)),
                reshape::kCursorPicture);
        return 0;
    });
}

int32_t CustomPartReshapeHandler::Stop()
{
    return Guarded([&]() -> int32_t {
        reshape::DeleteHandles(fHandles);
        ResetDataBar();
        return 0;
    });
}

int32_t CustomPartReshapeHandler::PickHandle()
{
    return Guarded([&]() -> int32_t {
        // The slot stays active for the following steps until the next pick or Start.
        fActive = reshape::PickHandle(fHandles, fCentre, fAxes, fDataBar);
        return 0;
    });
}

void CustomPartReshapeHandler::ComputeSize(const WorldPt3& point, double& length, double& width, double& height) const
{
    // Starting from the box's sizes means that just the dragged one changes, or none when no
    // handle is active.
    length = fBox.length;
    width = fBox.width;
    height = fBox.height;
    const int axis = AxisOfSlot(fActive);
    if (axis < 0)
        return;
    // The order follows the axis numbers: length, width, height. A typed value wins over the
    // pointer; otherwise the size is the pointer's distance from the origin along the axis. With
    // axis (1, 0, 0), a point 950 along and 40 beside it gives 950.
    double* const sizes[] = {&length, &width, &height};
    *sizes[axis] = fDataBar.HasTypedValue() ? fDataBar.GetTypedValue() : Dot(Minus(point, fOrigin), fAxes[size_t(axis)]);
}

void CustomPartReshapeHandler::DrawBox(const WorldPt3& o, const WorldPt3& a, const WorldPt3& b, const WorldPt3& c)
{
    IHostTools& tools = Host().Tools();
    const WorldPt3 spans[3] = {a, b, c};
    // Each edge runs along one span from a corner made of the other two (each taken or not).
    for (int along = 0; along < 3; ++along) {
        const WorldPt3& s = spans[along];
        const WorldPt3& u = spans[(along + 1) % 3];
        const WorldPt3& v = spans[(along + 2) % 3];
        // Four starting corners for each of three directions make the twelve edges. For the edges
        // along a, corner 3 starts at o + b + c.
        for (int corner = 0; corner < 4; ++corner) {
            WorldPt3 from = o;
            if (corner & 1)
                from = Plus(from, u);
            if (corner & 2)
                from = Plus(from, v);
            tools.DrawPreviewLine(from, Plus(from, s));
        }
    }
}

int32_t CustomPartReshapeHandler::Track()
{
    return Guarded([&]() -> int32_t {
        WorldPt3 point;
        if (!Host().Tools().GetCurrentToolPoint(point))
            return 0;
        double l = 0, w = 0, h = 0;
        ComputeSize(point, l, w, h);
        // The part lies on the far side of its second axis (its handles sit at minus half the width):
        // the preview spans it there for every handle, not only for the width's.
        w = -w;
        if (AxisOfSlot(fActive) >= 0)
            DrawBox(fOrigin, Scaled(fAxes[0], l), Scaled(fAxes[1], w), Scaled(fAxes[2], h));
        return 0;
    });
}

int32_t CustomPartReshapeHandler::HandleEvent(int32_t kind, const ReshapeDataBarEvent* data)
{
    return Guarded([&]() -> int32_t {
        if (kind == ReshapeDataBarField::kValueUpdate) {
            // Cleared first, so the live values count as invalid when there is no current point.
            fDataBar.SetLiveValid(false);
            WorldPt3 point;
            if (Host().Tools().GetCurrentToolPoint(point)) {
                double l = 0, w = 0, h = 0;
                ComputeSize(point, l, w, h);
                fDataBar.SetLiveValues(l, w, h);
                fDataBar.SetLiveValid(true);
            }
        }
        // Passed on last and for every kind of event, so a value update finds the new live sizes
        // already set.
        fDataBar.HandleEvent(kind, data, fActive);
        return 0;
    });
}

int32_t CustomPartReshapeHandler::Complete()
{
    return Guarded([&]() -> int32_t {
        // A copy is changed, and fBox keeps the sizes from Start; without a tool point the copy
        // goes on with those.
        CustomPartBox box = fBox;
        WorldPt3 point;
        if (Host().Tools().GetToolPoint(1, point))
            ComputeSize(point, box.length, box.width, box.height);
        IHostUndo& undo = Host().Undo();
        undo.SetUndoMethod(reshape::kUndoMode);
        undo.BeginUndoEvent(GetDialogCommandTitleString(kTitleReshapeCustomPart));
        // Must precede ApplyBox, so that undo holds the part as it was; the event closes after the
        // reset to take in the rebuilt part too.
        undo.AddBeforeChange(fPart);
        uint8_t changed = 0;
        WithReshapeInterface([&](ICustomPartReshape& i) { i.ApplyBox(fPart, box, changed); });
        // Stays 0 when the companion module is absent, and the part is then not reset.
        if (changed)
            VWObjectHandle(fPart).Reset();
        undo.EndOrDiscardUndoEvent();
        WorldRect bounds;
        // Read after the reset, so the rectangle is that of the reshaped part.
        if (fPart && Host().Document().Get2DBounds(fPart, bounds))
            Host().Document().RedrawRect(bounds);
        // Waits until here because ComputeSize above still needs a typed value.
        ResetDataBar();
        return 0;
    });
}
