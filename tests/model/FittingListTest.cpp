/*
 * Exercises a list of fitting records and the per-unit object that holds such a list: searches,
 * counts, removals, storing and reading back, a backup, mirroring of sides and adds that refuse
 * duplicates. Records come from one helper and are told apart by their article text. The fixture
 * registers the fitting type tables before a test and drops them afterwards. The last test runs
 * the single and the bulk checked add over the same input and compares both lists byte by byte.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "SingletonsFixture.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/tables/SQLTableList.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/FittingList.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr uint32_t kDOOR = MakeTag('D', 'O', 'O', 'R');
constexpr uint32_t kBOXX = MakeTag('B', 'O', 'X', 'X');

// Reading records raises the run-time version flag: its singleton must end with the test.
// No fittings catalogue: reading a unit's fittings looks nothing up.
class FittingListTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        // Both ends count: kinds 0 to 42 make 43 table names, registered with a null class.
        for (int32_t kind = 0; kind <= 42; ++kind)
            RegisterSQLTableClass(GetFittingTypeTableName(kind), nullptr);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the table registrations go first, then the base fixture's
        // state.
        ResetSQLTableClasses();
        SingletonsFixture::TearDown();
    }
};

// Fills the values by which the tests look records up; the other fields keep the defaults of a new
// record. Two calls with equal arguments give equal records, so tests that must tell such records
// apart pass another article.
FittingRecord Fitting(uint32_t code, int32_t id, char side, int16_t kind, const char* article = "A")
{
    FittingRecord r;
    r.SetComponentCode(code);
    r.SetComponentId(id);
    r.SetSide(side);
    r.SetFittingKind(kind);
    r.SetArticleId(article);
    return r;
}

TEST_F(FittingListTest, FindingCountingAndRemovingHonourTheirWildcards)
{
    FittingList list;
    EXPECT_EQ(1, list.Add(Fitting(kDOOR, 7, 'l', 2, "hinge")));
    list.Add(Fitting(kDOOR, 7, 'r', 9, "plate"));
    list.Add(Fitting(kBOXX, -1, 'L', 0, "connector"));
    list.Add(Fitting(kDOOR, 8, 'l', 2, "other hinge"));
    // By position the list now holds 0 hinge, 1 plate, 2 connector, 3 other hinge. The searches
    // below depend on this order, since several records can match and the earliest is expected.
    EXPECT_EQ(4, list.GetCount());
    // Positions start at 0, so 4 is the first one past the end; it gives null.
    EXPECT_EQ(nullptr, list.GetAt(4));

    EXPECT_EQ("hinge", list.Find(kDOOR, 7, '*', 2)->GetArticleId().bytes());
    // A kind of -2 matches whatever kind a record has, as the connector of kind 0 shows below.
    EXPECT_EQ("hinge", list.Find(kDOOR, -1, 'l', -2)->GetArticleId().bytes()) << "-1 is any id here";
    EXPECT_EQ(nullptr, list.Find(kDOOR, FittingList::kAnyId, 'l', 2)) << "-123456 is an ordinary id here";
    EXPECT_EQ("connector", list.Find(kBOXX, -1, 'L', -2)->GetArticleId().bytes());
    // Numbering starts at 0: the DOOR records are hinge, plate and other hinge, so number 2 is the
    // third.
    EXPECT_EQ("other hinge", list.FindNth(kDOOR, FittingList::kAnyId, 2, '*')->GetArticleId().bytes());
    EXPECT_EQ("plate", list.FindOfKind(kDOOR, 7, '*', 9)->GetArticleId().bytes());
    // The kind comes first here, then the id: hinge and other hinge share kind 2, and id 8 picks
    // the latter.
    EXPECT_EQ("other hinge", list.FindByKind(2, 8, '*')->GetArticleId().bytes());
    EXPECT_EQ(3, list.CountMatching(kDOOR, FittingList::kAnyId, '*'));
    // Code 0 means any code when counting, so all four records match; the removal below gets the
    // same arguments and finds nothing.
    EXPECT_EQ(4, list.CountMatching(0, FittingList::kAnyId, '*'));
    EXPECT_FALSE(list.HasMatching(kDOOR, 9, '*'));

    EXPECT_EQ(0, list.RemoveMatching(0, FittingList::kAnyId, '*')) << "the code is exact here";
    EXPECT_EQ(1, list.RemoveMatching(kBOXX, -1, '*')) << "-1 is the carcass, not a wildcard";
    // With the connector gone, position 0 is the hinge. Marking and purging it leaves plate and
    // other hinge.
    list.MarkRemovedAt(0);
    list.PurgeMarked();
    EXPECT_EQ(2, list.GetCount());
    EXPECT_TRUE(list.ReplaceMatching(Fitting(kDOOR, 8, 'l', 2, "new hinge")));
    EXPECT_EQ("new hinge", list.FindByComponentId(8)->GetArticleId().bytes());
    // The side takes part in the match: component 8 is in the list with 'l', so a record with 'r'
    // finds nothing to replace.
    EXPECT_FALSE(list.ReplaceMatching(Fitting(kDOOR, 8, 'r', 2)));
}

TEST_F(FittingListTest, TheUnitsFittingsStoreReadBackAndKeepABackup)
{
    CabinetUnit unit;
    UnitFittingsList& fittings = *unit.GetFittings();
    EXPECT_EQ(0, fittings.GetList().GetCount());
    // A new fitting record carries version 225 too, so a list that has read nothing counts as
    // current.
    EXPECT_EQ(225, fittings.GetStoredVersion());

    FittingRecord record = Fitting(kDOOR, 7, 'l', 2, "hinge");
    record.SetD1(35);
    std::optional<DataObject> stored = UnitFittingsList::WriteRecord(record);
    ASSERT_TRUE(stored && stored->IsValid());
    FittingRecord read;
    fittings.ReadRecord(*stored, read, &unit);
    EXPECT_EQ(0, std::memcmp(record.Bytes(), read.Bytes(), FittingRecord::kRecordSize));
    EXPECT_EQ(0, unit.GetNewerVersionFound());

    // The version travels inside the stored bytes, so the record is written again after the
    // change. As 230 is above 225, the read keeps 230 as the stored version and marks the unit.
    record.StoreVersion(230);
    stored = UnitFittingsList::WriteRecord(record);
    fittings.ReadRecord(*stored, read, &unit);
    EXPECT_EQ(230, fittings.GetStoredVersion());
    EXPECT_EQ(1, unit.GetNewerVersionFound());

    fittings.GetList().Add(read);
    EXPECT_EQ(1, fittings.SaveBackup());
    fittings.GetList().Clear();
    EXPECT_EQ(1, fittings.RestoreBackup());
    // Restoring uses the backup up. The save that follows fills it again, so that discarding has
    // something to drop.
    EXPECT_EQ(0, fittings.GetBackup().GetCount());
    fittings.SaveBackup();
    fittings.DiscardBackup();
    EXPECT_EQ(0, fittings.GetBackup().GetCount());
}

}  // namespace

TEST_F(FittingListTest, TheUniqueAddRefusesASecondLevellerOrCarcassConnectorOfOneSide)
{
    constexpr uint32_t kPLIN = MakeTag('P', 'L', 'I', 'N');
    // Each case puts the first record into an empty list and offers the second. Kind 20 is refused
    // although the article differs, and kind 16 although the ids are -1 and 4. Another side, code
    // or kind lets a record in, and two equal hinges of kind 2 are both kept.
    const struct {
        FittingRecord first;
        FittingRecord second;
        bool added;
    } cases[] = {
        {Fitting(kPLIN, -6, 'f', 20), Fitting(kPLIN, -6, 'f', 20, "B"), false},
        {Fitting(kPLIN, -6, 'f', 30), Fitting(kPLIN, -6, 'i', 30), true},
        {Fitting(kPLIN, -6, 'f', 31), Fitting(kDOOR, -6, 'f', 31), true},
        {Fitting(kBOXX, -1, 'L', 16), Fitting(kBOXX, 4, 'L', 16), false},
        {Fitting(kBOXX, -1, 'L', 0), Fitting(kBOXX, -1, 'L', 7), true},
        {Fitting(kDOOR, 3, 'l', 2), Fitting(kDOOR, 3, 'l', 2), true},
    };
    for (const auto& c : cases) {
        FittingList list;
        list.Add(c.first);
        // Must be asked before the add: afterwards the list could already hold the second record
        // itself.
        EXPECT_EQ(c.added, list.IsNotDuplicate(c.second));
        FittingRecord* stored = list.AddUnique(nullptr, c.second);
        EXPECT_EQ(c.added, stored != nullptr);
        EXPECT_EQ(c.added ? 2 : 1, list.GetCount());
        if (stored) {
            EXPECT_EQ(list.GetAt(1), stored) << "the copy now last in the list";
        }
        // Taken after the unique add, so a refused case goes from 1 to 2 here and an accepted one
        // from 2 to 3.
        const int16_t count = list.GetCount();
        EXPECT_EQ(count + 1, list.AddChecked(nullptr, c.second)) << "without a node the checked add adds";
    }
}

TEST_F(FittingListTest, MirroringExchangesTheSidesOfWhatTheUnitMirrors)
{
    constexpr uint32_t kBACK = MakeTag('B', 'A', 'C', 'K');
    constexpr uint32_t kFAUF = MakeTag('F', 'A', 'U', 'F');
    UnitFittingsList fittings;
    for (char side : {'l', 'r', 'L', 'R', 'm', 's', 'u', ' '})
        fittings.GetList().Add(Fitting(kBOXX, -1, side, 0));
    // On the back the pair is 'n' and 'o', so this record turns to 'o'.
    fittings.GetList().Add(Fitting(kBACK, -5, 'n', 0));
    fittings.GetList().Add(Fitting(kFAUF, 3, 'l', 0));
    fittings.GetList().Add(Fitting(kDOOR, 2, 'R', 2));
    // Joins the sides in list order, so one comparison also shows a lost or moved record.
    const auto sides = [&] {
        std::string out;
        for (int16_t i = 0; i < fittings.GetList().GetCount(); ++i)
            out += fittings.GetList().GetAt(i)->GetSide();
        return out;
    };
    const std::string before = sides();
    fittings.Mirror();
    EXPECT_EQ("rlRLsmu olR", sides()) << "front-node records keep their board ends";
    // Mirroring is its own inverse: a second pass must bring back each side.
    fittings.Mirror();
    EXPECT_EQ(before, sides());

    CabinetUnit unit;
    unit.GetFittings()->GetList().Add(Fitting(kBOXX, -1, 'l', 0));
    unit.Mirror(nullptr);
    EXPECT_EQ('r', unit.GetFittings()->GetList().GetAt(0)->GetSide());
}

// The many-record add keeps what adding one record after the other keeps, and in the same order: an equal
// record (id, kind, code, side) already in the list or added before gives the kept one its T3 when that
// has none; a joint kind on a node without a divider is dropped; a record without a node is always added.
TEST_F(FittingListTest, AddingManyCheckedKeepsWhatAddingEachCheckedKeeps)
{
    FrontNode parent;
    FrontNode* first = parent.AddChildAfter(nullptr, "100");
    FrontNode* divided = parent.AddChildAfter(first, "100");
    // The joint records below depend on this divider; the first child has none.
    divided->SetDivider('M', 19, 19, 0);
    auto withT3 = [](FittingRecord r, const char* t3) {
        r.SetT3(t3);
        return r;
    };
    FittingList before;
    // These two agree in id, kind, code and side. The plain add keeps both, and the first of them
    // receives the T3 text.
    before.Add(Fitting(kDOOR, 1, 'l', 2));
    before.Add(Fitting(kDOOR, 1, 'l', 2, "B"));
    // Traced from the two records already there: the third, sixth, eighth and tenth entries are
    // added, which makes six. The first and fourth hand over their T3, the second and seventh are
    // repeats, and the fifth and ninth are joints on the child without a divider.
    const std::vector<std::pair<const FrontNode*, FittingRecord>> records = {
        {first, withT3(Fitting(kDOOR, 1, 'l', 2), "first t3")},
        {first, withT3(Fitting(kDOOR, 1, 'l', 2), "second t3")},
        {first, Fitting(kDOOR, 1, 'r', 2)},
        {first, withT3(Fitting(kDOOR, 1, 'r', 2), "late t3")},
        {first, Fitting(kBOXX, 2, 'L', 0)},
        {divided, Fitting(kBOXX, 2, 'L', 0)},
        {divided, Fitting(kBOXX, 2, 'L', 0, "C")},
        {nullptr, Fitting(kBOXX, 2, 'L', 0, "D")},
        {first, Fitting(kBOXX, 3, 'L', 16)},
        {divided, Fitting(kDOOR, -1, ' ', 3)},
    };
    FittingList oneByOne = before;
    for (const auto& [node, record] : records)
        oneByOne.AddChecked(node, record);
    FittingList many = before;
    // The entries hold pointers into the records above, which must outlive the bulk add; the loop
    // binds by reference so that no pointer refers to a temporary copy.
    std::vector<FittingList::NodeRecord> all;
    for (const auto& [node, record] : records)
        all.push_back({node, &record});
    many.AddCheckedAll(all);
    // Stops the test on a wrong count, because the loop dereferences a position in both lists.
    ASSERT_EQ(6, oneByOne.GetCount());
    ASSERT_EQ(oneByOne.GetCount(), many.GetCount());
    for (int16_t i = 0; i < many.GetCount(); ++i)
        EXPECT_EQ(0, std::memcmp(oneByOne.GetAt(i)->Bytes(), many.GetAt(i)->Bytes(), FittingRecord::kRecordSize)) << i;
    EXPECT_EQ("first t3", many.GetAt(0)->GetT3().bytes());
    EXPECT_EQ("late t3", many.GetAt(2)->GetT3().bytes());
}
