#pragma once
// Asks for a new name of a drawing resource; a name that any object of the drawing has cannot be
// confirmed, the resource's own name included.

#include "dialogs/LayoutManagerDialog.h"

class RenameSymbolDialog : public LayoutManagerDialog {
public:
    explicit RenameSymbolDialog(const TXString& oldName) : fOldName(oldName) {}

    int32_t CreateLayout() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void AfterSetup() override { Check(); }

    TXString GetNewName() const { return fNewName; }

private:
    void Check();

    TXString fOldName;
    TXString fNewName;
};
