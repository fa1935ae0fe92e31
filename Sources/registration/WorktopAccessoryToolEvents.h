#pragma once
// The tool "Worktop Accessories": its data block (the accessory tool's state record, built in the host's
// fresh block and taken down when the host disposes of it) and its events, each run by an accessory tool
// made for it.

#include "registration/RegistrationForm.h"
#include "registration/ToolDataBlocks.h"

class WorktopAccessoryToolHandler : public PluginToolHandler {
public:
    void OnCreateData(void* block) override;
    void OnDisposeData(void* block) override;
    void OnActivate(void* block, bool restore) override;
    void OnDeactivate(void* block, bool temporary) override;
    int32_t OnAddPoint(void* block, const WorldPt3& point) override;
    void OnPopPoint(void* block) override;
    void OnDraw(void* block) override;
    void OnComplete(void* block) override;
    // Group 1 the modes, group 2 the options button.
    void OnModeBar(void* block, int32_t group, int32_t value) override;
    void OnCursor(void* block, const WorldPt3& point) override;
    int32_t OnStatus(void* block) override;

private:
    ToolDataBlocks fBlocks;
};

ToolRow WorktopAccessoryToolRow();
// The catalogue's symbol picker over the worktop insertables and connectors for the accessory dialogs.
void RegisterWorktopAccessoryDialogServices();
