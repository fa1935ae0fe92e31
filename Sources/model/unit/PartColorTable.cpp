/*
 * Fills 222 texture slots, three for each of 74 board kinds, and works out from them which colour
 * and texture each face of a board's body carries. Data comes in layers: ResetTextures gives
 * starting values, a colour set file overwrites them, and the material favourites then overwrite
 * the kinds they name, so the order of the reads decides the result. Texture records enter one by
 * one through InsertTexture, and the slots can be written out as records or as a colour set. A
 * slot's number is its kind times 3 plus 0, 1 or 2.
 */
#include "model/unit/PartColorTable.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/CatalogueReadRun.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/LibraryImport.h"
#include "model/records/KeyNames.h"
#include "model/unit/UnitGroupManager.h"
#include "hostobjects/records/ZURuraveVivazazu.h"
#include "core/text/ByteOrder.h"

namespace {
struct KindKey {
    int16_t kind;
    int16_t key;
    const char* text;
};
// Kind, number of its key among the material keys (0: none), key.
constexpr KindKey kKindKeys[] = {
    {0, 22752, "SeiteL"},
    {1, 22562, "KorpusbodenB"},
    {2, 22402, "Fachboeden"},
    {3, 22804, "Tueren"},
    {5, 22657, "Mittelseite"},
    {6, 22350, "Deckel"},
    {7, 22758, "SockelF"},
    {8, 22705, "Rueckwand"},
    {9, 22257, "BlendenL"},
    {10, 22357, "DoppelseitenL"},
    {11, 22852, "Zwischenboeden"},
    {13, 22351, "DoorFill"},
    {14, 22355, "DoorSteg"},
    {15, 22353, "DoorRahmen"},
    {16, 22365, "DrawFront"},
    {17, 22369, "DrawZarge"},
    {18, 22366, "DrawFuehrung"},
    {19, 22360, "DrawBottom"},
    {20, 22359, "DrawBack"},
    {22, 22403, "Fachboeden2"},
    {23, 22658, "Mittelseite2"},
    {24, 22352, "DoorFill2"},
    {25, 22368, "DrawVSTK"},
    {26, 22802, "TraversF"},
    {27, 22703, "RWAufhaengerT"},
    {28, 22700, "RWAbschliessend"},
    {29, 22761, "Stellplatte"},
    {30, 22751, "SchlagleisteV"},
    {31, 22753, "SeiteR"},
    {32, 22563, "KorpusbodenT"},
    {33, 22354, "DoorRahmenVert"},
    {34, 22261, "BlendenR"},
    {35, 22262, "BlendenT"},
    {36, 22358, "DoppelseitenR"},
    {37, 22759, "SockelL"},
    {38, 22760, "SockelR"},
    {39, 22756, "SockelB"},
    {40, 22757, "SockelC"},
    {41, 22801, "TraversB"},
    {42, 22702, "RWAufhaengerB"},
    {43, 22400, "FaceFrameH"},
    {44, 22363, "DrawFrame"},
    {45, 22364, "DrawFrameAufr"},
    {46, 22362, "DrawFill"},
    {47, 22367, "DrawSteg"},
    {48, 22567, "KranzBlendeL"},
    {49, 22568, "KranzBlendeR"},
    {50, 22566, "KranzBlendeH"},
    {51, 22258, "BlendenLeisteL"},
    {52, 22259, "BlendenLeisteR"},
    {53, 22260, "BlendenLeisteT"},
    {54, 22803, "TraversBoden"},
    {55, 22750, "SchlagleisteH"},
    {56, 22401, "FaceFrameV"},
    {57, 22407, "FrontFrameH"},
    {58, 22408, "FrontFrameV"},
    {59, 22452, "GlasStripV"},
    {60, 22451, "GlasStripH"},
    {61, 22200, "AltFilling"},
    {62, 31518, "BlindFront"},
    {63, 22855, "BlindFrontFrame"},
    {64, 22856, "BlindFrontFrameVert"},
    {65, 22857, "BlindFrontFill"},
    {66, 22858, "BlindFrontRail"},
    {67, 22859, "BlindFrontStile"},
    {68, 22860, "DoorRail"},
    {69, 22861, "DoorStile"},
    {70, 22862, "DrawRail"},
    {71, 22863, "DrawStile"},
};

constexpr const char* kColorSetsFolder = "ColorSets";
constexpr const char* kMiscellaneousFile = "Miscellaneous.txt";
constexpr const char* kColorTableKey = "FarbTabelle";
constexpr const char* kTextureSuffixes[3] = {"T1", "T2", "T3"};
constexpr int32_t kInitialColor = 16;
constexpr size_t kSelectionKindOffset = 65;
// The library kind of textures.
constexpr int16_t kTextureResourceKind = 2;

// Old colour sets: which of their first 75 lines give T1, T2 and T3 of which kinds.
struct OldLayoutRow {
    // Zero-based numbers that count record lines only; empty lines and lines starting with # are
    // not counted.
    int16_t entries[3];
    std::vector<int16_t> kinds;
};
// Kinds in no row, such as 4, 48 or 61, keep the textures they had before an old colour set was
// applied. Kind 12 gets textures here although kKindKeys has no key for it.
const std::vector<OldLayoutRow>& OldLayout()
{
    static const std::vector<OldLayoutRow> rows = {
        {{0, 1, 2}, {0}},
        {{3, 4, 5}, {1}},
        {{6, 6, 7}, {2}},
        {{25, 26, 27}, {3, 16, 43, 56, 57, 58, 62}},
        {{12, 12, 13}, {5}},
        {{21, 22, 23}, {6}},
        {{24, 24, 24}, {7, 37, 38, 39, 40}},
        {{16, 17, 16}, {8}},
        {{18, 19, 20}, {9, 34, 35}},
        {{42, 43, 44}, {10, 36}},
        {{10, 10, 11}, {11, 54}},
        {{45, 46, 47}, {12}},
        {{31, 32, 31}, {13}},
        {{35, 36, 35}, {14, 47}},
        {{28, 29, 30}, {15, 63, 66, 68, 70}},
        {{39, 40, 41}, {17, 20, 25}},
        {{37, 37, 38}, {18}},
        {{72, 73, 74}, {19}},
        {{8, 8, 9}, {22}},
        {{14, 14, 15}, {23}},
        {{33, 34, 33}, {24, 46, 65}},
        {{48, 49, 50}, {26, 41}},
        {{51, 52, 53}, {27, 42}},
        {{54, 55, 56}, {28}},
        {{57, 58, 59}, {29}},
        {{60, 61, 62}, {30, 55}},
        {{63, 64, 65}, {31}},
        {{66, 67, 68}, {32}},
        {{69, 70, 71}, {33, 44, 45, 64, 67, 69, 71}},
    };
    return rows;
}

bool In(int32_t kind, std::initializer_list<int32_t> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Not the same as a reset slot: the kind here is 0, while ResetTextures gives each slot a kind of
// 16 or more.
Texture EmptyTexture()
{
    Texture t;
    t.GetMapping().Clear();
    t.SetKind(0);
    t.SetValue(0);
    t.SetKept(false);
    return t;
}
}  // namespace

// Faces go in pairs 0/1, 2/3 and 4/5. A kind's list picks the pair that carries T1 and T2, and the
// other four faces get T3: kind 0 gives {2, 2, 0, 1, 2, 2}, mirrored {2, 2, 1, 0, 2, 2}. No kind
// stands in two lists, so the order of the tests is free. A kind in none of them, such as 4 or 72,
// has T1 on all six faces.
std::array<int16_t, 6> GetFaceTextureSources(int32_t kind, bool mirrored)
{
    std::array<int16_t, 6> s{0, 0, 0, 0, 0, 0};
    auto set = [&s](int first, int16_t a, int16_t b) {
        s.fill(2);
        s[size_t(first)] = a;
        s[size_t(first + 1)] = b;
    };
    // Kinds above 1000 have no slots in the table; they can be asked for here because this
    // function indexes nothing by kind.
    const bool frontLike = In(kind, {3, 7, 9, 13, 14, 15, 16, 24, 25, 30, 33, 34, 35, 1006, 1023, 1024, 1025}) ||
                           (kind >= 43 && kind <= 47) || (kind >= 55 && kind <= 71);
    if (In(kind, {0, 5, 10, 12, 17, 18, 23, 37, 40, 48, 51}))
        set(2, 0, 1);
    else if (In(kind, {31, 36, 38, 49, 52}))
        set(2, 1, 0);
    else if (In(kind, {2, 6, 11, 22, 26, 29, 32, 41, 53, 54}))
        set(4, 0, 1);
    else if (In(kind, {1, 19}))
        set(4, 1, 0);
    else if (frontLike)
        set(0, 0, 1);
    else if (In(kind, {8, 20, 27, 28, 39, 42, 50}))
        set(0, 1, 0);
    // Only a pair made of one 0 and one 1 is exchanged, so narrow faces and the all-T1 answer are
    // the same mirrored or not.
    if (mirrored)
        for (size_t f = 0; f < 6; f += 2)
            if ((s[f] == 0 && s[f + 1] == 1) || (s[f] == 1 && s[f + 1] == 0))
                std::swap(s[f], s[f + 1]);
    return s;
}

ObjectColors MakeFaceColorSet(uint8_t colorIndex, uint8_t pen)
{
    return ObjectColors{colorIndex, colorIndex, pen, 0};
}

TXString GetKindTextureKey(int16_t kind)
{
    for (const KindKey& k : kKindKeys)
        if (k.kind == kind)
            return GetKeyNameString(k.key);
    return TXString();
}

namespace {

// The files of the configured table, read in the order and with the reports of an uncached read: the
// miscellaneous configuration (it names the colour set), the colour set, the material favourites.
struct ConfiguredFiles {
    LWConfigurationsReader misc{kMiscellaneousFile, true};
    std::unique_ptr<LWSettingsReader> colorSet;
    std::unique_ptr<LWDefaultsReader> favourites;

