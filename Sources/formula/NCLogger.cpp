/*
 * Collects the messages of an export run and lays them out as a text file in blocks. The free Log
 * functions build an entry of a fitting class with its severity and pass it through the local Add
 * template to the single NCLogger, which keeps the order of arrival. Severity decides HasErrors
 * and the Errors block, while the class decides whether an entry counts as a missing section or
 * setting. WriteNCLogAndClear ends a run: it writes the file, may ask the user about errors, then
 * empties the list.
 */
#include "formula/NCLogger.h"

#include <cstdio>

#include "core/files/LWLogger.h"
#include "core/text/MillimetreText.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "core/files/SystemOpen.h"

NCLogger* NCLogger::sInstance = nullptr;

void NCLogEntry::WriteLine(CrossFile* file) const
{
    if (file)
        file->WriteLine(fText);
}

// Created on first use. ClearInstance only resets the pointer, so a call after it makes a new
// logger with no entries.
NCLogger& NCLogger::Instance()
{
    if (!sInstance)
        sInstance = new NCLogger;
    return *sInstance;
}

void NCLogger::Add(std::unique_ptr<NCLogEntry> entry)
{
    // Null entries are dropped here, which lets the loops below dereference each element without a
    // test.
    if (entry)
        fEntries.push_back(std::move(entry));
}

// Goes by severity, not by class: a missing required setting counts because it is logged with
// kErr, an optional one does not.
bool NCLogger::HasErrors() const
{
    for (const auto& e : fEntries)
        if (e->IsError())
            return true;
    return false;
}

bool NCLogger::HasMissingSections() const
{
    for (const auto& e : fEntries)
        if (e->IsMissingSection())
            return true;
    return false;
}

// True for optional and required settings alike, since both entry classes override
// IsMissingSetting.
bool NCLogger::HasMissingSettings() const
{
    for (const auto& e : fEntries)
        if (e->IsMissingSetting())
            return true;
    return false;
}

// Visit is empty in NCLogEntry, so an entry class takes part only by overriding it. The result is
// the number of entries held, not of those that reacted.
int32_t NCLogger::VisitEntries()
{
    for (const auto& e : fEntries)
        e->Visit();
    return GetCount();
}

void NCLogger::WriteToFile(const TXString& path, bool askOnErrors)
{
    // Taken before the file is opened, because it steers both the Errors block and the question at
    // the end, which is asked even when the file could not be written.
    const bool errors = HasErrors();
    ReplacementFile file(path);
    bool opened = file.IsOpen();
    if (opened) {
        ReplacementFile* f = &file;
        if (errors) {
            f->WriteLine(TXString("Errors"));
            f->WriteLine(TXString("======"));
            f->WriteLine(TXString());
            // These lines come first as a summary; most kinds of error appear again at their place
            // in the output log below.
            for (const auto& e : fEntries)
                if (e->IsError())
                    e->WriteLine(f);
            f->WriteLine(TXString());
            f->WriteLine(TXString());
        }
        f->WriteLine(TXString("Output log"));
        f->WriteLine(TXString("=========="));
        f->WriteLine(TXString());
        f->WriteLine(TXString("This is the complete log of the NC export, including errors."));
        f->WriteLine(TXString());
        // Missing sections and settings are held back for their own blocks. A missing required
        // setting therefore shows under Errors and under Missing settings, but not in this list.
        for (const auto& e : fEntries)
            if (!e->IsMissingSection() && !e->IsMissingSetting())
                e->WriteLine(f);
        f->WriteLine(TXString());
        f->WriteLine(TXString());
        // The block and its heading are left out when no section was missing; the settings block
        // below works the same way.
        if (HasMissingSections()) {
            f->WriteLine(TXString("Missing sections"));
            f->WriteLine(TXString("================"));
            f->WriteLine(TXString());
            f->WriteLine(TXString("These sections are missing from the template file used. They were not needed during "
                                  "this run of NC Export,"));
            f->WriteLine(TXString("but you may want to check if using them would be necessary in future runs (e.g. if "
                                  "WERKSTUECK sections are missing)."));
            f->WriteLine(TXString());
            for (const auto& e : fEntries)
                if (e->IsMissingSection())
                    e->WriteLine(f);
            f->WriteLine(TXString());
            f->WriteLine(TXString());
        }
        if (HasMissingSettings()) {
            f->WriteLine(TXString("Missing settings"));
            f->WriteLine(TXString("================"));
            f->WriteLine(TXString());
            f->WriteLine(TXString("These global settings are missing from the template file used. They are not "
                                  "required, but allow you to tune NC Export"));
            f->WriteLine(TXString("to the needs of your external WOP software, e.g. boring order, filename conventions "
                                  "etc."));
            f->WriteLine(TXString());
            for (const auto& e : fEntries)
                if (e->IsMissingSetting())
                    e->WriteLine(f);
            f->WriteLine(TXString());
            f->WriteLine(TXString());
        }
        // From here on the flag means that the finished file is in place, not just that it could
        // be opened. A failed commit is thus reported like a failed open.
        opened = f->Commit();
    }
    // The earlier file stays whole; the run log says why this one is missing.
    if (!opened)
        LWLogger::Instance().AddMessage("The NC export log could not be written " + file.GetErrorText());
    if (errors && askOnErrors) {
        // The second button is "Error log...": it opens the file just written.
        const int answer = AskQuestionSimple(GetMessageString(kMsgNCExportErrors), GetControlString(kCtlOK),
                                             GetControlString(kCtlErrorLog));
        // Zero is the answer for the second button. Without the test of the flag, a failed write
        // could open an older log still lying at this path.
        if (answer == 0 && opened)
            OpenFileWithSystem(path);
    }
}

