#pragma once
// "Preferences...": the connector the worktop saw tool lays along every new cut. The connector symbol
// from the catalogue of worktop connectors, their amount and their distances along the cut; amount and
// distances follow each other. The dialog's size and preview settings are kept in its preference file.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/SymbolPreviewPane.h"
#include "sdk/TXString.h"

class LWWorktopSawPreferencesDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kConnectorGroup = 10,
        kChoose = 11,
        kSymbolName = 12,
        kDescription = 13,
        kAlignmentGroup = 15,
        kDistanceLabel = 16,
        kDistance = 17,
        kAmountLabel = 18,
        kAmount = 19,
    };
    static constexpr const char* kPreferenceFile = "WorktopSawPreferencesDialog.txt";

    LWWorktopSawPreferencesDialog();
    ~LWWorktopSawPreferencesDialog() override = default;

    void SetValues(const TXString& symbolName, const TXString& distances, int32_t quantity,
                   const TXString& description);
    TXString GetSymbolName() const { return fSymbolName; }
    TXString GetDistances() const { return fDistances; }
    int32_t GetQuantity() const { return fQuantity; }
    TXString GetDescription() const { return fDescription; }
    // Those of a symbol chosen in the dialog; empty when none was chosen.
    TXString GetLibraryFile() const { return fLibraryFile; }
    TXString GetLibraryFolder() const { return fLibraryFolder; }

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    virtual void ReadValues();

private:
    void ChooseConnector();
    void ShowDistances();

    SymbolPreviewPane fPreview;
    TXString fSymbolName;
    TXString fDistances;
    int32_t fQuantity = 3;
    TXString fDescription;
    TXString fLibraryFile;
    TXString fLibraryFolder;
};

// The number of blank-separated distances of the text.
int32_t CountConnectorDistances(const TXString& distances);
// The text for another amount: its first value, "0" for every inner place, its last value (the first
// negated when the text holds one value).
TXString ResizeConnectorDistances(const TXString& distances, int32_t quantity);
