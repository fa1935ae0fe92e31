#include "shop/CompanionProgram.h"

#include <string>

#include "core/files/FileOperations.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "sdk/CharSets.h"
#include "sdk/FileReplacement.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IXMLFile.h"
#include "sdk/NativePath.h"
#include "shop/XMLElementAccess.h"

namespace {

CompanionState gState;
// The start of `exe` in place of the application's own file is noted once.
bool gExecutableFallbackLogged = false;

constexpr uint32_t kWindowSearchMs = 5000;
constexpr uint32_t kWindowPollMs = 100;
constexpr uint32_t kForegroundRetryMs = 1000;
constexpr int kForegroundStepMs = 50;
constexpr int kMessageWaitMs = 50;
constexpr int kWindowSearchStepMs = 10;
constexpr size_t kWindowTitleLength = 127;

void LogLine(const TXString& text) { LWLogger::Instance().AddMessage(text); }

// Element text and the title go into the file as XML: a folder named "A & B" must reach the companion
// as it is.
std::string EscapedUtf8(const TXString& text)
{
    std::string out;
    for (const char c : charsets::Cp1252ToUtf8(text.view())) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        default: out += c; break;
        }
    }
    return out;
}

const XMLElement* FindApplication(const XMLElement& root, const TXString& applicationName)
{
    for (const XMLElement& child : root.children)
        if (child.name.EqualExact("application") && child.GetAttribute("name").EqualNoCase(applicationName.view()))
            return &child;
    return nullptr;
}

bool HasAttribute(const XMLElement& element, std::string_view name)
{
    for (const auto& [key, value] : element.attributes)
        if (key.EqualExact(name))
            return true;
    return false;
}

bool IsFlagSet(const XMLElement& element, std::string_view name)
{
    TXString value = element.GetAttribute(name);
    value.MakeUpper();
    return value.EqualExact("YES") || value.EqualExact("TRUE");
}

AppParameter* FindParameter(std::vector<AppParameter>& parameters, const TXString& name)
{
    for (AppParameter& p : parameters)
        if (p.name.EqualNoCase(name.view()))
            return &p;
    return nullptr;
}

// The first 127 characters of a window's text, in the system character set.
TXString WindowText(const TopLevelWindow& window)
{
    return TXString(charsets::Utf8ToCp1252(window.title)).Left(kWindowTitleLength);
}

}  // namespace

TXString CompanionCodeText(int32_t code)
{
    switch (code) {
    case kCompanionNoError: return "No error";
    case kCompanionExitError: return "Exit Error";
    case kCompanionForkError: return "Fork Error";
    case kCompanionNodeNotFound: return "Node not found";
    case kCompanionNoChildProcess: return "No child process found";
    case kCompanionCreateProcessError: return "Create process error";
    case kCompanionFileNotFound: return "File not found";
    case kCompanionExecutableNotFound: return "Executable not found";
    case kCompanionConfigNotFound: return "App config file not found";
    case kCompanionFileNotValid: return "File not valid";
    case kCompanionReadXMLError: return "Error read XML buffer";
    case kCompanionUnknownFormat: return "Unknown format";
    case kCompanionUnknownResultFormat: return "Unknown format: ZIDurizadResult";
    case kCompanionWaitError: return "wait PID error";
    case kCompanionXMLError: return "XML error";
    case kCompanionUnknownError: return "Unknown error";
    default: return TXString();
    }
}

const CompanionState& CurrentCompanionState() { return gState; }

// ---------------------------------------------------------------------------------------------------
// LWAppHandlerBase

LWAppHandlerBase::LWAppHandlerBase(const TXString& applicationName) : fApplicationName(applicationName)
{
    gState = CompanionState{};
    gState.handler = this;
}

LWAppHandlerBase::~LWAppHandlerBase()
{
    if (gState.handler == this)
        gState.handler = nullptr;
}

int32_t LWAppHandlerBase::ReadConfig()
{
    return ReadApplicationConfig(GetSettingsFolder() + kCompanionConfigFile, fApplicationName);
}

