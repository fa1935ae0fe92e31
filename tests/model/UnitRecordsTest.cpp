/*
 * Writes cabinet units into the data records of drawing objects, reads them back and compares the
 * values or the stored bytes. The usual path is to fill a CabinetUnit, call WriteRecords on a new
 * cabinet object and load a second unit from that object. To imitate older, newer or shortened
 * records, a test edits the stored bytes in place between writing and loading, so the edit has to
 * come after the write. The units also draw on state outside themselves: the configuration files,
 * the shared list of unit groups and the collected alerts. A last test needs no drawing object and
 * mirrors a fillings record in memory.
 */
#include <gtest/gtest.h>

#include "host/document/HostDrawing.h"
#include "hostobjects/objects/FrameSectionCache.h"
#include "hostobjects/objects/VWObjectHandle.h"

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "UnitFixture.h"
#include "model/unit/InteriorModel.h"
#include "model/unit/TopModel.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/Singleton.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/Texture.h"
#include "model/unit/UnitGroupManager.h"
#include "model/unit/MaterialManager.h"
#include "model/materials/MaterialTemplate.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/PartColorTable.h"
#include "model/records/UnitObjectRecords.h"
#include "core/text/ByteOrder.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"
#include "model/unit/FillingsModel.h"

namespace fs = std::filesystem;

namespace {

using StoredRecord = std::pair<uint32_t, std::vector<uint8_t>>;

// Holds what the tests need to look beneath the unit's own methods: the raw records of an object,
// a way to change a stored version and a count of the critical alerts.
class UnitRecordsTest : public UnitFixture {
protected:
    void SetUp() override
    {
        UnitFixture::SetUp();
        // These two formulas are what a unit falls back on when its object stores none, so tests
        // that expect "[?UNITNAME]" or "P-[?PARTNO]" without writing them rely on this file.
        WriteFileBytes(Configurations() / "IDFormulas.txt", "UnitID:[?UNITNAME]\r\nPartID:P-[?PARTNO]\r\n");
        WithoutFittingsCatalogue();
    }

