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
        {{"Corner", "ListAndProgramBandTheSameEdges"},
         "the framed doors' panels (Frame 60, Frame 70), listed 596 x 376 and 576 x 356 with edges 1 and 2 banded, "
         "programmed with their length along x and LEFT and RIGHT banded, along their width; a door's panel laid "
         "the other way (its length along y) is banded right"},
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
