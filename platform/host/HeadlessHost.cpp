#include "host/HeadlessHost.h"

#include "sdk/HostPartLayoutNumbers.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "host/filing/HostFiling.h"
#include "host/HostProcesses.h"
#include "host/HostPluginResources.h"
#include "host/document/HostDrawing.h"
#include "host/xml/HostXMLFile.h"
#include "sdk/IExtendedProps.h"
#include "sdk/IProgressTexts.h"
#include "sdk/IPythonScript.h"
#include "sdk/IShapeSizes.h"
#include "sdk/NativePath.h"
#include "sdk/RenderingSupport.h"

HostMemory::~HostMemory()
{
    for (void* block : fBlocks)
        std::free(block);
}

bool HostMemory::OpenPartition(std::string_view name)
{
    fPartitions.insert(std::string(name));
    return true;
}

void* HostMemory::Allocate(size_t bytes)
{
    if (fRefuseOver && bytes > fRefuseOver)
        return nullptr;
    void* block = std::calloc(1, bytes ? bytes : 1);
    if (block)
        fBlocks.insert(block);
    return block;
}

void HostMemory::Free(void* block)
{
    // Freeing an unknown block is a caller's fault; ignore it rather than corrupt the heap.
    if (block && fBlocks.erase(block))
        std::free(block);
}

int16_t HostApplication::GetFontID(const TXString& fontName)
{
    for (size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i] == fontName)
            return static_cast<int16_t>(i + 1);
    return -1;
}

bool HostApplication::RegisterHelpIdentifier(const TXString& identifier)
{
    helpIdentifiers.push_back(identifier);
    return acceptHelp;
}

const char* HostApplicationFolders::KindFolderName(int kind)
{
    switch (kind) {
    case 0: return "";
    case 1: return "Libraries";  // the accessory libraries' folders
    case 2: return "Plug-ins";
    case 4: return "Workspaces";
    case 7: return "Templates";
    case 13: return "Libraries";
    default: return nullptr;
    }
}

TXString HostApplicationFolders::GetProgramFolder()
{
    return fEnv.programFolder.empty() ? TXString() : NativePath::FolderFromNative(fEnv.programFolder);
}

TXString HostApplicationFolders::GetUserFolder()
{
    return fEnv.userFolder.empty() ? TXString() : NativePath::FolderFromNative(fEnv.userFolder);
}

TXString HostApplicationFolders::GetFolder(int kind, EFolderTree tree)
{
    const char* name = KindFolderName(kind);
    TXString root = tree == EFolderTree::Program ? GetProgramFolder() : GetUserFolder();
    if (!name || root.IsEmpty())
        return TXString();
    if (*name)
        root << name << '\\';
    return root;
}

