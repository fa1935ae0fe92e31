#pragma once
// Base of the row editors built with the host's layout services: joins the layout dialog base to the
// interface list views run editors through. Subclasses give the layout and the values.

#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/GenericEditDialogAbstract.h"

class GenericEditDialog : public LayoutManagerDialog, public GenericEditDialogAbstract {
public:
    bool Run() override { return LayoutManagerDialog::Run(); }
};
