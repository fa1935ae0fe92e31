// Any front-design preset through the front editor's preferences over the sample catalogue: the plain
// keys, the connectors of the partition and of both ends of fixed shelves, stops and stretchers, the
// older single-side sets and the numbered shelf fittings. Every template record belongs to the front
// division (component FAUF, id -1) and names an article; the texts keep their limits.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "../support/FuzzCheck.h"
#include "../support/CatalogueFolder.h"
#include "../support/ScratchFile.h"
#include "core/LWFileReader.h"
#include "core/ProgramFolders.h"
#include "database/SQLTableList.h"
#include "database/SQLiteDB.h"
#include "fittings/FittingTemplateList.h"
#include "host/HeadlessHost.h"
#include "sdk/NativePath.h"
#include "unitdialogs/FELWPreferences.h"

namespace {

const std::filesystem::path& Folder() { return lwfuzz::CatalogueFolder("lw-frontpreferences-fuzz"); }

void CheckTemplates(const FittingTemplateList& list, int limit)
{
    LW_FUZZ_CHECK(list.GetCount() <= limit);
    for (int i = 0; i < list.GetCount(); ++i) {
        const FittingRecord& r = list.GetAt(i);
        LW_FUZZ_CHECK(r.GetComponentCode() == MakeTag('F', 'A', 'U', 'F') && r.GetComponentId() == -1);
        LW_FUZZ_CHECK(!r.GetArticleId().IsEmpty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path path = Folder() / "preset.txt";
    if (!lwfuzz::WriteInput(path, data, size))
        return 0;
    LWFileReader reader(NativePath::FromNative(path.string()), false);
    FELWPreferences& prefs = *FELWPreferences::Instance();
    prefs.ClearPartitionFittings();
    prefs.ClearShelfFittings();
    prefs.ClearFixedShelfFittings();
    prefs.ClearStopFittings();
    prefs.ClearStretcherFittings();
    prefs.Read(reader);

    // One record of each of five kinds per side: four sides of the partition, two ends of the others.
    CheckTemplates(prefs.GetPartitionFittings(), 5 * 4);
    CheckTemplates(prefs.GetFixedShelfFittings(), 5 * 2);
    CheckTemplates(prefs.GetStopFittings(), 5 * 2);
    CheckTemplates(prefs.GetStretcherFittings(), 5 * 2);
    CheckTemplates(prefs.GetShelfFittings(), 3 * 1000);
    LW_FUZZ_CHECK(prefs.GriffName.GetLength() <= size_t(FELWPreferences::kHandleNameLength));
    for (const TXString* name : {&prefs.MittelseiteMaterialName, &prefs.FachbodenMaterialName,
                                 &prefs.KonstrBodenMaterialName, &prefs.SchlagleisteMaterialName,
                                 &prefs.TraversMaterialName})
        LW_FUZZ_CHECK(name->GetLength() <= size_t(FELWPreferences::kPartKindNameLength));
    return 0;
}
