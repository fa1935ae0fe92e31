// The lists of written programs and their list files, the shortest-travel order, the workpiece and part
// placeholders with their order numbers, the file-name placeholders and the export record.

#include "SingletonsFixture.h"

#include <filesystem>
#include <vector>

#include "FileSizeLimit.h"
#include "LWNCBoards/export/AbstractNCExportDialog.h"
#include "LWNCBoards/machinings/NCBohrBearbeitung.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/programs/NCFileNamePlaceholders.h"
#include "LWNCBoards/machinings/NCInsertionData.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/programs/NCProgramLists.h"
#include "LWNCBoards/programs/NCVariableReplacer.h"
#include "NCTestBoards.h"
#include "core/files/ProgramFolders.h"
#include "core/files/WinFile.h"
#include "materials/BestellNummerSearcher.h"
#include "sdk/NativePath.h"
#include "LWNCBoards/programs/ReplaceUmlauts.h"

namespace {

// Puts workpieces through NCProgramLists::AddProgram and checks which lists gain an entry, which
// programs join an entry already there, and what the placeholders of an entry are filled with.
// Board makes most of the workpieces: the unit and part ids steer the joining of programs, the
// object id and the sizes steer the merging of cuts. The fixture supplies program folders, a
// cleared log, a machine template and export settings, and its Filled helper turns an entry into
// text that can be compared. Further tests call the sorting, material, plunge, umlaut and
// file-name functions directly. The last one builds export records from a fake dialog whose
// answers come partly from public fields.
std::unique_ptr<NCWerkstueck> Board(const char* id, const char* unit = "U1", const char* part = "P1",
                                    double length = 600, int32_t count = 1)
{
    auto ws = std::make_unique<NCWerkstueck>(length, 300, 19, NCPolyLineSegmentList(), "Side", "Side out", "MAT", 3,
                                             4, "EL", 1, "ER", 2, "EB", 0, "EF", 0, id, false, false, "", "", "", "",
                                             "", "", unit, part);
    ws->SetAnzahl(count);
    return ws;
}

class NCProgramListsTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last; TearDown mirrors this order, so the
        // program folders exist only while the singletons are there.
        SingletonsFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
        // The log is a singleton that outlives a single test, so entries left by an earlier test
        // would upset a count taken later.
        NCLogger::Instance().Clear();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        SingletonsFixture::TearDown();
    }
    // The template text goes through a real file in the Machine folder, because NCMachineTemplate
    // loads by the path in its settings. The local settings hide the fixture's member of the same
    // name, so the settings a test hands to the lists stay free of template data.
    void Load(NCMachineTemplate& tmpl, const std::string& text)
    {
        const TXString path = GetCamlinkerFilePath("Machine\\t.tmpl");
        WriteFileBytes(NativePath::ToNative(path), text);
        NCExportSettings settings;
        settings.templateInfo.templateFile = path;
        settings.templateInfo.SetSubfolders("Machine");
        tmpl.Load(settings);
    }
    // FillAll changes the text in place, hence the copy. The index counts from 0 while [?COUNTER]
    // counts from 1, so index 4 is printed as 5. The folder passed last is the base for the
    // relative file names: C:\Export\Job\B.mpr becomes Job\B.mpr.
    std::string Filled(const NCProgramListEntry& entry, const char* text, int32_t index = 0)
    {
        TXString copy = text;
        entry.FillAll(copy, index, tmpl, "C:\\Export\\");
        return copy.bytes();
    }

    // Stays unloaded unless a test calls Load. File names with their extension can still be filled
    // then, as they come from the path given to AddProgram.
    NCMachineTemplate tmpl;
    // The same object goes to the constructor of the lists and to AddProgram, so a limit changed
    // between two calls applies to the second one.
    NCExportSettings settings;
};

// A missing marker does not empty a section. Without BEGIN LOOP and END LOOP the whole text serves
// as head, row and foot alike; with BEGIN LOOP alone the foot is the whole text, and with END LOOP
// alone the head and the row are, marker included.
TEST_F(NCProgramListsTest, ListSectionsAreCutAtTheirLoopMarkers)
{
    const struct {
        const char* text;
        const char* before;
        const char* body;
        const char* after;
    } cases[] = {
        {"H\r\n[BEGIN LOOP]\r\nL\r\n[END LOOP]\r\nF", "H", "L", "F"},
        {"A\r\nB", "A\r\nB", "A\r\nB", "A\r\nB"},
        {"H[BEGIN LOOP]L", "H", "L", "H[BEGIN LOOP]L"},
        {"\r\n\r\nX\r\n\r\n", "\r\nX\r\n", "\r\nX\r\n", "\r\nX\r\n"},
        {"L[END LOOP]F", "L[END LOOP]F", "L[END LOOP]F", "F"},
    };
    for (const auto& c : cases) {
        // One line break is dropped at either end of a section and no more: two breaks before and
        // after X leave one on each side. This is what keeps the line breaks around the markers
        // out of the rows.
        const NCListSection s = NCListSection::Cut(c.text);
        EXPECT_EQ(c.before, s.before.bytes()) << c.text;
        EXPECT_EQ(c.body, s.body.bytes()) << c.text;
        EXPECT_EQ(c.after, s.after.bytes()) << c.text;
    }
}

