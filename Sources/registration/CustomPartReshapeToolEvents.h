#pragma once
// The tool "Custom Part Reshape": it works on the first selected custom part, shows its handles while
// active, and maps the host's reshape and data bar events to the reshape handler.

#include <memory>

#include "registration/RegistrationForm.h"

class CustomPartReshapeHandler;

class CustomPartReshapeToolHandler : public PluginToolHandler {
public:
    CustomPartReshapeToolHandler();
    ~CustomPartReshapeToolHandler() override;
    void OnActivate(void* block, bool restore) override;
    void OnDeactivate(void* block, bool temporary) override;
    void OnDraw(void* block) override;
    void OnDataBar(void* block, int32_t kind, int32_t field) override;
    void OnReshape(void* block, int32_t event, ToolHandle handle, const WorldPt3& point) override;

private:
    void StartOnSelection();
    std::unique_ptr<CustomPartReshapeHandler> fHandler;
};

ToolRow CustomPartReshapeToolRow();
