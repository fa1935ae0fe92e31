#pragma once
// Define Intersection...: how a division board is placed at a corner picked in the front editor: the
// material side (left/top, centre, right/bottom) and whether the outer or the inner corner counts. The
// bisecting line is never offered.

#include "dialogs/ExternalDialog.h"

class FAEckDlgNew : public ExternalDialog {
public:
    static constexpr int kTemplate = 11162;
    enum : int {
        kMaterialLabel = 9899, kLeftTop = 6968, kCentre = 6969, kRightBottom = 6970, kAtLabel = 6465,
        kOuter = 6532, kInner = 9030, kBisecting = 11015, kDepthLabel = 10817, kDepth = 8805,
        kPicture1 = 8001, kPicture2 = 8004, kPicture3 = 8002, kPicture4 = 8005, kAnchor = 8003,
        kHelpField = 8998, kManual = 8006, kDescription = 6576,
    };
    // Material sides and corner kinds of the results.
    enum : int { kSideLeftTop = 0, kSideRightBottom = 5, kSideMiddle = 6 };
    enum : int { kCornerOuter = 0, kCornerInner = 1, kCornerBisecting = 2 };

    explicit FAEckDlgNew(IHost* hostContext, CWnd* parent = nullptr);

    bool InitDialog() override;
    void UpdateControls() override;
    void StoreValues() override;
    void Draw(CDC* dc) override;
    void OnOK() override;

    int GetMaterialSide() const { return fMaterialSide; }
    int GetCornerKind() const { return fCornerKind; }
    double GetDepth() const { return fDepth; }

private:
    int fMaterialSide = kSideMiddle;
    int fCornerKind = kCornerOuter;
    double fDepth = 0;
};
