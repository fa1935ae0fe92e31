/*
 * Checks the defaults of a freshly built base, and that its extent is the distance between two
 * bounds, whichever is passed first.
 */
#include <gtest/gtest.h>

#include "hostobjects/pio/PolygonalUnitBase.h"

TEST(PolygonalUnitBase, FreshBaseAndExtentsInEitherOrder)
{
    PolygonalUnitBase base(5);
    EXPECT_EQ(base.GetTransformMatrix().v, TransformMatrix::Identity().v);
    EXPECT_EQ(base.GetExtent(), 0.0);
    EXPECT_FALSE(base.IsErrorReported());
    EXPECT_EQ(base.GetOrientationCode(), 5);
    base.SetExtents(300, 100);
    EXPECT_EQ(base.GetExtent(), 200.0);
    base.SetExtents(100, 300);
    EXPECT_EQ(base.GetExtent(), 200.0);
}
