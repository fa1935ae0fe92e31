// Any text as a back preset and as a scribes preset: into the back and scribes records and the back's
// fittings, and into the back, plinth and scribes dialogs' pages as their preset popups load it. The records stored and read
// again are byte-equal, a kind stays within 1 to 7, the fittings saved as a preset and loaded again are
// the same records, and the connector page keeps only the letters 'a' and 'i' and its fittings within
// the ten positions.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/CatalogueFolder.h"
#include "../support/ScratchFile.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "host/HeadlessHost.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/NativePath.h"
#include "model/unit/BackFittingsPresets.h"
#include "unitdialogs/back/BackDialogNew.h"
#include "model/unit/BackModel.h"
#include "unitdialogs/back/CBackBoringTab.h"
#include "unitdialogs/scribes/CBlendenKranzTab.h"
#include "unitdialogs/scribes/CBlendenLeistenTab.h"
#include "model/unit/CabinetUnit.h"
#include "ui/UserInterface.h"
#include "model/unit/FillingsModel.h"
#include "unitdialogs/scribes/CBlendenDSTab.h"
#include "unitdialogs/scribes/FillingsDialogLW.h"
#include "unitdialogs/plinth/PlinthDialogLW.h"
#include "unitdialogs/interior/CBoringTab.h"
#include "unitdialogs/interior/CBeschlaegeTab.h"
#include "unitdialogs/main/CCaseTab.h"
#include "unitdialogs/main/CFaceFrameTab.h"
#include "unitdialogs/interior/CStretcherTab.h"
#include "../../tests/unitdialogs/InsideTestDialog.h"

