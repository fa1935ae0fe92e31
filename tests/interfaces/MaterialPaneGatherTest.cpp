// What the material widgets of an Object Info pane gather over the selected objects: each field, texture
// and class the objects share kept, one that differs shown as differing ("-", "---", -1), on every layer;
// and which widgets the gathered values enable and what a changed widget shows.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "host/document/HostDrawing.h"
#include "interfaces/CProviderMaterialShapePane.h"
#include "ui/PaneWidgets.h"

namespace {

// What one object brings into the pane. The textures and classes are kept beside the values
// because CollectValues hands them out separately; the gathered record then carries them merged in
// its own textures and layerClasses.
struct ObjectMaterials {
    MaterialDialogValues values;
    LayerTextures textures;
    LayerClasses classes;
};

// A pane whose objects get their materials from a map instead of from the drawing, so a test
// decides exactly what is gathered.
class RecordPane : public CProviderMaterialShapePane {
public:
    using CProviderMaterialShapePane::CProviderMaterialShapePane;
    // False means the button gave nothing to store.
    bool EditValues(int32_t, int32_t) override { return false; }
    // Adds one entry to each of the three vectors per object, in the order of the objects, so the
    // same index means the same object in all three. An object without a record gets an empty one,
    // because the map creates it on access.
    void CollectValues(const std::vector<MCObjectHandle>& objects, std::vector<MaterialDialogValues>& values,
                       std::vector<LayerTextures>& textures, std::vector<LayerClasses>& classes) override
    {
        for (MCObjectHandle o : objects) {
            values.push_back(byObject[o].values);
            textures.push_back(byObject[o].textures);
            classes.push_back(byObject[o].classes);
        }
    }
    // Does nothing, so the records stay as the test set them whatever updates the pane goes
    // through.
    void StoreValues(const std::vector<MCObjectHandle>&) override {}
    std::map<MCObjectHandle, ObjectMaterials> byObject;
};

// The record the cases start from. The textures and classes stand in the order board, covering 1,
// covering 2, edge, and the textures use three different kinds. The coverings, finishings and note
// keep their defaults.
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
        // A new pane for each call, so no records or gathered values are left over from the one
        // before.
        RecordPane pane(&host());
        for (const ObjectMaterials& r : records) {
            // The line only lends its handle to the record and a place in the selection; its shape
            // plays no part.
            const MCObjectHandle o = host().drawing().CreateLine(WorldPt(0, 0), WorldPt(10, 0));
            host().drawing().SetSelected(o, true);
            pane.byObject[o] = r;
        }
        // No single object is given; the flag makes the pane work over the whole selection. The
        // tests further down pass an object and 0 instead.
        pane.Activate(nullptr, kPaneSelectionAll);
        MaterialDialogValues gathered;
        pane.GatherValues(gathered);
        // The lines stay in the drawing and several calls share it within one test. Without this
        // the next call would gather over these objects too.
        for (const auto& [o, r] : pane.byObject)
            host().drawing().SetSelected(o, false);
        return gathered;
    }
};

