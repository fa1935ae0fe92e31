/*
 * Checks the text that holds a fitting's positions along an edge, from its default through editing
 * and storage to display. Entries are separated by blanks or semicolons: a positive one counts
 * from the start of the edge, a negative one from its end, and 0 leaves the piece to be spaced
 * automatically. An entry such as 250(600) applies only on edges at least 600 long. The record
 * builds and keeps the text, while free functions filter, cut and convert it. Several record calls
 * rewrite the stored text as a side effect, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HostFixture.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/PositionsTexts.h"
#include "host/HeadlessHost.h"

namespace {

class PositionsTextsTest : public HostFixture {
protected:
    // Changes the units of the host that the display conversions work with, so expectations in
    // millimetres have to come before this call.
    void FeetAndInches()
    {
        host().units().units.style = 2;
        host().units().units.unitMark = "\"";
        host().units().units.unitsPerInch = 1;
    }
};

// Sets the text as given and leaves the reference distances to the caller. The kind matters
// because it decides which distances the default text is built from.
FittingRecord Positioned(int16_t kind, int16_t quantity, const char* text)
{
    FittingRecord r;
    r.SetFittingKind(kind);
    r.SetQuantity(quantity);
    r.SetPositionsText(text);
    return r;
}

// Three pieces with the distances 100 and 90 give "100 0 -90 ": the last distance is negated
// because it counts from the end, each inner piece is a 0, and every entry is followed by a blank.
TEST_F(PositionsTextsTest, TheDefaultTextRunsFromTheFirstToTheLastReferenceDistance)
{
    FittingRecord hinge = Positioned(2, 3, "");
    hinge.SetD5(100);
    hinge.SetD4(90);
    // A value that must not show up: kind 2 takes its ends from D5 and D4, and D18 is left out.
    hinge.SetD18(1);
    hinge.ResetPositions();
    EXPECT_EQ("100 0 -90 ", hinge.GetPositionsText().bytes());
    hinge.SetQuantity(1);
    hinge.ResetPositions();
    EXPECT_EQ("100 -90 ", hinge.GetPositionsText().bytes()) << "both values even for one piece";

    FittingRecord runner = Positioned(1, 3, "");
    runner.SetD18(37);
    runner.SetD19(37);
    // The reverse of the hinge: kind 1 takes its ends from D18 and D19, so this 5 must not appear.
    runner.SetD5(5);
    runner.ResetPositions();
    EXPECT_EQ("37 0 -37 ", runner.GetPositionsText().bytes());
    // Takes the ends and the number of pieces from its arguments, not from the record's distances
    // or quantity: four pieces are two ends and two zeros.
    runner.SetEndPositions(100, 100, 4);
    EXPECT_EQ("100 0 0 -100 ", runner.GetPositionsText().bytes());
    // Negating a floating-point 0 gives -0.0, which would be printed as "-0" if it were not
    // caught.
    runner.SetEndPositions(0, 0, 2);
    EXPECT_EQ("0 0 ", runner.GetPositionsText().bytes()) << "no negative zero";
}

TEST_F(PositionsTextsTest, FirstAndLastPositions)
{
    // A first entry of 0 marks the whole text as unset, so even the -80 at its end is replaced by
    // the -90 from D4. The getter changes the record here.
    FittingRecord unset = Positioned(2, 3, "0 0 -80 ");
    unset.SetD5(100);
    unset.SetD4(90);
    EXPECT_EQ(100, unset.GetFirstPosition()) << "a leading 0 resets the text first";
    EXPECT_EQ("100 0 -90 ", unset.GetPositionsText().bytes());
    EXPECT_EQ(120, Positioned(2, 2, "120;80").GetFirstPosition());
    EXPECT_EQ(0, Positioned(2, 0, "120 -80").GetFirstPosition()) << "no pieces";

    // Length 500 drops 250(600) in the middle, which leaves the last entry alone. In the next line
    // the dropped entry is itself the last one, so the answer falls back to 100; at 600 the
    // condition holds and 250 comes back.
    EXPECT_EQ(-100, Positioned(2, 3, "100 250(600) -100 ").GetLastPosition(500));
    EXPECT_EQ(100, Positioned(2, 2, "100 250(600)").GetLastPosition(500));
    EXPECT_EQ(250, Positioned(2, 2, "100 250(600)").GetLastPosition(600));
    FittingRecord kept = Positioned(2, 2, "100 250(600)");
    kept.GetLastPosition(500);
    EXPECT_EQ("100 250(600)", kept.GetPositionsText().bytes()) << "the conditions are applied to a copy";
}

// The function edits the text in place and returns the number of entries left. At 500, "100
// 250(600) -100" loses the entry with its condition but keeps the blanks on both sides, hence the
// two in "100  -100"; at 600 only the brackets go. A condition with no entry before it, as in
// "(600) 100", is left standing and counted as an entry.
TEST_F(PositionsTextsTest, LengthConditionsDropTheirEntryOnShorterEdges)
{
    const struct {
        const char* text;
        double length;
        int count;
        const char* result;
    } cases[] = {
        {"100 250(600) -100", 500, 2, "100  -100"},
        {"100 250(600) -100", 600, 3, "100 250 -100"},
        {"100 250(600 -100", 900, 0, "100 250(600 -100"},  // no ")": no entries, the text stays
        {"250(600) 100", 500, 1, " 100"},                   // a first entry's condition counts too
        {"250(600) 100", 700, 2, "250 100"},
        {"(600) 100", 700, 2, "(600) 100"},
        {"100 250 (600) -100", 500, 2, "100  -100"},  // blanks before "(" still tie it to the entry
        {"100 250  (600) -100", 600, 3, "100 250 -100"},
        {"", 100, 0, ""},
        {"120", 100, 1, "120"},
    };
    for (const auto& c : cases) {
        // A fresh copy, because the call overwrites its argument.
        TXString text = c.text;
        EXPECT_EQ(c.count, FilterPositionsByLength(text, c.length)) << c.text;
        EXPECT_EQ(c.result, text.bytes()) << c.text;
    }
}

// The number of zeros to add or remove comes from the old and new quantities, not from counting
// entries: "100 0 -100 " going from 2 to 3 gains one although it already has three. Going from 3
// to 1 would remove two, but "100 -100 " has no inner entry to give up.
TEST_F(PositionsTextsTest, AdaptingToANewQuantityAddsOrRemovesInnerEntries)
{
    const struct {
        const char* text;
        int from, to;
        const char* result;
    } cases[] = {
        {"100 0 -100 ", 2, 3, "100 0 0 -100 "},
        {"100 0 0 -100 ", 4, 3, "100 0 -100 "},
        {"105 -95 ", 2, 4, "105 0 0 -95 "},     // no automatic entry: new ones go before the last
        {"100 -100 ", 3, 1, "100 -100 "},       // the first and the last entry stay
        {"100 20 30 -100", 4, 2, "100 -100"},
        {"100 0 -100 ", 3, 3, "100 0 -100 "},
    };
    for (const auto& c : cases) {
        // The record already carries the new quantity when it is adapted; the old one is passed
        // in.
        FittingRecord r = Positioned(2, int16_t(c.to), c.text);
        r.AdaptPositionsToQuantity(c.from);
        EXPECT_EQ(c.result, r.GetPositionsText().bytes()) << c.text << " " << c.from << "->" << c.to;
    }
}

// A camless bolt of more than one piece whose ends both sit at 0 takes the pieces 50 from either end;
// an end placed by the user or by the reference distances (a text whose first entry is 0 counts as unset
// and runs between them), or a single piece, keeps its text.
TEST_F(PositionsTextsTest, CamlessBoltsWithoutEndsTakeTheirEndDistance)
{
    // In "0 0 -30" the leading 0 makes the text unset and both references are 0, so the -30 is
    // lost and the result is "50 0 -50". A single reference that is not 0 is enough to prevent the
    // 50s: with 0 and 40 the first end stays at 0.
    const struct {
        int16_t quantity;
        const char* text;
        double firstReference, lastReference;
        const char* result;
    } cases[] = {
        {3, "0 0 0", 0, 0, "50 0 -50"},
        {2, "", 0, 0, "50 -50"},
        {4, "0 0 0 0", 0, 0, "50 0 0 -50"},
        {1, "0", 0, 0, "0"},
        {3, "30 0 0", 0, 0, "30 0 0"},
        {3, "30 0 -30", 0, 0, "30 0 -30"},
        {3, "0 0 -30", 0, 0, "50 0 -50"},
        {3, "", 0, 40, "0 0 -40 "},
        {3, "", 40, 0, "40 0 0 "},
    };
    for (const auto& c : cases) {
        FittingRecord bolt = Positioned(0, c.quantity, c.text);
        bolt.SetD18(c.firstReference);
        bolt.SetD19(c.lastReference);
        GiveCamlessBoltPositions(bolt, 600);
        EXPECT_EQ(c.result, bolt.GetPositionsText().bytes())
            << c.quantity << " \"" << c.text << "\" " << c.firstReference << " " << c.lastReference;
    }
}

// Positive entries are measured from the entry before, negative ones from the entry after. In "100
// 300 0 -200 -100 " the 300 gives 300 - 100 = 200 and the -200 gives -200 + 100 = -100, while the
// 0 stays 0.
TEST_F(PositionsTextsTest, SpacingsAreDistancesToTheNeighbour)
{
    std::vector<double> values;
    FittingRecord r = Positioned(2, 5, "100 300 0 -200 -100 ");
    EXPECT_EQ(5, r.GetPositionSpacings(values));
    EXPECT_EQ((std::vector<double>{100, 200, 0, -100, -100}), values);

    // The optional number sets the size of the result, not the return value: the call still
    // returns 2 but fills four values.
    const int more = 4;
    FittingRecord shorter = Positioned(2, 2, "100 300 ");
    EXPECT_EQ(2, shorter.GetPositionSpacings(values, &more));
    EXPECT_EQ((std::vector<double>{100, 200, 0, 0}), values) << "spacings without an entry are 0";

    const int none = 0;
    // The 7 shows that a refused call leaves the caller's vector untouched.
    values = {7};
    EXPECT_EQ(-1, shorter.GetPositionSpacings(values, &none));
    EXPECT_EQ(std::vector<double>{7}, values);
}

TEST_F(PositionsTextsTest, PositionsAlongAnEdge)
{
    std::vector<double> values;
    // The 600 between 100 and 700 is shared in three steps of 200, and the values are measured
    // from 100. The last piece lies exactly on the end, where its value would be 0; the tiny
    // negative number keeps it recognisable as counted from the end.
    FittingRecord four = Positioned(1, 4, "100 0 0 -100 ");
    EXPECT_EQ(0, four.ComputePositions(values, 100, 700, false, nullptr, 1000));
    EXPECT_EQ((std::vector<double>{0, 200, 400, -0.000001}), values) << "pieces at 100, 300, 500 and 700";

    FittingRecord one = Positioned(1, 1, "0 ");
    EXPECT_EQ(0, one.ComputePositions(values, 100, 700, false, nullptr, 1000));
    EXPECT_EQ(std::vector<double>{300}, values) << "one piece in the middle";

    std::vector<double> mirrored, plain;
    // Seen from the other end, the entries swap order and sign, so "100 200 -300 " reads "300 -200
    // -100 ". The middle value is then the distance to the last entry, -200 + 100 = -100.
    Positioned(1, 3, "100 200 -300 ").ComputePositions(mirrored, 0, 1000, true, nullptr, 1000);
    Positioned(1, 3, "300 -200 -100 ").ComputePositions(plain, 0, 1000, false, nullptr, 1000);
    EXPECT_EQ(plain, mirrored);
    EXPECT_EQ(-100, mirrored[1]);

    // The count is passed in and out: 3 pieces are asked for, and on an edge of 500 the
    // conditioned entry drops out, leaving 2.
    int count = 3;
    FittingRecord conditioned = Positioned(1, 3, "100 250(600) -100 ");
    EXPECT_EQ(0, conditioned.ComputePositions(values, 0, 500, false, &count, 500));
    EXPECT_EQ(2, count) << "the entries that hold";
    EXPECT_EQ(2u, values.size());
    EXPECT_EQ(-1, Positioned(1, 3, "100 250(600 -100").ComputePositions(values, 0, 500, false, nullptr, 500));

    // For kind 3 the stored "1 2 3 " is thrown away: the two range arguments become the end
    // distances, and the call writes the new text into the record.
    FittingRecord studs = Positioned(3, 3, "1 2 3 ");
    studs.ComputePositions(values, 32, 480, false, nullptr, 600);
    EXPECT_EQ("32 0 -480 ", studs.GetPositionsText().bytes()) << "shelf studs always get a new text";

    // The quantity decides the number of values, not the text: two entries still give four pieces.
    FittingRecord tooFew = Positioned(1, 4, "100 -100 ");
    EXPECT_EQ(0, tooFew.ComputePositions(values, 0, 900, false, nullptr, 900));
    EXPECT_EQ(4u, values.size()) << "entries the text lacks are automatic";
}

// The flag swaps ' for f and " for i, on reading as well as on storing. Text fetched with the flag
// has to be stored with it, or the letters would remain in the positions.
TEST_F(PositionsTextsTest, FootAndInchMarksTravelAsLetters)
{
    FittingRecord r;
    r.SetPositionsText("1' 2\" -3'6\" ");
    EXPECT_EQ("1f 2i -3f6i ", r.GetPositionsText(true).bytes());
    EXPECT_EQ("1' 2\" -3'6\" ", r.GetPositionsText(false).bytes());
    FittingRecord back;
    back.SetPositionsText(r.GetPositionsText(true), true);
    EXPECT_EQ(r.GetPositionsText().bytes(), back.GetPositionsText().bytes());
}

TEST_F(PositionsTextsTest, ALongTextIsCutBetweenEntries)
{
    // Each entry takes 7 characters with its blank, so 18 entries make 126; the text built here is
    // longer and has to lose whole entries from its end.
    std::string text;
    while (text.size() < 200)
        text += "1234.5 ";
    FittingRecord r;
    r.SetPositionsText(TXString(text));
    const std::string stored = r.GetPositionsText().bytes();
    EXPECT_EQ(126u, stored.size()) << "18 whole entries: " << stored;
    // Without a separator there is no place to cut, and part of a number would be a wrong
    // position, so nothing is kept.
    r.SetPositionsText(TXString(std::string(300, '7')));
    EXPECT_EQ("", r.GetPositionsText().bytes()) << "one entry too long for the field";

    // Blanks and semicolons both end an entry; the cut keeps the separator before the entry it drops.
    const struct {
        const char* text;
        size_t max;
        const char* kept;
    } cuts[] = {
        {"12 34 56", 5, "12 34"}, {"12 34 56", 4, "12 "},  {"12;34;56", 5, "12;34"}, {"12;34;56", 4, "12;"},
        {"12 34;56", 7, "12 34;"}, {"12 34 56", 8, "12 34 56"}, {"12345678", 4, ""},   {"12 34", 2, "12"},
    };
    // With a limit of 5, "12 34 56" can keep "12 34" because a separator follows the cut. With 4
    // the cut would fall inside 34, so it moves back to just after the blank and gives "12 ".
    for (const auto& c : cuts)
        EXPECT_EQ(c.kept, CutPositionsText(c.text, c.max).bytes()) << c.text << " to " << c.max;
}

// Without a record both ends are 80, and a single piece still shows both. A text already stored is
// returned as it is, even if its entries do not match the quantity asked for.
TEST_F(PositionsTextsTest, DefaultDisplayTexts)
{
    EXPECT_EQ("80 0 -80", DefaultPositionsForDisplay(nullptr, 3).bytes());
    EXPECT_EQ("80 -80", DefaultPositionsForDisplay(nullptr, 1).bytes());
    FittingRecord r;
    r.SetD5(100);
    r.SetD4(90);
    EXPECT_EQ("100 0 -90", DefaultPositionsForDisplay(&r, 3).bytes());
    // One missing distance is enough to give up both: D5 is still 100, yet the text starts with
    // 80.
    r.SetD4(0);
    EXPECT_EQ("80 0 0 -80", DefaultPositionsForDisplay(&r, 4).bytes());
    r.SetPositionsText("120 -40 ");
    EXPECT_EQ("120 -40 ", DefaultPositionsForDisplay(&r, 4).bytes());
}

TEST_F(PositionsTextsTest, DisplayConversionsInMillimetreAndFeetDocuments)
{
    EXPECT_EQ("100 250(600) -100", PositionsToDisplay("100 250(600) -100 ").bytes());
    EXPECT_EQ("12,5 -80", PositionsToDisplay("12,5 -80").bytes());
    EXPECT_EQ("100 250(600) -100", PositionsFromDisplay("100  250(600) -100").bytes());
    EXPECT_EQ("12,5 -80", PositionsFromDisplay("12,5 -80").bytes());

    FeetAndInches();
    // 254 mm are 10 inches, 508 mm are 20 inches or 1'8", and 609,6 mm are 24 inches or 2'0".
    // Entries are now separated by a semicolon and a blank, and the way back has to restore the
    // stored form exactly, decimal comma included.
    const TXString shown = PositionsToDisplay("254 -508(609,6)");
    EXPECT_EQ("10\"; -1'8\"(2'0\")", shown.bytes());
    EXPECT_EQ("254 -508(609,6)", PositionsFromDisplay(shown).bytes());
}

}  // namespace