// The last argument of AddProgram marks a format program. It gets entries of its own in the work
// info, work and workpiece lists, adds nothing to the cutting lists since the piece is cut once,
// and joins the entry of its part in the production and cumulated work lists.
TEST_F(NCProgramListsTest, MainAndFormatProgramOfOneWorkpiece)
{
    NCProgramLists lists("", "", "", settings);
    auto ws = Board("OBJ-1");
    lists.AddProgram(*ws, "P1", nullptr, settings, "C:\\Export\\P1.mpr", false);
    lists.AddProgram(*ws, "P1-Format", nullptr, settings, "C:\\Export\\P1-Format.mpr", true);

    EXPECT_EQ(1u, lists.GetCuttingInfoList().size());
    EXPECT_EQ(1u, lists.GetCuttingList().size());
    EXPECT_EQ(1u, lists.GetCumulatedCuttingList().size());
    EXPECT_EQ(2u, lists.GetWorkInfoList().size());
    EXPECT_EQ(2u, lists.GetWorkList().size());
    EXPECT_EQ(2u, lists.GetWorkpieceList().size());
    // The format program is kept apart from the main programs of the entry: GetSize stays 1 and
    // P1-Format is found under the format names.
    for (const auto* list : {&lists.GetProductionList(), &lists.GetCumulatedWorkList()}) {
        ASSERT_EQ(1u, list->size());
        const NCProgramListEntry& entry = *list->front();
        ASSERT_EQ(1u, entry.GetSize());
        EXPECT_EQ("P1", entry.GetAt(0).bytes());
        ASSERT_EQ(1u, entry.GetFormatProgramNames().GetSize());
        EXPECT_EQ("P1-Format", entry.GetFormatProgramNames().GetAt(0).bytes());
    }
    EXPECT_EQ("P1-Format.mpr|P1.mpr",
              Filled(*lists.GetProductionList().front(), "[?FORMATCNCFILEWITHEXTENSION]|[?CNCFILEWITHEXTENSION]"));

    // A workpiece the export leaves out still counts in the cutting lists.
    settings.lengthLimit = 700;
    // At 650 the board falls short of the limit of 700, so the work info list stays at its two
    // entries while the cutting list grows from one to two.
    auto small = Board("OBJ-2", "U1", "P2", 650);
    lists.AddProgram(*small, "P2", nullptr, settings, "C:\\Export\\P2.mpr", false);
    EXPECT_EQ(2u, lists.GetCuttingList().size());
    EXPECT_EQ(2u, lists.GetWorkInfoList().size());
}

// The cumulated cutting list merges equal cuts whatever the settings say. The switch
// cumulateCuttingInfo decides only about the cutting info list, which holds one entry with it and
// two without.
TEST_F(NCProgramListsTest, EqualCutsAreCumulated)
{
    for (bool cumulate : {false, true}) {
        settings.cumulateCuttingInfo = cumulate;
        // New lists for each round, otherwise the quantities of the first round would be added to
        // those of the second.
        NCProgramLists lists("", "", "", settings);
        auto a = Board("OBJ-A", "U1", "P1", 600, 2);
        // Same sizes, material and edges as A but another object and part: the cuts merge to 2 + 3
        // = 5, while production keeps two entries.
        auto b = Board("obj-b", "U1", "P2", 600, 3);
        lists.AddProgram(*a, "PA", nullptr, settings, "C:\\Export\\PA.mpr", false);
        lists.AddProgram(*b, "PB", nullptr, settings, "C:\\Export\\PB.mpr", false);
        // The back side of A is the same object.
        auto back = Board("obj-a-H", "U1", "P1", 600, 2);
        // Without its suffix -H, and ignoring case, obj-a-H is OBJ-A. Its two pieces are therefore
        // not cut again, and the merged quantity stays 5 instead of rising to 7.
        lists.AddProgram(*back, "PAH", nullptr, settings, "C:\\Export\\PAH.mpr", false);

        ASSERT_EQ(1u, lists.GetCumulatedCuttingList().size());
        const NCProgramListEntry& cumulated = *lists.GetCumulatedCuttingList().front();
        EXPECT_EQ(5, cumulated.GetQuantity());
        // A merged cut keeps the name of the program that came first and gives an empty text for
        // the file name.
        EXPECT_EQ("PA||5", Filled(cumulated, "[?PRG_NAME]|[?CNCFILENAME]|[?ANZAHL]"));
        EXPECT_EQ(2u, lists.GetCuttingList().size());
        EXPECT_EQ(cumulate ? 1u : 2u, lists.GetCuttingInfoList().size()) << cumulate;
        EXPECT_EQ(2u, lists.GetProductionList().size()) << "the back side joins its part";
        // The front entry now holds PA and PAH, joined through the same unit and part.
        EXPECT_EQ(2u, lists.GetProductionList().front()->GetSize());
    }
}


