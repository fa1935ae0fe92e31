#pragma once
// The tool "Symbol Roller": its data block (the roller's state, built in the host's fresh block and
// taken down when the host disposes of it) and its events, each run by a roller made for it. The run's
// objects are placed in one undo step.

#include "registration/RegistrationForm.h"
#include "registration/ToolDataBlocks.h"

class SymbolRollerToolHandler : public PluginToolHandler {
public:
    void OnCreateData(void* block) override;
    void OnDisposeData(void* block) override;
    void OnActivate(void* block, bool restore) override;
    void OnDeactivate(void* block, bool temporary) override;
    int32_t OnAddPoint(void* block, const WorldPt3& point) override;
    void OnPopPoint(void* block) override;
    void OnDraw(void* block) override;
    void OnComplete(void* block) override;
    // Mode 1 the previous symbol, 2 the next one, 3 the preferences.
    void OnModeBar(void* block, int32_t mode, int32_t value) override;

private:
    ToolDataBlocks fBlocks;
};

ToolRow SymbolRollerToolRow();
