// Any preset file through the cover caps', dowels' and sockets' four-corner and element loaders, the
// numbered loader, the wooden-pin loaders, the connector loaders, the door hinge and plate sets and the suspension brackets, into fitting lists on the sample catalogue. Every record added names an article, has a kind the loaders asked
// for, and no more records come in than entries were read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/CatalogueFolder.h"
#include "../support/ScratchFile.h"
#include "core/files/LWFileReader.h"
#include "core/files/ProgramFolders.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "fittings/doors/BaenderPresets.h"
#include "model/unit/BeschlaegePresets.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "model/unit/DuebelPresets.h"
#include "model/unit/FittingList.h"
#include "model/unit/SuspensionBrackets.h"
#include "model/unit/VerbinderPresets.h"
#include "hostobjects/records/FittingRecord.h"
#include "host/HeadlessHost.h"
#include "sdk/NativePath.h"

namespace {

const std::filesystem::path& Folder() { return lwfuzz::CatalogueFolder("lw-fittingpresets-fuzz"); }

constexpr uint32_t kBack = MakeTag('R', 'U', 'E', 'W');
constexpr uint32_t kFauf = MakeTag('F', 'A', 'U', 'F');

// The dowels and sockets of the four corners, the back-panel rows and the middle sides, into an empty list.
void LoadConnectorParts(LWFileReader& reader)
{
    FittingList list;
    BolzenPresetLoader dowels(reader, list);
    MuffenPresetLoader sockets(reader, list);
    dowels.Load();
    sockets.Load();
    LW_FUZZ_CHECK(list.GetCount() <= 8);
    struct Element {
        char side;
        int32_t id;
        const char* suffix;
    };
    const Element back[] = {{'n', -5, ""}, {'o', -5, ""}, {'t', -5, ""}, {'b', -5, ""}, {'n', -7, "NTL"},
                            {'o', -7, "NTR"}, {'t', -7, "NT"}, {'n', -8, "NBL"}, {'o', -8, "NBR"}, {'b', -8, "NB"}};
    const PresetKeyIds& bd = presetkeys::kBackDowels;
    const PresetKeyIds& bs = presetkeys::kBackSockets;
    dowels.SetKeyIds(bd.list, bd.article, bd.quantity, bd.orderNumber, bd.supplier);
    sockets.SetKeyIds(bs.list, bs.article, bs.quantity, bs.orderNumber, bs.supplier);
    for (const Element& e : back) {
        dowels.LoadKeyed(e.side, kBack, e.id, e.suffix);
        sockets.LoadKeyed(e.side, kBack, e.id, e.suffix);
    }
    const PresetKeyIds& md = presetkeys::kMiddleSideDowels;
    const PresetKeyIds& ms = presetkeys::kMiddleSideSockets;
    dowels.SetKeyIds(md.list, md.article, md.quantity, md.orderNumber, md.supplier);
    sockets.SetKeyIds(ms.list, ms.article, ms.quantity, ms.orderNumber, ms.supplier);
    for (const char side : {'l', 'L', 'r', 'R'}) {
        dowels.LoadKeyed(side, kFauf, -1, "MS");
        sockets.LoadKeyed(side, kFauf, -1, "MS");
    }
    // A keyed load leaves at most one record per element, side and kind.
    LW_FUZZ_CHECK(list.GetCount() <= 8 + 2 * 10 + 2 * 4);
    for (int16_t i = 0; i < list.GetCount(); ++i) {
        const FittingRecord& record = *list.GetAt(i);
        LW_FUZZ_CHECK(!record.GetArticleId().IsEmpty());
        LW_FUZZ_CHECK(record.GetFittingKind() == 6 || record.GetFittingKind() == 8);
    }
}

// The wooden pins of the carcass, then of the plinth, drawer box and front division key sets.
void LoadWoodenPins(LWFileReader& reader)
{
    FittingList list;
    DuebelPresetLoader pins(reader, list);
    pins.LoadCarcass();
    LW_FUZZ_CHECK(list.GetCount() <= 4);
    struct Element {
        DuebelPresetKeys keys;
        uint32_t code;
        int32_t id;
        char side;
    };
    const Element elements[] = {
        {DuebelPresetKeys::Plinth(), MakeTag('P', 'L', 'I', 'N'), -6, 'i'},
        {DuebelPresetKeys::Plinth(), MakeTag('P', 'L', 'I', 'N'), -6, 'f'},
        {DuebelPresetKeys::DrawerBox(), MakeTag('D', 'R', 'V', 'V'), 3, 'f'},
        {DuebelPresetKeys::DrawerBox(), MakeTag('D', 'R', 'V', 'H'), 3, 'h'},
        {DuebelPresetKeys::FrontDivision(), kFauf, -1, ' '},
        {DuebelPresetKeys::FrontDivision(), kFauf, -1, 'l'},
    };
    for (const Element& e : elements) {
        pins.SetKeys(e.keys);
        pins.LoadKeyedIfPresent(e.side, e.code, e.id, "");
    }
    LW_FUZZ_CHECK(list.GetCount() <= 4 + 6);
    for (int16_t i = 0; i < list.GetCount(); ++i) {
        const FittingRecord& record = *list.GetAt(i);
        LW_FUZZ_CHECK(!record.GetArticleId().IsEmpty());
        LW_FUZZ_CHECK(record.GetFittingKind() == 16);
        LW_FUZZ_CHECK(record.GetPositionsText().GetLength() <= 127);
    }
}

// The carcass connectors (old keys included), then the back panel's and the front editor's keyed sets.
void LoadConnectors(LWFileReader& reader)
{
    FittingList list;
    VerbinderPresetLoader connectors(reader, list);
    connectors.LoadCarcass();
    LW_FUZZ_CHECK(list.GetCount() <= 4);
    connectors.SetKeys(VerbinderPresetKeys::BackPanel(false));
    for (const char side : {'n', 'o', 't', 'b'})
        connectors.LoadKeyed(side, MakeTag('B', 'A', 'C', 'K'), -5, "");
    connectors.LoadKeyed('n', MakeTag('B', 'A', 'C', 'K'), -7, "NTL");
    connectors.SetKeys(VerbinderPresetKeys::FrontEditor());
    for (const char side : {' ', 'l', 'L', 'r', 'R'})
        connectors.LoadKeyed(side, kFauf, -1, "MS");
    LW_FUZZ_CHECK(list.GetCount() <= 4 + 5 + 5);
    for (int16_t i = 0; i < list.GetCount(); ++i) {
        const FittingRecord& record = *list.GetAt(i);
        LW_FUZZ_CHECK(!record.GetArticleId().IsEmpty() && !record.GetArticleId().EqualExact("0"));
        LW_FUZZ_CHECK(record.GetFittingKind() == 0);
        LW_FUZZ_CHECK(record.GetPositionsText().GetLength() <= 127);
    }
}

// The hinge and plate sets of a door, one leaf and both: at most one hinge and one plate per set.
void LoadDoorHinges(LWFileReader& reader)
{
    for (const bool pair : {false, true}) {
        FittingList list;
        BaenderPresetLoader hinges(reader, list, nullptr);
        LoadLeftAndRightSets(hinges, 11, pair);
        GrundplattePresetLoader plates(reader, list, nullptr);
        LoadLeftAndRightSets(plates, 11, pair);
        LW_FUZZ_CHECK(list.GetCount() <= (pair ? 4 : 2));
        for (int16_t i = 0; i < list.GetCount(); ++i) {
            const FittingRecord& record = *list.GetAt(i);
            LW_FUZZ_CHECK(!record.GetArticleId().IsEmpty() && !record.GetArticleId().EqualExact("0"));
            LW_FUZZ_CHECK(record.GetFittingKind() == 2 || record.GetFittingKind() == 9);
            const int32_t id = record.GetComponentId();
            LW_FUZZ_CHECK(id == 11 || (pair && id == 11 + RightLeafIdOffset));
            LW_FUZZ_CHECK(record.GetPositionsText().GetLength() <= 127);
        }
    }
}

// The suspension brackets of a back preset: at most one record, and only a whole set that reads back.
void LoadSuspensionBrackets(LWFileReader& reader)
{
    FittingList list;
    SchrankaufhaengerPresetLoader brackets(reader, list);
    brackets.SetKeyIds(presetkeys::kBackSuspension);
    brackets.Load();
    LW_FUZZ_CHECK(list.GetCount() <= 1);
    SuspensionBracketChoice read;
    LW_FUZZ_CHECK(ReadSuspensionBrackets(read, &list) == (list.GetCount() == 1));
    if (list.GetCount() == 1) {
        LW_FUZZ_CHECK(!read.leftId.IsEmpty() && !read.supplier.IsEmpty());
        const int16_t quantity = list.GetAt(0)->GetQuantity();
        LW_FUZZ_CHECK(quantity == 1 || quantity == 2);
    }
}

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
    LoadConnectorParts(reader);
    LoadWoodenPins(reader);
    LoadConnectors(reader);
    LoadDoorHinges(reader);
    LoadSuspensionBrackets(reader);
    return 0;
}
