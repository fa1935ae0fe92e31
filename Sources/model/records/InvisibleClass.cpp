/*
 * Finds or creates the class with the common invisible name, assigns the object to it and switches
 * the object's fill, pen, line and opacity to follow the class.
 */
#include "model/records/InvisibleClass.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/CADObject.h"
#include "model/records/DediroVedodir.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

void PutIntoInvisibleClass(const CADObject& object)
{
    const TXString name = GetCommonString(kCommonInvisibleClass);
    int32_t index = Host().Classes().FindClass(name);
    if (index <= 0) {
        index = Host().Classes().CreateClass(name);
        // Standard attributes are set only on a class just created, so an existing one keeps its
        // settings.
        if (index > 0)
            DediroVedodir::SetStandardClassAttributes(index);
    }
    // If creating failed too, the object stays unchanged.
    if (index <= 0)
        return;
    CADObject(object).SetClass(index);
    for (int16_t attribute : {ClassAttribute::kFill, ClassAttribute::kPen, ClassAttribute::kLineWeight,
                              ClassAttribute::kLineStyle, ClassAttribute::kOpacity})
        Host().Document().SetAttributeByClass(object.GetHandle(), attribute, true);
}
