#pragma once
// One data-bar field of an interactive tool for a dimension (width, depth or height) of a part: its
// label, the current value shown, the value the user typed.

#include <cstdint>
#include <memory>

#include "sdk/TXString.h"

// A text of the dialog-control text list (11529) read through the resource-text interface; empty when
// the interface is not available.
TXString GetHostControlString(int16_t index);

// The host's data of a data-bar event: the field it concerns and the text the user typed.
struct DataBarEventData {
    int32_t fieldIndex = 0;
    TXString text;
};

class DataBarField {
public:
    enum EventKind : int32_t { kSetup = 1, kNothing = 2, kShowValue = 3, kTakeTypedValue = 4, kClear = 5 };

    DataBarField() { Reset(); }

    void Reset();
    void SetValues(double width, double depth, double height);
    void SetHasValues(bool on) { fHasValues = on; }
    void HandleEvent(int32_t kind, const DataBarEventData* data, int32_t dimensionKind);
    bool HasTypedValue() const { return fTypedValue != nullptr; }
    double GetTypedValue() const { return fTypedValue ? *fTypedValue : 0; }
    void Remove();
    void Activate();
    // True when the host gave no field (then nothing else happens).
    bool Create(int32_t dimensionKind);

    void Setup(int32_t dimensionKind);
    void ShowValue();
    void TakeTypedValue();
    void Clear();

    int32_t GetFieldId() const { return fFieldId; }
    int32_t GetDimensionKind() const { return fDimensionKind; }
    static TXString LabelFor(int32_t dimensionKind);

private:
    int32_t fFieldId = 0;
    int32_t fEventKind = 0;
    const DataBarEventData* fEventData = nullptr;
    int32_t fDimensionKind = -1;
    // Owned once: releasing it twice is impossible by construction.
    std::unique_ptr<double> fTypedValue;
    bool fHasValues = false;
    double fWidth = 0;
    double fDepth = 0;
    double fHeight = 0;
};
