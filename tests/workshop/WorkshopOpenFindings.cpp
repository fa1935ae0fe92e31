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
    static const std::map<std::pair<std::string, std::string>, const char*> open = {};
    return open;
}

}  // namespace

const char* OpenFinding(const std::string& kitchen, const std::string& check)
{
    const auto open = Open().find({kitchen, check});
    return open == Open().end() ? nullptr : open->second;
}

}  // namespace workshop
