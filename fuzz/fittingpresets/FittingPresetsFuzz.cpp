// Any preset file through the cover caps' four-corner and element loaders and the numbered loader, into a
// fitting list on the sample catalogue. Every record added names an article, has a kind the loaders asked
// for, and no more records come in than entries were read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "core/LWFileReader.h"
#include "core/ProgramFolders.h"
#include "database/SQLTableList.h"
#include "database/SQLiteDB.h"
#include "fittings/BeschlaegePresets.h"
#include "fittings/FittingList.h"
#include "fittings/services/FittingRecord.h"
#include "host/HeadlessHost.h"
#include "sdk/NativePath.h"

namespace {

const std::filesystem::path& Folder()
{
    // Never destroyed: the host and the catalogue stay until the process ends.
    static const std::filesystem::path folder = [] {
        const std::filesystem::path root = lwfuzz::ScratchFolder("lw-fittingpresets-fuzz");
        auto* host = new HeadlessHost;
        host->Environment().programFolder = LW_SAMPLE_PROGRAM_FOLDER;
        host->Environment().userFolder = root.string() + "/";
        host->Environment().currentFolder = root.string() + "/";
        InstallHost(host);
        const std::filesystem::path data = root / "data";
        std::filesystem::create_directories(data);
        StoreProgramFolders(NativePath::FromNative(data.string()), NativePath::FolderFromNative(data.string()), false,
                            true);
        ResetSQLTableClasses();
        SQLiteDB::Instance();
        return root;
    }();
    return folder;
}

constexpr uint32_t kBack = MakeTag('R', 'U', 'E', 'W');

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path path = Folder() / "preset.txt";
    if (!lwfuzz::WriteInput(path, data, size))
        return 0;
    LWFileReader reader(NativePath::FromNative(path.string()), false);
    if (!reader.IsLoaded())
        return 0;

    FittingList list;
    AbdeckkappenPresetLoader caps(reader, list);
    caps.LoadFourCorners();
    LW_FUZZ_CHECK(list.GetCount() <= 4);
    caps.SetElementKeys("CapArtNr", "CapCount", "AbdeckkappenBestellNr", "AbdeckkappenLieferant");
    caps.LoadForElement('n', kBack, 1, "NTL");
    caps.LoadForElement('o', kBack, 1, "NTR");
    LW_FUZZ_CHECK(list.GetCount() <= 6);

    BeschlaegePresetLoader numbered(reader, list);
    numbered.SetNumberedKeys({"ArtNr", "Anzahl", "Seite", "BestellNr", "Lieferant"});
    for (int32_t number = 0; number < 3; ++number)
        for (const int16_t kind : {int16_t(1), int16_t(2), int16_t(7), int16_t(17)})
            numbered.LoadNumbered(kBack, 2, "x", kind, number);
    LW_FUZZ_CHECK(list.GetCount() <= 6 + 12);

    for (int16_t i = 0; i < list.GetCount(); ++i) {
        const FittingRecord& record = *list.GetAt(i);
        LW_FUZZ_CHECK(!record.GetArticleId().IsEmpty());
        const int16_t kind = record.GetFittingKind();
        LW_FUZZ_CHECK(kind == 1 || kind == 2 || kind == 7 || kind == 17);
        LW_FUZZ_CHECK(record.GetOrderNumber().GetLength() < 32 && record.GetSupplier().GetLength() < 32);
    }
    return 0;
}
