// Any plinth preset read into a unit: the record's keys, the leveller fitting from the sample catalogue
// and the sides-to-bottom flag. The plinth keeps at most one leveller record, every corner code stays a
// stored 16-bit value, and the record written and read again is the same.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>

#include "../support/FuzzCheck.h"
#include "../support/CatalogueFolder.h"
#include "../support/ScratchFile.h"
#include "core/files/LWFileReader.h"
#include "core/files/ProgramFolders.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "model/unit/FittingList.h"
#include "host/HeadlessHost.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/NativePath.h"
#include "model/unit/PlinthModel.h"

namespace {

const std::filesystem::path& Folder() { return lwfuzz::CatalogueFolder("lw-plinthpreset-fuzz"); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path path = Folder() / "plinth.txt";
    if (!lwfuzz::WriteInput(path, data, size))
        return 0;
    LWFileReader reader(NativePath::FromNative(path.string()), false);
    if (!reader.IsLoaded())
        return 0;

    static CabinetUnit* unit = new CabinetUnit(false);
    PlinthRecord& record = *unit->GetPlinthModel()->GetRecord();
    record = PlinthRecord();
    record.ReadPreset(reader, unit);
    FittingList& list = unit->GetFittings()->GetList();
    LW_FUZZ_CHECK(list.CountMatching(PlinthModel::kComponentCode, PlinthModel::kComponentId, ' ') <= 1);
    LW_FUZZ_CHECK(record.GetPlinthCentreCount() >= 0);

    std::optional<DataObject> stored = unit->GetPlinthModel()->CreateDataObject();
    if (stored) {
        PlinthModel again(nullptr, false);
        again.ReadRecord(*stored);
        // Only the corner codes outside 0 to 5 are repaired on reading.
        PlinthRecord expected = record;
        expected.RepairCornerCodes(PlinthRecord::kVersion);
        LW_FUZZ_CHECK(std::memcmp(&expected, again.GetRecord(), sizeof expected) == 0);
    }
    return 0;
}
