#pragma once
// The Object Info pane of a companion object as its module hands it to a material pane: the pane's
// widget list (the host's widget records, whose enabled flag is the state a pane sets) and the pane's
// shown values, set by their value names.

#include <cstdint>

#include "sdk/IPluginObjectEvents.h"
#include "sdk/TXString.h"

class IPaneWidgetProvider {
public:
    virtual IWidgetProvider* GetWidgetList() = 0;
    // Shows the text as the value of that name.
    virtual void SetValueText(int32_t valueName, const TXString& text) = 0;

protected:
    ~IPaneWidgetProvider() = default;
};