    ConfiguredFiles()
    {
        if (misc.IsLoaded()) {
            TXString name;
            misc.GetValue(kColorTableKey, name);
            if (name.bytes().find(".txt") == std::string::npos)
                name += ".txt";
            colorSet = std::make_unique<LWSettingsReader>(TXString(kColorSetsFolder) + "\\" + name, false);
        }
        favourites = std::make_unique<LWDefaultsReader>(GetNameString(kNameMaterialFile), true);
        favourites->SetUseIndex(true);
    }

    // Where each file lies and its bytes; a missing file is no source (its read reports it each time).
    bool Source(std::vector<std::string>& parts) const
    {
        // The colour set is null when the miscellaneous file did not load, which ends in false as
        // well. The parts may be half filled by then, so a caller may use them only after true.
        const BasicParser* readers[] = {&misc, colorSet.get(), favourites.get()};
        for (const BasicParser* r : readers) {
            if (!r || !r->IsLoaded())
                return false;
            parts.push_back(r->GetPath().bytes());
            parts.push_back(r->GetText());
        }
        return true;
    }
};

// One entry for the whole process: the last cacheable table and the six strings it came from, path
// and text of three files. The table is const and handed out as copies, so a caller's changes do
// not reach it.
struct ConfiguredCache {
    std::vector<std::string> source;
    std::shared_ptr<const PartColorTable> table;
    uint64_t parses = 0;
};

ConfiguredCache& Cache()
{
    static ConfiguredCache cache;
    return cache;
}

}  // namespace

// Opens and parses the files on each call and neither asks nor fills the cached table. The vector
// gets its full size first because the reset and the readers write by index.
PartColorTable::PartColorTable() : fTextures(size_t(kSlotCount))
{
    ResetTextures();
    ConfiguredFiles files;
    ReadConfigured(files.colorSet.get(), *files.favourites);
}

// The favourites come second so that their textures win over those of the colour set. The count
// rises for the default constructor too, not just for Configured.
void PartColorTable::ReadConfigured(BasicParser* colorSet, LWFileReader& favourites)
{
    ++Cache().parses;
    if (colorSet && colorSet->IsLoaded())
        ReadColorSetLines(*colorSet);
    ReadTextures(favourites, nullptr);
}

uint64_t PartColorTable::ConfiguredParses() { return Cache().parses; }

std::unique_ptr<PartColorTable> PartColorTable::Configured()
{
    CatalogueReadRun* run = CatalogueReadRun::Current();
    if (run) {
        const auto kept = run->Keep<PartColorTable>("configured part colour table",
                                                    [] { return std::make_shared<PartColorTable>(); });
        // A copy, because the setters and even GetBodyAppearance change the table they are called
        // on, and the kept one is shared by the whole run.
        return std::make_unique<PartColorTable>(*kept);
    }
    // Each regeneration runs on its own: its cabinet shares the table the files gave last time.
    ConfiguredFiles files;
    std::vector<std::string> source;
    const bool cacheable = files.Source(source);
    ConfiguredCache& cache = Cache();
    // The files have been opened by now, on a hit as well; a match saves the parsing of their
    // lines and keys.
    if (cacheable && cache.table && source == cache.source)
        return std::make_unique<PartColorTable>(*cache.table);
    // The empty name picks the constructor that only resets the slots. The default constructor
    // would open the three files a second time.
    auto table = std::make_unique<PartColorTable>(TXString());
    table->ReadConfigured(files.colorSet.get(), *files.favourites);
    // A table made while a file was missing is returned but not kept, and the entry before it is
    // dropped too, so the next call parses again.
    cache.table = cacheable ? std::make_shared<const PartColorTable>(*table) : nullptr;
    cache.source = cacheable ? std::move(source) : std::vector<std::string>();
    return table;
}

PartColorTable::PartColorTable(const TXString& colorSetName) : fTextures(size_t(kSlotCount))
{
    ResetTextures();
    if (!colorSetName.IsEmpty())
        ReadColorSet(colorSetName, true);
}

void PartColorTable::ResetTextures()
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        Texture& t = fTextures[size_t(slot)];
        t = EmptyTexture();
        // Runs from 16 for slot 0 to 237 for slot 221, which still fits a uint8_t. More slots or a
        // higher start could overflow it.
        t.SetKind(uint8_t(kInitialColor + slot));
    }
}

