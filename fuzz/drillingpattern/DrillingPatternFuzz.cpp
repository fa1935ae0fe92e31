// Drilling-pattern files through a recording listener, and through a pattern object of the drawing
// whose listener makes one child drilling per line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "fittings/lists/DrillingPatternFile.h"
#include "hostobjects/pio/PIOBase.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/NativePath.h"

namespace {

struct Listener : NCDrillingPatternFileListener {
    size_t drillings = 0;
    size_t bad = 0;
    size_t missing = 0;
    bool OnDrilling(double, double, double diameter, double depth, bool punch) override
    {
        // A centre punch is one of the two punch forms or a line marked by a negative index.
        LW_FUZZ_CHECK(!punch || depth == CentrePunchDepth() || IsCentrePunch(diameter, depth));
        ++drillings;
        return true;
    }
    void OnFileNotOpened() override { ++missing; }
    void OnBadLine() override { ++bad; }
};

// A pattern object named "fuzz" with chain dimensions both ways, and the path its file is read from.
MCObjectHandle PatternObject(std::string& path)
{
    static std::string file;
    static MCObjectHandle pattern = [] {
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        file = NativePath::ToNative(GetDataFilePath(GetNameString(kNameFittings) + "\\" +
                                                    GetNameString(kNameDrillingPatterns) + "\\fuzz.txt"));
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
        MCObjectHandle h = Host().PluginObjects().CreatePluginObject("LW NC Drilling Pattern", WorldPt(0, 0), 0);
        PIOBaseHandler p(h);
        p.SetText("BohrBildTyp", "fuzz");
        p.SetText("TypBemassung", "Chain Dimension");
        p.SetBool("ShowXBemassung", true);
        p.SetBool("ShowYBemassung", true);
        p.SetBool("XSpiegeln", true);
        p.SetReal("AbstandBemassung", 10);
        return h;
    }();
    path = file;
    return pattern;
}

size_t Members(MCObjectHandle container, int16_t type)
{
    size_t n = 0;
    for (MCObjectHandle m = Host().Document().FirstMember(container); m; m = Host().Document().NextObject(m))
        n += Host().Document().GetObjectType(m) == type;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (lwfuzz::HostFolder("lw-drillingpattern-fuzz") / "pattern.txt").string();
  if (!lwfuzz::WriteInput(path, data, size))
    return 0;
  Listener listener;
  Listener withRows;
  withRows.AddDiameterDepth(8, 12);
  withRows.AddDiameterDepth(35, 13);
  const bool read = ReadDrillingPatternPath(NativePath::FromNative(path), &listener);
  ReadDrillingPatternPath(NativePath::FromNative(path), &withRows);
  // A file that cannot be read (an empty one) is reported once and delivers nothing.
  LW_FUZZ_CHECK(read == (listener.missing == 0));
  LW_FUZZ_CHECK(listener.missing <= 1 && (read || listener.drillings + listener.bad == 0));
  std::remove(path.c_str());

  // Every call comes from one line.
  size_t lines = 1;
  for (size_t i = 0; i < size; ++i)
    lines += data[i] == '\n' || data[i] == '\r';
  LW_FUZZ_CHECK(listener.drillings + listener.bad <= lines);
  LW_FUZZ_CHECK(listener.drillings == withRows.drillings);

  // The pattern object: one child per drilling, replaced at every reset; an unreadable file is its label.
  std::string objectPath;
  MCObjectHandle pattern = PatternObject(objectPath);
  LW_FUZZ_CHECK(pattern != nullptr);
  if (!lwfuzz::WriteInput(objectPath, data, size))
    return 0;
  Host().Document().ResetObject(pattern);
  Host().Document().ResetObject(pattern);
  LW_FUZZ_CHECK(Members(pattern, ObjectType::kPluginObject) == listener.drillings);
  LW_FUZZ_CHECK(read || Members(pattern, ObjectType::kText) == 1);
  std::remove(objectPath.c_str());
  return 0;
}
