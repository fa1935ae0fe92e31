/*
 * Checks three small fixed-size records: six board thicknesses looked up by face and edge, a table
 * of spans with values that spread between neighbours, and a list of listener slots. The tables
 * ignore entries beyond their capacity, and lookups that match nothing are answered with zero or
 * false.
 */
#include <gtest/gtest.h>

#include "model/records/BoundaryThicknesses.h"
#include "model/records/ListenerSlots.h"
#include "model/records/SpanValueTable.h"

namespace {

TEST(BoundaryThicknessesTest, FaceEdgePairsNameTheirNeighbour)
{
    // Six different values let each result tell which argument it came from: top is the first,
    // left the third, back the sixth.
    BoundaryThicknesses t;
    t.Set(1, 2, 3, 4, 5, 6);
    struct Case {
        int16_t face, edge;
        double expected;
    };
    const Case cases[] = {
        {4, 1, 1}, {4, 3, 2}, {4, 0, 3}, {4, 2, 4}, {0, 1, 5}, {0, 5, 6}, {0, 8, 3}, {1, 10, 4},
        {2, 8, 1}, {2, 11, 2}, {3, 9, 1}, {3, 10, 2}, {5, 7, 2}, {1, 11, 3},
        // Pairs without a neighbour.
        {0, 0, 0}, {4, 8, 0}, {6, 1, 0}, {-1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, t.GetForFaceEdge(c.face, c.edge)) << c.face << "/" << c.edge;
    // Sides count from 0 to 5, so 6 is the first index outside and yields 0.
    EXPECT_EQ(0, t.GetBySide(6));
    EXPECT_EQ(6, t.GetBySide(5));
}

TEST(BoundaryThicknessesTest, NegateAndAddWorkOnAllSix)
{
    BoundaryThicknesses a;
    a.Set(1, 2, 3, 4, 5, 6);
    BoundaryThicknesses b;
    b.SetAll(10);
    // Add returns the sum and leaves its operands alone: the left value below is -3 after
    // negation, not -13.
    const BoundaryThicknesses sum = a.Add(b);
    EXPECT_EQ(11, sum.GetTop());
    EXPECT_EQ(16, sum.GetBack());
    a.Negate();
    EXPECT_EQ(-3, a.GetLeft());
    a.Clear();
    EXPECT_EQ(0, a.GetFront());
}

TEST(SpanValueTableTest, ATableHoldsSixtyFourSpansAndMatchesExactly)
{
    SpanValueTable table;
    for (int i = 0; i < 65; ++i)
        table.AddSpan(i * 10.0, i * 10.0 + 10.0, true, false, false);
    EXPECT_EQ(64, table.GetCount());
    EXPECT_FALSE(table.SetSpanValue(640, 650, 1)) << "the 65th span was ignored";
    // Span limits are compared without tolerance, so a start of 10.000001 misses the span from 10
    // to 20.
    EXPECT_FALSE(table.SetSpanValue(10.000001, 20, 1));
    EXPECT_TRUE(table.SetSpanValue(10, 20, 7));
    double value = 0;
    EXPECT_TRUE(table.GetValueAt(15, value));
    EXPECT_EQ(7, value);
}

TEST(SpanValueTableTest, GetValueAtAnswersSetValuesOfJoinedSpansOrTheFirst)
{
    SpanValueTable table;
    // The third argument marks a span as joined. Here the first two are unjoined with values, the
    // last joined without one.
    table.AddSpan(0, 10, false, false, false);
    table.AddSpan(10, 20, false, false, false);
    table.AddSpan(20, 30, true, false, false);
    table.SetSpanValue(0, 10, 1);
    table.SetSpanValue(10, 20, 2);
    double value = -1;
    EXPECT_TRUE(table.GetValueAt(5, value)) << "the first span counts unjoined";
    EXPECT_EQ(1, value);
    EXPECT_FALSE(table.GetValueAt(15, value)) << "an unjoined inner span";
    EXPECT_EQ(2, value) << "still hands out its value";
    EXPECT_FALSE(table.GetValueAt(25, value)) << "joined but not set";
    value = -1;
    EXPECT_FALSE(table.GetValueAt(99, value));
    EXPECT_EQ(-1, value) << "no span: untouched";
}

TEST(SpanValueTableTest, PropagationStopsAtABreakAndReachesTheNeighbours)
{
    SpanValueTable bottom;
    bottom.AddSpan(0, 10, true, false, false);
    bottom.AddSpan(10, 20, true, false, false);
    // The fourth argument sets the break. The 5 moves from the first span to the second and stops
    // here, so the last span has nothing to hand to the right table.
    bottom.AddSpan(20, 30, true, true, false);
    bottom.AddSpan(30, 40, true, false, false);
    bottom.SetFirstSpanValue(5);
    SpanValueTable left;
    left.AddSpan(0, 100, true, false, false);
    SpanValueTable right;
    right.AddSpan(0, 100, true, false, false);

    EXPECT_TRUE(bottom.Propagate(left, right, true));
    EXPECT_TRUE(bottom.GetSpan(1).valueSet);
    EXPECT_FALSE(bottom.GetSpan(2).valueSet);
    EXPECT_FALSE(bottom.GetSpan(3).valueSet);
    EXPECT_TRUE(left.GetSpan(0).valueSet) << "the first span reaches the first neighbour";
    EXPECT_EQ(5, left.GetSpan(0).value);
    EXPECT_FALSE(right.GetSpan(0).valueSet) << "the last span had no value";
    EXPECT_FALSE(bottom.Propagate(left, right, true)) << "a second pass changes nothing";
}

TEST(SpanValueTableTest, SettingTheLastSpanReportsOnlyANewJoinedValue)
{
    SpanValueTable table;
    table.AddSpan(0, 10, true, false, false);
    table.AddSpan(10, 20, false, false, false);
    // The value is stored even so, as the next line shows; the result only reports a new value on
    // a joined span.
    EXPECT_FALSE(table.SetLastSpanValue(3)) << "unjoined";
    EXPECT_TRUE(table.GetSpan(1).valueSet);
    EXPECT_TRUE(table.SetFirstSpanValue(4));
    EXPECT_FALSE(table.SetFirstSpanValue(4)) << "already set";
    SpanValueTable empty;
    EXPECT_FALSE(empty.SetLastSpanValue(1));
}

TEST(ListenerSlotsTest, RemovalMovesTheLaterSlotsForward)
{
    // Only the addresses matter, as identities of listeners; the integers are never read.
    int a, b, c, d;
    ListenerSlots slots;
    slots.Add(&a);
    slots.Add(&b);
    slots.Add(&c);
    slots.Remove(&d);
    EXPECT_EQ(3, slots.GetCount()) << "a listener never added changes nothing";
    slots.Remove(&b);
    ASSERT_EQ(2, slots.GetCount());
    EXPECT_EQ(&a, slots.Get(0));
    EXPECT_EQ(&c, slots.Get(1));
    // Duplicates take slots too. Two are in use, so eight of these twenty calls find room and
    // twelve are ignored.
    for (int i = 0; i < 20; ++i)
        slots.Add(&d);
    EXPECT_EQ(10, slots.GetCount());
}

}  // namespace
