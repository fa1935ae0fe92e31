// The companion program's result reading and its configuration reading on any bytes: a result either
// reads with at most one file per element of "files" or answers its code; a configuration answers 1 or
// -87, and when it reads, its parameter file name stays below the settings folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "core/files/FileOperations.h"
#include "host/xml/HostXMLFile.h"
#include "sdk/NativePath.h"
#include "shop/CompanionProgram.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = lwfuzz::HostFolder("companionresult");
  const std::string text(reinterpret_cast<const char*>(data), size);
  BrowserRun run;
  XMLElement root;
  if (hostxml::Parse(text, root)) {
    const int32_t code = run.ParseResult(root);
    LW_FUZZ_CHECK(code == kCompanionNoError || code == kCompanionUnknownResultFormat);
    // The host keeps every alert: a long run must not keep them all.
    static_cast<HeadlessHost&>(Host()).alerts().ClearRecords();
    if (code == kCompanionNoError) {
      size_t files = 0;
      for (const XMLElement& child : root.children)
        if (child.name.EqualNoCase("files"))
          files = child.children.size();
      LW_FUZZ_CHECK(run.Results().size() <= files);
    }
  }
  const std::filesystem::path config = folder / "cfgxapp.xml";
  LW_FUZZ_CHECK(lwfuzz::WriteInput(config, data, size));
  LWAppHandlerWin handler(kCompanionApplication);
  const int32_t code = handler.ReadApplicationConfig(NativePath::FromNative(config.string()), kCompanionApplication);
  LW_FUZZ_CHECK(code == kCompanionNoError || code == kCompanionXMLError);
  if (code == kCompanionNoError)
    LW_FUZZ_CHECK(IsSafeRelativePath(handler.ParameterFileName()));
  return 0;
}
