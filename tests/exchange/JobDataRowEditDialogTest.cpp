// The row editor of a job position: OK only with a number, Cancel keeps the given texts, OK hands back
// the typed ones and keeps the dialog's size.

#include <gtest/gtest.h>

#include "DialogLook.h"
#include "JobDataFixture.h"
#include "exchange/JobDataRowEditDialog.h"

namespace {

class JobDataRowEditDialogTest : public JobDataFixture {
protected:
    std::filesystem::path PreferenceFile() const { return dataDir() / "Dialogs" / "JobDataRowEditDialog.txt"; }
    static std::vector<std::string> Values(GenericEditDialogAbstract& dialog)
    {
        std::vector<std::string> values;
        for (const TXString& v : dialog.GetValues())
            values.push_back(v.bytes());
        return values;
    }
};

TEST_F(JobDataRowEditDialogTest, OkWaitsForANumberAndCancelKeepsTheGivenTexts)
{
    driver().expect("JobDataRowEditDialog", [](ui::Session& s) {
        EXPECT_EQ("New position", s.title().bytes());
        EXPECT_EQ("Position no.:", s.text(JobDataRowEditDialog::kNumberLabel).bytes());
        EXPECT_EQ("Quantity:", s.text(JobDataRowEditDialog::kQuantityLabel).bytes());
        EXPECT_EQ("Description:", s.text(JobDataRowEditDialog::kDescriptionLabel).bytes());
        EXPECT_FALSE(s.enabled(1));
        s.set(JobDataRowEditDialog::kNumber, "1");
        EXPECT_TRUE(s.enabled(1));
        s.set(JobDataRowEditDialog::kNumber, "");
        EXPECT_FALSE(s.enabled(1));
        s.set(JobDataRowEditDialog::kNumber, "  ");
        EXPECT_TRUE(s.enabled(1));
        s.set(JobDataRowEditDialog::kDescription, "typed");
        s.cancel();
    });
    std::unique_ptr<GenericEditDialogAbstract> dialog(new JobDataRowEditDialog("New position", {"", "", ""}));
    EXPECT_FALSE(dialog->Run());
    EXPECT_EQ((std::vector<std::string>{"", "", ""}), Values(*dialog));
    EXPECT_FALSE(std::filesystem::exists(PreferenceFile()));
}

// Opened on a position: each label beside its field, the fields holding the position's texts.
TEST_F(JobDataRowEditDialogTest, TheDialogAsAUserSeesItOnAPosition)
{
    DialogLook look;
    ExpectLook(driver(), "JobDataRowEditDialog", look);
    std::unique_ptr<GenericEditDialogAbstract> dialog(new JobDataRowEditDialog("Edit position", {"7", "2", "Sink"}));
    dialog->Run();
    EXPECT_EQ(R"(
1 button 288,78,358,100 "OK"
2 button 364,78,434,100 "Cancel"
3 static 8,8,112,24 "Position no.:"
4 edit 114,8,434,28 "7"
5 static 8,29,80,45 "Quantity:"
6 edit 114,29,434,49 "2"
7 static 8,50,104,66 "Description:"
8 edit 114,50,434,70 "Sink"
)", "\n" + look.layout) << look.layout;
    EXPECT_EQ("", look.overlaps);
}

TEST_F(JobDataRowEditDialogTest, OkHandsBackTheTypedTextsAndKeepsTheSize)
{
    driver().expect("JobDataRowEditDialog", [](ui::Session& s) {
        EXPECT_EQ("7", s.text(JobDataRowEditDialog::kNumber).bytes());
        EXPECT_EQ("2", s.text(JobDataRowEditDialog::kQuantity).bytes());
        EXPECT_TRUE(s.enabled(1));
        s.set(JobDataRowEditDialog::kDescription, "Tall unit");
        s.ok();
    });
    std::unique_ptr<GenericEditDialogAbstract> dialog(new JobDataRowEditDialog("Edit position", {"7", "2", "Sink"}));
    EXPECT_TRUE(dialog->Run());
    EXPECT_EQ((std::vector<std::string>{"7", "2", "Tall unit"}), Values(*dialog));
    // Without a preference file the dialog asked for 100 by 100, and was shown as wide as its items
    // need: that width is kept.
    const std::string saved = ReadFileBytes(PreferenceFile());
    const size_t width = saved.find("DialogWidth:");
    ASSERT_NE(width, std::string::npos) << saved;
    EXPECT_GT(std::stoi(saved.substr(width + 12)), 100) << saved;
    EXPECT_NE(saved.find("DialogHeight:"), std::string::npos) << saved;
    EXPECT_NE(saved.find("DialogXPosition:"), std::string::npos) << saved;
}

}  // namespace
