#pragma once
// The Panel pages of the door, drawer and blind-front dialogs: the thickness of the front's board with
// its material, and the chamfers of its four edges on the front and the back face (one chamfer helper
// per face). A frame construction disables thickness, material and chamfers; a mitred front stores
// every chamfer switch off; a handle strip blocks the chamfers of its edge on the front face and all of
// the back face. The drawer's page edits the separate panel of a double-panel drawer and stores nothing
// for a frame construction.

#include <functional>
#include <memory>
#include <vector>

#include "materials/MaterialStaerkeChecker.h"
#include "materials/MaterialThicknessView.h"
#include "unitdialogs/frontpanels/BlindFrontDialog.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"
#include "unitdialogs/frontpanels/CDrawerDialogTab.h"
#include "unitdialogs/fronteditor/FasenHelper.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"
#include "unitdialogs/fronteditor/PageCommand.h"


// The thickness field of a panel page: its stored thickness is the panel thickness of the element the
// page edits.
template <FrontElement& (*ElementOf)(FrontNode&)>
class PanelMaterialThicknessView : public MaterialThicknessPopupView {
public:
    PanelMaterialThicknessView(const PictureItemOwner& owner, CabinetUnit* unit, int32_t group, int16_t editId,
                               FrontNode* node);
    double GetModelThickness() override;

private:
    FrontNode* fNode;
};

using DoorMaterialThicknessView = PanelMaterialThicknessView<DoorElementOf>;
using DrawerMaterialThicknessView = PanelMaterialThicknessView<DrawerElementOf>;
using BlindFrontMaterialThicknessView = PanelMaterialThicknessView<BlindFrontElementOf>;

// Control ids and texts that differ between the door's (and blind front's) page and the drawer's.
struct PanelPageLayout {
    int16_t thickness, illustration, anchor;
    int illustrationBitmap;
    int helpThickness, helpIllustration, helpButton, helpPopup;
    bool drawer;
};

class FrontPanelPage : public FasenPanelPage {
public:
    enum : int {
        kMaterialLabel = 9562, kMaterialButton = 9853, kMaterialPopup = 9884, kWarning = 9569,
        kFrontGroup = 8368, kBackGroup = 8367,
    };
    static const PanelPageLayout kDoorLayout;
    static const PanelPageLayout kDrawerLayout;

    FrontPanelPage(DialogTab& tab, const PanelPageLayout& layout, FasenHelper& front, FasenHelper& back);
    ~FrontPanelPage() override;

    // ---- what the owning page answers ----
    virtual FrontElement* Element() = 0;
    virtual bool IsMitredFront() = 0;
    virtual bool HandleIsProfile() = 0;
    virtual int HandlePositionType() = 0;

    char GetFrontTypeLetter() override { return IsMitredFront() ? 'g' : 'a'; }
    void SetLastEditedControl(int widthControlId) override { fLastEntered = widthControlId; }

    // ---- the page's operations ----
    void MakeView(std::unique_ptr<MaterialThicknessPopupView> view);
    void InitPage();
    void DrawPage(CDC* dc);
    void LoadPage();
    void ShowPage();
    void ReadPage();
    void StorePage();
    void UpdatePage();
    void EnablePage(bool enable);
    void ReadPagePreferences(LWFileReader& reader);
    void WritePagePreferences(LWFileWriter& writer);
    bool IsThicknessUnavailable();
    double GetPanelThickness() const { return fView ? fView->ReadThickness() : 0.0; }
    void RedrawPictures();

    int GetLastEntered() const { return fLastEntered; }
    MaterialThicknessPopupView* GetView() const { return fView.get(); }
    FasenHelper& GetFrontFace() { return fFront; }
    FasenHelper& GetBackFace() { return fBack; }

    // The page's notifications, which the owning page maps.
    std::vector<PanelCommand> Commands();

protected:
    void OnThicknessChanged();
    void PassHandleInfo();

    DialogTab& fTab;
    const PanelPageLayout& fLayout;
    FasenHelper& fFront;
    FasenHelper& fBack;
    std::unique_ptr<MaterialThicknessPopupView> fView;
    MaterialStaerkeChecker fChecker;
    PictureItem* fWarningItem = nullptr;
    int fLastEntered = -1;
    bool fFirstInit = true;
    bool fShown = false;
};

