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
    // The catalogue command builds its database from the sample installation's files.
    std::filesystem::copy(SourceDir() / "data", programDir(), std::filesystem::copy_options::recursive);
    FailingHost failing;
    struct Case {
        const char* entry;
        IHost* given;
        std::function<int32_t(IHost*)> call;
        int32_t result;
        bool keepsGivenHost;
    };
    std::vector<PluginComponent> components;
    auto action = [](int32_t a) {
        return [a](IHost* h) {
            int32_t data = 0;
            return plugin_main(a, 0, &data, h);
        };
    };
    auto command = [](const char* name) { return [name](IHost* h) { return plugin_command(h, name); }; };
    using namespace ModuleAction;
    using ModuleResult::kDone;
    using ModuleResult::kZero;
    const Case cases[] = {
        {"load", &host(), action(kLoad), kDone, false},
        {"run command", &host(), action(kRunCommand), kDone, false},
        {"action 5", &host(), action(kAction5), kZero, true},
        {"action 6", &host(), action(kAction6), kZero, true},
        {"unknown command", &host(), command("NoSuchCommand"), -1, false},
        {"registration", &host(), [&](IHost* h) { plugin_register(h, &components); return 0; }, 0, false},
        {"failing run command", &failing, action(kRunCommand), kZero, false},
        {"failing help", &failing, action(kRegisterHelp), kZero, false},
        {"failing command", &failing, command("CheckProgramFolders"), 0, false},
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
