#pragma once
// The headless host: the CAD program's stand-in. It owns the environment, the alerts, host memory,
// the application services and the interface objects, and will own the document.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/HostAlerts.h"
#include "host/HostUnits.h"
#include "host/HostChoosers.h"
#include "host/HostScriptLibraries.h"
#include "host/workspace/HostWorkspaces.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IApplicationFolders.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostMemory.h"
#include "sdk/InterfaceRegistry.h"

class HostPluginResources;
namespace hostdoc {
class HostDrawing;
}

class HostMemory : public IHostMemory {
public:
    ~HostMemory() override;
    bool OpenPartition(std::string_view name) override;
    void* Allocate(size_t bytes) override;
    void Free(void* block) override;
    size_t LiveBlocks() const { return fBlocks.size(); }
    // Blocks larger than that are refused (0: none is), as a host short of memory refuses them.
    void RefuseBlocksOver(size_t bytes) { fRefuseOver = bytes; }
    const std::set<std::string>& Partitions() const { return fPartitions; }

private:
    std::set<void*> fBlocks;
    std::set<std::string> fPartitions;
    size_t fRefuseOver = 0;
};

class HostApplication : public IHostApplication {
public:
    bool RegisterHelpIdentifier(const TXString& identifier) override;
    bool acceptHelp = true;
    std::vector<TXString> helpIdentifiers;

    int GetVersionMajor() override { return versionMajor; }
    TXString GetSerialNumber() override { return serialNumber; }
    TXString GetActiveDocumentPath() override { return activeDocumentPath; }
    int versionMajor = 17;
    TXString serialNumber = "HEADLESS-0000";
    TXString activeDocumentPath;

    // Fonts: numbered in the order of this list (from 1); names compare ignoring case.
    int16_t GetFontID(const TXString& fontName) override;
    std::vector<TXString> fonts = {"Arial", "Courier New", "Helvetica", "Times New Roman", "Verdana"};

    bool IsRenderingModuleAvailable() override { return renderingModuleAvailable; }
    bool renderingModuleAvailable = true;

    // Program variables and requests are recorded; they have no effect of their own.
    bool SetProgramVariable(int16_t variable, int32_t value) override;
    bool GetProgramVariable(int16_t variable, int32_t& value) override;
    int32_t SendHostRequest(int32_t request, void* buffer, size_t bytes) override;
    // A drawing window of fixed size; a pixel shows lengthPerPixel document units.
    int32_t GetDrawingWindowPixelWidth() override { return drawingWindowPixelWidth; }
    double GetScreenResolution() override { return screenResolution; }
    double PixelsToLength(int32_t pixels) override { return pixels * lengthPerPixel; }
    int32_t drawingWindowPixelWidth = 1024;
    double screenResolution = 96;
    double lengthPerPixel = 1;
    std::map<int16_t, int32_t> programVariables;
    // Host preferences by number; every change is recorded in order (number, value).
    bool GetPreference(int16_t number, int16_t& value) override;
    bool SetPreference(int16_t number, int16_t value) override;
    std::map<int16_t, int16_t> preferences{{HostPreference::kInteractivePreferenceA, 0},
                                           {HostPreference::kInteractivePreferenceB, 0}};
    std::vector<std::pair<int16_t, int16_t>> preferenceChanges;
    struct Request {
        int32_t number = 0;
        std::vector<uint8_t> bytes;
    };
    std::vector<Request> requests;

    // Host commands run by name: "Decompose" turns the selected polylines and polygons into lines and
    // arcs, left selected. A result code other than 0 makes it fail without touching the drawing.
    int32_t RunHostCommand(const TXString& name, int32_t subItem) override;
    // Documents by path (the drawing's document stack); "Close" closes the active one.
    bool OpenDocument(const TXString& path) override { return openDocument && openDocument(path); }
    bool SaveActiveDocument(const TXString& path) override { return saveDocument && saveDocument(path); }
    bool CloseActiveDocument() override { return closeDocument && closeDocument(); }
    std::function<bool(const TXString&)> openDocument;
    std::function<bool(const TXString&)> saveDocument;
    std::function<bool()> closeDocument;
    // The progress texts the library handed over (text and kind), in order (lwhost reports them).
    std::vector<std::pair<TXString, int16_t>> progressTexts;
    // Lines of the library's standard output, in order (lwhost reports them).
    void WriteStandardOutput(const TXString& text) override { standardOutput += text.bytes(); }
    std::string standardOutput;
    std::function<int32_t()> decompose;
    std::function<int32_t()> convertToGroups;
    std::function<int32_t(bool clip)> combineSurfaces;
    int32_t decomposeResult = MenuCommandResult::kNoError;
    std::vector<TXString> commandsRun;
    // The host's view commands ("Standard Views", "Fit To Objects") and the commands of other modules
    // the package's commands call (the 3-D routing commands): answered done, nothing drawn. Every host
    // command with its sub-item and answer, in order, for the job's report.
    std::set<std::string> knownCommands = {"Standard Views", "Fit To Objects", "LW Create 3D routings",
                                        "LW Reintegrate 3D routings", "LW Discard 3D routings",
                                        "LW Subtract 3D routings"};
    struct CommandRun {
        TXString name;
        int32_t subItem = 0;
        int32_t result = 0;
    };
    std::vector<CommandRun> commandRuns;
};