// A panel page on the page base of its dialog, its two chamfer helpers and the element it edits.
template <class TabBase, class Dialog, class FrontHelper, class BackHelper, FrontElement& (*ElementOf)(FrontNode&)>
class FrontPanelTab : public TabBase, public FrontPanelPage {
public:
    template <class... More>
    FrontPanelTab(int templateId, const PanelPageLayout& layout, int32_t group, Dialog* dialog, More... more)
        : TabBase(templateId, dialog, more...), FrontPanelPage(*this, layout, fFrontHelper, fBackHelper),
          fFrontHelper(*this), fBackHelper(*this)
    {
        MakeView(std::make_unique<PanelMaterialThicknessView<ElementOf>>(PictureItemOwner(static_cast<DialogTab*>(this)),
                                                                         this->fUnit, group, layout.thickness,
                                                                         GetFrontNode()));
        LoadPage();
        this->BeginMessageMap();
        for (PanelCommand& c : Commands())
            this->OnCommandId(c.control, c.code, std::move(c.action));
    }

    bool InitDialog() override
    {
        InitPage();
        return false;
    }
    void Draw(CDC* dc) override { DrawPage(dc); }
    void ReadPreferences(LWFileReader& reader) override { ReadPagePreferences(reader); }
    void WritePreferences(LWFileWriter& writer) override { WritePagePreferences(writer); }
    void ReadControls() override { ReadPage(); }
    void ShowValues() override { ShowPage(); }
    void StoreValues() override { StorePage(); }
    void UpdateControls() override { UpdatePage(); }
    void EnableControls(bool enable) override { EnablePage(enable); }
    // The door's and blind front's thickness takes the focus; the drawer's page leaves it.
    void OnShown() override
    {
        if (!fLayout.drawer)
            GetView()->FocusThickness();
    }
    void LoadFromCabinet(CabinetUnit*) override { LoadPage(); }

    FrontNode* GetFrontNode() override { return this->fDialog ? this->fDialog->GetNode() : nullptr; }
    bool IsFramedFront() override { return this->fDialog && this->fDialog->IsFramed(); }
    bool UsesDocumentPreset() override { return this->fDialog && this->fDialog->UsesDocumentDefaults(); }
    FrontElement* Element() override
    {
        FrontNode* node = GetFrontNode();
        return node ? &ElementOf(*node) : nullptr;
    }
    bool IsMitredFront() override { return this->fDialog && this->fDialog->IsMitred(); }
    bool HandleIsProfile() override { return this->fDialog && this->fDialog->HandleTabCheck(); }
    int HandlePositionType() override { return this->fDialog ? this->fDialog->GetHandlePositionType() : -1; }

private:
    FrontHelper fFrontHelper;
    BackHelper fBackHelper;
};

class CDoorPanelTab : public FrontPanelTab<CDoorDialogTab, OneDoorDialogNew, FasenVorneHelperDoor,
                                           FasenHintenHelperDoor, DoorElementOf> {
public:
    static constexpr int kTemplate = 11133;
    explicit CDoorPanelTab(OneDoorDialogNew* dialog);
};

class CDrawerPanelTab : public FrontPanelTab<CDrawerDialogTab, CDrawerDialog, FasenVorneHelperDraw,
                                             FasenHintenHelperDraw, DrawerElementOf> {
public:
    static constexpr int kTemplate = 11139;
    CDrawerPanelTab(CDrawerDialog* dialog, FrontNode* node);
};

class BlindFrontPanelTab : public FrontPanelTab<BlindFrontDialogTab, BlindFrontDialog, FasenVorneHelperBlindFront,
                                                FasenHintenHelperBlindFront, BlindFrontElementOf> {
public:
    static constexpr int kTemplate = 11133;
    explicit BlindFrontPanelTab(BlindFrontDialog* dialog);
};

// The drawer's front and back face controls and bitmaps (the door's are the helpers' standard ones).
void ConfigureDrawerFrontFace(FasenHelper& helper, const PictureItemOwner& owner);
void ConfigureDrawerBackFace(FasenHelper& helper, const PictureItemOwner& owner);
