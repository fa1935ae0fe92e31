// Assembling one workpiece's program: surface groups and kind order, the records of the program in
// order with their tool changes, and the accuracy choice and unit map of an export.

#include <map>
#include <string>

#include "SingletonsFixture.h"

#include "LWNCBoards/machinings/NCBearbeitungsTypSorter.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/export/NCGenauigkeit.h"
#include "LWNCBoards/machinings/NCSortBySurfaceEntries.h"
#include "LWNCBoards/export/NCUnitMap.h"
#include "LWNCBoards/programs/NCWorkpieceOutputs.h"
#include "NCTestBoards.h"
#include "RecordingTemplate.h"

namespace {

// A machining of any kind: written as its name, with the tool value and the kind name it is given; one
// with parts is written as those parts inside a group, as a hinge cup is.
class FakeMachining : public NCBearbeitung {
public:
    // The name is passed to the base class and comes back through GetUsage, from which Write makes
    // the record's text. That is how the tests recognise a machining in the output.
    FakeMachining(const std::string& name, int32_t kind, const std::string& kindName = "", double tool = -1)
        : NCBearbeitung(0, 0, TXString(name), ""), fKind(kind), fKindName(kindName), fTool(tool)
    {
    }
    // Without a kind name the machining answers to no word, not even to an empty one.
    bool IsKind(const TXString& name) const override { return !fKindName.empty() && name == fKindName.c_str(); }
    int32_t GetKindFlag() const override { return fKind; }
    // The same tool value is reported for each group; neighbours of one kind with equal values
    // share a tool change.
    double GetToolValue(const NCSortGroup*) const override { return fTool; }
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<FakeMachining>(*this); }
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate&, const NCSortGroup*) override
    {
        return std::make_unique<NCBearbeitungOutput>(GetUsage());
    }
    void ComputeGeometry(NCTemplate&) override {}
    // The switches are ignored: export settings cannot turn this machining off, only the enabled
    // field can.
    bool IsEnabled(const NCMachiningSwitches&) const override { return enabled; }
    int32_t GetOutputOrder() const override { return order; }
    // A cup goes with groups of the top face only; other kinds follow the rule of the base class.
    bool BelongsToGroup(const NCSortGroup* group) const override
    {
        return fKind == NCKind::kHingeCup ? IsTopFaceGroup(group) : NCBearbeitung::BelongsToGroup(group);
    }
    // Returning true tells the caller to use the parts in place of the whole machining, false to
    // keep it whole. The parts are added as copies that the caller's list owns, so those of the
    // board stay untouched.
    bool MakeGroupDrillings(std::vector<std::unique_ptr<NCBearbeitung>>& drillings) const override
    {
        if (fKind != NCKind::kHingeCup)
            return false;
        for (const FakeMachining& part : parts)
            drillings.push_back(std::make_unique<FakeMachining>(part));
        return true;
    }

    // A class may hold a vector of its own type because std::vector has accepted incomplete
    // element types since C++17.
    std::vector<FakeMachining> parts;
    bool enabled = true;
    // Numbered machinings come first in ascending order; 0 counts as unnumbered and goes behind
    // them.
    int32_t order = 0;

private:
    int32_t fKind;
    std::string fKindName;
    double fTool;
};

// The recording template with settings and group header and footer texts.
class OrderTemplate : public RecordingTemplate {
public:
    // Keys are looked up exactly as the program asks for them, including the colon, as in
    // "ORDER:". Keys not found here fall through to the recording template.
    std::map<std::string, std::string> settings;
    // Header and footer by position of the group, not by its word, so the pairs must stand in the
    // order of the surface words.
    std::vector<std::pair<std::string, std::string>> groupTexts;
    int restarts = 0;

    TXString GetSetting(const TXString& key) const override
    {
        const auto it = settings.find(key.bytes());
        return it != settings.end() ? TXString(it->second) : RecordingTemplate::GetSetting(key);
    }
    // Counts the calls so that a test can see how often a build restarts the numbering.
    void RestartLineNumbers() override { ++restarts; }
    void FillSurfaceOrder(NCSortBySurfaceEntries& entries) const override
    {
        // The base has to create the groups first, since the texts are set on existing entries.
        // The loop then stops at the shorter of the two lists.
        NCTemplate::FillSurfaceOrder(entries);
        for (int32_t i = 0; i < entries.GetCount() && size_t(i) < groupTexts.size(); ++i) {
            entries.GetAt(i)->SetHeader(TXString(groupTexts[size_t(i)].first));
            entries.GetAt(i)->SetFooter(TXString(groupTexts[size_t(i)].second));
        }
    }
};

