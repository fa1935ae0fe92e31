// Any front-design preset through the front editor's preferences over the sample catalogue: the plain
// keys, the connectors of the partition and of both ends of fixed shelves, stops and stretchers, the
// older single-side sets and the numbered shelf fittings. Every template record belongs to the front
// division (component FAUF, id -1) and names an article; the texts keep their limits. Then the same text
// through every page of the preferences dialog (with Shift and Alt, so the colours page too): what the
// pages write as a preset is read by a fresh dialog and written again byte for byte the same.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/CatalogueFolder.h"
#include "../support/ScratchFile.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "fittings/lists/FittingTemplateList.h"
#include "host/HeadlessHost.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditPrefDialogLW.h"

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

ui::UserInterface& Ui()
{
    // Installed once into the catalogue folder's host; never destroyed, like that host.
    static ui::UserInterface* ui = &ui::InstallUserInterface(dynamic_cast<HeadlessHost&>(Host()));
    return *ui;
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The preset read into every page of a fresh dialog, then the pages written as a preset.
void ReadThenWrite(const std::filesystem::path& from, const std::filesystem::path& to)
{
    CabinetUnit unit;
    FrontEditPrefDialogLW dialog(GetInstalledHost(), nullptr, &unit, false);
    bool ran = false;
    Ui().driver().expect("FrontEditPrefDialogLW", [&](ui::Session& s) {
        ran = true;
        LWFileReader reader(NativePath::FromNative(from.string()), false);
        if (reader.IsLoaded())
            dialog.ReadPreferences(reader, CTabbedDialog::AllTabs{});
        LWFileWriter writer;
        LW_FUZZ_CHECK(writer.Open(NativePath::FromNative(to.string())) == 0);
        dialog.WritePreferences(writer, CTabbedDialog::AllTabs{});
        LW_FUZZ_CHECK(writer.Close());
        s.cancel();
    });
    ModifierKeys& keys = Host().Environment().modifierKeys;
    keys.shift = keys.option = true;
    dialog.DoModal();
    keys = {};
    LW_FUZZ_CHECK(ran);
    LW_FUZZ_CHECK(Ui().driver().TakeFailures().empty());
}

void CheckPagesRoundTrip(const std::filesystem::path& input)
{
    const std::filesystem::path first = Folder() / "pages-first.txt", second = Folder() / "pages-second.txt";
    ReadThenWrite(input, first);
    ReadThenWrite(first, second);
    LW_FUZZ_CHECK(ReadAll(first) == ReadAll(second));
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
    CheckPagesRoundTrip(path);
    return 0;
}
