// The answer a script gets from the material chooser: only what differs from a new record, in the
// chooser's order, a thickness of 0 told apart from one never set, textures as kind and name.

#include <gtest/gtest.h>

#include <functional>

#include "interfaces/MaterialDialogValues.h"

namespace {

TEST(MaterialDialogValuesTest, TheDescriptionNamesWhatDiffersFromANewRecord)
{
    const struct {
        const char* what;
        std::function<void(MaterialDialogValues&)> set;
        const char* expected;
    } cases[] = {
        {"a new record", [](MaterialDialogValues&) {}, ""},
        {"a board and its thickness",
         [](MaterialDialogValues& v) {
             v.board = "SP-W19";
             v.boardThickness = 19;
         },
         "board SP-W19; thickness 19"},
        {"a thickness of 0 is set, one below the unset mark too",
         [](MaterialDialogValues& v) {
             v.covering1Thickness = 0;
             v.edgeThickness = -100;
         },
         "thickness 0; thickness -100"},
        {"every field, in the chooser's order",
         [](MaterialDialogValues& v) {
             v.edgeThickness = 2;
             v.edge = "ABS-W";
             v.note = "grain along";
             v.laminate3 = "L3";
             v.laminate2 = "L2";
             v.laminate1 = "L1";
             v.covering2Thickness = 0.6;
             v.covering2 = "CPL";
             v.covering1Thickness = 0.8;
             v.covering1 = "HPL-W";
             v.boardThickness = 19;
             v.board = "SP-W19";
             v.description = "Worktop";
         },
         "description Worktop; board SP-W19; thickness 19; covering 1 HPL-W; thickness 0.8; covering 2 CPL; "
         "thickness 0.6; finishing 1 L1; finishing 2 L2; finishing 3 L3; note grain along; edge ABS-W; "
         "thickness 2"},
        {"textures other than the class's, each layer by its name",
         [](MaterialDialogValues& v) {
             v.textures[kLayerBoard] = {kTextureNone, ""};
             v.textures[kLayerCovering1] = {kTextureDiffers, ""};
             v.textures[kLayerCovering2] = {kTextureOfClass, "ignored"};
             v.textures[kLayerEdge] = {kTextureNamed, "Oak natural"};
         },
         "board texture 0 \"\"; covering 1 texture -1 \"\"; edge texture 2 \"Oak natural\""},
        {"the layer classes are not told",
         [](MaterialDialogValues& v) {
             v.layerClasses = {"A", "B", "C", "D"};
             v.textures[kLayerCovering2] = {kTextureNamed, "Walnut"};
         },
         "covering 2 texture 2 \"Walnut\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MaterialDialogValues v;
        c.set(v);
        EXPECT_EQ(DescribeMaterialValues(v).bytes(), c.expected);
    }
}

}  // namespace