// Flattens the records into one list of texts, from the main program or, with format set, from the
// separate format program. A record with several texts adds several entries, so positions match
// record indexes only while each record has one text.
std::vector<std::string> Texts(const NCWorkpieceOutputs& outputs, bool format = false)
{
    std::vector<std::string> texts;
    const int32_t count = format ? outputs.GetFormatCount() : outputs.GetCount();
    for (int32_t i = 0; i < count; ++i) {
        const NCBearbeitungOutput& record = format ? outputs.GetFormatAt(i) : outputs.GetAt(i);
        for (int16_t t = 0; t < record.GetTextCount(); ++t)
            texts.push_back(record.GetText(t).bytes());
    }
    return texts;
}

class NCProgramAssemblyTest : public SingletonsFixture {
protected:
    OrderTemplate tmpl;
    // Reused for several builds within a test; each build replaces the records of the one before.
    NCWorkpieceOutputs outputs;

    template <class T>
    static T* Add(NCWerkstueck& board, std::unique_ptr<T> m)
    {
        // Read before the move, which leaves m empty. The board owns the machining from then on,
        // so the returned pointer is good only while the board lives, but lets a test change the
        // machining after adding it.
        T* raw = m.get();
        board.AddMachining(std::move(m));
        return raw;
    }
    static std::unique_ptr<FakeMachining> Fake(const std::string& name, int32_t kind, const std::string& kindName = "",
                                               double tool = -1)
    {
        return std::make_unique<FakeMachining>(name, kind, kindName, tool);
    }
    static std::unique_ptr<NCPolyLine> Outline()
    {
        NCPolyLineParameters a;
        // The method is what makes the polyline a workpiece outline, written in the format
        // section; it needs no segments for that.
        a.method = "SawnSize";
        return std::make_unique<NCPolyLine>(WorldPt(0, 0), NCPolyLineSegmentList(), a);
    }
    // Only x and the diameter vary. The diameter serves as the tool value, so neighbouring
    // drillings of equal diameter need one tool change.
    static std::unique_ptr<NCVertikaleBohrung> Drilling(double x, double d)
    {
        return std::make_unique<NCVertikaleBohrung>(x, 10, d, 12, "", 0, 0, "", false, "");
    }
};

TEST_F(NCProgramAssemblyTest, SurfaceWordsMakeOneGroupEach)
{
    NCSortBySurfaceEntries entries;
    // SetText replaces the groups of the text before, so one object can serve all the cases. Each
    // pair holds the kind flag and the surface number.
    auto groups = [&entries](const char* text) {
        entries.SetText(text);
        std::vector<std::pair<int, int>> result;
        for (int32_t i = 0; i < entries.GetCount(); ++i)
            result.emplace_back(entries.GetAt(i)->GetKindFlag(), entries.GetAt(i)->GetSurface());
        return result;
    };
    using G = std::vector<std::pair<int, int>>;
    // The second TOP adds no group, since (1, 5) is already there, but the text is kept in full.
    EXPECT_EQ((G{{1, 5}, {2, 4}}), groups("TOP FRONT TOP"));
    EXPECT_EQ("TOP FRONT TOP", entries.GetText().bytes());
    EXPECT_EQ((G{{1, 5}}), groups("Top"));
    // SIDE has the kind of the side faces but the surface 5 instead of one of their numbers: LEFT
    // is 1, BACK 2, RIGHT 3 and FRONT 4. The word " FRONT", with its leading space, ends up with
    // the same pair below.
    EXPECT_EQ((G{{2, 5}}), groups("SIDE"));
    // BOTTOM yields the same pair as TOP, and the groups follow the order of the words.
    EXPECT_EQ((G{{1, 5}, {1024, 5}, {2, 3}, {2, 2}, {2, 1}}), groups("BOTTOM TILTED RIGHT BACK LEFT"));
    EXPECT_EQ((G{}), groups(""));
    // A doubled space leaves the rest, space and all, as one word.
    EXPECT_EQ((G{{1, 5}, {2, 5}}), groups("TOP  FRONT"));

    // A copy keeps its groups when the original is cleared, and holds its own.
    entries.SetText("LEFT RIGHT");
    // Set before copying, to show that the copy takes the groups' texts along with their kinds.
    entries.GetAt(0)->SetHeader("H");
    NCSortBySurfaceEntries copy(entries);
    entries.Clear();
    ASSERT_EQ(2, copy.GetCount());
    EXPECT_EQ(1, copy.GetAt(0)->GetSurface());
    EXPECT_EQ("H", copy.GetAt(0)->GetHeader().bytes());
    NCSortBySurfaceEntries target;
    copy.CopyTo(target);
    // Gives the source new groups after CopyTo; the target must still hold its own two and their
    // text.
    copy.SetText("TOP");
    EXPECT_EQ(2, target.GetCount());
    EXPECT_EQ("LEFT RIGHT", target.GetText().bytes());
}

