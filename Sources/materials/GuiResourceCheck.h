#pragma once
// A scope object around modal dialogs and other GUI work that notices GUI objects the work leaves
// behind and reports them to the debug trace.

#include <cstdint>
#include <functional>

#include "sdk/TXString.h"

class GuiResourceCheck {
public:
    GuiResourceCheck();
    ~GuiResourceCheck();
    GuiResourceCheck(const GuiResourceCheck&) = delete;
    GuiResourceCheck& operator=(const GuiResourceCheck&) = delete;

    // The process's count of GUI objects; the headless runtime keeps none, so it counts 0 unless a
    // counter is installed.
    static void SetObjectCounter(std::function<int32_t()> counter);
    static int32_t CurrentObjectCount();
    // The trace line for a count before and after the work; empty when nothing leaked.
    static TXString FormatLeak(int32_t before, int32_t after);

private:
    int32_t fBefore;
};
