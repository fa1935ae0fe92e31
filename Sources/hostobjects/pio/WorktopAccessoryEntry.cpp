#include "hostobjects/pio/WorktopAccessoryEntry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>
#include <iterator>
#include <numbers>

#include "core/text/Tolerance.h"
#include "hostobjects/objects/VWAuxObject.h"

namespace {

// Points of the entry agree within this in every coordinate.
constexpr double kPointTolerance = 1e-7;

// Byte-equal: the host's text comparison ignores case.
bool SameText(const TXString& a, const TXString& b) { return a.view() == b.view(); }

void Move(WorldPt3& p, double dx, double dy)
{
    p.x += dx;
    p.y += dy;
}

void Move(WorldPt& p, double dx, double dy)
{
    p.x += dx;
    p.y += dy;
}

WorldPt3 ReadPoint(VWAuxObjectReader& reader)
{
    if (reader.GetVersion() >= 2)
        return reader.ReadWorldPt3();
    const WorldPt p = reader.ReadWorldPt();
    return WorldPt3(p.x, p.y, 0);
}

}  // namespace

WorktopAccessoryEntry WorktopAccessoryEntry::NewWorktopAccessory()
{
    WorktopAccessoryEntry entry;
    entry.SetArticle("504032");
    entry.SetWidth(kNewWidth);
    entry.SetLength(kNewLength);
    entry.SetHeight(kNewHeight);
    entry.SetSupplier("1");
    entry.SetType("1");
    return entry;
}

void WorktopAccessoryEntry::Clear()
{
    ReleaseTexts();
    for (WorldPt& corner : footprint)
        corner = WorldPt(0, 0);
    fWidth = fLength = fHeight = 0;
    fChoiceNumber = 0;
    modeX = modeY = kModeBySymbol;
    ResetPlacement();
    value3 = value6 = 0;
}

void WorktopAccessoryEntry::ReleaseTexts()
{
    for (TXString* text : {&fName, &fArticle, &fSymbol, &fDescription, &fSupplier, &fType, &fChoiceText})
        *text = TXString();
}

void WorktopAccessoryEntry::ResetPlacement()
{
    offsetX = offsetY = value3 = shiftX = shiftY = value6 = 0;
    for (WorldPt3* p : {&reference, &placement, &lastReference, &lastPlacement, &localPoint})
        *p = WorldPt3(0, 0, 0);
    flag1 = flag2 = 0;
    rotation = secondAngle = 0;
}

bool WorktopAccessoryEntry::IsEqual(const WorktopAccessoryEntry& o) const
{
    if (!SameText(fName, o.fName) || !SameText(fArticle, o.fArticle) || !SameText(fSymbol, o.fSymbol) ||
        !SameText(fDescription, o.fDescription) || !SameText(fSupplier, o.fSupplier) || !SameText(fType, o.fType) ||
        !SameText(fChoiceText, o.fChoiceText))
        return false;
    const WorldPt3* mine[] = {&reference, &placement, &lastReference, &lastPlacement, &localPoint};
    const WorldPt3* theirs[] = {&o.reference, &o.placement, &o.lastReference, &o.lastPlacement, &o.localPoint};
    for (int i = 0; i < 5; ++i)
        if (!ArePoints3NearlyEqual(*mine[i], *theirs[i], kPointTolerance))
            return false;
    for (int i = 0; i < 4; ++i)
        if (!ArePointsNearlyEqual(footprint[i], o.footprint[i], kPointTolerance))
            return false;
    const double reals[] = {fWidth, fLength, fHeight, rotation, secondAngle, offsetX, offsetY, value3, shiftX, shiftY, value6};
    const double others[] = {o.fWidth, o.fLength, o.fHeight, o.rotation, o.secondAngle, o.offsetX, o.offsetY,
                             o.value3, o.shiftX, o.shiftY, o.value6};
    for (size_t i = 0; i < std::size(reals); ++i)
        if (!IsNearlyEqual(reals[i], others[i]))
            return false;
    return flag1 == o.flag1 && flag2 == o.flag2 && modeX == o.modeX && modeY == o.modeY &&
           fChoiceNumber == o.fChoiceNumber;
}

bool WorktopAccessoryEntry::ModesSwapCorners() const
{
    return ((modeX == 0 || modeX == 1) && modeY == 4) || (modeX == 2 && (modeY == 1 || modeY == 3));
}

void WorktopAccessoryEntry::SwapFootprintRows()
{
    std::swap(footprint[0], footprint[2]);
    std::swap(footprint[1], footprint[3]);
}

