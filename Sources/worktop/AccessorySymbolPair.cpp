#include "worktop/AccessorySymbolPair.h"

#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text/ResourceStrings.h"
#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

constexpr const char* kContourPlugin = "LW NC Contour";
constexpr int16_t kContourLocalizedName = 21987;
constexpr double kSunkMarkerTop = -100;
constexpr double kConnectorMarkerTop = -200;

VWObjectHandle FindNamed(const TXString& name)
{
    return VWObjectHandle(Host().Document().GetNamedObject(name));
}

void CollectContours(const VWObjectHandle& container, const TXString& localized, std::vector<VWObjectHandle>& found)
{
    for (VWObjectHandle m = container.GetFirstMember(); m.IsSet(); m = m.GetNext()) {
        if (m.IsPluginObject()) {
            const TXString plugin = m.GetPluginName();
            if (plugin.EqualExact(kContourPlugin) || (!localized.IsEmpty() && plugin.EqualExact(localized.view()))) {
                found.push_back(m);
                continue;
            }
        }
        CollectContours(m, localized, found);
    }
}

}  // namespace

AccessorySymbolPair::AccessorySymbolPair(const TXString& name)
    : fName(name), fSymbol(FindNamed(name)), fCompanion(FindNamed(name + "-S"))
{
}

void AccessorySymbolPair::CollectCutContour(XPIOPolyLine& target) const
{
    if (!fCompanion.IsSet())
        return;
    std::vector<VWObjectHandle> candidates;
    CollectContours(fCompanion, GetResourceString(kListKindNames, kContourLocalizedName), candidates);
    for (const VWObjectHandle& candidate : candidates) {
        const XPIOPolyLine contour(candidate, true);
        if (IsClearlyGreater(contour.GetParameters().GetStartZ(), 0))
            target = contour;
    }
}

bool AccessorySymbolPair::HasCutContour() const
{
    XPIOPolyLine contour;
    CollectCutContour(contour);
    return IsClearlyGreater(contour.GetParameters().GetStartZ(), 0);
}

double AccessorySymbolPair::GetContourStartDepth() const
{
    XPIOPolyLine contour;
    CollectCutContour(contour);
    return contour.GetParameters().GetStartZ();
}

bool AccessorySymbolPair::HasTopAt(double height) const
{
    if (!fSymbol.IsSet())
        return false;
    const WorldCube bounds = fSymbol.Get3DBounds();
    return !bounds.IsEmpty() && IsNearlyEqual(bounds.maxZ, height);
}

bool AccessorySymbolPair::IsSunkSymbol() const { return HasTopAt(kSunkMarkerTop); }

bool AccessorySymbolPair::IsConnectorSymbol() const { return HasTopAt(kConnectorMarkerTop); }

double AccessorySymbolPair::GetSymbolHeight() const
{
    if (!fSymbol.IsSet())
        return 0;
    const WorldCube bounds = fSymbol.Get3DBounds();
    return bounds.IsEmpty() ? 0 : bounds.maxZ - bounds.minZ;
}
