// Drawing files: whatever loads saves to a file that loads again to the same drawing, and the NC machining
// collector reads every group of it without changing the drawing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "LWNCBoards/NCMachiningCollector.h"
#include "LWNCBoards/NCWerkstueck.h"
#include "LWNCBoards/NCWorkpieceSearch.h"
#include "core/Singleton.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

std::filesystem::path Folder() { return lwfuzz::ScratchFolder("lw-fuzz-drawing"); }

// Every group below the object, symbol definitions entered once each.
void CollectGroups(MCObjectHandle object, std::vector<MCObjectHandle>& groups, std::vector<MCObjectHandle>& seen)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = doc.FirstMember(object); m; m = doc.NextObject(m)) {
        const int16_t type = doc.GetObjectType(m);
        if (type == ObjectType::kGroup)
            groups.push_back(m);
        MCObjectHandle holder = m;
        if (type == ObjectType::kSymbol) {
            holder = doc.GetSymbolDefinition(m);
            if (!holder)
                continue;
        }
        bool known = false;
        for (MCObjectHandle s : seen)
            known = known || s == holder;
        if (known)
            continue;
        seen.push_back(holder);
        CollectGroups(holder, groups, seen);
    }
}

void CollectEveryGroup(const std::string& path)
{
    HeadlessHost& host = lwfuzz::EmptyDrawing();
    std::string error;
    if (!LoadDrawing(host.drawing(), path, error))
        return;
    ResetSingletonRegistry();
    std::vector<MCObjectHandle> groups, seen;
    for (MCObjectHandle layer = Host().Classes().FirstLayer(); layer; layer = Host().Document().NextObject(layer))
        CollectGroups(layer, groups, seen);
    const std::string before = DumpDrawing(host.drawing());
    for (MCObjectHandle group : groups) {
        HasSingleNCWorkpiece(group);
        NCMachiningCollector collector(group);
        collector.GetWorkpieceObjectID();
        if (std::unique_ptr<NCWerkstueck> workpiece = collector.BuildWorkpiece())
            LW_FUZZ_CHECK(workpiece->GetMachiningCount() >= 0);
    }
    // The placed copies of symbols and multi drillings are gone again.
    LW_FUZZ_CHECK(DumpDrawing(host.drawing()) == before);
    DestroyAllSingletons();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string in = (Folder() / "in.lwd").string(), out = (Folder() / "out.lwd").string();
    LW_FUZZ_CHECK(lwfuzz::WriteInput(in, data, size));
    hostdoc::HostDrawing first;
    std::string error;
    if (!LoadDrawing(first, in, error)) {
        LW_FUZZ_CHECK(!error.empty());
        return 0;
    }
    const std::string dump = DumpDrawing(first);
    // A drawing that loaded always saves, and its own file loads back to the same tree.
    LW_FUZZ_CHECK(SaveDrawing(first, out, error));
    hostdoc::HostDrawing second;
    LW_FUZZ_CHECK(LoadDrawing(second, out, error));
    LW_FUZZ_CHECK(DumpDrawing(second) == dump);
    CollectEveryGroup(in);
    return 0;
}
