#pragma once
// The log of one NC export run: typed entries that compose their line when made, written to a file
// at the end of the run. Producers add entries only through the free log operations below.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/settings/Singleton.h"
#include "sdk/TXString.h"

class CrossFile;

class NCLogEntry {
public:
    enum : int32_t { kError = 0, kInformation = 1 };

    explicit NCLogEntry(int32_t informational) : fInformational(informational) {}
    NCLogEntry(const TXString& prefix, const TXString& detail, int32_t informational)
        : fInformational(informational) { ComposeText(prefix, detail); }
    NCLogEntry(const TXString& text, int32_t informational) : fText(text), fInformational(informational) {}
    NCLogEntry(TXString&& text, int32_t informational) : fText(std::move(text)), fInformational(informational) {}
    virtual ~NCLogEntry() = default;

    virtual void Visit() {}
    virtual bool IsInformation() const { return !IsError(); }
    virtual bool IsError() const { return fInformational == 0; }
    virtual bool IsMissingSection() const { return false; }
    virtual bool IsMissingSetting() const { return false; }

    void SetText(const TXString& text) { fText = text; }
    void ComposeText(const TXString& prefix, const TXString& detail) { fText = prefix + detail; }
    const TXString& GetText() const { return fText; }
    void WriteLine(CrossFile* file) const;

private:
    TXString fText;
    int32_t fInformational;
};

#define LW_NC_LOG_ENTRY(Name)                                                                     \
    class Name : public NCLogEntry {                                                              \
    public:                                                                                       \
        using NCLogEntry::NCLogEntry;                                                             \
    };

LW_NC_LOG_ENTRY(NCLogPolyStart)
LW_NC_LOG_ENTRY(NCLogPolyLineSegment)
LW_NC_LOG_ENTRY(NCLogEntryExportGroup)
LW_NC_LOG_ENTRY(NCLogEntryMissingMacro)
LW_NC_LOG_ENTRY(NCLogEntryMissingClosingMacroParenthesis)
LW_NC_LOG_ENTRY(NCLogEntryMissingBohrbildFile)
LW_NC_LOG_ENTRY(NCLogEntryWerkzeugFile)
LW_NC_LOG_ENTRY(NCLogEntryTemplatePath)
LW_NC_LOG_ENTRY(NCLogEntryMissingWerkzeugFile)
LW_NC_LOG_ENTRY(NCLogEntryMissingTool)
LW_NC_LOG_ENTRY(NCLogEntryMissingToolWarning)
LW_NC_LOG_ENTRY(NCLogEntryCreatingPathFailed)
LW_NC_LOG_ENTRY(NCLogEntrySimpleMessage)
LW_NC_LOG_ENTRY(NCLogEntryRequiredSection)
LW_NC_LOG_ENTRY(NCLogEntryMissingMacroParameter)
LW_NC_LOG_ENTRY(NCLogInvalidObjectType)
LW_NC_LOG_ENTRY(NCLogPostLaunch)
LW_NC_LOG_ENTRY(NCLogEntryMissingVariable)
LW_NC_LOG_ENTRY(NCLogEntrySectionStart)
LW_NC_LOG_ENTRY(NCLogEntrySectionEnd)
LW_NC_LOG_ENTRY(NCLogEntryKreistascheDiameterTooSmall)
LW_NC_LOG_ENTRY(NCLogEntryMalformedPolyLine)
LW_NC_LOG_ENTRY(NCLogEntryFormulaError)
LW_NC_LOG_ENTRY(NCLogEntryControlStructureError)
LW_NC_LOG_ENTRY(NCLogEntryNCExportFormatTemplateNotFound)
LW_NC_LOG_ENTRY(NCLogEntryNCEFEmptyTemplateName)
LW_NC_LOG_ENTRY(NCLogEntryNCEFexportFailed)
LW_NC_LOG_ENTRY(NCLogEntryNCEFSyntaxErrorInProcessList)
LW_NC_LOG_ENTRY(NCLogEntryErrorWarningCommand)
LW_NC_LOG_ENTRY(NCLogCannotWriteFile)
LW_NC_LOG_ENTRY(NCLogEntryCannotFindWorkpiece)
LW_NC_LOG_ENTRY(NCLogEntryTryingNCExportWithoutValidTemplate)
LW_NC_LOG_ENTRY(NCLogEntryUnsupportedLegacySection)
LW_NC_LOG_ENTRY(NCLogPartOriginDefinitionUnsupportedByTemplate)
LW_NC_LOG_ENTRY(NCLogPartOriginUnsupportedByTemplate)
LW_NC_LOG_ENTRY(NCLogToolInformationNotAvailableInFormula)
LW_NC_LOG_ENTRY(NCLogDecomposeReturnedAnError)
#undef LW_NC_LOG_ENTRY

class NCLogEntryMissingSection : public NCLogEntry {
public:
    using NCLogEntry::NCLogEntry;
    bool IsMissingSection() const override { return true; }
};