void WorktopAccessoryEntry::ComputeFootprint()
{
    WorldPt3 p(-fWidth / 2, -fLength / 2, 0);
    WorktopAccessoryServices::AdjustPlacement()(*this, p);
    const WorldPt corners[4] = {WorldPt(p.x, p.y + fLength), WorldPt(p.x + fWidth, p.y + fLength), WorldPt(p.x, p.y),
                                WorldPt(p.x + fWidth, p.y)};
    const double radians = rotation * std::numbers::pi / 180;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    for (int i = 0; i < 4; ++i)
        footprint[i] = WorldPt(corners[i].x * c - corners[i].y * s + placement.x,
                               corners[i].x * s + corners[i].y * c + placement.y);
}

void WorktopAccessoryEntry::MoveWithReference(const WorktopAccessoryEntry* other)
{
    if (!other)
        return;
    placement.x = reference.x + offsetX;
    placement.y = reference.y + offsetY;
    const double dx = placement.x - other->placement.x;
    const double dy = placement.y - other->placement.y;
    shiftX += dx;
    shiftY += dy;
    for (WorldPt& corner : footprint)
        Move(corner, dx, dy);
}

void WorktopAccessoryEntry::ApplyTransform(const WorldPt& translation, const WorldPt& origin, double newRotation,
                                           double newSecondAngle)
{
    rotation = newRotation;
    secondAngle = newSecondAngle;
    offsetX = placement.x - reference.x;
    offsetY = placement.y - reference.y;
    lastReference = reference;
    lastPlacement = placement;
    localPoint = WorldPt3(lastPlacement.x - origin.x, lastPlacement.y - origin.y, 0);
    Move(reference, -translation.x, -translation.y);
    Move(placement, -translation.x, -translation.y);
    for (WorldPt& corner : footprint)
        Move(corner, -translation.x, -translation.y);
    if (ModesSwapCorners())
        SwapFootprintRows();
}

void WorktopAccessoryEntry::Write(VWAuxObjectStreamer& s) const
{
    s.WriteText(fName);
    s.WriteText(fArticle);
    s.WriteText(fSymbol);
    s.WriteText(fDescription);
    for (const WorldPt3* p : {&reference, &placement, &lastReference, &lastPlacement})
        s.WriteWorldPt3(*p);
    for (double v : {fWidth, fLength, offsetX, offsetY, value3, shiftX, shiftY, value6})
        s.WriteCoord(v);
    s.WriteByte(flag1);
    s.WriteByte(flag2);
    s.WriteShort(static_cast<int16_t>(modeX));
    s.WriteShort(static_cast<int16_t>(modeY));
    s.WriteReal(rotation);
    s.WriteReal(secondAngle);
    for (const WorldPt& corner : footprint)
        s.WriteWorldPt(corner);
    s.WriteWorldPt3(localPoint);
    s.WriteCoord(fHeight);
    s.WriteText(fSupplier);
    s.WriteText(fType);
    s.WriteText(fChoiceText);
    s.WriteShort(fChoiceNumber);
}

void WorktopAccessoryEntry::Read(VWAuxObjectReader& r)
{
    r.ReadText(fName);
    r.ReadText(fArticle);
    r.ReadText(fSymbol);
    r.ReadText(fDescription);
    for (WorldPt3* p : {&reference, &placement, &lastReference, &lastPlacement})
        *p = ReadPoint(r);
    for (double* v : {&fWidth, &fLength, &offsetX, &offsetY, &value3, &shiftX, &shiftY, &value6})
        *v = r.ReadCoord();
    flag1 = r.ReadByte();
    flag2 = r.ReadByte();
    modeX = static_cast<uint16_t>(r.ReadShort());
    modeY = static_cast<uint16_t>(r.ReadShort());
    rotation = r.ReadReal();
    secondAngle = r.ReadReal();
    for (WorldPt& corner : footprint)
        corner = r.ReadWorldPt();
    localPoint = ReadPoint(r);
    if (r.GetVersion() < 2) {
        // Older lists kept no height: the article's drawing object gives it.
        VWObjectHandle article(fArticle);
        fHeight = article.IsSet() ? article.GetHeight3D() : 0;
        return;
    }
    fHeight = r.ReadCoord();
    r.ReadText(fSupplier);
    r.ReadText(fType);
    r.ReadText(fChoiceText);
    fChoiceNumber = r.ReadShort();
}

void MoveEntries(WorktopAccessoryEntries& entries, const WorldPt& offset)
{
    for (WorktopAccessoryEntry& entry : entries) {
        Move(entry.reference, -offset.x, -offset.y);
        Move(entry.placement, -offset.x, -offset.y);
        for (WorldPt& corner : entry.footprint)
            Move(corner, -offset.x, -offset.y);
    }
}

void MoveEntryPoints(WorktopAccessoryEntries& entries, const WorldPt& offset)
{
    for (WorktopAccessoryEntry& entry : entries) {
        Move(entry.lastPlacement, -offset.x, -offset.y);
        Move(entry.lastReference, -offset.x, -offset.y);
        Move(entry.localPoint, -offset.x, -offset.y);
    }
}