    // Every unit record of the object in list order, tag and stored bytes.
    static std::vector<StoredRecord> Records(const CADObject& object)
    {
        std::vector<StoredRecord> out;
        for (DataObject d = object.GetDataObject(UnitRecordTags::kRecordObject); d.IsValid();
             d = object.GetNextDataObject(d, UnitRecordTags::kRecordObject)) {
            // The host's size includes the prefix before the record, while GetRecord points behind
            // it, so the prefix is taken off to copy the record alone.
            const size_t size = Host().Records().GetDataObjectSize(d.GetHandle()) - kDataObjectPrefixSize;
            const uint8_t* bytes = d.GetRecord();
            uint32_t tag;
            std::memcpy(&tag, bytes, 4);
            out.emplace_back(SwapBytes32Value(tag), std::vector<uint8_t>(bytes, bytes + size));
        }
        return out;
    }
    // The stored bytes of the first record of the tag.
    static uint8_t* StoredRecordOf(const CADObject& object, uint32_t tag)
    {
        // The pointer returned leads into the object's own block, not to a copy, so a write
        // through it changes what the next load reads. It is null when the object has no record of
        // the tag, and the callers use it without a check, so they must have written such a record
        // before.
        for (DataObject d = object.GetDataObject(UnitRecordTags::kRecordObject); d.IsValid();
             d = object.GetNextDataObject(d, UnitRecordTags::kRecordObject)) {
            uint32_t stored;
            std::memcpy(&stored, d.GetRecord(), 4);
            if (SwapBytes32Value(stored) == tag)
                return d.GetRecord();
        }
        return nullptr;
    }
    // The version stands right behind the four tag bytes, high byte first: 207 is stored as 0x00
    // 0xCF. The record must not be null.
    static void SetStoredVersion(uint8_t* record, int16_t version)
    {
        record[4] = uint8_t(uint16_t(version) >> 8);
        record[5] = uint8_t(version & 0xFF);
    }
    static void AttachText(const CADObject& object, const TXString& text, uint32_t code)
    {
        DataObject record = CabinetUnit::MakeTextRecord(text, code);
        // The assertion leaves this helper only, not the test that called it; the test goes on
        // without the record, with the failure noted.
        ASSERT_TRUE(record.IsValid());
        record.AttachTo(object);
    }
    // The count runs over all alerts collected since the test began, so a test with several loads
    // compares running totals.
    size_t CriticalAlerts()
    {
        size_t n = 0;
        for (const AlertRecord& a : alerts().Records())
            n += a.kind == EAlertKind::Critical ? 1 : 0;
        return n;
    }
};

TEST_F(UnitRecordsTest, RecordsWrittenByAUnitReadBackIntoAnEqualUnit)
{
    CabinetUnit unit;
    unit.SetWidth(812);
    unit.SetHoleRowDistanceFront(37);
    unit.SetTopOverhangFront(12);
    unit.SetBackRebateLeft(3);
    unit.SetPlinthSetbackLeft(40);
    unit.GetFillingsModel()->GetRecord()->SetBreiteLinks(33);
    unit.GetFrontAufteilungModel()->SetFrontCode("T(D400)", false);
    FittingRecord hinge;
    hinge.SetArticleId("HG-110");
    hinge.SetSupplier("Nordbeschlag");  // with its catalogue texts: not looked up again
    hinge.SetQuantity(4);
    unit.GetFittings()->GetList().Add(hinge);
    Texture oak;
    oak.SetName("Oak");
    unit.GetPartColorTable()->SetKindTextures(34, oak, oak, oak);
    unit.SetUnitIdFormula("U-[?UNITNAME]");
    unit.SetPartIdFormula("[?PARTNO]");
    unit.GetMaterialManager()->GetEntry(0)->SetArticleNo("MDF-19");
    MarkMaterialsFilled(unit);
    UnitGroupManager::Instance()->AddGroup(std::make_unique<UnitGroup>("Shelves", nullptr));
    // The group's file is the reference: the unit stores the group as the file gives it back.
    UnitGroupManager::Instance()->ClearGroups();
    // The list has just been emptied, so this lookup has to bring the group back from its file.
    // The unit then writes the group in the form that a later read can match byte for byte.
    UnitGroupManager::GetGroup(ConstructionGroupRef(ConstructionGroupRef::kUserNamed, "Shelves", false));
    Extended2DPoly outline;
    outline.SetRectangle(812, 560, 1);
    // Both copies are taken from the current points, so the rectangle has to be set before them.
    outline.StoreReferencePoints();  // the record keeps the reference and saved points
    outline.SaveCurrentPoints();

    const CADObject first = NewCabinet();
    // Reading sets the corner directions, so the unit gets them before it is written. Otherwise
    // the records of the read unit could differ from the first ones in the comparison at the end.
    SetCornerDirectionsAsRead(unit);
    unit.WriteRecords(&outline, first);
    EXPECT_TRUE(first.HasDataObject(CADObject::kMarkerTag));

    CabinetUnit read;
    Extended2DPoly readOutline;
    ASSERT_TRUE(read.LoadFromObject(&readOutline, first, false, false));
    EXPECT_EQ(812, read.GetWidth());
    EXPECT_EQ(37, read.GetHoleRowDistanceFront());
    EXPECT_EQ(12, read.GetTopOverhangFront());
    EXPECT_EQ(3, read.GetBackRebateLeft());
    EXPECT_EQ(40, read.GetPlinthSetbackLeft());
    EXPECT_EQ(33, read.GetFillingsModel()->GetRecord()->GetBreiteLinks());
    EXPECT_EQ(TXString("T(D400)"), read.GetFrontAufteilungModel()->GetFrontCode());
    ASSERT_EQ(1, read.GetFittings()->GetList().GetCount());
    EXPECT_EQ(4, read.GetFittings()->GetList().GetAt(0)->GetQuantity());
    // The same texture was stored in all three places of the kind, and the check looks at the
    // third.
    Texture t1, t2, t3;
    read.GetPartColorTable()->GetKindTextures(34, t1, t2, t3);
    EXPECT_EQ(TXString("Oak"), t3.GetName());
    TXString formula;
    EXPECT_EQ(TXString("U-[?UNITNAME]"), read.GetUnitIdFormula(formula));
    EXPECT_EQ(4, readOutline.GetVertexCount());
    EXPECT_EQ(812, readOutline.GetPointsMaxX() - readOutline.GetPointsMinX());
    EXPECT_STREQ("MDF-19", read.GetMaterialManager()->GetEntry(0)->GetArticleNo());
    ASSERT_EQ(1, UnitGroupManager::Instance()->GetCount()) << "the groups of the object replace those listed";
    EXPECT_EQ(TXString("Shelves"), UnitGroupManager::Instance()->GetAt(0)->GetName());

    // The read unit writes the same records, byte for byte and in the same order.
    const CADObject second = NewCabinet();
    read.WriteRecords(&readOutline, second);
    const std::vector<StoredRecord> a = Records(first), b = Records(second);
    // The loop below indexes both lists with the size of the first, so a missing record has to
    // stop the test here.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].first, b[i].first) << i;
        EXPECT_TRUE(a[i].second == b[i].second) << "record " << i;
    }
    // The carcass record is written last, so it is the first one the object lists.
    EXPECT_EQ(CarcassRecord::kTag, a.front().first);
    // Records of the current version must not set off the warning about a newer program, nor any
    // other critical alert.
    EXPECT_EQ(0u, CriticalAlerts());
}

