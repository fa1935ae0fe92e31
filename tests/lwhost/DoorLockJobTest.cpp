// The user job data/DoorLock.uiscript on the sample kitchen, run through lwhost as a user runs it: the lock
// button of Base 1's door dialog opens "Locks...", whose choice becomes the door's lock records.

#include "HostFixture.h"

#include <map>
#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "SampleJobs.h"
#include "sdk/PluginEntry.h"

namespace {

class DoorLockJobTest : public HostFixture {};

// The zero-terminated text at an offset of a record image.
std::string Field(const std::string& record, size_t offset)
{
    return offset < record.size() ? std::string(record.c_str() + offset) : std::string();
}

TEST_F(DoorLockJobTest, BaseOnesDoorGetsTheMortiseLockWithBarrelKeyAndRosette)
{
    HostOptions options = SampleJob(userDir() / "lock");
    options.actions = {ModuleAction::kLoad};
    options.openDrawing = SampleFile("Drawings/Kitchen.lwd").string();
    options.uiScript = SampleFile("DoorLock.uiscript").string();
    options.uiLog = (userDir() / "lock.log").string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(options.uiLog);
    EXPECT_EQ(log.find("FAILURE"), std::string::npos) << log;
    EXPECT_NE(log.find("dialog SchloesserDialogLW \"Locks...\""), std::string::npos) << log;
    EXPECT_NE(log.find("row 0 \"\" \"RC-LC1\" \"Mortise lock 40\" \"Riegel && Co\""), std::string::npos);

    const auto records = FittingRecords(out.str());
    ASSERT_EQ(1u, records.count("SHKA")) << out.str().substr(0, 2000);
    ASSERT_EQ(1u, records.count("SHEI"));
    EXPECT_EQ(0u, records.count("SHST")) << "the rod page left alone";
    const std::string& lock = records.find("SHKA")->second;
    const std::string& barrel = records.find("SHEI")->second;
    EXPECT_EQ("LC-1", Field(lock, 54));
    EXPECT_EQ("LKP-1", Field(lock, 677)) << "the case's own keeper";
    EXPECT_EQ("LR-1", Field(lock, 1317)) << "the rosette";
    EXPECT_EQ("LK-2", Field(lock, 1125)) << "the key the barrel leaves free";
    EXPECT_EQ("RC-LK2", Field(lock, 1157));
    EXPECT_EQ("LB-2", Field(barrel, 54));
    EXPECT_EQ("", Field(barrel, 588));
}

}  // namespace
