#include "HostFixture.h"

#include <cstddef>
#include <filesystem>

#include "registration/ModuleMain.h"
#include "sdk/PluginEntry.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"

namespace {

// A singleton that counts its lives and, optionally, asks for another singleton from its destructor.
class CountingSingleton : public Singleton {
public:
    static CountingSingleton& Instance()
    {
        if (!sInstance)
            sInstance = new CountingSingleton;
        return *sInstance;
    }
    static void DestroyInstance()
    {
        if (sInstance)
            UnregisterSingleton(sInstance);
    }
    void ClearInstance() override { sInstance = nullptr; }
    ~CountingSingleton() override
    {
        ++sDestroyed;
        if (sCreateLateOnDestroy)
            CountingSingleton::Instance();  // pointer already cleared: a new one joins the same walk
        sCreateLateOnDestroy = false;
    }
    static CountingSingleton* sInstance;
    static int sDestroyed;
    static bool sCreateLateOnDestroy;

private:
    CountingSingleton() { RegisterSingleton(this); }
};

CountingSingleton* CountingSingleton::sInstance = nullptr;
int CountingSingleton::sDestroyed = 0;
bool CountingSingleton::sCreateLateOnDestroy = false;

// Always built in the same storage, so a re-created instance has the address of the destroyed one.
class ReusedSingleton : public Singleton {
public:
    static ReusedSingleton& Instance()
    {
        if (!sInstance)
            sInstance = new ReusedSingleton;
        return *sInstance;
    }
    static void DestroyInstance()
    {
        if (sInstance)
            UnregisterSingleton(sInstance);
    }
    void ClearInstance() override { sInstance = nullptr; }
    ~ReusedSingleton() override { ++sDestroyed; }
    static void* operator new(std::size_t) { return sStorage; }
    static void operator delete(void*) {}
    static ReusedSingleton* sInstance;
    static int sDestroyed;

private:
    ReusedSingleton() { RegisterSingleton(this); }
    alignas(std::max_align_t) static unsigned char sStorage[64];
};

ReusedSingleton* ReusedSingleton::sInstance = nullptr;
int ReusedSingleton::sDestroyed = 0;
alignas(std::max_align_t) unsigned char ReusedSingleton::sStorage[64];

// Its destructor re-creates the reused singleton and destroys it again at once.
class RecreatingSingleton : public Singleton {
public:
    static RecreatingSingleton& Instance()
    {
        if (!sInstance)
            sInstance = new RecreatingSingleton;
        return *sInstance;
    }
    void ClearInstance() override { sInstance = nullptr; }
    ~RecreatingSingleton() override
    {
        ReusedSingleton::Instance();
        ReusedSingleton::DestroyInstance();
    }
    static RecreatingSingleton* sInstance;

private:
    RecreatingSingleton() { RegisterSingleton(this); }
};

RecreatingSingleton* RecreatingSingleton::sInstance = nullptr;

}  // namespace

class ModuleMainTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        CountingSingleton::sDestroyed = 0;
    }
};

TEST_F(ModuleMainTest, ActionCodes)
{
    struct Case {
        int32_t action;
        int32_t result;
        int32_t dataAfter;
    };
    using namespace ModuleAction;
    using namespace ModuleResult;
    // Load writes kLoaded; 5 and 6 answer 0 and leave the data; unnamed actions answer kDone with no effect.
    const Case cases[] = {{kLoad, kDone, kLoaded}, {2, kDone, 77},          {4, kDone, 77},
                          {7, kDone, 77},          {kAction5, kZero, 77}, {kAction6, kZero, 77}};
    for (const Case& c : cases) {
        int32_t data = 77;
        const int32_t result = (c.action == kAction5 || c.action == kAction6) ? AnswerModuleActionZero(c.action, 0, &data)
                                                                              : RunModuleAction(c.action, 0, &data);
        EXPECT_EQ(c.result, result) << "action " << c.action;
        EXPECT_EQ(c.dataAfter, data) << "action " << c.action;
    }
}

