#pragma once
// The pages of the interior dialog ("Case..."): their base, and the owner they reach the dialog through.
// A page keeps its values to itself until the dialog's OK stores them; what it needs of the other pages'
// current, unsaved state it asks the owner, which asks the page that holds it.

#include "dialogs/TabbedDialog.h"

class CabinetUnit;
class Extended2DPoly;

// The interior dialog as its pages see it.
class InsideDialogOwner {
public:
    virtual ~InsideDialogOwner() = default;

    virtual CTabbedDialog& GetTabbedDialog() = 0;
    virtual Extended2DPoly* GetOutline() const = 0;
    // The dialog's "Use document preset" box as last read; while it is on the pages disable their controls.
    virtual bool UsesDocumentDefaults() const = 0;
    // The preset popup back to its first entry (nothing in the document-preset variant).
    virtual void ResetPresetSelection() = 0;

    // Stretchers, as the stretcher page shows them.
    virtual void SetStretchersUsed(bool used) = 0;
    virtual bool AreStretchersUsed() const = 0;
    virtual bool HasStretchers() const = 0;
    // Lying flat only; a turned stretcher answers false.
    virtual bool HasFrontStretcher() const = 0;
    virtual bool HasBackStretcher() const = 0;
    virtual double GetFrontStretcherThickness() const = 0;
    virtual double GetBackStretcherThickness() const = 0;
    virtual double GetFrontStretcherDepth() const = 0;
    virtual double GetBackStretcherDepth() const = 0;
    // States 0 absent, 1 flat, 2 turned; the connectors page updates the top corners' fittings.
    virtual void OnStretcherToggled(int oldState, int newState, int otherState) = 0;

    // The carcass page's current boards, corners and distances.
    virtual bool HasTopBoard() const = 0;
    virtual bool HasBottomBoard() const = 0;
    virtual bool HasLeftSide() const = 0;
    virtual bool HasRightSide() const = 0;
    bool IsTopClosed() const { return HasStretchers() || HasTopBoard(); }
    virtual double GetLeftSideThickness() const = 0;
    virtual double GetRightSideThickness() const = 0;
    virtual double GetTopBoardThickness() const = 0;
    virtual double GetBottomBoardThickness() const = 0;
    // "l", "L", "r", "R": top left, bottom left, top right, bottom right ('B', 'S' or 'G'); others 'G'.
    virtual char GetCornerJointKind(char position) const = 0;
    // The unit's corner kinds as the dialog found them when it opened.
    virtual char GetInitialCornerKind(char position) const = 0;
    virtual double GetTopDistanceFront() const = 0;
    virtual double GetTopDistanceBack() const = 0;
    virtual double GetBottomDistanceFront() const = 0;
    virtual double GetBottomDistanceBack() const = 0;
    virtual double ReadTopSetback() const = 0;
    virtual double ReadBottomSetback() const = 0;
    virtual void SetTopSetback(double value) = 0;
    virtual void SetBottomSetback(double value) = 0;
};

// Base of the interior pages: Enter and Escape act on the whole dialog, a change updates the page and then
// tells the dialog.
class CInsideDialogTab : public DialogTab {
public:
    CInsideDialogTab(int templateId, InsideDialogOwner* owner);

    bool InitDialog() override { return false; }
    void OnOK() override;
    void OnCancel() override;
    void OnValueChanged() override;
    void UpdateControls() override;
    void EnableControls(bool /*enable*/) override {}

    // The page's own enable, show and redraw rules.
    virtual void UpdatePage() {}
    virtual void OnDocumentDefaultsChanged(bool /*useDefaults*/) {}

    InsideDialogOwner* GetOwner() const { return fOwner; }

protected:
    CabinetUnit* Unit() const { return fUnit; }
    bool UsesDocumentDefaults() const { return fOwner && fOwner->UsesDocumentDefaults(); }

    InsideDialogOwner* fOwner;
    CabinetUnit* fUnit;
};