// A front code is never cut: one far longer than a text field, and than the division record's own copy,
// comes back whole from the unit's records.
TEST_F(UnitRecordsTest, AFrontCodeOfAnyLengthComesBackWhole)
{
    std::string code = "V mm rm";
    // The length is tested before each round, so the loop ends with at least 20000 bytes. The
    // first round adds " [1 'Front 1'] 100 :", and the running number makes the parts differ, so a
    // lost or repeated stretch would show.
    for (int i = 1; code.size() < 20000; ++i)
        code += " [" + std::to_string(i) + " 'Front " + std::to_string(i) + "'] 100 :";
    code += " [0 'last'] 0";
    CabinetUnit unit;
    unit.GetFrontAufteilungModel()->SetFrontCode(TXString(code), false);
    const CADObject cabinet = NewCabinet();
    // A null outline is allowed: the unit is written without one, and loaded below without one as
    // well.
    unit.WriteRecords(nullptr, cabinet);
    CabinetUnit read;
    ASSERT_TRUE(read.LoadFromObject(nullptr, cabinet, false, false));
    EXPECT_EQ(code, read.GetFrontAufteilungModel()->GetFrontCode().bytes());
}

TEST_F(UnitRecordsTest, TheCarcassOnlyLoadReadsNothingElse)
{
    CabinetUnit unit;
    unit.SetWidth(700);
    unit.SetHoleRowDistanceFront(37);
    const CADObject cabinet = NewCabinet();
    unit.WriteRecords(nullptr, cabinet);

    CabinetUnit carcassOnly;
    // The third argument asks for the carcass alone. The width comes from that record, while the
    // hole row distance stands in another and must keep its default, although 37 is stored in the
    // object.
    EXPECT_TRUE(carcassOnly.LoadFromObject(nullptr, cabinet, true, false));
    EXPECT_EQ(700, carcassOnly.GetWidth());
    EXPECT_NE(37, carcassOnly.GetHoleRowDistanceFront());

    // Without a carcass record the answer is false, and an object without records leaves the defaults.
    CADObject withoutCarcass = NewCabinet();
    // This adds the interior record alone, so the object does hold a unit record, but not the one
    // the answer depends on.
    unit.GetInteriorModel()->AppendDataObject(withoutCarcass);
    CabinetUnit other;
    EXPECT_FALSE(other.LoadFromObject(nullptr, withoutCarcass, true, false));
    EXPECT_FALSE(other.LoadFromObject(nullptr, NewCabinet(), false, false));
    // The same unit has been through two failed loads by now, and neither may have given it the
    // written width.
    EXPECT_NE(700, other.GetWidth());
}

TEST_F(UnitRecordsTest, TextRecordsSplitFrameSectionsAndNormaliseThePartFormula)
{
    const CADObject cabinet = NewCabinet();
    // The text is split at its first "::", so the key is "A" and the value "B::C" keeps the second
    // separator. The next text has no separator and makes no entry, which is why one key is
    // expected below.
    AttachText(cabinet, "A::B::C", UnitRecordTags::kFrameSectionText);
    AttachText(cabinet, "no separator", UnitRecordTags::kFrameSectionText);
    AttachText(cabinet, "[?UNITNAME]", UnitRecordTags::kUnitIdFormulaText);
    // The formula is stored as given. The load turns PARTNR into PARTNO, so a text with the older
    // word still gives "X-[?PARTNO]".
    AttachText(cabinet, "X-[?PARTNR]", UnitRecordTags::kPartIdFormulaText);
    // The stored component code keeps the machine's order: its bytes read in reverse letter order.
    EXPECT_EQ(0, std::memcmp(StoredRecordOf(cabinet, UnitRecordTags::kText) + 22, "TFAP", 4));

    CabinetUnit unit;
    unit.LoadFromObject(nullptr, cabinet, false, false);
    EXPECT_EQ(TXString("B::C"), unit.FindFrameSectionValue("A"));
    EXPECT_EQ(TXString(), unit.FindFrameSectionValue("no separator"));
    EXPECT_EQ(1u, unit.GetFrameSectionKeys().GetSize());
    TXString text;
    EXPECT_EQ(TXString("X-[?PARTNO]"), unit.GetPartIdFormula(text));
    EXPECT_EQ(TXString("[?UNITNAME]"), unit.GetUnitIdFormula(text));
    unit.ClearFrameSections();
    EXPECT_EQ(TXString(), unit.FindFrameSectionValue("A"));

    // A text without its zero ends at the end of the data block.
    const CADObject cut = NewCabinet();
    DataObject record = CabinetUnit::MakeTextRecord("abc", UnitRecordTags::kUnitIdFormulaText);
    uint8_t* bytes = record.GetRecord();
    // The fill covers everything behind the header, the closing zero of "abc" included, so no zero
    // inside the record can stop the reader. It has to stop at the block's end, which gives the 47
    // letters expected below.
    std::memset(bytes + DataRecord::kHeaderSize, 'x', size_t(record.GetRecordSize() - DataRecord::kHeaderSize));
    record.AttachTo(cut);
    AttachText(cut, "[?PARTNO]", UnitRecordTags::kPartIdFormulaText);
    CabinetUnit unterminated;
    unterminated.LoadFromObject(nullptr, cut, false, false);
    EXPECT_EQ(std::string(47, 'x'), unterminated.GetUnitIdFormula(text).bytes());
}

