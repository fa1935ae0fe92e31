/*
 * Converts by repeated division and compares texts without case.
 */
#include "model/partlists/ListHelpers.h"

double MillimetresToFeet(double millimetres, int power)
{
    // 304.8 at power 1 becomes 12, then 1.
    double value = millimetres;
    for (int i = 0; i < power; ++i)
        value /= 25.4;
    for (int i = 0; i < power; ++i)
        value /= 12.0;
    return value;
}

bool IsTextGreater(const TXString& a, const TXString& b) { return a.CompareNoCase(b.view()) > 0; }