bool PartColorTable::ReadColorSet(const TXString& fileName, bool report)
{
    LWSettingsReader reader(TXString(kColorSetsFolder) + "\\" + fileName, report);
    if (!reader.IsLoaded())
        return false;
    ReadColorSetLines(reader);
    return true;
}

// Collects up to 222 record lines, then lets their number decide the layout. From 103 lines on
// they are copied slot by slot, and the slots past the last line become empty textures. With 102
// or fewer the old layout spreads them over the kinds, and a line the file lacks gives an empty
// texture there as well.
int32_t PartColorTable::ReadColorSetLines(BasicParser& reader)
{
    std::vector<Texture> work(size_t(kSlotCount), EmptyTexture());
    int32_t n = 0;
    TXString line;
    reader.Rewind();
    while (n < kSlotCount && reader.ReadLine(line)) {
        if (line.IsEmpty() || line.bytes()[0] == '#')
            continue;
        Texture read = EmptyTexture();
        read.FromText(line);
        // Only kind and mapping are taken from the line; value and kept flag stay 0 and false
        // whatever the text set.
        work[size_t(n)].SetKind(read.GetKind());
        work[size_t(n)].GetMapping() = read.GetMapping();
        ++n;
    }
    if (n > kOldLayoutLines)
        CopyTextures(work);
    else
        ApplyOldLayout(work);
    return n;
}

