// The answer a script gets from the material chooser: only what differs from a new record, in the
// chooser's order, a thickness of 0 told apart from one never set, textures as kind and name; and which
// records count as the same.

#include <gtest/gtest.h>

#include <functional>

#include "interfaces/MaterialDialogValues.h"

namespace {

// An entry is a label, a space and the value, and entries are joined by "; ". A new record has
// nothing to tell and gives an empty text.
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
             // Being unset is one exact mark and not a matter of sign, so both 0 and -100 are
             // told. The names of the covering and the edge stay empty and are left out, which
             // leaves two entries labelled only "thickness".
             v.covering1Thickness = 0;
             v.edgeThickness = -100;
         },
         "thickness 0; thickness -100"},
        {"every field, in the chooser's order",
         [](MaterialDialogValues& v) {
             // Assigned in the reverse of the expected order, so the order of the text cannot come
             // from the order of setting. Numbers are written as short as they go: 19 without
             // decimals, 0.6 with one.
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
             // The kind is written as its number and the name in quotes, so an empty name still
             // shows as "". In this case none gives 0, differing gives -1 and named gives 2. A
             // layer that takes the texture of its class is left out, even if it carries a name.
             v.textures[kLayerBoard] = {kTextureNone, ""};
             v.textures[kLayerCovering1] = {kTextureDiffers, ""};
             v.textures[kLayerCovering2] = {kTextureOfClass, "ignored"};
             v.textures[kLayerEdge] = {kTextureNamed, "Oak natural"};
         },
         "board texture 0 \"\"; covering 1 texture -1 \"\"; edge texture 2 \"Oak natural\""},
        {"the layer classes are not told",
         [](MaterialDialogValues& v) {
             // All four classes are set, yet only the one texture shows up in the text.
             v.layerClasses = {"A", "B", "C", "D"};
             v.textures[kLayerCovering2] = {kTextureNamed, "Walnut"};
         },
         "covering 2 texture 2 \"Walnut\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh record for each case, so nothing set by an earlier one is described again.
        MaterialDialogValues v;
        c.set(v);
        EXPECT_EQ(DescribeMaterialValues(v).bytes(), c.expected);
    }
}

TEST(MaterialDialogValuesTest, AnyOneFieldThatDiffersMakesTheRecordsDiffer)
{
    using Change = void (*)(MaterialDialogValues&);
    // Each change touches one member only. The board changes just its letter case, from "SP-W19"
    // to "sp-w19", and must still count as different, unlike in the pane's merging of several
    // objects. For a texture either the kind or the name alone is enough, and an emptied class
    // differs from a filled one.
    const struct {
        const char* what;
        Change change;
    } cases[] = {
        {"description", [](MaterialDialogValues& v) { v.description = "Top"; }},
        {"board", [](MaterialDialogValues& v) { v.board = "sp-w19"; }},
        {"board thickness", [](MaterialDialogValues& v) { v.boardThickness = 18; }},
        {"covering 1", [](MaterialDialogValues& v) { v.covering1 = "CPL"; }},
        {"covering 1 thickness", [](MaterialDialogValues& v) { v.covering1Thickness = 0.6; }},
        {"covering 2", [](MaterialDialogValues& v) { v.covering2 = "HPL"; }},
        {"covering 2 thickness", [](MaterialDialogValues& v) { v.covering2Thickness = 0.6; }},
        {"finishing 1", [](MaterialDialogValues& v) { v.laminate1 = "x"; }},
        {"finishing 2", [](MaterialDialogValues& v) { v.laminate2 = "x"; }},
        {"finishing 3", [](MaterialDialogValues& v) { v.laminate3 = "x"; }},
        {"note", [](MaterialDialogValues& v) { v.note = "grain across"; }},
        {"edge", [](MaterialDialogValues& v) { v.edge = "PP"; }},
        {"edge thickness", [](MaterialDialogValues& v) { v.edgeThickness = 1; }},
        {"board texture kind", [](MaterialDialogValues& v) { v.textures[kLayerBoard].kind = kTextureNone; }},
        {"covering 1 texture", [](MaterialDialogValues& v) { v.textures[kLayerCovering1].texture = "Ash"; }},
        {"covering 2 class", [](MaterialDialogValues& v) { v.layerClasses[kLayerCovering2] = "Outer 2"; }},
        {"edge texture", [](MaterialDialogValues& v) { v.textures[kLayerEdge].texture = "Beech"; }},
        {"edge class", [](MaterialDialogValues& v) { v.layerClasses[kLayerEdge] = ""; }},
    };
    // Every field gets a value other than the one its case sets. If they were equal, for example
    // an edge thickness of 1 here, the change would change nothing and the case would fail.
    MaterialDialogValues base;
    base.description = "Side";
    base.board = "SP-W19";
    base.boardThickness = 19;
    base.covering1 = "HPL-W";
    base.covering1Thickness = 0.8;
    base.covering2 = "HPL-W";
    base.covering2Thickness = 0.8;
    base.laminate1 = base.laminate2 = base.laminate3 = "L";
    base.note = "grain along";
    base.edge = "ABS-W";
    base.edgeThickness = 2;
    // All layers are filled, so a change to any one of them is compared against a real name and
    // not against an empty default.
    for (int i = 0; i < kLayerCount; ++i) {
        base.textures[i] = {kTextureNamed, "Oak"};
        base.layerClasses[i] = "Class";
    }
    // The equal pair is needed beside the loop: a comparison that always answered false would pass
    // every case below.
    EXPECT_TRUE(SameMaterialValues(base, MaterialDialogValues(base)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MaterialDialogValues other = base;
        c.change(other);
        // Asked both ways round, since the answer must not depend on which record comes first.
        EXPECT_FALSE(SameMaterialValues(base, other));
        EXPECT_FALSE(SameMaterialValues(other, base));
    }
}

}  // namespace