TEST_F(UnitRecordsTest, TheFrameSectionsOfTheMembersAreWrittenAndReadBack)
{
    const CADObject cabinet = NewCabinet();
    hostdoc::HostDrawing& d = host().drawing();
    const MCObjectHandle framed = d.CreateGroup();
    const MCObjectHandle plain = d.CreateGroup();
    for (MCObjectHandle member : {framed, plain})
        d.AddToContainer(member, cabinet.GetHandle());
    // One of the two members gets a cache, and the unit itself is given no section. The value read
    // back can therefore come from nowhere but this member.
    FrameSectionCache("a", "b").WriteNew(VWObjectHandle(framed));

    CabinetUnit unit;
    Extended2DPoly outline(600, 720, 1);
    // WriteRecords looks through the members of the object, so they have to be in it, with their
    // cache, before this call.
    unit.WriteRecords(&outline, cabinet);
    CabinetUnit read;
    read.LoadFromObject(nullptr, cabinet, false, false);
    EXPECT_EQ(TXString("b"), read.FindFrameSectionValue("a"));
    EXPECT_EQ(1u, read.GetFrameSectionKeys().GetSize()) << "the member without a cache writes none";
}

TEST_F(UnitRecordsTest, IdFormulasComeFromTheConfigurationWhenTheObjectHasNone)
{
    CabinetUnit unit;
    unit.LoadFromObject(nullptr, NewCabinet(), false, false);
    TXString text;
    // The object has no text records, so both formulas are taken from the file written in SetUp.
    EXPECT_EQ(TXString("[?UNITNAME]"), unit.GetUnitIdFormula(text));
    EXPECT_EQ(TXString("P-[?PARTNO]"), unit.GetPartIdFormula(text));

    // A new unit is loaded after the file is gone, because the first one already holds its
    // formulas.
    fs::remove(Configurations() / "IDFormulas.txt");
    CabinetUnit without;
    without.LoadFromObject(nullptr, NewCabinet(), false, false);
    EXPECT_TRUE(without.GetUnitIdFormula(text).IsEmpty());
    EXPECT_TRUE(without.GetPartIdFormula(text).IsEmpty());
    // Two formulas are missing, but there is one alert for the load, not one for each.
    EXPECT_EQ(1u, CriticalAlerts()) << "the reader's open-failure alert";
}

// The document defaults show only through the bytes a stored carcass record lacks (an older version's
// shorter record, a block cut short): such a record reads as one built over the defaults, a full one
// the same without the settings files being read.
TEST_F(UnitRecordsTest, TheDocumentDefaultsAreReadOnlyForTheBytesAStoredCarcassLacks)
{
    WriteFileBytes(Configurations() / "Miscellaneous.txt", "KorpusDuebel:7\r\n");
    // The preset width of 450 differs from the 600 stored below, so the text shows which of the
    // two sources gave the width.
    WriteFileBytes(Resources() / "Favorites" / GetNameString(kNameMainFile).bytes(), "Name:Preset\r\nBreite:450\r\n");
    WriteFileBytes(Resources() / "Favorites" / GetNameString(kNameCaseFile).bytes(), "RasterWeite:25\r\n");
    struct Case {
        const char* what;
        int16_t version;  // 0: as written
        size_t cutTo;     // stored bytes kept; 0: all
        const char* text;
        bool readsDefaults;
    };
    // Versions 216 and 204 lack some bytes, yet the width is among those they have, so the text
    // still says 600mm. Cut to 118 bytes the record keeps its name but loses the width, and the
    // preset's 450 shows instead. Version 218 has the full size and needs no defaults.
    for (const Case& c : {Case{"current", 0, 0, "Base 60 600mm", false}, Case{"a later full size", 218, 0, "Base 60 600mm", false},
                          Case{"without the entered hole rows", 216, 0, "Base 60 600mm", true},
                          Case{"the oldest", 204, 0, "Base 60 600mm", true},
                          Case{"cut after the name", 0, 118, "Base 60 450mm", true}}) {
        SCOPED_TRACE(c.what);
        CabinetUnit unit;
        unit.GetCarcassRecord()->SetName("Base 60");
        unit.GetCarcassRecord()->SetWidth(600);
        // The formula joins the two fields that matter here, the name and the width. It is stored
        // in a text record of its own, so shortening the carcass record does not touch it.
        unit.SetUnitIdFormula("'[?UNITNAME] [?UNITDELTAX]'");
        const CADObject cabinet = NewCabinet();
        unit.WriteRecords(nullptr, cabinet);
        DataObject stored = cabinet.GetDataObject(UnitRecordTags::kRecordObject);
        // The edits below go through this data object, so it has to be the carcass record and not
        // merely the first one of some other kind.
        ASSERT_EQ(StoredRecordOf(cabinet, CarcassRecord::kTag), stored.GetRecord()) << "the carcass comes first";
        if (c.version)
            SetStoredVersion(stored.GetRecord(), c.version);
        if (c.cutTo) {
            // The host counts its prefix in the size, so the prefix is added to keep exactly cutTo
            // bytes of the record.
            ASSERT_TRUE(Host().Records().ResizeDataObject(stored.GetHandle(), kDataObjectPrefixSize + c.cutTo));
        }

        // The counter belongs to the class and keeps growing from case to case, so the check
        // compares it with its value just before the call.
        const uint64_t reads = CarcassRecord::DocumentDefaultsReads();
        TXString text;
        EXPECT_EQ(c.text, CabinetUnit::GetUnitIdTextOfObject(text, cabinet).bytes());
        EXPECT_EQ(reads + (c.readsDefaults ? 1 : 0), CarcassRecord::DocumentDefaultsReads());

        // These two records are built after the counter has been checked, so reads of the defaults
        // made for them cannot disturb it. One starts from the defaults in any case, the other
        // goes through the call that reads them on need, and both must end up alike.
        CarcassRecord overDefaults(true), read;
        overDefaults.ReadFromObject(stored);
        read.ReadOverDocumentDefaults(stored);
        EXPECT_EQ(0, std::memcmp(&overDefaults, &read, sizeof read)) << "byte for byte as read over the defaults";
    }
}