void PartColorTable::ApplyOldLayout(const std::vector<Texture>& oldEntries)
{
    for (const OldLayoutRow& row : OldLayout())
        for (int16_t kind : row.kinds)
            for (int t = 0; t < 3; ++t)
                if (size_t(row.entries[t]) < oldEntries.size())
                    fTextures[size_t(kind * 3 + t)] = oldEntries[size_t(row.entries[t])];
}

// A shorter list leaves the slots beyond its end as they are.
void PartColorTable::CopyTextures(const std::vector<Texture>& textures)
{
    for (size_t i = 0; i < fTextures.size() && i < textures.size(); ++i)
        fTextures[i] = textures[i];
}

void PartColorTable::ReadTexturesFromFavorites(const TXString& fileName, const std::vector<uint8_t>* selection, bool report)
{
    LWDefaultsReader reader(fileName.IsEmpty() ? GetNameString(kNameMaterialFile) : fileName, report);
    reader.SetUseIndex(true);
    ReadTextures(reader, selection);
}

void PartColorTable::ReadTextures(LWFileReader& reader, const std::vector<uint8_t>* selection)
{
    // Without a favourites file the slots keep what the colour set or the reset gave them.
    if (!reader.IsLoaded())
        return;
    for (const KindKey& k : kKindKeys)
        ReadKindTextures(selection, reader, k.kind, GetKeyNameString(k.key));
}