TEST_F(MaterialPaneGatherTest, WhatTheObjectsShareIsKeptAndWhatDiffersIsMarkedOnEveryLayer)
{
    // Each kind of field has its own mark: "-" for a text, -1 for a thickness, "---" for a texture
    // name or a class and kTextureDiffers for a texture's kind. A texture's kind and name are
    // merged separately, so one can be marked while the other is kept.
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
             // Both objects name a texture, so the kind stays kTextureNamed and only the name, Oak
             // against Walnut, becomes "---".
             m.textures[kLayerBoard].texture = "Walnut";
             m.classes[kLayerBoard] = "Fronts";
         },
         2, "Side", "SP-W19", 19, "ABS-W", 2,
         {TextureChoice{kTextureNamed, "---"}, TextureChoice{kTextureOfClass, ""}, TextureChoice{kTextureNone, ""},
          TextureChoice{kTextureNamed, "Oak edge"}},
         {"---", "Inner", "Outer", "Edges"}},
        {"the third differs on the last layer only",
         [](ObjectMaterials& m) {
             // The reverse of the case above: the name "Oak edge" is shared and kept, while the
             // kind is marked. The first two objects agree, so the merge has to go on to the third
             // one and to the last layer.
             m.textures[kLayerEdge] = {kTextureOfClass, "Oak edge"};
             m.classes[kLayerEdge] = "Edges 2";
         },
         3, "Side", "SP-W19", 19, "ABS-W", 2,
         {TextureChoice{kTextureNamed, "Oak"}, TextureChoice{kTextureOfClass, ""}, TextureChoice{kTextureNone, ""},
          TextureChoice{kTextureDiffers, "Oak edge"}},
         {"Carcass", "Inner", "Outer", "---"}},
        {"the coverings' kinds and the texts differ",
         [](ObjectMaterials& m) {
             // Covering 1 differs in kind only, so its empty name stays empty; covering 2 differs
             // in both and gets both marks. The emptied edge counts as a value that differs from
             // "ABS-W" and gives "-", not as one to pass over.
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
        // Catalogue names are one name whatever their letter case: the first object's spelling is shown.
        {"texts, texture and class differ in letter case only",
         [](ObjectMaterials& m) {
             m.values.description = "SIDE";
             m.values.board = "sp-w19";
             m.values.edge = "abs-w";
             m.textures[kLayerBoard].texture = "OAK";
             m.classes[kLayerCovering1] = "inner";
         },
         2, "Side", "SP-W19", 19, "ABS-W", 2, Oak().textures, Oak().classes},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The change goes to the last record, so with three objects the first two stay alike. With
        // one object it is that object itself, which is why its case changes nothing.
        std::vector<ObjectMaterials> records(c.objects, Oak());
        c.change(records.back());
        const MaterialDialogValues g = Gather(records);
        EXPECT_EQ(g.description.bytes(), c.description);
        EXPECT_EQ(g.board.bytes(), c.board);
        EXPECT_EQ(g.boardThickness, c.boardThickness);
        EXPECT_EQ(g.edge.bytes(), c.edge);
        EXPECT_EQ(g.edgeThickness, c.edgeThickness);
        for (int layer = 0; layer < kLayerCount; ++layer) {
            // Adds the layer to the case's name in a failure message, as the same checks run for
            // all layers.
            SCOPED_TRACE(layer);
            EXPECT_EQ(g.textures[layer].kind, c.textures[layer].kind);
            EXPECT_EQ(g.textures[layer].texture.bytes(), c.textures[layer].texture.bytes());
            EXPECT_EQ(g.layerClasses[layer].bytes(), c.classes[layer].bytes());
        }
    }
}

