/*
 * Fetches the document's default colours, or a default-constructed set if that fails.
 */
#include "bodies/DefaultColourSet.h"

#include "sdk/IHost.h"

ObjectColors GetDefaultColourSet()
{
    ObjectColors colors;
    if (!Host().Document().GetDefaultColors(colors))
        colors = ObjectColors();
    return colors;
}
