// The plug-in's resource file as the headless host reads it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "../support/FuzzCheck.h"
#include "host/HostPluginResources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<PluginResourceMap> resources = ParsePluginResourceFile(bytes);
  if (!resources)
    return 0;
  // Written again it reads back the same; every entry's bytes lay inside the input.
  size_t total = 0;
  for (const auto& entry : *resources)
    total += entry.second.size() + 10;
  LW_FUZZ_CHECK(total <= size);
  LW_FUZZ_CHECK(ParsePluginResourceFile(FormatPluginResourceFile(*resources)) == resources);
  return 0;
}
