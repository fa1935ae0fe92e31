/*
 * Chooses the bitmap ids for the joints and connectors of a partition's four ends, and steps a
 * joint kind on when its picture is clicked. The functions keep no state and change nothing: the
 * answer depends on the arguments alone, so they can be called in any order. The picture functions
 * switch on the kind at one end, with the paired flag deciding whether the second board counts.
 * The Next functions return the new kind and leave storing it to the caller.
 */
#include "unitdialogs/frontpanels/MiddleSidePictures.h"

#include <initializer_list>

namespace middleside {

namespace {

int Pick(int32_t code, int a, int b) { return code == 'r' ? b : a; }

// The value after value in the cycle; 0 for a value off it.
int32_t Next(int32_t value, std::initializer_list<int32_t> cycle)
{
    // The last member wraps to the first: with {0, 1, 2}, 1 gives 2 and 2 gives 0. A 3 is not
    // found there and also gives 0, which is where each cycle below starts.
    for (auto it = cycle.begin(); it != cycle.end(); ++it)
        if (*it == value)
            return it + 1 == cycle.end() ? *cycle.begin() : *(it + 1);
    return 0;
}

}  // namespace

int UpperJoint(const Joints& j)
{
    switch (j.upper) {
    // The second board's kind counts only when paired, so a leftover upperSecond on a single
    // partition does not change the picture.
    case 0: return j.paired && j.upperSecond != 0 ? 18113 : 18094;
    case 1: return j.paired ? 18101 : 18183;
    case 2: return 18104;
    case 3: return 18103;
    default: return 0;
    }
}

int UpperJointSecond(const Joints& j)
{
    // A single partition still gets a picture here, not 0; it follows the first board's kind.
    if (!j.paired)
        return j.upper == 1 ? 18184 : 18099;
    switch (j.upperSecond) {
    case 0: return 18093;
    case 1: return 18107;
    case 2: return 18112;
    case 3: return 18108;
    default: return 18099;
    }
}

int LowerJoint(const Joints& j, bool variant)
{
    const int32_t bd = j.lowerSecond;
    if (!variant) {
        // Without the variant a stored 4 is drawn as 1; the joint itself keeps its 4.
        const int32_t b = j.lower == 4 ? 1 : j.lower;
        switch (b) {
        // A second board of kind 2 is left out on purpose of the test's result: it shows 18096, as
        // a single partition does.
        case 0: return j.paired && (bd == 1 || bd == 3 || bd == 4) ? 18114 : 18096;
        case 1: return j.paired ? 18102 : 18185;
        case 2: return 18106;
        case 3: return 18105;
        default: return 0;
        }
    }
    switch (j.lower) {
    case 0:
        if (!j.paired)
            return 18136;
        // Kinds 0 and 2 of the second board fall through to 18136, the picture of the single
        // partition.
        return bd == 1 || bd == 3 ? 18137 : bd == 4 ? 20014 : 18136;
    case 1:
        if (!j.paired)
            return 18187;
        return bd == 4 ? 20015 : 18138;
    case 2: return j.paired && bd == 4 ? 20016 : 18141;
    case 3: return 18140;
    case 4: return j.paired ? 18139 : 18189;
    default: return 0;
    }
}

int LowerJointSecond(const Joints& j, bool variant)
{
    // This is the answer for a single partition and the fallback for an unknown second kind. The
    // change below needs an unpaired partition, so the paired fallback stays 18142 or 18100.
    int bitmap = variant ? 18142 : 18100;
    if ((j.lower == 1 || j.lower == 4) && !j.paired)
        bitmap = variant ? 18188 : 18186;
    if (!j.paired)
        return bitmap;
    switch (j.lowerSecond) {
    case 0: return variant ? 18143 : 18095;
    case 1: return variant ? 18144 : 18109;
    case 2: return variant ? 18147 : 18111;
    case 3: return variant ? 18146 : 18110;
    case 4: return variant ? 18145 : 18109;
    default: return bitmap;
    }
}

int UpperLeftConnector(const Joints& j, int32_t code)
{
    switch (j.upper) {
    case 0: return Pick(code, 22139, 22140);
    // A mitre fixes the side by itself, so the position code matters for kind 0 only.
    case 2: return 22139;
    case 3: return 22140;
    default: return 22141;
    }
}

int UpperLeftMitreConnector(const Joints& j, int32_t code)
{
    switch (j.upper) {
    case 0: return j.paired && j.upperSecond != 0 ? Pick(code, 22159, 22160) : Pick(code, 22151, 22152);
    case 1: return Pick(code, 22157, 22158);
    case 2: return Pick(code, 22153, 22154);
    case 3: return Pick(code, 22155, 22156);
    default: return 0;
    }
}

int UpperRightConnector(const Joints& j, int32_t code)
{
    if (!j.paired)
        return 0;
    switch (j.upperSecond) {
    case 0: return Pick(code, 22142, 22143);
    case 3: return 22143;
    default: return 22144;
    }
}

int UpperRightMitreConnector(const Joints& j, int32_t code, bool hide)
{
    // Hiding is tested first and gives no bitmap; a single partition that is not hidden still gets
    // 22167.
    if (hide)
        return 0;
    if (!j.paired)
        return 22167;
    switch (j.upperSecond) {
    case 0: return Pick(code, 22161, 22162);
    case 1: return Pick(code, 22165, 22166);
    case 3: return Pick(code, 22163, 22164);
    default: return 22167;
    }
}

int LowerLeftConnector(const Joints& j, int32_t code)
{
    switch (j.lower) {
    case 0: return Pick(code, 22145, 22146);
    case 2: return 22145;
    case 3: return 22146;
    default: return 22147;
    }
}

int LowerLeftMitreConnector(const Joints& j, bool variant, int32_t code)
{
    // Includes the paired test, so the cases below can use it without looking at a single
    // partition's unused lowerSecond.
    const bool plinthSecond = j.paired && j.lowerSecond == 4;
    if (variant) {
        switch (j.lower) {
        case 0:
            // Kind 4 must be tested before the general "not 0" test, which it would also pass:
            // with code 'l' it would then give 22168 instead of 22170.
            if (plinthSecond)
                return Pick(code, 22170, 22171);
            return j.paired && j.lowerSecond != 0 ? Pick(code, 22168, 22169) : Pick(code, 22176, 22177);
        case 1: return plinthSecond ? Pick(code, 22172, 22173) : Pick(code, 22178, 22179);
        case 2: return plinthSecond ? Pick(code, 22174, 22175) : Pick(code, 22180, 22181);
        case 3: return Pick(code, 22182, 22183);
        case 4: return Pick(code, 22192, 22193);
        default: return 0;
        }
    }
    switch (j.lower) {
    case 0: return Pick(code, 22184, 22185);
    case 1:
    case 4: return Pick(code, 22190, 22191);
    case 2: return Pick(code, 22186, 22187);
    case 3: return Pick(code, 22188, 22189);
    default: return 0;
    }
}

int LowerRightConnector(const Joints& j, int32_t code)
{
    if (!j.paired)
        return 0;
    switch (j.lowerSecond) {
    case 0: return Pick(code, 22148, 22149);
    case 3: return 22149;
    default: return 22150;
    }
}

int LowerRightMitreConnector(const Joints& j, bool variant, int32_t code, bool hide)
{
    if (hide)
        return 0;
    if (!j.paired)
        return variant ? 22202 : 18099;
    if (variant) {
        switch (j.lowerSecond) {
        case 0: return Pick(code, 22196, 22197);
        case 1: return Pick(code, 22205, 22206);
        case 3: return Pick(code, 22200, 22201);
        case 4: return Pick(code, 22207, 22208);
        default: return 22202;
        }
    }
    switch (j.lowerSecond) {
    case 0: return Pick(code, 22194, 22195);
    case 1:
    case 4: return Pick(code, 22203, 22204);
    case 3: return Pick(code, 22198, 22199);
    default: return 18099;
    }
}

// A paired partition has no 3 in its cycle: 2 goes back to 0, and a 3 kept from the single state
// also becomes 0.
int32_t NextUpperJoint(int32_t value, bool paired) { return paired ? Next(value, {0, 1, 2}) : Next(value, {0, 1, 2, 3}); }
int32_t NextUpperJointSecond(int32_t value) { return Next(value, {0, 1, 3}); }

int32_t NextLowerJoint(int32_t value, bool paired, bool variant)
{
    // Kind 4 comes straight after 1, so the order is not numeric: 1, 4, 2. Without the variant a 4
    // is off the cycle and the click gives 0, although LowerJoint draws it as 1.
    if (variant)
        return paired ? Next(value, {0, 1, 4, 2}) : Next(value, {0, 1, 4, 2, 3});
    return paired ? Next(value, {0, 1, 2}) : Next(value, {0, 1, 2, 3});
}

int32_t NextLowerJointSecond(int32_t value, bool variant)
{
    // Kind 2 is in neither cycle of the second board; a click on it gives 0.
    return variant ? Next(value, {0, 1, 4, 3}) : Next(value, {0, 1, 3});
}

}  // namespace middleside
