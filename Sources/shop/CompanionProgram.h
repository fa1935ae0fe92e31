#pragma once
// The companion program "ZIDurizad": how to start it (cfgxapp.xml in the settings folder), the
// parameter file it reads, its start and the wait for it with its window kept in front of the host's,
// and the result file it leaves, whose files are shown one alert each.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/TXString.h"

struct XMLElement;

// Result codes of every step; 1 is success.
enum CompanionCode : int32_t {
    kCompanionNoError = 1,
    kCompanionExitError = -100,
    kCompanionForkError = -99,
    kCompanionNodeNotFound = -98,
    kCompanionNoChildProcess = -97,
    kCompanionCreateProcessError = -96,
    kCompanionFileNotFound = -95,
    kCompanionExecutableNotFound = -94,
    kCompanionConfigNotFound = -93,
    kCompanionFileNotValid = -92,
    kCompanionReadXMLError = -91,
    kCompanionUnknownFormat = -90,
    kCompanionUnknownResultFormat = -89,
    kCompanionWaitError = -88,
    kCompanionXMLError = -87,
    kCompanionUnknownError = -1,
};
// The code's text; empty for a code not in the table.
TXString CompanionCodeText(int32_t code);

constexpr const char* kCompanionApplication = "ZIDurizad";
constexpr const char* kCompanionConfigFile = "cfgxapp.xml";
// The command line's room on the original platform, without its terminating zero.
constexpr size_t kMaxCompanionCommandLine = 2047;
// Result alerts shown at most; the rest are summed up in one more.
constexpr size_t kMaxCompanionResultAlerts = 100;

struct AppParameter {
    TXString name;
    TXString value;
};

// The platform-neutral half: configuration, parameters, files.
class LWAppHandlerBase {
public:
    explicit LWAppHandlerBase(const TXString& applicationName);
    virtual ~LWAppHandlerBase();
    LWAppHandlerBase(const LWAppHandlerBase&) = delete;
    LWAppHandlerBase& operator=(const LWAppHandlerBase&) = delete;

    virtual int32_t RunAndWait() = 0;

    int32_t ReadConfig();
    int32_t ReadApplicationConfig(const TXString& path, const TXString& applicationName);
    bool GetParameter(const TXString& name, TXString& value) const;
    bool SetParameter(const TXString& name, const TXString& value);
    bool PrependParameter(const TXString& name, const TXString& prefix);
    int32_t WriteParameterFile();
    int32_t DeleteParameterFile();
    // The parameter file's text: UTF-8, with "<", ">" and "&" of the values and the title escaped.
    TXString ParameterFileText() const;

    TXString GetProductFolder() const;
    TXString GetParameterFilePath() const;
    TXString GetDownloadsFolder() const;

    const TXString& ApplicationName() const { return fApplicationName; }
    const TXString& Executable() const { return fExecutable; }
    const TXString& ParameterFileName() const { return fParameterFileName; }
    bool ForceRewrite() const { return fForceRewrite; }
    bool CustomWait() const { return fCustomWait; }
    bool DeleteResult() const { return fDeleteResult; }
    const std::vector<AppParameter>& Parameters() const { return fParameters; }

protected:
    TXString fApplicationName;
    TXString fExecutable;
    TXString fParameterFileName;
    bool fForceRewrite = false;
    bool fCustomWait = false;
    bool fDeleteResult = false;
    std::vector<AppParameter> fParameters;
};

// The start and the wait.
class LWAppHandlerWin : public LWAppHandlerBase {
public:
    explicit LWAppHandlerWin(const TXString& applicationName);
    int32_t StartProcess();
    int32_t RunAndWait() override;
    // The program started: the executable path (native) and its command line.
    const std::string& StartedProgram() const { return fStartedProgram; }

private:
    int64_t fHostWindow = 0;
    std::string fStartedProgram;
};

// The module-wide state the window search and the start read: the window title looked for, the
// started process and the child window found.
struct CompanionState {
    const LWAppHandlerBase* handler = nullptr;
    TXString windowTitle;
    int64_t processId = 0;
    int64_t threadId = 0;
    int64_t childWindow = 0;
};
const CompanionState& CurrentCompanionState();

struct BrowserResultFile {
    TXString name;
    TXString filePath;
    TXString url;
    bool finished = false;
};

// One run of the companion.
class BrowserRun {
public:
    BrowserRun();
    int32_t Run();
    int32_t ReadResult();
    int32_t ParseResult(const XMLElement& root);

    const TXString& ResultFilePath() const { return fResultFilePath; }
    const std::vector<BrowserResultFile>& Results() const { return fResults; }
    LWAppHandlerWin& Handler() { return *fHandler; }

private:
    // Step 2: the parameters the library fills in, the result path, the parameter file.
    int32_t PrepareParameters();

    TXString fResultFilePath;
    std::vector<BrowserResultFile> fResults;
    std::unique_ptr<LWAppHandlerWin> fHandler;
};

// The whole sequence for "ZIDurizad"; a code other than 1 is shown as a critical alert. Answers it.
int32_t RunCompanionBrowser();
