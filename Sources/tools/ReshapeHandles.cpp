/*
 * Deletes the reshape handles and turns a picked handle into its slot number, setting the
 * constraint line and the data bar to match.
 */
#include "tools/ReshapeHandles.h"

#include "sdk/IHost.h"

namespace reshape {

void DeleteHandles(HandleSlots& handles)
{
    for (ToolHandle& h : handles)
        if (h != 0) {
            Host().Tools().DeleteToolHandle(h);
            // Zero marks an empty slot, so a second call finds nothing to delete.
            h = 0;
        }
}

int32_t PickHandle(const HandleSlots& handles, const WorldPt3& centre, const Axes& axes, ReshapeDataBarField& dataBar)
{
    IHostTools& tools = Host().Tools();
    const ToolHandle picked = tools.HandleUnderCursor();
    if (!picked)
        return -1;
    int32_t active = -1;
    for (int slot = 0; slot < kHandleSlots; ++slot)
        if (handles[size_t(slot)] == picked)
            active = slot;
    const int axis = AxisOfSlot(active);
    if (axis >= 0)
        tools.SetConstraintLine(centre, Plus(centre, axes[size_t(axis)]));
    // A bar that is already open stays; otherwise it opens before the event is sent to it.
    if (dataBar.GetDataBarId() == 0)
        dataBar.Open();
    dataBar.HandleEvent(ReshapeDataBarField::kSetUp, nullptr, active);
    tools.SetToolSetting(kToolSettingAfterPick, 0);
    return active;
}

}  // namespace reshape
