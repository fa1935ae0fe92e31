/*
 * Scripts answers through the fixture's alerts(), asks through Host().Alerts() and reads back the
 * records both sides share. The last two tests cover calls made with no host installed and folder
 * lookup in the user and program trees.
 */
#include "HostFixture.h"

#include "sdk/IApplicationFolders.h"
#include "sdk/IHostAlerts.h"

using HostAlertsTest = HostFixture;

TEST_F(HostAlertsTest, QuestionsTakeScriptedAnswersThenTheDefault)
{
    alerts().QueueAnswer(0, "second");
    alerts().QueueAnswer(1);
    IHostAlerts& a = Host().Alerts();
    // The first scripted answer waits for a question that mentions "second".
    EXPECT_EQ(1, a.AlertQuestion("first?", "", 0, "OK", "Cancel", "", "", "", "", ""));
    // The default passed here is 1, so the 0 can only come from the script.
    EXPECT_EQ(0, a.AlertQuestion("the second?", "", 1, "OK", "Cancel", "", "", "", "", ""));
    EXPECT_EQ(0u, alerts().PendingAnswers());
    ExpectDefaultAnswers();
    // The queue is empty by now, so the question returns its own default, 2, and is the one
    // counted as unanswered below.
    EXPECT_EQ(2, a.AlertQuestion3("third?", "", 2, "Metric", "Cancel", "Imperial"));
    ASSERT_EQ(3u, alerts().Records().size());
    EXPECT_TRUE(alerts().Records()[2].answeredByDefault);
    EXPECT_EQ(1u, alerts().UnansweredQuestions().size());
}

TEST_F(HostAlertsTest, AlertsAreRecordedWithKindAndTexts)
{
    Host().Alerts().AlertCritical("bad", "advice");
    Host().Alerts().AlertInform("note", "", false, "", "", "");
    ASSERT_EQ(2u, alerts().Records().size());
    EXPECT_EQ(EAlertKind::Critical, alerts().Records()[0].kind);
    EXPECT_EQ("[critical] bad | advice", HostAlerts::Describe(alerts().Records()[0]));
    EXPECT_EQ(EAlertKind::Inform, alerts().Records()[1].kind);
}

TEST_F(HostAlertsTest, NullHostAnswersZeroAndEmpty)
{
    // The previous host must go back in at the end. The checks between are EXPECT, which carry on
    // after a failure, so a failed one still reaches that restore.
    IHost* previous = InstallHost(nullptr);
    EXPECT_EQ(0, Host().Alerts().AlertQuestion("q", "", 1, "", "", "", "", "", "", ""));
    EXPECT_EQ(nullptr, Host().Memory().Allocate(10));
    EXPECT_EQ(nullptr, QueryHostInterface<IApplicationFolders>());
    InstallHost(previous);
}

TEST_F(HostAlertsTest, ApplicationFoldersOfBothTrees)
{
    auto folders = QueryHostInterface<IApplicationFolders>();
    ASSERT_NE(nullptr, folders);
    const TXString user = folders->GetUserFolder();
    EXPECT_EQ('\\', user.GetLast());
    // GetUserFolder ends in a backslash, so the subfolder name is appended without one.
    EXPECT_TRUE(folders->GetFolder(13, EFolderTree::User).EqualExact((user + "Libraries\\").view()));
    EXPECT_TRUE(folders->GetFolder(0, EFolderTree::Program).EqualExact(folders->GetProgramFolder().view()));
    EXPECT_TRUE(folders->GetFolder(5, EFolderTree::Program).IsEmpty());
}
