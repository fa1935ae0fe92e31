#pragma once
// The cabinet object's operations by handle: each builds a driver for the object, changes its unit and
// stores it. Scripts, the object's events, tools and dialogs enter the cabinet here. Nothing is kept
// between calls.
//
// The object's six parameters (the plug-in type "LW KM PIO"): 1 name, 2 width, 3 height, 4 depth,
// 5 size mode ("k" the case's dimensions, "a" overall dimensions), 6 insertion corner.

#include <cstdint>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class Extended2DPoly;
class KMUIDriver;
struct PluginFieldSpec;

// The plug-in type name of the cabinet object.
constexpr const char* kCabinetObjectName = "LW KM PIO";

namespace CabinetParameter {
constexpr int16_t kName = 1;
constexpr int16_t kWidth = 2;
constexpr int16_t kHeight = 3;
constexpr int16_t kDepth = 4;
constexpr int16_t kSizeMode = 5;
constexpr int16_t kInsertionPoint = 6;
}  // namespace CabinetParameter

// The fields of the type's parametric format, in index order, with their defaults.
std::vector<PluginFieldSpec> CabinetParameterFields();

// What GetOverallDimensions hands back, in this order.
struct UnitOverallDimensions {
    double width = 0;
    double depth = 0;
    double height = 0;
    double insertionHeight = 0;
    int32_t insertionPoint = 0;
    uint8_t viewFlags[3] = {0, 0, 0};
};

class KMPIO {
public:
    static void Create(MCObjectHandle object);
    static void Setup(MCObjectHandle object);
    static bool IsUnit(MCObjectHandle object);

    // The id's high word picks the sub-model (see CabinetUnit); other high words change nothing and leave
    // a getter's value as it was.
    static void SetProperty(MCObjectHandle object, int32_t id, const TXString& value);
    static void SetProperty(MCObjectHandle object, int32_t id, int16_t value);
    static void SetProperty(MCObjectHandle object, int32_t id, char value);
    static void SetProperty(MCObjectHandle object, int32_t id, double value);
    static void SetProperty(MCObjectHandle object, int32_t id, bool value);
    static void GetProperty(MCObjectHandle object, int32_t id, TXString& value);
    static void GetProperty(MCObjectHandle object, int32_t id, int16_t& value);
    static void GetProperty(MCObjectHandle object, int32_t id, char& value);
    static void GetProperty(MCObjectHandle object, int32_t id, double& value);
    static void GetProperty(MCObjectHandle object, int32_t id, bool& value);

    static void SetDimensions(MCObjectHandle object, double width, double height, double depth);
    static void GetDimensions(MCObjectHandle object, double& width, double& height, double& depth);
    // Only a 2-D polygon (host type 5) is taken as the outline.
    static void SetPolygon(MCObjectHandle object, MCObjectHandle polygon, int16_t kind);
    // -1 keeps an edge's side code.
    static void SetPolygonDetails(MCObjectHandle object, const int16_t sideCodes[8]);
    static void LoadFromPreset(MCObjectHandle object, int32_t id, const TXString& presetPath);
    // The values in the order ReadParameters answers them.
    static void CreateWithValues(MCObjectHandle object, double width, double depth, double height,
                                 int32_t insertionPoint, const TXString& name, int32_t sizeMode);
    static bool ResetUUID(MCObjectHandle object, bool releaseOld);
    static void UpdateObject(KMUIDriver& driver, MCObjectHandle object);

    // Parameters 2, 4, 3, 6, 1, 5, each only while the ones before were read. False when a field could
    // not be read; true without a parametric record (nothing read, the outputs keep their values).
    static bool ReadParameters(MCObjectHandle object, double& width, double& depth, double& height,
                               int32_t& insertionPoint, TXString& name, int32_t& sizeMode);
    static bool ReadBasicParameters(MCObjectHandle object, double& width, double& depth, double& height,
                                    TXString& name);
    // Parameters 2, 4, 3 (absolute values), 6, 1, 5; results as ReadParameters. No reset.
    static bool WriteParameters(MCObjectHandle object, double width, double depth, double height,
                                int32_t insertionPoint, const TXString& name, int32_t sizeMode);
    static bool WriteOverallDimensions(MCObjectHandle object, const WorldPt3& size);
    static bool GetOverallDimensions(MCObjectHandle object, UnitOverallDimensions& record);

    static void MoveBy(MCObjectHandle object, const WorldPt3& offset);
    static MCObjectHandle FindFirstCabinet();

    // The data tracker companions of the object's update events.
    static void RenewIdentity(MCObjectHandle object);
    static void RemoveFromDataTracker(MCObjectHandle object);
    static bool UpdateDataTracker(MCObjectHandle object);
    static void RegisterIfUnknown(MCObjectHandle object);
    // A new identifier stored in the object's records: no driver, no parameters, no reset.
    static void RenewStoredIdentifier(MCObjectHandle object);

    // ---- helpers of the operations above ----
    // 1 to 4 stay, any other kind is 0.
    static int16_t NormalizeOutlineKind(int16_t kind);
    // ".txt" appended, ":" and "/" made "\", a drive letter's colon kept, Mac to Windows characters.
    static TXString NormalizePresetPath(const TXString& path);
    // Plan, front and side view flags of an outline.
    static void GetViewFlags(Extended2DPoly& outline, uint8_t flags[3]);
};

// A new outline read from the object's unit records; empty when it holds none.
Extended2DPoly ReadUnitOutline(MCObjectHandle object);

// Which of the dimension parameters 2, 3 and 4 an outline leaves editable: all for a rectangular outline;
// otherwise kind 0 (plan) only the height, kind 1 (front) only the depth, kind 2 (side) only the width.
struct EditableDimensionFlags {
    bool width = true;   // parameter 2
    bool height = true;  // parameter 3
    bool depth = true;   // parameter 4
};
EditableDimensionFlags GetEditableDimensionFlags(Extended2DPoly& outline);
