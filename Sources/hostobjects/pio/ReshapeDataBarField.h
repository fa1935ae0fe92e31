#pragma once
// The one data bar field of a reshape tool: the label of the dimension being dragged, the live value
// the drag would give, and a value the user typed, which wins over the drag until the field is
// released. The tool forwards its data bar events; handle indices 0/1 are the width (a custom part's
// length), 2/3 the depth, 4/5 the height, -1 none.

#include <cstdint>

#include "sdk/TXString.h"

// What the host hands with a typed or released field: the field it concerns (its text is the host's).
struct ReshapeDataBarEvent {
    int32_t field = 0;
};

class ReshapeDataBarField {
public:
    enum EventKind : int32_t { kSetUp = 1, kIgnored = 2, kValueUpdate = 3, kTyped = 4, kRelease = 5 };

    ReshapeDataBarField() = default;
    ~ReshapeDataBarField();
    ReshapeDataBarField(const ReshapeDataBarField&) = delete;
    ReshapeDataBarField& operator=(const ReshapeDataBarField&) = delete;

    // No field, no typed value, no live values.
    void Clear();
    void SetLiveValid(bool valid) { fLiveValid = valid; }
    void SetLiveValues(double width, double depth, double height);
    bool HasTypedValue() const { return fTypedValue != nullptr; }
    double GetTypedValue() const { return fTypedValue ? *fTypedValue : 0.0; }
    // Sets up the host's field; 1 when the host refuses one, else 0.
    int32_t Open();
    void Close();
    // Answers 0.
    int32_t HandleEvent(int32_t kind, const ReshapeDataBarEvent* data, int32_t handle);
    // The host's data bar activation: none, or this field.
    void ActivateNone();
    void ActivateField();
    // "Width:", "Depth:" or "Height:" for the handle, empty for any other.
    static TXString GetLabel(int32_t handle);

    int32_t GetDataBarId() const { return fDataBarId; }
    int32_t GetEventKind() const { return fEventKind; }

private:
    void FreeTypedValue();

    int32_t fDataBarId = 0;
    int32_t fEventKind = 0;
    const ReshapeDataBarEvent* fEventData = nullptr;
    double* fTypedValue = nullptr;  // in host memory
    bool fLiveValid = false;
    double fLiveWidth = 0.0;
    double fLiveDepth = 0.0;
    double fLiveHeight = 0.0;
};
