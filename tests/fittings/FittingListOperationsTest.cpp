/*
 * Exercises FittingList and its helpers on small lists built in memory: finding, counting,
 * removing, copying, checking against front nodes, describing as text, and backing up. Records are
 * told apart by component code, component id, side and kind, while the article id serves as a
 * readable label for which records are left and in what order. Within a test the steps build on
 * each other, so an expected count often depends on the removals and copies before it. The tests
 * share helpers but no list; the one that changes the table registration resets it when it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SingletonsFixture.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/tables/SQLTableList.h"
#include "model/fittings/BeschlagFilter.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontNode.h"

namespace {

constexpr uint32_t kBACK = MakeTag('B', 'A', 'C', 'K');
constexpr uint32_t kBOXX = MakeTag('B', 'O', 'X', 'X');
constexpr uint32_t kDOOR = MakeTag('D', 'O', 'O', 'R');
constexpr uint32_t kDRVV = MakeTag('D', 'R', 'V', 'V');
constexpr uint32_t kFAUF = MakeTag('F', 'A', 'U', 'F');
constexpr uint32_t kFRBL = MakeTag('F', 'R', 'B', 'L');
constexpr uint32_t kPLIN = MakeTag('P', 'L', 'I', 'N');
constexpr uint32_t kSHAH = MakeTag('S', 'H', 'A', 'H');
constexpr uint32_t kSHKA = MakeTag('S', 'H', 'K', 'A');
// Matches records with any id when counting. Other operations have wildcards of their own, such as
// -1 in Find, so the two are not interchangeable.
constexpr int32_t kAny = FittingList::kAnyId;

class FittingListOperationsTest : public SingletonsFixture {};

// Sets the four fields the list matches on, plus the label. Records built without a label show up
// as "A" in Articles().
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

// Joins the article ids in list order, so one comparison checks which records survive and their
// sequence. A label may itself contain a space.
std::string Articles(FittingList& list)
{
    std::string out;
    for (int16_t i = 0; i < list.GetCount(); ++i)
        out += (out.empty() ? "" : " ") + list.GetAt(i)->GetArticleId().bytes();
    return out;
}

// A parent with two divided children: the first child holds no divider of its own, the second does.
struct Tree {
    std::unique_ptr<FrontNode> root = std::make_unique<FrontNode>();
    FrontNode* first = new FrontNode;
    FrontNode* second = new FrontNode;
    // Links the children in both directions, since the node checks refuse a joint on a node
    // without a parent. Both children get the same letter, so only their position under the root
    // tells them apart.
    Tree()
    {
        root->SetId(1);
        first->SetId(4);
        second->SetId(5);
        root->SetFirstChild(first);
        first->SetNextSibling(second);
        first->SetParent(root.get());
        second->SetParent(root.get());
        first->SetKindLetter('M');
        second->SetKindLetter('M');
    }
};

// The same argument can be a wildcard in one operation and an exact value in another, which
// matters most before a removal.
TEST_F(FittingListOperationsTest, WildcardsDifferByOperation)
{
    FittingList list;
    list.Add(Fitting(kBOXX, -3, 'l', 0, "top"));
    list.Add(Fitting(kBOXX, -1, 'r', 0, "side"));
    list.Add(Fitting(kDOOR, 7, 'l', 2, "hinge"));
    // The id -1 also finds the record with id -3, and the first match in list order wins. The kind
    // -2 does not restrict the search: the record found has kind 0.
    EXPECT_EQ("top", list.Find(kBOXX, -1, '*', -2)->GetArticleId().bytes()) << "any carcass record";
    EXPECT_EQ(3, list.CountMatching(0, kAny, '*'));
    // Unlike Find, the removal takes -1 literally. If it were a wildcard here, "top" with id -3
    // would be lost too.
    EXPECT_EQ(1, list.RemoveMatching(kBOXX, -1, '*')) << "only the id -1 itself";
    EXPECT_EQ("top hinge", Articles(list));
    // The record is on side 'l' but is found with 'x'. The id -1 acts as a wildcard for a door as
    // well, whereas 0 in the next call matches nothing.
    EXPECT_EQ("hinge", list.FindIgnoringSide(kDOOR, -1, 99, 'x', 2)->GetArticleId().bytes());
    EXPECT_EQ(nullptr, list.FindIgnoringSide(kDOOR, 0, 99, 'x', 2));
    EXPECT_EQ("hinge", list.GetArticleIdOfKind(kDOOR, 7, '*', 2).bytes());
    // A kind that is not there gives an empty text, so the caller needs no null check.
    EXPECT_EQ("", list.GetArticleIdOfKind(kDOOR, 7, '*', 9).bytes());

    std::vector<FittingRecord*> pointers;
    // The call returns 2 although one record matches, so the number of matches has to be taken
    // from the vector.
    EXPECT_EQ(2, list.CollectByComponentId(7, pointers));
    ASSERT_EQ(1u, pointers.size());
    // The vector receives the address of the list's own record, not of a copy, so a change made
    // through it changes the list.
    EXPECT_EQ(list.GetAt(1), pointers[0]);
}

TEST_F(FittingListOperationsTest, FindersOfElements)
{
    FittingList list;
    list.Add(Fitting(kDOOR, 7, 'l', 9, "plate"));
    // Kind 22 counts as a hinge for FindDoorHinge, which also has to pass over the plate stored
    // before it. HasHinge is narrower and accepts kind 2 only.
    list.Add(Fitting(kDOOR, 7, 'l', 22, "folding hinge"));
    list.Add(Fitting(kFRBL, 8, 'n', 33, "clips"));
    // A lock box can be stored under its element's id plus 987654321. FindLockBox(9) has to look
    // there too, as the plain id 9 does not occur in this list.
    list.Add(Fitting(kSHKA, 9 + 987654321, ' ', 36, "second lock box"));
    list.Add(Fitting(MakeTag('D', 'R', 'W', 'Z'), 6, 'l', 1, "runner"));
    list.Add(Fitting(kFAUF, 3, 'm', 0, "corner"));
    EXPECT_EQ("folding hinge", list.FindDoorHinge(7)->GetArticleId().bytes());
    EXPECT_EQ("plate", list.FindDoorMountingPlate(7)->GetArticleId().bytes());
    EXPECT_EQ("clips", list.FindBlindFrontClips(8)->GetArticleId().bytes());
    EXPECT_EQ("second lock box", list.FindLockBox(9)->GetArticleId().bytes());
    EXPECT_EQ("runner", list.FindRunner(6)->GetArticleId().bytes());
    EXPECT_TRUE(list.HasSlide(6));
    EXPECT_TRUE(list.HasClips(8));
    EXPECT_FALSE(list.HasHinge(7)) << "kind 2 only";
    EXPECT_FALSE(list.HasFrontNodeFittings(3)) << "a corner side is no node side";
    // The same code and id with a blank side does count, which shows that the side 'm' alone kept
    // the earlier record out.
    list.Add(Fitting(kFAUF, 3, ' ', 0));
    EXPECT_TRUE(list.HasFrontNodeFittings(3));
    // Of the letters tried, c, s, m and u are outline sides. The upper and lower case l and r, n,
    // t and the blank are not.
    for (char c : std::string("lLrRmsuc nt"))
        EXPECT_EQ(std::string("csmu").find(c) != std::string::npos, IsOutlineSideLetter(c)) << c;
}

TEST_F(FittingListOperationsTest, RemovalsKeepTheFirstOrMatchATextOrMarkAndPurge)
{
    FittingList list;
    for (const char* a : {"a", "b", "c"})
        list.Add(Fitting(kBOXX, -1, 'l', 0, a));
    list.Add(Fitting(kBOXX, -1, 'r', 0, "d"));
    // Of a, b and c on side 'l' the first stays and two go; d is on side 'r' and is not touched.
    EXPECT_EQ(2, list.RemoveAllButFirst(kBOXX, -1, 1, 'l'));
    EXPECT_EQ("a d", Articles(list));

    FittingList brackets;
    FittingRecord bracket = Fitting(kSHAH, -5, ' ', 39, "SB-1");
    // Both records carry the same accessory id, so the removals below differ only by kind: 39 is
    // matched through it, 2 is not.
    bracket.SetFirstAccessoryId("RAIL-7");
    brackets.Add(bracket);
    FittingRecord hinge = Fitting(kSHAH, -5, ' ', 2, "H-1");
    hinge.SetFirstAccessoryId("RAIL-7");
    hinge.SetOrderNumber("NB-H1");
    brackets.Add(hinge);
    EXPECT_EQ(0, brackets.RemoveByText(kSHAH, -5, 2, '*', "RAIL-7")) << "accessory ids count for brackets only";
    EXPECT_EQ(0, brackets.RemoveByText(kSHAH, -5, 2, '*', "nb-h1")) << "compared exactly";
    EXPECT_EQ(1, brackets.RemoveByText(kSHAH, -5, 39, '*', "RAIL-7"));
    EXPECT_EQ(1, brackets.RemoveByText(kSHAH, -5, 2, '*', "NB-H1"));
    EXPECT_EQ(0, brackets.GetCount());

    FittingList marked;
    for (const char* a : {"1", "2", "3", "4"})
        marked.Add(Fitting(kDOOR, 1, 'l', 2, a));
    // Marking leaves the positions as they are, so 0 and 3 still mean "1" and "4" when the second
    // call is made. The positions 4 and -1 lie outside the list and are ignored; PurgeMarked then
    // removes both marked records at once.
    marked.MarkRemovedAt(0);
    marked.MarkRemovedAt(3);
    marked.MarkRemovedAt(4);
    marked.MarkRemovedAt(-1);
    marked.PurgeMarked();
    EXPECT_EQ("2 3", Articles(marked));
    // Two records are left, so position 2 is just past the end and nothing is removed.
    EXPECT_EQ(0, marked.RemoveAt(2));
}

// Fills one list with records for all the fixed removals at once, so a removal that reaches into
// another's records changes a later count or the final text.
TEST_F(FittingListOperationsTest, FixedRemovalsTakeTheirElementsSides)
{
    FittingList list;
    for (char side : std::string("lLrRmsuc "))
        list.Add(Fitting(kBOXX, -1, side, 6));
    list.Add(Fitting(kBOXX, -1, ' ', 0, "connector"));
    list.Add(Fitting(kPLIN, -6, 'i', 20));
    list.Add(Fitting(kPLIN, -6, 'f', 20));
    list.Add(Fitting(kPLIN, -6, ' ', 30));
    list.Add(Fitting(kBACK, -5, 't', 5));
    list.Add(Fitting(kBACK, -7, 'b', 5, "kept back"));
    list.Add(Fitting(kBACK, -8, 'b', 5));
    list.Add(Fitting(kSHKA, 3, 'l', 36));
    list.Add(Fitting(MakeTag('S', 'H', 'E', 'I'), 3 + 987654321, ' ', 37));
    list.Add(Fitting(kFAUF, -1, 'l', 0));
    list.Add(Fitting(kFAUF, 2, 'l', 0, "node"));
    // Nine records of kind 6 went in, one for each side letter and one without a side, and eight
    // are taken. The one left is the "A" in the final text.
    EXPECT_EQ(8, list.RemoveCarcassSideFittings());
    EXPECT_EQ(1, list.RemoveCarcassConnectors());
    EXPECT_EQ(2, list.RemovePlinthFittings());
    EXPECT_EQ(1, list.RemovePlinthFittingsWithoutSide());
    // The records with the ids -5 and -8 go, while the one with -7 stays although its code and
    // kind are the same.
    EXPECT_EQ(2, list.RemoveBackFittings());
    // Takes both the record with the plain id 3 and the one stored under 3 + 987654321, although
    // their codes and kinds differ.
    EXPECT_EQ(2, list.RemoveLockFittings(3));
    EXPECT_EQ(1, list.RemoveNodeFittings()) << "the node removals take the id -1 exactly";
    // Three articles, not four: "A", "kept back" and "node".
    EXPECT_EQ("A kept back node", Articles(list));
}

// A joint needs a node that has a parent, a divider and a kind letter. Checked adding relies on
// this test and also avoids duplicates.
TEST_F(FittingListOperationsTest, NodeChecksRefuseJointsWithoutADividerAndMergeTheFreeText)
{
    Tree tree;
    FittingList list;
    // Each kind is tried on three nodes: the first child has no divider, the root has no parent,
    // and the second child meets all conditions.
    for (const int16_t kind : {0, 3, 6, 7, 8, 16}) {
        EXPECT_FALSE(list.CheckNodeFitting(tree.first, Fitting(kFAUF, 4, 'l', kind))) << kind;
        EXPECT_FALSE(list.CheckNodeFitting(tree.root.get(), Fitting(kFAUF, 1, 'l', kind))) << "no parent " << kind;
        EXPECT_TRUE(list.CheckNodeFitting(tree.second, Fitting(kFAUF, 5, 'l', kind))) << kind;
    }
    // Kind 16 was refused on this very node with another code, so the rule depends on the code as
    // well as on the kind.
    EXPECT_TRUE(list.CheckNodeFitting(tree.first, Fitting(kDRVV, 4, 'f', 16))) << "drawer box pins";
    EXPECT_TRUE(list.CheckNodeFitting(tree.first, Fitting(kDOOR, 4, 'l', 2)));
    tree.second->SetKindLetter(' ');
    EXPECT_FALSE(list.CheckNodeFitting(tree.second, Fitting(kFAUF, 5, 'l', 0))) << "no kind letter";
    // The letter has to be put back, because the AddChecked calls below need the second child to
    // be accepted again.
    tree.second->SetKindLetter('M');

    // A refused record gives 0. An accepted one gives the list's new count, so the next two calls
    // return 1 and 2.
    EXPECT_EQ(0, list.AddChecked(tree.first, Fitting(kFAUF, 4, 'l', 0)));
    EXPECT_EQ(1, list.AddChecked(tree.second, Fitting(kFAUF, 5, 'l', 0)));
    EXPECT_EQ(2, list.AddChecked(nullptr, Fitting(kFAUF, 4, 'l', 0))) << "without a node nothing is checked";
    // The different article does not make this a new record: code, id, side and kind already occur
    // in the list, so it is treated as a duplicate.
    FittingRecord again = Fitting(kFAUF, 5, 'l', 0, "other article");
    again.SetT3("note");
    EXPECT_EQ(0, list.AddChecked(tree.second, again));
    EXPECT_EQ("note", list.GetAt(0)->GetT3().bytes()) << "the equal record takes the free text";
    again.SetT3("newer");
    // For a duplicate AddUnique returns null instead of a record. The text "newer" is dropped
    // because the stored record already has one; merging only fills a gap.
    EXPECT_EQ(nullptr, list.AddUnique(tree.second, again));
    EXPECT_EQ("note", list.GetAt(0)->GetT3().bytes()) << "a free text of its own stays";
    EXPECT_EQ(2, list.GetCount());

    FittingList carcass;
    ASSERT_NE(nullptr, carcass.AddUnique(nullptr, Fitting(kBOXX, -1, 'l', 0)));
    // Without a node the duplicate rule still holds, even for another article. The same article
    // "B" is accepted on side 'r', so the side belongs to the comparison.
    EXPECT_EQ(nullptr, carcass.AddUnique(nullptr, Fitting(kBOXX, -1, 'l', 0, "B"))) << "a second carcass connector";
    EXPECT_NE(nullptr, carcass.AddUnique(nullptr, Fitting(kBOXX, -1, 'r', 0, "B")));
}

TEST_F(FittingListOperationsTest, CopiesCountTheirSourcesFirst)
{
    FittingList list;
    list.Add(Fitting(kBOXX, -1, 'l', 0, "c"));
    list.Add(Fitting(kBOXX, -1, 'r', 6, "d"));
    // The source side '*' also matches the new records on 'm'. Taking the number of sources before
    // copying keeps the loop to the original two instead of following its own output.
    EXPECT_EQ(2, list.CopyAllMatchingToSide(kBOXX, -1, '*', 'm')) << "its own copies are no sources";
    EXPECT_EQ(4, list.GetCount());
    // Copies only the two records on side 'm', changing both id and side, so the originals on 'l'
    // and 'r' add nothing to the count below.
    EXPECT_EQ(2, list.CopyMatchingToId(kBOXX, -1, -2, 'm', 'u'));
    EXPECT_EQ(2, list.CountMatching(kBOXX, -2, 'u'));

    // With these values the pin fails CheckWoodenPinFits at thickness 0, where 15 would still
    // pass. The copy applies that check and skips the pin without giving up the connector after
    // it.
    FittingRecord straight = Fitting(kBOXX, -3, 'l', 16, "straight pin");
    straight.SetD23(90);
    straight.SetD14(16);
    list.Add(straight);
    list.Add(Fitting(kBOXX, -3, 'l', 0, "connector"));
    EXPECT_EQ(1, list.CopyMatchingToSide(kBOXX, -3, 'l', 'r', 0, 0)) << "a pin too long for the board stays";
    EXPECT_EQ("connector", list.Find(kBOXX, -3, 'r', -2)->GetArticleId().bytes());
}

TEST_F(FittingListOperationsTest, NodeRecordsAreReplacedRelinkedAndSwapped)
{
    FittingList list;
    list.Add(Fitting(kFAUF, 5, 'l', 0, "connector"));
    list.Add(Fitting(kFAUF, 5, 'R', 3, "stud"));
    list.Add(Fitting(kFAUF, 5, 'l', 16, "pin"));
    list.Add(Fitting(kFAUF, 9, 'l', 0, "old"));
    // The target's old records are removed before the filter is looked at, so a null filter leaves
    // node 9 empty.
    list.ReplaceNodeFittings(9, 5, nullptr);
    EXPECT_EQ(0, list.CountMatching(kFAUF, 9, '*')) << "no filter copies nothing";
    const NurVerbinderUndDuebelFilter joints;
    // The filter accepts the connector and the pin but not the stud, so two of node 5's three
    // records arrive.
    list.ReplaceNodeFittings(9, 5, &joints);
    EXPECT_EQ(2, list.CountMatching(kFAUF, 9, '*'));
    const NurFBTraegerFilter studs;
    // Replaces one side only: the stud on 'R' of node 5 is copied to 'L' of node 9, and the two
    // joints copied before stay.
    list.ReplaceNodeFittingsOfSide(9, 'L', 5, 'R', &studs);
    EXPECT_EQ("stud", list.Find(kFAUF, 9, 'L', -2)->GetArticleId().bytes());

    FrontNode paired;
    paired.SetId(5);
    paired.SetPaired(true);
    // Node 9 already holds three records at this point. They are replaced, so the count below is 3
    // and not 6.
    EXPECT_EQ(3, list.RelinkNodeFittings(paired, 9)) << "the old records of 9 go";
    EXPECT_EQ(3, list.CountMatching(kFAUF, 9, '*'));
    EXPECT_EQ("stud", list.Find(kFAUF, 9, 'L', -2)->GetArticleId().bytes()) << "sides exchanged";
    // Relinking turned the two joints from 'l' to 'r', and this swap brings them back to 'l'. The
    // stud's capital 'L' is left alone.
    list.SwapNodeSides(9);
    EXPECT_EQ(2, list.CountMatching(kFAUF, 9, 'l'));
    EXPECT_EQ(1, list.CountMatching(kFAUF, 9, 'L')) << "only l and r";

    Tree tree;
    FittingList fronts;
    fronts.Add(Fitting(kDOOR, 4, 'l', 2, "hinge"));
    fronts.Add(Fitting(kDOOR, 4, 'l', 9, "plate"));
    fronts.Add(Fitting(kFRBL, 4, 'n', 33, "clips n"));
    fronts.Add(Fitting(kFRBL, 4, 'b', 33, "clips b"));
    // The hinge brings its mounting plate along, and the clips of both sides are copied by the
    // next call. Copies are appended, so the originals keep positions 0 to 3.
    fronts.CopyDoorHinges(4, 7, tree.second);
    fronts.CopyBlindFrontClips(4, 7, tree.second);
    EXPECT_EQ("hinge plate clips n clips b hinge plate clips n clips b", Articles(fronts));
    EXPECT_EQ(7, fronts.GetAt(7)->GetComponentId());
    fronts.CopyDoorHinges(5, 8, nullptr);
    EXPECT_EQ(8, fronts.GetCount()) << "without a hinge nothing is copied";
}

TEST_F(FittingListOperationsTest, DescribeTextsListTheElementsFittings)
{
    // No catalogue here: the pin without order number is labelled by its article id.
    RegisterSQLTableClass(GetFittingTypeTableName(16), nullptr);
    // Resets the table classes on leaving the test, also when a check ends it early, so later
    // tests do not inherit the null registration.
    struct Restore {
        ~Restore() { ResetSQLTableClasses(); }
    } restore;
    FittingList list;
    TXString text = "old";
    double reference = 1;
    // With no match the text is overwritten with a message, but the reference keeps the value the
    // caller passed in.
    list.DescribeMatching(text, kFAUF, 3, '*', reference);
    EXPECT_EQ("No fitting assigned", text.bytes());
    EXPECT_EQ(1, reference);

    FittingRecord connector = Fitting(kFAUF, 3, 'l', 0);
    connector.SetQuantity(8);
    connector.SetOrderNumber("12345");
    connector.SetD28(-99999);
    list.Add(connector);
    // Format characters serve as labels here: if a label were used as a format string, the text
    // would not come out unchanged.
    FittingRecord pin = Fitting(kFAUF, 3, 'l', 16, "%s%n");
    pin.SetQuantity(2);
    list.Add(pin);
    // The same local record is changed and added again. The first entry keeps 12345, which shows
    // that the list stores a copy.
    connector.SetD28(32);
    connector.SetOrderNumber("%d");
    list.Add(connector);
    text = "";
    list.DescribeMatching(text, kFAUF, 3, '*', reference);
    // One line for each record in list order, with breaks only between them. The reference ends at
    // 32, from the last connector, not at the -99999 of the first.
    EXPECT_EQ("(8x) 12345\n(2x) %s%n\n(8x) %d", text.bytes()) << "labels are values, never formats";
    EXPECT_EQ(32, reference);

    FittingRecord plate = Fitting(kDOOR, 4, 'l', 9);
    plate.SetQuantity(2);
    plate.SetOrderNumber("NB-P1");
    plate.SetDescription("Plate");
    // This record of kind 13 adds no text, so only the plate appears in the description.
    list.Add(Fitting(kDOOR, 4, 'l', 13));
    list.Add(plate);
    text = "";
    // Appends with a leading line break, unlike DescribeMatching, and returns the record it
    // described last: the plate at position 4, after two connectors, the pin and the kind 13
    // record.
    FittingRecord* last = list.DescribeOthers(text, kDOOR, 4);
    EXPECT_EQ("\n(2x) NB-P1 Plate", text.bytes());
    EXPECT_EQ(list.GetAt(4), last);
    EXPECT_EQ(nullptr, list.DescribeOthers(text, kDOOR, 5));
}

TEST_F(FittingListOperationsTest, AccessoryOrderNumbersBySlotCode)
{
    const struct {
        int code;
        // Slot 0 means that no slot may be filled, as for the codes 13 and 0.
        int slot;
    } cases[] = {{11, 1}, {30, 1}, {33, 1}, {2001, 1}, {2005, 1}, {10, 2}, {31, 2}, {2002, 2}, {2006, 2},
                 {12, 3}, {2003, 3}, {2004, 3}, {32, 4}, {2000, 4}, {13, 0}, {0, 0}};
    for (const auto& c : cases) {
        FittingRecord r;
        FittingList::SetAccessoryOrderNumber(r, c.code, "ON");
        const TXString slots[] = {r.GetAccessoryOrderNumber1(), r.GetAccessoryOrderNumber2(),
                                  r.GetAccessoryOrderNumber3(), r.GetAccessoryOrderNumber4()};
        // All four slots are compared, so a number written to an additional slot fails too. For
        // code 32 only the fourth may hold "ON".
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(c.slot == i + 1 ? "ON" : "", slots[i].bytes()) << c.code << " slot " << i + 1;
    }
}

TEST_F(FittingListOperationsTest, WoodenPinsFitTheirBoard)
{
    FittingRecord straight;
    straight.SetD23(90);
    straight.SetD14(15);
    // Starting both outputs at -1, a value none of the expected results has, shows whether a call
    // wrote to them.
    double offset = -1, centre = -1;
    // At thickness 0 a D14 of 15 is still accepted and 16 is not, so the limit lies between the
    // two.
    EXPECT_TRUE(FittingList::CheckWoodenPinFits(straight, 0, offset, centre, 0));
    straight.SetD14(16);
    EXPECT_FALSE(FittingList::CheckWoodenPinFits(straight, 0, offset, centre, 0));
    EXPECT_EQ(-1, offset) << "the straight case leaves the outputs";

    FittingRecord angled;
    angled.SetD15(34);
    // A centre of 17 on the 19 board keeps exactly 2 to the face, since 19 - 2 = 17.
    EXPECT_TRUE(FittingList::CheckWoodenPinFits(angled, 19, offset, centre, 0));
    EXPECT_EQ(17, centre) << "18 would leave less than 2 to the face";
    EXPECT_EQ(19, offset);
    // With 5 as the last argument the centre moves back to 14, which is 19 - 5.
    EXPECT_TRUE(FittingList::CheckWoodenPinFits(angled, 19, offset, centre, 5));
    EXPECT_EQ(14, centre);
    // Here the outputs are written although the pin is refused, unlike the straight case, so a
    // caller must test the result before using them.
    EXPECT_FALSE(FittingList::CheckWoodenPinFits(angled, -16, offset, centre, 0));
    EXPECT_EQ(18, centre);
    EXPECT_EQ(18, offset);
    EXPECT_TRUE(FittingList::CheckWoodenPinFits(angled, -40, offset, centre, 0));
}

TEST_F(FittingListOperationsTest, ABackupPutsTheListBackAndEmptiesItself)
{
    UnitFittingsList fittings;
    fittings.GetList().Add(Fitting(kDOOR, 1, 'l', 2, "a"));
    fittings.GetList().Add(Fitting(kDOOR, 1, 'l', 9, "b"));
    // Returns the number of records saved. The removal and the addition that follow change only
    // the list, not the backup.
    EXPECT_EQ(2, fittings.SaveBackup());
    fittings.GetList().RemoveAt(0);
    fittings.GetList().Add(Fitting(kDOOR, 2, 'l', 2, "c"));
    // The list is replaced, not merged: "a" returns and "c" disappears. The backup is emptied, so
    // the same state cannot be restored twice.
    EXPECT_EQ(2, fittings.RestoreBackup());
    EXPECT_EQ("a b", Articles(fittings.GetList()));
    EXPECT_EQ(0, fittings.GetBackup().GetCount());

    fittings.SaveBackup();
    UnitFittingsList empty;
    empty.GetBackup().Add(Fitting(kDOOR, 1, 'l', 2, "older"));
    // Saving an empty list has to clear the earlier backup as well. If "older" stayed, the restore
    // below would bring it back.
    EXPECT_EQ(0, empty.SaveBackup());
    empty.GetList().Add(Fitting(kDOOR, 1, 'l', 2, "edited"));
    EXPECT_EQ(0, empty.RestoreBackup()) << "a cancelled edit never brings back an older state";
}

TEST_F(FittingListOperationsTest, RecordFiltersByKind)
{
    const NurVerbinderFilter connectors;
    const NurVerbinderUndDuebelFilter connectorsAndPins;
    const NurFBTraegerFilter studs;
    const BeschlagFilter all;
    // Runs from -1 to 44 to cover kinds outside the accepted sets too, so a filter that accepts
    // too much is caught as well as one that misses a kind.
    for (int16_t kind = -1; kind < 45; ++kind) {
        const FittingRecord r = Fitting(kFAUF, 1, 'l', kind);
        const bool connector = kind == 0 || kind == 6 || kind == 7 || kind == 8;
        EXPECT_EQ(connector, connectors.Accepts(r)) << kind;
        EXPECT_EQ(connector || kind == 16, connectorsAndPins.Accepts(r)) << kind;
        EXPECT_EQ(kind == 3, studs.Accepts(r)) << kind;
        EXPECT_TRUE(all.Accepts(r));
    }
}

}  // namespace
