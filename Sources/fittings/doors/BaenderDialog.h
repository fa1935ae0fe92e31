#pragma once
// "Hinges...": the hinge fittings of one door or one leaf of a pair. The dialog holds its panes in tab
// order and passes every step of its life to all of them; on OK each pane writes its records into the
// unit's fittings.

#include <cstdint>
#include <vector>

#include "dialogs/LayoutManagerDialog.h"
#include "sdk/TXString.h"

class AnschlagTabView;
class BeschlaegeTabView;
class CabinetUnit;
class FrontNode;

class BaenderDialog : public LayoutManagerDialog {
public:
    static constexpr int16_t kTabControl = 200;
    static constexpr int32_t kUsage = 7;
    static constexpr const char* kHingesOnlySettings = "BaenderDialog.txt";
    static constexpr const char* kFreeFoldSettings = "BaenderDialogFreeFold.txt";
    static constexpr const char* kFixedFoldSettings = "BaenderDialogFixedFold.txt";

    // leafCode: 0 single door, 3 left and 4 right leaf of a pair; doorValue goes to every pane.
    BaenderDialog(CabinetUnit* unit, FrontNode* node, uint32_t componentCode, int32_t leafCode, double doorValue,
                  int32_t usage, bool pair, int32_t openingSide);
    ~BaenderDialog() override;

    // The hinge pane alone; overlay is the door's overlay on the hinge side (-99: any). Once, before Run.
    void BuildHingesOnly(double doorOverlay = -99);
    // A door folding freely: top and bottom runner and the centre hinges, no hinge pane.
    void BuildFreeFold();
    // A folding door hinged on one edge: the hinge pane, then the three folding panes.
    void BuildFixedFold(double doorOverlay = -99);

    int32_t CreateLayout() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;
    bool HasInputError() override;

    virtual void CreateTabs(int32_t dialogId);
    virtual void LoadCurrentFittings();
    virtual void WriteSettings();
    virtual void ReadSettings();
    virtual void AddListColumns();

    AnschlagTabView* GetHingePane() const { return fHingePane; }
    const std::vector<BeschlaegeTabView*>& GetPanes() const { return fPanes; }
    const TXString& GetSettingsFile() const { return fSettingsFile; }

private:
    void AddFoldingPanes();
    void InitPanes(const char* settingsFile);

    std::vector<BeschlaegeTabView*> fPanes;
    AnschlagTabView* fHingePane = nullptr;
    CabinetUnit* fUnit = nullptr;
    FrontNode* fNode = nullptr;
    uint32_t fComponentCode = 0;
    int32_t fUsage = kUsage;
    int32_t fLeafCode = 0;
    double fDoorValue = 0;
    bool fPair = true;
    int32_t fOpeningSide = 1;
    TXString fSettingsFile;
};

// The door dialog's hinge button: runs the hinges-only build for the door node (leaf code 0, 3 or 4), its
// lists limited to the door's overlay on the leaf's hinge side (any overlay without a door or unit, or
// when the door hangs in no cabinet: the document's door defaults have no board to overlay).
// True when the user confirmed; the hinge and plate records are then in the unit's fittings.
bool RunHingeDialog(CabinetUnit* unit, FrontNode* door, int32_t leafCode, double doorValue, bool inCabinet = true);

// Which build a door kind takes: 6 and 7 fold freely, 4 and 5 are folding doors hinged on one edge.
enum class HingeDialogBuild { HingesOnly, FreeFold, FixedFold };
HingeDialogBuild HingeDialogBuildForDoorKind(int32_t doorKind);

// The door dialog's hinge button for a door of that kind (the opening type number of its type letter): the
// folding builds take the pair flag (door state 2) and opening side from the node's door element.
bool RunDoorHingeDialog(CabinetUnit* unit, FrontNode* door, int32_t doorKind, int32_t leafCode, double doorValue,
                        bool inCabinet = true);

// The door's overlay on the leaf's hinge side; -99 (any overlay) without a door or unit, or out of a cabinet.
double HingeSideOverlay(CabinetUnit* unit, const FrontNode* door, int32_t leafCode, bool inCabinet = true);

// The outline side of a hinge side letter: 'l' 1 (2 swapped), 'r' 2 (1 swapped), 'o' 3, 'u' 4, else 0.
int32_t HingeSideToOutlineSide(char letter, bool swap);
