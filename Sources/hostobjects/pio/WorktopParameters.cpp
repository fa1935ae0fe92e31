#include "hostobjects/pio/WorktopParameters.h"

#include <cmath>

#include "hostobjects/pio/ObjectUtilities.h"
#include "sdk/IHost.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"

namespace {

// The record and whether the field exists in it. Without a record, record stays null.
bool FindField(const VWObjectHandle& worktop, int16_t index, MCObjectHandle& record)
{
    record = nullptr;
    MCObjectHandle format = nullptr;
    if (!FindParametricRecord(worktop, record, format) || !record) {
        record = nullptr;
        return false;
    }
    return index >= 1 && index <= Host().Records().GetRecordFieldCount(record);
}

}  // namespace

bool GetWorktopTextParameter(const VWObjectHandle& worktop, TXString& text, int16_t index)
{
    text.Clear();
    MCObjectHandle record = nullptr;
    if (!FindField(worktop, index, record))
        return record == nullptr;
    text = Host().Records().GetRecordField(record, index);
    return true;
}

bool SetWorktopTextParameter(const VWObjectHandle& worktop, const TXString& text, int16_t index)
{
    MCObjectHandle record = nullptr;
    if (!FindField(worktop, index, record))
        return record == nullptr;
    return Host().Records().SetRecordField(record, index, text);
}

bool GetWorktopRealParameter(const VWObjectHandle& worktop, double& value, int16_t index)
{
    value = 0;
    MCObjectHandle record = nullptr;
    if (!FindField(worktop, index, record))
        return record == nullptr;
    double read = 0;
    if (!Host().Records().GetRecordFieldReal(record, index, read))
        return false;
    value = read;
    return true;
}

bool SetWorktopRealParameter(const VWObjectHandle& worktop, double value, int16_t index)
{
    MCObjectHandle record = nullptr;
    if (!FindField(worktop, index, record))
        return record == nullptr;
    return Host().Records().SetRecordFieldReal(record, index, std::fabs(value));
}

bool GetWorktopBoolParameter(const VWObjectHandle& worktop, bool& value, int16_t index)
{
    MCObjectHandle record = nullptr;
    if (!FindField(worktop, index, record))
        return record == nullptr;
    bool read = false;
    if (!Host().Records().GetRecordFieldBool(record, index, read))
        return false;
    value = read;
    return true;
}

bool SetWorktopBoolParameter(const VWObjectHandle& worktop, bool value, int16_t index)
{
    MCObjectHandle record = nullptr;
    if (!FindField(worktop, index, record))
        return record == nullptr;
    return Host().Records().SetRecordFieldBool(record, index, value);
}

bool GetWorktopProfileName(const VWObjectHandle& worktop, TXString& name)
{
    MCObjectHandle record = nullptr;
    if (!FindField(worktop, WorktopField::kProfile, record))
        return record == nullptr;
    name = Host().Records().GetRecordField(record, WorktopField::kProfile);
    return true;
}

bool SetWorktopProfileName(const VWObjectHandle& worktop, const TXString& name)
{
    return SetWorktopTextParameter(worktop, name, WorktopField::kProfile);
}

bool GetWorktopUnitName(const VWObjectHandle& worktop, TXString& name)
{
    return GetWorktopTextParameter(worktop, name, WorktopField::kUnitName);
}

WorktopUnitSize GetWorktopUnitSize(const VWObjectHandle& worktop)
{
    const WorldCube box = worktop.Get3DBounds();
    if (box.IsEmpty())
        return {};
    WorldCube own;
    bool any = false, symbols = false;
    for (VWObjectHandle m = worktop.GetFirstMember(); m.IsSet(); m = m.GetNext()) {
        if (m.GetType() == ObjectType::kSymbol) {
            symbols = true;
            continue;
        }
        const WorldCube b = m.Get3DBounds();
        if (b.IsEmpty())
            continue;
        if (any)
            own.Unite(b);
        else
            own = b;
        any = true;
    }
    const double height = symbols && any ? own.maxZ - own.minZ : box.maxZ - box.minZ;
    return {box.maxX - box.minX, height, box.maxY - box.minY};
}

bool GetWorktopThickness(const VWObjectHandle& worktop, double& thickness)
{
    return GetWorktopRealParameter(worktop, thickness, WorktopField::kThickness);
}

bool SetWorktopThickness(const VWObjectHandle& worktop, double thickness)
{
    return SetWorktopRealParameter(worktop, thickness, WorktopField::kThickness);
}

bool GetWorktopFlag15(const VWObjectHandle& worktop, bool& value)
{
    return GetWorktopBoolParameter(worktop, value, WorktopField::kFlag15);
}

bool SetWorktopFlag15(const VWObjectHandle& worktop, bool value)
{
    return SetWorktopBoolParameter(worktop, value, WorktopField::kFlag15);
}

bool ReadWorktopParameters(const VWObjectHandle& worktop, WorktopParameterSet& set)
{
    using namespace WorktopField;
    for (int16_t i = 0; i < 6; ++i) {
        double value = set.reals[i];
        const bool read = GetWorktopRealParameter(worktop, value, int16_t(kThickness + i));
        set.reals[i] = value;
        if (!read)
            return false;
    }
    if (!GetWorktopTextParameter(worktop, set.profileName, kProfile))
        return false;
    for (int16_t i = 0; i < 4; ++i)
        if (!GetWorktopBoolParameter(worktop, set.sides[i], int16_t(kFirstSide + i)))
            return false;
    return GetWorktopBoolParameter(worktop, set.allSides, kAllSides) &&
           GetWorktopTextParameter(worktop, set.field13, kText13) &&
           GetWorktopTextParameter(worktop, set.field14, kText14) &&
           GetWorktopBoolParameter(worktop, set.field15, kFlag15) &&
           GetWorktopTextParameter(worktop, set.unitName, kUnitName) &&
           GetWorktopTextParameter(worktop, set.field17, kText17);
}

bool WriteWorktopParameters(const VWObjectHandle& worktop, const WorktopParameterSet& set)
{
    using namespace WorktopField;
    bool all = true;
    for (int16_t i = 0; i < 6; ++i)
        all &= SetWorktopRealParameter(worktop, set.reals[i], int16_t(kThickness + i));
    all &= SetWorktopTextParameter(worktop, set.profileName, kProfile);
    for (int16_t i = 0; i < 4; ++i)
        all &= SetWorktopBoolParameter(worktop, set.sides[i], int16_t(kFirstSide + i));
    all &= SetWorktopBoolParameter(worktop, set.allSides, kAllSides);
    all &= SetWorktopTextParameter(worktop, set.field13, kText13);
    all &= SetWorktopTextParameter(worktop, set.field14, kText14);
    all &= SetWorktopBoolParameter(worktop, set.field15, kFlag15);
    all &= SetWorktopTextParameter(worktop, set.unitName, kUnitName);
    all &= SetWorktopTextParameter(worktop, set.field17, kText17);
    return all;
}

bool GetWorktopPathSize(const VWObjectHandle& worktop, WorldPt& size)
{
    size = WorldPt(0, 0);
    const VWObjectHandle path = Host().PluginObjects().GetPluginPath(worktop.GetHandle());
    if (!path.IsSet())
        return false;
    const WorldRect box = path.Get2DBounds();
    if (!box.IsEmpty())
        size = WorldPt(box.Width(), box.Height());
    return true;
}