// Each field of the values is merged on its own: one object differing in that field alone marks that field
// and leaves every other as the objects share it.
TEST_F(MaterialPaneGatherTest, EachFieldThatDiffersAloneIsMarkedAndTheOthersKept)
{
    using V = MaterialDialogValues;
    // None of these values equals the one the base gets below, not even apart from letter case,
    // which the merging ignores.
    const struct {
        const char* what;
        void (*change)(V&);
    } fields[] = {
        {"description", [](V& v) { v.description = "Top"; }}, {"board", [](V& v) { v.board = "MDF"; }},
        {"board thickness", [](V& v) { v.boardThickness = 16; }}, {"covering 1", [](V& v) { v.covering1 = "HPL"; }},
        {"covering 1 thickness", [](V& v) { v.covering1Thickness = 0.8; }},
        {"covering 2", [](V& v) { v.covering2 = "CPL"; }},
        {"covering 2 thickness", [](V& v) { v.covering2Thickness = 0.4; }},
        {"finishing 1", [](V& v) { v.laminate1 = "Oil"; }}, {"finishing 2", [](V& v) { v.laminate2 = "Wax"; }},
        {"finishing 3", [](V& v) { v.laminate3 = "Lacquer"; }}, {"note", [](V& v) { v.note = "Grain up"; }},
        {"edge", [](V& v) { v.edge = "ABS-B"; }}, {"edge thickness", [](V& v) { v.edgeThickness = 1; }},
    };
    // The fields as one text: differing ones as "-" and -1.
    const auto fieldsOf = [](const V& v) {
        // Joining all the fields lets one comparison check both that the changed field is marked
        // and that no other one is. The "|" keeps neighbouring values apart, and the numbers come
        // with six decimals, so a marked thickness reads "-1.000000|".
        std::string t;
        for (const TXString* text : {&v.description, &v.board, &v.covering1, &v.covering2, &v.laminate1,
                                     &v.laminate2, &v.laminate3, &v.note, &v.edge})
            t += text->bytes() + "|";
        for (double number : {v.boardThickness, v.covering1Thickness, v.covering2Thickness, v.edgeThickness})
            t += std::to_string(number) + "|";
        return t;
    };
    ObjectMaterials all = Oak();
    // A reference into the record, so filling it here also fills what is handed to Gather. The
    // fields Oak() leaves at their defaults get values, so that every field has something to lose.
    V& base = all.values;
    base.covering1 = "Melamine";
    base.covering1Thickness = 0.2;
    base.covering2 = "Melamine 2";
    base.covering2Thickness = 0.3;
    base.laminate1 = "None";
    base.laminate2 = "Clear";
    base.laminate3 = "Matt";
    base.note = "Plain";
    for (const auto& f : fields) {
        SCOPED_TRACE(f.what);
        ObjectMaterials other = all;
        f.change(other.values);
        // What the one field marked as differing reads.
        V expected = base;
        // The change runs on a second copy, and comparing that with the base finds the field it
        // touched. The table therefore need not say which field each change is about.
        V marked = base;
        f.change(marked);
        // The pairs hold pointers, so writing through the first one changes the expected record
        // itself. Only the first pair spells out its type; the braced ones after it take theirs
        // from it.
        for (auto [text, mark] : {std::pair{&expected.description, &marked.description},
                                  {&expected.board, &marked.board}, {&expected.covering1, &marked.covering1},
                                  {&expected.covering2, &marked.covering2}, {&expected.laminate1, &marked.laminate1},
                                  {&expected.laminate2, &marked.laminate2}, {&expected.laminate3, &marked.laminate3},
                                  {&expected.note, &marked.note}, {&expected.edge, &marked.edge}})
            if (*text != *mark)
                *text = "-";
        // Exact comparison is enough, since the numbers are copied and never calculated. For the
        // board thickness, 19 against 16 makes the expected value -1.
        for (auto [number, mark] : {std::pair{&expected.boardThickness, &marked.boardThickness},
                                    {&expected.covering1Thickness, &marked.covering1Thickness},
                                    {&expected.covering2Thickness, &marked.covering2Thickness},
                                    {&expected.edgeThickness, &marked.edgeThickness}})
            if (*number != *mark)
                *number = -1;
        EXPECT_EQ(fieldsOf(expected), fieldsOf(Gather({all, other})));
        // Two equal objects must give the base back without any mark, so a merge that marked a
        // field regardless would fail here.
        EXPECT_EQ(fieldsOf(base), fieldsOf(Gather({all, all}))) << "alike";
    }
}

// Widget ids as a peer hands them: 0 is an id like any other, -1 none.
enum : int32_t { kSummary = 0, kBoard, kCovering1, kCovering2, kLaminate1, kLaminate2, kLaminate3, kEdge, kButton };

