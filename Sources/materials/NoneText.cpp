/*
 * Compares the whole text, ignoring case, after the test for emptiness.
 */
#include "materials/NoneText.h"

bool IsNoneText(const TXString& text)
{
    return text.IsEmpty() || text.EqualNoCase("IGNORE") || text.EqualNoCase("None") || text.EqualNoCase("'None'");
}
