#pragma once
// What a list view sees of a row editor: it runs the editor and takes the row's texts back. Editors are
// created by the list view and deleted through this interface.

#include "core/text/LWTXStringArray.h"

class GenericEditDialogAbstract {
public:
    virtual ~GenericEditDialogAbstract() = default;
    // Runs the dialog modally; true when it ended with OK.
    virtual bool Run() = 0;
    // One text per column, in column order: the edited texts after OK, else those given to the editor.
    virtual LWTXStringArray GetValues() = 0;
};
