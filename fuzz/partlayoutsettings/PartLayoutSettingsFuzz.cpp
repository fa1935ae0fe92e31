// The part layout settings file and a part origin file of any bytes: the input up to its first NUL byte
// is "PartLayoutSettings.txt", the rest the origin file. Nothing breaks, every origin code is one of the
// four, and a file that cannot give a value gives the default.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/LWDatei.h"
#include "sdk/NativePath.h"
#include "tools/PartLayoutSettings.h"

namespace {

bool IsOriginCode(int16_t code) { return code >= kOriginBackLeft && code <= kOriginFrontRight; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path& folder = lwfuzz::HostFolder("lw-partlayoutsettings-fuzz");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const size_t split = bytes.find('\0');
  const std::string settings = bytes.substr(0, split);
  const std::string origins = split == std::string::npos ? std::string() : bytes.substr(split + 1);
  const std::filesystem::path settingsFile = folder / "PartLayoutSettings.txt";
  const std::filesystem::path originFile = folder / "Origin.txt";
  LW_FUZZ_CHECK(lwfuzz::WriteInput(settingsFile, settings.data(), settings.size()));
  LW_FUZZ_CHECK(lwfuzz::WriteInput(originFile, origins.data(), origins.size()));

  DialogPreferencesReader preferences;
  preferences.Open(NativePath::FromNative(settingsFile.string()));
  const PartLayoutSettingsData s = ReadPartLayoutSettings(preferences);
  LW_FUZZ_CHECK(IsOriginCode(s.firstOriginCode) && IsOriginCode(s.secondOriginCode));
  if (settings.find("PartOrigin") == std::string::npos)
    LW_FUZZ_CHECK(s.partOrigin.IsEmpty() && s.firstOriginCode == kOriginFrontLeft);

  for (int field = 0; field <= 3; ++field) {
    LWDatei file;
    file.SuppressAlerts();
    file.Open(NativePath::FromNative(originFile.string()));
    const int16_t code = PartOriginCodeOfFile(file, field);
    LW_FUZZ_CHECK(IsOriginCode(code));
    if (origins.find("72") == std::string::npos)
      LW_FUZZ_CHECK(code == kOriginFrontLeft);
  }
  return 0;
}