// Folders of the program and user trees, from the environment. Kind 0 is the program folder itself
// (it holds the package's media tree); the others are named sub-folders.
class HostApplicationFolders : public IApplicationFolders {
public:
    explicit HostApplicationFolders(const HostEnvironment& env) : fEnv(env) {}
    TXString GetProgramFolder() override;
    TXString GetUserFolder() override;
    TXString GetFolder(int kind, EFolderTree tree) override;
    static const char* KindFolderName(int kind);

private:
    const HostEnvironment& fEnv;
};

class HeadlessHost : public IHost {
public:
    HeadlessHost();
    ~HeadlessHost() override;

    IHostMemory& Memory() override { return fMemory; }
    IHostAlerts& Alerts() override { return fAlerts; }
    IHostApplication& Application() override { return fApplication; }
    HostEnvironment& Environment() override { return fEnvironment; }
    IHostUnits& Units() override { return fUnits; }
    // The user interface (platform/ui installs it); without one the null families answer.
    IHostLayoutDialogs& LayoutDialogs() override { return fLayoutDialogs ? *fLayoutDialogs : IHost::LayoutDialogs(); }
    IHostModalUI& ModalUI() override { return fModalUI ? *fModalUI : IHost::ModalUI(); }
    void SetUserInterface(IHostModalUI* modalUI, IHostLayoutDialogs* layoutDialogs)
    {
        fModalUI = modalUI;
        fLayoutDialogs = layoutDialogs;
    }
    // Tools (platform/ui installs the tool session); without one the null family answers.
    IHostTools& Tools() override { return fTools ? *fTools : IHost::Tools(); }
    void SetTools(IHostTools* tools) { fTools = tools; }
    std::shared_ptr<IVWUnknown> QueryInterface(VWIID iid) override;
    void RegisterInterface(VWIID iid, std::function<std::shared_ptr<IVWUnknown>()> factory) override;
    // The drawing (platform/host/document).
    IHostDocument& Document() override;
    IHostRecords& Records() override;
    IHostClasses& Classes() override;
    IHostResources& Resources() override;
    IHostTraversal& Traversal() override;
    IHostUndo& Undo() override;
    IHostPluginObjects& PluginObjects() override;
    IHostScriptLibraries& ScriptLibraries() override { return fScriptLibraries; }

    HostAlerts& alerts() { return fAlerts; }
    HostMemory& memory() { return fMemory; }
    HostApplication& application() { return fApplication; }
    HostEnvironment& environment() { return fEnvironment; }
    InterfaceRegistry& interfaces() { return fInterfaces; }
    hostdoc::HostDrawing& drawing() { return *fDrawing; }
    // Tells the update support components that asked for it that the drawing became current or was
    // closed (DocumentNotification); answers how many were told.
    int SendDocumentNotification(uint32_t code);
    HostUnits& units() { return fUnits; }
    HostChoosers& choosers() { return fChoosers; }
    HostScriptLibraries& scriptLibraries() { return fScriptLibraries; }
    HostWorkspaces& workspaces() { return fWorkspaces; }
    HostPythonScripts& pythonScripts() { return fPythonScripts; }
    // The plug-in's definition resources (IPluginResources).
    HostPluginResources& pluginResources() { return *fPluginResources; }

private:
    HostEnvironment fEnvironment;
    HostMemory fMemory;
    HostAlerts fAlerts;
    HostApplication fApplication;
    InterfaceRegistry fInterfaces;
    HostUnits fUnits;
    HostChoosers fChoosers;
    HostScriptLibraries fScriptLibraries;
    HostWorkspaces fWorkspaces{fEnvironment};
    HostPythonScripts fPythonScripts;
    std::unique_ptr<hostdoc::HostDrawing> fDrawing;
    std::shared_ptr<HostPluginResources> fPluginResources;
    // The paths of the documents beneath the active one.
    std::vector<TXString> fDocumentPaths;
    IHostModalUI* fModalUI = nullptr;
    IHostLayoutDialogs* fLayoutDialogs = nullptr;
    IHostTools* fTools = nullptr;
};