HeadlessHost::HeadlessHost()
    : fDrawing(std::make_unique<hostdoc::HostDrawing>()), fPluginResources(std::make_shared<HostPluginResources>())
{
    fDrawing->SetEventHost(this);
    fEnvironment.processControl = std::make_shared<HostProcesses>();
    fApplication.preferences[HostPreference::kPartLayoutSwitch] = 1;
    fApplication.decompose = [this] { return fDrawing->DecomposeSelection(); };
    fApplication.convertToGroups = [this] { return fDrawing->ConvertSelectedSymbolsToGroups(); };
    fApplication.combineSurfaces = [this](bool clip) { return fDrawing->CombineSelectedSurfaces(clip); };
    fApplication.openDocument = [this](const TXString& path) {
        std::string error;
        if (!fDrawing->OpenDocument(NativePath::ToNative(path), error))
            return false;
        fDocumentPaths.push_back(fApplication.activeDocumentPath);
        fApplication.activeDocumentPath = path;
        return true;
    };
    fApplication.saveDocument = [this](const TXString& path) {
        std::string error;
        return SaveDrawing(*fDrawing, NativePath::ToNative(path), error);
    };
    fApplication.closeDocument = [this] {
        if (!fDrawing->CloseActiveDocument())
            return false;
        fApplication.activeDocumentPath = fDocumentPaths.back();
        fDocumentPaths.pop_back();
        return true;
    };
    // Library resource files live below the program's and the user's library folders (kind 13).
    fDrawing->SetLibraryFolders([this] {
        std::vector<std::string> roots;
        HostApplicationFolders folders(fEnvironment);
        for (EFolderTree tree : {EFolderTree::Program, EFolderTree::User}) {
            const TXString folder = folders.GetFolder(13, tree);
            if (!folder.IsEmpty())
                roots.push_back(NativePath::ToNative(folder));
        }
        return roots;
    });
    fInterfaces.Register(IID_ExtendedProps, [this] {
        struct Props : IExtendedProps {
            explicit Props(hostdoc::HostDrawing& d) : drawing(d) {}
            bool SetObjectProperty(MCObjectHandle object, int16_t property, bool value) override
            {
                return drawing.SetObjectProperty(object, property, value ? 1 : 0);
            }
            hostdoc::HostDrawing& drawing;
        };
        return std::make_shared<Props>(*fDrawing);
    });
    // One shape interface per type: each answers only for objects of its own type.
    for (const auto& [iid, type] : {std::pair{IID_RectangleShape, ObjectType::kRectangle},
                                    std::pair{IID_RoundRectShape, ObjectType::kRoundRect},
                                    std::pair{IID_OvalShape, ObjectType::kOval}}) {
        const int16_t shapeType = type;
        fInterfaces.Register(iid, [this, shapeType] {
            struct Shape : IShapeSizes {
                Shape(hostdoc::HostDrawing& d, int16_t t) : drawing(d), type(t) {}
                int32_t GetHeight(MCObjectHandle object, double& height) override
                {
                    WorldRect r;
                    if (drawing.GetObjectType(object) != type || !drawing.GetRectangle(object, r))
                        return 1;
                    height = std::abs(r.Height());
                    return 0;
                }
                int32_t GetWidth(MCObjectHandle object, double& width) override
                {
                    WorldRect r;
                    if (drawing.GetObjectType(object) != type || !drawing.GetRectangle(object, r))
                        return 1;
                    width = std::abs(r.Width());
                    return 0;
                }
                int32_t GetOrigin(MCObjectHandle object, WorldPt& origin) override
                {
                    WorldPt direction;
                    return drawing.GetObjectType(object) == type && drawing.GetShapeFrame(object, origin, direction) ? 0 : 1;
                }
                int32_t GetDirection(MCObjectHandle object, WorldPt& direction) override
                {
                    WorldPt origin;
                    return drawing.GetObjectType(object) == type && drawing.GetShapeFrame(object, origin, direction) ? 0 : 1;
                }
                int32_t GetCornerDiameters(MCObjectHandle object, double& alongX, double& alongY) override
                {
                    return drawing.GetObjectType(object) == type && drawing.GetCornerDiameters(object, alongX, alongY) ? 0 : 1;
                }
                hostdoc::HostDrawing& drawing;
                int16_t type;
            };
            return std::make_shared<Shape>(*fDrawing, shapeType);
        });
    }
    fInterfaces.Register(IID_ApplicationFolders,
                         [this] { return std::make_shared<HostApplicationFolders>(fEnvironment); });
    fInterfaces.Register(IID_FolderIdentifier, [this] { return std::make_shared<HostFolderIdentifier>(fEnvironment); });
    fInterfaces.Register(IID_FileIdentifier, [this] { return std::make_shared<HostFileIdentifier>(fEnvironment); });
    fInterfaces.Register(IID_RawFile, [] { return std::make_shared<HostRawFile>(); });
    fInterfaces.Register(IID_XMLFile, [] { return std::make_shared<HostXMLFile>(); });
    fInterfaces.Register(IID_WorkspaceFile, [this] { return fWorkspaces.NewWorkspaceFile(); });
    fInterfaces.Register(IID_WorkspaceItemIdentifiers, [this] { return fWorkspaces.NewIdentifiers(); });
    fInterfaces.Register(IID_PythonScript, [this] { return fPythonScripts.NewInterface(); });
    fChoosers.SetHost(this);
    fInterfaces.Register(IID_FileChooser, [this] { return fChoosers.NewFileChooser(); });
    fInterfaces.Register(IID_FolderChooser, [this] { return fChoosers.NewFolderChooser(); });
    fInterfaces.Register(IProgressTexts::kIID, [this] {
        struct Texts : IProgressTexts {
            explicit Texts(HostApplication& application) : application(application) {}
            void SetProgressText(const TXString& text, int16_t kind) override { application.progressTexts.emplace_back(text, kind); }
            HostApplication& application;
        };
        return std::make_shared<Texts>(fApplication);
    });
    fInterfaces.Register(IPluginResources::kIID, [this] { return std::shared_ptr<IVWUnknown>(fPluginResources); });
}

