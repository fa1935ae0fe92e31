#pragma once
// The unit main dialog: creates a unit or changes one. It shows the unit's main switches, four pages
// (cabinet, project, insertion point, plan), one button per detail dialog, the favourites and the
// buttons OK, Cancel and "Create & Next" / "Change all". Every change goes into the unit and its
// outline (the caller regenerates the object); only the insertion point page moves the object.

#include "cabinet/object/UnitDialogs.h"
#include "dialogs/Preset.h"
#include "dialogs/TabbedDialog.h"
#include "dialogs/XButtonXP.h"
#include "dialogs/XPTabCtrl.h"
#include "sdk/MCObjectHandle.h"

class CabinetUnit;
class CCabinetTab;
class Extended2DPoly;
class MainDialogNew;

// The favourites of the main dialog: "Main" below the favourites, "Main.txt" the default favourite.
class CMainPreset : public CDialogPreset {
public:
    void SetDialog(ExternalDialog* dialog) override;
    TXString GetFolder() override;
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;
    TXString GetDefaultFileName() override;

private:
    MainDialogNew* fMainDialog = nullptr;
};

class MainDialogNew : public CTabbedDialog {
public:
    enum : int {
        kTemplate = 11217, kTabs = 10742, kFavoriteLabel = 10080, kFavorites = 9604,
        kFrontDivision = 8619, kBack = 10242, kPlinth = 10614, kTopBottom = 7695, kScribes = 6932,
        kFrontButton = 9539, kCaseButton = 9542, kBackButton = 9545, kPlinthButton = 9546, kTopBottomButton = 9541,
        kScribesButton = 9540, kShapeButton = 9544, kConstructionButton = 9563, kTexturesButton = 7119,
        kFittingsButton = 6457, kNextButton = 9651, kManualButton = 9603, kHelpField = 8999,
    };

    MainDialogNew(IHost* hostContext, CWnd* parent, MCObjectHandle object, Extended2DPoly* outline, CabinetUnit* unit);
    ~MainDialogNew() override;

    bool OnInitDialog() override;
    void OnOK() override;
    bool InitDialog() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    using CTabbedDialog::ReadPreferences;
    using CTabbedDialog::WritePreferences;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    CXPTabCtrl* GetTabControl() override { return &fTabs; }

    // ---- flags the caller sets before running ----
    void SetEditMode(bool editMode);
    void SetExistingObject(bool existing) { fExistingObject = existing; }
    void SetChangeAllCaption(bool changeAll) { fChangeAllCaption = changeAll; }
    void SetNonRectangularOutline(bool flag);
    // Set when "Create & Next" / "Change all" ended the dialog as OK.
    bool WasNextPressed() const { return fNextPressed; }

    CCabinetTab* GetCabinetTab() const { return fCabinetTab; }
    CMainPreset& GetPreset() { return fPreset; }

private:
    // OK's steps; false when a page refused the values and the dialog stays open.
    bool Confirm();
    // After the values are stored: the unit's front laid out at its size as the build will lay it, its
    // first segment too narrow for its drawer or its door's hinges told; true then, and OK is refused.
    bool RefuseCrampedFront();
    // A detail button whose dialog is not connected yet: the values are stored and shown again.
    void OnCaseButton();
    void OnScribesButton();
    void OnFittingsButton();
    // "Front...": the front editor on the unit's front tree; OK stores its front code, Cancel puts the
    // fittings back as they were.
    void OnFrontButton();
    // "Construction...": the material dialog on the unit.
    void OnConstructionButton();
    // "Top/Bottom...": the finished top and bottom dialog on the unit.
    void OnTopBottomButton();
    // "Shape...": the side assignment editor on the outline; Cancel restores the outline.
    void OnShapeButton();
    void OnBackButton();
    void OnBackChecked();
    void OnPlinthChecked();
    // "Plinth...": the plinth dialog on the unit; Cancel restores the plinth's fittings.
    void OnPlinthButton();

    MyTabCtrl fTabs;
    CMainPreset fPreset;
    MCObjectHandle fObject;
    CXButtonXP fSaveButton;
    CXButtonXP fFrontButton, fScribesButton, fTopBottomButton, fCaseButton, fShapeButton, fBackButton,
        fPlinthButton, fTexturesButton, fConstructionButton, fFittingsButton;
    CabinetUnit* fUnit;
    Extended2DPoly* fOutline;
    bool fNonRectangularOutline = false;
    bool fCheckSymbolName = true;
    bool fExistingObject = false;
    bool fEditMode = false;
    bool fNextPressed = false;
    bool fChangeAllCaption = false;
    CCabinetTab* fCabinetTab = nullptr;
};

// Runs the dialog in edit mode on the object's unit and outline (UnitDialogs::EditInMainDialog).
MainDialogOutcome RunMainDialogToEdit(MCObjectHandle object, Extended2DPoly& outline, CabinetUnit& unit,
                                      bool existingObject);
// Runs the dialog on a unit of no object yet (made from the outline); true for OK.
bool RunMainDialogOnNewUnit(Extended2DPoly& outline, CabinetUnit& unit);
