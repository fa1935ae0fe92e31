// What the material widgets of an Object Info pane gather over the selected objects: each field, texture
// and class the objects share kept, one that differs shown as differing ("-", "---", -1), on every layer.

#include <map>
#include <vector>

#include "UiFixture.h"
#include "host/document/HostDrawing.h"
#include "interfaces/CProviderMaterialShapePane.h"

namespace {

struct ObjectMaterials {
    MaterialDialogValues values;
    LayerTextures textures;
    LayerClasses classes;
};

class RecordPane : public CProviderMaterialShapePane {
public:
    using CProviderMaterialShapePane::CProviderMaterialShapePane;
    bool EditValues(int32_t, int32_t) override { return false; }
    void CollectValues(const std::vector<MCObjectHandle>& objects, std::vector<MaterialDialogValues>& values,
                       std::vector<LayerTextures>& textures, std::vector<LayerClasses>& classes) override
    {
        for (MCObjectHandle o : objects) {
            values.push_back(byObject[o].values);
            textures.push_back(byObject[o].textures);
            classes.push_back(byObject[o].classes);
        }
    }
    void StoreValues(const std::vector<MCObjectHandle>&) override {}
    std::map<MCObjectHandle, ObjectMaterials> byObject;
};

ObjectMaterials Oak()
{
    ObjectMaterials m;
    m.values.description = "Side";
    m.values.board = "SP-W19";
    m.values.boardThickness = 19;
    m.values.edge = "ABS-W";
    m.values.edgeThickness = 2;
    m.textures = {TextureChoice{kTextureNamed, "Oak"}, TextureChoice{kTextureOfClass, ""},
                  TextureChoice{kTextureNone, ""}, TextureChoice{kTextureNamed, "Oak edge"}};
    m.classes = {"Carcass", "Inner", "Outer", "Edges"};
    return m;
}

class MaterialPaneGatherTest : public UiFixture {
protected:
    // The pane over the selection of one object per record.
    MaterialDialogValues Gather(const std::vector<ObjectMaterials>& records)
    {
        RecordPane pane(&host());
        for (const ObjectMaterials& r : records) {
            const MCObjectHandle o = host().drawing().CreateLine(WorldPt(0, 0), WorldPt(10, 0));
            host().drawing().SetSelected(o, true);
            pane.byObject[o] = r;
        }
        pane.Activate(nullptr, kPaneSelectionAll);
        MaterialDialogValues gathered;
        pane.GatherValues(gathered);
        for (const auto& [o, r] : pane.byObject)
            host().drawing().SetSelected(o, false);
        return gathered;
    }
};

TEST_F(MaterialPaneGatherTest, WhatTheObjectsShareIsKeptAndWhatDiffersIsMarkedOnEveryLayer)
{
    const struct {
        const char* what;
        void (*change)(ObjectMaterials&);  // of the last object; the others are Oak()
        int objects;
        const char* description;
        const char* board;
        double boardThickness;
        const char* edge;
        double edgeThickness;
        LayerTextures textures;
        LayerClasses classes;
    } cases[] = {
        {"one object", [](ObjectMaterials&) {}, 1, "Side", "SP-W19", 19, "ABS-W", 2,
         Oak().textures, Oak().classes},
        {"three alike", [](ObjectMaterials&) {}, 3, "Side", "SP-W19", 19, "ABS-W", 2,
         Oak().textures, Oak().classes},
        {"the board's texture and class differ",
         [](ObjectMaterials& m) {
             m.textures[kLayerBoard].texture = "Walnut";
             m.classes[kLayerBoard] = "Fronts";
         },
         2, "Side", "SP-W19", 19, "ABS-W", 2,
         {TextureChoice{kTextureNamed, "---"}, TextureChoice{kTextureOfClass, ""}, TextureChoice{kTextureNone, ""},
          TextureChoice{kTextureNamed, "Oak edge"}},
         {"---", "Inner", "Outer", "Edges"}},
        {"the third differs on the last layer only",
         [](ObjectMaterials& m) {
             m.textures[kLayerEdge] = {kTextureOfClass, "Oak edge"};
             m.classes[kLayerEdge] = "Edges 2";
         },
         3, "Side", "SP-W19", 19, "ABS-W", 2,
         {TextureChoice{kTextureNamed, "Oak"}, TextureChoice{kTextureOfClass, ""}, TextureChoice{kTextureNone, ""},
          TextureChoice{kTextureDiffers, "Oak edge"}},
         {"Carcass", "Inner", "Outer", "---"}},
        {"the coverings' kinds and the texts differ",
         [](ObjectMaterials& m) {
             m.textures[kLayerCovering1].kind = kTextureNone;
             m.textures[kLayerCovering2] = {kTextureNamed, "Ash"};
             m.values.description = "Top";
             m.values.boardThickness = 16;
             m.values.edge = "";
             m.values.edgeThickness = 1;
         },
         2, "-", "SP-W19", -1, "-", -1,
         {TextureChoice{kTextureNamed, "Oak"}, TextureChoice{kTextureDiffers, ""},
          TextureChoice{kTextureDiffers, "---"}, TextureChoice{kTextureNamed, "Oak edge"}},
         Oak().classes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ObjectMaterials> records(c.objects, Oak());
        c.change(records.back());
        const MaterialDialogValues g = Gather(records);
        EXPECT_EQ(g.description.bytes(), c.description);
        EXPECT_EQ(g.board.bytes(), c.board);
        EXPECT_EQ(g.boardThickness, c.boardThickness);
        EXPECT_EQ(g.edge.bytes(), c.edge);
        EXPECT_EQ(g.edgeThickness, c.edgeThickness);
        for (int layer = 0; layer < kLayerCount; ++layer) {
            SCOPED_TRACE(layer);
            EXPECT_EQ(g.textures[layer].kind, c.textures[layer].kind);
            EXPECT_EQ(g.textures[layer].texture.bytes(), c.textures[layer].texture.bytes());
            EXPECT_EQ(g.layerClasses[layer].bytes(), c.classes[layer].bytes());
        }
    }
}

}  // namespace
