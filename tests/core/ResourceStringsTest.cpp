/*
 * Follows a text from the string table to the user: lookup by number, fallbacks where the table
 * has no text, conversion to the host's character set, and the alerts and questions that show it.
 * Tests put in their own texts with stringtable::SetOverride; these outlast a test, so the fixture
 * clears them in TearDown. Alerts are recorded for the checks, and the answer to a question must
 * be queued before the question is asked. The byte escapes matter: inputs are in the Windows set,
 * converted results in the Mac set.
 */
#include "HostFixture.h"

#include <cstdio>
#include <fstream>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "resources/StringTable.h"
#include "sdk/HostEnvironment.h"

namespace {

class ResourceStringsTest : public HostFixture {
protected:
    void TearDown() override
    {
        stringtable::ClearOverrides();
        HostFixture::TearDown();
    }
    // The newest alert is the last record, so a check has to come before the next alert is raised.
    const AlertRecord& LastAlert()
    {
        EXPECT_FALSE(alerts().Records().empty());
        return alerts().Records().back();
    }
};

TEST_F(ResourceStringsTest, LoadsTextsOfTheTableByNumber)
{
    EXPECT_TRUE(GetControlString(kCtlOK).EqualExact("OK"));
    EXPECT_TRUE(GetDialogControlString(kCtlCancel).EqualExact("Cancel"));
    EXPECT_TRUE(GetNameString(kNameFittings).EqualExact("Fittings"));
    EXPECT_TRUE(GetNameString(kNameLWResources).EqualExact("LW Resources"));
    EXPECT_TRUE(GetTitleString(20206).EqualExact("Copying files"));
    EXPECT_TRUE(GetCommonString(21626).EqualExact("EN"));
    EXPECT_TRUE(GetCommonString(kCommonBottom).EqualExact("  bottom"));  // leading blanks kept
    EXPECT_TRUE(GetListString(kListCostCenter).EqualExact("Cost Center"));
    EXPECT_TRUE(GetMessageString(kMsgErrorAccessing).EqualExact("Error accessing <%s>"));
    // Escapes of the table source become the bytes.
    EXPECT_TRUE(GetMessageString(19501).EqualExact("Please copy the folder.\nSource: %s\nTarget: %s"));
    // The list does not matter for the lookup, only for the fallbacks.
    EXPECT_TRUE(GetResourceString(kListUnits, kCtlOK).EqualExact("OK"));
    // A number the table lacks and no fallback covers: empty.
    EXPECT_TRUE(GetMessageString(150).IsEmpty());
}

TEST_F(ResourceStringsTest, FillProfileKeysAreSpelledAsThePresetsHoldThem)
{
    // These texts are keys, not words to show; a tidied spelling would no longer match the
    // presets.
    const std::pair<int16_t, const char*> cases[] = {{kFillProfileHeight1Key, "FillProfilHeight1"},
                                                     {kFillProfileHeight2Key, "FillProfilHeight2"},
                                                     {kFillProfileOffsetKey, "FillProfilVersatz"},
                                                     {kFillProfileWidthKey, "FillProfilWidth"}};
    for (const auto& [id, text] : cases)
        EXPECT_TRUE(GetFillProfileKeyString(id).EqualExact(text)) << id;
}

TEST_F(ResourceStringsTest, FallbacksApplyOnlyWhenTheTableHasNoText)
{
    struct Case {
        int16_t list;
        int16_t index;
        const char* text;
    };
    const Case cases[] = {
        {kListControlTexts, kCtlOnStartup, "On Vectorworks startup"},
        {kListControlTexts, kCtlMonthly, "Monthly"},
        {kListTitles, kTitlePreferences, "Update frequency..."},
        {kListNames, kNameCatalogueProduct, "Plankett"},
        {kListUpdateCheck, kUpdateYear, "2012"},
        {kListUpdateCheck, kUpdateMajor, "1"},
        {kListUpdateCheck, kUpdateMinor, "0"},
        // Same number, other list: no fallback.
        {kListMessages, kCtlOnStartup, ""},
        {kListTitles, kNameCatalogueProduct, ""},
    };
    for (const Case& c : cases) {
        // The full lookup and the bare fallback agree here because the table has no text for these
        // numbers.
        EXPECT_TRUE(GetResourceString(c.list, c.index).EqualExact(c.text)) << c.list << "/" << c.index;
        EXPECT_TRUE(GetFallbackResourceString(c.list, c.index).EqualExact(c.text)) << c.list << "/" << c.index;
    }
    // The update document's path: the update server is a setting.
    EXPECT_TRUE(GetResourceString(kListUpdateCheck, kUpdateAddress).EqualExact("onlineupdate/VectorWorks/VW2012/plankett.xml"));

    // Once the table has a text for the number, it wins over the fallback "On Vectorworks
    // startup".
    stringtable::SetOverride(kCtlOnStartup, "At start");
    EXPECT_TRUE(GetControlString(kCtlOnStartup).EqualExact("At start"));
}

TEST_F(ResourceStringsTest, DialogTextIsInTheHostSetWithAmpersandsDoubled)
{
    // The literal is split before the "e" because e is a hex digit: unsplit, \xDF and the e would
    // be read as one escape.
    stringtable::SetOverride(20000, "Gr\xF6\xDF" "e & Ma\xDF && mehr");
    EXPECT_TRUE(GetResourceString(kListControlTexts, 20000).EqualExact("Gr\xF6\xDF" "e & Ma\xDF && mehr"));
    // Each "&" is doubled by itself, so a pair already in the text becomes four. The letters
    // change byte for byte, \xF6 to \x9A and \xDF to \xA7.
    EXPECT_TRUE(GetDialogResourceString(kListControlTexts, 20000).EqualExact("Gr\x9A\xA7" "e && Ma\xA7 &&&& mehr"));

    TXString text("A&B \xC4");
    ToDialogText(text);
    EXPECT_TRUE(text.EqualExact("A&&B \x80"));
}

TEST_F(ResourceStringsTest, OverlongTextIsCutAndReported)
{
    const std::string longText = std::string(250, 'a') + std::string(50, 'b');
    stringtable::SetOverride(20001, longText);
    char buffer[256];
    // With the buffer full of 'x', the comparison below holds only if the load writes the closing
    // zero itself: 255 bytes of text and the zero fill all 256.
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    LoadStringResource(buffer, kListMessages, 20001);
    // The cut keeps the 250 'a' and the first 5 'b'.
    EXPECT_EQ(longText.substr(0, 255), std::string(buffer));
    ASSERT_EQ(1u, env().messageBoxes.size());
    EXPECT_TRUE(env().messageBoxes[0].first.EqualExact("DEBUG"));
    EXPECT_TRUE(env().messageBoxes[0].second.EqualExact("StringRes (20001) too long (300 byte)"));

    // Reported once per load; exactly 255 bytes is no error.
    EXPECT_EQ(255u, GetMessageString(20001).GetLength());
    EXPECT_EQ(2u, env().messageBoxes.size());
    stringtable::SetOverride(20001, std::string(255, 'c'));
    EXPECT_EQ(255u, GetMessageString(20001).GetLength());
    EXPECT_EQ(2u, env().messageBoxes.size());
}

TEST_F(ResourceStringsTest, NumbersAbove32767AreReadUnsigned)
{
    stringtable::SetOverride(62186, "last");
    // As int16_t the number is 62186 - 65536 = -3350; the lookup has to read it as unsigned again
    // to find the text stored under 62186.
    EXPECT_TRUE(GetMessageString(static_cast<int16_t>(62186)).EqualExact("last"));
}

TEST_F(ResourceStringsTest, CriticalAlertsConvertCopiesOrPassTextsUnchanged)
{
    const TXString text("M\xE4ngel & mehr");
    const TXString advice("\xB0");
    ShowCriticalAlert(text, advice);
    EXPECT_EQ(EAlertKind::Critical, LastAlert().kind);
    EXPECT_TRUE(LastAlert().text.EqualExact("M\x8Angel & mehr"));  // converted, "&" not doubled
    EXPECT_TRUE(LastAlert().advice.EqualExact("\xA1"));
    EXPECT_TRUE(text.EqualExact("M\xE4ngel & mehr"));  // caller's text untouched

    // The raw counterpart converts nothing, so \xE4 and \xB0 arrive as they were passed.
    AlertCritical(text, advice);
    EXPECT_TRUE(LastAlert().text.EqualExact(text.view()));
    EXPECT_TRUE(LastAlert().advice.EqualExact(advice.view()));

    stringtable::SetOverride(20002, "Fehler & \xFC");
    // A text loaded by its number gets its "&" doubled, unlike one handed to ShowCriticalAlert
    // directly.
    ShowCriticalMessage(20002);
    EXPECT_TRUE(LastAlert().text.EqualExact("Fehler && \x9F"));
    EXPECT_TRUE(LastAlert().advice.IsEmpty());
}

TEST_F(ResourceStringsTest, FileAccessErrorShowsThePathSpacedOut)
{
    ShowFileAccessError("C:\\a\\b");
    EXPECT_EQ(EAlertKind::Critical, LastAlert().kind);
    EXPECT_TRUE(LastAlert().text.EqualExact("A folder inside the resources could not be found::\r\nC: \\ a \\ b"));
    EXPECT_TRUE(LastAlert().advice.IsEmpty());
}

TEST_F(ResourceStringsTest, InformAlerts)
{
    // As with critical alerts, a text passed directly is converted but keeps its single "&"; the
    // one loaded by number below gets it doubled.
    ShowInformAlert("\xDC", "x&y");
    EXPECT_EQ(EAlertKind::Inform, LastAlert().kind);
    EXPECT_TRUE(LastAlert().text.EqualExact("\x86"));
    EXPECT_TRUE(LastAlert().advice.EqualExact("x&y"));

    stringtable::SetOverride(20003, "A & B");
    AlertInformById(kListMessages, 20003);
    EXPECT_TRUE(LastAlert().text.EqualExact("A && B"));

    // Both texts with the product name filled in.
    ShowInformMessagePair(18297, 18298);
    // The first number gives the text and the second the advice of one alert, so the three calls
    // in this test leave three records.
    EXPECT_TRUE(LastAlert().text.EqualExact(
        "Do you want to use lindwerk in metric (millimeters) or imperial (inches) settings?"));
    EXPECT_TRUE(LastAlert().advice.Contains("\"lindwerk (metric)\" and \"lindwerk (imperial)\""));
    EXPECT_EQ(3u, alerts().Records().size());
}

TEST_F(ResourceStringsTest, QuestionsFillEmptyButtonsAndAnswerTheChosenOne)
{
    alerts().QueueAnswer(0);
    EXPECT_EQ(0, AskQuestionSimple("Go on?", "", ""));
    // A reference to the record, not a copy, so it is read here before the next question adds
    // another.
    const AlertRecord& q = LastAlert();
    EXPECT_EQ(EAlertKind::Question, q.kind);
    ASSERT_EQ(2u, q.buttons.size());
    EXPECT_TRUE(q.buttons[0].EqualExact("OK"));
    EXPECT_TRUE(q.buttons[1].EqualExact("Cancel"));
    EXPECT_EQ(0, q.defaultAnswer);
    EXPECT_TRUE(q.advice.IsEmpty());

    // The converting form converts copies of all four texts; the raw form passes them as they are.
    alerts().QueueAnswer(1);
    // The last argument arrives as the default answer; the simple form above leaves it at 0.
    EXPECT_EQ(1, AskQuestion("L\xF6schen?", "\xE4", "Ja \xFC", "Nein", 1));
    EXPECT_TRUE(LastAlert().text.EqualExact("L\x9Aschen?"));
    EXPECT_TRUE(LastAlert().advice.EqualExact("\x8A"));
    EXPECT_TRUE(LastAlert().buttons[0].EqualExact("Ja \x9F"));
    EXPECT_EQ(1, LastAlert().defaultAnswer);

    alerts().QueueAnswer(1);
    // The raw form still fills an empty button with "OK"; only the conversion is left out.
    EXPECT_EQ(1, AskQuestionSimpleRaw("L\xF6schen?", "", "Nein"));
    EXPECT_TRUE(LastAlert().text.EqualExact("L\xF6schen?"));
    EXPECT_TRUE(LastAlert().buttons[0].EqualExact("OK"));
    EXPECT_TRUE(LastAlert().buttons[1].EqualExact("Nein"));

    stringtable::SetOverride(20004, "Weiter?");
    alerts().QueueAnswer(1);
    EXPECT_EQ(1, AskMessageQuestion(20004));
    EXPECT_TRUE(LastAlert().text.EqualExact("Weiter?"));
    EXPECT_TRUE(LastAlert().buttons[1].EqualExact("Cancel"));
    // Four answers were queued and four questions asked, so each question took exactly one.
    EXPECT_EQ(0u, alerts().PendingAnswers());
}

TEST_F(ResourceStringsTest, NoHostMeansNoAlertAndAnswerZero)
{
    // InstallHost answers the host it replaces. That one is put back before the checks, so the
    // rest of the test and TearDown run with a host again.
    IHost* previous = InstallHost(nullptr);
    ShowCriticalAlert("x", "");
    const int answer = AskQuestionSimple("q", "", "");
    InstallHost(previous);
    EXPECT_EQ(0, answer);
    EXPECT_TRUE(alerts().Records().empty());
}

// Each of the 13 special characters is one byte in both sets, so the length stays the same and the
// way back restores the first text. Plain ASCII passes unchanged.
TEST(ResourceCharsets, TextConversionsWorkOnTheBytesInPlace)
{
    TXString text("\xE4\xF6\xFC\xDF\xC4\xD6\xDC\xB0\xF8\xD8\xE9\xC9\xE5 plain");
    ConvertTextToMacCharset(text);
    EXPECT_TRUE(text.EqualExact("\x8A\x9A\x9F\xA7\x80\x85\x86\xA1\xBF\xAF\x8E\x83\x8C plain"));
    ConvertTextToWindowsCharset(text);
    EXPECT_TRUE(text.EqualExact("\xE4\xF6\xFC\xDF\xC4\xD6\xDC\xB0\xF8\xD8\xE9\xC9\xE5 plain"));
}

// Several positions can be set at once and the highest one is the answer: with 4 and 2 set it is
// 4. Setting a lower position therefore changes the choice only after a Reset.
TEST(AlignmentChoiceTest, ChoosesTheHighestSetPosition)
{
    AlignmentChoice choice;
    EXPECT_EQ(0, choice.GetChosen());
    choice.Reset();
    EXPECT_EQ(0, choice.GetChosen());
    choice.Set(4);
    EXPECT_EQ(4, choice.GetChosen());
    choice.Set(2);  // positions set before stay set
    EXPECT_EQ(4, choice.GetChosen());
    choice.Set(9);  // outside the grid: ignored
    choice.Set(-1);
    EXPECT_EQ(4, choice.GetChosen());
    choice.Reset();
    EXPECT_EQ(0, choice.GetChosen());
    // Clears the positions directly instead of through Reset: with none set, the answer is 0 as
    // well.
    for (uint8_t& p : choice.positions)
        p = 0;
    EXPECT_EQ(0, choice.GetChosen());
}

}  // namespace
