#pragma once
// Drives a symbol display item of a layout dialog. A symbol definition is shown by name; any other
// resource is drawn by a small object that uses it, shown through a temporary symbol definition that is
// deleted again at once.

#include <cstdint>
#include <memory>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class ResourceDisplayControl {
public:
    virtual ~ResourceDisplayControl() = default;

    virtual void Attach(int32_t dialogId, int16_t item, const TXString& symbolName);
    virtual void ShowViaPreviewSymbol(MCObjectHandle resource, int16_t renderMode, int16_t view,
                                      const TXString& symbolName);
    virtual void Show(MCObjectHandle resource, int16_t renderMode, int16_t view)
    {
        ShowViaPreviewSymbol(resource, renderMode, view, PreviewSymbolName());
    }
    virtual void Clear() { ShowByName(TXString(), 2, 7); }
    virtual bool HandlesType(int16_t type) const = 0;
    virtual MCObjectHandle CreatePreviewObject(MCObjectHandle resource) = 0;
    virtual void ShowStored(int16_t renderMode, int16_t view);
    virtual void ShowByName(const TXString& symbolName, int16_t renderMode, int16_t view);
    virtual void ShowObject(MCObjectHandle object, int16_t renderMode, int16_t view);
    virtual void ClearWith(int16_t renderMode, int16_t view) { ShowByName(TXString(), renderMode, view); }
    virtual TXString PreviewSymbolName() const { return "LWPREVIEW"; }

    bool IsAttached() const { return fDialogId != -1 && fItem != -1; }

private:
    int32_t fDialogId = -1;
    int32_t fItem = -1;
    TXString fSymbolName;
};

class SymbolDisplayControl : public ResourceDisplayControl {
public:
    bool HandlesType(int16_t type) const override;
    MCObjectHandle CreatePreviewObject(MCObjectHandle resource) override { return resource; }
    void Show(MCObjectHandle resource, int16_t renderMode, int16_t view) override
    {
        ShowObject(resource, renderMode, view);
    }
};

class WorksheetDisplayControl : public ResourceDisplayControl {
public:
    bool HandlesType(int16_t type) const override;
    MCObjectHandle CreatePreviewObject(MCObjectHandle resource) override;
};

// Hatches, images and gradients: a 50 by 50 rectangle filled with the resource.
class FilledRectDisplayControl : public ResourceDisplayControl {
public:
    explicit FilledRectDisplayControl(int16_t type) : fType(type) {}
    bool HandlesType(int16_t type) const override { return type == fType; }
    MCObjectHandle CreatePreviewObject(MCObjectHandle resource) override;

private:
    int16_t fType;
};

// Textures: a cube of 1000 with the texture applied.
class TextureDisplayControl : public ResourceDisplayControl {
public:
    bool HandlesType(int16_t type) const override;
    MCObjectHandle CreatePreviewObject(MCObjectHandle resource) override;
};

// The control for resources of a host type; symbols for unknown types.
std::unique_ptr<ResourceDisplayControl> CreateResourceDisplayControl(int16_t hostType);
