#pragma once
// Base of the catalogue pickers that are not tab views of the hinge dialog (blind-front clips, levellers,
// suspension brackets): a layout dialog that keeps the favourites usage its list views hand to the catalogue.
// The layout is the subclass's.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"

class BeschlaegeDialog : public LayoutManagerDialog {
public:
    explicit BeschlaegeDialog(int32_t usage = 0) : fUsage(usage) {}
    ~BeschlaegeDialog() override;

    int32_t GetUsage() const { return fUsage; }
    void SetUsage(int32_t usage) { fUsage = usage; }

private:
    int32_t fUsage = 0;
};