TEST_F(UnitRecordsTest, ACarcassFromANewerProgramWarnsOncePerUnit)
{
    CabinetUnit writer;
    const CADObject cabinet = NewCabinet();
    writer.WriteRecords(nullptr, cabinet);
    // The writer stores its own version, so the higher one is put into the finished record.
    SetStoredVersion(StoredRecordOf(cabinet, CarcassRecord::kTag), 220);

    CabinetUnit unit;
    EXPECT_TRUE(unit.LoadFromObject(nullptr, cabinet, false, false));
    // The count is asserted because the next line takes the last alert, which needs a list that is
    // not empty.
    ASSERT_EQ(1u, CriticalAlerts());
    const std::string text = alerts().Records().back().text.bytes();
    // A position of 0 means that the message begins with these words. The check after it makes
    // sure that the placeholder for the product name has been replaced.
    EXPECT_EQ(0u, text.find("This unit has been edited using a newer version of ")) << text;
    EXPECT_EQ(std::string::npos, text.find("%PRODUCTNAME%")) << text;
    // The same unit meets the same record again and stays silent, while another unit warns anew,
    // so the memory of the warning belongs to the unit and not to the object or the program.
    unit.LoadFromObject(nullptr, cabinet, false, false);
    EXPECT_EQ(1u, CriticalAlerts());
    CabinetUnit another;
    another.LoadFromObject(nullptr, cabinet, false, false);
    EXPECT_EQ(2u, CriticalAlerts());
}

TEST_F(UnitRecordsTest, ADowelDistanceStoredInTheWrongByteOrderIsRepaired)
{
    struct Case {
        double stored;
        double expected;
    };
    // The swap works on the parameter's own copy. Reversed, the bytes of 3.0 read as a number of
    // about 1e-320 and those of 0.1 as a tiny negative one, so neither could be a distance.
    auto reversed = [](double v) {
        SwapBytes64(&v);
        return v;
    };
    // A stored value is turned round when that gives a plausible distance: 0.1, 3 and 19 are
    // restored. A reversed 25 would give 25, which is past the limit, so it stays as stored. The
    // plain 3.0 shows that a good value is left alone.
    for (const Case& c : {Case{reversed(3.0), 3.0}, Case{3.0, 3.0}, Case{reversed(25.0), reversed(25.0)},
                          Case{reversed(0.1), 0.1}, Case{reversed(19.0), 19.0}}) {
        CabinetUnit writer;
        writer.GetCarcassRecord()->SetDowelMinWallDistance(c.stored);
        const CADObject cabinet = NewCabinet();
        writer.WriteRecords(nullptr, cabinet);
        CabinetUnit unit;
        // The carcass alone is loaded, so the repair has to happen as that record is read and not
        // in a later step of the full load.
        unit.LoadFromObject(nullptr, cabinet, true, false);
        EXPECT_EQ(c.expected, unit.GetCarcassRecord()->GetDowelMinWallDistance()) << c.expected;
    }
}

