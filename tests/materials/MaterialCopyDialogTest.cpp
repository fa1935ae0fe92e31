// The material copy dialog: which rows it enables, what its column buttons tick and what OK copies.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DialogsFixture.h"
#include "core/settings/Singleton.h"
#include "materials/MatChangeDlg.h"
#include "model/unit/CabinetUnit.h"
#include "model/materials/MaterialTemplate.h"

using namespace ui;

namespace {

// The kinds whose thickness the unit itself holds.
constexpr int16_t kLeftSide = 0, kBottom = 1, kBack = 8, kRightSide = 31, kTop = 32;

const MatChangeDlg::Row& RowOf(int16_t kind) { return *MatChangeDlg::FindRow(kind); }

class MaterialCopyDialogTest : public DialogsFixture {
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        ResetSingletonRegistry();
        fUnit = std::make_unique<CabinetUnit>();
        for (int16_t kind : {kLeftSide, kBottom, kRightSide})
            fUnit->SetPartThickness(kind, 19);
        fUnit->SetPartThickness(kBack, 8);
        fUnit->SetPartThickness(kTop, 19.000001);
        MaterialTemplate& source = *fUnit->GetPartMaterial(kLeftSide);
        source.SetPartKind(kLeftSide);
        source.SetArticleNo("SP-W19");
        source.SetMaterialName("Chipboard white");
        source.SetCovering1("HPL-W");
        source.SetCovering1Description("HPL white");
        source.SetEdge1("EB-W2");
        source.SetEdgeThickness1(2);
        for (int16_t kind : {kBottom, kBack, kTop, kRightSide}) {
            MaterialTemplate& target = *fUnit->GetPartMaterial(kind);
            target.SetArticleNo("MDF-19");
            target.SetCovering2("old covering");
            target.SetLaminate1("old finish");
            target.SetEdge3("old edge");
        }
    }
    void TearDown() override
    {
        fUnit.reset();
        DestroyAllSingletons();
        DialogsFixture::TearDown();
    }
    bool Run(const std::function<void(Session&)>& act)
    {
        driver().expect("MatChangeDlg", act);
        MatChangeDlg dialog(&host(), *fUnit, *fUnit->GetPartMaterial(kLeftSide));
        return dialog.DoModal() == IDOK;
    }
    MaterialTemplate& Part(int16_t kind) { return *fUnit->GetPartMaterial(kind); }

    std::unique_ptr<CabinetUnit> fUnit;
};