TEST_F(NCProgramAssemblyTest, KindOrderPutsNamedKindsFirst)
{
    NCBearbeitungsTypSorter sorter;
    // The text is split at each single space, so the leading space and the doubled one each leave
    // an empty word, while the trailing space leaves none. The order text itself comes back
    // unchanged.
    sorter.SetOrder(" BORING  GROOVE ");
    EXPECT_EQ((TXStringArray{"", "BORING", "", "GROOVE"}), sorter);
    EXPECT_EQ(" BORING  GROOVE ", sorter.GetOrderText().bytes());

    FakeMachining drill1("drill1", 1, "BORING"), groove1("groove1", 32, "GROOVE"), drill2("drill2", 1, "BORING"),
        mitre1("mitre1", 2048, "MITRE");
    // GROOVE moves to the front, the two drillings keep their relative order, and the mitre goes
    // last because its kind is not named.
    std::vector<NCBearbeitung*> list{&drill1, &groove1, &drill2, &mitre1};
    sorter.SetOrder("GROOVE BORING");
    sorter.Sort(list);
    EXPECT_EQ((std::vector<NCBearbeitung*>{&groove1, &drill1, &drill2, &mitre1}), list);

    NCBearbeitungsTypSorter copy;
    copy.CopyOrder(sorter);
    TXStringArray words;
    copy.CopyOrderTo(words);
    EXPECT_EQ((TXStringArray{"GROOVE", "BORING"}), words);
    // With an empty order the sorter leaves the list as it finds it.
    sorter.SetOrder("");
    std::vector<NCBearbeitung*> unchanged{&mitre1, &drill1};
    sorter.Sort(unchanged);
    EXPECT_EQ((std::vector<NCBearbeitung*>{&mitre1, &drill1}), unchanged);
}

TEST_F(NCProgramAssemblyTest, WorkpieceSortsByGroupsAndKeepsTheRestBehind)
{
    auto board = TestBoard();
    auto* top = Add(*board, Drilling(10, 8));
    auto* poly = Add(*board, std::make_unique<NCPolyLine>());
    auto* outline = Add(*board, Outline());
    // Neither TILTED nor TOP takes a horizontal drilling, so it belongs to the rest behind the
    // groups.
    auto* side = Add(*board, Fake("side", NCKind::kHorizontalDrilling));
    auto* tilted = Add(*board, Fake("tilted", NCKind::kAngledDrilling));
    NCSortBySurfaceEntries groups;
    groups.SetText("TILTED TOP");
    // Reorders the board's own list without replacing its machinings, which is why the pointers
    // from above can be compared.
    board->SortBySurfaceGroups(groups);
    std::vector<NCBearbeitung*> order;
    for (int32_t i = 0; i < board->GetMachiningCount(); ++i)
        order.push_back(board->GetMachining(i));
    // The tilted group takes the tilted drilling only; a polyline goes with the face, behind the drilling
    // before it on the board; outlines and the side drilling follow in their order.
    EXPECT_EQ((std::vector<NCBearbeitung*>{tilted, top, poly, outline, side}), order);
}

