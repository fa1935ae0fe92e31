// The part layout command's refusals before any run, and Shift skipping the dimensioning dialog.

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "core/ProgramFolders.h"
#include "core/Singleton.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"

namespace {

class PartLayoutCommandTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    std::string LastAlert() const
    {
        const auto& records = const_cast<PartLayoutCommandTest*>(this)->alerts().Records();
        return records.empty() ? std::string() : std::string(records.back().text.c_str());
    }
};

TEST_F(PartLayoutCommandTest, ARotatedPlanViewRefuses)
{
    host().application().preferences[HostPreference::kPlanRotation] = 1;
    EXPECT_FALSE(PartLayoutCommand());
    EXPECT_EQ("Derive parts cannot be done from rotated top/plan views.", LastAlert());
}

TEST_F(PartLayoutCommandTest, ASelectionWithoutUnitsRefusesUnlessShiftIsHeld)
{
    EXPECT_FALSE(PartLayoutCommand());
    EXPECT_EQ("Please select at least one unit to perform this operation.", LastAlert());
    env().modifierKeys.shift = true;
    const size_t before = alerts().Records().size();
    EXPECT_TRUE(PartLayoutCommand()) << "no dialog: the stored settings are used";
    EXPECT_EQ(before, alerts().Records().size());
    env().modifierKeys.shift = false;
}

}  // namespace
