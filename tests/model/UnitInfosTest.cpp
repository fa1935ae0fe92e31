/*
 * Checks the texts that units, parts and job data supply, read from records the tests lay out byte
 * by byte in the host document. The fixture's helpers attach a job record to the document header
 * and position records to that job record, and the readers then find them there. Offsets count
 * from the start of the whole data object, including the host's prefix, while the byte vectors
 * begin after it. Records must therefore be stored before the object that reads them is
 * constructed.
 */
#include "SingletonsFixture.h"

#include <cstring>
#include <vector>

#include "core/text/LWTXString.h"
#include "model/jobdata/JobData.h"
#include "core/text/UuidValue.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/records/LWUUIDManager.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/records/UnitInfos.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostRecords.h"

namespace {

class UnitInfosTest : public SingletonsFixture {
protected:
    // A data object of the given contents (after the host's 44 bytes) on an owner.
    MCObjectHandle Attach(MCObjectHandle owner, uint32_t tag, const std::vector<uint8_t>& contents)
    {
        MCObjectHandle h = Host().Records().NewDataObject(owner, tag, kDataObjectPrefixSize + contents.size());
        // Without bytes to write to, the copy is skipped and the handle is returned as it came.
        if (uint8_t* bytes = Host().Records().GetDataObjectBytes(h))
            std::memcpy(bytes + kDataObjectPrefixSize, contents.data(), contents.size());
        return h;
    }
    // A stored job record of n bytes (prefix included) with a big-endian version and texts at their offsets.
    MCObjectHandle StoreJobRecord(size_t n, uint32_t version, std::vector<std::pair<size_t, const char*>> texts)
    {
        // The size n must be at least the prefix size, since the unsigned subtraction would
        // otherwise wrap round. The zero fill also ends each text, as no terminators are written.
        std::vector<uint8_t> bytes(n - kDataObjectPrefixSize, 0);
        // Takes offsets from the start of the object and drops whatever falls into the prefix or
        // past the end. In a record of 300 bytes a text at 352 is thus left out, which lets one
        // list of texts serve records of several sizes.
        auto put = [&](size_t at, uint8_t v) {
            if (at >= kDataObjectPrefixSize && at - kDataObjectPrefixSize < bytes.size())
                bytes[at - kDataObjectPrefixSize] = v;
        };
        // Highest byte first: version 200 becomes 00 00 00 C8 at offsets 44 to 47.
        for (int i = 0; i < 4; ++i)
            put(44 + size_t(i), uint8_t(version >> (24 - 8 * i)));
        for (const auto& [at, text] : texts)
            for (size_t i = 0; text[i]; ++i)
                put(at + i, uint8_t(text[i]));
        return Attach(Host().Records().DocumentHeader(), JobData::kTag, bytes);
    }
    void StorePosition(MCObjectHandle record, const char* number, const char* description = "")
    {
        std::vector<uint8_t> bytes(752 - kDataObjectPrefixSize, 0);
        std::memcpy(bytes.data(), number, std::strlen(number));
        // The number sits at the start of the contents, so the description's place is the distance
        // between the two offsets. A number reaching that far would be overwritten.
        std::memcpy(bytes.data() + JobPosition::kDescriptionOffset - JobPosition::kNumberOffset, description,
                    std::strlen(description));
        Attach(record, JobPosition::kTag, bytes);
    }
};

}  // namespace

TEST_F(UnitInfosTest, UnitValuesWithoutJobData)
{
    CabinetUnit unit;
    CarcassRecord& carcass = *unit.GetCarcassRecord();
    carcass.SetName("B");
    carcass.SetUnitClass("Units-Base");
    carcass.SetWidth(450);
    MCObjectHandle layer = Host().Classes().CreateLayer("Ground floor");
    Host().Classes().SetActiveLayer(layer);

    const UnitInfos infos(unit);
    EXPECT_EQ(TXString("B"), infos.GetUnitName());
    EXPECT_EQ(TXString("B"), infos.GetRecordName());
    EXPECT_EQ(TXString("Units-Base"), infos.GetClassName());
    EXPECT_EQ(TXString("Ground floor"), infos.GetLayerName());
    EXPECT_EQ(LengthToDimensionText(450), infos.GetWidthText());
    for (const TXString& text : {infos.GetProjectID(), infos.GetProjectCommission(), infos.GetCompany(),
                                 infos.GetDeliveryYear(), infos.GetStreetName()})
        EXPECT_TRUE(text.IsEmpty());

    // Sequence numbers are positions in the document's identifier list; equal identifiers share one.
    const UuidValue first = LWUUIDManager::NewUUID();
    const UuidValue second = LWUUIDManager::NewUUID();
    EXPECT_EQ(TXString("1"), infos.GetUUIDSequence(first));
    // An infos object made from the carcass record alone counts in the same list, so the number
    // does not depend on which object is asked.
    EXPECT_EQ(TXString("2"), UnitInfos(carcass).GetUUIDSequence(second));
    EXPECT_EQ(TXString("2"), infos.GetUUIDSequence(UuidValue(second)));
    // A well-formed identifier that was never entered in the list gives -1, not an empty text.
    UuidValue absent;
    absent.Parse("{01234567-89AB-CDEF-0123-456789ABCDEF}");
    EXPECT_EQ(TXString("-1"), infos.GetUUIDSequence(absent));
}

