#include "worktop/WorktopQueries.h"

#include "hostobjects/VWSelection.h"
#include "hostobjects/WorktopParameters.h"

TXString GetSelectedWorktopProfileName()
{
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        const VWObjectHandle object = selection.GetAt(i);
        if (object.IsPluginObjectNamed("LW Worktop")) {
            TXString name;
            GetWorktopProfileName(object, name);
            return name;
        }
    }
    return TXString();
}