TEST_F(NCProgramAssemblyTest, ProgramStartSectionsAndEnd)
{
    auto board = TestBoard(600, 400, 19, true);
    Add(*board, Outline());
    Add(*board, Drilling(10, 8));
    // Null settings mean that no export limits or switches apply.
    outputs.Build(*board, tmpl, nullptr, "P1");
    // The outline is written under its own section without a tool change; the drilling has one
    // right before it.
    EXPECT_EQ((std::vector<std::string>{"WERKSTUECKSYNCFORMAT", "FORMATIERUNG", "POLYLINE", "TOOLCHANGE-BOHRUNG_VERT",
                                        "BOHRUNG_VERT"}),
              Texts(outputs))
        << "without PRGSTART and PRGEND the workpiece section leads";
    // Section records carry 0, or 512 for the format section, while a machining's record carries
    // its own kind.
    EXPECT_EQ(0, outputs.GetAt(0).GetKind());
    EXPECT_EQ(512, outputs.GetAt(1).GetKind());
    EXPECT_EQ(NCKind::kPolyLine, outputs.GetAt(2).GetKind());
    EXPECT_EQ(NCKind::kVerticalDrilling, outputs.GetAt(4).GetKind());
    EXPECT_FALSE(outputs.HasFormat());
    EXPECT_EQ(1, tmpl.restarts);

    // The two sections now present add one record at each end, so the five from before become
    // seven.
    tmpl.present = {"PRGSTART", "PRGEND"};
    outputs.Build(*board, tmpl, nullptr, "P1");
    EXPECT_EQ("PRGSTART", Texts(outputs).front());
    EXPECT_EQ("PRGEND", Texts(outputs).back());
    EXPECT_EQ(7, outputs.GetCount()) << "built anew";

    // The records go to the writer in order; split, each text is a record of its own.
    struct Collect : NCOutputWriter {
        std::vector<std::string> texts;
        // Takes only the first text of a record. The comparison with Texts below therefore also
        // shows that each record here has a single text, which is why splitting them gives seven
        // again.
        void Write(const NCBearbeitungOutput& r) override { texts.push_back(r.GetFirstText().bytes()); }
    } writer;
    EXPECT_EQ(7, outputs.WriteMain(writer));
    EXPECT_EQ(Texts(outputs), writer.texts);
    // Nothing was formatted separately, so no record reaches the writer and the count is 0.
    EXPECT_EQ(0, outputs.WriteFormat(writer));
    NCWorkpieceOutputs::OutputList split;
    outputs.SplitInto(split);
    EXPECT_EQ(7u, split.size());

    // A workpiece the settings do not export has no records.
    NCExportSettings settings;
    // A limit of 1000 keeps this 600 x 400 board out of the export. Building still discards the
    // seven earlier records instead of leaving them in place.
    settings.lengthLimit = 1000;
    outputs.Build(*board, tmpl, &settings, "P1");
    EXPECT_EQ(0, outputs.GetCount());
    EXPECT_FALSE(outputs.HasFormat());
}

TEST_F(NCProgramAssemblyTest, BackSideAndSeparateFormat)
{
    tmpl.present = {"PRGSTART", "PRGEND"};
    auto back = TestBoard(600, 400, 19, true, 1, "P1-H");
    // The back side also gets an outline, to show that neither the format section nor the polyline
    // is written for it.
    Add(*back, Outline());
    Add(*back, Drilling(10, 8));
    outputs.Build(*back, tmpl, nullptr, "P1-H");
    EXPECT_EQ((std::vector<std::string>{"PRGSTART", "WERKSTUECKRUECKSEITE", "TOOLCHANGE-BOHRUNG_VERT", "BOHRUNG_VERT",
                                        "PRGEND"}),
              Texts(outputs));
    back->SetBackSideMode(false);
    outputs.Build(*back, tmpl, nullptr, "P1-H");
    EXPECT_EQ((std::vector<std::string>{"PRGSTART", "WERKSTUECKSYNCFORMAT", "FORMATIERUNG", "POLYLINE",
                                        "TOOLCHANGE-BOHRUNG_VERT", "BOHRUNG_VERT", "PRGEND"}),
              Texts(outputs))
        << "out of back-side mode a back side is an ordinary workpiece";

    auto separate = TestBoard(600, 400, 19, true);
    // Moves the outline out of the main program into a second one. Both programs get their own
    // start and end.
    separate->SetGetrenntFormatiert(true);
    Add(*separate, Outline());
    Add(*separate, Drilling(10, 8));
    outputs.Build(*separate, tmpl, nullptr, "P2");
    EXPECT_EQ((std::vector<std::string>{"PRGSTART", "WERKSTUECK", "TOOLCHANGE-BOHRUNG_VERT", "BOHRUNG_VERT", "PRGEND"}),
              Texts(outputs));
    EXPECT_EQ((std::vector<std::string>{"PRGSTART", "WERKSTUECKFORMAT", "FORMATIERUNG", "POLYLINE", "PRGEND"}),
              Texts(outputs, true));
    // Index 2 follows PRGSTART and WERKSTUECKFORMAT; the format section has the same kind here as
    // within the main program.
    EXPECT_EQ(512, outputs.GetFormatAt(2).GetKind());

    // Without a workpiece section nothing but start and end is written.
    tmpl.off = {"WERKSTUECK"};
    // The separate format records of the build before must go as well, although the board is still
    // set to separate formatting.
    outputs.Build(*separate, tmpl, nullptr, "P2");
    EXPECT_EQ((std::vector<std::string>{"PRGSTART", "PRGEND"}), Texts(outputs));
    EXPECT_FALSE(outputs.HasFormat());
}