TEST_F(MaterialCopyDialogTest, RowsOfOtherThicknessAreDisabledButTheColumnButtonsTickThem)
{
    EXPECT_TRUE(Run([](Session& s) {
        EXPECT_EQ("Copy Materials...", s.title().bytes());
        EXPECT_EQ("Copy", s.text(IDOK).bytes());
        EXPECT_EQ("SP-W19", s.text(MatChangeDlg::kSourceArticle).bytes());
        EXPECT_EQ("'None'", s.text(7387).bytes());  // covering 2
        EXPECT_EQ("'None'", s.text(9425).bytes());  // finish 1
        EXPECT_EQ("EB-W2", s.text(7934).bytes());
        EXPECT_EQ("Left unit side", s.text(RowOf(kLeftSide).labelItem).bytes());
        // The back (8) and the top (19.000001: not equal) are disabled; the bottom (19) enabled.
        EXPECT_EQ("19", s.text(RowOf(kBottom).thicknessItem).bytes());
        EXPECT_EQ("19", s.text(MatChangeDlg::kSourceThickness).bytes());
        for (int box : RowOf(kBack).boxes)
            EXPECT_FALSE(s.enabled(box));
        for (int box : RowOf(kTop).boxes)
            EXPECT_FALSE(s.enabled(box));
        for (int box : RowOf(kBottom).boxes)
            EXPECT_TRUE(s.enabled(box));

        // The board button ticks exactly the rows of the source's thickness.
        s.click(MatChangeDlg::kSelectBoards);
        for (const MatChangeDlg::Row& row : MatChangeDlg::kRows)
            EXPECT_EQ(s.enabled(row.boxes[MatChangeDlg::kBoard]) ? 1 : 0, s.checked(row.boxes[MatChangeDlg::kBoard]))
                << row.partKind;
        for (int16_t kind : {kLeftSide, kBottom, kRightSide})
            EXPECT_EQ(1, s.checked(RowOf(kind).boxes[MatChangeDlg::kBoard])) << kind;
        EXPECT_EQ(0, s.checked(RowOf(kTop).boxes[MatChangeDlg::kBoard]));
        EXPECT_EQ(0, s.checked(RowOf(kBack).boxes[MatChangeDlg::kBoard]));
        s.click(MatChangeDlg::kDeselectBoards);
        EXPECT_EQ(0, s.checked(RowOf(kBottom).boxes[MatChangeDlg::kBoard]));

        // The covering and edge buttons tick every row, disabled ones too.
        s.click(MatChangeDlg::kSelectCoverings).click(MatChangeDlg::kSelectEdges);
        EXPECT_EQ(1, s.checked(RowOf(kBack).boxes[MatChangeDlg::kCovering]));
        EXPECT_EQ(1, s.checked(RowOf(kTop).boxes[MatChangeDlg::kEdge]));
        s.click(MatChangeDlg::kSelectFinishes).click(MatChangeDlg::kDeselectFinishes);
        s.click(MatChangeDlg::kSelectBoards);
        s.ok();
    }));
    // Coverings and edges everywhere, the board only where the thickness is the source's; the finish
    // untouched. Empty source texts are copied as empty, not as "'None'".
    for (int16_t kind : {kBottom, kBack, kTop, kRightSide}) {
        const MaterialTemplate& part = Part(kind);
        EXPECT_EQ("HPL-W", std::string(part.GetCovering1())) << kind;
        EXPECT_EQ("", std::string(part.GetCovering2())) << kind;
        EXPECT_EQ("HPL white", std::string(part.GetCovering1Description())) << kind;
        EXPECT_EQ("EB-W2", std::string(part.GetEdge1())) << kind;
        EXPECT_EQ("", std::string(part.GetEdge3())) << kind;
        EXPECT_EQ(2.0, part.GetEdgeThickness1()) << kind;
        EXPECT_EQ("old finish", std::string(part.GetLaminate1())) << kind;
        EXPECT_EQ(kind == kBack || kind == kTop ? "MDF-19" : "SP-W19", std::string(part.GetArticleNo())) << kind;
    }
    // The source's own row copied onto itself.
    EXPECT_EQ("SP-W19", std::string(Part(kLeftSide).GetArticleNo()));
    EXPECT_EQ("EB-W2", std::string(Part(kLeftSide).GetEdge1()));
}

// Each row is labelled with its part, top to bottom.
TEST_F(MaterialCopyDialogTest, EachRowIsLabelledWithItsPart)
{
    const std::vector<std::string> expected = {
        "Top unit shelf",   "Bottom unit shelf", "Left unit side", "Right unit side",  "Stretcher front/back",
        "Adj. Shelf",       "Fixed shelf",       "Partition",      "Nailer",           "Partition 2",
        "Panel 2",          "Plinth",            "Back",           "Stop",             "Finished Bottom",
        "Scribes",          "Finished side",     "Finished top",   "Finished Back",    "Door",
        "Door frame ver.",  "Door frame hor.",   "Door panel",     "Door muntins",     "Drawer box front",
        "Drawer front",     "Shelf 2",           "Drawer box side", "Drawer box bottom", "Drawer box back",
        "Drawer slide"};
    Run([&](Session& s) {
        std::vector<std::string> labels;
        for (const MatChangeDlg::Row& row : MatChangeDlg::kRows)
            labels.push_back(s.text(row.labelItem).bytes());
        EXPECT_EQ(expected, labels);
        s.cancel();
    });
}

