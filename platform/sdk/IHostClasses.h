#pragma once
// Classes and layers of the document.
// Classes: index 0 is the "None" class; indices are never reused, also after a class is deleted.
// Layers (31) are the top-level containers of the drawing, in order; one of them is active.

#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"
#include "sdk/TXString.h"

// The none class: every document has it, at this index.
constexpr int32_t kNoneClassIndex = 0;

// The host's view mode while the drawing is seen as a plan.
constexpr int16_t kViewModePlan = 7;
// Standard views by code: a layer's view code, the view of a preview.
namespace StandardView {
constexpr int16_t kFront = 3;
constexpr int16_t kTopPlan = 6;
constexpr int16_t kRightIsometric = 9;
}  // namespace StandardView

// Class settings by call number; what each value means for drawing is the host's.
namespace ClassSetting {
// The three settings a newly added class gets (the first takes a fill: a hatch number, or 1).
constexpr int16_t kNewClassFill = 1;
constexpr int16_t kNewClassSecond = 2;
constexpr int16_t kNewClassThird = 3;
// The seven standard settings the library gives the classes of its parts, in the order it applies them.
constexpr int16_t kStandardFirst = 11;
constexpr int16_t kStandardCount = 7;
}  // namespace ClassSetting

// Object variables of a class's definition object (the meanings are the host's).
namespace ClassDefinitionVariable {
constexpr int16_t kKeptOnCreation = 1018;  // kept over the new-class settings, 0 while they are applied
constexpr int16_t kClearedOnCreation = 455;  // 0 after a class is added
}  // namespace ClassDefinitionVariable

class IHostClasses {
public:
    virtual ~IHostClasses() = default;

    // Classes.
    virtual int32_t GetClassCount() { return 0; }        // highest index ever given + 1
    virtual TXString GetClassName(int32_t /*index*/) { return {}; }  // empty for a free or deleted index
    virtual int32_t FindClass(const TXString& /*name*/) { return -1; }
    // Index of the class with that name, created when missing; -1 for an empty name.
    virtual int32_t CreateClass(const TXString& /*name*/) { return -1; }
    virtual bool DeleteClass(int32_t /*index*/) { return false; }
    // Renames a class; false when the index names no class or another class bears the name (case
    // ignored) or it is empty.
    virtual bool SetClassName(int32_t /*index*/, const TXString& /*name*/) { return false; }
    // The document's dimension class (new dimensions go into it); -1 for a host without one.
    virtual int32_t GetDimensionClass() { return -1; }
    // The class's definition object: its object variables and its reset (ResetObject) are the class's;
    // null for an index that names no class, or a host without them.
    virtual MCObjectHandle GetClassDefinition(int32_t /*index*/) { return nullptr; }
    virtual int32_t GetActiveClass() { return 0; }
    virtual void SetActiveClass(int32_t) {}

    // Layers.
    virtual MCObjectHandle FirstLayer() { return nullptr; }
    virtual MCObjectHandle ActiveLayer() { return nullptr; }
    virtual void SetActiveLayer(MCObjectHandle) {}
    // A new layer after the last one, named (the name must be free).
    virtual MCObjectHandle CreateLayer(const TXString&) { return nullptr; }
    virtual int16_t GetLayerViewCode(MCObjectHandle) { return 0; }
    virtual void SetLayerViewCode(MCObjectHandle, int16_t) {}
    // The layer's view rotation: three rows (screen x, y and depth) in world coordinates; top view is
    // the identity.
    virtual bool GetLayerViewRotation(MCObjectHandle, TransformMatrix&) { return false; }
    virtual void SetLayerViewRotation(MCObjectHandle, const TransformMatrix&) {}
    // The host's layer-view operation on a layer, three arguments passed through; the host records it.
    virtual void ApplyLayerView(MCObjectHandle, int16_t /*first*/, int16_t /*second*/, int16_t /*third*/) {}
    virtual double GetLayerRotation(MCObjectHandle) { return 0; }
    virtual void SetLayerRotation(MCObjectHandle, double) {}

    // The range of class indices in use and whether an index names a class (not free or deleted).
    virtual int32_t GetFirstClassIndex() { return 0; }
    virtual int32_t GetLastClassIndex() { return -1; }
    virtual bool IsClassIndex(int32_t) { return false; }

    // The host's view mode (7 while the drawing is seen as a plan); the layer view codes say which view.
    virtual int16_t GetViewMode() { return 0; }
    // Class settings (ClassSetting call numbers), each one or two values; false for an index that names no
    // class. Reading an unset call answers false.
    virtual bool SetClassSetting(int32_t /*index*/, int16_t /*call*/, int32_t /*value*/, int32_t /*value2*/) { return false; }
    virtual bool GetClassSetting(int32_t /*index*/, int16_t /*call*/, int32_t& /*value*/, int32_t& /*value2*/) { return false; }
};

// Class settings the library's class manager gives the classes of its tools, by call number (each with one
// value, or a packed colour pair); the texture calls take one texture reference each (0 none).
namespace ClassManagerSetting {
constexpr int16_t kAttributeA = 21;   // yes/no
constexpr int16_t kAttributeB = 22;
constexpr int16_t kAttributeC = 23;
constexpr int16_t kAttributeD = 24;
constexpr int16_t kAttributeE = 25;   // yes/no
constexpr int16_t kAttributeF = 26;   // yes/no
constexpr int16_t kColours = 27;      // two packed colour values
constexpr int16_t kTexturesFirst = 31;   // three references: 31, 32, 33
constexpr int16_t kTexturesSecond = 34;  // three references: 34, 35, 36
constexpr int16_t kTextureThird = 37;    // one reference
}  // namespace ClassManagerSetting