// A program lands in up to eight lists; they hold its workpiece's values once, and what one list changes
// of its entry (the quantity of merged cuts, the programs joined to a part) stays its own.
TEST_F(NCProgramListsTest, TheListsOfOneProgramShareItsWorkpieceValues)
{
    NCProgramLists lists("", "", "", settings);
    auto a = Board("OBJ-A", "U1", "P1", 600, 2);
    auto b = Board("OBJ-B", "U1", "P2", 600, 3);
    lists.AddProgram(*a, "PA", nullptr, settings, "C:\\Export\\PA.mpr", false);
    lists.AddProgram(*b, "PB", nullptr, settings, "C:\\Export\\PB.mpr", false);
    // The same workpiece under a second program name. It joins the production entry of PA, adds no
    // pieces to the cuts and gets a separate entry in the work list.
    lists.AddProgram(*a, "PA2", nullptr, settings, "C:\\Export\\PA2.mpr", false);

    const NCProgramLists::EntryList* all[] = {&lists.GetWorkInfoList(),    &lists.GetProductionList(),
                                              &lists.GetCuttingInfoList(), &lists.GetWorkpieceList(),
                                              &lists.GetWorkList(),        &lists.GetCuttingList(),
                                              &lists.GetCumulatedCuttingList(), &lists.GetCumulatedWorkList()};
    // Addresses are compared here, not texts: both boards are made of MAT, so equal texts would
    // prove nothing about sharing. This relies on GetMaterial returning a reference into the
    // shared values.
    const TXString& material = lists.GetWorkList().front()->GetMaterial();
    for (size_t i = 0; i < std::size(all); ++i) {
        ASSERT_FALSE(all[i]->empty()) << "list " << i;
        EXPECT_EQ(&material, &all[i]->front()->GetMaterial()) << "list " << i;
        EXPECT_EQ("OBJ-A", all[i]->front()->GetObjectId().bytes()) << "list " << i;
    }
    // The entry of PB has the same material text at another address, so values are shared per
    // program and not wherever they happen to be equal.
    EXPECT_NE(&material, &lists.GetWorkList()[1]->GetMaterial());

    // The merged entry says 5 while the first entry of the plain cutting list still says 2. Had
    // the quantity been put among the shared values, merging would have changed both.
    const NCProgramListEntry& cumulated = *lists.GetCumulatedCuttingList().front();
    EXPECT_EQ(5, cumulated.GetQuantity());
    EXPECT_EQ(2, lists.GetCuttingList().front()->GetQuantity());
    EXPECT_EQ(2u, lists.GetProductionList().front()->GetSize());
    EXPECT_EQ(1u, lists.GetWorkList().front()->GetSize());
    // PA2 joined PA in the production list, yet the work info entry still names PA alone: the list
    // of programs belongs to the entry, not to the shared values.
    EXPECT_EQ("PA|PA.mpr", Filled(*lists.GetWorkInfoList().front(), "[?PROGRAMNAMELIST]|[?CNCFILEWITHEXTENSION]"));
}
// The cutting lists give a piece's length and width as the other lists do: where its grain runs across,
// exchanged. The programs' own lists keep the program's sizes.
TEST_F(NCProgramListsTest, CuttingListsExchangeLengthAndWidthWhereTheGrainRunsAcross)
{
    // Grain '1' exchanges the two sizes, '0' and '2' leave them. The longer side plays no part in
    // this: 560 x 740 with grain '1' becomes 740 x 560, just as 740 x 560 becomes 560 x 740.
    const struct {
        const char* what;
        double x, y;  // the program's
        char grain;
        const char* cut;
    } cases[] = {
        {"grain across", 740, 560, '1', "560.00 x 740.00"},
        {"grain across, laid the other way", 560, 740, '1', "740.00 x 560.00"},
        {"grain along", 740, 560, '0', "740.00 x 560.00"},
        {"no grain", 740, 560, '2', "740.00 x 560.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NCProgramLists lists("", "", "", settings);
        auto ws = std::make_unique<NCWerkstueck>(c.x, c.y, 19, NCPolyLineSegmentList(), "Side", "Side", "SP-W19", 0, 0,
                                                 "", 0, "", 0, "EB", 2, "EB", 2, "OBJ-S", false, false, "", "", "",
                                                 "", "", "", "U1", "P2");
        ws->SetMaserrichtung(c.grain);
        lists.AddProgram(*ws, "P", nullptr, settings, "C:\\Export\\P.mpr", false);
        for (const auto* list : {&lists.GetCuttingInfoList(), &lists.GetCuttingList(), &lists.GetCumulatedCuttingList()}) {
            ASSERT_EQ(1u, list->size());
            EXPECT_EQ(c.cut, Filled(*list->front(), "[?LAENGE] x [?BREITE]"));
        }
        // The export formats' rows take the entry's sizes.
        const NCProgramListEntry& cut = *lists.GetCuttingList().front();
        // The getters must return the exchanged sizes themselves. An exchange made only while
        // filling placeholders would pass the loop above and fail here.
        EXPECT_EQ(c.cut, TXString::Formatted("%.2f x %.2f", cut.GetLength(), cut.GetWidth()).bytes());
        // The expected text for the work and production lists is built from the sizes as given, so
        // in the first case these lists show 740.00 x 560.00 while the cutting lists show 560.00 x
        // 740.00.
        const std::string program = TXString::Formatted("%.2f x %.2f", c.x, c.y).bytes();
        EXPECT_EQ(program, Filled(*lists.GetWorkList().front(), "[?LAENGE] x [?BREITE]"));
        EXPECT_EQ(program, Filled(*lists.GetProductionList().front(), "[?LAENGE] x [?BREITE]"));
    }
}

// Part id 0 does not identify a part, so two programs with the same unit and part 0 stay two
// entries in the joining lists. The cut is recognised by its object id instead and is still listed
// once.
TEST_F(NCProgramListsTest, PartIdZeroNeverJoinsAnEntry)
{
    NCProgramLists lists("", "", "", settings);
    auto ws = Board("OBJ-1", "U1", "0");
    lists.AddProgram(*ws, "P1", nullptr, settings, "C:\\Export\\P1.mpr", false);
    lists.AddProgram(*ws, "P2", nullptr, settings, "C:\\Export\\P2.mpr", false);
    EXPECT_EQ(2u, lists.GetProductionList().size());
    EXPECT_EQ(2u, lists.GetCumulatedWorkList().size());
    EXPECT_EQ(1u, lists.GetCuttingList().size());
}

TEST_F(NCProgramListsTest, EntryPlaceholders)
{
    // The letters of GRAINDEFINITION are picked by the grain, counted from 0: grain '1' takes the
    // second letter, L.
    Load(tmpl, "EXTENSION: .mpr\r\nGRAINDEFINITION: N L Q\r\n");
    auto ws = Board("Unit-12-Side", "U7", "P3", 600, 2);
    ws->SetMaserrichtung('1');
    // The board's quantity is multiplied by that of its unit: 2 pieces in each of 3 units make the
    // 6 expected for [?ANZAHL].
    const NCUnitEntry unit{"Unit", 3};
    NCProgramListEntry entry(*ws, "A", &unit, "C:\\Export\\Job\\A.mpr");
    entry.AddProgram("B", "C:\\Export\\Job\\B.mpr");
    // A program without a name is left out of the name lists, which stay at A and B and show no
    // empty item or trailing comma.
    entry.AddProgram("", "C:\\Export\\Job\\C.mpr");
    // The names are matched exactly: one in lower case and an unknown one stay in the text as they
    // are. [?CNCFILEPATH] gives the folder without the drive and without a separator at its end.
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"[?ANZAHL]", "6"},
        {"[?PROGRAMNAMELIST]", "A, B"},
        {"[?PROGRAMNAMEEXTENSIONLIST]", "A.mpr, B.mpr"},
        {"[?PRG_NAMEEXT]", "A.mpr"},
        {"[?SYMBOLNAME]/[?OBJEKTID]", "Unit/Unit-12-Side"},
        {"[?COUNTER]", "5"},
        {"[?UNITID]-[?PARTID]", "U7-P3"},
        {"[?LAENGE]x[?BREITE]x[?STAERKE]", "600.00x300.00x19.00"},
        {"[?MASERRICHTUNG_QUER] [?GRAIN] [?GRAINASNUMBER]", "Ja L 1"},
        {"[?MATERIAL]/[?ART_KANTE_L]/[?STAERKE_KANTE_R]", "MAT/EL/2.00"},
        {"[?SECONDCNCRELATIVEFILENAME]|[?CNCFILEPATH]", "Job\\B.mpr|\\Export\\Job"},
        {"[?AUFLAGEFERTIGHAUPTSEITE][?FUEGEN]", "00"},
        {"[?anzahl] [?UNKNOWN]", "[?anzahl] [?UNKNOWN]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.filled, Filled(entry, c.text, 4)) << c.text;
    EXPECT_EQ("Unit", entry.GetSymbolName().bytes());

    // A covered and coated board names each covering and coating.
    NCWerkstueck covered(600, 300, 19, NCPolyLineSegmentList(), "Door", "Door", "MAT", 3, 4, "EL", 1, "ER", 2, "EB", 0,
                         "EF", 0, "Unit-12-Door", false, false, "IN-1", "OUT-1", "CO-1", "CO-2", "CO-3", "", "U7", "P4");
    // Five different texts, so that a placeholder filled from a neighbouring covering or coating
    // would show.
    const NCProgramListEntry coveredEntry(covered, "D", &unit, "C:\\Export\\Job\\D.mpr");
    EXPECT_EQ("IN-1/OUT-1/CO-1/CO-2/CO-3",
              Filled(coveredEntry, "[?ART_BELAG_INNEN]/[?ART_BELAG_AUSSEN]/[?ART_BESCHICHTUNG_1]/[?ART_BESCHICHTUNG_2]/"
                                   "[?ART_BESCHICHTUNG_3]"));
}

TEST_F(NCProgramListsTest, ListFilesAreWrittenWholeOrNotAtAll)
{
    Load(tmpl, "EXTENSION: .mpr\r\n");
    settings.exportFolder = "C:\\Export\\";
    // The head is filled from the first entry, hence U5 and not U6, and the row is repeated for
    // each entry. Formel[2*3] checks that expressions are calculated in list files too, giving 6.
    NCProgramLists lists("[?WS_NAME] [?UNITID]\r\n[BEGIN LOOP]\r\n[?COUNTER];[?PRG_NAME];Formel[2*3]\r\n"
                         "[END LOOP]\r\nend",
                         "", "", settings);
    lists.SetListName("Kitchen");
    auto a = Board("OBJ-1", "U5", "P1");
    auto b = Board("OBJ-2", "U6", "P2");
    lists.AddProgram(*a, "PA", nullptr, settings, "C:\\Export\\PA.mpr", false);
    lists.AddProgram(*b, "PB", nullptr, settings, "C:\\Export\\PB.mpr", false);

    const auto folder = userDir() / "lists";
    std::filesystem::create_directories(folder);
    const auto file = folder / "work.txt";
    const TXString path = NativePath::FromNative(file.string());
    WriteFileBytes(file, "earlier");
    // The first line alone, Kitchen U5 with its line break, takes 12 bytes, so a limit of 10 makes
    // the write fail midway. The 0 is the false of WriteWorkInfo, and the file that was there must
    // keep its old content.
    EXPECT_EQ(0, RunWithFileSizeLimit(10, [&] { return lists.WriteWorkInfo(path, tmpl); }));
    EXPECT_EQ("earlier", ReadFileBytes(file));
    EXPECT_EQ(1u, FolderSnapshot(folder).size()) << "no temporary is left";

    // The same lists write again after the failure, counter back at 1 and no entry lost. The foot
    // ends with a line break although the template has none there.
    ASSERT_TRUE(lists.WriteWorkInfo(path, tmpl));
    EXPECT_EQ("Kitchen U5\r\n1;PA;6\r\n2;PB;6\r\nend\r\n", ReadFileBytes(file));

    // The log is emptied because the failed write above may have left entries, and exactly one is
    // expected below.
    NCLogger::Instance().Clear();
    // The folder none does not exist, and the writer does not create it: it returns false and logs
    // one error naming the path.
    const TXString missing = NativePath::FromNative((folder / "none" / "cut.txt").string());
    EXPECT_FALSE(lists.WriteCuttingInfo(missing, tmpl));
    ASSERT_EQ(1, NCLogger::Instance().GetCount());
    EXPECT_EQ(("Cannot open file for writing:" + missing).bytes(), NCLogger::Instance().GetEntry(0).GetText().bytes());
    EXPECT_TRUE(NCLogger::Instance().GetEntry(0).IsError());
}

// The expected orders are those of starting at 0,0 and going on to the nearest hole left. From
// 10,0 the hole at 20,0 is 10 away and the one at 0,20 about 22, so 0,20 comes last. With equal
// distances, as for 0,10 and 10,0, the hole listed first goes first.
TEST_F(NCProgramListsTest, TravelOrder)
{
    const auto drill = [](double x, double y) {
        return std::make_unique<NCVertikaleBohrung>(x, y, 8, 10, "", 0, 0, "", false, "");
    };
    // Owns the drillings, since the list to be sorted holds plain pointers. They must live until
    // the text is built, so they are cleared at the start of the next call and not at the end of
    // this one.
    std::vector<std::unique_ptr<NCVertikaleBohrung>> owned;
    const auto order = [&](std::vector<std::pair<double, double>> points) {
        owned.clear();
        std::vector<NCBearbeitung*> list;
        for (auto [x, y] : points) {
            owned.push_back(drill(x, y));
            list.push_back(owned.back().get());
        }
        SortByTravel(list);
        std::string text;
        for (NCBearbeitung* m : list)
            text += std::to_string(int(m->GetX())) + "," + std::to_string(int(m->GetY())) + " ";
        return text;
    };
    EXPECT_EQ("10,0 50,0 100,0 ", order({{100, 0}, {10, 0}, {50, 0}}));
    EXPECT_EQ("0,10 10,0 ", order({{0, 10}, {10, 0}}));
    EXPECT_EQ("10,0 20,0 0,20 ", order({{0, 20}, {20, 0}, {10, 0}}));
    EXPECT_EQ("5,5 ", order({{5, 5}}));
    std::vector<NCBearbeitung*> none;
    // Nothing to compare here: an empty list just has to be accepted.
    SortByTravel(none);
}

// Counts the catalogue questions.
class CountingSearcher : public BestellNummerSearcher {
public:
    TXString FindOrderNumber(const TXString& id) const override
    {
        // The method is const, which is why the counter is mutable.
        ++asked;
        // An empty result tells the caller that the catalogue has no order number for this id.
        return id.EqualExact("KNOWN") ? TXString("ORD-1") : TXString();
    }
    mutable int asked = 0;
};

// Fills in the hook for placeholders of a particular kind with nothing, so the tests see the part
// placeholders by themselves.
class PartReplacer : public UnitPartIDReplacer {
public:
    using UnitPartIDReplacer::UnitPartIDReplacer;
    void ReplaceKindPlaceholders(TXString& /*text*/) override {}
};

TEST_F(NCProgramListsTest, PartPlaceholdersAndOrderNumbers)
{
    CountingSearcher catalogue;
    // A text that does not ask for the order number must not cost a look into the catalogue, so
    // the count stays 0.
    TXString text = "[?MATERIAL]";
    ReplaceMaterialAndOrderNumber(text, "KNOWN", "[?MATERIAL]", "[?MATERIALBESTELLNR]", catalogue);
    EXPECT_EQ("KNOWN", text.bytes());
    EXPECT_EQ(0, catalogue.asked);
    // The assignment inside the call yields text itself, so the function changes the variable that
    // is checked next.
    ReplaceMaterialAndOrderNumber(text = "[?MATERIAL]:[?MATERIALBESTELLNR]", "KNOWN", "[?MATERIAL]",
                                  "[?MATERIALBESTELLNR]", catalogue);
    EXPECT_EQ("KNOWN:ORD-1", text.bytes());
    // The catalogue does not know Oak and returns an empty text; the material name then stands in
    // for the order number.
    ReplaceMaterialAndOrderNumber(text = "[?MATERIAL]:[?MATERIALBESTELLNR]", "Oak", "[?MATERIAL]",
                                  "[?MATERIALBESTELLNR]", catalogue);
    EXPECT_EQ("Oak:Oak", text.bytes());

    auto ws = std::make_unique<NCWerkstueck>(600, 300, 19, NCPolyLineSegmentList(), "T\xFC" "r", "Out", "MAT", 3, 4,
                                             "EL", 1, "ER", 2, "EB", 3, "EF", 4, "OBJ-H", true, true, "", "", "", "",
                                             "", "Note", "U1", "P1");
    ws->SetDrehung(90);
    PartReplacer replacer(*ws, tmpl.MakeReplacerContext());
    text = "[?UNITID]/[?PARTID]/[?NAME]/[?WSSEITE]/[?DOFORMAT]/[?IS_FORMAT]/[?WSDREH]/[?KANTE_HINTEN]/"
           "[?ART_KANTE_O]/[?BEMERKUNG]/[?STAERKE]";
    replacer.ReplacePartPlaceholders(text);
    // Names have their umlauts spelled out, here as Tuer, and sizes and angles are printed with
    // two decimals.
    EXPECT_EQ("U1/P1/Tuer/B/3/Ja/90.00/3.00/EB/Note/19.00", text.bytes());
    // A value bringing a later name gets that name filled too, names inside or after other brackets are
    // found, and text that only looks like a name stays.
    auto odd = std::make_unique<NCWerkstueck>(600, 300, 19, NCPolyLineSegmentList(), "Side", "Out", "MAT", 3, 4,
                                              "EL", 1, "ER", 2, "EB", 3, "EF", 4, "OBJ-H", true, true, "", "", "",
                                              "", "", "[?STAERKE]", "<[?PARTID]>", "P1");
    PartReplacer oddReplacer(*odd, tmpl.MakeReplacerContext());
    // The placeholders are filled in a fixed order of names, not in the order of the text. The
    // unit id comes before the part id, so the [?PARTID] it brings in is still filled and gives
    // <P1>. The thickness comes before the remark, so the [?STAERKE] brought in by the remark
    // stays as it is.
    const struct {
        const char* text;
        const char* filled;
    } cases[] = {
        {"[?UNITID]", "<P1>"},
        {"[?BEMERKUNG]/[?UNITID]", "[?STAERKE]/<P1>"},
        {"[?X[?NAME]|[?[?PARTID]]|[?NAME", "[?XSide|[?P1]|[?NAME"},
        {"[?MATERIAL][?MATERIALBESTELLNR", "MAT[?MATERIALBESTELLNR"},
        {"[? NAME] [?name] [?NAME ] [?NAME]]", "[? NAME] [?name] [?NAME ] Side]"},
        {"no names", "no names"},
    };
    for (const auto& c : cases) {
        oddReplacer.ReplacePartPlaceholders(text = c.text);
        EXPECT_EQ(c.filled, text.bytes()) << c.text;
    }
    // A name behind many others is found all the same.
    std::string many;
    // Forty unknown names are put in front. They must stay unchanged and must not end the search
    // before [?PARTID] is reached.
    for (int i = 0; i < 40; ++i)
        many += "[?Q" + std::to_string(i) + "]";
    oddReplacer.ReplacePartPlaceholders(text = many + "[?PARTID]");
    EXPECT_EQ(many + "P1", text.bytes());

    // The end is left at its default, which shows as Nein, while the start and the outgoing radius
    // correction show as Ja.
    NCInsertionData plunge;
    plunge.startsInside = true;
    plunge.insertedLengthStart = 12.5;
    plunge.radiusCorrectionOut = true;
    text = "[?EINGESETZTSTART] [?EINSETZTMASSSTART] [?EINGESETZTENDE] [?AUSGESETZTRADIUSKORREKTUR]";
    ReplacePlungePlaceholders(text, plunge);
    EXPECT_EQ("Ja 12.50 Nein Ja", text.bytes());
}

// A routing has a stopped end when it starts or ends inside the piece. The last case sets the
// lengths, plunges, distances and corrections without either of these and must not count as
// stopped.
TEST_F(NCProgramListsTest, StoppedEndRecord)
{
    const StoppedEndOptions fresh;
    EXPECT_FALSE(fresh.HasStoppedEnd());
    // Both radius corrections are on in a new record, so a test that wants Nein for them has to
    // switch them off.
    EXPECT_TRUE(fresh.radiusCorrectionIn && fresh.radiusCorrectionOut);

    // Starts from a new record and changes what the case names. The lambdas passed in capture
    // nothing, which lets them convert to a plain function pointer.
    const auto with = [](void (*change)(StoppedEndOptions&)) {
        StoppedEndOptions o;
        change(o);
        return o;
    };
    const struct {
        StoppedEndOptions record;
        bool stopped;
    } cases[] = {
        {with([](StoppedEndOptions& o) { o.startsInside = true; }), true},
        {with([](StoppedEndOptions& o) { o.endsInside = true; }), true},
        {with([](StoppedEndOptions& o) { o.startsInside = o.endsInside = true; }), true},
        {with([](StoppedEndOptions& o) {
             o.insertedLengthStart = 12;
             o.insertedLengthEnd = 8;
             o.plungeIn = o.plungeOut = true;
             o.plungeDistance = 3;
             o.plungeOutDistance = 4;
             o.radiusCorrectionIn = o.radiusCorrectionOut = false;
         }),
         false},
    };
    const TXString all = "[?EINGESETZTSTART] [?EINSETZTMASSSTART] [?EINGESETZTENDE] [?EINSETZTMASSENDE] "
                         "[?EINGESETZTEINTAUCHEN] [?EINGESETZTABSTAND] [?EINGESETZTRADIUSKORREKTUR] "
                         "[?AUSGESETZTAUSTAUCHEN] [?AUSGESETZTABSTAND] [?AUSGESETZTRADIUSKORREKTUR]";
    for (size_t i = 0; i < std::size(cases); ++i) {
        // A field forgotten when copying would show up as a different answer or a different filled
        // text.
        const StoppedEndOptions copy = cases[i].record;
        EXPECT_EQ(cases[i].stopped, cases[i].record.HasStoppedEnd()) << i;
        EXPECT_EQ(cases[i].stopped, copy.HasStoppedEnd()) << i;
        TXString original = all, copied = all;
        ReplacePlungePlaceholders(original, cases[i].record);
        ReplacePlungePlaceholders(copied, copy);
        EXPECT_EQ(original.bytes(), copied.bytes()) << i;
        // Two texts left unfilled would be equal as well, so the check for a remaining placeholder
        // gives the comparison above its meaning.
        EXPECT_EQ(TXString::npos, copied.FindExact("[?")) << i;
    }
    TXString text = all;
    ReplacePlungePlaceholders(text, cases[3].record);
    // The lengths 12.00 and 8.00 are printed although both ends are answered with Nein: the values
    // do not depend on the switches beside them.
    EXPECT_EQ("Nein 12.00 Nein 8.00 Ja 3.00 Nein Ja 4.00 Nein", text.bytes());
}

TEST_F(NCProgramListsTest, UmlautsAreSpelledOut)
{
    // The first two rows give the same spelling from two sets of byte values that share no byte,
    // so the function needs no hint about which set a text uses.
    const struct {
        const char* text;
        const char* spelled;
    } cases[] = {
        {"\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xAD", "AeOeUeaeoeuessEur"},
        {"\x80\x85\x86\x8A\x9A\x9F\xA7\xDB", "AeOeUeaeoeuessEur"},
        {"plain", "plain"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.spelled, ReplaceUmlauts(c.text).bytes()) << c.text;
}

TEST_F(NCProgramListsTest, FileNamePlaceholders)
{
    // The extension starts at the last dot of the path, but a dot that opens the name, as in
    // .profile, starts none. A base folder that does not contain the file leaves
    // [?RELATIVEFILENAME] as the full path. The base is compared ignoring case, and its last
    // separator may be missing. A bare file name has neither folder nor drive.
    const struct {
        const char* path;
        const char* base;
        const char* text;
        const char* filled;
    } cases[] = {
        {"C:\\NC\\Teil.1\\P0001", "", "[?FILENAMENOEXTENSION]|[?FILEEXTENSIONONLY]|[?FILE]",
         "C:\\NC\\Teil|.1\\P0001|Teil"},
        {"C:\\Export\\Job\\P0001.mpr", "C:\\Export\\",
         "[?RELATIVEFILENAME]|[?RELATIVEFILEPATH]|[?FILEPATH]|[?FILEDRIVE]|[?PUREFILEEXTENSIONONLY]",
         "Job\\P0001.mpr|Job|\\Export\\Job|C:|mpr"},
        {"C:\\Export\\Job\\P0001.mpr", "D:\\Other\\", "[?RELATIVEFILENAME]|[?RELATIVEFILEPATH]",
         "C:\\Export\\Job\\P0001.mpr|\\Export\\Job"},
        // The export formats pass their folder without its last separator.
        {"C:\\Export\\Job\\P0001.mpr", "c:\\export", "[?RELATIVEFILENAME]|[?RELATIVEFILEPATH]", "Job\\P0001.mpr|Job"},
        {"P0001.mpr", "", "[?FILEPATH]|[?FILEWITHEXTENSION]|[?FILEDRIVE]", "|P0001.mpr|"},
        {".profile", "", "[?FILE]|[?FILEEXTENSIONONLY]", ".profile|"},
    };
    for (const auto& c : cases) {
        TXString text = c.text;
        ReplaceFileNamePlaceholders(text, "", c.path, c.base);
        EXPECT_EQ(c.filled, text.bytes()) << c.path;
    }
    // The second argument is put in front of the placeholder names: with OUTPUT, [?OUTPUTFILE] is
    // filled, while [?FILE] and [?CNCFILE] stay for other calls.
    TXString text = "[?OUTPUTFILE] [?FILE] [?CNCFILE]";
    ReplaceFileNamePlaceholders(text, "OUTPUT", "C:\\L\\work.txt", "");
    EXPECT_EQ("work [?FILE] [?CNCFILE]", text.bytes());
    // The suffix -h goes in either case; other endings such as -X belong to the id and stay.
    EXPECT_EQ("OBJ", StripVariantSuffix("OBJ-h").bytes());
    EXPECT_EQ("OBJ-X", StripVariantSuffix("OBJ-X").bytes());
}

// A confirmed export dialog with the choices the test sets.
class FakeExportDialog : public AbstractNCExportDialog {
public:
    bool Run() override { return true; }
    bool IsDeriridExport() override { return false; }
    TXString GetExportFolder() override { return "C:\\Export\\"; }
    TXString GetFileName() override { return fileName; }
    int32_t GetExportKind() override { return 2; }
    bool IsFormattingOverridden() override { return overridden; }
    bool IsFormattingAllParts() override { return allParts; }
    bool IsFormattingSeparate() override { return separate; }
    void GetSelectedUnits(std::vector<NCUnitEntry>& units) override { units.push_back({"Unit-1", 2}); }
    void GetUnitInstances(NCUnitInstanceCounts& counts) override { counts.Add("Unit-1", 2); }
    double GetAddLength() override { return 1; }
    double GetAddWidth() override { return 2; }
    bool IgnorePartsWithoutRoutings() override { return false; }
    double GetMinPartWidth() override { return widthLimit; }
    double GetMinPartLength() override { return lengthLimit; }
    bool CreateWorkList() override { return true; }
    bool CreateCuttingInfo() override { return createCuttingInfo; }
    // Returned by reference, like the flags, variables and template info, so the dialog must
    // outlive whoever holds on to the result.
    const NCExportFormatList& GetExportFormats() override { return formats; }
    bool OpenExportFolder() override { return false; }
    // Answers true throughout; whether the record takes it over depends on createCuttingInfo.
    bool CumulateCuttingInfo() override { return true; }
    int16_t GetAmount() override { return 4; }
    const RoutingOutputFlags& GetRoutingOutputSettings() override { return flags; }
    const NCGenericVariables& GetGenericVariables() override { return variables; }
    bool DeletePartLayoutLayers() override { return false; }
    NCTextPairList GetTemplateSettings() override { return NCTextPairList(); }
    TXString GetExportName() override { return fileName; }
    int32_t GetFolderStrategy() override { return 1; }
    int32_t GetFormattingFolderStrategy() override { return 0; }
    TXString GetLayerPrefix() override { return "NC-"; }
    const NCTemplateInfo& GetTemplateInfo() override { return info; }
    bool UseJointing() override { return false; }
    double GetJointingAdd() override { return 0; }
    bool MainSideFinishedSize() override { return false; }
    bool OppositeSideFinishedSize() override { return false; }
    double GetPolyLinePrecision() override { return 0.001; }

    // Serves as file name and as export name. Left empty, it makes the record fall back on Units.
    TXString fileName;
    bool overridden = true;
    bool allParts = true;
    bool separate = true;
    bool createCuttingInfo = true;
    // A limit of 0 lets parts of any size pass.
    double widthLimit = 0;
    double lengthLimit = 0;
    NCExportFormatList formats;
    RoutingOutputFlags flags;
    NCGenericVariables variables;
    NCTemplateInfo info;
};

TEST_F(NCProgramListsTest, ExportRecordFromTheDialog)
{
    FakeExportDialog dialog;
    dialog.flags.Set(NCMachiningSwitches::kSaw, false);
    dialog.info.templateName = "Machine";
    NCExportSettings record(dialog);
    // The mode follows from three switches: 0 if formatting is not overridden, otherwise 3 for
    // separate programs, 1 for formatting the parts, 2 for neither. Separate outranks the parts
    // switch, so both on give 3 here.
    EXPECT_EQ(3, record.formattingMode);
    EXPECT_EQ("Units", record.exportName.bytes());
    EXPECT_TRUE(record.cumulateCuttingInfo);
    EXPECT_EQ(4, record.amount);
    EXPECT_EQ("Machine", record.templateInfo.templateName.bytes());
    EXPECT_FALSE(record.switches.IsOn(NCMachiningSwitches::kSaw));
    // The dialog counted Unit-1; the lookup ignores case.
    EXPECT_EQ(2, record.unitInstances.GetCount("unit-1"));
    ASSERT_EQ(1u, record.chosenUnits.size());

    dialog.separate = false;
    dialog.createCuttingInfo = false;
    dialog.fileName = "Kitchen";
    // Filling a record that was already in use must replace the earlier answers, not just add to
    // them.
    record.FillFromDialog(dialog);
    EXPECT_EQ(1, record.formattingMode);
    // The dialog still answers true for cumulating, but without cutting info there is nothing to
    // cumulate, so the record says false.
    EXPECT_FALSE(record.cumulateCuttingInfo);
    EXPECT_EQ("Kitchen", record.exportName.bytes());
    dialog.allParts = false;
    EXPECT_EQ(2, NCExportSettings(dialog).formattingMode);
    // Separate programs format the parts even with the output switch off: the last switch on decides.
    dialog.separate = true;
    EXPECT_EQ(3, NCExportSettings(dialog).formattingMode);
    // With the override off, the other two switches have no effect and the mode is 0.
    dialog.overridden = false;
    dialog.allParts = dialog.separate = true;
    EXPECT_EQ(0, NCExportSettings(dialog).formattingMode);

    // A record made without a dialog has its own default name, MultiExport, not the Units used for
    // an empty dialog name.
    const NCExportSettings plain;
    EXPECT_EQ("MultiExport", plain.exportName.bytes());
    EXPECT_EQ(1, plain.amount);
    const NCExportSettings copy = record;
    EXPECT_EQ("NC-", copy.layerPrefix.bytes());

    auto part = Board("OBJ", "U", "P", 600);
    // The board is 600 long and 300 wide. A part exactly at the limits still passes, one unit more
    // on the width stops it, and a single limit missed is enough.
    const struct {
        double width;
        double length;
        bool passes;
    } limits[] = {{0, 700, false}, {300, 600, true}, {301, 0, false}, {0, 0, true}};
    for (const auto& l : limits) {
        dialog.widthLimit = l.width;
        dialog.lengthLimit = l.length;
        record.FillFromDialog(dialog);
        EXPECT_EQ(l.passes, part->IsExportable(&record)) << l.width << " " << l.length;
    }
}

} // namespace
