// Any preset text through the preset of a front's dialog, run on a scratch unit and node over the sample
// catalogue: the first input byte picks the front ('D' the door dialog, 'B' the blind-front dialog, 'W' the
// drawer dialog's front and bought-in pages, 'F' the presets of the three frame pages, 'X' those of the
// front change's frame dialog), the rest is the preset file. The door, blind-front and drawer dialogs read it
// through every page, the handle and panel pages (handle placement, angle and name, thickness, material group
// and chamfers) among them.
// Nothing breaks, and what the dialog writes as a preset is read by a fresh dialog and written again
// byte for byte the same.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "../support/CatalogueFolder.h"
#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "host/HeadlessHost.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/NativePath.h"
#include "ui/Driver.h"
#include "ui/UserInterface.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"

#include "BlindFront.inc"
#include "Drawer.inc"
#include "ExchangePresets.inc"
#include "FramePages.inc"

namespace {

const std::filesystem::path& Folder() { return lwfuzz::CatalogueFolder("lw-frontdialogpresets-fuzz"); }

ui::UserInterface& Ui()
{
    // Installed once into the catalogue folder's host; never destroyed, like that host.
    // The process's one interface, which the blind-front part installs too.
    static ui::UserInterface* ui = &ui::InstallUserInterface(dynamic_cast<HeadlessHost&>(Host()));
    return *ui;
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the dialog made by make modally; inside it, act gets the running dialog. False when it never ran.
template <class Dialog>
bool RunDialog(const char* className, const std::function<std::unique_ptr<Dialog>()>& make,
               const std::function<void(Dialog&)>& act)
{
    std::unique_ptr<Dialog> dialog = make();
    Dialog* running = dialog.get();
    bool ran = false;
    Ui().driver().expect(className, [&](ui::Session& s) {
        ran = true;
        act(*running);
        s.cancel();
    });
    dialog->DoModal();
    LW_FUZZ_CHECK(Ui().driver().TakeFailures().empty());
    return ran;
}

// The preset read into the dialog, then the dialog's values written as a preset.
template <class Dialog>
void ReadThenWrite(Dialog& dialog, const std::filesystem::path& from, const std::filesystem::path& to)
{
    LWFileReader reader(NativePath::FromNative(from.string()), false);
    if (reader.IsLoaded())
        dialog.ReadPreferences(reader);
    LWFileWriter writer;
    LW_FUZZ_CHECK(writer.Open(NativePath::FromNative(to.string())) == 0);
    dialog.ReadControls();
    dialog.WritePreferences(writer);
    LW_FUZZ_CHECK(writer.Close());
}

// The door dialog on a single plain door of a scratch unit (the unit form of its preset).
void FuzzDoorPreset(const std::filesystem::path& input)
{
    const std::filesystem::path first = Folder() / "door-first.txt", second = Folder() / "door-second.txt";
    auto pass = [](const std::filesystem::path& from, const std::filesystem::path& to) {
        CabinetUnit unit;
        FrontNode node;
        node.SetId(11);
        FrontElement& door = node.GetDoor();
        door.SetState(1);
        door.SetTypeCode('a');
        door.SetHingeSide('l');
        Extended2DPoly outline(600, 720, 1);
        const bool ran = RunDialog<OneDoorDialogNew>(
            "OneDoorDialogNew",
            [&] { return std::make_unique<OneDoorDialogNew>(nullptr, nullptr, &outline, &node, &unit); },
            [&](OneDoorDialogNew& dialog) { ReadThenWrite(dialog, from, to); });
        LW_FUZZ_CHECK(ran);
        LW_FUZZ_CHECK(unit.GetFittings()->GetList().GetCount() <= 4);
    };
    pass(input, first);
    pass(first, second);
    LW_FUZZ_CHECK(ReadAll(first) == ReadAll(second));
}

// One function per front kind, by the first input byte.
struct FrontKind {
    uint8_t selector;
    void (*run)(const std::filesystem::path& preset);
};
void RunBlindFrontPreset(const std::filesystem::path& preset)
{
    const std::string bytes = ReadAll(preset);
    FuzzBlindFrontPreset(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}
void RunDrawerPreset(const std::filesystem::path& preset)
{
    const std::string bytes = ReadAll(preset);
    FuzzDrawerPreset(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}
void RunFramePagePresets(const std::filesystem::path& preset)
{
    framepages::FuzzFramePagePresets(preset, Folder(), ReadAll);
}
void RunExchangePresets(const std::filesystem::path& preset)
{
    exchangepresets::FuzzExchangePresets(preset, Folder(), ReadAll);
}
constexpr FrontKind kFronts[] = {{'D', FuzzDoorPreset},
                                 {'B', RunBlindFrontPreset},
                                 {'W', RunDrawerPreset},
                                 {'F', RunFramePagePresets},
                                 {'X', RunExchangePresets}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::filesystem::path path = Folder() / "preset.txt";
    for (const FrontKind& kind : kFronts) {
        if (kind.selector != data[0])
            continue;
        if (lwfuzz::WriteInput(path, data + 1, size - 1))
            kind.run(path);
        return 0;
    }
    return 0;
}