TEST_F(ModuleMainTest, HelpAnswersNineWhenTheHostAccepts)
{
    EXPECT_EQ(ModuleResult::kHelpAccepted, RunModuleAction(ModuleAction::kRegisterHelp, 0, nullptr));
    ASSERT_EQ(1u, host().application().helpIdentifiers.size());
    EXPECT_TRUE(host().application().helpIdentifiers[0].BeginsWith("com.lindwerk.help."));
    host().application().acceptHelp = false;
    EXPECT_EQ(ModuleResult::kDone, RunModuleAction(ModuleAction::kRegisterHelp, 0, nullptr));
}

TEST_F(ModuleMainTest, CommandRunsBetweenFolderSetUpAndRelease)
{
    // The catalogue command builds its database from the sample installation's files.
    std::filesystem::copy(SourceDir() / "data", programDir(), std::filesystem::copy_options::recursive);
    for (int32_t flag : {0, 5}) {
        int32_t data = flag;
        EXPECT_EQ(ModuleResult::kDone, RunModuleAction(ModuleAction::kRunCommand, 0, &data));
        EXPECT_EQ(0, data);
        EXPECT_EQ(flag != 0, StartupUpdateCheckPending);
    }
    // Folders created and released; no singleton registry and no record survive the run.
    EXPECT_TRUE(std::filesystem::is_directory(userDir() / "lw" / "LW Resources"));
    EXPECT_TRUE(std::filesystem::is_directory(userDir() / "lw" / "Data" / "Logs"));
    EXPECT_TRUE(std::filesystem::is_directory(userDir() / "lw" / "Data" / "Dialogs"));
    EXPECT_FALSE(HasProgramFolders());
    EXPECT_FALSE(HasSingletonRegistry());
    EXPECT_EQ(0u, host().memory().LiveBlocks());
}

TEST_F(ModuleMainTest, SingletonsDieWithTheRegistryInCreationOrder)
{
    ResetSingletonRegistry();
    CountingSingleton* first = &CountingSingleton::Instance();
    EXPECT_EQ(first, &CountingSingleton::Instance());
    CountingSingleton::sCreateLateOnDestroy = true;
    DestroyAllSingletons();
    // The one created during the walk was destroyed in the same walk.
    EXPECT_EQ(2, CountingSingleton::sDestroyed);
    EXPECT_EQ(nullptr, CountingSingleton::sInstance);
    EXPECT_FALSE(HasSingletonRegistry());
}

TEST_F(ModuleMainTest, UnregisterDuringTheWalkDoesNotMatchADestroyedSlot)
{
    ResetSingletonRegistry();
    ReusedSingleton::sDestroyed = 0;
    ReusedSingleton::Instance();
    RecreatingSingleton::Instance();
    DestroyAllSingletons();
    // Once in the walk, once for the instance re-created and destroyed by the second destructor.
    EXPECT_EQ(2, ReusedSingleton::sDestroyed);
    EXPECT_EQ(nullptr, ReusedSingleton::sInstance);
    EXPECT_FALSE(HasSingletonRegistry());
}

TEST_F(ModuleMainTest, UnregisterLeavesANullSlotThatTheWalkSkips)
{
    ResetSingletonRegistry();
    CountingSingleton::Instance();
    CountingSingleton::DestroyInstance();
    EXPECT_EQ(1, CountingSingleton::sDestroyed);
    ASSERT_EQ(1u, GetSingletonRegistry().slots.size());
    EXPECT_EQ(nullptr, GetSingletonRegistry().slots[0]);
    DestroyAllSingletons();
    EXPECT_EQ(1, CountingSingleton::sDestroyed);
    // With no registry, the walk creates an empty one and frees it.
    DestroyAllSingletons();
    EXPECT_FALSE(HasSingletonRegistry());
}

TEST_F(ModuleMainTest, ForgottenRegistryKeepsItsSingletonsAlive)
{
    ResetSingletonRegistry();
    CountingSingleton* survivor = &CountingSingleton::Instance();
    ResetSingletonRegistry();  // a run that ended early; the list itself is freed
    DestroyAllSingletons();
    EXPECT_EQ(0, CountingSingleton::sDestroyed);
    EXPECT_EQ(survivor, &CountingSingleton::Instance());
    // Clean up what the forgotten registry listed.
    delete survivor;
    CountingSingleton::sInstance = nullptr;
}