TEST_F(NCProgramAssemblyTest, ToolChangesCountDisabledMachinings)
{
    auto board = TestBoard();
    Add(*board, Drilling(10, 8));
    Add(*board, Drilling(20, 8));
    Add(*board, Fake("a", 64, "", 4));
    // Has the same tool value as its neighbours, so leaving it out brings no further tool change
    // between a and c. Only d, with 6 instead of 4, needs a new one.
    Add(*board, Fake("b", 64, "", 4))->enabled = false;
    Add(*board, Fake("c", 64, "", 4));
    Add(*board, Fake("d", 64, "", 6));
    outputs.Build(*board, tmpl, nullptr, "P1");
    EXPECT_EQ((std::vector<std::string>{"WERKSTUECK", "TOOLCHANGE-BOHRUNG_VERT", "BOHRUNG_VERT", "BOHRUNG_VERT",
                                        "TOOLCHANGE-GENERAL", "a", "c", "TOOLCHANGE-GENERAL", "d"}),
              Texts(outputs));

    NCExportSettings settings;
    // Both drillings disappear from the output but their tool change stays at position 1. The
    // fakes ignore switches, so their own tool change follows directly at position 2.
    settings.switches.Set(NCMachiningSwitches::kVerticalDrilling, false);
    outputs.Build(*board, tmpl, &settings, "P1");
    EXPECT_EQ("TOOLCHANGE-BOHRUNG_VERT", Texts(outputs)[1]) << "the switch leaves the tool change";
    EXPECT_EQ("TOOLCHANGE-GENERAL", Texts(outputs)[2]);
}

TEST_F(NCProgramAssemblyTest, GroupsSplitCupsAndFaceConnectorsAndSortThem)
{
    // The connector has a part on the face and one on the right side, so it appears in both
    // groups; nothing here belongs to BACK.
    tmpl.settings["ORDER:"] = "TOP RIGHT BACK";
    tmpl.groupTexts = {{"HEADER_TOP", "FOOTER_TOP"}, {"HEADER_RIGHT", ""}, {"HEADER_BACK", "FOOTER_BACK"}};
    auto board = TestBoard();
    Add(*board, Drilling(10, 10));
    auto* cup = Add(*board, Fake("cup", NCKind::kHingeCup));
    // Listed with the larger tool first, so the output shows that the parts are sorted by tool
    // value among the other machinings of the face.
    cup->parts = {FakeMachining("cup35", 1, "", 35), FakeMachining("dowel8", 1, "", 8)};
    Add(*board, std::make_unique<NCVerbinder>(WorldPt(100, 50), 15, 13, 24, NCVerbinder::kRight, 8, 30, 9.5, true, 8,
                                              12, 32, 0));
    Add(*board, Fake("ungrouped", 64));
    board->PrepareForExport(tmpl);
    tmpl.calls.clear();
    outputs.Build(*board, tmpl, nullptr, "P1");
    // Face group by tool value: dowel 8, pin 8, drilling 10, connector 15, cup 35.
    EXPECT_EQ((std::vector<std::string>{"WERKSTUECK", "HEADER_TOP", "TOOLCHANGE-GENERAL", "dowel8",
                                        "TOOLCHANGE-BOHRUNG_VERT", "ZAPFEN", "TOOLCHANGE-BOHRUNG_VERT", "BOHRUNG_VERT",
                                        "TOOLCHANGE-BOHRUNG_VERT", "BOHRUNG_VERT", "TOOLCHANGE-GENERAL", "cup35",
                                        "FOOTER_TOP", "HEADER_RIGHT", "TOOLCHANGE-BOHRUNG_HORIZONTAL",
                                        "BOHRUNG_HORIZONTAL", "TOOLCHANGE-GENERAL", "ungrouped"}),
              Texts(outputs))
        << "the back group has no machinings and writes no header";
    // The pin part on the face is one record of the connector kind; the whole connector on the side too.
    EXPECT_EQ(NCKind::kConnector, outputs.GetAt(5).GetKind());
    EXPECT_EQ(NCKind::kConnector, outputs.GetAt(15).GetKind());
    EXPECT_EQ(NCKind::kVerticalDrilling, outputs.GetAt(7).GetKind());
    // The four are the drilling, the cup, the connector and the ungrouped machining.
    EXPECT_EQ(board->GetMachiningCount(), 4) << "the parts were the writer's own";

    // The kind order applies inside the groups.
    tmpl.settings["ORDERSURFACE:"] = "CONNECTOR";
    tmpl.settings["ORDER:"] = "TOP";
    outputs.Build(*board, tmpl, nullptr, "P1");
    // Position 3 comes after the workpiece section, the header and the first tool change, so the
    // smallest tool still leads the face group.
    EXPECT_EQ("dowel8", Texts(outputs)[3]) << "no machining answers to the word";
}