void PartColorTable::ReadKindTextures(const std::vector<uint8_t>* selection, LWFileReader& reader, int16_t kind,
                                      const TXString& key)
{
    if (!IsKind(kind))
        return;
    // A selection too short to hold the kind's byte selects it.
    const size_t at = kSelectionKindOffset + size_t(kind);
    // Kind 16 is ruled by byte 81. With a selection of 70 bytes, kinds 5 and up have no byte and
    // are read.
    if (selection && at < selection->size() && (*selection)[at] == 0)
        return;
    for (int t = 0; t < 3; ++t) {
        TXString value;
        // A missing key and an empty value differ: the first keeps the slot's texture, the second
        // replaces it with an empty one. T1, T2 and T3 are looked up separately, so a kind can be
        // overridden in part.
        if (!reader.FindValue(key + kTextureSuffixes[t], value, true, TXString(), Texture::kMaxFileValue))
            continue;
        Texture read = EmptyTexture();
        if (!value.IsEmpty())
            read.FromText(value);
        fTextures[size_t(kind * 3 + t)] = read;
    }
}

const BoxBodyBase& PartColorTable::GetBodyAppearance(int16_t kind, bool mirrored)
{
    if (!IsKind(kind)) {
        // No slots for such a kind: a new body's appearance, never a slot beyond the table.
        fAppearance = BoxBodyBase();
        return fAppearance;
    }
    // Only the faces change: the texture flag and the transform stay as the last caller left them.
    const std::array<int16_t, 6> sources = GetFaceTextureSources(kind, mirrored);
    for (int f = 0; f < 6; ++f) {
        // For kind 5, face 2 takes slot 15, face 3 slot 16 and the four narrow faces slot 17.
        const Texture& slot = fTextures[size_t(kind * 3 + sources[size_t(f)])];
        // The kind stored in a texture serves as the colour index of the face.
        fAppearance.SetColourSet(f, MakeFaceColorSet(slot.GetKind(), 1));
        fAppearance.SetFaceTexture(f, slot.GetMapping());
    }
    return fAppearance;
}

