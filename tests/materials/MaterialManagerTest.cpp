/*
 * Checks a unit's set of material entries, one MaterialTemplate per part kind, along its ways in
 * and out: key lines in text files, records attached to a CAD object, and the proxy that sets side
 * boards and loads presets. A test fills entries through GetEntry, sends the set through one of
 * these paths or through Mirror, SaveCopy or FillUnsetEntries, and compares what comes back, in
 * places byte for byte. The part kinds 0 to 71 have gaps, so a loop over them has to skip the
 * kinds for which GetEntry gives null.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "SingletonsFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/Texture.h"
#include "model/unit/MaterialManager.h"
#include "model/unit/MaterialManagerProxy.h"
#include "model/unit/PartColorTable.h"
#include "core/text/ByteOrder.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

// Carrier tag shared by material entries and textures. The record inside a carrier has a tag of
// its own that tells the two apart, which is why the helpers below read a header before they count
// or return anything.
constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');
// Three gaps inside the range of kinds, then the first number past its end and one below its
// start.
constexpr int16_t kNoEntry[] = {4, 12, 21, 72, -1};

// The base set-up runs first and the base tear-down last, so the program folders are set up and
// released while the singletons of the base fixture are there.
class MaterialManagerTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
        WriteFileBytes(Resources() / "Configurations" / "Miscellaneous.txt", "# settings\r\n");
        WriteFileBytes(Resources() / "Favorites" / "Material.txt", "# favourites\r\n");
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        SingletonsFixture::TearDown();
    }
    fs::path Resources() const { return userDir() / "lw" / "LW Resources"; }
    // An empty text writes no file, so the same helper also names a file that does not exist yet:
    // the target of a writer, or the missing preset that has to raise an alert. The path comes
    // back in the form the file classes take.
    TXString File(const std::string& name, const std::string& text = std::string())
    {
        const fs::path path = userDir() / name;
        if (!text.empty())
            WriteFileBytes(path, text);
        return NativePath::FromNative(path.string());
    }
};

// The record tags of the unit object's carriers, counted.
int CountRecords(const CADObject& owner, uint32_t tag)
{
    int n = 0;
    // An invalid object ends the walk, so an owner without carriers counts 0.
    for (DataObject d = owner.GetDataObject(kFRCL); d.IsValid(); d = owner.GetNextDataObject(d, kFRCL)) {
        MaterialTemplate header;
        header.ReadHeader(d);
        n += header.GetTag() == tag ? 1 : 0;
    }
    return n;
}

// Gives the first carrier whose record has the tag, passing over carriers of the same FRCL tag
// that hold something else. Without a match it returns a default-constructed object.
DataObject FirstRecord(const CADObject& owner, uint32_t tag)
{
    for (DataObject d = owner.GetDataObject(kFRCL); d.IsValid(); d = owner.GetNextDataObject(d, kFRCL)) {
        MaterialTemplate header;
        header.ReadHeader(d);
        if (header.GetTag() == tag)
            return d;
    }
    return DataObject();
}

// Edges 1 and 3 get values while 2 and 4 are left alone, so a swap of 1 with 2 or of 3 with 4
// shows in the getters.
void Fill(MaterialTemplate& e, const char* article)
{
    e.SetArticleNo(article);
    e.SetEdge1("e1");
    e.SetEdge3("e3");
    e.SetEdgeThickness3(1.5);
    // Code 0 marks the entry as filled. A new entry carries kUnfilledCode and would be replaced by
    // FillUnsetEntries.
    e.SetComponentCode(0);
}

TEST_F(MaterialManagerTest, EntriesByPartKind)
{
    MaterialManager set(false);
    for (int16_t kind : kNoEntry)
        EXPECT_EQ(nullptr, set.GetEntry(kind)) << kind;
    int entries = 0;
    for (int16_t kind = 0; kind <= 71; ++kind) {
        if (MaterialTemplate* e = set.GetEntry(kind)) {
            ++entries;
            EXPECT_EQ(kind, e->GetPartKind());
        }
    }
    EXPECT_EQ(MaterialManager::kEntryCount, entries);
    EXPECT_STREQ("", set.GetDescription());
    Fill(*set.GetEntry(3), "DOOR");
    // The target comes first: kind 62 receives the contents of kind 3 but must go on reporting 62
    // as its kind.
    set.CopyEntry(62, 3);
    EXPECT_STREQ("DOOR", set.GetEntry(62)->GetArticleNo());
    EXPECT_EQ(62, set.GetEntry(62)->GetPartKind()) << "handed out with its own kind";
    set.CopyEntry(4, 3);
    set.SetEntry(12, *set.GetEntry(3));  // kinds without an entry: nothing happens
}

// Mirror exchanges the entries of partner kinds such as 0 and 31 and swaps edges inside others.
// The first half looks at one call in detail; the second rebuilds the same state in a new set and
// checks that two calls give back the original bytes.
TEST_F(MaterialManagerTest, MirroringSwapsPartnersAndEdgesAndTwiceRestores)
{
    MaterialManager set(false);
    Fill(*set.GetEntry(0), "LEFT");
    Fill(*set.GetEntry(1), "BOTTOM");
    Fill(*set.GetEntry(5), "PARTITION");
    Fill(*set.GetEntry(8), "BACK");
    // Saved before kind 31 is filled, so the saved 31 is empty while the live one holds RIGHT.
    // After Mirror and RestoreCopy, kind 0 must therefore be empty and not RIGHT, which shows that
    // the saved copies changed places as well.
    set.SaveCopy();
    Fill(*set.GetEntry(31), "RIGHT");
    // Record bytes in kind order without the gaps. The comparison at the end advances its index in
    // the same way, for existing entries only, so both loops have to skip the same kinds.
    std::vector<std::vector<uint8_t>> before;
    for (int16_t kind = 0; kind <= 71; ++kind)
        if (MaterialTemplate* e = set.GetEntry(kind))
            before.emplace_back(e->RecordBytes(), e->RecordBytes() + MaterialTemplate::kSize);

    set.Mirror();
    EXPECT_STREQ("RIGHT", set.GetEntry(0)->GetArticleNo());
    EXPECT_STREQ("LEFT", set.GetEntry(31)->GetArticleNo());
    // Kind 1 swaps edges 3 and 4: the name e3 and its thickness 1.5 move together to edge 4.
    EXPECT_STREQ("e3", set.GetEntry(1)->GetEdge4());
    EXPECT_EQ(1.5, set.GetEntry(1)->GetEdgeThickness4());
    EXPECT_STREQ("e1", set.GetEntry(8)->GetEdge2()) << "the back swaps edges 1 and 2";
    EXPECT_STREQ("e3", set.GetEntry(5)->GetEdge3()) << "partition edges stay";
    set.RestoreCopy();
    EXPECT_STREQ("", set.GetEntry(0)->GetArticleNo()) << "the saved copies were mirrored too";
    EXPECT_STREQ("LEFT", set.GetEntry(31)->GetArticleNo());
    EXPECT_STREQ("e3", set.GetEntry(1)->GetEdge3()) << "saved copies keep their edges";

    MaterialManager twice(false);
    Fill(*twice.GetEntry(0), "LEFT");
    Fill(*twice.GetEntry(1), "BOTTOM");
    Fill(*twice.GetEntry(5), "PARTITION");
    Fill(*twice.GetEntry(8), "BACK");
    twice.SaveCopy();
    Fill(*twice.GetEntry(31), "RIGHT");
    twice.Mirror();
    twice.Mirror();
    size_t i = 0;
    for (int16_t kind = 0; kind <= 71; ++kind) {
        if (MaterialTemplate* e = twice.GetEntry(kind)) {
            EXPECT_EQ(0, std::memcmp(before[i++].data(), e->RecordBytes(), MaterialTemplate::kSize)) << kind;
        }
    }
}

// Kind 9 is the one filled entry. The eight kinds listed must end up with its article, while 36
// and 31 find no filled source and keep the unfilled code.
TEST_F(MaterialManagerTest, UnfilledEntriesTakeTheEntryThatStandsForThem)
{
    MaterialManager set(false);
    Fill(*set.GetEntry(9), "SCRIBE");
    set.FillUnsetEntries();
    for (int16_t kind : {34, 35, 50, 53, 48, 49, 51, 52})
        EXPECT_STREQ("SCRIBE", set.GetEntry(kind)->GetArticleNo()) << kind;
    EXPECT_EQ(MaterialTemplate::kUnfilledCode, set.GetEntry(36)->GetComponentCode());
    EXPECT_EQ(MaterialTemplate::kUnfilledCode, set.GetEntry(31)->GetComponentCode())
        << "filled from an unfilled source: still unfilled";
}

TEST_F(MaterialManagerTest, SavedCopiesAndDefaultsFlags)
{
    MaterialManager set(false);
    set.SaveCopy();
    Fill(*set.GetEntry(30), "STOP");
    Fill(*set.GetEntry(25), "VSTK");
    set.RestoreCopy();
    EXPECT_STREQ("", set.GetEntry(30)->GetArticleNo());
    EXPECT_STREQ("VSTK", set.GetEntry(25)->GetArticleNo()) << "kind 25 has no saved copy";

    // SetFromDefaults reaches more entries than IsFromDefaults looks at. Clearing the flag of kind
    // 56 leaves the answer true, clearing that of kind 25 turns it false, and kind 26 is not set
    // in the first place.
    EXPECT_FALSE(set.IsFromDefaults());
    set.SetFromDefaults(true);
    EXPECT_TRUE(set.IsFromDefaults());
    EXPECT_TRUE(set.GetEntry(56)->IsFromDefaults()) << "the frame group is set too";
    EXPECT_FALSE(set.GetEntry(26)->IsFromDefaults());
    set.GetEntry(56)->SetFromDefaults(false);
    EXPECT_TRUE(set.IsFromDefaults()) << "but not tested";
    set.GetEntry(25)->SetFromDefaults(false);
    EXPECT_FALSE(set.IsFromDefaults());
}

TEST_F(MaterialManagerTest, ReadingFallsBackToGroupKeysSecondKeysAndUmlautForms)
{
    // The group key SeitenArtikelNr serves kinds 0 and 31. A key of the part itself wins over it,
    // so with X for the group and Y for SeiteL, kind 0 reads Y and kind 31 still X. The spelling
    // SeiteLAtikelNr is accepted as a second key. In the last case the umlaut form of the key
    // gives the article number but not the name.
    const struct {
        // The umlaut is the single byte 0x9F. The literal is split behind it because the following
        // c is a hexadecimal digit and would be taken into the escape.
        const char* lines;
        int16_t kind;
        const char* article;
        const char* name;
        const char* edge1;
    } cases[] = {
        {"SeitenArtikelNr:X\r\n", 0, "X", "", ""},
        {"SeitenArtikelNr:X\r\n", 31, "X", "", ""},
        {"SeitenArtikelNr:X\r\nSeiteLArtikelNr:Y\r\n", 0, "Y", "", ""},
        {"SeitenArtikelNr:X\r\nSeiteLArtikelNr:Y\r\n", 31, "X", "", ""},
        {"SeiteLAtikelNr:Z\r\n", 0, "Z", "", ""},
        {"KorpusboedenKante1:K\r\n", 1, "", "", "K"},
        {"KorpusboedenKante1:K\r\nKorpusbodenTKante1:T\r\n", 32, "", "", "T"},
        {"FaceFrameBezeichnung:Maple\r\n", 57, "", "Maple", ""},
        {"FaceFrameBezeichnung:Maple\r\nFaceFrameHBezeichnung:Own\r\n", 43, "", "Own", ""},
        {"R\x9F" "ckwandArtikelNr:U\r\nR\x9F" "ckwandBezeichnung:V\r\n", 8, "U", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lines) + " kind " + std::to_string(c.kind));
        LWFileReader reader(File("set.txt", c.lines));
        MaterialManager set(false);
        set.Read(reader);
        const MaterialTemplate* e = set.GetEntry(c.kind);
        EXPECT_STREQ(c.article, e->GetArticleNo());
        EXPECT_STREQ(c.name, e->GetMaterialName());
        EXPECT_STREQ(c.edge1, e->GetEdge1());
        // An article number makes a read entry count as filled, with code 0; a name or an edge
        // alone leaves it unfilled.
        EXPECT_EQ(*c.article ? 0u : MaterialTemplate::kUnfilledCode, e->GetComponentCode());
    }
}

TEST_F(MaterialManagerTest, ASelectionReadsOnlyItsPartKinds)
{
    LWFileReader reader(File("set.txt", "Bezeichnung:Walnut set\r\nSeitenArtikelNr:W\r\nTuerenArtikelNr:D\r\n"));
    MaterialManager set(false);
    Fill(*set.GetEntry(31), "KEEP");
    // A code of its own shows that skipping the kind leaves the code untouched too, and not just
    // the article.
    set.GetEntry(31)->SetComponentCode(MakeTag('a', 'b', 'c', 'd'));
    MaterialExchangeSelection selection;
    // The other flags keep their default, which lets kinds 0 and 3 through. SeitenArtikelNr would
    // otherwise have put W into kind 31 as well.
    selection.flags[31] = 0;
    set.Read(reader, &selection);
    EXPECT_STREQ("Walnut set", set.GetDescription());
    EXPECT_STREQ("W", set.GetEntry(0)->GetArticleNo());
    EXPECT_STREQ("D", set.GetEntry(3)->GetArticleNo());
    EXPECT_STREQ("KEEP", set.GetEntry(31)->GetArticleNo());
    EXPECT_EQ(MakeTag('a', 'b', 'c', 'd'), set.GetEntry(31)->GetComponentCode());
}

TEST_F(MaterialManagerTest, AWrittenSetReadsBackIntoAClearedSet)
{
    MaterialManager set(false);
    set.SetDescription("Sample");
    int n = 0;
    for (int16_t kind = 0; kind <= 71; ++kind) {
        if (MaterialTemplate* e = set.GetEntry(kind)) {
            const std::string text = "A" + std::to_string(kind);
            e->SetArticleNo(text.c_str());
            e->SetRemark(("remark " + text).c_str());
            e->SetLaminate4(text.c_str());
            // n counts existing entries, so the grain runs 0, 1, 2, 0 and the thickness switch
            // alternates from one entry to the next, whatever gaps lie between the kinds.
            e->SetGrain(int16_t(n % 3));
            e->SetCNCThickness(n % 2 == 0);
            // Each edge its own thickness: a key read for the wrong edge shows.
            e->SetEdgeThickness1(0.5);
            e->SetEdgeThickness2(1);
            e->SetEdgeThickness3(1.5);
            e->SetEdgeThickness4(2);
            ++n;
        }
    }
    const TXString path = File("written.txt");
    {
        // The inner block destroys the writer before the file is read back.
        LWFileWriter writer(path);
        set.Write(writer);
    }
    const std::string text = ReadFileBytes(userDir() / "written.txt");
    // A switch that is off has to be written as 0: an entry whose key is absent reads as on, as
    // the preset test below shows.
    EXPECT_NE(std::string::npos, text.find("SeiteLCNCLaenge:0\r\n"));
    EXPECT_NE(std::string::npos, text.find("DrawStileCNCLaenge:0\r\n"));
    LWFileReader reader(path);
    reader.SetUseIndex(true);
    MaterialManager back(false);
    back.Read(reader);
    EXPECT_STREQ("Sample", back.GetDescription());
    for (int16_t kind = 0; kind <= 71; ++kind) {
        MaterialTemplate* e = set.GetEntry(kind);
        if (!e)
            continue;
        const MaterialTemplate* r = back.GetEntry(kind);
        EXPECT_STREQ(e->GetArticleNo(), r->GetArticleNo()) << kind;
        EXPECT_STREQ(e->GetRemark(), r->GetRemark()) << kind;
        EXPECT_STREQ(e->GetLaminate4(), r->GetLaminate4()) << kind;
        EXPECT_EQ(e->GetGrain(), r->GetGrain()) << kind;
        EXPECT_EQ(e->GetCNCThickness(), r->GetCNCThickness()) << kind;
        EXPECT_EQ((std::vector<double>{0.5, 1, 1.5, 2}),
                  (std::vector<double>{r->GetEdgeThickness1(), r->GetEdgeThickness2(), r->GetEdgeThickness3(),
                                       r->GetEdgeThickness4()}))
            << kind;
        EXPECT_FALSE(r->GetCNCLength()) << kind;
    }
}

TEST_F(MaterialManagerTest, StoredEntriesReadBackByteForByte)
{
    CADObjectGroup owner;
    MaterialManager set(false);
    Fill(*set.GetEntry(9), "SCRIBE");
    set.GetEntry(9)->GetLockedValues().SetFlag(3, 1);
    set.GetEntry(9)->GetLockedValues().SetName("Boards");
    set.GetEntry(9)->SetOrderEdgeCover2(4);
    NCMacroSpec macro;
    macro.SetRawName("Drill");
    CNCInfo info;
    info.SetBackMacro(macro);
    set.GetEntry(9)->SetNCInfo(info);
    set.WriteToObject(owner);
    // Unfilled entries are stored too, one carrier for each.
    EXPECT_EQ(MaterialManager::kEntryCount, CountRecords(owner, MaterialTemplate::kTag));

    MaterialManager back(false);
    // The second argument is the unit that learns of records from a newer version; null is
    // accepted when nobody asks.
    for (DataObject d = owner.GetDataObject(kFRCL); d.IsValid(); d = owner.GetNextDataObject(d, kFRCL))
        back.ReadEntryFromObject(d, nullptr);
    for (int16_t kind = 0; kind <= 71; ++kind) {
        MaterialTemplate* e = set.GetEntry(kind);
        if (!e)
            continue;
        e->SetComponentCode(0);  // read entries count as filled
        EXPECT_EQ(0, std::memcmp(e->RecordBytes(), back.GetEntry(kind)->RecordBytes(), MaterialTemplate::kSize)) << kind;
    }
    EXPECT_EQ("Boards", back.GetEntry(9)->GetLockedValues().GetName().bytes());
    EXPECT_EQ(1, back.GetEntry(9)->GetLockedValues().GetFlag(3));
    EXPECT_EQ("Drill", back.GetEntry(9)->GetNCInfo().GetBackMacro().GetRawName().bytes());
}

// A carrier as an older program wrote it: the record of that version's length, then the NC info when
// the version has one.
DataObject OldCarrier(MaterialTemplate entry, int16_t version, const CNCInfo* info)
{
    // The entry is taken by value because it is changed here: it gets the old version number and
    // its bytes are swapped, while the caller's entry serves the next case. Swapping comes last,
    // after the version and the packed locked values are in the record.
    const int32_t length = MaterialManager::GetRecordLength(version);
    CNCInfo nc = info ? *info : CNCInfo();
    const int32_t size = length + (info ? 4 + nc.GetTotalSize() : 0);
    DataObject carrier(size, kFRCL);
    entry.StoreVersion(version);
    entry.PackLockedValues();
    entry.SwapByteOrder();
    entry.WriteToObject(carrier, length);
    // length counts from 44 bytes before GetRecord(), size from GetRecord() itself. The NC info
    // therefore starts at length - 44, and size + 44 - length bytes remain, which is 48 +
    // GetTotalSize() here.
    if (info)
        nc.WriteEmbedded(carrier.GetRecord() - 44 + length, size_t(size + 44 - length));
    return carrier;
}

TEST_F(MaterialManagerTest, OlderCarriersReadAsFarAsTheirVersionHolds)
{
    MaterialTemplate stored;
    Fill(stored, "OLD");
    stored.SetPartKind(7);
    stored.SetOrderEdgeCover4(9);
    stored.SetFixingEdge1('K');
    stored.GetLockedValues().SetFlag(0, 1);
    CNCInfo info;
    NCMacroSpec macro;
    macro.SetRawName("Old macro");
    info.SetFrontMacro(macro);
    // codesRead covers the edge cover and fixing codes: they come from the record for 202, 206 and
    // 207, while 203 and 205 give the defaults 2 and P. Locked values are read from 203 on, and NC
    // info where the carrier has one. Version 207 is read like 206 but reported to the unit as
    // newer.
    const struct {
        int16_t version;
        bool withNC;
        bool codesRead;
        bool locksRead;
        bool ncRead;
        uint8_t newer;
    } cases[] = {
        {202, false, true, false, false, 0},
        {203, false, false, true, false, 0},
        {205, true, false, true, true, 0},
        {206, true, true, true, true, 0},
        {207, true, true, true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        CADObjectGroup owner;
        DataObject carrier = OldCarrier(stored, c.version, c.withNC ? &info : nullptr);
        carrier.AttachTo(owner);
        // A new unit for each case, so a newer version noted in one cannot show in the next.
        CabinetUnit unit;
        MaterialManager set(false);
        set.ReadEntryFromObject(FirstRecord(owner, MaterialTemplate::kTag), &unit);
        const MaterialTemplate* e = set.GetEntry(7);
        EXPECT_STREQ("OLD", e->GetArticleNo());
        // Whatever version was stored, the entry in memory reports 206.
        EXPECT_EQ(206, e->GetVersion());
        EXPECT_EQ(0u, e->GetComponentCode());
        EXPECT_EQ(c.codesRead ? 9 : 2, e->GetOrderEdgeCover4());
        EXPECT_EQ(c.codesRead ? 'K' : 'P', e->GetFixingEdge1());
        EXPECT_EQ(c.locksRead ? 1 : 0, e->GetLockedValues().GetFlag(0));
        EXPECT_EQ(c.ncRead ? "Old macro" : "", e->GetNCInfo().GetFrontMacro().GetRawName().bytes());
        EXPECT_EQ(c.newer, unit.GetNewerVersionFound());
    }
}

TEST_F(MaterialManagerTest, TheProxySetsSideBoardsAndTexturesAndReplacesStoredRecords)
{
    MaterialManager set(false);
    PartColorTable colors;
    // The proxy works directly on the set and the colour table it is given, so both can be
    // examined without any saving.
    MaterialManagerProxy proxy(&set, &colors);
    proxy.SetProperty(MaterialManagerProxy::kRightArticleNo, TXString("R-19"));
    proxy.SetProperty(MaterialManagerProxy::kLeftTexture3, TXString("Edge oak"));
    for (int32_t id : {0, 9})
        proxy.SetProperty(id, TXString("ignored"));
    EXPECT_STREQ("R-19", set.GetEntry(31)->GetArticleNo());
    EXPECT_STREQ("", set.GetEntry(0)->GetArticleNo());
    Texture t1, t2, t3;
    colors.GetKindTextures(0, t1, t2, t3);
    EXPECT_EQ("Edge oak", t3.GetName().bytes());
    // Asking for a texture leaves the output string as it was, so a caller sees its own earlier
    // value.
    TXString out("kept");
    proxy.GetProperty(MaterialManagerProxy::kLeftTexture1, out);
    EXPECT_EQ("kept", out.bytes());
    EXPECT_EQ(kFRCL, proxy.GetTag());
    EXPECT_FALSE(proxy.CreateDataObject().has_value());

    CADObjectGroup owner;
    // Saving twice must leave one record per entry and slot, since SaveToObject replaces what is
    // stored. AppendDataObject below adds without removing, which doubles the material records.
    proxy.SaveToObject(owner);
    proxy.SaveToObject(owner);
    EXPECT_EQ(MaterialManager::kEntryCount, CountRecords(owner, MaterialTemplate::kTag));
    EXPECT_EQ(PartColorTable::kSlotCount, CountRecords(owner, Texture::kTag));
    proxy.AppendDataObject(owner);
    EXPECT_EQ(2 * MaterialManager::kEntryCount, CountRecords(owner, MaterialTemplate::kTag));
}

TEST_F(MaterialManagerTest, APresetWithoutMaterialLinesEmptiesTheEntriesButKeepsTheirCodes)
{
    MaterialManager set(false);
    Fill(*set.GetEntry(2), "SHELF");
    // Switched off beforehand, so that finding it on after loading shows the entry was reset and
    // not merely left alone.
    set.GetEntry(2)->SetCNCLength(false);
    PartColorTable colors;
    MaterialManagerProxy proxy(&set, &colors);
    proxy.LoadFromPreset(File("preset.txt", "Breite:600\r\n"), nullptr);
    const MaterialTemplate* e = set.GetEntry(2);
    EXPECT_STREQ("", e->GetArticleNo());
    EXPECT_EQ(0.0, e->GetEdgeThickness3());
    EXPECT_EQ(0, e->GetGrain());
    EXPECT_TRUE(e->GetCNCLength() && e->GetCNCWidth() && e->GetCNCThickness());
    EXPECT_EQ(0u, e->GetComponentCode()) << "left as it was";
    EXPECT_TRUE(alerts().Records().empty());
    proxy.LoadFromPreset(File("missing.txt"), nullptr);
    EXPECT_EQ(1u, alerts().Records().size()) << "one alert for the missing preset";
}

}  // namespace
