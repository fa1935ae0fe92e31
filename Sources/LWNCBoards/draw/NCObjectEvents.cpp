/*
 * Connects the host's object events to plain handler functions and gives those handlers the tools
 * they share. A kind registers its handlers per type name with SetNCObjectHandlers; from then on
 * the host calls the sink, which picks the handler by event. Handlers can read their values
 * through NCParameters, which works with or without an object, and a set-up handler can pass its
 * steps and widgets to NCInitWidgets.
 */
#include "LWNCBoards/draw/NCObjectEvents.h"

#include <cmath>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "core/files/LWLogger.h"
#include "core/text/Tolerance.h"
#include "sdk/IExtendedProps.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/VWCallbackContextGuard.h"

namespace {

// Program variable 590, set by some kinds before their widgets.
constexpr int16_t kProgramVariable590 = 590;

}  // namespace

// An exception from a handler ends here with the answer 0 and does not reach the host. The context
// guard is made inside the try, so it lasts for the whole handler call and is gone before a catch
// block runs.
int32_t NCObjectEventSink::OnObjectEvent(IHost* host, ObjectEventData& e)
{
    try {
        VWCallbackContextGuard context(host);
        switch (e.event) {
        case ObjectEvent::kRegenerate:
            if (fHandlers.reset)
                fHandlers.reset(e.object);
            return 0;
        case ObjectEvent::kInitProperties:
            return ObjectEventAnswer::kHandled;
        case ObjectEvent::kWidgetSetUp:
            return fHandlers.initWidgets ? fHandlers.initWidgets(e.object, e.widgets) : 0;
        case ObjectEvent::kWidgetPreparation:
            if (fHandlers.prepareWidgets)
                return fHandlers.prepareWidgets(e.object, e.widgets, e.typeName);
            return e.widgets ? ObjectEventAnswer::kWidgetsPrepared : ObjectEventAnswer::kHandled;
        case ObjectEvent::kParameterChanged:
            // The message holds the parameter index here and the widget id for a button.
            return fHandlers.parameterChanged && e.object ? fHandlers.parameterChanged(e.object, e.message) : 0;
        case ObjectEvent::kButton:
            return fHandlers.button ? fHandlers.button(e.object, e.message) : 0;
        default:
            return 0;
        }
    } catch (const std::exception& x) {
        LWLogger::Instance().AddMessage(TXString("An NC object event ended with an error and was answered with 0: ") + x.what());
    } catch (...) {
    }
    return 0;
}

bool SetNCObjectHandlers(const TXString& typeName, const NCObjectHandlers& handlers)
{
    // The host keeps a pointer to the sink: it lives as long as the library.
    static std::map<std::string, std::unique_ptr<NCObjectEventSink>> sinks;
    IHost* host = GetInstalledHost();
    // Checked before the map is touched, so an unknown type leaves no empty entry behind.
    if (!host || typeName.IsEmpty() || !host->PluginObjects().IsPluginTypeRegistered(typeName))
        return false;
    auto& sink = sinks[typeName.bytes()];
    // A repeated call for a name keeps the first sink with its first handlers and only registers
    // it with the host again; the new handlers are not taken over.
    if (!sink)
        sink = std::make_unique<NCObjectEventSink>(handlers);
    return host->PluginObjects().SetPluginEventHandler(typeName, sink.get());
}

NCParameters::NCParameters(MCObjectHandle object, const TXString& typeName)
    : fObject(object), fDefaults(object ? TXString() : typeName)
{
}

double NCParameters::Real(const char* name) const
{
    const double v = HasObject() ? fObject.GetReal(name) : fDefaults.GetReal(name);
    // NaN and infinity become 0 here, so geometry starts from finite numbers; products and sums
    // made from them can still overflow.
    return std::isfinite(v) ? v : 0;
}

bool NCParameters::Bool(const char* name) const
{
    return HasObject() ? fObject.GetBool(name) : fDefaults.GetBool(name);
}

TXString NCParameters::Text(const char* name) const
{
    return HasObject() ? fObject.GetText(name) : fDefaults.GetText(name);
}

int32_t NCParameters::Long(const char* name) const
{
    return HasObject() ? fObject.GetLong(name) : fDefaults.GetLong(name);
}

WorldPt NCParameters::ControlPoint() const
{
    if (!HasObject())
        return WorldPt(0, 0);
    return WorldPt(Real("ControlPoint01X"), Real("ControlPoint01Y"));
}

double NCParameters::Rotation() const
{
    if (!HasObject())
        return 0;
    double degrees = 0, radians = 0;
    fObject.GetRotation(degrees, radians);
    return std::isfinite(degrees) ? degrees : 0;
}

int32_t NCInitWidgets(MCObjectHandle object, IWidgetProvider* widgets, const NCWidgetSetUp& steps,
                      std::initializer_list<std::pair<int32_t, const char*>> parameters)
{
    IHost* host = GetInstalledHost();
    if (!host)
        return 0;
    if (steps.property12First)
        host->PluginObjects().SetObjectProperty(object, ObjectProperty::kCustomWidgets, 1);
    if (steps.variable590)
        host->Application().SetProgramVariable(kProgramVariable590, 1);
    // Without the extended interface only these properties are skipped; the parameter widgets are
    // still added below.
    if (auto props = QueryHostInterface<IExtendedProps>()) {
        if (steps.property18)
            props->SetObjectProperty(object, ObjectProperty::kProperty18, true);
        props->SetObjectProperty(object, ObjectProperty::kHasWidgets, true);
        if (steps.property12After)
            props->SetObjectProperty(object, ObjectProperty::kCustomWidgets, true);
    }
    if (!widgets)
        return 0;
    for (const auto& [id, parameter] : parameters)
        widgets->AddParameterWidget(id, parameter);
    return 0;
}

bool NCHasControlPoint(const WorldPt& p)
{
    // One coordinate away from 0 is enough: (0, 3) is a control point.
    return !IsNearlyEqualWithin(p.x, 0, 1e-13) || !IsNearlyEqualWithin(p.y, 0, 1e-13);
}