namespace {

constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');

const std::filesystem::path& Folder() { return lwfuzz::CatalogueFolder("lw-unitpresets-fuzz"); }

template <class Model>
void CheckStoredEqual(Model& model, int32_t size)
{
    CADObjectGroup owner;
    model.SaveToObject(owner);
    DataObject stored = owner.GetDataObject(kFRCL);
    LW_FUZZ_CHECK(stored.IsValid());
    Model read(nullptr, false);
    read.ReadFromDataObject(stored);
    LW_FUZZ_CHECK(std::memcmp(model.GetRecord(), read.GetRecord(), size_t(size)) == 0);
    CADObject(owner).Delete();
}

// The host's user interface, installed once; every input is a job of its own.
ui::Driver& Driver()
{
    static ui::UserInterface* const userInterface = [] {
        Folder();
        auto* u = new ui::UserInterface;
        u->Install(*static_cast<HeadlessHost*>(GetInstalledHost()));
        return u;
    }();
    return userInterface->driver();
}

// The back dialog on a unit reads the preset as its popup would.
void ReadIntoBackDialog(LWFileReader& reader)
{
    ui::Driver& driver = Driver();
    driver.BeginJob();
    CabinetUnit unit(false);
    driver.expect("#11104", [&](ui::Session& s) {
        auto& dialog = *static_cast<BackDialogNew*>(CWnd::FromHandlePermanent(&s.dialog()));
        dialog.GetPreset().ReadValues(reader);
        const CBackBoringTab& page = *dialog.GetConnectorPage();
        for (int p = 0; p < CBackBoringTab::kPositionCount; ++p)
            LW_FUZZ_CHECK(page.GetLetter(CBackBoringTab::Position(p)) == 'a' ||
                          page.GetLetter(CBackBoringTab::Position(p)) == 'i');
        LW_FUZZ_CHECK(dialog.GetBackKind() >= 1 && dialog.GetBackKind() <= 7);
        s.cancel();
    });
    RunBackDialog(unit, nullptr);
    LW_FUZZ_CHECK(driver.PendingExpectations() == 0);
    FittingList& fittings = unit.GetFittings()->GetList();
    for (int16_t i = 0; i < fittings.GetCount(); ++i) {
        const FittingRecord& r = *fittings.GetAt(i);
        LW_FUZZ_CHECK(r.GetComponentId() == -5 || r.GetComponentId() == -7 || r.GetComponentId() == -8);
    }
}

// The plinth dialog on a unit reads the preset as its favourite popup would. Its fittings page changes the
// unit's plinth fittings at once (the main dialog puts them back on Cancel): only plinth records come in.
void ReadIntoPlinthDialog(LWFileReader& reader)
{
    ui::Driver& driver = Driver();
    driver.BeginJob();
    CabinetUnit unit(false);
    driver.expect("#11233", [&](ui::Session& s) {
        auto& dialog = *static_cast<PlinthDialogLW*>(CWnd::FromHandlePermanent(&s.dialog()));
        dialog.GetPreset().ReadValues(reader);
        LW_FUZZ_CHECK(dialog.GetPlinthHeight() == dialog.GetPlinthHeight());
        s.cancel();
    });
    RunPlinthDialog(unit, nullptr);
    LW_FUZZ_CHECK(driver.PendingExpectations() == 0);
    FittingList& plinthFittings = unit.GetFittings()->GetList();
    for (int16_t i = 0; i < plinthFittings.GetCount(); ++i)
        LW_FUZZ_CHECK(plinthFittings.GetAt(i)->GetComponentCode() == MakeTag('P', 'L', 'I', 'N'));
}

// The scribes dialog's pages read the preset, write it and read it again: the picture states, the top
// scribe, the corner letters and the strips come back equal, and the kinds read from the controls are kinds.
void ReadIntoScribesDialog(LWFileReader& reader)
{
    ui::Driver& driver = Driver();
    driver.BeginJob();
    CabinetUnit unit(false);
    driver.expect("#11184", [&](ui::Session& s) {
        auto& dialog = *static_cast<FillingsDialogLW*>(CWnd::FromHandlePermanent(&s.dialog()));
        dialog.GetPreset().ReadValues(reader);
        CBlendenDSTab& page = *dialog.GetScribePage();
        page.ReadControls();
        LW_FUZZ_CHECK(page.GetPosLeft() >= 0 && page.GetPosLeft() <= 3);
        LW_FUZZ_CHECK(page.GetPosRight() >= 0 && page.GetPosRight() <= 3);
        const int32_t states[4] = {page.GetLeftTopState(), page.GetRightTopState(), page.GetLeftBottomState(),
                                   page.GetRightBottomState()};
        CBlendenKranzTab& cornice = *dialog.GetCornicePage();
        cornice.ReadControls();
        LW_FUZZ_CHECK(cornice.GetPosition() >= 0 && cornice.GetPosition() <= 2);
        const int32_t corners[3] = {cornice.GetPosition(), cornice.GetFrontLeftFix(), cornice.GetFrontRightFix()};
        const auto strips = dialog.GetStripPage()->GetStrips();
        const std::filesystem::path saved = Folder() / "scribes.txt";
        {
            LWFileWriter writer;
            LW_FUZZ_CHECK(writer.Open(NativePath::FromNative(saved.string())) == 0);
            dialog.GetPreset().WriteValues(writer);
            LW_FUZZ_CHECK(writer.Close());
        }
        LWFileReader again(NativePath::FromNative(saved.string()), false);
        dialog.GetPreset().ReadValues(again);
        LW_FUZZ_CHECK(page.GetLeftTopState() == states[0] && page.GetRightTopState() == states[1]);
        LW_FUZZ_CHECK(page.GetLeftBottomState() == states[2] && page.GetRightBottomState() == states[3]);
        cornice.ReadControls();
        LW_FUZZ_CHECK(cornice.GetPosition() == corners[0] && cornice.GetFrontLeftFix() == corners[1] &&
                      cornice.GetFrontRightFix() == corners[2]);
        const auto& reread = dialog.GetStripPage()->GetStrips();
        LW_FUZZ_CHECK(reread.left == strips.left && reread.right == strips.right && reread.top == strips.top &&
                      reread.leftCornice == strips.leftCornice && reread.rightCornice == strips.rightCornice);
        s.cancel();
    });
    RunFillingsDialog(unit, nullptr);
    LW_FUZZ_CHECK(driver.PendingExpectations() == 0);
}

}  // namespace

