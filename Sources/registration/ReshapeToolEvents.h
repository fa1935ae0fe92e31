#pragma once
// A reshape tool as a registered tool: it works on the first selected object of its type, shows the
// handles of that object while active, and maps the host's reshape and data bar events to its reshape
// handler (the custom part's and the cabinet's tools).

#include <memory>

#include "hostobjects/pio/ReshapeDataBarField.h"
#include "hostobjects/objects/VWSelection.h"
#include "registration/RegistrationForm.h"
#include "sdk/IHost.h"

// The host's data bar events as the reshape field knows them.
int32_t ReshapeFieldEventKind(int32_t hostKind);

template <class Handler>
class ReshapeToolHandler : public PluginToolHandler {
public:
    explicit ReshapeToolHandler(const char* objectType) : fObjectType(objectType) {}

    void OnActivate(void*, bool) override
    {
        // A tool restored after another one starts afresh: the handles it showed go first.
        if (fHandler)
            fHandler->Stop();
        fHandler = std::make_unique<Handler>(GetInstalledHost());
        const VWSelection selection;
        for (int32_t i = 0; i < selection.GetCount(); ++i)
            if (selection.GetAt(i).IsPluginObjectNamed(fObjectType)) {
                fHandler->Start(selection.GetAt(i).GetHandle());
                return;
            }
    }
    void OnDeactivate(void*, bool) override
    {
        if (fHandler)
            fHandler->Stop();
        fHandler.reset();
    }
    void OnDraw(void*) override
    {
        if (fHandler)
            fHandler->Track();
    }
    void OnDataBar(void*, int32_t kind, int32_t field) override
    {
        if (!fHandler)
            return;
        const ReshapeDataBarEvent data{field};
        fHandler->HandleEvent(ReshapeFieldEventKind(kind), &data);
    }
    void OnReshape(void*, int32_t event, ToolHandle, const WorldPt3&) override
    {
        if (!fHandler)
            return;
        switch (event) {
        case ToolEvent::kReshapePick: fHandler->PickHandle(); break;
        case ToolEvent::kReshapeTrack: fHandler->Track(); break;
        case ToolEvent::kReshapeComplete: fHandler->Complete(); break;
        case ToolEvent::kReshapeStop: {
            // The tool stays on the object: its handles come back for the new box.
            const MCObjectHandle object = fHandler->Object();
            fHandler->Stop();
            if (object)
                fHandler->Start(object);
            break;
        }
        default: break;
        }
    }
    Handler* Current() const { return fHandler.get(); }

private:
    const char* fObjectType;
    std::unique_ptr<Handler> fHandler;
};