RegisteredOperation<VWObjectHandle()>& WorktopAccessoryServices::CurrentWorktop()
{
    static RegisteredOperation<VWObjectHandle()> slot("WorktopAccessoryServices::CurrentWorktop");
    return slot;
}

RegisteredOperation<void(const VWObjectHandle&)>& WorktopAccessoryServices::PrepareWorktop()
{
    static RegisteredOperation<void(const VWObjectHandle&)> slot("WorktopAccessoryServices::PrepareWorktop");
    return slot;
}

RegisteredOperation<WorktopAccessoryEntries(const VWObjectHandle&)>& WorktopAccessoryServices::ReadAccessoryList()
{
    static RegisteredOperation<WorktopAccessoryEntries(const VWObjectHandle&)> slot(
        "WorktopAccessoryServices::ReadAccessoryList");
    return slot;
}

RegisteredOperation<void(const WorktopAccessoryEntry&, WorldPt3&)>& WorktopAccessoryServices::AdjustPlacement()
{
    static RegisteredOperation<void(const WorktopAccessoryEntry&, WorldPt3&)> slot(
        "WorktopAccessoryServices::AdjustPlacement");
    return slot;
}

void WorktopAccessoryEditContext::Reset()
{
    fEntry.Clear();
    fAccessories.clear();
    fWorktop = VWObjectHandle();
    fObject = nullptr;
    value1 = 1;
    value2 = 0;
    for (uint8_t& flag : flags)
        flag = 0;
    fSymbolOffset = WorldPt(0, 0);
}

void WorktopAccessoryEditContext::Open()
{
    Reset();
    SetWorktop();
    LoadAccessories();
}

void WorktopAccessoryEditContext::SetWorktop(const VWObjectHandle& worktop)
{
    fWorktop = worktop.IsSet() ? worktop : WorktopAccessoryServices::CurrentWorktop()();
    if (fWorktop.IsSet())
        WorktopAccessoryServices::PrepareWorktop()(fWorktop);
}

void WorktopAccessoryEditContext::LoadAccessories()
{
    if (fWorktop.IsSet())
        fAccessories = WorktopAccessoryServices::ReadAccessoryList()(fWorktop);
}

void WorktopAccessoryEditContext::ComputeSymbolOffset(const WorktopAccessoryEntry* entry)
{
    fSymbolOffset = WorldPt(0, 0);
    const WorktopAccessoryEntry& source = entry ? *entry : fEntry;
    const TXString name = source.GetArticle();
    VWObjectHandle object(name);
    bool temporary = false;
    if (!object.IsSet()) {
        // Measured on a plug-in object of that name made for the purpose.
        object.CreatePluginObject(name, WorldPt(0, 0), 0);
        temporary = object.IsSet();
    }
    if (object.IsSet()) {
        const WorldCube bounds = object.Get3DBounds();
        if (!bounds.IsEmpty()) {
            if (source.modeX == WorktopAccessoryEntry::kModeBySymbol)
                fSymbolOffset.x += bounds.minX;
            if (source.modeY == WorktopAccessoryEntry::kModeBySymbol)
                fSymbolOffset.y += bounds.minY;
        }
    }
    if (temporary)
        object.Delete(false);
}

void WorktopAccessoryEditContext::Clear()
{
    fAccessories.clear();
    fEntry.ReleaseTexts();
    fWorktop = VWObjectHandle();
    fObject = nullptr;
    for (uint8_t& flag : flags)
        flag = 0;
    fSymbolOffset = WorldPt(0, 0);
}

void WorktopAccessoryEditContext::GetTransform(double values[12]) const
{
    std::copy(fTransform, fTransform + 12, values);
}

void WorktopAccessoryEditContext::SetTransform(const double values[12])
{
    std::copy(values, values + 12, fTransform);
}

int16_t GetConnectorNumber(const TXString& entryName)
{
    const std::string_view name = entryName.view();
    const size_t at = name.find(kWorktopConnectorPrefix);
    if (at == std::string_view::npos)
        return -1;
    size_t i = at + std::char_traits<char>::length(kWorktopConnectorPrefix);
    while (i < name.size() && name[i] == ' ')
        ++i;
    // The group numbers are small; digits beyond the 16-bit range are not read on.
    int32_t number = 0;
    bool digits = false;
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && number <= INT16_MAX) {
        number = number * 10 + (name[i] - '0');
        digits = true;
        ++i;
    }
    if (!digits)
        return 0;
    return static_cast<int16_t>(number > INT16_MAX ? INT16_MAX : number);
}

TXString ConnectorEntryName(int32_t number) { return TXString(kWorktopConnectorPrefix) + " " + TXString::FromInt(number); }

bool IsConnectorEntryName(const TXString& entryName)
{
    return entryName.view().find(kWorktopConnectorPrefix) != std::string_view::npos;
}