int32_t LWAppHandlerBase::ReadApplicationConfig(const TXString& path, const TXString& applicationName)
{
    try {
        auto xml = QueryHostInterface<IXMLFile>();
        XMLElement root;
        if (!xml || !LoadXMLFromFile(*xml, path, root) || !root.name.EqualExact("lw"))
            return kCompanionXMLError;
        const XMLElement* application = FindApplication(root, applicationName);
        const XMLElement* start = FindChildElement(application, "start");
        // The parameter file goes into the settings folder: its name may not lead out of it.
        if (!start || !HasAttribute(*start, "exe") || !HasAttribute(*start, "cfg") ||
            !IsSafeRelativePath(start->GetAttribute("cfg")))
            return kCompanionXMLError;
        fExecutable = start->GetAttribute("exe");
        fParameterFileName = start->GetAttribute("cfg");
        fForceRewrite = IsFlagSet(*start, "forcerewrite");
        fCustomWait = IsFlagSet(*start, "customwait");
        fDeleteResult = IsFlagSet(*start, "deleteresult");
        gState.windowTitle = HasAttribute(*start, "wintitle") ? start->GetAttribute("wintitle") : applicationName;
        fParameters.clear();
        const XMLElement* parameters = FindChildElement(application, "stdparams");
        if (!parameters)
            return kCompanionXMLError;
        for (const XMLElement& child : parameters->children)
            fParameters.push_back({child.name, child.value});
        return kCompanionNoError;
    } catch (...) {
        return kCompanionXMLError;
    }
}

bool LWAppHandlerBase::GetParameter(const TXString& name, TXString& value) const
{
    for (const AppParameter& p : fParameters)
        if (p.name.EqualNoCase(name.view())) {
            value = p.value;
            return true;
        }
    return false;
}

bool LWAppHandlerBase::SetParameter(const TXString& name, const TXString& value)
{
    AppParameter* p = FindParameter(fParameters, name);
    if (p)
        p->value = value;
    return p != nullptr;
}

bool LWAppHandlerBase::PrependParameter(const TXString& name, const TXString& prefix)
{
    AppParameter* p = FindParameter(fParameters, name);
    if (p)
        p->value = prefix + p->value;
    return p != nullptr;
}

TXString LWAppHandlerBase::ParameterFileText() const
{
    std::string text = "<?xml version=\"1.0\" encoding='UTF-8'?>\n<lw>\n";
    for (const AppParameter& p : fParameters) {
        const std::string name = charsets::Cp1252ToUtf8(p.name.view());
        text += "\t<" + name + ">" + EscapedUtf8(p.value) + "</" + name + ">\n";
    }
    if (!gState.windowTitle.IsEmpty())
        text += "\t<wintitle>" + EscapedUtf8(gState.windowTitle) + "</wintitle>\n";
    text += "</lw>";
    return TXString(std::move(text));
}

int32_t LWAppHandlerBase::WriteParameterFile()
{
    const TXString path = GetParameterFilePath();
    if (fForceRewrite)
        DeleteParameterFile();
    if (!FileExists(path)) {
        std::string why;
        if (!ReplaceFileContents(NativePath::ToNative(path), ParameterFileText().view(), &why))
            LogLine("The companion's parameter file " + path + " was not written: " + TXString(why));
    }
    return kCompanionNoError;
}

int32_t LWAppHandlerBase::DeleteParameterFile()
{
    const TXString path = GetParameterFilePath();
    if (FileExists(path))
        RemoveFile(path);
    return kCompanionNoError;
}

TXString LWAppHandlerBase::GetProductFolder() const { return GetProgramFolder() + "lindwerk" + "\\"; }

TXString LWAppHandlerBase::GetParameterFilePath() const { return GetSettingsFolder() + fParameterFileName; }

TXString LWAppHandlerBase::GetDownloadsFolder() const { return GetDownloadsFilePath(TXString()); }

