#pragma once
// The "Texture" page of the material dialog: the textures of the outer side, the inner side and the edge
// bandings of the selected unit groups, each with a colour number and a rotation. The three sections are
// alike; each is a MaterialTextureViewAdapter on its own controls, fed with the document's texture names
// by a TextureEditor. In a multi-selection a section passes on only when its assign box is ticked.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/unit/Texture.h"
#include "materials/UnitGroupViews.h"
#include "materials/MatDialogTab.h"
#include "materials/TextureEditor.h"

class CMatTexturTab;
class LockTexturePictureItem;

// The controls, strings and bitmaps of one section.
struct TextureSectionIds {
    int16_t popup, color, rotation, texturePreview, colorPreview, caption, colorLabel, captionString,
        rotationLabel, assign, lock, others, lockedBitmap, openBitmap;
    int16_t helpLock, helpAssign, helpColor, helpPopup, helpOthers, helpTexturePreview, helpColorPreview;
};

class MaterialTextureViewAdapter : public TextureView {
public:
    MaterialTextureViewAdapter(CMatTexturTab* page, const TextureSectionIds& ids) : fPage(page), fIds(ids) {}

    // TextureView.
    void SetTexture(const Texture& texture) override { fTexture = texture; }
    const Texture& GetTexture() override { return fTexture; }
    void ShowTextureNames(const std::vector<TXString>& names) override;

    virtual bool IsAssigned() const { return fAssigned; }
    void SetAssigned(bool assigned) { fAssigned = assigned; }
    virtual void ToggleLock();
    virtual void ShowValues();
    virtual void ReadControls();
    virtual void ChooseColor();
    virtual void AddPictureItems();
    virtual void RedrawColorPreview();
    virtual void RedrawTexturePreview();
    virtual void RedrawLockPicture();
    virtual void RedrawAll();
    virtual void UpdateControls();
    virtual void SetTexts();
    virtual void SetHelpTexts();
    void Draw(CDC* dc);

    // A change of the rotation, the colour number or the texture: the assign box follows the
    // multi-selection.
    void OnValueChanged();
    void OnTextureChosen();
    void OnColorChanged();
    // "Others...": textures from the libraries; the first chosen one is selected.
    void OnImportTexture();
    // The section's popup entry of that name (the last equal one), 0 when none.
    int FindPopupEntry(const TXString& name);

    const TextureSectionIds& GetIds() const { return fIds; }
    bool IsLocked() const { return fTexture.IsKept(); }

private:
    CMatTexturTab* fPage;
    TextureSectionIds fIds;
    LockTexturePictureItem* fLockItem = nullptr;
    Texture fTexture;
    bool fAssigned = false;
};

// The padlock of a section.
class LockTexturePictureItem : public PictureDialogTabItem {
public:
    LockTexturePictureItem(DialogTab* page, int32_t pictureId, MaterialTextureViewAdapter* section)
        : PictureDialogTabItem(page, pictureId), fSection(section)
    {
    }
    void OnClick() override { fSection->ToggleLock(); }

private:
    MaterialTextureViewAdapter* fSection;
};

// A hot-spot of a section; the colour preview's opens the colour popup.
class MaterialDialogItem : public PictureDialogTabItem {
public:
    MaterialDialogItem(DialogTab* page, int32_t pictureId, MaterialTextureViewAdapter* section)
        : PictureDialogTabItem(page, pictureId), fSection(section)
    {
    }
    void OnClick() override {}

protected:
    MaterialTextureViewAdapter* fSection;
};

class MaterialColorDialogItem : public MaterialDialogItem {
public:
    using MaterialDialogItem::MaterialDialogItem;
    void OnClick() override { fSection->ChooseColor(); }
};

class CMatTexturTab : public CMatDialogTab {
public:
    static constexpr int kTemplateId = 11226;
    enum : int { kOuter = 0, kInner = 1, kEdges = 2 };
    enum : int { kAnchor = 10728 };

    explicit CMatTexturTab(CTabbedDialog* owner);
    ~CMatTexturTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool) override {}
    void OnShown() override;
    void OnPresetRead() override;
    void OnUseDocumentPreset(bool) override {}

    // UnitGroupView.
    void SetGroup(UnitGroup* group) override;
    bool IsMultiSelection() override { return fMulti; }
    void SetMultiSelection(bool multi) override;
    void ShowGroup() override;

    // The unit group's textures again (the material page may have changed them).
    void UpdateFromUnitGroup();
    // Every section's popup from the document's texture list.
    void FillTexturePopups();

    MaterialTextureViewAdapter& GetSection(int index) { return *fSections[size_t(index >= 0 && index < 3 ? index : 0)]; }
    static const TextureSectionIds& SectionIds(int index);

private:
    bool fMulti = false;
    std::array<std::unique_ptr<MaterialTextureViewAdapter>, 3> fSections;
    std::array<std::unique_ptr<TextureEditor>, 3> fEditors;
    bool fItemsAdded = false;
};