TEST_F(MaterialPaneGatherTest, AWidgetIsEnabledWhenItHasATextAndThePaneIsUsable)
{
    // The button is left out because it has no text of its own; it is added and checked
    // separately.
    const int32_t all[] = {kSummary, kBoard, kCovering1, kCovering2, kLaminate1, kLaminate2, kLaminate3, kEdge};
    // Covering 2 and finishing 2 stay empty, so their widgets are the ones expected to be disabled
    // in a usable pane.
    ObjectMaterials m;
    m.values.board = "SP-W19";
    m.values.covering1 = "HPL-W";
    m.values.laminate1 = "L1";
    m.values.laminate3 = "L3";
    m.values.edge = "ABS";
    const struct {
        const char* what;
        bool usable;  // the update's two handles differ
        bool noCovering2;  // the peer has no widget for it
        std::vector<int32_t> enabled;
    } cases[] = {
        {"usable", true, false, {kSummary, kBoard, kCovering1, kLaminate1, kLaminate3, kEdge, kButton}},
        {"usable, no covering 2 widget", true, true, {kSummary, kBoard, kCovering1, kLaminate1, kLaminate3, kEdge, kButton}},
        {"not usable", false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // New widgets for each case, as the enabled states are what is tested and must not carry
        // over.
        ui::PaneWidgets widgets;
        for (int32_t id : all)
            widgets.AddWidget(WidgetKind::kParameter, id, "w");
        widgets.AddWidget(WidgetKind::kButton, kButton, "Materials");
        RecordPane pane(&host());
        // With -1 the pane is not told of the covering 2 widget, though the widget itself exists.
        // That makes it possible to see that the update leaves it alone.
        pane.SetWidgetIds(kButton, kSummary, kBoard, kCovering1, c.noCovering2 ? -1 : kCovering2, kLaminate1,
                          kLaminate2, kLaminate3, kEdge, 0);
        const MCObjectHandle o = host().drawing().CreateLine(WorldPt(0, 0), WorldPt(10, 0));
        pane.byObject[o] = m;
        pane.Activate(o, 0);
        pane.InitWidgets(&widgets);
        // At this point the widgets with an empty text are enabled as well, so any that is
        // disabled below was disabled by the update.
        for (int32_t id : all)
            EXPECT_TRUE(widgets.GetWidgetByID(id)->enabled) << id << ": an object is shown";
        // Passing the same handle twice makes the pane unusable; o against null makes it usable.
        // The -1 says that no widget has changed.
        const MaterialPaneUpdate update{true, o, c.usable ? nullptr : o, &widgets, -1, 0};
        pane.UpdateWidgets(update, nullptr);
        for (int32_t id : all) {
            const bool expected = std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
            // A widget the peer did not name keeps the state it had.
            EXPECT_EQ(widgets.GetWidgetByID(id)->enabled, expected || (c.noCovering2 && id == kCovering2)) << id;
        }
        // The button follows the pane's usability alone. It has no text that could disable it.
        EXPECT_EQ(widgets.GetWidgetByID(kButton)->enabled, c.usable);
        EXPECT_EQ(pane.GetWidgetText(pane.Values(), -1).bytes(), "");
    }
}

TEST_F(MaterialPaneGatherTest, AChangedWidgetShowsItsOwnTextAndTheSummaryAllOfThem)
{
    // Every text is different, so a widget that answers with another one's text is noticed.
    ObjectMaterials m;
    m.values.board = "SP-W19";
    m.values.covering1 = "HPL-W";
    m.values.covering2 = "CPL";
    m.values.laminate1 = "L1";
    m.values.laminate2 = "L2";
    m.values.laminate3 = "L3";
    m.values.edge = "ABS";
    RecordPane pane(&host());
    pane.SetWidgetIds(kButton, kSummary, kBoard, kCovering1, kCovering2, kLaminate1, kLaminate2, kLaminate3, kEdge, 0);
    const MCObjectHandle o = host().drawing().CreateLine(WorldPt(0, 0), WorldPt(10, 0));
    pane.byObject[o] = m;
    pane.Activate(o, 0);
    // The summary joins the texts in the order of the widgets without any separator: "SP-W19",
    // "HPL-W", "CPL" and so on give "SP-W19HPL-WCPLL1L2L3ABS". A change of the summary still sets
    // no value, and neither does the button, -1 or an id such as 42 that belongs to no widget.
    const struct {
        int32_t widget;
        const char* text;    // GetWidgetText
        const char* shown;   // the value the update hands the provider, "(none)" when it sets none
    } cases[] = {
        {kSummary, "SP-W19HPL-WCPLL1L2L3ABS", "(none)"},
        {kBoard, "SP-W19", "SP-W19"},
        {kCovering1, "HPL-W", "HPL-W"},
        {kCovering2, "CPL", "CPL"},
        {kLaminate1, "L1", "L1"},
        {kLaminate2, "L2", "L2"},
        {kLaminate3, "L3", "L3"},
        {kEdge, "ABS", "ABS"},
        {kButton, "", "(none)"},
        {-1, "", "(none)"},
        {42, "", "(none)"},
    };
    MaterialDialogValues gathered;
    pane.GatherValues(gathered);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.widget);
        EXPECT_EQ(pane.GetWidgetText(gathered, c.widget).bytes(), c.text);
        ui::PaneWidgets widgets;
        // Put in before the update so that a value never written can be told from one written as
        // an empty text.
        widgets.SetValueText(77, "(none)");
        // The widget of the case is the changed one, and 77 is the id under which the update puts
        // its text.
        pane.UpdateWidgets(MaterialPaneUpdate{true, o, nullptr, &widgets, c.widget, 77}, nullptr);
        EXPECT_EQ(widgets.ValueText(77).bytes(), c.shown);
    }
    // A widget the peer has none of (-1) is never the changed one, and without a provider nothing is shown.
    pane.SetWidgetIds(kButton, kSummary, kBoard, kCovering1, -1, kLaminate1, kLaminate2, kLaminate3, kEdge, 0);
    ui::PaneWidgets widgets;
    widgets.SetValueText(77, "(none)");
    // The changed id -1 now equals the id given for covering 2, whose text is "CPL". Matching the
    // two by number alone would write that text over "(none)".
    pane.UpdateWidgets(MaterialPaneUpdate{true, o, nullptr, &widgets, -1, 77}, nullptr);
    EXPECT_EQ(widgets.ValueText(77).bytes(), "(none)");
    // Nothing is left to compare here: the call has to return without touching the null provider,
    // although the board is a widget whose text would otherwise be shown.
    pane.UpdateWidgets(MaterialPaneUpdate{true, o, nullptr, nullptr, kBoard, 77}, nullptr);
}

}  // namespace

