#pragma once
// A dialog that only shows the alignment picture view.

#include "dialogs/AlignmentView.h"
#include "dialogs/LayoutManagerDialog.h"

class PicturesDialog : public LayoutManagerDialog {
public:
    enum : int32_t { kViewGroup = 10 };

    PicturesDialog() : fView(kViewGroup) {}

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override { fView.Setup(*this); }
    void LoadValues() override { fView.ShowSelection(*this); }

    AlignmentView& GetView() { return fView; }

private:
    AlignmentView fView;
};
