#pragma once
// The headless host's widgets of one companion object's Object Info pane: the widget list with each
// widget's record (its enabled flag is the state a material pane sets) and the values the pane shows by
// value name. The dump lists both, for transcripts and tests.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/IPaneWidgetProvider.h"
#include "sdk/IPluginObjectEvents.h"

namespace ui {

class PaneWidgets : public IWidgetProvider, public IPaneWidgetProvider {
public:
    PaneWidgets() = default;
    PaneWidgets(const PaneWidgets&) = delete;
    PaneWidgets& operator=(const PaneWidgets&) = delete;

    // IWidgetProvider: the pane holds no parameter widgets of its own.
    WidgetDefinition* GetWidgetByID(int32_t id) override;
    int32_t AddParameterWidget(int32_t id, const TXString& parameter) override;
    int32_t AddWidget(int16_t kind, int32_t id, const TXString& text) override;
    TXString GetButtonText(int32_t id) override;

    // IPaneWidgetProvider.
    IWidgetProvider* GetWidgetList() override { return this; }
    void SetValueText(int32_t valueName, const TXString& text) override;

    // The text last set under that value name, empty when none.
    TXString ValueText(int32_t valueName) const;
    // One line per widget ("<id> <kind> "<text>" enabled|disabled"), then one per value ("value <n>: <text>").
    std::string Dump() const;

private:
    std::vector<std::unique_ptr<WidgetDefinition>> fWidgets;
    std::map<int32_t, TXString> fValues;
};

}  // namespace ui