// The interior dialog's pages read the preset as its "Case" popup would (the pages not shown): corner kinds
// stay 'B', 'S' or 'G', stretcher states 0 to 2, and the unit keeps its records but the intermediate
// board thickness the carcass page writes at once.
void ReadIntoInteriorPages(LWFileReader& reader)
{
    CabinetUnit unit(false);
    insidetest::InsideTestDialog owner(&unit);
    CCaseTab carcass(&owner);
    CStretcherTab stretchers(&owner);
    CFaceFrameTab faceFrame(&owner);
    CBoringTab drilling(&owner);
    CBeschlaegeTab connectors(&owner, nullptr);
    carcass.ReadPreferences(reader);
    stretchers.ReadPreferences(reader);
    faceFrame.ReadPreferences(reader);
    drilling.ReadPreferences(reader);
    connectors.ReadPreferences(reader);
    // Unreadable distances read 0; every distance is a number.
    for (double d : connectors.GetValues().board)
        LW_FUZZ_CHECK(d == d);
    for (int c = 0; c < 4; ++c) {
        const char kind = carcass.GetCornerKind(c);
        LW_FUZZ_CHECK(kind == 'B' || kind == 'S' || kind == 'G');
    }
    LW_FUZZ_CHECK(stretchers.GetFrontState() >= 0 && stretchers.GetFrontState() <= 2);
    LW_FUZZ_CHECK(stretchers.GetBackState() >= 0 && stretchers.GetBackState() <= 2);
    LW_FUZZ_CHECK(owner.AreStretchersUsed() == stretchers.HasAnyStretcher());
    LW_FUZZ_CHECK(carcass.GetPlanCut() == 'I' || carcass.GetPlanCut() == 'M');
    LW_FUZZ_CHECK(unit.HasTopBoard() == CabinetUnit(false).HasTopBoard());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path path = Folder() / "preset.txt";
    if (!lwfuzz::WriteInput(path, data, size))
        return 0;
    LWFileReader reader(NativePath::FromNative(path.string()), false);
    if (!reader.IsLoaded())
        return 0;

    BackModel back(nullptr, false);
    FittingList fittings;
    back.ReadPreset(reader, nullptr);
    BackFittingsPresetLoader(reader, fittings).Load();
    LW_FUZZ_CHECK(back.GetKind() >= 1 && back.GetKind() <= 7);
    // At most one record of a kind at a position.
    for (int16_t i = 0; i < fittings.GetCount(); ++i) {
        const FittingRecord& a = *fittings.GetAt(i);
        for (int16_t j = int16_t(i + 1); j < fittings.GetCount(); ++j) {
            const FittingRecord& b = *fittings.GetAt(j);
            LW_FUZZ_CHECK(a.GetComponentCode() != b.GetComponentCode() || a.GetComponentId() != b.GetComponentId() ||
                          a.GetSide() != b.GetSide() || a.GetFittingKind() != b.GetFittingKind());
        }
    }
    CheckStoredEqual(back, BackRecord::kSize);

    ReadIntoInteriorPages(reader);

    FillingsModel scribes(nullptr, false);
    scribes.GetRecord()->ReadValues(reader);
    CheckStoredEqual(scribes, FillingsRecord::kSize);

    // The fittings through a saved preset and back.
    const std::filesystem::path saved = Folder() / "saved.txt";
    {
        LWFileWriter writer;
        LW_FUZZ_CHECK(writer.Open(NativePath::FromNative(saved.string())) == 0);
        BackFittingsPresetSaver(writer, fittings).Save();
        LW_FUZZ_CHECK(writer.Close());
    }
    LWFileReader again(NativePath::FromNative(saved.string()), false);
    FittingList reloaded;
    BackFittingsPresetLoader(again, reloaded).Load();
    LW_FUZZ_CHECK(reloaded.GetCount() == fittings.GetCount());
    for (int16_t i = 0; i < fittings.GetCount(); ++i) {
        const FittingRecord& a = *fittings.GetAt(i);
        const FittingRecord* b = reloaded.Find(a.GetComponentCode(), a.GetComponentId(), a.GetSide(), a.GetFittingKind());
        LW_FUZZ_CHECK(b != nullptr);
        LW_FUZZ_CHECK(b->GetArticleId() == a.GetArticleId());
        LW_FUZZ_CHECK(b->GetQuantity() == a.GetQuantity());
        LW_FUZZ_CHECK(b->GetPositionsText() == a.GetPositionsText());
    }
    ReadIntoBackDialog(reader);
    ReadIntoPlinthDialog(reader);
    ReadIntoScribesDialog(reader);
    return 0;
}
