#pragma once
// The symbol roller's two dialogs: the choice among several fitting symbols, shown beside the mouse, and
// the preferences of the active document with the library folder and its cache.

#include <cstdint>

#include "sdk/TXString.h"

class AbstractSymbolRollerObject;
class SymbolRollerObjectList;

class SymbolRollerChooseDialog {
public:
    static constexpr int16_t kThumbnails = 29;

    explicit SymbolRollerChooseDialog(SymbolRollerObjectList& candidates) : fCandidates(candidates) {}

    int32_t Build();
    // True when the dialog ended with "Continue" or "Done".
    bool Run();
    void HandleEvent(int32_t& item);
    // Puts the dialog right of the mouse, centred on it, and keeps it on the screen.
    void PositionNearCursor();

    AbstractSymbolRollerObject* GetChosen() const { return fChosen; }
    bool IsDone() const { return fDone; }

private:
    SymbolRollerObjectList& fCandidates;
    AbstractSymbolRollerObject* fChosen = nullptr;
    bool fDone = false;
    int32_t fDialog = 0;
};

// Runs the choice; on "Continue" or "Done" the chosen object (null when no thumbnail was selected) and the
// done flag are set, otherwise both are left as they were.
void ChooseSymbolRollerObject(SymbolRollerObjectList& candidates, AbstractSymbolRollerObject*& chosen, bool& done);

class SymbolRollerPreferencesDialog {
public:
    enum : int16_t {
        kSelectionMethod = 10,
        kSource = 11,
        kFolderPopup = 28,
        kConstrain = 29,
        kActiveDocument = 30,
        kLibraryFolder = 31,
        kLibraryPath = 32,
        kChooseFolder = 34,
        kPIOsOnly = 35,
        kByDialog = 36,
        kByModeBar = 37,
        kRebuildCache = 38,
        kButtons = 40,
    };
    static constexpr int16_t kIconChooseFolder = 11921;
    static constexpr int16_t kIconRebuildCache = 11922;

    SymbolRollerPreferencesDialog();

    int32_t Build();
    // True when the dialog ended with OK; only then are the values stored in the document.
    bool Run();
    void HandleEvent(int32_t& item);
    void SetUp();
    void UpdateControls();
    void StoreValues();
    void ChooseLibraryFolder();
    void RebuildCache();

    const TXString& GetLibraryPath() const { return fLibraryPath; }

private:
    TXString fLibraryPath;
    bool fDocumentHasSymbols = false;
    int32_t fDialog = 0;
    bool fStoreOnClose = false;
};
