#pragma once
// "Derive Parts...": the part layout settings confirmed before cabinets are taken apart into their parts,
// kept in the dialog preference file "PartLayoutSettings.txt". On OK the file is written and the values
// stay readable until the dialog is destroyed. Keys without a control are carried through unchanged.

#include "core/files/FolderWalks.h"
#include "dialogs/ExternalDialog.h"

class DimensionDlg;

// The part-origin configurations: every file of the folder except those whose name begins with "LW_" or
// "lw_".
class PartOriginsFiller : public FilesInFolderProcessor {
public:
    explicit PartOriginsFiller(DimensionDlg& dialog) : fDialog(dialog) {}
    void ProcessFile(const TXString& name) override;
    static bool IsOffered(const TXString& name);

private:
    DimensionDlg& fDialog;
};

class DimensionDlg : public ExternalDialog {
public:
    static constexpr int kTemplate = 11251;
    enum Control : int {
        kOneLayer = 9974, kNeverCombine = 6455, kHandleFromFront = 8968, kAnnotateAngles = 6466,
        kDimensionInside = 7713, kCenterPins = 7225, kLayerScale = 9703, kPartOrigin = 9980, kStopFront = 6472,
        kStopFrontPicture = 6473, kStopBack = 6470, kStopBackPicture = 6471, kPartsClass = 6957,
        kDimensionsClass = 6960, kDrillingLayout = 7003, kDrillingsClass = 6961, kDetailsClass = 6959,
        kPositionsClass = 6958, kDrillingsLabel = 6967, kDetailsLabel = 6965, kPositionsLabel = 6964,
        kManual = 10986,
    };

    DimensionDlg();

    bool OnInitDialog() override;
    void OnOK() override;
    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void StoreValues() override;
    void UpdateControls() override;

    int16_t GetPartLayoutKind() const { return fKind; }
    bool IsShiftHeld() const { return fShiftHeld; }
    bool GetAnnotateAngles() const { return fAnnotateAngles; }
    bool GetDrillingLayout() const { return fDrillingLayout; }
    bool GetDimensionInside() const { return fDimensionInside; }
    bool GetOneLayerPerCabinet() const { return fOneLayer; }
    double GetLayerScale() const { return fLayerScale; }
    const TXString& GetPartsClass() const { return fPartsClass; }
    const TXString& GetDimensionsClass() const { return fDimensionsClass; }
    const TXString& GetDrillingsClass() const { return fDrillingsClass; }
    const TXString& GetDetailsClass() const { return fDetailsClass; }
    const TXString& GetPositionsClass() const { return fPositionsClass; }
    bool GetStopAtFront() const { return fStopFront; }
    bool GetNeverCombine() const { return fNeverCombine; }
    bool GetCombineWholePart() const { return fCombineWholePart; }
    bool GetHandleFromOutside() const { return fHandleFromOutside; }
    bool GetCenterPins() const { return fCenterPins; }
    TXString GetPartOrigin() const { return fPartOrigin; }
    void ShowHelpText(const TXString& text);

private:
    int16_t fKind = 0;
    bool fShiftHeld = false;
    bool fAnnotateAngles = false;
    bool fDrillingLayout = false;
    TXString fPartsClass, fDimensionsClass, fDrillingsClass, fDetailsClass, fPositionsClass;
    bool fDimensionInside = false;
    bool fOneLayer = false;
    double fLayerScale = 1;
    bool fStopFront = false;
    bool fNeverCombine = false;
    bool fHandleFromOutside = false;
    double fBaseplateOffset = 16;
    bool fCenterPins = false;
    bool fCenterPunch = false;
    double fDowelDistance = 16;
    double fShelfStudDistance = 16;
    bool fCombineWholePart = false;
    TXString fPartOrigin;
    bool fIgnoreBoardFrames = true;
    bool fMachiningsFromBelow = true;
    TXString fLayerScaleText;
};

// Custom parts: one layer per cabinet, handle drillings, centre pins, angles and never-combine are fixed.
class CustomPartDimensionDialog : public DimensionDlg {
public:
    void UpdateControls() override;
};

// Worktops: one layer per cabinet, handle drillings and centre pins are fixed.
class WorktopDimensionDialog : public DimensionDlg {
public:
    void UpdateControls() override;
};
