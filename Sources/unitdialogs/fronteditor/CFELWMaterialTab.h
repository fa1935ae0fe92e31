#pragma once
// The Material page of the front editor: the board, coverings, finishing steps and edges the selected
// divider takes from its construction group (the unit's entry of a part kind, or the file of a custom
// unit group). It edits nothing; its button runs the unit's material dialog.

#include <memory>

#include "unitdialogs/fronteditor/CFELWDialogTab.h"

class MaterialPopup;
class MaterialTemplate;

class CFELWMaterialTab : public CFELWSideDialogTab {
public:
    static constexpr int kTemplate = 11178;
    enum : int {
        kBoardGroup = 9768, kArticleLabel = 9715, kArticle = 9713, kDescriptionLabel = 9733, kDescription = 9734,
        kFinishGroup = 9716, kCovering1Label = 9721, kCovering1 = 9722, kCovering2Label = 9718, kCovering2 = 9719,
        kLaminate1Label = 9725, kLaminate1 = 9729, kLaminate2Label = 9726, kLaminate2 = 9731,
        kLaminate3Label = 9724, kLaminate3 = 9727, kEdge1Group = 9751, kEdge1Label = 9764, kEdge1 = 9765,
        kEdge2Group = 9752, kEdge2Label = 9755, kEdge2 = 9756, kEdge3Group = 9753, kEdge3Label = 9758,
        kEdge3 = 9759, kEdge4Group = 9754, kEdge4Label = 9761, kEdge4 = 9762, kConstruction = 9856,
        kHint = 9772, kPopup = 9884, kAnchor = 7062,
    };
    // A text that is empty or a single blank.
    static constexpr const char* kNoValue = "---";

    explicit CFELWMaterialTab(CTabbedDialog* owner);
    ~CFELWMaterialTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadControls() override {}
    void ShowValues() override;
    void UpdateControls() override;
    void OnShown() override {}
    void LoadNode(FrontNode*) override {}
    void ApplyToNode() override {}
    void OnNodeShown() override;
    FrontDrawStyle GetLayers() const override;
    void AdjustStyle(FrontDrawStyle& style, int32_t layer) const override;

    virtual void OnConstruction();

private:
    void ShowMaterial(const MaterialTemplate& material);

    std::unique_ptr<MaterialPopup> fPopup;
};
