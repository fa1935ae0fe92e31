#pragma once
// The symbol resource object "LW Symbol Resource": one symbol of the package's libraries, named by its
// library folder, library file and symbol (fields 1 to 3), imported and placed inside the object at every
// regeneration; a 200 x 100 x 200 box stands in for a symbol that cannot be had. Its palette picks the
// three through cascading popups filled from the front insertables table or through the symbol chooser,
// and reaches the shop.

#include <vector>

#include "hostobjects/pio/ObjectEventQueue.h"
#include "registration/RegistrationForm.h"

constexpr const char* kSymbolResourceObjectName = "LW Symbol Resource";

// Widget ids of the palette; 101 to 104 show fields 1 to 4.
namespace SymbolResourceWidget {
constexpr int32_t kFolder = 101;
constexpr int32_t kFile = 102;
constexpr int32_t kSymbol = 103;
constexpr int32_t kNote = 104;
constexpr int32_t kOthers = 105;
constexpr int32_t kShop = 106;
constexpr int32_t kDownload = 107;
constexpr int32_t kNews = 108;
}  // namespace SymbolResourceWidget

class SymbolResourceObjectHandler : public PluginObjectHandler {
public:
    void OnRegenerate(MCObjectHandle object) override;
    void OnWidgetSetUp(MCObjectHandle object, IWidgetProvider* widgets) override;
    // Refills the popups the changes since the last preparation call for, then the buttons' states.
    int32_t OnWidgetPreparation(MCObjectHandle object, IWidgetProvider* widgets) override;
    void OnParameterChanged(MCObjectHandle object, int32_t parameterIndex) override;
    void OnWidgetChange(MCObjectHandle object, int32_t widgetId, IWidgetProvider* widgets) override;
    void OnButton(MCObjectHandle object, int32_t widgetId) override;

    SymbolResourceObjectHandler();
    ~SymbolResourceObjectHandler() override;

private:
    // What happened to an object since its popups were last brought up to date.
    struct Notes {
        bool folderChanged = false;
        bool fileChanged = false;
        bool reset = false;  // refill every popup (after a download)
    };
    // Records a changed field of the object in the event record.
    void NoteFieldChanged(MCObjectHandle object, int32_t field);
    // Takes the object's notes out of the event record, so that none remains for it.
    Notes TakeNotes(MCObjectHandle object);
    void UpdatePopups(MCObjectHandle object, IWidgetProvider* widgets, Notes notes);

    CObjectEventingData fEvents;
};

std::vector<PluginFieldSpec> SymbolResourceParameterFields();
ObjectTypeRow SymbolResourceObjectRow();