const BoxBodyBase& PartColorTable::GetGroupAppearance(const ConstructionGroupRef& group)
{
    if (!group.IsUserNamed()) {
        const int32_t id = group.GetId();
        // The range is tested before narrowing: an id of 65541 would otherwise turn into kind 5.
        // Ids outside it become -1, which gives a new body's appearance.
        return GetBodyAppearance(id >= 0 && id < kKindCount ? int16_t(id) : int16_t(-1), false);
    }
    const BoxBodyBase* appearance = UnitGroupManager::GetGroupAppearance(group);
    // Replaces the whole member, not just the faces, so a later GetBodyAppearance call starts from
    // this body's texture flag and transform.
    fAppearance = appearance ? *appearance : BoxBodyBase();
    return fAppearance;
}

void PartColorTable::ApplyKindTexturesToGroup(UnitGroup& group, int16_t kind) const
{
    if (!IsKind(kind))
        return;
    for (int t = 0; t < 3; ++t)
        group.SetTexture(t, fTextures[size_t(kind * 3 + t)]);
}

// For a kind without slots the three outputs keep the caller's values, so they should be set
// beforehand.
void PartColorTable::GetKindTextures(int16_t kind, Texture& t1, Texture& t2, Texture& t3) const
{
    if (!IsKind(kind))
        return;
    t1 = fTextures[size_t(kind * 3)];
    t2 = fTextures[size_t(kind * 3 + 1)];
    t3 = fTextures[size_t(kind * 3 + 2)];
}

void PartColorTable::SetKindTextures(int16_t kind, const Texture& t1, const Texture& t2, const Texture& t3)
{
    if (!IsKind(kind))
        return;
    fTextures[size_t(kind * 3)] = t1;
    fTextures[size_t(kind * 3 + 1)] = t2;
    fTextures[size_t(kind * 3 + 2)] = t3;
}

// The value of a stored texture is its slot number, possibly in the other byte order. Slot 5 then
// reads as 83886080, is out of range and is swapped back to 5. A number that fits neither way is
// dropped without being counted.
void PartColorTable::InsertTexture(const Texture& stored)
{
    int32_t slot = stored.GetValue();
    if (slot < 0 || slot > kSlotCount)
        slot = int32_t(SwapBytes32Value(uint32_t(slot)));
    if (slot < 0 || slot >= kSlotCount)
        return;
    fTextures[size_t(slot)] = stored;
    fTextures[size_t(slot)].SetValue(slot);
    // Counts accepted records, not distinct slots: two records for one slot count as two.
    ++fCount;
}

void PartColorTable::WriteTexturesToObject(const CADObject& object) const
{
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        // The slot number is written into a copy, since the table is const here and its own values
        // need not hold it. InsertTexture finds the slot by this value.
        Texture copy = fTextures[size_t(slot)];
        copy.SetValue(slot);
        DataObject record = copy.CreateDataObject();
        if (record.IsValid())
            record.AttachTo(object);
    }
}

// Writes one line per slot. As 222 lines are more than kOldLayoutLines, ReadColorSetLines takes
// them back slot by slot.
bool PartColorTable::WriteColorSet(const TXString& fileName) const
{
    LWSettingsWriter writer(TXString(kColorSetsFolder) + "\\" + fileName);
    if (!writer.IsOpen())
        return false;
    for (const Texture& t : fTextures) {
        TXString line;
        Texture(t).ToText(line);
        writer.WriteLine(line);
    }
    // Readers of the set skip this empty line, so it does not count as a record.
    writer.WriteLine(TXString());
    return writer.Close();
}

void PartColorTable::ImportTextures() const
{
    TXStringArray names;
    for (const Texture& t : fTextures) {
        const TXString name = t.GetName();
        // Host names ignore case: a name in two spellings is one texture.
        if (!name.IsEmpty() && names.Find(name) < 0)
            names.Append(name);
    }
    if (names.IsEmpty())
        return;
    // All names go to the library in one call, and the texture set is extended only afterwards.
    GetLibraryResources(kTextureResourceKind, names);
    // The parts are given their textures from the closet textures' set: it learns the imported ones.
    ZURuraveVivazazu* set = ZURuraveVivazazu::GetInstance();
    for (const TXString& name : names)
        if (!set->Contains(name))
            set->AddTexture(name);
}
