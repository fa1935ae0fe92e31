// The caches of one drawing and the debug trace output.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostFixture.h"
#include "core/files/DebugTrace.h"
#include "core/settings/DocumentCaches.h"
#include "core/files/LWLogger.h"
#include "core/settings/Singleton.h"
#include "sdk/IDebugTraceOutput.h"

namespace {

std::vector<std::string> gDeleted;

// A singleton standing in for a cache of the drawing (or, with no rank, for any other service).
class Cache : public Singleton {
public:
    Cache(std::string name, EDocumentRank rank, Cache*& instance) : fName(std::move(name)), fRank(rank), fInstance(instance)
    {
        fInstance = this;
        RegisterSingleton(this);
    }
    ~Cache() override { gDeleted.push_back(fName); }
    void ClearInstance() override { fInstance = nullptr; }
    EDocumentRank GetDocumentRank() const override { return fRank; }

private:
    std::string fName;
    EDocumentRank fRank;
    Cache*& fInstance;
};

class DocumentCachesTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        gDeleted.clear();
    }
    void TearDown() override
    {
        DestroyAllSingletons();
        HostFixture::TearDown();
    }

    // The caches' instance pointers, which the singletons clear when they go: they outlive the test
    // body, as the singletons of the command run do until the teardown.
    Cache *textures = nullptr, *classes = nullptr, *folders = nullptr, *frontPrefs = nullptr, *partKinds = nullptr;
};

TEST_F(DocumentCachesTest, SuspendedResetKeepsTheCachesAndTheLastResumeReleasesThem)
{
    LWLogger::Instance().AddMessage("drawing closed");
    new Cache("closet textures", kDocumentRankClosetTextures, textures);
    new Cache("class assignments", kDocumentRankClassAssignments, classes);
    new Cache("program folders", kNotDocumentBound, folders);
    new Cache("front editor preferences", kDocumentRankFrontEditorPrefs, frontPrefs);
    new Cache("part kinds", kDocumentRankPartKinds, partKinds);

    SuspendDocumentCacheReset();
    SuspendDocumentCacheReset();
    ResumeDocumentCacheReset();
    EXPECT_FALSE(IsDocumentCacheResetEnabled());
    ResetDocumentCaches();
    EXPECT_TRUE(gDeleted.empty());
    EXPECT_TRUE(LWLogger::HasInstance());

    ResumeDocumentCacheReset();
    ASSERT_TRUE(IsDocumentCacheResetEnabled());
    ResetDocumentCaches();
    EXPECT_EQ(gDeleted, (std::vector<std::string>{"class assignments", "part kinds", "closet textures",
                                                   "front editor preferences"}));
    EXPECT_FALSE(LWLogger::HasInstance()) << "the run log goes last";
    EXPECT_EQ(ReadFileBytes(userDir() / "LWLog.txt"), "------- New Session ------\r\ndrawing closed\r\n");
    EXPECT_EQ(classes, nullptr);
    EXPECT_EQ(textures, nullptr);
    ASSERT_NE(folders, nullptr) << "singletons of the command run stay";

    // A second reset finds nothing more to drop; the run goes on with fresh caches.
    ResetDocumentCaches();
    EXPECT_EQ(gDeleted.size(), 4u);
    LWLogger::Instance().AddMessage("next drawing");
    EXPECT_TRUE(LWLogger::HasInstance());
}

TEST_F(DocumentCachesTest, ResetWithoutRegistryDoesNothing)
{
    FreeSingletonRegistry();
    ResetDocumentCaches();
    EXPECT_FALSE(HasSingletonRegistry());
}

class TraceOutput : public IDebugTraceOutput {
public:
    void Write(int32_t code, int32_t flags, const char* text) override
    {
        writes.push_back(std::to_string(code) + " " + std::to_string(flags) + " " + text);
    }
    std::vector<std::string> writes;
};

void TraceFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
void TraceFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    WriteDebugTraceFormat(format, args);
    va_end(args);
}

TEST_F(DocumentCachesTest, DebugTraceGoesToTheSinkAndToTheHostInterface)
{
    std::string heard;
    env().debugListener = [&heard](std::string_view text) { heard.append(text); };
    WriteDebugTrace("no interface yet");
    EXPECT_EQ(env().debugOutput, "no interface yet\r\n");

    auto output = std::make_shared<TraceOutput>();
    host().RegisterInterface(IID_DebugTraceOutput, [output] { return output; });
    TraceFormat("FillStore %d items", 12);
    EXPECT_EQ(output->writes, std::vector<std::string>{"7 0 FillStore 12 items"});
    EXPECT_EQ(heard, "no interface yet\r\nFillStore 12 items\r\n");

    // Formatted texts are cut at 4095 bytes, never written past the buffer.
    TraceFormat("%s|%d", std::string(5000, 'x').c_str(), 7);
    ASSERT_EQ(output->writes.size(), 2u);
    EXPECT_EQ(output->writes[1], "7 0 " + std::string(4095, 'x'));

    // The hooks called all over the library write nowhere.
    const std::string before = env().debugOutput;
    DebugTrace("BoxModel::SetProperty %ld %d", 3L, 4);
    DebugInfo("FillStore %d items", 1);
    DebugError("%s must be overridden", "Draw");
    EXPECT_EQ(env().debugOutput, before);
    EXPECT_EQ(output->writes.size(), 2u);
}

}  // namespace
