/*
 * Takes one run from the arguments to its exit code. The preferences name the default workspace;
 * the user's file of that name is backed up and patched, or else the program's file serves as the
 * source, and the result goes to the user's folder either way. RunPatcher initialises the XML
 * library, calls PatchDefaultWorkspace and terminates the library afterwards. The parsed documents
 * are locals of that inner function, so they are gone before the library is.
 */
#include "PatchRun.h"

#include <cstdio>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLString.hpp>

#include "FileCopy.h"
#include "WorkspaceMenus.h"
#include "XmlFiles.h"

using namespace xercesc;

// argc counts the program's name, so 4 means three arguments. With argc 6, argv[3] to argv[5] are
// taken and the earlier ones ignored.
RunSettings TakeRunSettings(int argc, const char* const argv[])
{
    RunSettings settings;
    if (argc >= 4) {
        settings.preferencesFile = argv[argc - 3];
        settings.userWorkspaceFolder = argv[argc - 2];
        settings.programWorkspaceFolder = argv[argc - 1];
    }
    return settings;
}

bool ComposePath(std::string& path, const std::string& folder, const std::string& name, const char* suffix)
{
    // The separator goes in even after a folder that ends in one; a doubled one does no harm.
    path = folder + "/" + name + suffix;
    // The path is filled in even when it is too long, so that the caller can print it.
    return path.size() <= 1023;
}

namespace {

// The default workspace's name from the preferences; sets `result` to 4 when there is none to use.
std::string DefaultWorkspaceName(DOMDocument* preferences, const std::string& path, std::ostream& err, int& result)
{
    XMLCh* tag = XMLString::transcode("defaultWorkspace");
    DOMNode* element = preferences->getElementsByTagName(tag)->item(0);
    XMLString::release(&tag);
    if (!element) {
        err << "No defaultWorkspace element in <" << path << ">\n";
        result = kNoDefaultWorkspace;
        return std::string();
    }
    // An empty element has no child, and a child that is itself an element has a null value; both
    // end as a missing name.
    DOMNode* first = element->getFirstChild();
    const XMLCh* value = first ? first->getNodeValue() : nullptr;
    if (!value) {
        result = kNoDefaultWorkspace;
        return std::string();
    }
    std::string name = NarrowText(value).str();
    // The name becomes part of a path: it may only name a file in the workspace folders.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos
        || name.find("..") != std::string::npos) {
        err << "Default Workspace name refused, it is not a plain file name: " << name << "\n";
        result = kNoDefaultWorkspace;
        return std::string();
    }
    return name;
}

// Steps 3 to 11 of a run, between the initialisation and the termination of the library.
int PatchDefaultWorkspace(const RunSettings& settings, std::ostream& err)
{
    // Becomes kBackupFailed when the backup fails, which does not stop the run: the workspace is
    // still patched, and 3 is returned at the end unless a later step returns a code of its own.
    int result = 0;
    std::string name, target, source;
    {
        // Lives only in this block: the three strings above are all that the rest of the run needs
        // from the preferences.
        ParsedDocument preferences(err);
        ParseXmlFile(preferences, settings.preferencesFile, err);
        if (!preferences.Succeeded())
            return kPreferencesUnreadable;
        name = DefaultWorkspaceName(preferences.document, settings.preferencesFile, err, result);
        if (result == kNoDefaultWorkspace)
            return result;

        err << "Default Workspace " << name << "\n";
        if (!ComposePath(target, settings.userWorkspaceFolder, name, ".vww")) {
            err << "Path longer than 1023 characters: " << target << "\n";
            return kWriteFailed;
        }
        // Opening the file is the test for a user's own workspace. Without one there is nothing to
        // back up, and `target` still names the user's folder.
        if (FILE* existing = std::fopen(target.c_str(), "r")) {
            std::fclose(existing);
            std::string backup;
            if (!ComposePath(backup, settings.userWorkspaceFolder, name, "-PLBackup.vww")) {
                err << "Path longer than 1023 characters: " << backup << "\n";
                result = kBackupFailed;
            } else if (!CopyWholeFile(target, backup, err)) {
                result = kBackupFailed;
            }
            source = target;
        } else if (!ComposePath(source, settings.programWorkspaceFolder, name, ".vww")) {
            err << "Path longer than 1023 characters: " << source << "\n";
            return kWorkspaceUnreadable;
        }
    }
    err << "Default Workspace found @ <" << source << ">\n";

    ParsedDocument workspace(err);
    ParseXmlFile(workspace, source, err);
    if (!workspace.Succeeded())
        return kWorkspaceUnreadable;
    // Leaves before anything is written, so a patched workspace is not patched a second time.
    if (!WorkspaceNeedsPatch(workspace.document, err))
        return kAlreadyPatched;

    // Tested before the injection, so that a workspace without its menu elements ends with a
    // message naming the element.
    const std::string missing = MissingMenuElement(workspace.document);
    if (!missing.empty()) {
        err << "Workspace has no " << missing << " element: <" << source << ">\n";
        return kWorkspaceUnreadable;
    }
    try {
        MenuInjector(workspace.document, err);
    } catch (const DOMException& e) {
        // A menu element that came from an entity cannot be changed.
        err << "\n" << "DOM Error during patching: '" << source << "'\n"
            << "DOMException code is:  " << e.code << "\n";
        // The document may be half changed by now; returning here keeps it from being written.
        return kWorkspaceUnreadable;
    }
    err << "Patched Workspace will be created @ <" << target << ">\n";
    // `source` and `target` differ when the program's workspace was read: that file stays as it
    // was, and a new one appears in the user's folder.
    if (!WriteXmlFile(workspace.implementation, workspace.document, target, err))
        return kWriteFailed;
    return result;
}

}  // namespace

int RunPatcher(int argc, const char* const argv[], std::ostream& err, XmlInitialiser initialise)
{
    const RunSettings settings = TakeRunSettings(argc, argv);
    err << "preferencesFile - " << settings.preferencesFile << "\n";
    err << "userWorkspaceFolder - " << settings.userWorkspaceFolder << "\n";
    err << "programWorkspaceFolder - " << settings.programWorkspaceFolder << "\n";

    // A null `initialise` selects InitialiseXml. When initialisation throws, the run ends without
    // TerminateXml.
    try {
        (initialise ? initialise : InitialiseXml)("en_US");
    } catch (const XMLException& e) {
        err << "Error during initialization! :\n" << NarrowText(e.getMessage()) << "\n";
        return kXmlInitialisationFailed;
    }
    const int result = PatchDefaultWorkspace(settings, err);
    TerminateXml();
    return result;
}