TEST_F(UnitRecordsTest, OlderInteriorAndFittingRecordsAreUpgradedWhenRead)
{
    CabinetUnit writer;
    writer.SetLeftSideThickness(16);
    writer.SetRightSideThickness(18);
    writer.SetTopBoardThickness(22);
    writer.SetBottomBoardThickness(25);
    writer.SetHasBack(true);
    writer.SetHoleRowDistanceBack(100);
    // Without a fitting in the list there would be no fitting record whose version could be
    // lowered below.
    writer.GetFittings()->GetList().Add(FittingRecord());
    const CADObject cabinet = NewCabinet();
    writer.WriteRecords(nullptr, cabinet);
    // The allowance is asked from the writer, so the last check follows its calculation and
    // repeats no number.
    const double allowance = writer.GetBackDepthAllowance();

    // The object is first read as written, to show that the values change because of the older
    // version and not in any load.
    CabinetUnit current;
    current.LoadFromObject(nullptr, cabinet, false, false);
    EXPECT_EQ(100, current.GetHoleRowDistanceBack());
    EXPECT_EQ(0, current.GetConnectorDistanceTopLeftMitre());

    SetStoredVersion(StoredRecordOf(cabinet, InteriorRecord::kTag), 207);
    SetStoredVersion(StoredRecordOf(cabinet, FittingRecord::kTag), 217);
    CabinetUnit unit;
    unit.LoadFromObject(nullptr, cabinet, false, false);
    // The older record gets its connector distances from the board thicknesses: half of the left
    // side's 16 is 8 and half of the right side's 18 is 9. With the sides running through, the
    // boards count instead: half of 22 is 11 for the top and half of 25 is 12.5 for the bottom.
    EXPECT_EQ(8, unit.GetConnectorDistanceTopLeft());
    EXPECT_EQ(8, unit.GetConnectorDistanceBottomLeft());
    EXPECT_EQ(9, unit.GetConnectorDistanceTopRight());
    EXPECT_EQ(11, unit.GetConnectorDistanceTopLeftSideThrough());
    EXPECT_EQ(12.5, unit.GetConnectorDistanceBottomRightSideThrough());
    EXPECT_EQ(6, unit.GetConnectorDistanceBottomRightMitre());
    // The stored 100 is reduced by the back's allowance on reading, while the current version
    // above kept it as it was.
    EXPECT_EQ(100 - allowance, unit.GetHoleRowDistanceBack());
}

TEST_F(UnitRecordsTest, AnOlderTopRecordHandsItsScribeFlagsToTheScribes)
{
    CabinetUnit writer;
    writer.SetHasTopWidthToPanels(true);
    FillingsRecord& written = *writer.GetFillingsModel()->GetRecord();
    written.SetDLTopFlush(1);
    written.SetDLGehrung(1);
    // The mitre is set on the right as well, but not the flush top. The upgrade clears the left
    // mitre and must leave this one standing.
    written.SetDRGehrung(1);
    const CADObject cabinet = NewCabinet();
    writer.WriteRecords(nullptr, cabinet);

    // Both rounds use the same object. That works because the load does not rewrite it, so the
    // second round finds the stored flags unchanged.
    for (int16_t version : {int16_t(205), int16_t(203)}) {
        SCOPED_TRACE(version);
        SetStoredVersion(StoredRecordOf(cabinet, TopRecord::kTag), version);
        CabinetUnit unit;
        unit.LoadFromObject(nullptr, cabinet, false, false);
        const FillingsRecord& f = *unit.GetFillingsModel()->GetRecord();
        // Version 205 is the first that keeps its flags. For 203 the unit's own flag goes off, and
        // on the left the flush top and the mitre give way to the cover running across.
        const bool upgraded = version < 205;
        EXPECT_EQ(!upgraded, unit.HasTopWidthToPanels());
        EXPECT_EQ(upgraded ? 1 : 0, f.GetDLTopCoverAcross());
        EXPECT_EQ(upgraded ? 0 : 1, f.GetDLTopFlush());
        EXPECT_EQ(upgraded ? 0 : 1, f.GetDLGehrung());
        EXPECT_EQ(1, f.GetDRGehrung()) << "the right side was not flagged";
        EXPECT_EQ(0, f.GetDRTopCoverAcross());
    }
}

TEST_F(UnitRecordsTest, AnOutdatedObjectHasARecordOfAnotherVersion)
{
    CabinetUnit unit;
    // The loop below looks for a fitting record too, and the unit writes one when its list holds a
    // fitting.
    unit.GetFittings()->GetList().Add(FittingRecord());
    Extended2DPoly outline;
    outline.SetRectangle(600, 560, 1);
    const CADObject cabinet = NewCabinet();
    unit.WriteRecords(&outline, cabinet);
    // A record of a tag that is no unit's is not looked at, whatever its version.
    DataObject foreign(60, UnitRecordTags::kRecordObject);
    // The first four bytes are the tag and the last two the version, which is 1. The data object
    // itself has the same object tag as the unit's records, so the walk over the records does meet
    // it.
    std::memcpy(foreign.GetRecord(), "XTRA\x00\x01", 6);
    foreign.AttachTo(cabinet);
    EXPECT_FALSE(IsUnitObjectOutdated(cabinet));

    for (uint32_t tag : {CarcassRecord::kTag, UnitRecordTags::kText, UnitRecordTags::kFrontCode, FittingRecord::kTag,
                         Texture::kTag, FillingsRecord::kTag}) {
        // A new object for each tag leaves exactly one record outdated, so the answer cannot come
        // from an earlier round.
        const CADObject copy = NewCabinet();
        unit.WriteRecords(&outline, copy);
        SetStoredVersion(StoredRecordOf(copy, tag), 199);
        EXPECT_TRUE(IsUnitObjectOutdated(copy)) << std::string(reinterpret_cast<const char*>(StoredRecordOf(copy, tag)), 4);
    }

    // Only cabinet objects are examined.
    CADObject group(host().drawing().CreateGroup());
    // The group does get its records, one of them outdated, so the answer below depends on the
    // kind of object. The marker is not set on it either, unlike on a cabinet.
    unit.WriteRecords(&outline, group);
    SetStoredVersion(StoredRecordOf(group, CarcassRecord::kTag), 199);
    EXPECT_FALSE(IsUnitObjectOutdated(group));
    EXPECT_FALSE(group.HasDataObject(CADObject::kMarkerTag));
}