// The host's material chooser as the pane's button reaches it: it answers what the user ended it with and,
// after OK, has put its board into the values it was handed.
class ChooserStub : public IMaterialDialog {
public:
    // The counts are constants and Release destroys nothing, because the stub's life is held by
    // shared pointers.
    int32_t AddRef() override { return 1; }
    int32_t Release() override { return 0; }
    // The variants pass through Run with a label of their own, so the text in ran shows which of
    // them the pane called.
    int32_t RunMaterialDialog(MaterialDialogValues* v, const TXString& file, const TXString& folder) override
    {
        return Run("every section", v, file, folder);
    }
    int32_t RunBoardDialog(MaterialDialogValues* v, const TXString& file, const TXString& folder) override
    {
        return Run("board", v, file, folder);
    }
    int32_t RunBoardAndCoveringsDialog(MaterialDialogValues* v, const TXString& file, const TXString& folder) override
    {
        return Run("board and coverings", v, file, folder);
    }
    int32_t answer = kMaterialDialogOK;
    std::string ran;  // the variant, its values' board as handed and the favourites it named

private:
    int32_t Run(const char* variant, MaterialDialogValues* v, const TXString& file, const TXString& folder)
    {
        // Built before the board is overwritten, so it shows the board as it was handed in, for
        // example "every section on SP-W19 Parts/Parts.txt". The folder is written before the
        // file, the other way round from the parameters.
        ran = std::string(variant) + " on " + v->board.bytes() + " " + folder.bytes() + "/" + file.bytes();
        // A cancelled chooser leaves the values as they came, so a changed board can only come
        // from an OK.
        if (answer == kMaterialDialogOK)
            v->board = "EI-19";
        return answer;
    }
};