HeadlessHost::~HeadlessHost()
{
    filing::ResetDuplicateScript(fEnvironment);
    if (GetInstalledHost() == this)
        InstallHost(nullptr);
}

std::shared_ptr<IVWUnknown> HeadlessHost::QueryInterface(VWIID iid)
{
    return fInterfaces.Create(iid);
}

void HeadlessHost::RegisterInterface(VWIID iid, std::function<std::shared_ptr<IVWUnknown>()> factory)
{
    fInterfaces.Register(iid, std::move(factory));
}

IHostDocument& HeadlessHost::Document() { return *fDrawing; }
IHostRecords& HeadlessHost::Records() { return *fDrawing; }
IHostClasses& HeadlessHost::Classes() { return *fDrawing; }
IHostResources& HeadlessHost::Resources() { return *fDrawing; }
IHostTraversal& HeadlessHost::Traversal() { return *fDrawing; }
IHostUndo& HeadlessHost::Undo() { return *fDrawing; }
IHostPluginObjects& HeadlessHost::PluginObjects() { return *fDrawing; }

bool HostApplication::GetPreference(int16_t number, int16_t& value)
{
    const auto it = preferences.find(number);
    if (it == preferences.end())
        return false;
    value = it->second;
    return true;
}

bool HostApplication::SetPreference(int16_t number, int16_t value)
{
    const auto it = preferences.find(number);
    if (it == preferences.end())
        return false;
    it->second = value;
    preferenceChanges.emplace_back(number, value);
    return true;
}

int HeadlessHost::SendDocumentNotification(uint32_t code) { return fDrawing->SendUpdateSupportNotification(code); }

bool HostApplication::SetProgramVariable(int16_t variable, int32_t value)
{
    programVariables[variable] = value;
    return true;
}

bool HostApplication::GetProgramVariable(int16_t variable, int32_t& value)
{
    auto it = programVariables.find(variable);
    if (it == programVariables.end() && variable == ProgramVariable::kRenderingSupport) {
        // Rendering support follows the rendering module unless set.
        value = renderingModuleAvailable ? 1 : 0;
        return true;
    }
    if (it == programVariables.end())
        return false;
    value = it->second;
    return true;
}

int32_t HostApplication::SendHostRequest(int32_t request, void* buffer, size_t bytes)
{
    const auto* begin = static_cast<const uint8_t*>(buffer);
    requests.push_back({request, buffer ? std::vector<uint8_t>(begin, begin + bytes) : std::vector<uint8_t>()});
    return 1;
}

int32_t HostApplication::RunHostCommand(const TXString& name, int32_t subItem)
{
    commandsRun.push_back(name);
    const int32_t result = [&] {
        if (name == kAddSurfaceCommand || name == kClipSurfaceCommand)
            return combineSurfaces ? combineSurfaces(name == kClipSurfaceCommand) : MenuCommandResult::kMenuNotFound;
        if (name == kCloseDocumentCommand)
            return CloseActiveDocument() ? MenuCommandResult::kNoError : MenuCommandResult::kItemDisabled;
        if (name == kConvertToGroupCommand)
            return convertToGroups ? convertToGroups() : MenuCommandResult::kNoError;
        if (knownCommands.count(name.bytes()))
            return MenuCommandResult::kNoError;
        if (name != "Decompose")
            return MenuCommandResult::kMenuNotFound;
        if (decomposeResult != MenuCommandResult::kNoError)
            return decomposeResult;
        return decompose ? decompose() : MenuCommandResult::kNoError;
    }();
    commandRuns.push_back({name, subItem, result});
    return result;
}
