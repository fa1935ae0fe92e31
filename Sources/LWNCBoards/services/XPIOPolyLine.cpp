/*
 * Takes the start depth from the object's parametric record, leaving it untouched when record,
 * field or value is missing.
 */
#include "LWNCBoards/services/XPIOPolyLine.h"

#include "hostobjects/ObjectUtilities.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

XPIOPolyLine::XPIOPolyLine(const VWObjectHandle& object, bool read) : fObject(object)
{
    // During construction this class's own ReadParameters runs, even if a derived class overrides
    // it.
    if (read)
        ReadParameters();
}

void XPIOPolyLine::ReadParameters()
{
    MCObjectHandle record = nullptr;
    MCObjectHandle format = nullptr;
    if (!FindParametricRecord(fObject, record, format) || !record)
        return;
    IHostRecords& records = Host().Records();
    if (const int16_t field = records.FindRecordField(record, "StartZ")) {
        double value = 0;
        if (records.GetRecordFieldReal(record, field, value))
            fParameters.startDepth = value;
    }
}
