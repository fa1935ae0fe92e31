#include "hostobjects/pio/ObjectUtilities.h"

#include <algorithm>

#include "core/text/ResourceStrings.h"
#include "hostobjects/pio/PIOParameters.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"
#include "core/text/RoundToDecimals.h"

bool FindParametricRecord(const VWObjectHandle& object, MCObjectHandle& record, MCObjectHandle& format)
{
    IHostDocument& doc = Host().Document();
    IHostRecords& records = Host().Records();
    for (MCObjectHandle r = records.FirstAuxObject(object.GetHandle()); r; r = doc.NextObject(r)) {
        if (doc.GetObjectType(r) != ObjectType::kRecord)
            continue;
        const MCObjectHandle f = records.GetRecordFormatOf(r);
        if (f && records.IsParametricFormat(f)) {
            record = r;
            format = f;
            return true;
        }
    }
    return false;
}

TXString FormatNumber(double value, int integerDigits, int decimals)
{
    // Rounding is defined for 0..15 decimals only.
    decimals = std::clamp(decimals, 0, 15);
    const int width = integerDigits != 0 && decimals != 0 ? integerDigits + decimals + 1 : integerDigits;
    const TXString format = TXString::Formatted("%%%d.%df", width, decimals);
    TXString text = TXString::Formatted(format.c_str(), RoundToDecimals(value, decimals));
    size_t spaces = 0;
    while (spaces < text.GetLength() && text[spaces] == ' ')
        ++spaces;
    // The sign stays in front of the zeros: -5 in three places reads -05, not 0-5.
    const bool negative = spaces > 0 && spaces < text.GetLength() && text[spaces] == '-';
    for (size_t i = 0; i <= spaces && i < text.GetLength(); ++i)
        if (i < spaces || negative)
            text.SetAt(i, '0');
    if (negative)
        text.SetAt(0, '-');
    return text;
}

TXString FormatNumber(int32_t value, int integerDigits, int decimals) { return FormatNumber(double(value), integerDigits, decimals); }
TXString FormatNumber(uint32_t value, int integerDigits, int decimals) { return FormatNumber(double(value), integerDigits, decimals); }
TXString FormatNumber(int16_t value, int integerDigits, int decimals) { return FormatNumber(double(value), integerDigits, decimals); }
TXString FormatNumber(uint16_t value, int integerDigits, int decimals) { return FormatNumber(double(value), integerDigits, decimals); }

namespace {

const char* const kClassParameter = "ObjectClass";
const char* const kTextureParameter = "Texture";

void StoreName(const VWObjectHandle& object, const char* parameter, const TXString& value)
{
    PIOStringParameter record(parameter, value);
    record.Save(object);
}

bool NameChanged(const VWObjectHandle& object, const char* parameter, const TXString& current)
{
    PIOStringParameter record(parameter);
    record.Load(object);
    return !(record.fValue == current);
}

}  // namespace

TXString ObjectClassWatch::GetClassName() const
{
    return Host().Classes().GetClassName(Host().Document().GetClassIndex(fObject.GetHandle()));
}

void ObjectClassWatch::Store() const { StoreName(fObject, kClassParameter, GetClassName()); }
bool ObjectClassWatch::HasChanged() const { return NameChanged(fObject, kClassParameter, GetClassName()); }

TXString TextureWatch::GetTextureName() const
{
    return Host().Resources().GetTextureName(Host().Document().GetTextureRef(fObject.GetHandle(), 0));
}

void TextureWatch::Store() const { StoreName(fObject, kTextureParameter, GetTextureName()); }
bool TextureWatch::HasChanged() const { return NameChanged(fObject, kTextureParameter, GetTextureName()); }

TXString GetObjectText(int16_t index) { return GetResourceString(kListObjectTexts, index); }
TXString GetObjectDialogText(int16_t index) { return GetDialogResourceString(kListObjectTexts, index); }

namespace {

bool IsFlatType(int16_t type)
{
    switch (type) {
    case 2: case 3: case 4: case 5: case 6: case 8: case 10: case 12: case 14: case 17: case 21:
        return true;
    default:
        return false;
    }
}

bool IsSolidType(int16_t type)
{
    switch (type) {
    case 9: case 24: case 25: case 38: case 40: case 71: case 84: case 111: case 113: case 114:
        return true;
    default:
        return false;
    }
}

void WalkContent(MCObjectHandle object, bool& has2D, bool& has3D)
{
    IHostDocument& doc = Host().Document();
    const int16_t type = doc.GetObjectType(object);
    if (type == ObjectType::kGroup || type == ObjectType::kSymbolDefinition || type == ObjectType::kPluginObject) {
        for (MCObjectHandle m = doc.FirstMember(object); m && !(has2D && has3D); m = doc.NextObject(m))
            WalkContent(m, has2D, has3D);
    } else if (IsFlatType(type)) {
        has2D = true;
    } else if (IsSolidType(type)) {
        has3D = true;
    }
}

}  // namespace

void GeometryContentCheck(MCObjectHandle object, bool& has2D, bool& has3D)
{
    has2D = false;
    has3D = false;
    if (object)
        WalkContent(object, has2D, has3D);
}
