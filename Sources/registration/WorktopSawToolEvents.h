#pragma once
// The tool "Worktop Saw": its data block (the saw tool's state record, built in the host's fresh block
// and taken down when the host disposes of it) and its events, each run by a saw tool made for it.

#include "registration/RegistrationForm.h"
#include "registration/ToolDataBlocks.h"

class WorktopSawToolHandler : public PluginToolHandler {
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

private:
    ToolDataBlocks fBlocks;
};

ToolRow WorktopSawToolRow();
// The connector picker over the catalogue's worktop connectors, and the edit of a cut's connectors in the
// connectors' accessory dialog (article, distances and amount).
void RegisterWorktopSawServices();
