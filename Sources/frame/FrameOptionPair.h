#pragma once
// The option pair of the frame tabs: a flag and two items it acts on, on one or two dialog pages (either
// may be absent). Off, both items are disabled and the second one is checked.

#include <cstdint>

class LayoutManagerDialog;

class FrameOptionPair {
public:
    void Init(LayoutManagerDialog* first, LayoutManagerDialog* second);
    void SetItems(int16_t first, int16_t second);
    void Apply() const;
    // The flag is on for a value of 1, and while the Shift key is held.
    bool ReadValue(int32_t value);
    void SetValue(int32_t value) { fFlag = value == 1; }
    bool GetFlag() const { return fFlag; }

private:
    LayoutManagerDialog* fPages[2] = {nullptr, nullptr};
    bool fFlag = false;
    int16_t fFirst = 0;
    int16_t fSecond = 0;
};
