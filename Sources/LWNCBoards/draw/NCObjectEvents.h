#pragma once
// The event scheme every drawn NC object kind shares: one event sink per object type routes the
// host's reset, widget set-up, widget preparation, parameter-changed and button events to the kind's
// handlers; the parameter reader; and the widget helpers of the set-up and preparation handlers.

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "hostobjects/pio/PIOBase.h"
#include "hostobjects/objects/VWFormatNode.h"
#include "sdk/IPluginObjectEvents.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// The handlers of one kind; a missing one answers the host's default.
struct NCObjectHandlers {
    void (*reset)(MCObjectHandle object) = nullptr;
    int32_t (*initWidgets)(MCObjectHandle object, IWidgetProvider* widgets) = nullptr;
    int32_t (*prepareWidgets)(MCObjectHandle object, IWidgetProvider* widgets, const char* typeName) = nullptr;
    int32_t (*parameterChanged)(MCObjectHandle object, int32_t parameterIndex) = nullptr;
    int32_t (*button)(MCObjectHandle object, int32_t widgetId) = nullptr;
};

class NCObjectEventSink final : public IPluginObjectEventSink {
public:
    explicit NCObjectEventSink(const NCObjectHandlers& handlers) : fHandlers(handlers) {}
    int32_t OnObjectEvent(IHost* host, ObjectEventData& event) override;

private:
    NCObjectHandlers fHandlers;
};

// Gives the type the sink of the kind (one sink per type name; older names get their own with the same
// handlers). False when the host does not know the type.
bool SetNCObjectHandlers(const TXString& typeName, const NCObjectHandlers& handlers);

// The parameters of an object by name, or with no object the defaults of the type's record format.
// A missing parameter reads 0, false or empty; a real that is not finite reads 0.
class NCParameters {
public:
    NCParameters(MCObjectHandle object, const TXString& typeName);
    bool HasObject() const { return fObject.IsValid(); }
    double Real(const char* name) const;
    bool Bool(const char* name) const;
    TXString Text(const char* name) const;
    int32_t Long(const char* name) const;
    // "ControlPoint01X"/"ControlPoint01Y"; (0, 0) without an object.
    WorldPt ControlPoint() const;
    // The object's plan rotation in degrees; 0 without an object.
    double Rotation() const;
    const PIOBaseHandler& Object() const { return fObject; }

private:
    PIOBaseHandler fObject;
    VWFormatNode fDefaults;
};

// The common steps of a widget set-up: the host's object property 12 (when asked) and program variable
// 590 (when asked), then the extended properties 18 (when asked), 8 and 12 (when asked after).
struct NCWidgetSetUp {
    bool property12First = false;
    bool variable590 = false;
    bool property18 = false;
    bool property12After = false;
};
// Then adds the parameter widgets in order: a widget whose parameter the type lacks is refused by the
// provider, the others are still added. Nothing is added without a provider. Answers 0.
int32_t NCInitWidgets(MCObjectHandle object, IWidgetProvider* widgets, const NCWidgetSetUp& steps,
                      std::initializer_list<std::pair<int32_t, const char*>> parameters);
// A control point at (0, 0) within 1e-13 counts as none.
bool NCHasControlPoint(const WorldPt& controlPoint);
