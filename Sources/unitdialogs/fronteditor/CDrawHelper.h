#pragma once
// Helpers that look after one group of a dialog's controls: they draw pictures over the dialog at the
// places of given controls, fill and read those controls and move their values into and out of one front
// element. The handle helper keeps the handle list and preview, the offsets and the nine positions of both
// leaves of a door (always as a pair without frame), with a keep-placement switch; the panel helper keeps
// the panel thickness and the front chamfers of the four edges with their copy buttons. The dialogs that
// change the fronts of many cabinets at once own them.

#include <array>
#include <memory>
#include <vector>

#include "dialogs/XButtonXP.h"
#include "fronts/builders/DoorHandleDefinition.h"
#include "unitdialogs/fronteditor/GriffPreviewHelper.h"

class CabinetUnit;
class CDC;
class ExternalDialog;
class FrontElement;
class FrontNode;
class PictureItem;

class CDrawHelper {
public:
    CDrawHelper() = default;
    virtual ~CDrawHelper() = default;
    CDrawHelper(const CDrawHelper&) = delete;
    CDrawHelper& operator=(const CDrawHelper&) = delete;

    virtual void Initialize() {}
    virtual void StoreValues() {}
    virtual void UpdateControls() {}
    virtual void LoadValues(CabinetUnit*) {}
    virtual void ReadControls() {}
    // Keeps the unit and loads from the element, which must be set first.
    virtual void SetUnit(CabinetUnit* unit);
    virtual CabinetUnit* GetUnit() const { return fUnit; }
    virtual void SetElement(FrontElement* element) { fElement = element; }
    virtual FrontElement* GetElement() const { return fElement; }
    virtual void SetDialog(ExternalDialog* dialog) { fDialog = dialog; }
    virtual void SetOriginControl(int16_t id) { fOrigin = id; }
    virtual void Draw(CDC*) {}

    // ---- the dialog's controls ----
    void SetEditReal(int id, double value);
    double GetEditReal(int id) const;
    void EnableItem(int id, bool enable);
    void ShowItem(int id, bool show);
    void RedrawItem(int id);
    void FocusItem(int id, bool selectAll);
    void NotifyValueChanged();
    void AddHelpText(int stringId, int controlId);
    void DrawBitmap(CDC* dc, int controlId, int bitmapId);
    ExternalDialog* GetDialog() const { return fDialog; }

protected:
    ExternalDialog* fDialog = nullptr;
    CabinetUnit* fUnit = nullptr;
    FrontElement* fElement = nullptr;
    int16_t fOrigin = 0;
};

class CDoorHandleDrawHelper : public CDrawHelper, public HandleClickTarget {
public:
    enum : int {
        kTree = 7749, kCaption = 8883, kPreview = 8875, kOffsetX = 9967, kOffsetY = 9969, kDimension = 7475,
        kOrigin = 8257, kFloorDistance = 9966, kFloorPicture = 6409, kOffsetRadio = 10872, kFloorRadio = 10870,
        kOffsetX2 = 9968, kOffsetY2 = 9970,
    };

    CDoorHandleDrawHelper();
    ~CDoorHandleDrawHelper() override;

    void StoreValues() override;
    void UpdateControls() override;
    void LoadValues(CabinetUnit* unit) override;
    void ReadControls() override { fPreview.ReadControls(); }
    void SetElement(FrontElement* element) override;
    void SetDialog(ExternalDialog* dialog) override;
    void Draw(CDC* dc) override;
    virtual void ApplyPreviewInputs();

    // The hot-spots of both leaves for the dialog's picture list (which owns them); leaf 1's first.
    std::vector<PictureItem*> CreateItems();
    bool FinishItems();
    void RegisterHelpTexts();
    void ShowValues();
    void OnLeaf1PositionClicked(int controlId, int index);
    void OnLeaf2PositionClicked(int controlId, int index);
    void OnTreeSelectionChanged() { fPreview.OnTreeSelectionChanged(); }
    void PickHandleFromLibrary();
    void ToggleKeepPlacement();

    void SetKeepPlacement(bool keep) { fKeepPlacement = keep; }
    bool GetKeepPlacement() const { return fKeepPlacement; }
    bool HasAnyHandle() const { return fLeaf1.HasSelection() || fLeaf2.HasSelection(); }
    bool HasHandleName() const { return fPreview.HasHandleName(); }
    // Leaf 1's type, its side columns as the inner and outer edge of the pair (9 to 14).
    int GetStoredPositionType() const;
    void SelectDefaultPosition() { fLeaf1.SelectByType(9); }
    void RedrawAllPositions();
    void RedrawSelection();
    void ApplyHandleName(const TXString& name);
    void ApplyHandleNameToLeaf1(const TXString& name);

    void RedrawHandleItem(int controlId) override { RedrawItem(controlId); }
    void UpdateHandleControls() override { UpdateControls(); }

    DoorHandleHelperDefinition1& GetLeaf1() { return fLeaf1; }
    DoorHandleHelperDefinition2& GetLeaf2() { return fLeaf2; }
    GriffPreviewHelper& GetPreview() { return fPreview; }

private:
    bool fKeepPlacement = false;
    std::unique_ptr<FrontNode> fNode;
    DoorHandleHelperDefinition1 fLeaf1;
    DoorHandleHelperDefinition2 fLeaf2;
    GriffPreviewHelper fPreview;
};

class CDoorPanelDrawHelper : public CDrawHelper {
public:
    enum Edge { kLeft, kRight, kTop, kBottom };
    enum : int { kThickness = 10021, kThicknessPicture = 10022, kFace = 10020 };

    CDoorPanelDrawHelper() = default;

    void StoreValues() override;
    void UpdateControls() override;
    void ReadControls() override;
    void Draw(CDC* dc) override;

    void AttachCopyButtons();
    void RegisterHelpTexts();
    void ShowValues();
    void Toggle(Edge e);
    void OnEdited(Edge e);
    void CopyTo(Edge e);
    void SetLocked(bool locked) { fLocked = locked; }
    bool IsLocked() const { return fLocked; }

    bool IsOn(Edge e) const { return fOn[e]; }
    // The bitmap the helper draws at a picture control (0 for a control it does not draw).
    int BitmapAt(int controlId) const;
    // Width and height edits, edge hot-spot and copy button of an edge.
    static int WidthEdit(Edge e);
    static int HeightEdit(Edge e);
    static int HotSpot(Edge e);
    static int CopyButton(Edge e);

private:
    std::array<bool, 4> fOn{};
    bool fLocked = false;
    double fThicknessValue = 0;
    std::array<double, 4> fWidth{}, fHeight{};
    int fLastEdited = -1;
    std::array<CXButtonXP, 4> fButtons;
};