// ---------------------------------------------------------------------------------------------------
// LWAppHandlerWin

LWAppHandlerWin::LWAppHandlerWin(const TXString& applicationName) : LWAppHandlerBase(applicationName)
{
    fHostWindow = HostEnvironment::kHostWindow;
}

int32_t LWAppHandlerWin::StartProcess()
{
    HostEnvironment& env = Host().Environment();
    TXString executable = GetProductFolder() + fApplicationName;
    if (!FileExists(executable)) {
        const TXString configured = GetProductFolder() + fExecutable;
        if (fExecutable.IsEmpty() || !FileExists(configured))
            return kCompanionExecutableNotFound;
        if (!gExecutableFallbackLogged) {
            gExecutableFallbackLogged = true;
            LogLine("The companion program " + executable + " is not installed; starting " + configured);
        }
        executable = configured;
    }
    const TXString parameterFile = GetParameterFilePath();
    if (!FileExists(parameterFile))
        return kCompanionConfigNotFound;
    const std::string commandLine = NativePath::ToNative(parameterFile);
    // A cut path would name another file: the program is not started.
    if (commandLine.size() > kMaxCompanionCommandLine) {
        LogLine(TXString::Formatted("The companion program was not started: its parameter file's path has %zu bytes, "
                                    "more than the command line holds (%zu): ",
                                    commandLine.size(), kMaxCompanionCommandLine) +
                parameterFile);
        return kCompanionCreateProcessError;
    }
    ProcessRequest request;
    request.program = NativePath::ToNative(executable);
    request.args = {commandLine};
    const ProcessResult started = env.StartProcess(request);
    if (!started.started || started.processId <= 0)
        return kCompanionCreateProcessError;
    fStartedProgram = request.program + " " + commandLine;
    gState.processId = started.processId;
    gState.threadId = started.threadId;

    const uint32_t begin = env.TickCount();
    for (;;) {
        for (const TopLevelWindow& window : env.TopLevelWindows()) {
            if (window.processId == gState.processId && window.threadId == gState.threadId &&
                WindowText(window).EqualExact(gState.windowTitle.Left(kWindowTitleLength).view())) {
                gState.childWindow = window.id;
                env.BringWindowToFront(window.id);
                return kCompanionNoError;
            }
        }
        // A program that has ended shows no window any more.
        if (env.TickCount() - begin >= kWindowSearchMs || !env.IsProcessRunning(gState.processId))
            return kCompanionNoChildProcess;
        env.Sleep(kWindowSearchStepMs);
    }
}

int32_t LWAppHandlerWin::RunAndWait()
{
    HostEnvironment& env = Host().Environment();
    if (!fCustomWait) {
        env.WaitForProcessEnd(gState.processId);
    } else {
        const uint32_t begin = env.TickCount();
        while (!env.IsWindowValid(gState.childWindow)) {
            if (env.TickCount() - begin >= kWindowSearchMs)
                return kCompanionNoChildProcess;
            env.Sleep(kWindowPollMs);
        }
        while (env.IsWindowValid(gState.childWindow)) {
            // The host's input waits until the companion has closed its window; only paints pass.
            env.WaitForProcessEnd(gState.processId, kMessageWaitMs);
            env.TakeHostWindowMessages(true);
            if (env.ForegroundWindow() == fHostWindow) {
                const uint32_t retry = env.TickCount();
                while (env.IsWindowValid(gState.childWindow) && env.ForegroundWindow() != gState.childWindow &&
                       env.TickCount() - retry < kForegroundRetryMs) {
                    env.BringWindowToFront(gState.childWindow);
                    if (env.ForegroundWindow() != gState.childWindow)
                        env.Sleep(kForegroundStepMs);
                }
            }
            if (env.ForegroundWindow() == gState.childWindow && env.WindowBehind(gState.childWindow) != fHostWindow) {
                env.PlaceWindowBehind(fHostWindow, gState.childWindow);
                env.Sleep(kForegroundStepMs);
            }
        }
    }
    gState.processId = gState.threadId = 0;
    gState.childWindow = 0;
    env.TakeHostWindowMessages(false);
    env.BringWindowToFront(fHostWindow);
    return kCompanionNoError;
}