class NCLogEntryMissingSetting : public NCLogEntry {
public:
    using NCLogEntry::NCLogEntry;
    bool IsMissingSetting() const override { return true; }
};

class NCLogEntryMissingRequiredSetting : public NCLogEntry {
public:
    using NCLogEntry::NCLogEntry;
    bool IsMissingSetting() const override { return true; }
};

class NCLogger : public Singleton {
public:
    static NCLogger& Instance();
    static bool HasInstance() { return sInstance != nullptr; }
    void ClearInstance() override { sInstance = nullptr; }
    ~NCLogger() override = default;

    void Add(std::unique_ptr<NCLogEntry> entry);
    void Clear() { fEntries.clear(); }
    bool HasErrors() const;
    bool HasMissingSections() const;
    bool HasMissingSettings() const;
    int32_t VisitEntries();
    // With errors the user is asked whether to open the file, unless the log is only kept (askOnErrors false).
    void WriteToFile(const TXString& path, bool askOnErrors = true);

    int32_t GetCount() const { return static_cast<int32_t>(fEntries.size()); }
    const NCLogEntry& GetEntry(int32_t index) const { return *fEntries[static_cast<size_t>(index)]; }

private:
    NCLogger() { RegisterSingleton(this); }
    static NCLogger* sInstance;
    std::vector<std::unique_ptr<NCLogEntry>> fEntries;
};

void WriteNCLogAndClear(const TXString& path, bool askOnErrors = true);
bool NCLogHasErrors();

// Log operations, one per entry kind.
void LogExportGroup(const TXString& a, const TXString& b, const TXString& file);
void LogUndefinedMacro(const TXString& name);
void LogMissingMacroParenthesis(const TXString& text);
void LogMissingDrillingPatternFile(const TXString& path);
void LogToolFile(const TXString& path);
void LogTemplatePath(const TXString& path);
void LogMissingToolFile(const TXString& path);
void LogMissingTool(double radius, const TXString& type);
void LogMissingToolWarning(double radius, const TXString& type);
// A drilling the export leaves out of a program because the tool list has no tool of its diameter (an error).
// The drilling is named by its kind, diameter, place and depth.
void LogDrillingWithoutTool(const TXString& program, const TXString& kind, double diameter, double x, double y,
                            double depth);
void LogCreatingPathFailed(const TXString& path);
void LogMessage(const TXString& text);
void LogRequiredSection(const TXString& name);
void LogMissingMacroParameter(const TXString& macro, const TXString& parameter);
// The expansion budget of one text's macro calls is spent; the rest of the text stays unexpanded.
void LogMacroBudgetSpent(const TXString& rest);
// The template variables' replacement would grow a text beyond its limit.
void LogVariableExpansionLimit(const TXString& name);
// A template's number format that is not one whole-number conversion: the decimal text stands.
void LogRefusedNumberFormat(const TXString& setting, const TXString& format);
// A companion file name of a template that would open a file outside its folders.
void LogRefusedTemplateFileName(const TXString& name);
void LogMissingSection(const TXString& name);
// Logs the section as missing when its text is empty; answers whether it was.
bool LogIfSectionMissing(const TXString& sectionText, const TXString& name);
void LogInvalidObjectType(int16_t type);
void LogPostLaunch(const TXString& command);
// Nothing when the section text is empty or holds the placeholder.
void LogMissingVariable(const TXString& sectionText, const TXString& section, const TXString& placeholder);
void LogIfSettingMissing(const TXString& value, const TXString& name);
void LogIfRequiredSettingMissing(const TXString& value, const TXString& name);
// -99 leaves the value out.
void LogSectionStart(const TXString& name, double value);
void LogSectionEnd(const TXString& name);
void LogPocketDiameterTooSmall(double minimum, double used);
void LogFormulaError(const TXString& formula, const TXString& message, const TXString& symbol);
void LogControlStructureError(const TXString& text, const TXString& message, const TXString& symbol);
void LogExportFormatTemplateNotFound(const TXString& name);
void LogExportFormatEmptyTemplateName();
// With why when it is known before the definition runs.
void LogExportFormatFailed(const TXString& why = TXString());
void LogExportFormatSyntaxError(const TXString& text);
void LogTemplateError(const TXString& text);
void LogTemplateWarning(const TXString& text);
void LogCannotWriteFile(const TXString& path);
void LogCannotFindWorkpiece();
void LogExportWithoutValidTemplate();
// The acceptance test lacks a folder or file it needs (an error).
void LogAcceptanceTestMissing(const TXString& path);
void LogUnsupportedLegacySection(const TXString& name);
void LogPartOriginDefinitionUnsupported(const TXString& text);
void LogPartOriginUnsupported(const TXString& text);
void LogToolInfoUnavailable(const TXString& call);
void LogDecomposeError(int16_t code);
