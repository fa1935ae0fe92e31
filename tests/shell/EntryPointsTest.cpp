// The library's exported entry points, called in-process: each installs the host it is given and
// restores the one it found on every way out (module actions 5 and 6 keep the given host installed),
// and no exception crosses into the host.

#include "HostFixture.h"

#include <functional>
#include <stdexcept>

#include "sdk/PluginEntry.h"

extern "C" int32_t plugin_main(int32_t action, int32_t message, int32_t* data, IHost* host);
extern "C" void plugin_register(IHost* host, std::vector<PluginComponent>* components);
extern "C" int32_t plugin_command(IHost* host, const char* name);

namespace {

// A host that fails every service the entries reach.
class FailingHost : public IHost {
public:
    IHostMemory& Memory() override { throw std::runtime_error("memory"); }
    IHostAlerts& Alerts() override { throw std::runtime_error("alerts"); }
    IHostApplication& Application() override { throw std::runtime_error("application"); }
    HostEnvironment& Environment() override { throw std::runtime_error("environment"); }
};

using EntryPointsTest = HostFixture;

TEST_F(EntryPointsTest, EachEntryRestoresTheHostItFoundAndKeepsExceptionsIn)
{
    FailingHost failing;
    struct Case {
        const char* entry;
        IHost* given;
        std::function<int32_t(IHost*)> call;
        int32_t result;
        bool keepsGivenHost;
    };
    std::vector<PluginComponent> components;
    const Case cases[] = {
        {"action 1", &host(), [](IHost* h) { int32_t d = 0; return plugin_main(1, 0, &d, h); }, 1, false},
        {"action 3", &host(), [](IHost* h) { int32_t d = 0; return plugin_main(3, 0, &d, h); }, 1, false},
        {"action 5", &host(), [](IHost* h) { return plugin_main(5, 0, nullptr, h); }, 0, true},
        {"action 6", &host(), [](IHost* h) { return plugin_main(6, 0, nullptr, h); }, 0, true},
        {"command", &host(), [](IHost* h) { return plugin_command(h, "NoSuchCommand"); }, -1, false},
        {"registration", &host(), [&](IHost* h) { plugin_register(h, &components); return 0; }, 0, false},
        {"failing action 3", &failing, [](IHost* h) { int32_t d = 0; return plugin_main(3, 0, &d, h); }, 0, false},
        {"failing action 11", &failing, [](IHost* h) { return plugin_main(11, 0, nullptr, h); }, 0, false},
        {"failing command", &failing, [](IHost* h) { return plugin_command(h, "CheckProgramFolders"); }, 0, false},
    };
    for (const Case& c : cases) {
        InstallHost(nullptr);
        int32_t result = -99;
        EXPECT_NO_THROW(result = c.call(c.given)) << c.entry;
        EXPECT_EQ(c.result, result) << c.entry;
        EXPECT_EQ(c.keepsGivenHost ? c.given : nullptr, GetInstalledHost()) << c.entry;
    }
    EXPECT_FALSE(components.empty());
    InstallHost(&host());
}

}  // namespace