TEST_F(UnitInfosTest, EditedNameAndSizeStandInForTheStoredOnes)
{
    CabinetUnit unit;
    unit.GetCarcassRecord()->SetName("B");
    unit.GetCarcassRecord()->SetWidth(450);
    RefreshUnitInfos infos(unit);
    infos.SetUnitName("A");
    infos.SetWidth(600);
    infos.SetHeight(720);
    infos.SetDepth(560);
    // Reading goes through the interface, as a consumer would, so the edited values must come out
    // of the overridden getters.
    const IUnitInfos& read = infos;
    EXPECT_EQ(TXString("A"), read.GetUnitName());
    EXPECT_EQ(TXString("B"), read.GetRecordName());
    EXPECT_EQ(LengthToDimensionText(600), read.GetWidthText());
    // Makes sure the two widths give different texts; otherwise the check before it could pass
    // with the stored width.
    EXPECT_NE(LengthToDimensionText(450), read.GetWidthText());
    EXPECT_EQ(LengthToDimensionText(560), read.GetDepthText());
}

TEST_F(UnitInfosTest, JobDataOfTheDocument)
{
    // The texts are given in no particular order, since each carries its own offset.
    StoreJobRecord(752, 200,
                   {{176, "P-17"}, {48, "Kitchen"}, {352, "Joinery \x8A"}, {272, "07"}, {688, "Main Street 1"}});
    CabinetUnit unit;
    const UnitInfos infos(unit);
    EXPECT_EQ(TXString("P-17"), infos.GetProjectID());
    EXPECT_EQ(TXString("Kitchen"), infos.GetProjectCommission());
    EXPECT_EQ(TXString("Joinery \xE4"), infos.GetCompany()) << "converted from the host character set";
    EXPECT_EQ(TXString("07"), infos.GetDeliveryWeek());
    EXPECT_EQ(TXString("Main Street 1"), infos.GetStreetName());
}

// A job text longer than its field is cut to the field less its terminator; the field after it stays.
TEST_F(UnitInfosTest, AJobTextTooLongForItsFieldIsCutThere)
{
    JobData data;
    // The year is set first so that a week running over its field would damage it. Twelve digits
    // are cut to seven, which with the terminator fill eight bytes.
    data.SetDeliveryYear("2027");
    data.SetDeliveryWeek("123456789012");
    EXPECT_EQ("1234567", data.GetDeliveryWeek().bytes());
    EXPECT_EQ("2027", data.GetDeliveryYear().bytes());
    // A shorter text leaves no tail of the longer one: the result is 52, not 5234567.
    data.SetDeliveryWeek("52");
    EXPECT_EQ("52", data.GetDeliveryWeek().bytes());
}

// Whether a record is accepted depends on size and version together. At 300 bytes, version 150
// loads with the company at 352 left empty, but version 200 is refused and every text stays empty.
TEST_F(UnitInfosTest, OlderStoredJobRecords)
{
    const struct {
        const char* what;
        size_t size;
        uint32_t version;
        const char* projectId;
        const char* commission;
        const char* construction;
        const char* company;
        bool loaded;
    } cases[] = {
        {"current", 752, 200, "P-1", "C", "Carcass", "Firm", true},
        {"little-endian version", 752, 0xC8000000u, "P-1", "C", "Carcass", "Firm", true},
        {"older version", 300, 150, "P-1", "C", "Carcass", "", true},
        {"same version, short", 300, 200, "", "", "", "", true},
        {"too short", 154, 200, "", "", "", "", true},
    };
    for (const auto& c : cases) {
        // Removes the previous case's record, which the next JobData could otherwise find.
        host().drawing().Clear();
        StoreJobRecord(c.size, c.version, {{176, "P-1"}, {48, "C"}, {112, "Carcass"}, {352, "Firm"}});
        JobData job;
        EXPECT_EQ(c.loaded, job.IsLoaded()) << c.what;
        // The version reads 200 whatever was stored, even when nothing was loaded.
        EXPECT_EQ(200u, job.GetVersion()) << c.what;
        EXPECT_EQ(TXString(c.projectId), job.GetProjectID()) << c.what;
        EXPECT_EQ(TXString(c.commission), job.GetProjectCommission()) << c.what;
        EXPECT_EQ(TXString(c.construction), job.GetProjectConstruction()) << c.what;
        EXPECT_EQ(TXString(c.company), job.GetCompany()) << c.what;
    }

    // The oldest layout kept the project id as a little-endian number where the version stands now; a
    // text running to the end of the stored bytes is read no further.
    host().drawing().Clear();
    // These 116 bytes hold no zero, so only the field limits and the end of the record can stop a
    // text.
    std::vector<uint8_t> old(160 - kDataObjectPrefixSize, 'x');
    const int32_t id = -42;
    std::memcpy(old.data(), &id, sizeof id);
    Attach(Host().Records().DocumentHeader(), JobData::kTag, old);
    JobData job;
    EXPECT_EQ(TXString("-42"), job.GetProjectID());
    // The field runs from 48 to 112, so 64 bytes give 63 characters; the next text starts at 112
    // and ends with the record after 48.
    EXPECT_EQ(TXString(std::string(63, 'x')), job.GetProjectCommission());
    EXPECT_EQ(TXString(std::string(160 - 112, 'x')), job.GetProjectConstruction());

    host().drawing().Clear();
    JobData none;
    EXPECT_FALSE(none.IsLoaded());
}

