#pragma once
// The "Routings" page of the NC export dialog: one check box per kind of machining that the programs may
// hold, and the precisions of polylines and of tool matching. It keeps them in "RoutingOutput.txt".

#include <cstdint>

#include "LWNCBoards/export/RoutingOutputPreferences.h"
#include "dialogs/TabView.h"
#include "sdk/TXString.h"

class AbstractNCExportDialog;

class NCBearbeitungenTabView : public TabView {
public:
    enum : int16_t {
        kIntro = 100, kGroup1 = 101, kGroup2 = 109, kGroup3 = 115, kGroup4 = 123,
        kPolyLineLabel = 124, kPolyLinePopup = 125, kToolLabel = 126, kToolPopup = 127,
    };
    static constexpr const char* kPreferenceFile = "RoutingOutput.txt";

    // All flags on, then the preference file.
    NCBearbeitungenTabView(int16_t paneId, AbstractNCExportDialog* owner);

    // The pane and its items; -1.
    int16_t CreatePane(int32_t dialogId) override;
    void LoadValues() override;
    void SaveValues() override;
    void AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group) override;
    void ReadPreferences(DialogPreferencesReader& reader) override;
    void WritePreferences(DialogPreferencesWriter& writer) override;
    void ReadControls();
    void SetHelpTexts();

    // The check box of a flag; 0 for the angled drillings, which have none.
    static int16_t GetCheckBox(int flag);
    TXString GetPreferenceFileName() const;
    int16_t GetPaneId() const { return fPaneId; }
    RoutingOutputFlags& GetRoutingOutputFlags() { return fValues.flags; }
    const NCGenauigkeit& GetPolyLinePrecision() const { return fValues.polyLinePrecision; }
    const NCGenauigkeit& GetToolPrecision() const { return fValues.toolPrecision; }

private:
    int32_t HostDialogId() const;

    int16_t fPaneId;
    AbstractNCExportDialog* fOwner;
    RoutingOutputPreferences fValues;
};
