// The help identifiers of the library's menu commands: the commands that have one carry their own, of the
// form of the package's identifier (the maker's domain, "help", a UUID).

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "HostFixture.h"
#include "registration/Registration.h"
#include "sdk/PluginEntry.h"

namespace {

class CommandHelpTest : public HostFixture {};

TEST_F(CommandHelpTest, TheShapeCommandsHaveTheirOwnHelp)
{
    std::vector<PluginComponent> components;
    RegisterPluginComponents(components);
    const std::regex form("com\\.lindwerk\\.help\\.[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
    std::set<std::string> seen;
    for (const char* name : {"CreateNCMachinings", "CreateContour"}) {
        std::string help;
        for (const PluginComponent& c : components)
            if (c.kind == EComponentKind::Command && c.name == name)
                help = c.help;
        EXPECT_TRUE(std::regex_match(help, form)) << name << ": " << help;
        EXPECT_TRUE(seen.insert(help).second) << name;
    }
}

}  // namespace
