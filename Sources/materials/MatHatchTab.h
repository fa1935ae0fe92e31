#pragma once
// The "Hatch" page of the material dialog: the hatch with which the parts of the selected unit groups are
// drawn in section, one of the document's hatches or one brought in from the hatch libraries.

#include "materials/MatDialogTab.h"
#include "sdk/TXString.h"

class CMatHatchTab : public CMatDialogTab {
public:
    static constexpr int kTemplateId = 11223;
    enum : int { kLabel = 8988, kPopup = 8986, kOthers = 9910, kAssign = 7243, kLock = 8984, kPreview = 8987,
                 kAnchor = 8907 };
    enum : int { kBitmapOpen = 20108, kBitmapLocked = 20109 };

    explicit CMatHatchTab(CTabbedDialog* owner);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool) override {}
    void OnShown() override;
    void OnLockClicked(int16_t pictureId) override;
    void OnUseDocumentPreset(bool) override {}

    // UnitGroupView.
    void SetGroup(UnitGroup* group) override;
    bool IsMultiSelection() override { return fMulti; }
    void SetMultiSelection(bool multi) override;
    void ShowGroup() override;

    virtual void OnHatchChosen();
    virtual void OnImportHatch();
    // 'None', the separator, then the document's hatches in name order, each once.
    void FillHatchPopup();

    const TXString& GetHatchName() const { return fHatchName; }
    bool IsLocked() const { return fLocked; }

private:
    bool fMulti = false;
    TXString fHatchName;
    bool fAssigned = false;
    bool fLocked = false;
    LockPictureItem* fLockItem = nullptr;
};
