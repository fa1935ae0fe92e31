#pragma once
// "Explode Unit...": the selected cabinets taken apart into exploded views, doors and drawers whole,
// around a separate centre or taken apart with the cabinet, on the object's layer or on a named one.
// Cabinets placed as symbol instances are first turned into groups by the host.

#include <cstdint>

#include "dialogs/ExternalDialog.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class ExplodeDlg : public ExternalDialog {
public:
    static constexpr int kTemplate = 11158;
    enum Control : int {
        kDoors = 7744, kDrawers = 7809, kSameLayer = 10456, kLayer = 9978, kLayerName = 9432, kManual = 7993,
        kHelpField = 8998,
    };
    static constexpr size_t kMaxLayerName = 255;

    ExplodeDlg();

    bool OnInitDialog() override;
    void OnOK() override;
    bool InitDialog() override;
    void StoreValues() override;

    // 0 explode, 1 separate centre, 2 grouped.
    int32_t GetDrawerMode() const { return fDrawerMode; }
    int32_t GetDoorMode() const { return fDoorMode; }
    bool GetSameLayer() const { return fSameLayer; }
    const TXString& GetLayerName() const { return fLayerName; }

private:
    int32_t fDrawerMode = 1;
    int32_t fDoorMode = 1;
    bool fSameLayer = true;
    TXString fLayerName;
};

// What each selected cabinet is exploded with, and the layer the last one went to.
struct ExplodeOptions {
    int32_t drawerMode = 1;
    int32_t doorMode = 1;
    TXString layerName;
    MCObjectHandle targetLayer = nullptr;
};

// True when the user confirmed and the selection was exploded; without a cabinet first in the selection
// it says so and opens nothing.
bool RunExplodeUnit();
void ExplodeSelectedObject(MCObjectHandle object, ExplodeOptions& options);
