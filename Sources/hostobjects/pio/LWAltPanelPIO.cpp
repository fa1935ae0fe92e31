/*
 * Raises panel sizes to a minimum and reads them from the plug-in object's fields. The Ensure
 * methods go through the virtual getters and setters, so a kind with other field numbers needs to
 * override just those.
 */
#include "hostobjects/pio/LWAltPanelPIO.h"

#include "hostobjects/records/KindNames.h"
#include "core/text/StringIds.h"

void LWAltPanelPIO::EnsureWidthAtLeast(double value)
{
    // An unset size reads 1e100 and so is not raised.
    if (GetWidth() < value)
        SetWidth(value);
}

void LWAltPanelPIO::EnsureHeightAtLeast(double value)
{
    if (GetHeight() < value)
        SetHeight(value);
}

void LWAltPanelPIO::EnsureThirdSizeAtLeast(double value)
{
    if (GetThirdSize() < value)
        SetThirdSize(value);
}

void LWAltPanelPIO::MarkPerforatedMetal()
{
    if (GetObject().IsPluginObjectNamedAnyOf(GetFillingKindNames(kKindPerforatedMetal)))
        SetFieldBool(kPerforatedMetalField, true);
}

double LWAltPanelPIO::ReadSize(int16_t field) const
{
    bool ok = true;
    // This starting value is what makes an unreadable size come back as unset.
    double value = kUnsetCoord;
    GetFieldReal(field, ok, value);
    return value;
}