TEST_F(NCProgramAssemblyTest, WithoutGroupsNothingIsSortedOrSplit)
{
    // Would bring the cup to the front if it applied, but without an ORDER: setting there are no
    // groups to sort within.
    tmpl.settings["ORDERSURFACE:"] = "BORING";
    auto board = TestBoard();
    Add(*board, Fake("late", 64, "", 9));
    auto* cup = Add(*board, Fake("cup", NCKind::kHingeCup, "BORING", 35));
    cup->parts = {FakeMachining("cup35", 1, "", 35)};
    // The smallest tool value stays last, and the tool values 9, 35 and 2 each bring a tool
    // change.
    Add(*board, Fake("early", 64, "", 2));
    outputs.Build(*board, tmpl, nullptr, "P1");
    EXPECT_EQ((std::vector<std::string>{"WERKSTUECK", "TOOLCHANGE-GENERAL", "late", "TOOLCHANGE-GENERAL", "cup",
                                        "TOOLCHANGE-GENERAL", "early"}),
              Texts(outputs));
    // Output order numbers still apply, within runs of one kind.
    auto numbered = TestBoard();
    // The numbers 0, 2 and 1 give the order z, y, x, with the unnumbered x last. Kind and tool
    // value are the same for all three, so one tool change is enough.
    Add(*numbered, Fake("x", 64))->order = 0;
    Add(*numbered, Fake("y", 64))->order = 2;
    Add(*numbered, Fake("z", 64))->order = 1;
    outputs.Build(*numbered, tmpl, nullptr, "P1");
    EXPECT_EQ((std::vector<std::string>{"WERKSTUECK", "TOOLCHANGE-GENERAL", "z", "y", "x"}), Texts(outputs));
}

TEST_F(NCProgramAssemblyTest, AccuracyRows)
{
    NCGenauigkeit accuracy;
    // The row index equals the number of decimals: row 3 is 0.001, row 2 is 0.01.
    EXPECT_EQ(3, accuracy.GetIndex());
    EXPECT_EQ("0.001", accuracy.GetText().bytes());
    // A value between two rows takes the next finer one, so 0.005 becomes 0.001 and 0.00002
    // becomes 0.00001. Values beyond the ends take the nearest row: 5 gives 1 and 1e-12 gives
    // 0.000000001.
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.005, "0.001"}, {5, "1"}, {1e-12, "0.000000001"}, {0.1, "0.1"}, {1, "1"}, {0.00002, "0.00001"}};
    for (const auto& c : cases) {
        accuracy.SetValue(c.value);
        EXPECT_EQ(c.text, accuracy.GetText().bytes()) << c.value;
    }
    accuracy.SetText("0.01");
    EXPECT_EQ(2, accuracy.GetIndex());
    EXPECT_DOUBLE_EQ(0.01, accuracy.GetValue());
    accuracy.SetText("0,01");
    EXPECT_EQ(2, accuracy.GetIndex()) << "a decimal comma changes nothing";
    // Ten rows for zero to nine decimals, so index 9 is the finest.
    EXPECT_EQ(10u, accuracy.GetTexts().GetSize());
    EXPECT_EQ("0.000000001", accuracy.GetTexts().GetAt(9).bytes());
    EXPECT_EQ(10, accuracy.GetRowCount());

    NCUnitMap units;
    int object = 0;
    // The handle is only stored and compared here, so the address of a local variable will do.
    units.Add("U1", reinterpret_cast<MCObjectHandle>(&object));
    MCObjectHandle found = nullptr;
    EXPECT_TRUE(units.Lookup("U1", found));
    EXPECT_EQ(reinterpret_cast<MCObjectHandle>(&object), found);
    // An empty key and an unknown one both report failure through the return value.
    EXPECT_FALSE(units.Lookup("", found));
    EXPECT_FALSE(units.Lookup("U2", found));
}

}  // namespace
