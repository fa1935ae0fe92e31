/*
 * Feeds the symbol display item of a layout dialog, which is updated by symbol name. The factory
 * picks a control by host type, and Attach has to come before showing: the show and clear calls
 * end in ShowByName, which does nothing until dialog and item are set. The controls differ mainly
 * in what CreatePreviewObject builds. The base class wraps that object in a temporary symbol
 * definition, while the symbol control passes its resource straight to ShowObject.
 */
#include "dialogs/ResourceDisplayControl.h"

#include <string>

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostResources.h"
#include "sdk/WorldGeometry.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

MCObjectHandle FilledRectangle(double size, MCObjectHandle resource)
{
    MCObjectHandle rect = Doc().CreateRectangle(WorldRect(0, 0, -size, size));
    const int32_t index = Host().Resources().GetResourceIndex(resource);
    // The fill takes the negated resource index, so index 12 is set as -12. An index outside 1 to
    // 32767 leaves the rectangle without this fill; the upper bound keeps the cast to int16_t from
    // changing the value.
    if (rect && index > 0 && index <= 32767)
        Doc().SetFillPattern(rect, static_cast<int16_t>(-index));
    return rect;
}

// A name no object of the document holds: a user's own object of the preview name is never touched.
TXString FreeName(const TXString& base)
{
    // The suffix is added to the base and not to the last try: if LWPREVIEW and LWPREVIEW-1 are
    // taken, the result is LWPREVIEW-2.
    TXString name = base;
    for (int n = 1; Doc().GetNamedObject(name); ++n)
        name = base + "-" + TXString(std::to_string(n));
    return name;
}

}  // namespace

void ResourceDisplayControl::Attach(int32_t dialogId, int16_t item, const TXString& symbolName)
{
    fDialogId = dialogId;
    fItem = item;
    fSymbolName = symbolName;
}

void ResourceDisplayControl::ShowByName(const TXString& symbolName, int16_t renderMode, int16_t view)
{
    if (IsAttached())
        Host().LayoutDialogs().UpdateSymbolDisplay(fDialogId, static_cast<int16_t>(fItem), symbolName, renderMode, view);
}

void ResourceDisplayControl::ShowStored(int16_t renderMode, int16_t view) { ShowByName(fSymbolName, renderMode, view); }

void ResourceDisplayControl::ShowObject(MCObjectHandle object, int16_t renderMode, int16_t view)
{
    // A null object gives the empty name, the same one ClearWith uses to blank the display.
    ShowByName(object ? Doc().GetObjectName(object) : TXString(), renderMode, view);
}

void ResourceDisplayControl::ShowViaPreviewSymbol(MCObjectHandle resource, int16_t renderMode, int16_t view,
                                                  const TXString& symbolName)
{
    MCObjectHandle preview = CreatePreviewObject(resource);
    if (!preview)
        return;
    MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(FreeName(symbolName));
    // The preview object already exists in the document here, so it has to be deleted when no
    // definition can hold it.
    if (!definition) {
        Doc().DeleteObject(preview, true);
        return;
    }
    // The display finds the definition by its name, so the definition is filled and reset before
    // the update and deleted only after it.
    Doc().AddToContainer(preview, definition);
    Doc().ResetObject(definition);
    ShowObject(definition, renderMode, view);
    Doc().DeleteObject(definition, true);
}

bool SymbolDisplayControl::HandlesType(int16_t type) const { return type == ObjectType::kSymbolDefinition; }

bool WorksheetDisplayControl::HandlesType(int16_t type) const { return type == ObjectType::kWorksheet; }

MCObjectHandle WorksheetDisplayControl::CreatePreviewObject(MCObjectHandle resource)
{
    return Doc().CreateWorksheetObject(Doc().GetObjectName(resource));
}

MCObjectHandle FilledRectDisplayControl::CreatePreviewObject(MCObjectHandle resource)
{
    return FilledRectangle(50, resource);
}

bool TextureDisplayControl::HandlesType(int16_t type) const { return type == ObjectType::kTexture; }

MCObjectHandle TextureDisplayControl::CreatePreviewObject(MCObjectHandle resource)
{
    MCObjectHandle rect = Doc().CreateRectangle(WorldRect(0, 0, -1000, 1000));
    MCObjectHandle extrude = Doc().CreateExtrude(0, 1000);
    // When only one of the two parts was created, it is deleted again, so a failed preview leaves
    // nothing in the document. The null result makes ShowViaPreviewSymbol return without touching
    // the display.
    if (!rect || !extrude) {
        if (rect)
            Doc().DeleteObject(rect, true);
        if (extrude)
            Doc().DeleteObject(extrude, true);
        return nullptr;
    }
    Doc().AddToContainer(rect, extrude);
    Doc().ResetObject(extrude);
    Doc().SetTextureRef(extrude, 0, Host().Resources().GetTextureIndex(resource));
    Doc().ResetObject(extrude);
    return extrude;
}

std::unique_ptr<ResourceDisplayControl> CreateResourceDisplayControl(int16_t hostType)
{
    switch (hostType) {
    case ObjectType::kWorksheet: return std::make_unique<WorksheetDisplayControl>();
    case ObjectType::kHatch:
    case ObjectType::kLibraryResource119:
    case ObjectType::kLibraryResource120: return std::make_unique<FilledRectDisplayControl>(hostType);
    case ObjectType::kTexture: return std::make_unique<TextureDisplayControl>();
    // For a type not listed, the symbol control's own HandlesType still answers false, so a caller
    // that tests it before each show will ask for a new control every time.
    default: return std::make_unique<SymbolDisplayControl>();
    }
}