TEST_F(MaterialCopyDialogTest, CancelCopiesNothingAndLongTextsAreCutToTheirFields)
{
    // Every entry byte for byte as before.
    const auto bodies = [&] {
        std::vector<uint8_t> all;
        for (const MatChangeDlg::Row& row : MatChangeDlg::kRows) {
            uint8_t block[MaterialTemplate::kBodySize];
            Part(row.partKind).CopyBodyTo(block);
            all.insert(all.end(), block, block + MaterialTemplate::kBodySize);
        }
        return all;
    };
    const std::vector<uint8_t> before = bodies();
    EXPECT_FALSE(Run([](Session& s) {
        s.click(MatChangeDlg::kSelectCoverings).click(MatChangeDlg::kSelectEdges).cancel();
    }));
    EXPECT_TRUE(before == bodies());
    EXPECT_EQ("old covering", std::string(Part(kBottom).GetCovering2()));

    const std::string longText(80, 'x');
    Part(kLeftSide).SetLaminate1(longText);
    Part(kLeftSide).SetCovering2(longText);
    EXPECT_TRUE(Run([](Session& s) {
        s.check(RowOf(kBottom).boxes[MatChangeDlg::kFinish]).check(RowOf(kBottom).boxes[MatChangeDlg::kCovering]);
        s.ok();
    }));
    EXPECT_EQ(std::string(MaterialTemplate::kLaminateText - 1, 'x'), std::string(Part(kBottom).GetLaminate1()));
    EXPECT_EQ(std::string(MaterialTemplate::kWideText - 1, 'x'), std::string(Part(kBottom).GetCovering2()));
}


// Each column copies all its fields and no other: the board its article, the coverings both names and
// descriptions, the finishes three layers, the edges all four codes and thicknesses.
TEST(CopyMaterialColumnTest, EachColumnCopiesItsFieldsOnly)
{
    struct Field {
        const char* name;
        int column;
        std::function<void(MaterialTemplate&, int)> set;
        std::function<std::string(const MaterialTemplate&)> get;
    };
#define TEXT_FIELD(NAME, COLUMN)                                                                      \
    Field{#NAME, COLUMN, [](MaterialTemplate& m, int v) { m.Set##NAME(std::to_string(v).c_str()); }, \
          [](const MaterialTemplate& m) { return std::string(m.Get##NAME()); }}
#define NUMBER_FIELD(NAME, COLUMN)                                                                          \
    Field{#NAME, COLUMN, [](MaterialTemplate& m, int v) { m.Set##NAME(v); },                               \
          [](const MaterialTemplate& m) { return std::to_string(static_cast<int>(m.Get##NAME())); }}
    const std::vector<Field> fields = {
        TEXT_FIELD(ArticleNo, MatChangeDlg::kBoard),          TEXT_FIELD(MaterialName, -1),
        TEXT_FIELD(Covering1, MatChangeDlg::kCovering),       TEXT_FIELD(Covering2, MatChangeDlg::kCovering),
        TEXT_FIELD(Covering1Description, MatChangeDlg::kCovering),
        TEXT_FIELD(Covering2Description, MatChangeDlg::kCovering),
        TEXT_FIELD(Laminate1, MatChangeDlg::kFinish),         TEXT_FIELD(Laminate2, MatChangeDlg::kFinish),
        TEXT_FIELD(Laminate3, MatChangeDlg::kFinish),         TEXT_FIELD(Laminate4, -1),
        TEXT_FIELD(Edge1, MatChangeDlg::kEdge),               TEXT_FIELD(Edge2, MatChangeDlg::kEdge),
        TEXT_FIELD(Edge3, MatChangeDlg::kEdge),               TEXT_FIELD(Edge4, MatChangeDlg::kEdge),
        NUMBER_FIELD(EdgeThickness1, MatChangeDlg::kEdge),    NUMBER_FIELD(EdgeThickness2, MatChangeDlg::kEdge),
        NUMBER_FIELD(EdgeThickness3, MatChangeDlg::kEdge),    NUMBER_FIELD(EdgeThickness4, MatChangeDlg::kEdge),
    };
#undef TEXT_FIELD
#undef NUMBER_FIELD
    for (int column = MatChangeDlg::kBoard; column <= MatChangeDlg::kColumnCount; ++column) {
        MaterialTemplate source, target;
        for (size_t i = 0; i < fields.size(); ++i) {
            fields[i].set(source, static_cast<int>(i) + 1);
            fields[i].set(target, static_cast<int>(i) + 101);
        }
        CopyMaterialColumn(source, target, column);
        for (size_t i = 0; i < fields.size(); ++i) {
            const int from = fields[i].column == column ? static_cast<int>(i) + 1 : static_cast<int>(i) + 101;
            EXPECT_EQ(std::to_string(from), fields[i].get(target)) << fields[i].name << " column " << column;
            EXPECT_EQ(std::to_string(i + 1), fields[i].get(source)) << fields[i].name << " column " << column;
        }
    }
}

}  // namespace