TEST_F(UnitInfosTest, JobPositions)
{
    // With no job record in the document, the lookups answer with null, zero or an empty text.
    EXPECT_EQ(nullptr, FindJobRecordObject());
    EXPECT_EQ(0, CountJobPositions());
    EXPECT_FALSE(HasJobPositions());
    EXPECT_EQ(TXString(), GetJobPositionNumber(1));

    const MCObjectHandle record = StoreJobRecord(752, 200, {});
    EXPECT_EQ(record, FindJobRecordObject());
    EXPECT_FALSE(HasJobPositions());
    // Positions are counted from 1 in the order written. Sorted as text, "10" would come before
    // "2" and could not be third.
    for (const char* number : {"1", "2", "10"})
        StorePosition(record, number);
    EXPECT_EQ(3, CountJobPositions());
    EXPECT_TRUE(HasJobPositions());
    EXPECT_EQ(TXString("1"), GetJobPositionNumber(1)) << "the position written first";
    EXPECT_EQ(TXString("10"), GetJobPositionNumber(3));
    EXPECT_EQ(TXString(), GetJobPositionNumber(0));
    EXPECT_EQ(TXString(), GetJobPositionNumber(4));
    EXPECT_EQ(TXString(), GetJobPositionNumber(-1));
}

// A part names the job position of its number: a part without a number names none, not a position
// stored without one, and no part names none at all.
TEST_F(UnitInfosTest, APartsPositionIsTheJobPositionOfItsNumber)
{
    const MCObjectHandle record = StoreJobRecord(752, 200, {});
    StorePosition(record, "", "Stored without a number");
    StorePosition(record, "2", "Sink unit");
    CabinetUnit unit;
    CuttingListInfo part;
    // The empty number is the telling case: a position with an empty number is stored, yet its
    // description must not be returned. Number 7 matches nothing.
    const struct {
        const char* position;
        const char* description;
    } cases[] = {{"2", "Sink unit"}, {"", ""}, {"7", ""}};
    for (const auto& c : cases) {
        part.SetPosition(c.position);
        EXPECT_EQ(c.description, PartInfos(unit, &part).GetPositionDescription().bytes()) << c.position;
    }
    // A null part is allowed and gives an empty description and part number 0.
    const PartInfos none(unit, nullptr);
    EXPECT_EQ(TXString(), none.GetPositionDescription());
    EXPECT_EQ(0, none.GetPartNumber());
}

TEST_F(UnitInfosTest, TrimPositionField)
{
    // Trailing spaces and zeros, even when mixed, become zeros, while leading and inner spaces
    // stay. A field of spaces only is cleared completely, so trimming has to stop at its start.
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"12            ", "12\0\0\0\0\0\0\0\0\0\0\0\0"},
        {"              ", "\0\0\0\0\0\0\0\0\0\0\0\0\0\0"},
        {"1 2           ", "1 2\0\0\0\0\0\0\0\0\0\0\0"},
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN"},
        {"  7 \0 \0       ", "  7\0\0\0\0\0\0\0\0\0\0\0"},
    };
    for (const auto& c : cases) {
        // All 14 bytes may be in use with no terminator, so the field is copied and compared by
        // size and not as a string.
        char field[14];
        std::memcpy(field, c.in, sizeof field);
        TrimPositionField(field);
        EXPECT_EQ(0, std::memcmp(field, c.out, sizeof field)) << c.in;
    }
}