// A pane whose button runs one variant of the chooser and stores what it gives on its objects.
class ChooserPane : public RecordPane {
public:
    using RecordPane::RecordPane;
    bool everySection = true;
    bool EditValues(int32_t, int32_t) override
    {
        // The answer of the run is passed on to the button's handling, which leaves an update
        // pending only when it is true.
        return everySection ? RunMaterialDialog("Parts.txt", "Parts") : RunBoardAndCoveringsDialog("Doors.txt", "Fronts");
    }
    // Writes the pane's whole set of values to every object, not just the board. Fields the
    // chooser did not touch must therefore still be as they were gathered; the textures and
    // classes of the record are not written.
    void StoreValues(const std::vector<MCObjectHandle>& objects) override
    {
        for (MCObjectHandle o : objects)
            byObject[o].values = Values();
    }
};

// Only a chooser ended with OK changes the parts, at the pane's next update; a cancelled one, or none
// at all in the host, leaves them as they were.
TEST_F(MaterialPaneGatherTest, TheButtonStoresWhatTheChooserGaveOnlyWhenItEndedWithOK)
{
    // Shared with the host, so the test can set the answer and read what ran on the very object
    // the pane reaches.
    const auto chooser = std::make_shared<ChooserStub>();
    const struct {
        const char* what;
        bool hostHasChooser;
        bool everySection;
        int32_t answer;
        const char* ran;
        bool pending;
        const char* board;  // the part's board after the update
    } cases[] = {
        // First: a chooser once registered stays in the host.
        {"no chooser in the host", false, true, kMaterialDialogOK, "", false, "SP-W19"},
        {"every section, OK", true, true, kMaterialDialogOK, "every section on SP-W19 Parts/Parts.txt", true, "EI-19"},
        {"every section, cancelled", true, true, kMaterialDialogCancelled, "every section on SP-W19 Parts/Parts.txt",
         false, "SP-W19"},
        {"board and coverings, OK", true, false, kMaterialDialogOK, "board and coverings on SP-W19 Fronts/Doors.txt",
         true, "EI-19"},
        {"board and coverings, cancelled", true, false, kMaterialDialogCancelled,
         "board and coverings on SP-W19 Fronts/Doors.txt", false, "SP-W19"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The factory hands out the same stub each time, so registering it again in the later
        // cases changes nothing for the pane.
        if (c.hostHasChooser)
            host().RegisterInterface(IMaterialDialog::kIID, [chooser]() -> std::shared_ptr<IVWUnknown> { return chooser; });
        chooser->answer = c.answer;
        // Cleared so that a text from an earlier case cannot pass for a run in this one.
        chooser->ran.clear();
        ChooserPane pane(&host());
        pane.everySection = c.everySection;
        const MCObjectHandle o = host().drawing().CreateLine(WorldPt(0, 0), WorldPt(10, 0));
        pane.byObject[o] = Oak();
        pane.Activate(o, 0);
        // The button only runs the chooser and notes that there is something to store. The part
        // itself changes in the update below.
        pane.OnButton(0, 0);
        EXPECT_EQ(chooser->ran, c.ran);
        EXPECT_EQ(pane.IsUpdatePending(), c.pending);
        // The provider is null and no widget has changed, so the pending result is all this update
        // has to deal with.
        pane.UpdateWidgets(MaterialPaneUpdate{false, o, nullptr, nullptr, -1, 0}, nullptr);
        // Holds in every case: a pending result is used up by the update that stores it, and the
        // others had none.
        EXPECT_FALSE(pane.IsUpdatePending());
        // Read from the record and not from the pane, so it shows what was stored: "EI-19" after
        // an OK, "SP-W19" otherwise.
        EXPECT_EQ(pane.byObject[o].values.board.bytes(), c.board);
        EXPECT_EQ(pane.byObject[o].values.edge.bytes(), "ABS-W") << "the rest as gathered";
    }
}
