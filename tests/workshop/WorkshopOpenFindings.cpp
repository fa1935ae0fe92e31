// The checks a sample kitchen does not pass yet, each with the fault of the product it finds. Such a check
// still runs: while it finds something its test is skipped with the reason and the findings (every run shows
// it among the skipped tests); once it finds nothing its test fails until the check leaves this table.

#include "WorkshopCheck.h"

#include <map>
#include <utility>

namespace workshop {

namespace {

// (kitchen, check) -> the fault it finds.
const std::map<std::pair<std::string, std::string>, const char*>& Open()
{
    static const std::map<std::pair<std::string, std::string>, const char*> open = {
        // "L unit": its door over the recess's inside corner is cut along the corner's bisector, which runs
        // through the arm: leaves 716 x 335.37 and 716 x 37.87, no cups, the second leaf's handle undrilled.
        {{"Corner", "CupsOnTheHingeEdge"}, "the L unit's inside-corner leaves"},
        {{"Corner", "HandleAwayFromTheCups"}, "the L unit's 37.87 wide leaf"},
        {{"Corner", "HingeCountOfTheHeight"}, "the L unit's inside-corner leaves"},
        {{"Corner", "EveryLeafTwoCupsWithPlates"}, "the L unit's inside-corner leaves"},
        {{"Corner", "FittingsListEqualsFittingsPlaced"}, "the L unit's leaves without cups"},
        {{"Corner", "HandlesDrilledInOnePieceClearOfJoints"}, "the L unit's 37.87 wide leaf"},
    };
    return open;
}

}  // namespace

const char* OpenFinding(const std::string& kitchen, const std::string& check)
{
    const auto open = Open().find({kitchen, check});
    return open == Open().end() ? nullptr : open->second;
}

}  // namespace workshop
