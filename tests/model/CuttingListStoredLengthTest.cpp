// Every stored version of the cutting-list record is read exactly as far as that version's length.

#include "ModelFixture.h"

#include <cstring>
#include <vector>

#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CuttingListInfo.h"

namespace {

class CuttingListStoredLengthTest : public ModelFixture {
protected:
    // A stored record of `version` whose bytes all hold `fill`, read into a default record and written
    // out again.
    static std::vector<uint8_t> ReadBack(int16_t version, uint8_t fill)
    {
        DataObject stored(CuttingListInfo::kSize, CuttingListInfo::kObjectTag);
        uint8_t* bytes = stored.GetRecord();
        std::memset(bytes, fill, size_t(CuttingListInfo::kSize));
        std::memcpy(bytes, "CTLI", 4);
        bytes[4] = uint8_t(uint16_t(version) >> 8);
        bytes[5] = uint8_t(version);
        CuttingListInfo r;
        r.ReadFromObject(stored);
        const DataObject out = r.CreateDataObject();
        return std::vector<uint8_t>(out.GetRecord(), out.GetRecord() + CuttingListInfo::kSize);
    }

    // The record bytes that came from the stored record: those that differ between two fills.
    static std::vector<bool> Taken(int16_t version)
    {
        const std::vector<uint8_t> a = ReadBack(version, 0x11), b = ReadBack(version, 0x22);
        std::vector<bool> taken(a.size());
        for (size_t i = 0; i < a.size(); ++i)
            taken[i] = a[i] != b[i];
        return taken;
    }
};

TEST_F(CuttingListStoredLengthTest, EachVersionReadsUpToItsLength)
{
    // A whole record shows which bytes a read can take at all (terminators and fill bytes never differ).
    const std::vector<bool> whole = Taken(232);
    ASSERT_TRUE(whole[54] && whole[2216]);

    const struct {
        int16_t first, last;
        size_t length;
    } table[] = {
        {150, 200, 1250}, {201, 201, 1252}, {202, 202, 1260}, {203, 203, 1264}, {204, 205, 1364},
        {206, 206, 1394}, {207, 207, 1395}, {208, 208, 1396}, {209, 209, 1404}, {210, 210, 1412},
        {211, 211, 1668}, {212, 212, 1769}, {213, 213, 2218}, {214, 214, 1770}, {215, 215, 1772},
        {216, 216, 1774}, {217, 217, 1776}, {218, 218, 1777}, {219, 219, 1827}, {220, 220, 1828},
        {221, 222, 2218}, {223, 223, 1958}, {224, 224, 2006}, {225, 225, 2054}, {226, 226, 2058},
        {227, 227, 2061}, {228, 229, 2101}, {230, 230, 2152}, {231, 231, 2168}, {232, 240, 2218},
    };
    for (const auto& row : table)
        for (int16_t version = row.first; version <= row.last; ++version) {
            const std::vector<bool> taken = Taken(version);
            for (size_t i = 0; i < taken.size(); ++i)
                if (taken[i] != (whole[i] && i < row.length)) {
                    ADD_FAILURE() << "version " << version << ": byte " << i
                                  << (taken[i] ? " read" : " not read") << ", length " << row.length;
                    break;
                }
        }
}

}  // namespace

namespace {

// The stored record holds its numbers big-endian, each at its own offset: the sizes, the body's three
// extents and its bounding cube among them.
TEST_F(CuttingListStoredLengthTest, StoredSizesAndExtentsAreBigEndianAtTheirOffsets)
{
    using F = CuttingListInfo;
    CuttingListInfo r;
    r.SetLength(720.5);
    r.SetWidth(560.25);
    r.SetThickness(19);
    // Maxima, then minima: extents 602, 722.75 and 19.75.
    r.SetBodyExtents(WorldCube{600.5, 720.25, 0, -1.5, -2.5, -19.75});
    const DataObject out = r.CreateDataObject();
    const uint8_t* bytes = out.GetRecord();
    const auto stored = [bytes](size_t offset) {
        uint8_t reversed[8];
        for (int i = 0; i < 8; ++i)
            reversed[i] = bytes[offset + 7 - size_t(i)];
        double v;
        std::memcpy(&v, reversed, 8);
        return v;
    };
    const struct {
        const char* what;
        size_t offset;
        double value;
    } cases[] = {
        {"length", F::kLength, 720.5},
        {"width", F::kWidth, 560.25},
        {"thickness", F::kThickness, 19},
        {"extent 1", F::kExtent1, 602},
        {"extent 2", F::kExtent1 + 8, 722.75},
        {"extent 3", F::kExtent1 + 16, 19.75},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, stored(c.offset)) << c.what;
    std::vector<double> cube;
    for (int i = 0; i < 6; ++i)
        cube.push_back(stored(F::kBoundingCube + size_t(i) * 8));
    EXPECT_EQ((std::vector<double>{600.5, 720.25, 0, -1.5, -2.5, -19.75}), cube) << "the bounding cube";
}

}  // namespace