void WriteNCLogAndClear(const TXString& path, bool askOnErrors)
{
    NCLogger& log = NCLogger::Instance();
    log.WriteToFile(path, askOnErrors);
    // Entries go even when the write failed, so the next run does not start with the messages of
    // this one.
    log.Clear();
}

bool NCLogHasErrors() { return NCLogger::Instance().HasErrors(); }

namespace {

// The arguments pick the constructor of the entry: a text and a severity store the text as it is,
// while a prefix, a detail and a severity join the first two.
template <class Entry, class... Args>
void Add(Args&&... args)
{
    NCLogger::Instance().Add(std::make_unique<Entry>(std::forward<Args>(args)...));
}

constexpr int32_t kInfo = NCLogEntry::kInformation;
// Has the value 0, which is what IsError tests for.
constexpr int32_t kErr = NCLogEntry::kError;

// One decimal, at least three characters wide: 4 gives "4.0". Radii closer than a tenth can read
// the same, as 4.01 and 4.04 do.
TXString Radius(double radius) { return TXString::Formatted("%3.1f", radius); }

}  // namespace

void LogExportGroup(const TXString& a, const TXString& b, const TXString& file)
{
    Add<NCLogEntryExportGroup>("Export started: '" + a + "' - '" + b + "' to file '" + file + "'", kInfo);
}
void LogUndefinedMacro(const TXString& name) { Add<NCLogEntryMissingMacro>(TXString("Undefined Macro: "), name, kErr); }
void LogMissingMacroParenthesis(const TXString& text)
{
    Add<NCLogEntryMissingClosingMacroParenthesis>(TXString("Missing parenthesis/bracket for parameter list of macro: "),
                                                  text, kErr);
}
void LogMissingDrillingPatternFile(const TXString& path)
{
    Add<NCLogEntryMissingBohrbildFile>(TXString("Drilling Pattern - File not found: "), path, kErr);
}
void LogToolFile(const TXString& path) { Add<NCLogEntryWerkzeugFile>(TXString("Tools - File: "), path, kInfo); }
void LogTemplatePath(const TXString& path) { Add<NCLogEntryTemplatePath>(TXString("Template: "), path, kInfo); }
void LogMissingToolFile(const TXString& path)
{
    Add<NCLogEntryMissingWerkzeugFile>(TXString("Tools - File not found: "), path, kErr);
}
// Only information: a missing tool logged this way does not make HasErrors true and does not raise
// the question at the end of the run.
void LogMissingTool(double radius, const TXString& type)
{
    Add<NCLogEntryMissingTool>("Tool not found: Radius(" + Radius(radius) + ") - Type(" + type + ")", kInfo);
}
void LogMissingToolWarning(double radius, const TXString& type)
{
    Add<NCLogEntryMissingToolWarning>("Warning - Tool not found: Radius(" + Radius(radius) + ") - Type(" + type + ")",
                                      kInfo);
}
void LogDrillingWithoutTool(const TXString& program, const TXString& kind, double diameter, double x, double y,
                            double depth)
{
    // Shares its class with LogMissingTool but carries kErr, so this one does count as an error.
    // %g drops trailing zeros: a diameter of 8 reads D8, one of 8.5 reads D8.5.
    Add<NCLogEntryMissingTool>(TXString::Formatted("Drilling left out, no tool of its diameter: program %s, %s D%g at "
                                                   "X%g Y%g, %g deep",
                                                   program.c_str(), kind.c_str(), diameter, x, y, depth),
                               kErr);
}
void LogCreatingPathFailed(const TXString& path)
{
    Add<NCLogEntryCreatingPathFailed>("Creating path failed (" + path + " )", kErr);
}
void LogMessage(const TXString& text) { Add<NCLogEntrySimpleMessage>(text, kInfo); }
void LogRequiredSection(const TXString& name)
{
    Add<NCLogEntryRequiredSection>(TXString("Section required: "), name, kErr);
}
void LogMissingMacroParameter(const TXString& macro, const TXString& parameter)
{
    Add<NCLogEntryMissingMacroParameter>("Parameter '" + parameter + "' not supplied for macro '" + macro + "'", kInfo);
}
void LogMacroBudgetSpent(const TXString& rest)
{
    // The unexpanded rest can be long, so only its first 80 characters go into the line.
    Add<NCLogEntryMissingMacro>(TXString("Macro expansion limit reached, left unexpanded: "), rest.Left(80), kErr);
}
void LogVariableExpansionLimit(const TXString& name)
{
    Add<NCLogEntryMissingVariable>(TXString("Variable replacement limit reached, left unreplaced from: "), name, kErr);
}
void LogRefusedNumberFormat(const TXString& setting, const TXString& format)
{
    Add<NCLogEntrySimpleMessage>(
        setting + " '" + format + "' is not one whole-number format; numbers are written as decimal text", kErr);
}
void LogRefusedTemplateFileName(const TXString& name)
{
    Add<NCLogEntrySimpleMessage>(TXString("File name refused, it leaves the template's folders: "), name, kErr);
}
// Information that lands in the Missing sections block. LogRequiredSection differs in both
// respects: its entry is an error and stands in the Errors block and the output log.
void LogMissingSection(const TXString& name)
{
    Add<NCLogEntryMissingSection>(TXString("Section not found: "), name, kInfo);
}
bool LogIfSectionMissing(const TXString& sectionText, const TXString& name)
{
    if (!sectionText.IsEmpty())
        return false;
    LogMissingSection(name);
    return true;
}
void LogInvalidObjectType(int16_t type)
{
    Add<NCLogInvalidObjectType>(TXString("Invalid Object Type: "), TXString::FromInt(type), kErr);
}
void LogPostLaunch(const TXString& command) { Add<NCLogPostLaunch>(TXString("PostLaunch: "), command, kInfo); }
void LogMissingVariable(const TXString& sectionText, const TXString& section, const TXString& placeholder)
{
    // Without the test for empty text, each placeholder asked for in a missing section would add
    // its own line beside the one from LogIfSectionMissing.
    if (sectionText.IsEmpty() || sectionText.FindExact(placeholder.view()) != TXString::npos)
        return;
    Add<NCLogEntryMissingVariable>("Variable '" + placeholder + "' not found in section '" + section + "'", kInfo);
}
void LogIfSettingMissing(const TXString& value, const TXString& name)
{
    if (value.IsEmpty())
        Add<NCLogEntryMissingSetting>(TXString("Setting not found: "), name, kInfo);
}
// Uses the same test as LogIfSettingMissing, but with kErr, so an empty value here is enough to
// make HasErrors true.
void LogIfRequiredSettingMissing(const TXString& value, const TXString& name)
{
    if (value.IsEmpty())
        Add<NCLogEntryMissingRequiredSetting>(TXString("Required setting not found: "), name, kErr);
}
void LogSectionStart(const TXString& name, double value)
{
    // One entry per section of every program: built in place, the value as " %.2f" would print it.
    std::string text;
    // The prefix takes 15 of the 40 extra bytes, leaving 25 for the space and the number. A longer
    // number still fits, as the string grows.
    text.reserve(40 + name.GetLength());
    text.append("Section Start: ").append(name.bytes());
    // The comparison is exact, so only -99 itself is left out; -99.001 would be printed as -99.00.
    // A section A with 12.5 gives "Section Start: A 12.50".
    if (value != -99)
        text.append(" ").append(FixedNumberText(value, 2).bytes());
    // The temporary selects the entry constructor that takes an rvalue, so the composed text is
    // moved into the entry instead of copied.
    Add<NCLogEntrySectionStart>(TXString(std::move(text)), kInfo);
}
void LogSectionEnd(const TXString& name) { Add<NCLogEntrySectionEnd>(TXString("Section End: "), name, kInfo); }
void LogPocketDiameterTooSmall(double minimum, double used)
{
    // %f prints six decimals, so a minimum of 5 reads 5.000000.
    Add<NCLogEntryKreistascheDiameterTooSmall>(
        TXString::Formatted("Pocket routing - Minimal pocket diameter is %f - Tried to use %f", minimum, used), kErr);
}
void LogFormulaError(const TXString& formula, const TXString& message, const TXString& symbol)
{
    Add<NCLogEntryFormulaError>("Formel[" + formula + "] - " + message + "' - Gelesenes Symbol (" + symbol + ")", kErr);
}
void LogControlStructureError(const TXString& text, const TXString& message, const TXString& symbol)
{
    Add<NCLogEntryControlStructureError>("FOR[" + text + "] - " + message + "' - Gelesenes Symbol (" + symbol + ")",
                                         kErr);
}
void LogExportFormatTemplateNotFound(const TXString& name)
{
    Add<NCLogEntryNCExportFormatTemplateNotFound>("Template for NC export format not found (" + name + " )", kErr);
}
void LogExportFormatEmptyTemplateName()
{
    Add<NCLogEntryNCEFEmptyTemplateName>(TXString("Empty template name for NC export format."), kErr);
}
void LogExportFormatFailed(const TXString& why)
{
    // An empty reason ends the sentence with a full stop; otherwise a colon and the reason follow.
    Add<NCLogEntryNCEFexportFailed>(TXString("NC export format: export failed") + (why.IsEmpty() ? "." : ": " + why), kErr);
}
void LogExportFormatSyntaxError(const TXString& text) { Add<NCLogEntryNCEFSyntaxErrorInProcessList>(text, kInfo); }
void LogTemplateError(const TXString& text)
{
    Add<NCLogEntryErrorWarningCommand>(TXString("Error message in template: "), text, kErr);
}
// Same entry class as LogTemplateError; the severity alone separates them, so a template that only
// warns does not raise the error question.
void LogTemplateWarning(const TXString& text)
{
    Add<NCLogEntryErrorWarningCommand>(TXString("Warning message in template: "), text, kInfo);
}
void LogCannotWriteFile(const TXString& path)
{
    Add<NCLogCannotWriteFile>(TXString("Cannot open file for writing:"), path, kErr);
}
void LogCannotFindWorkpiece() { Add<NCLogEntryCannotFindWorkpiece>(TXString("Cannot find workpiece"), kErr); }
void LogAcceptanceTestMissing(const TXString& path)
{
    Add<NCLogEntrySimpleMessage>(TXString("Acceptance test - not found: "), path, kErr);
}
void LogExportWithoutValidTemplate()
{
    Add<NCLogEntryTryingNCExportWithoutValidTemplate>(TXString("Cannot export with invalid template"), kErr);
}
void LogUnsupportedLegacySection(const TXString& name)
{
    Add<NCLogEntryUnsupportedLegacySection>(
        "Unsupported legacy section " + name + " in template. Please contact Lindwerk support!", kErr);
}
void LogPartOriginDefinitionUnsupported(const TXString& text)
{
    Add<NCLogPartOriginDefinitionUnsupportedByTemplate>(TXString("Unallowed part origin definition "), text, kErr);
}
void LogPartOriginUnsupported(const TXString& text)
{
    Add<NCLogPartOriginUnsupportedByTemplate>(TXString("Unallowed part origin "), text, kErr);
}
void LogToolInfoUnavailable(const TXString& call)
{
    Add<NCLogToolInformationNotAvailableInFormula>(TXString("Tool information not available in current context: "),
                                                   call, kInfo);
}
void LogDecomposeError(int16_t code)
{
    // Indexed by the negated code: entry 0 belongs to code 0, entry 14 to code -14. The order of
    // the texts is therefore fixed.
    static const char* const kReasons[] = {
        " (No error!)", " (Invalid Chunk Index)", " (Invalid Command ID)", " (Invalid Hash Index)",
        " (Internal Menu Error)", " (Null Command)", " (Hash Table Error)", " (External Menu Error)",
        " (Menu Item Disabled)", " (Menu Exists Err)", " (Allocate Error)", " (Menu Not Found)",
        " (Menu Definition Function Error)", " (Worksheet Menu Not Available)", " (Disabled For Security)",
    };
    // The range must match the table's length, or the index would run past its end. Code -11 reads
    // entry 11, " (Menu Not Found)"; 3 and -15 both get the general text.
    const char* reason = (code <= 0 && code >= -14) ? kReasons[-code] : " (Other undocumented error)";
    // Code 0 is logged too, but as information, so it does not count as an error.
    Add<NCLogDecomposeReturnedAnError>(TXString("'Decompose' returned an error: ") + TXString::FromInt(code) + reason,
                                       code == 0 ? kInfo : kErr);
}
