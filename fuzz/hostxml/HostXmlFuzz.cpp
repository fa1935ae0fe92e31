// The host's XML reader on any bytes: a document that reads is written again, and what is written reads
// back into the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "host/xml/HostXMLFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XMLElement root;
  if (!hostxml::Parse(std::string(reinterpret_cast<const char*>(data), size), root))
    return 0;
  const std::string written = hostxml::Serialize(root);
  XMLElement again;
  LW_FUZZ_CHECK(hostxml::Parse(written, again));
  LW_FUZZ_CHECK(hostxml::Serialize(again) == written);
  return 0;
}
