/*
 * Checks which host answers while callback guards are nested, how an interface registry finds and
 * creates objects, and where process requests are recorded. The installed host is state shared
 * beyond one test, so the fixture installs its own and puts the earlier one back, and every guard
 * does the same for its scope. The registry and environment tests work on local objects instead
 * and leave nothing behind for the next test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/InterfaceRegistry.h"
#include "sdk/VWCallbackContextGuard.h"

namespace {

// InstallHost hands back the host it replaces, which SetUp keeps for TearDown. Without that step
// the installed pointer would dangle, because the three hosts are members and end with the fixture
// after each test.
class GuardTest : public ::testing::Test {
protected:
    void SetUp() override { fSaved = InstallHost(&outer); }
    void TearDown() override { InstallHost(fSaved); }
    IHost outer, inner, innermost;

private:
    IHost* fSaved = nullptr;
};

TEST_F(GuardTest, RestoresThePreviousHostOnException)
{
    try {
        VWCallbackContextGuard guard(&inner);
        EXPECT_EQ(&inner, GetInstalledHost());
        // Unwinding destroys the guard before the handler is entered, so the check after the try
        // block already sees the outer host.
        throw std::runtime_error("leaves the entry");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(&outer, GetInstalledHost());
}

TEST_F(GuardTest, NestedGuardsRestoreInReverseOrder)
{
    {
        VWCallbackContextGuard first(&inner);
        {
            VWCallbackContextGuard second(&innermost);
            EXPECT_EQ(&innermost, &Host());
            {
                // A null guard is a level of its own: it hides the innermost host instead of
                // leaving it in place, and its end brings that host back.
                VWCallbackContextGuard none(nullptr);
                EXPECT_EQ(nullptr, GetInstalledHost());
                EXPECT_EQ(&NullHost(), &Host());  // no host: the null host answers
            }
            EXPECT_EQ(&innermost, GetInstalledHost());
        }
        EXPECT_EQ(&inner, GetInstalledHost());
    }
    EXPECT_EQ(&outer, GetInstalledHost());
}

struct Service : IVWUnknown {
    int value = 0;
};

TEST(InterfaceRegistryTest, NotAvailableIsANormalAnswer)
{
    InterfaceRegistry registry;
    EXPECT_FALSE(registry.IsRegistered("{C06DFE83-3791-11DB-9C35-00508D5E9851}"));
    EXPECT_EQ(nullptr, registry.Create("{C06DFE83-3791-11DB-9C35-00508D5E9851}"));
    // A factory may itself return null, so a true IsRegistered does not promise that Create yields
    // an object.
    registry.Register("{B4B088B1-3793-11DB-9C35-00508D5E9851}", [] { return std::shared_ptr<IVWUnknown>(); });
    EXPECT_TRUE(registry.IsRegistered("{B4B088B1-3793-11DB-9C35-00508D5E9851}"));
    EXPECT_EQ(nullptr, registry.Create("{B4B088B1-3793-11DB-9C35-00508D5E9851}"));
    registry.Register("{B88D157C-3796-11DB-9C35-00508D5E9851}", nullptr);
    EXPECT_EQ(nullptr, registry.Create("{B88D157C-3796-11DB-9C35-00508D5E9851}"));
    // The null host provides no interface at all.
    EXPECT_EQ(nullptr, NullHost().QueryInterface("{C06DFE83-3791-11DB-9C35-00508D5E9851}"));
}

TEST(InterfaceRegistryTest, IdsMatchIgnoringCaseAndBraces)
{
    InterfaceRegistry registry;
    int created = 0;
    // The lambda holds a reference to the counter, so the counter must outlive the calls to
    // Create. Each run stores the next number: 1, 2, 3.
    registry.Register("{cafefeeb-3793-11db-9c35-00508d5e9851}", [&created] {
        auto s = std::make_shared<Service>();
        s->value = ++created;
        return s;
    });
    for (const char* id : {"{CAFEFEEB-3793-11DB-9C35-00508D5E9851}", "CAFEFEEB-3793-11DB-9C35-00508D5E9851",
                           "{cafeFEEB-3793-11dB-9c35-00508D5E9851}"}) {
        auto object = std::static_pointer_cast<Service>(registry.Create(id));
        ASSERT_NE(nullptr, object) << id;
    }
    EXPECT_EQ(3, created);  // a new object per request
    // Only the last digit differs, 2 instead of 1, so nothing beyond case and braces is ignored.
    EXPECT_FALSE(registry.IsRegistered("{CAFEFEEB-3793-11DB-9C35-00508D5E9852}"));

    // A later registration replaces the earlier one; unregistering any spelling removes it.
    registry.Register("CAFEFEEB-3793-11DB-9C35-00508D5E9851", [] { return std::make_shared<Service>(); });
    // The value 0 shows that the new factory ran; the replaced one would have stored 4.
    EXPECT_EQ(0, std::static_pointer_cast<Service>(registry.Create("{CAFEFEEB-3793-11DB-9C35-00508D5E9851}"))->value);
    registry.Unregister("{cafefeeb-3793-11db-9c35-00508d5e9851}");
    EXPECT_FALSE(registry.IsRegistered("CAFEFEEB-3793-11DB-9C35-00508D5E9851"));
}

TEST(HostEnvironmentTest, ProcessRequestsAreRecordedByTheirOwnEnvironment)
{
    HostEnvironment original;
    HostEnvironment copy = original;  // a copy must not record into the original
    ProcessRequest request;
    request.program = "/bin/true";
    // With no launcher set, StartProcess starts nothing: it keeps the request in the list and
    // reports that through the recorded flag.
    const ProcessResult kept = copy.StartProcess(request);
    EXPECT_FALSE(kept.started);
    EXPECT_TRUE(kept.recorded);
    EXPECT_EQ(1u, copy.processRequests.size());
    EXPECT_TRUE(original.processRequests.empty());

    int launched = 0;
    copy.processLauncher = [&launched](const ProcessRequest&) {
        ++launched;
        return ProcessResult{true, 0};
    };
    EXPECT_TRUE(copy.StartProcess(request).started);
    EXPECT_EQ(1, launched);
    EXPECT_EQ(1u, copy.processRequests.size());  // a launcher decides for itself what to keep
}

}  // namespace
