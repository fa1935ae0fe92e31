#pragma once
// The two questions of a board thickness conflict on the material page: for several unit groups (which
// of them conflict; change their thickness or leave them) and for one (use the new thickness or not).
// An answer can be kept for all later conflicts in the dialog's preference file; only OK or Use is kept.

#include <vector>

#include "database/views/NativeListView.h"
#include "dialogs/ExternalDialog.h"

class UnitGroup;

class ErrorMaterialStaerke : public ExternalDialog {
public:
    static constexpr int kTemplateId = 11154;
    enum : int { kMessage = 9743, kList = 9745, kChangeThickness = 9737, kSameThicknessOnly = 9738,
                 kAlways = 4243, kPicture = 10084, kAnchor = 7907 };

    ErrorMaterialStaerke(CWnd* parent, const std::vector<UnitGroup*>& groups, const TXString& material,
                         double newThickness);
    // 1 OK, 2 Cancel; a kept answer returns at once.
    intptr_t DoModal() override;
    void OnOK() override;
    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ShowValues() override;
    void StoreValues() override;
    bool IsSameThicknessOnly() const { return fSameThicknessOnly; }

private:
    TXString fMaterial;
    double fNewThickness;
    bool fSameThicknessOnly = false;
    std::vector<UnitGroup*> fGroups;
    NativeListView fList;
};

class ErrorMaterialStaerkeSingle : public ExternalDialog {
public:
    static constexpr int kTemplateId = 11155;
    enum : int { kMessage = 9744, kQuestion = 9742, kAlways = 4243, kPicture = 10084, kAnchor = 7908 };

    ErrorMaterialStaerkeSingle(CWnd* parent, const TXString& groupName, double groupThickness,
                               const TXString& material, double newThickness);
    // 1 Use, 2 Don't Use; a kept answer returns at once.
    intptr_t DoModal() override;
    void OnOK() override;
    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ShowValues() override;
    void StoreValues() override;

private:
    double fGroupThickness;
    double fNewThickness;
    TXString fMaterial;
    TXString fGroupName;
};
