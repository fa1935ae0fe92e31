#pragma once
// The thickness field of one part kind on a unit dialog or tab page: an edit field with the thickness, a
// label naming the board the unit's material set uses at that thickness, a small chooser button that
// opens the unit material dialog, and optionally a warning picture beside the field (the board-thickness
// warning is drawn there). Each field derives a small class that names its part kind and answers the
// thickness the unit model keeps for it.
//
// Owners call, in this order: construct while the page is built; SetupButton (and SetupPopup) when it
// initialises; SetThickness with the model's value when it loads the unit; ShowValue when it shows its
// values; OnThicknessEdited on a change of the edit text (or on its focus loss); OnChooseMaterial on a
// click of the chooser button; EnableControls or ShowControls while it updates its controls; ReadValue
// when it reads its controls; ReadThickness for the board-thickness check; GetThickness or ReadThickness
// when it stores its values.

#include <cstdint>
#include <memory>

#include "dialogs/PictureDialogItems.h"
#include "dialogs/XButtonXP.h"
#include "model/partlists/ConstructionGroups.h"
#include "sdk/TXString.h"

class CabinetUnit;
class MaterialPopup;

class MaterialThicknessView {
public:
    // The chooser button's icon.
    static constexpr int kChooserIcon = 12039;
    // No warning picture (or no popup).
    static constexpr int16_t kNoControl = -1;

    MaterialThicknessView(const PictureItemOwner& owner, CabinetUnit* unit, const ConstructionGroupRef& group,
                          int16_t editId, int16_t labelId, int16_t buttonId, int16_t warningPictureId);
    virtual ~MaterialThicknessView();
    MaterialThicknessView(const MaterialThicknessView&) = delete;
    MaterialThicknessView& operator=(const MaterialThicknessView&) = delete;

    // The thickness the unit model keeps for the field's part kind.
    virtual double GetModelThickness() = 0;
    // Runs the owner's UpdateControls, keeping its updating mark when it was set.
    virtual void RefreshOwner();
    virtual void SetupPopup() {}
    // The thickness becomes the edit field's value (a text that is no length counts as 0).
    virtual void ReadValue();
    // The edit field shows the thickness as a dimension, the label its board.
    virtual void ShowValue();
    virtual void ShowMaterialLabel(double thickness);
    // The board of the group's entry at that thickness (see MaterialManager::FindBoardForThickness).
    virtual TXString GetMaterialText(double thickness);
    // Switches the part kind's board to the typed thickness, then runs the unit material dialog.
    virtual void OnChooseMaterial();
    virtual const ConstructionGroupRef* GetGroup() { return &fGroup; }

    void SetThickness(double thickness) { fThickness = thickness; }
    double GetThickness() const { return fThickness; }
    // The edit field's value, not stored.
    double ReadThickness() const;
    void OnThicknessEdited();
    // The edit field and the button; the label is always disabled.
    void EnableControls(bool enable);
    void ShowControls(bool show);
    void FocusThickness();
    void SetupButton();
    void ReloadFromModel();
    // Whether the unit's boards of the group are a supplier's of which none has that thickness ("Unknown").
    bool LacksBoard(double thickness);

    void SetGroup(const ConstructionGroupRef& group) { fGroup = group; }
    const ConstructionGroupRef& GetGroupRef() const { return fGroup; }
    TXString GetGroupName() const { return fGroup.GetName(); }
    int32_t GetGroupId() const { return fGroup.GetId(); }
    bool IsCustomGroup() const { return fGroup.IsUserNamed(); }

    int16_t GetEditId() const { return fEditId; }
    int16_t GetLabelId() const { return fLabelId; }
    int16_t GetButtonId() const { return fButtonId; }
    int16_t GetWarningPictureId() const { return fWarningPictureId; }
    CabinetUnit* GetUnit() const { return fUnit; }
    const PictureItemOwner& GetOwner() const { return fOwner; }
    CXButtonXP& GetButton() { return fButton; }

protected:
    // The dialog's label text for a board text that is empty (see ShowMaterialLabel).
    TXString LabelFor(const TXString& text);
    void ShowLabel(const TXString& text);

    double fThickness = 0;
    int16_t fEditId;
    int16_t fLabelId;
    int16_t fButtonId;
    int16_t fWarningPictureId;
    PictureItemOwner fOwner;
    ConstructionGroupRef fGroup;
    CabinetUnit* fUnit;
    CXButtonXP fButton;
};

// The thickness field with a popup in which the user switches between the part kind and the custom unit
// groups (the door and drawer pages).
class MaterialThicknessPopupView : public MaterialThicknessView {
public:
    MaterialThicknessPopupView(const PictureItemOwner& owner, CabinetUnit* unit, int32_t partKind, int16_t editId,
                               int16_t labelId, int16_t buttonId, int16_t popupId, int16_t warningPictureId);
    ~MaterialThicknessPopupView() override;

    // Binds the popup and fills it for the initial part kind: the part kind, then the custom unit groups.
    void SetupPopup() override;
    // The edit field's value, and the group the popup selects.
    void ReadValue() override;
    void ShowMaterialLabel(double thickness) override;
    // A custom group: its own board; else at 0 the initial part kind's board, otherwise the base text.
    TXString GetMaterialText(double thickness) override;
    void OnChooseMaterial() override;
    // The popup's selected entry.
    const ConstructionGroupRef* GetGroup() override;
    // The group the popup selects, its board and the board's catalogue thickness shown; the stored
    // thickness stays until the next ReadValue.
    virtual void OnPopupChanged();

    MaterialPopup* GetPopup() const { return fPopup.get(); }
    const ConstructionGroupRef& GetInitialGroup() const { return fInitialGroup; }

private:
    int16_t fPopupId;
    std::unique_ptr<MaterialPopup> fPopup;
    ConstructionGroupRef fInitialGroup;
};
