#pragma once
// The Faceframe page of the front editor: whether the selected divider carries a face-frame piece, and
// its width, offset and allowance. A divider between stacked segments carries a horizontal piece, one
// between side-by-side segments a vertical piece; only the three values of that orientation reach the
// node. While the page is current the drawing shows the face frame.

#include "unitdialogs/fronteditor/CFELWDialogTab.h"

class BoundaryThicknesses;

class CFELWFaceFrameTab : public CFELWSideDialogTab {
public:
    static constexpr int kTemplate = 11176;
    enum : int {
        kFaceFrame = 8975, kWidthH = 8280, kOffsetH = 8327, kAllowanceH = 8334, kWidthV = 8286, kOffsetV = 8328,
        kAllowanceV = 8337, kPictureH = 8313, kPictureV = 8325, kAnchor = 7061,
    };
    static constexpr double kInitialWidth = 60.0;

    explicit CFELWFaceFrameTab(CTabbedDialog* owner);
    ~CFELWFaceFrameTab() override = default;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadControls() override;
    void ShowValues() override;
    void UpdateControls() override;
    void OnShown() override;
    void LoadNode(FrontNode* node) override;
    void ApplyToNode() override;
    void OnNodeShown() override;
    FrontDrawStyle GetLayers() const override;
    void AdjustStyle(FrontDrawStyle& style, int32_t layer) const override;
    std::unique_ptr<FrontTraverser> CreateElementHighlighter(FrontNode* root, FrontNode* node,
                                                             FrontEditController* controller) override;
    std::unique_ptr<FeedbackDrawer> CreateHorizontalDividerFeedback(FrontNode* root, FrontNode* node,
                                                                    FrontEditController* controller) override;
    std::unique_ptr<FeedbackDrawer> CreateVerticalDividerFeedback(FrontNode* root, FrontNode* node,
                                                                  FrontEditController* controller) override;
    FrontNode* FindElementAt(FrontNode* root, const WorldPt& point, int& side) override;

    void EnableControls(bool enable) override;
    virtual void OnFaceFrameToggled();
    // Leaving a width or offset edit: the node takes the page's values.
    virtual void OnStore();

    bool HasFaceFrame() const { return fFaceFrame; }
    char GetOrientation() const { return char(fOrientation); }

private:
    bool UnitHasFaceFrame() const;
    void GetUnitValues(BoundaryThicknesses& widths, BoundaryThicknesses& offsets) const;

    bool fFaceFrame = false;
    int32_t fOrientation = 'V';
    double fWidthH = kInitialWidth, fOffsetH = 0, fAllowanceH = 0;
    double fWidthV = kInitialWidth, fOffsetV = 0, fAllowanceV = 0;
};
