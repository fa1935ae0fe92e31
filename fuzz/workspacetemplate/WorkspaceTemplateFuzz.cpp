// A workspace template applied to a small workspace of the headless host: whatever elements, names,
// numbers and nesting it holds, the workspace it leaves saves and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/HostFolder.h"
#include "host/xml/HostXMLFile.h"
#include "sdk/IHost.h"
#include "sdk/IWorkspaceFile.h"
#include "sdk/IXMLFile.h"
#include "sdk/NativePath.h"
#include "tools/WorkspacePatcher.h"

namespace {

// Tag names tie the parts together: MenuBar names m, which Menus defines, and that menu lists i,
// which MenuItems defines with ID 101.
const char* const kWorkspace =
    "<Workspace><Name>W</Name><MenuBar><m/></MenuBar>"
    "<Menus><m><DisplayName>File</DisplayName><MenuItems><i/></MenuItems></m></Menus>"
    "<MenuItems><i><ResourceManagerID>101</ResourceManagerID><UniversalName>open</UniversalName></i></MenuItems>"
    "<Palettes><p><Name>shop tools</Name><ToolSets/></p></Palettes></Workspace>";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = lwfuzz::HostFolder("lw-fuzz-workspacetemplate") / "W.vww";
  XMLElement root;
  // The input is the template, not the workspace; one that fails to parse or declares a type ends
  // here, before the workspace file is written.
  if (hostxml::Read(std::string(reinterpret_cast<const char*>(data), size), root) != 0 || root.asRead.declaresType)
    return 0;
  // Written anew for each input, since the run below may save its result over the same path.
  LW_FUZZ_CHECK(lwfuzz::WriteInput(file, kWorkspace, std::char_traits<char>::length(kWorkspace)));
  const TXString path = NativePath::FromNative(file.string());
  auto workspace = QueryHostInterface<IWorkspaceFile>();
  LW_FUZZ_CHECK(workspace && workspace->Open(path, 0) == 0);
  WorkspacePatcher patcher(NativePath::FolderFromNative(file.parent_path().string()), path, TXString("\\nowhere\\"));
  patcher.ApplyTemplate(root, *workspace);
  TXString text;
  // Taken before saving, as the reference for the text read back below.
  LW_FUZZ_CHECK(workspace->GetText(text) == 0);
  const int saved = workspace->Save(TXString());
  // Closed before the result is looked at, so a refused save, which is an accepted outcome, also
  // leaves the workspace closed.
  workspace->Close();
  if (saved != 0)
    return 0;
  // Opening the path again makes the second text come from the saved file, not from the patched
  // state in memory.
  LW_FUZZ_CHECK(workspace->Open(path, 0) == 0);
  TXString again;
  LW_FUZZ_CHECK(workspace->GetText(again) == 0);
  LW_FUZZ_CHECK(again.bytes() == text.bytes());
  workspace->Close();
  return 0;
}