TEST_F(UnitRecordsTest, ReadersWithoutAUnitTakeTheCarcassFormulaAndOutline)
{
    CabinetUnit unit;
    unit.GetCarcassRecord()->SetName("Base 60");
    unit.GetCarcassRecord()->SetUnitId("U-17");
    unit.SetUnitIdFormula("[?UNITNAME]-1");
    Extended2DPoly outline;
    outline.SetRectangle(600, 560, 1);
    outline.StoreReferencePoints();
    const CADObject cabinet = NewCabinet();
    unit.WriteRecords(&outline, cabinet);

    CarcassRecord carcass;
    TXString formula;
    Extended2DPoly read;
    // No CabinetUnit is needed here, and the values go straight into the three targets. A target
    // may also be null, as the calls through a handle below show.
    EXPECT_TRUE(ReadUnitRecordsFromObject(cabinet, &carcass, &formula, &read));
    EXPECT_EQ(std::string("Base 60"), carcass.GetName());
    EXPECT_EQ(TXString("[?UNITNAME]-1"), formula);
    EXPECT_EQ(600, read.GetPointsMaxX() - read.GetPointsMinX());

    TXString name, id;
    EXPECT_TRUE(ReadUnitNameAndIdTexts(cabinet, name, id));
    EXPECT_EQ(TXString("Base 60"), name);
    EXPECT_EQ(TXString("U-17"), id);
    // An object without records gives false, as does an empty group further down.
    EXPECT_FALSE(ReadUnitNameAndIdTexts(NewCabinet(), name, id));

    // Through a handle a group is read by its first member.
    IHostDocument& d = Host().Document();
    const MCObjectHandle group = d.CreateGroup();
    // The cabinet moves into the group with its records, so the group itself carries none and the
    // reader has to go down to the member.
    ASSERT_TRUE(d.AddToContainer(cabinet.GetHandle(), group));
    CarcassRecord grouped;
    EXPECT_TRUE(ReadUnitRecordsFromHandle(group, &grouped, nullptr, nullptr));
    EXPECT_EQ(std::string("Base 60"), grouped.GetName());
    EXPECT_FALSE(ReadUnitRecordsFromHandle(d.CreateGroup(), &grouped, nullptr, nullptr));
}

TEST_F(UnitRecordsTest, ASymbolHoldsAUnitWhenItsFirstMemberCarriesACarcass)
{
    char name[CADSymbol::kNameBufferSize] = "Units";
    const CADSymbol symbol(name);
    ASSERT_FALSE(symbol.IsNone());
    EXPECT_FALSE(SymbolHoldsUnit(symbol)) << "empty";
    const CADObject empty = NewCabinet();
    Host().Document().AddToContainer(empty.GetHandle(), symbol.GetHandle());
    EXPECT_FALSE(SymbolHoldsUnit(symbol)) << "a cabinet object without records";
    CabinetUnit unit;
    Extended2DPoly outline;
    outline.SetRectangle(600, 560, 1);
    // The records go to the cabinet that already lies in the symbol, and the same symbol then
    // gives the other answer. The result thus depends on the member's state at the time of the
    // call.
    unit.WriteRecords(&outline, empty);
    EXPECT_TRUE(SymbolHoldsUnit(symbol));
    // This new cabinet has no records and still gets true, so the answer tells something about
    // symbol definitions and nothing about other objects.
    EXPECT_TRUE(SymbolHoldsUnit(NewCabinet())) << "only symbol definitions are examined";
}

}  // namespace

namespace {

TEST_F(UnitRecordsTest, AnOutdatedObjectReadWithTheRewriteFlagIsWrittenAtTheCurrentVersions)
{
    CabinetUnit writer;
    writer.SetWidth(640);
    const CADObject cabinet = NewCabinet();
    writer.WriteRecords(nullptr, cabinet);
    // One older record is enough to make the whole object count as outdated.
    SetStoredVersion(StoredRecordOf(cabinet, InteriorRecord::kTag), 207);
    ASSERT_TRUE(IsUnitObjectOutdated(cabinet));

    CabinetUnit reader;
    // This load comes before the one with the flag, because that one changes the object for good.
    EXPECT_TRUE(reader.LoadFromObject(nullptr, cabinet, false, false));
    EXPECT_TRUE(IsUnitObjectOutdated(cabinet)) << "without the flag the object stays as it was";
    CabinetUnit rewriter;
    EXPECT_TRUE(rewriter.LoadFromObject(nullptr, cabinet, false, true));
    EXPECT_FALSE(IsUnitObjectOutdated(cabinet));
    // The instance is shared by all loads, so it is asked once more after the rewrite: it must no
    // longer report a changed version.
    EXPECT_FALSE(RezevaVozazezOdoziderezi::Instance()->IsRecordVersionChanged());
    CabinetUnit again;
    again.LoadFromObject(nullptr, cabinet, false, false);
    // The width shows that the rewrite stored the values it had read and not those of a new unit.
    EXPECT_EQ(640, again.GetWidth());
}

}  // namespace

