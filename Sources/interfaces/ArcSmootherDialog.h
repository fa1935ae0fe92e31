#pragma once
// The arc smoothing command: the selected curves smoothed at once with the value 15 and again on every
// change of it, the vertex count of a single result shown; OK keeps the results, Cancel brings the drawing
// back.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "interfaces/ArcSmoother.h"

class ArcSmootherDialog : public LayoutManagerDialog {
public:
    enum : int16_t { kValue = 10, kVerticesLabel = 11, kVertexCount = 12 };
    static constexpr int16_t kStartValue = 15;

    // Prepares the smoother for the selection.
    ArcSmootherDialog();

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void ReadPreferences() override;
    void WritePreferences() override;
    void ShowVertexCount();

    const ArcSmoother& GetSmoother() const { return fSmoother; }

private:
    ArcSmoother fSmoother;
};

// The menu command "ArcSmoothing"; answers 1 when the dialog ran, 0 after the alert.
int32_t RunArcSmoothing();
// The same in a command run with its folders (the dialog's preference file).
int32_t ArcSmoothingCommand();
