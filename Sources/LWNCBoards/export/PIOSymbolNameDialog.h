#pragma once
// Names the symbol a plug-in object is saved as. While the user types, the name is probed by asking the
// host for a symbol definition of that name (deleted again at once): a taken name shows "Symbol already
// exists." and keeps OK disabled.

#include "dialogs/LayoutManagerDialog.h"

class PIOSymbolNameDialog : public LayoutManagerDialog {
public:
    explicit PIOSymbolNameDialog(const TXString& proposedName) : fName(proposedName) {}
    ~PIOSymbolNameDialog() override = default;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    bool HasInputError() override { return !CheckName(); }

    // Read after Run answered true.
    TXString GetName() const { return fName; }
    // True when the host can make a definition of the name in the edit field.
    bool CheckName();

private:
    TXString fName;
};

// The cabinet object's own dialog type.
class KMPIOSymbolNameDialog : public PIOSymbolNameDialog {
public:
    explicit KMPIOSymbolNameDialog(const TXString& proposedName) : PIOSymbolNameDialog(proposedName) {}
};