TEST_F(UnitRecordsTest, AFittingTheListRefusesIsNotReadTwice)
{
    CabinetUnit unit;
    FittingRecord leveller;
    leveller.SetArticleId("LV-1");
    leveller.SetSupplier("Nordbeschlag");
    // The kind is set for the leveller alone, and the same record is added twice below with the
    // hinge in between.
    leveller.SetFittingKind(20);
    FittingRecord hinge;
    hinge.SetArticleId("HG-110");
    hinge.SetSupplier("Nordbeschlag");
    for (const FittingRecord& r : {leveller, hinge, leveller})
        unit.GetFittings()->GetList().Add(r);
    const CADObject object = NewCabinet();
    unit.WriteRecords(nullptr, object);

    CabinetUnit read;
    ASSERT_TRUE(read.LoadFromObject(nullptr, object, false, false));
    // A refused record must leave neither a gap nor a copy of its neighbour. Two fittings are
    // expected in the order of their first adding, the leveller at 0 and the hinge at 1.
    ASSERT_EQ(2, read.GetFittings()->GetList().GetCount()) << "a second leveller of one side is refused";
    EXPECT_EQ(TXString("LV-1"), read.GetFittings()->GetList().GetAt(0)->GetArticleId());
    EXPECT_EQ(TXString("HG-110"), read.GetFittings()->GetList().GetAt(1)->GetArticleId());
}

// Mirroring the scribes' record swaps each left value with its right one, also where the two stand apart
// in the record, and leaves every other value where it was.
TEST(FillingsRecordMirror, EachLeftValueTradesPlacesWithItsRightOne)
{
    // A field missing from these pairs is expected to stay in place, so a new left and right pair
    // in the record has to be listed here too.
    const std::map<std::string, std::string> pairs{
        {"BreiteLinks", "BreiteRechts"}, {"UeberschlagLinks", "UeberschlagRechts"},
        {"DLUeberstandVorne", "DRUeberstandVorne"}, {"DLUeberstandHinten", "DRUeberstandHinten"},
        {"BlendenstaerkeL", "BlendenstaerkeR"}, {"TopLeftRecess", "TopRightRecess"},
        {"DLTopOverlap", "DRTopOverlap"}, {"DLBotOverlap", "DRBotOverlap"}, {"DSstaerkeL", "DSstaerkeR"},
        {"KranzBlendestaerkeL", "KranzBlendestaerkeR"}, {"BlendenLeistestaerkeL", "BlendenLeistestaerkeR"},
        {"BlendenLeisteBreiteL", "BlendenLeisteBreiteR"}, {"KranzInsetL", "KranzInsetR"},
        {"KranzBlendenLeisteBreiteL", "KranzBlendenLeisteBreiteR"},
        {"KranzBlendenLeisteDickeL", "KranzBlendenLeisteDickeR"}};
    // Each pair is entered in both directions, so that the check finds the partner from either
    // side.
    std::map<std::string, std::string> partner;
    for (const auto& [l, r] : pairs) {
        partner[l] = r;
        partner[r] = l;
    }
    FillingsRecord record;
    std::map<std::string, double> before;
    // Starting at 3.5 and rising by 11 gives 3.5, 14.5, 25.5 and so on. No two fields share a
    // value, so a wrong exchange shows, and the numbers are exact in binary, so they can be
    // compared without a tolerance.
    double value = 3.5;
// The field list calls this macro once per double field, and #Name turns the field's name into the
// key of the map. The other two parameters are there because the list passes them.
#define LW_SET_FIELD(Name, at, def) record.Set##Name(value); before[#Name] = value; value += 11.0;
    LW_FILLINGS_DOUBLES(LW_SET_FIELD)
#undef LW_SET_FIELD
    record.MirrorLeftRight();
// A field with a partner must now hold what the partner held before, any other its own old value.
// If a pair names a field that the list lacks, the map yields 0, which no field was given, so a
// misspelt name fails as well.
#define LW_CHECK_FIELD(Name, at, def)                                                            \
    {                                                                                            \
        const auto p = partner.find(#Name);                                                      \
        EXPECT_EQ(before[p == partner.end() ? std::string(#Name) : p->second], record.Get##Name()) << #Name; \
    }
    LW_FILLINGS_DOUBLES(LW_CHECK_FIELD)
#undef LW_CHECK_FIELD
}
