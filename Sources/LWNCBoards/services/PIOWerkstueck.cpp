/*
 * Reads the thickness from the object's parametric record and the width and length from a 2D box;
 * the two reads are independent, so an object without a record still gets its size.
 */
#include "LWNCBoards/services/PIOWerkstueck.h"

#include "hostobjects/ObjectUtilities.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

PIOWerkstueck::PIOWerkstueck(const VWObjectHandle& object, bool read) : fObject(object)
{
    if (read)
        ReadParameters();
}

void PIOWerkstueck::ReadParameters()
{
    MCObjectHandle record = nullptr;
    MCObjectHandle format = nullptr;
    if (FindParametricRecord(fObject, record, format) && record) {
        IHostRecords& records = Host().Records();
        // Field index 0 counts as not found; the thickness then stays 0.
        if (const int16_t field = records.FindRecordField(record, "Staerke"))
            records.GetRecordFieldReal(record, field, fThickness);
    }
    // The outline is the first polygon, polyline or rectangle among the members; else the object itself.
    VWObjectHandle outline = fObject;
    for (VWObjectHandle m = fObject.GetFirstMember(); m.IsSet(); m = m.GetNext()) {
        const int16_t type = m.GetType();
        if (type == ObjectType::kPolygon || type == ObjectType::kPolyline || type == ObjectType::kRectangle) {
            outline = m;
            break;
        }
    }
    WorldRect box;
    if (!Host().Document().Get2DBounds(outline.GetHandle(), box))
        return;
    // Clamped so that an inverted box gives 0, not a negative size: left 10 and right 610 give
    // 600.
    fWidth = box.right > box.left ? box.right - box.left : 0;
    fLength = box.top > box.bottom ? box.top - box.bottom : 0;
}
