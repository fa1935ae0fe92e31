#pragma once
// The interface objects through which companion modules (custom parts, worktops) reach the material
// chooser and drive the material widgets of their Object Info pane.

#include <array>
#include <cstdint>
#include <vector>

#include "interfaces/InterfaceIds.h"
#include "interfaces/MaterialDialogValues.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/VWUnknown.h"

class IPaneWidgetProvider;
class IWidgetProvider;

// Answers of the chooser's runs.
enum : int32_t { kMaterialDialogOK = 0, kMaterialDialogCancelled = 16 };

// Runs the material chooser on the caller's values: read, and replaced after OK. The default favourite's
// file name and the favourites sub-folder name the chooser's favourites.
class IMaterialDialog : public IVWSingletonUnknown {
public:
    static constexpr VWIID kIID = "{A6BE360A-548D-4FAA-9DBA-B7F019AD1876}";

    // Every section: description, board, coverings, edge, finishings, note, textures.
    virtual int32_t RunMaterialDialog(MaterialDialogValues* values, const TXString& defaultFileName,
                                      const TXString& folderName) = 0;
    // Description, board, finishings and note.
    virtual int32_t RunBoardDialog(MaterialDialogValues* values, const TXString& defaultFileName,
                                   const TXString& folderName) = 0;
    // Description, board, coverings, finishings and note.
    virtual int32_t RunBoardAndCoveringsDialog(MaterialDialogValues* values, const TXString& defaultFileName,
                                               const TXString& folderName) = 0;
};

// Loads a favourite file (below the favourites folder; the name may hold a sub-folder) into a record:
// 0 when it was read, 1 when not (the record unchanged).
class IDefaultMaterialValuesLoader : public IVWSingletonUnknown {
public:
    virtual int32_t LoadDefaultValues(MaterialDialogValues& values, const TXString& fileName) = 0;
};

// What the calling module hands to UpdateWidgets.
struct MaterialPaneUpdate {
    bool refresh = false;                    // the widgets are to be refreshed from the objects
    MCObjectHandle first = nullptr;          // the widgets count as usable only while the two differ
    MCObjectHandle second = nullptr;
    IPaneWidgetProvider* provider = nullptr;
    int32_t changedWidget = 0;               // the widget whose value is to be shown anew
    int32_t valueName = 0;                   // handed to the provider with that widget's text
};

// Selection flags of Activate: the pane works on every selected object, not only the handle.
enum : int32_t { kPaneSelectionAll = 1 };

using LayerTextures = std::array<TextureChoice, kLayerCount>;
using LayerClasses = std::array<TXString, kLayerCount>;

class IProviderMaterialShapePane : public IVWSingletonUnknown {
public:
    static constexpr VWIID kIID = IID_ProviderMaterialShapePane;
    virtual void SetWidgetIds(int32_t button, int32_t summary, int32_t board, int32_t covering1, int32_t covering2,
                              int32_t laminate1, int32_t laminate2, int32_t laminate3, int32_t edge,
                              int32_t further) = 0;
    virtual void InitWidgets(IWidgetProvider* widgets) = 0;
    virtual void UpdateWidgets(const MaterialPaneUpdate& data, const void* unused) = 0;
    virtual void Activate(MCObjectHandle object, int32_t selectionFlags) = 0;
    virtual void Deactivate() = 0;
    virtual void OnButton(int32_t a, int32_t b) = 0;
    // The object-specific steps.
    virtual bool EditValues(int32_t a, int32_t b) = 0;
    virtual void CollectValues(const std::vector<MCObjectHandle>& objects, std::vector<MaterialDialogValues>& values,
                               std::vector<LayerTextures>& textures, std::vector<LayerClasses>& classes) = 0;
    virtual void StoreValues(const std::vector<MCObjectHandle>& objects) = 0;
};
