// The NC export log: entry texts and levels, and the file written at the end of a run.

#include <gtest/gtest.h>

#include "SingletonsFixture.h"
#include "formula/NCLogger.h"
#include "core/settings/Singleton.h"
#include "sdk/NativePath.h"

namespace {

// Checks the NC log from single entries up to the text file and the alert at the end of a run. The
// Log functions feed one shared NCLogger, so the tests look at its newest entry, at its count, or
// at the bytes that WriteNCLogAndClear leaves on disk. That call sorts the entries into blocks,
// raises an alert only when there are errors, and empties the log. File contents are compared byte
// for byte, so wording, CRLF line ends and blank lines all matter.
class NCLoggerTest : public SingletonsFixture {
protected:
    std::filesystem::path LogFile() const { return userDir() / "LWNCLog.txt"; }
    TXString LogPath() const { return NativePath::FromNative(LogFile().string()); }
    // Needs at least one entry, because an empty log would give index -1.
    std::string Last() const
    {
        const NCLogger& log = NCLogger::Instance();
        return log.GetEntry(log.GetCount() - 1).GetText().bytes();
    }
    // Looks at the same newest entry as Last(), so nothing may be logged between the two calls.
    bool LastIsError() const
    {
        const NCLogger& log = NCLogger::Instance();
        return log.GetEntry(log.GetCount() - 1).IsError();
    }
    // The output block's head is written even for an empty log. Tests append the expected entries
    // and the closing blank lines to it.
    static constexpr const char* kOutputHead =
        "Output log\r\n==========\r\n\r\nThis is the complete log of the NC export, including errors.\r\n\r\n";
};

TEST_F(NCLoggerTest, EntryTextsAndLevels)
{
    // Each lambda captures nothing, so it converts to a plain function pointer. Numbers are
    // rounded from the stored double: 2.55 and 2.675 lie just below their decimal values and give
    // 2.5 and 2.67, while -0.001 keeps its sign as -0.00. 1e300 * 1e10 overflows to infinity, and
    // a section value of -99 leaves the number out. For 'Decompose', code 0 is logged but is no
    // error, and -20 gets the general text.
    const struct {
        void (*log)();
        const char* text;
        bool error;
    } cases[] = {
        {[] { LogExportGroup("a", "b", "f.nc"); }, "Export started: 'a' - 'b' to file 'f.nc'", false},
        {[] { LogUndefinedMacro("M1"); }, "Undefined Macro: M1", true},
        {[] { LogMissingMacroParenthesis("M(1"); }, "Missing parenthesis/bracket for parameter list of macro: M(1", true},
        {[] { LogMissingDrillingPatternFile("p.txt"); }, "Drilling Pattern - File not found: p.txt", true},
        {[] { LogToolFile("t.txt"); }, "Tools - File: t.txt", false},
        {[] { LogTemplatePath("t.nct"); }, "Template: t.nct", false},
        {[] { LogMissingToolFile("t.txt"); }, "Tools - File not found: t.txt", true},
        {[] { LogMissingTool(4, "Vertikal"); }, "Tool not found: Radius(4.0) - Type(Vertikal)", false},
        {[] { LogMissingToolWarning(2.55, "B"); }, "Warning - Tool not found: Radius(2.5) - Type(B)", false},
        {[] { LogCreatingPathFailed("C:\\x"); }, "Creating path failed (C:\\x )", true},
        {[] { LogMessage("note"); }, "note", false},
        {[] { LogRequiredSection("HEAD"); }, "Section required: HEAD", true},
        {[] { LogMissingMacroParameter("M", "P"); }, "Parameter 'P' not supplied for macro 'M'", false},
        {[] { LogInvalidObjectType(12); }, "Invalid Object Type: 12", true},
        {[] { LogPostLaunch("run.bat"); }, "PostLaunch: run.bat", false},
        {[] { LogMissingVariable("text", "S", "[?X]"); }, "Variable '[?X]' not found in section 'S'", false},
        {[] { LogSectionStart("S", -99); }, "Section Start: S", false},
        {[] { LogSectionStart("S", 12.5); }, "Section Start: S 12.50", false},
        {[] { LogSectionStart("S", 2.675); }, "Section Start: S 2.67", false},
        {[] { LogSectionStart("S", -0.001); }, "Section Start: S -0.00", false},
        {[] { LogSectionStart("S", 1e300 * 1e10); }, "Section Start: S inf", false},
        {[] { LogSectionEnd("S"); }, "Section End: S", false},
        {[] { LogPocketDiameterTooSmall(10, 8); },
         "Pocket routing - Minimal pocket diameter is 10.000000 - Tried to use 8.000000", true},
        {[] { LogFormulaError("1/0", "Division by zero", "x"); }, "Formel[1/0] - Division by zero' - Gelesenes Symbol (x)", true},
        {[] { LogControlStructureError("[FOR", "FOR expected", "y"); }, "FOR[[FOR] - FOR expected' - Gelesenes Symbol (y)", true},
        {[] { LogExportFormatTemplateNotFound("T"); }, "Template for NC export format not found (T )", true},
        {[] { LogExportFormatEmptyTemplateName(); }, "Empty template name for NC export format.", true},
        {[] { LogExportFormatFailed(); }, "NC export format: export failed.", true},
        {[] { LogExportFormatSyntaxError("bad"); }, "bad", false},
        {[] { LogTemplateError("E"); }, "Error message in template: E", true},
        {[] { LogTemplateWarning("W"); }, "Warning message in template: W", false},
        {[] { LogCannotWriteFile("o.nc"); }, "Cannot open file for writing:o.nc", true},
        {[] { LogCannotFindWorkpiece(); }, "Cannot find workpiece", true},
        {[] { LogExportWithoutValidTemplate(); }, "Cannot export with invalid template", true},
        {[] { LogUnsupportedLegacySection("OLD"); },
         "Unsupported legacy section OLD in template. Please contact Lindwerk support!", true},
        {[] { LogPartOriginDefinitionUnsupported("X"); }, "Unallowed part origin definition X", true},
        {[] { LogPartOriginUnsupported("3"); }, "Unallowed part origin 3", true},
        {[] { LogToolInfoUnavailable("NCTOOLID('V','8')"); },
         "Tool information not available in current context: NCTOOLID('V','8')", false},
        {[] { LogDecomposeError(0); }, "'Decompose' returned an error: 0 (No error!)", false},
        {[] { LogDecomposeError(-14); }, "'Decompose' returned an error: -14 (Disabled For Security)", true},
        {[] { LogDecomposeError(-20); }, "'Decompose' returned an error: -20 (Other undocumented error)", true},
    };
    // Entries pile up over the loop without a Clear, which is fine because only the newest one is
    // read.
    for (const auto& c : cases) {
        c.log();
        EXPECT_EQ(Last(), c.text);
        EXPECT_EQ(LastIsError(), c.error) << c.text;
    }
    // The five calls that follow must add nothing: a variable is reported only if the text is
    // neither empty nor contains it, and the LogIf functions stay silent for text that is not
    // empty.
    const int32_t count = NCLogger::Instance().GetCount();
    LogMissingVariable("", "S", "[?X]");
    LogMissingVariable("has [?X] in it", "S", "[?X]");
    LogIfSettingMissing("set", "NAME");
    LogIfRequiredSettingMissing("set", "NAME");
    EXPECT_FALSE(LogIfSectionMissing("text", "S"));
    EXPECT_EQ(NCLogger::Instance().GetCount(), count);
    // Empty text counts as a missing section; the call then both logs it and returns true, so a
    // caller can branch on the result.
    EXPECT_TRUE(LogIfSectionMissing("", "S"));
    EXPECT_EQ(Last(), "Section not found: S");
    // VisitEntries returns how many entries it went through, here the old count plus the one
    // missing section.
    EXPECT_EQ(NCLogger::Instance().VisitEntries(), count + 1);
    NCLogger::Instance().Clear();
}

TEST_F(NCLoggerTest, EmptyLogWritesOnlyTheOutputBlock)
{
    // With no entries the file is still created, but the blocks for errors, missing sections and
    // missing settings are left out entirely.
    WriteNCLogAndClear(LogPath());
    EXPECT_EQ(ReadFileBytes(LogFile()), std::string(kOutputHead) + "\r\n\r\n");
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(NCLoggerTest, MissingSectionsOnlyAskNothing)
{
    // Neither entry is an error. Each goes to a block of its own with an explanation, and the
    // output block above them stays empty.
    LogMissingSection("WERKSTUECK");
    LogIfSettingMissing("", "BOHRREIHENFOLGE");
    WriteNCLogAndClear(LogPath());
    EXPECT_EQ(ReadFileBytes(LogFile()),
              std::string(kOutputHead) + "\r\n\r\n" +
                  "Missing sections\r\n================\r\n\r\n"
                  "These sections are missing from the template file used. They were not needed during this run of "
                  "NC Export,\r\n"
                  "but you may want to check if using them would be necessary in future runs (e.g. if WERKSTUECK "
                  "sections are missing).\r\n\r\n"
                  "Section not found: WERKSTUECK\r\n\r\n\r\n"
                  "Missing settings\r\n================\r\n\r\n"
                  "These global settings are missing from the template file used. They are not required, but allow "
                  "you to tune NC Export\r\n"
                  "to the needs of your external WOP software, e.g. boring order, filename conventions etc.\r\n\r\n"
                  "Setting not found: BOHRREIHENFOLGE\r\n\r\n\r\n");
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(NCLoggerTest, ErrorsAreListedTwiceAndOfferTheLog)
{
    // The four entries cover every route: plain text, an error, an error that is also a missing
    // setting, and a warning.
    LogTemplatePath("t.nct");
    LogTemplateError("broken");
    LogIfRequiredSettingMissing("", "WERKZEUGE");
    LogTemplateWarning("careful");
    // The answer has to be queued first, because the alert comes up inside WriteNCLogAndClear.
    alerts().QueueAnswer(0);  // "Error log..."
    WriteNCLogAndClear(LogPath());
    // Both errors lead the file in logging order and then appear again: "broken" in the output
    // block between its neighbours, WERKZEUGE under the missing settings and not in the output
    // block. The warning is listed once.
    EXPECT_EQ(ReadFileBytes(LogFile()),
              "Errors\r\n======\r\n\r\n"
              "Error message in template: broken\r\nRequired setting not found: WERKZEUGE\r\n\r\n\r\n" +
                  std::string(kOutputHead) +
                  "Template: t.nct\r\nError message in template: broken\r\nWarning message in template: careful\r\n"
                  "\r\n\r\n"
                  "Missing settings\r\n================\r\n\r\n"
                  "These global settings are missing from the template file used. They are not required, but allow "
                  "you to tune NC Export\r\n"
                  "to the needs of your external WOP software, e.g. boring order, filename conventions etc.\r\n\r\n"
                  "Required setting not found: WERKZEUGE\r\n\r\n\r\n");
    // ASSERT stops the test here if no alert came, since the next line reads the first record.
    ASSERT_EQ(alerts().Records().size(), 1u);
    EXPECT_EQ(alerts().Records()[0].text.bytes(), "Errors in NC-Export (check LWNCLog.txt).");
    ASSERT_EQ(env().shellRequests.size(), 1u);
    // Answer 0 opens the file just written, so the request must carry its full native path.
    EXPECT_EQ(env().shellRequests[0], LogFile().string());
}

TEST_F(NCLoggerTest, SecondWriteHoldsOnlyNewEntriesAndWarningsAskNothing)
{
    LogMessage("first");
    // This write must both empty the log and leave a file that the next write replaces rather than
    // extends; otherwise "first" would turn up in the comparison below.
    WriteNCLogAndClear(LogPath());
    LogTemplateWarning("second");
    WriteNCLogAndClear(LogPath());
    EXPECT_EQ(ReadFileBytes(LogFile()), std::string(kOutputHead) + "Warning message in template: second\r\n\r\n\r\n");
    EXPECT_TRUE(alerts().Records().empty());
    // The warning raised no alert, and after the write no error is left pending either.
    EXPECT_FALSE(NCLogHasErrors());
}

TEST_F(NCLoggerTest, UnwritableLogStillAsksAndOpensNothing)
{
    // An error is needed here, as without one no alert would come up whether or not the file could
    // be written.
    LogCannotFindWorkpiece();
    alerts().QueueAnswer(0);
    // The parent folders do not exist, so no file can be opened at this path. The user still
    // learns of the errors, but answer 0 must not ask the shell for a file that is not there.
    WriteNCLogAndClear(NativePath::FromNative((userDir() / "missing" / "folder" / "LWNCLog.txt").string()));
    EXPECT_EQ(alerts().Records().size(), 1u);
    EXPECT_TRUE(env().shellRequests.empty());
}

TEST_F(NCLoggerTest, TheRunEndDeletesTheLogWithoutWriting)
{
    LogCannotFindWorkpiece();
    // Confirms that an error is pending, so the missing file at the end is not just the result of
    // an empty log.
    EXPECT_TRUE(NCLogHasErrors());
    DestroyAllSingletons();
    // Has to be checked before the next Instance() call, which creates a new logger.
    EXPECT_FALSE(NCLogger::HasInstance());
    // The registry is reset before the logger is used again; the new one starts with no entries
    // from the old.
    ResetSingletonRegistry();
    EXPECT_EQ(NCLogger::Instance().GetCount(), 0);
    // Only WriteNCLogAndClear produces the file; destroying the logger drops its entries, errors
    // included.
    EXPECT_FALSE(std::filesystem::exists(LogFile()));
}

}  // namespace
