#pragma once
// A companion module's custom part ("LW Custom Part") and the library's production data: its length,
// width and materials in the cutting-list record, the material widgets of its Object Info pane, and the
// edging chooser.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "hostobjects/objects/LWVCOMDefines.h"
#include "interfaces/CProviderMaterialShapePane.h"
#include "interfaces/CompanionInterfaces.h"

// The plug-in object types whose material values the pane exchanges.
extern const char* const kCustomPartTypeName;
extern const char* const kFrameTypeName;

class CCustomPartCuttingListInfo : public LWVCOMDefines<ICustomPartCuttingListInfo> {
public:
    explicit CCustomPartCuttingListInfo(IHost* context) : LWVCOMDefines(context) {}

    int32_t SetPartDimensions(MCObjectHandle part, double length, double width, const MaterialValues& values) override;
    int32_t GetPartDimensions(MCObjectHandle part, double& length, double& width, MaterialValues& values) override;
};

class CEdgingChooser : public LWVCOMDefines<IEdgingChooser> {
public:
    explicit CEdgingChooser(IHost* context) : LWVCOMDefines(context) {}
    int32_t ChooseEdgingForCaller(uint8_t& chosen, TXString& edging, double& width) override;
};

#pragma pack(push, 1)
// What the pane's change listener hears when a thickness parameter was set: the value's index (0 board,
// 1 covering 1, 2 covering 2, 3 edge thickness), a count of 1, the changed flag and the previous value
// as a host variable block (a real, type code 3) from byte 10 on.
struct PaneValueChange {
    static constexpr int32_t kRealType = 3;
    int32_t index = 0;
    int32_t count = 1;
    uint8_t changed = 1;
    uint8_t reserved = 0;
    uint8_t value[256] = {};
    int32_t type = kRealType;
};
#pragma pack(pop)
static_assert(offsetof(PaneValueChange, value) == 10);

class IPaneChangeListener {
public:
    virtual void OnValueChanged(const PaneValueChange& change) = 0;

protected:
    ~IPaneChangeListener() = default;
};

// The material widgets of the Object Info pane of custom parts and frames.
class CustomPartMaterialShapePane : public CProviderMaterialShapePane {
public:
    explicit CustomPartMaterialShapePane(IHost* context) : CProviderMaterialShapePane(context) {}

    void SetChangeListener(IPaneChangeListener* listener) { fListener = listener; }

    // The operations a companion module calls run under the library's context.
    void InitWidgets(IWidgetProvider* widgets) override;
    void UpdateWidgets(const MaterialPaneUpdate& data, const void* unused) override;
    void Activate(MCObjectHandle object, int32_t selectionFlags) override;
    void Deactivate() override;
    void OnButton(int32_t a, int32_t b) override;

    bool EditValues(int32_t a, int32_t b) override;
    void CollectValues(const std::vector<MCObjectHandle>& objects, std::vector<MaterialDialogValues>& values,
                       std::vector<LayerTextures>& textures, std::vector<LayerClasses>& classes) override;
    void StoreValues(const std::vector<MCObjectHandle>& objects) override;
    void MergeGathered(const std::vector<MaterialDialogValues>& values, const std::vector<LayerTextures>& textures,
                       MaterialDialogValues& target) override;

    void ReadCustomPartValues(MCObjectHandle part, MaterialValues& values, TextureSettings& textures,
                              PartExtraTexts& texts);
    // One record of each per custom part of the list, in its order; other objects are passed over.
    void CollectCustomPartValues(const std::vector<MCObjectHandle>& objects, std::vector<MaterialValues>& values,
                                 std::vector<TextureSettings>& textures, std::vector<PartExtraTexts>& texts);
    void ApplyToCustomParts(const std::vector<MCObjectHandle>& objects);
    void NotifyValueChanged(int32_t index, double previous);
    void ReadFrameValues(MCObjectHandle frame, MaterialValues& values);
    void CollectFrameValues(const std::vector<MCObjectHandle>& objects, std::vector<MaterialValues>& values);
    void ApplyToFrames(const std::vector<MCObjectHandle>& objects);

    // The values the pane writes (the edited ones) and their textures.
    MaterialValues& PaneValues() { return EditedValues(); }
    const PartExtraTexts& ExtraTexts() const { return fExtraTexts; }

private:
    PartExtraTexts fExtraTexts;
    IPaneChangeListener* fListener = nullptr;
};
