/*
 * Runs one host data bar field through the events of a drag. Open obtains the field and keeps its
 * id, where 0 means there is none and the event branches do nothing. HandleEvent then sets the
 * label, shows the live or typed value, takes over typed text and lets go of it on release. The
 * typed value is a double in host memory owned by this object; its pointer being non-null is what
 * marks a value as typed, so each way of dropping it goes through FreeTypedValue.
 */
#include "hostobjects/pio/ReshapeDataBarField.h"

#include <cmath>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostMemory.h"
#include "sdk/IHostTools.h"
#include "sdk/IHostUnits.h"

namespace {
// The host's field label holds 21 characters.
constexpr size_t kLabelMax = 21;

bool IsWidthHandle(int32_t h) { return h == 0 || h == 1; }
bool IsDepthHandle(int32_t h) { return h == 2 || h == 3; }
bool IsHeightHandle(int32_t h) { return h == 4 || h == 5; }
}  // namespace

ReshapeDataBarField::~ReshapeDataBarField() { FreeTypedValue(); }

void ReshapeDataBarField::FreeTypedValue()
{
    if (fTypedValue)
        Host().Memory().Free(fTypedValue);
    // Nulled so that a second call does nothing and HasTypedValue turns false.
    fTypedValue = nullptr;
}

void ReshapeDataBarField::Clear()
{
    // Only forgets the id; Close is the call that removes the field from the host.
    fDataBarId = 0;
    // Freed rather than dropped: a value typed in an earlier run would otherwise stay in host memory.
    FreeTypedValue();
    fLiveValid = false;
}

void ReshapeDataBarField::SetLiveValues(double width, double depth, double height)
{
    fLiveWidth = width;
    fLiveDepth = depth;
    fLiveHeight = height;
}

int32_t ReshapeDataBarField::Open()
{
    const int32_t id = Host().Tools().AddDataBarField(TXString());
    if (id == 0)
        return 1;
    fDataBarId = id;
    ActivateField();
    return 0;
}

void ReshapeDataBarField::Close()
{
    if (fDataBarId == 0)
        return;
    Host().Tools().RemoveDataBarField(fDataBarId);
    fDataBarId = 0;
    FreeTypedValue();
}

void ReshapeDataBarField::ActivateNone() { Host().Tools().ActivateDataBarField(0); }

void ReshapeDataBarField::ActivateField() { Host().Tools().ActivateDataBarField(fDataBarId); }

TXString ReshapeDataBarField::GetLabel(int32_t handle)
{
    int16_t id = 0;
    if (IsWidthHandle(handle))
        id = kCtlWidthLabel;
    else if (IsDepthHandle(handle))
        id = kCtlDepthLabel;
    else if (IsHeightHandle(handle))
        id = kCtlHeightLabel;
    if (!id)
        return TXString();
    TXString label = GetControlString(id);
    label.Trim();
    return label;
}

int32_t ReshapeDataBarField::HandleEvent(int32_t kind, const ReshapeDataBarEvent* data, int32_t handle)
{
    fEventKind = kind;
    fEventData = data;
    IHostTools& tools = Host().Tools();
    IHostUnits& units = Host().Units();
    switch (kind) {
    case kSetUp:
        if (fDataBarId != 0) {
            const TXString label = GetLabel(handle);
            tools.SetDataBarLabel(fDataBarId, label.GetLength() > kLabelMax ? label.Left(kLabelMax) : label);
        }
        break;
    case kValueUpdate:
        if (fDataBarId != 0) {
            double value = 0.0;
            // The typed value comes first, then the live one for the handle, with the width for
            // any handle that is neither depth nor height, -1 included. With neither value the
            // break leaves the switch and the field keeps its text.
            if (fTypedValue)
                value = *fTypedValue;
            else if (fLiveValid)
                value = IsDepthHandle(handle) ? fLiveDepth : IsHeightHandle(handle) ? fLiveHeight : fLiveWidth;
            else
                break;
            tools.SetDataBarValue(fDataBarId, units.LengthToDimensionText(value));
        }
        break;
    case kTyped:
        if (data && fDataBarId != 0) {
            double value = 0.0;
            // Text that is not a dimension ends the event here, and a value typed earlier stays in
            // force.
            if (!units.DimensionTextToLength(tools.GetDataBarValue(data->field), value))
                break;
            if (!fTypedValue)
                fTypedValue = static_cast<double*>(Host().Memory().Allocate(sizeof(double)));
            if (!fTypedValue)
                break;
            *fTypedValue = value;
            // Kept with its sign for the tool; the field shows the size.
            tools.SetDataBarValue(fDataBarId, units.LengthToDimensionText(std::fabs(value)));
        }
        break;
    case kRelease:
        if (fDataBarId != 0) {
            const int32_t field = data ? data->field : fDataBarId;
            // The text is read first and put back after the value is freed, so the field goes on
            // showing it while the drag's live values count again.
            const TXString text = tools.GetDataBarValue(field);
            FreeTypedValue();
            tools.SetDataBarValue(field, text);
        }
        break;
    default: break;
    }
    return 0;
}
