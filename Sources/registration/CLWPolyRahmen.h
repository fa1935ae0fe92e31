#pragma once
// The frame object's interface object: the frame services of the library for the module owning
// "LW Frame", and the object's Object Info pane with its material widgets handed to the frame material
// pane when the host offers one.

#include "interfaces/ObjectPaneInterfaces.h"
#include "frame/FrameParameters.h"
#include "registration/ObjectPaneState.h"
#include "sdk/WorldGeometry.h"

class CLWPolyRahmen : public ObjectPaneObject<ILWPolyRahmen> {
public:
    explicit CLWPolyRahmen(IHost* context);

    int32_t DeclareObjectName() override;
    int32_t UnsupportedEvent(int32_t a, int32_t b, int32_t& result, int32_t c) override;
    int32_t RunPreferencesDialog(int32_t a, int32_t b, int32_t& result, int16_t typeId) override;
    int32_t EditObjects(const std::vector<MCObjectHandle>& objects) override;
    int32_t EditObject(MCObjectHandle object) override;
    int32_t SaveObjectAsSymbol(MCObjectHandle object) override;
    int32_t SaveObjectsAsSymbols(const std::vector<MCObjectHandle>& objects) override;
    int32_t RegenerateObject(MCObjectHandle object) override;
    int32_t IsRectangularOutline(MCObjectHandle object, bool& isRectangle) override;
    int32_t HasAlternativePanel(MCObjectHandle object, bool& hasPanel) override;
    int32_t InitObjectProperties(MCObjectHandle ignored, int16_t typeId) override;
    int32_t GetContextMenuEntries(MCObjectHandle ignored, IContextMenuBuilder* entries) override;
    int32_t OnContextMenuEntry(MCObjectHandle object, int32_t choice) override;
    int32_t MapControlNames(MCObjectHandle object, IWidgetProvider* widgets) override;
    int32_t UpdateWidgets(IWidgetProvider* widgets) override;
    int32_t OnWidgetChange(const ObjectEventData& event, int32_t ignored) override;


};

// The cutting-list dimensions of a frame for a companion module's part-dimension record: width and height
// as its first and third real, its flags true, false, true. They belong to no interface and run in the
// caller's host context; the first argument is the caller's event object, not read. Both answer 0.
int32_t GetPartDimensions(void* eventObject, MCObjectHandle object, FrameSizeRecord& dimensions, bool& ok);
int32_t SetPartDimensions(void* eventObject, MCObjectHandle object, const FrameSizeRecord& dimensions, bool& ok);

// Four vertices, each side parallel to an axis (within 1e-7).
bool IsAxisParallelRectangle(const std::vector<WorldPt>& vertices);
