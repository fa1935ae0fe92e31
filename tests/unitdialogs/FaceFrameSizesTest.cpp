// The face-frame sizes a workshop can build, as the Face frame page holds them on OK.

#include <gtest/gtest.h>

#include <string>

#include "unitdialogs/main/FaceFrameSizes.h"

namespace {

// The widths go in as top, bottom, left, right, so their indexes 0 to 3 are the member numbers
// that a refusal names in its part: 2 is the left stile.
FaceFrameSizes Frame(double top, double bottom, double left, double right, double thickness = 19)
{
    FaceFrameSizes frame;
    frame.widths = {top, bottom, left, right};
    frame.thickness = thickness;
    return frame;
}

}  // namespace

TEST(FaceFrameSizesTest, EachSizeNoWorkshopBuildsIsRefusedNamingItsMember)
{
    struct Case {
        const char* what;
        FaceFrameSizes frame;
        // From 0 to 3 it is the index of the refused member, and -1 stands for the thickness.
        // Where two members together are too big, the table expects the wider one, or the left one
        // for equal stiles.
        int part;             // -2: built
        const char* figures;  // in the message text
    };
    FaceFrameSizes withoutLeft = Frame(60, 60, 500, 500);
    withoutLeft.present[2] = false;
    const Case cases[] = {
        {"a frame of 60 all round", Frame(60, 60, 60, 60), -2, ""},
        {"a left stile of -10", Frame(60, 60, -10, 60), 2, "-10"},
        {"a negative member that is not there is not built", [] {
             FaceFrameSizes f = Frame(-5, 60, 60, 60);
             f.present[0] = false;
             return f;
         }(), -2, ""},
        {"no thickness", Frame(60, 60, 60, 60, 0), -1, "0"},
        {"stiles of 500 on 900", Frame(60, 60, 500, 500), 2, "1000"},
        {"stiles of 450 fill 900 exactly", Frame(60, 60, 450, 450), 2, "900"},
        {"a right stile of 500 beside no left one fits 900", withoutLeft, -2, ""},
        {"rails of 500 on 720", Frame(500, 300, 60, 60), 0, "800"},
        {"a bottom rail of 1e9", Frame(60, 1e9, 60, 60), 1, "720"},
        {"stiles of 1e9 told in full figures", Frame(60, 60, 1e9, 1e9), 2, "2000000000 wide"},
    };
    for (const Case& c : cases) {
        FaceFrameRefusal refusal;
        // Stiles are measured against 900 and rails against 720. A pair that fills the size
        // exactly is refused too: 450 + 450 = 900 leaves no opening.
        const bool refused = FaceFrameUnbuildable(c.frame, 900, 720, refusal);
        EXPECT_EQ(c.part != -2, refused) << c.what;
        if (!refused)
            continue;
        EXPECT_EQ(c.part, refusal.part) << c.what;
        EXPECT_NE(std::string::npos, std::string(refusal.text.bytes()).find(c.figures)) << c.what << ": " << refusal.text.bytes();
        EXPECT_FALSE(refusal.advice.IsEmpty()) << c.what;
    }
}

TEST(FaceFrameSizesTest, WithoutAUnitSizeOnlyTheMembersThemselvesAreJudged)
{
    FaceFrameRefusal refusal;
    // With 0 for both unit sizes the sums are not judged, so two stiles of 1e9 pass, while a right
    // stile of -1 is still refused as member 3.
    EXPECT_FALSE(FaceFrameUnbuildable(Frame(500, 500, 1e9, 1e9), 0, 0, refusal));
    EXPECT_TRUE(FaceFrameUnbuildable(Frame(60, 60, 60, -1), 0, 0, refusal));
    EXPECT_EQ(3, refusal.part);
}
