/*
 * Checks that an object is a polygon with an acceptable number of vertices, and shows the user one
 * message for the first test that fails.
 */
#include "bodies/CabinetOutlinePolygon.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/CADObject.h"

namespace {

constexpr int kMostVertices = 8;
constexpr int kFewestVertices = 3;

}  // namespace

bool IsCabinetOutlinePolygon(const CADObject* object)
{
    if (!object || !object->IsPolygon()) {
        ShowCriticalMessage(kMsgSelectPolygonFirst);
        return false;
    }
    // Read only after the test above, which rules out a null object.
    const int16_t count = TwoDPoly(object->GetHandle()).GetVertexCount();
    if (count > kMostVertices) {
        ShowCriticalMessage(kMsgPolygonTooManyVertices);
        return false;
    }
    if (count < kFewestVertices) {
        ShowCriticalMessage(kMsgPolygonTooFewVertices);
        return false;
    }
    return true;
}