// ---------------------------------------------------------------------------------------------------
// BrowserRun

BrowserRun::BrowserRun() : fHandler(std::make_unique<LWAppHandlerWin>(kCompanionApplication)) {}

int32_t BrowserRun::PrepareParameters()
{
    LWAppHandlerBase& handler = *fHandler;
    handler.PrependParameter("outputdir", GetSettingsFolder());
    handler.PrependParameter("downloaddir", handler.GetDownloadsFolder());
    TXString folder, file;
    fResultFilePath.Clear();
    // Without either the companion names no result file of ours.
    if (handler.GetParameter("outputdir", folder) && handler.GetParameter("outputfile", file)) {
        if (folder.GetLast() != '\\')
            folder += '\\';
        fResultFilePath = folder + file;
    }
    return handler.WriteParameterFile();
}

int32_t BrowserRun::Run()
{
    int32_t code = fHandler->ReadConfig();
    if (code == kCompanionNoError)
        code = PrepareParameters();
    if (code != kCompanionNoError)
        return code;
    code = fHandler->StartProcess();
    if (code == kCompanionNoError)
        code = fHandler->RunAndWait();
    // Removed on every path: a file left behind would be used again, unchanged, by the next run.
    fHandler->DeleteParameterFile();
    if (code != kCompanionNoError)
        return code;
    return ReadResult();
}

int32_t BrowserRun::ReadResult()
{
    std::vector<char> bytes;
    const bool loaded = !fResultFilePath.IsEmpty() && LoadFileIntoMemory(fResultFilePath, bytes);
    if (loaded && fHandler->DeleteResult())
        RemoveFile(fResultFilePath);
    auto xml = QueryHostInterface<IXMLFile>();
    XMLElement root;
    if (!loaded || !xml || !ReadXMLFromMemory(*xml, std::move(bytes), root))
        return kCompanionReadXMLError;
    return ParseResult(root);
}

int32_t BrowserRun::ParseResult(const XMLElement& root)
{
    fResults.clear();
    const XMLElement* files = root.name.EqualExact("lw") ? FindChildElement(&root, "files") : nullptr;
    if (!files)
        return kCompanionUnknownResultFormat;
    for (const XMLElement& child : files->children) {
        if (!child.name.EqualNoCase("file"))
            continue;
        BrowserResultFile result;
        result.name = child.GetAttribute("name");
        if (const XMLElement* e = FindChildElement(&child, "filepath"))
            result.filePath = e->value;
        if (const XMLElement* e = FindChildElement(&child, "url"))
            result.url = e->value;
        result.finished = ReadBool(FindChildElement(&child, "finished"));
        fResults.push_back(result);
    }
    for (size_t i = 0; i < fResults.size() && i < kMaxCompanionResultAlerts; ++i) {
        const BrowserResultFile& r = fResults[i];
        ShowInformAlert(TXString::Formatted("Result #%ld: FILE: ", long(i + 1)) + r.name + "; PATH: " + r.filePath +
                            "; URL: " + r.url + "; FINISHED: " + (r.finished ? "true" : "false"),
                        TXString());
    }
    if (fResults.size() > kMaxCompanionResultAlerts)
        ShowInformAlert(TXString::Formatted("%zu more results are not shown.", fResults.size() - kMaxCompanionResultAlerts),
                        TXString());
    return kCompanionNoError;
}

int32_t RunCompanionBrowser()
{
    auto run = std::make_unique<BrowserRun>();
    const int32_t code = run->Run();
    if (code != kCompanionNoError)
        ShowCriticalAlert(TXString::Formatted("Error #[%d]: %s", int(code), CompanionCodeText(code).c_str()), TXString());
    return code;
}
