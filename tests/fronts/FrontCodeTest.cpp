// Front code: the writer's groups, the reader's grammar, round trips and the unit's tree built from its code.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <cstdlib>
#include <vector>
#include <sstream>
#include <set>
#include <utility>
#include <vector>

#include "FrontTreeFixture.h"
#include "database/catalogue/FrontCodeText.h"
#include "fronts/division/FrontFileParser.h"
#include "fronts/division/FrontSymbolTable.h"
#include "model/partlists/ExportPartList.h"
#include "model/records/UnitCounts.h"

namespace {

class FrontCodeTest : public FrontTreeFixture {
protected:
    // Reads the code under a fresh root owned by the model; answers the node count.
    int32_t Read(const std::string& code, int32_t mode = 0, bool renumber = false, bool attach = true)
    {
        FrontNode* root = MakeRoot(1000, 800, 'V');
        FrontFileParser parser(code.c_str(), &Fittings(), unit.get());
        const int32_t n = parser.Parse(root, false, 1.0, mode, renumber, attach, false);
        error = parser.HadError();
        maxId = parser.GetMaxId();
        return n;
    }
    std::string Write()
    {
        TXString text;
        Model()->GetRootNode()->WriteFrontCode(text, unit.get());
        return text.bytes();
    }
    FrontNode* Root() { return Model()->GetRootNode(); }
    FrontNode* Child(int i)
    {
        FrontNode* c = Root()->GetFirstChild();
        while (c && i-- > 0)
            c = c->GetNextSibling();
        return c;
    }
    bool FoundInLogs(const char* name)
    {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(userDir()))
            if (entry.path().filename() == name)
                return true;
        return false;
    }
    bool error = false;
    int32_t maxId = 0;
};

const char* const kTwoChildren = "V mm rm RW RW [1 'a'] 300 B (19 : 16) [2 'b'] 400";

}  // namespace

TEST_F(FrontCodeTest, SymbolTableFindsSynonymsInAnyCase)
{
    FrontSymbolTable table;
    table.Fill();
    table.Sort();
    EXPECT_EQ(table.GetCount(), 124);
    const std::pair<const char*, int16_t> cases[] = {
        {"RWd", 84}, {"RWD", 84}, {"links", 25}, {"LINKS", 25}, {"li", 25}, {"Ho", 32}, {"H", 32},
        {"k", 77}, {"Rest", 24}, {";", 41}, {"=", 47}, {"AbG", 87}, {"N", 200}, {"G", 200},
        {"aufschlagend", 22}, {"fm", 106}, {"gz", 91}};
    for (const auto& [word, code] : cases)
        EXPECT_EQ(table.Lookup(word), code) << word;
}

TEST_F(FrontCodeTest, NumbersNeverUseAnExponent)
{
    EXPECT_EQ(FrontCodeNumber(1e-05), "0.00001");
    EXPECT_EQ(FrontCodeNumber(1e+06), "1000000");
    EXPECT_EQ(FrontCodeNumber(1234567), "1234570");
    EXPECT_EQ(FrontCodeNumber(-2.5e-07), "-0.00000025");
    EXPECT_EQ(FrontCodeNumber(300), "300");
    EXPECT_EQ(FrontCodeNumber(-0.0), "0");
    const FrontCodeLengths mm(1.0, 25.4);
    EXPECT_EQ(mm.ToMillimetres(0.000005), 0.0);
    EXPECT_EQ(FrontCodeNumber(mm.ToMillimetres(0.00001)), "0.00001");
    // Codes already stored with an exponent still read as one number.
    Read("V mm rm RW RW AKV 1e-05 AKH 2E+3 [1 'a'] 100");
    ASSERT_NE(Child(0), nullptr);
    EXPECT_DOUBLE_EQ(Child(0)->GetAKV(), 0.00001);
    EXPECT_DOUBLE_EQ(Child(0)->GetAKH(), 2000);
}

TEST_F(FrontCodeTest, ReaderBuildsTheTwoChildExample)
{
    EXPECT_EQ(Read(kTwoChildren), 2);
    ASSERT_FALSE(error);
    EXPECT_EQ(Root()->GetOrientation(), 'V');
    ASSERT_EQ(Root()->GetChildCount(), 2);
    FrontNode* a = Child(0);
    FrontNode* b = Child(1);
    EXPECT_EQ(a->GetId(), 1);
    EXPECT_EQ(b->GetId(), 2);
    EXPECT_STREQ(a->GetSizeText(), "300");
    EXPECT_STREQ(b->GetSizeText(), "400");
    EXPECT_EQ(b->GetKindLetter(), 'M');
    EXPECT_EQ(b->GetDividerSideValue(), 19);
    EXPECT_EQ(b->GetThickness(), 16);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(b->GetDivisionValue(i), 8);
        EXPECT_EQ(b->GetDivisionCode(i), 'r');
    }
    EXPECT_EQ(a->GetDividerSideValue(), 19);
    EXPECT_EQ(maxId, 2);
}

TEST_F(FrontCodeTest, WriterWritesTheTwoChildCodeByteForByte)
{
    Read(kTwoChildren);
    const std::string child1 = " RW RW AKV 0 AKH 0 KBO1 KBU1 SOCK1 LR1  [1 'a'] 300 [ 0 x 0 x 0 x 0 x 0 x 0 x 0 x  ] ";
    const std::string divider = "B <-1> (19 : 16 0 R S AbS AbS AbS AbS  0)";
    const std::string child2 = " RW RW AKV 0 AKH 0 KBO1 KBU1 SOCK1 LR1  [2 'b'] 400 [ 8 r 8 r 8 r 8 r 8 r 8 r 8 r  ] ";
    EXPECT_EQ(Write(), "V mm rm " + child1 + divider + child2);
}

TEST_F(FrontCodeTest, RenumberingAndIdsThatCannotStand)
{
    Read(kTwoChildren, 0, true);
    EXPECT_EQ(Child(0)->GetId(), 1);
    EXPECT_EQ(Child(1)->GetId(), 2);
    EXPECT_EQ(Child(0)->GetCodeId(), 1);
    // An id 0 switches renumbering on for the rest; a repeated or second-leaf id takes the next free one.
    Read("V mm rm [5 'a'] 100 : RW [0 'b'] 100 : RW [9 'c'] 100");
    EXPECT_EQ(Child(0)->GetId(), 5);
    EXPECT_EQ(Child(1)->GetId(), 6);
    EXPECT_EQ(Child(2)->GetId(), 7);
    Read("V mm rm [4 'a'] 100 : RW [4 'b'] 100 : RW [987654321 'c'] 100 : RW [-3 'd'] 100 : RW [2 'e'] 100");
    EXPECT_EQ(Child(0)->GetId(), 4);
    EXPECT_EQ(Child(1)->GetId(), 5);
    EXPECT_EQ(Child(2)->GetId(), 6);
    EXPECT_EQ(Child(3)->GetId(), 7);
    EXPECT_EQ(Child(4)->GetId(), 2);
}

TEST_F(FrontCodeTest, ChildHeaderWordsAndDividerKinds)
{
    struct Case {
        const char* words;
        bool element, rwnf;
    } cases[] = {{"", true, true}, {"RW", true, false}, {"RW0", false, false}, {"RWNF", false, true}};
    for (const Case& c : cases) {
        Read(std::string("V mm rm ") + c.words + " [1 'a'] 100");
        EXPECT_EQ(Child(0)->GetElementFlag(), c.element) << c.words;
        EXPECT_EQ(Child(0)->GetRWNFFlag(), c.rwnf) << c.words;
    }
    for (const char orientation : {'H', 'V'}) {
        Read(std::string(1, orientation) + " mm rm [1 'a'] 100 K RW [2 'b'] 100 TR 5 6 RW [3 'c'] 100 E <-1> RW [4 'd'] "
                                           "100 D RW [5 'e'] 100 B RW [6 'f'] 100");
        const char expected[] = {'K', 'K', 'E', 'D', 'F'};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Child(i + 1)->GetKindLetter(), orientation == 'H' ? expected[i] : 'M') << orientation << i;
        EXPECT_TRUE(Child(2)->GetTRFlag());
        EXPECT_EQ(Child(2)->GetTRValue(2), 6);
    }
}

TEST_F(FrontCodeTest, NValueDefaultsToTheUsableDepth)
{
    Read("H mm rm [1 'a'] 100 B (19 : 16 3 N 0.05) [2 'b'] 100");
    const double back = unit->HasBack() ? unit->GetBackDepthAllowance() : 0.0;
    EXPECT_TRUE(Child(1)->GetNFlag());
    EXPECT_DOUBLE_EQ(Child(1)->GetNValue(), unit->GetDepth() - back - 19 - 3);
    Read("H mm rm [1 'a'] 100 B (19 : 16 3 N 250) [2 'b'] 100");
    EXPECT_EQ(Child(1)->GetNValue(), 250);
}

TEST_F(FrontCodeTest, ElementsReadAsTheTableSays)
{
    // Older words; a handle read mirrored; six gaps set all five to the last.
    Read("V mm rm [1 'a'] 100 (T aufschlagend NDP (19 0 0 0) 1 re 1 2 3 4 5 6 \"G1\" 0 re 30 mi 40 bod0 0 )", 1);
    ASSERT_FALSE(error);
    const FrontElement& door = Child(0)->GetDoor();
    EXPECT_EQ(door.GetTypeCode(), 'a');
    EXPECT_EQ(door.GetHingeSide(), 'l');
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(door.GetGap(i), 6);
    EXPECT_STREQ(door.GetHandleName(), "G1");
    EXPECT_EQ(door.GetHandleHorizontalLetter(0), 'l');
    EXPECT_EQ(door.GetHandleVerticalLetter(0), 'm');
    EXPECT_EQ(door.GetHandleHorizontalOffset(0), 30);
    EXPECT_EQ(door.GetHandleCount(), 1);
    // A door word at the end of the text leaves the defaults.
    Read("V mm rm [1 'a'] 100 (T");
    EXPECT_EQ(Child(0)->GetDoor().GetState(), 1);
    EXPECT_EQ(Child(0)->GetDoor().GetSecondCode(), 2);
    Read("V Ho mm fm 1 2 3 4 5 [1 'a'] 100");
    EXPECT_EQ(Root()->GetOrientation(), 'H');
    EXPECT_TRUE(Root()->GetFrontDimensionFlag());
    EXPECT_EQ(Root()->GetFrontGap(4), 5);
    Read("V mm rm [1 'a'] 100 (S gz [1 0 1 'x' 'y'] )");
    EXPECT_EQ(Child(0)->GetDrawer().GetTypeCode(), 'g');
    EXPECT_STREQ(Child(0)->GetDrawerText2(), "y");
}

// A drawer box's first SZ value is its distance below the board above or, written negative, the box's own
// height; the runner's default position (the SF block's last value) is half that height. Both write back as read.
TEST_F(FrontCodeTest, DrawerBoxSZReadsARecessOrAFixedHeight)
{
    struct Case {
        const char* block;
        bool fixed;
        double alternative;
        double values[6];
        double sf6;
        const char* written;
    };
    const Case cases[] = {
        {"SZ -120 1 2 3 4 5 SFN", true, 120, {0, 1, 2, 3, 4, 5}, 60, "SZ -120 1 2 3 4 5 SFN "},
        {"SZ 15 1 2 SFN", false, 0, {15, 1, 2, 0, 0, 0}, 0, "SZ 15 1 2 0 0 0 SFN "},
        {"SZ -80 SFN", true, 80, {0, 0, 0, 0, 0, 0}, 40, "SZ -80 0 0 0 0 0 SFN "},
        {"SZ 0 7 SFN", false, 0, {0, 7, 0, 0, 0, 0}, 0, "SZ 0 7 0 0 0 0 SFN "},
    };
    for (const Case& c : cases) {
        Read(std::string("V mm rm [1 'a'] 300 (S gz ") + c.block + " )");
        ASSERT_FALSE(error) << c.block;
        const FrontNode* drawer = Child(0);
        ASSERT_NE(nullptr, drawer) << c.block;
        EXPECT_EQ(c.fixed, drawer->GetSZNegativeFlag()) << c.block;
        EXPECT_EQ(c.alternative, drawer->GetSZAlternativeValue()) << c.block;
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(c.values[i - 1], drawer->GetSZValue(i)) << c.block << " value " << i;
        EXPECT_EQ(c.sf6, drawer->GetSFValue(6)) << c.block;
        const std::string written = Write();
        EXPECT_NE(std::string::npos, written.find(c.written)) << c.block << ": " << written;
    }
}

TEST_F(FrontCodeTest, RefusedCodeBuildsNothingAndReports)
{
    ExpectDefaultAnswers();
    Fittings().Add(Record(kCodeFAUF, 77, 'l', 13));
    EXPECT_EQ(Read("V mm rm [1 'a'] 100 (T 1 BT [1] 2 \"H\" 2 ) : RW [2 'b'] 100 Rest"), 0);
    EXPECT_TRUE(error);
    EXPECT_EQ(Root()->GetChildCount(), 0);
    EXPECT_EQ(Root()->GetFirstChild(), nullptr);
    EXPECT_EQ(Fittings().GetCount(), 1);
    EXPECT_EQ(maxId, 0);
    ASSERT_FALSE(alerts().Records().empty());
    EXPECT_NE(alerts().Records().back().text.bytes().find("front design code is corrupted"), std::string::npos);
    EXPECT_TRUE(FoundInLogs("fa-code-debug.txt"));
    EXPECT_TRUE(FoundInLogs("LWFrontError.txt"));
}

TEST_F(FrontCodeTest, DeepNestingAndALateOrientationAreRefused)
{
    ExpectDefaultAnswers();
    Read("V mm rm RW [1 'a'] 100 K RW [2 'b'] 100 H");
    EXPECT_TRUE(error);
    EXPECT_EQ(Root()->GetFirstChild(), nullptr);
    std::string code;
    for (int i = 0; i < 150; ++i)
        code += "V mm rm [" + std::to_string(i + 1) + " 'n'] 100 [ 0 x ] (";
    Read(code);
    EXPECT_TRUE(error);
    EXPECT_EQ(Root()->GetFirstChild(), nullptr);
}

// Siblings side by side: "V mm rm [1 'f'] 1 : RW [2 'f'] 1 ...".
std::string SiblingCode(int count)
{
    std::string code = "V mm rm";
    for (int i = 1; i <= count; ++i)
        code += (i == 1 ? " [" : " : RW [") + std::to_string(i) + " 'f'] 1";
    return code;
}

// A node holds at most kMaxChildren children, as many as its 16-bit count holds: one more refuses the
// code with its reason, and the unit keeps its code; children read after those a node has count too.
TEST_F(FrontCodeTest, ChildrenBeyondTheBoundRefuseTheCode)
{
    ExpectDefaultAnswers();
    constexpr int kMax = FrontNode::kMaxChildren;
    const TXString over(SiblingCode(kMax + 1));
    Model()->SetFrontCode(over, false);
    FrontNode* root = Model()->RebuildFrontTree(nullptr, false, true, 0);
    EXPECT_TRUE(Model()->IsFrontCodeRefused());
    EXPECT_EQ(root->GetChildCount(), 0);
    EXPECT_EQ(root->GetFirstChild(), nullptr);
    Model()->StoreTreeAsFrontCode();
    EXPECT_EQ(unit->GetFrontCode(), over);
    ASSERT_FALSE(alerts().Records().empty());
    const std::string advice = alerts().Records().back().advice.bytes();
    EXPECT_NE(alerts().Records().back().text.bytes().find("front design code is corrupted"), std::string::npos);
    EXPECT_NE(advice.find("more than " + std::to_string(kMax) + " parts"), std::string::npos) << advice;

    const TXString full(SiblingCode(kMax));
    Model()->SetFrontCode(full, false);
    root = Model()->RebuildFrontTree(nullptr, false, true, 0);
    EXPECT_FALSE(Model()->IsFrontCodeRefused());
    EXPECT_EQ(root->GetChildCount(), kMax);
    EXPECT_EQ(root->GetLastChild()->GetId(), kMax);
    EXPECT_EQ(root->AddChild("1", nullptr), nullptr);

    // A node one short of the bound takes one child of a code, not two.
    for (const auto& [code, read] : {std::pair{"V mm rm [1 'a'] 1", 1}, {"V mm rm [1 'a'] 1 : RW [2 'b'] 1", 0}}) {
        FrontNode* node = MakeRoot(1000, 800, 'V');
        FrontNode* last = nullptr;
        for (int i = 0; i < kMax - 1; ++i)
            last = node->AddChildAfter(last, "1");
        FrontFileParser parser(code, &Fittings(), unit.get());
        EXPECT_EQ(parser.Parse(node, false, 1.0, 0, true, true, false), read) << code;
        EXPECT_EQ(parser.HadError(), read == 0) << code;
        EXPECT_EQ(node->GetChildCount(), kMax - 1 + read) << code;
        EXPECT_EQ(node->CountChildren(), kMax - 1 + read) << code;
    }
}

// A drawer's front material is a catalogue number or a name of the user's own; the code after it (the
// drawer's frame, the next part) reads on either way, and the written code gives the group back.
TEST_F(FrontCodeTest, ADrawersFrontMaterialByNumberOrName)
{
    ExpectDefaultAnswers();
    const struct {
        const char* group;
        int32_t id;
        const char* name;
    } cases[] = {
        {"<46>", 46, ""},
        {"<'own'>", ConstructionGroupRef::kUserNamed, "own"},
        {"<'Oak veneer'>", ConstructionGroupRef::kUserNamed, "Oak veneer"},
    };
    for (const auto& c : cases) {
        const std::string code =
            std::string("V mm rm [1 'a'] 1 ( S3S ") + c.group + " ) : V mm rm [2 'b'] 1";
        unit = std::make_unique<CabinetUnit>();
        unit->SetFaceFrameKind('N');
        EXPECT_EQ(Read(code), 3) << code;
        EXPECT_FALSE(error) << code;
        ASSERT_NE(Child(1), nullptr) << code;
        EXPECT_EQ(Child(1)->GetId(), 2) << code;
        const ConstructionGroupRef& front = Child(0)->GetDrawer().GetFrontMaterial();
        EXPECT_EQ(front.GetId(), c.id) << code;
        if (*c.name) {
            EXPECT_EQ(front.GetName().bytes(), c.name) << code;
        }
        const std::string written = Write();
        EXPECT_NE(written.find(std::string(" ") + c.group + " "), std::string::npos) << written;
    }
}

TEST_F(FrontCodeTest, RoundTripOfEveryGroup)
{
    ExpectDefaultAnswers();
    const std::string rich =
        "H mm lfm 1 2 3 4 5 RW0 RWT AKV 3 AKH 4 KBO0 KBU1 SOCK0 LR1 [1 'lower'] 400 BT 13 \"rail\" 1 0 LIEF \"sup\" "
        "\"ord\" 5 6 "
        "( S4G zs TO HS UDP [1 0 1 'p' 'q'] (18 3 2) 1 1 2 3 4 5 SB 5 1 2 L 3 4 5 6 7 SR 1 2 3 4 SV 5 6 7 8 "
        "SZ -9 1 2 3 4 5 SFN 1 2 3 4 5 6 BT 1 \"run\" \"a1\" \"a2\" \"a3\" AUZA \"acc\" LIEF \"s\" \"o\" \"d1\" \"d2\" "
        "\"d3\" \"d4\" BT 16 f \"pin\" 2 0 bba \"32 0\" 10 11 -20 30 <46> RT 1 F \"st\" \"fi\" \"alt\" 0 \"fb\" \"bb\" "
        "\"ra\" \"ex\" \"dv\" \"mr\" <44> <45> <'own'> <7> <8> <9> <10> 60 20 2 55 18 RP 1 2 3 4 FT <46> 5 6 19 FP 1 "
        "2 3 4 ST <47> 30 10 2 3 (1 2 3 4 5) (6 7 8 9) (1 2 3 4 5 6 7 8) \"Griff\" 0 li 40 ob 30 bod1 900 90 re 10 un "
        "5 bod0 0 ) "
        "FF 1 2 3 E [1 2 3 40] <2> (19 : 16 5 N 300 G AbD AbB AbGl AbGr 7) RW RWd [2 'upper'] 400 BT 0 l \"con\" 2 "
        "0 LIEF \"s\" \"o\" bba \"50 0\" 0 "
        "[ 1 u 2 u 3 u 4 u 5 u 6 u 7 u ] ( FSYM \"fo\" \"fi\" \"sym\" 1 2 0 4 5 6 2 0 "
        "TP ba 3 NDP (19 90 0 2) 2 re 1 2 3 4 5 BT [2] 2 \"hinge\" 3 LIEF \"s\" \"o\" 4 bba \"100 0 -100\" t32 0 "
        "BTr [2] 2 \"hinge\" 3 LIEF \"s\" \"o\" 4 bba \"100 0 -100\" t32 1 BT [2] 33 \"clip\" 4 LIEF \"s\" \"o\" \"cb\" "
        "\"cbo\" n 4 \"1 2 3 4\" <3> RT -3 H \"\" \"\" \"\" 1 \"\" \"\" \"\" \"\" \"\" \"\" <15> <33> <-1> <-1> <-1> "
        "<-1> <-1> 0 0 0 0 0 \"Bar\" 0 mi 50 mi 0 bod0 0 grl 1 5 \"rt\" \"rn\" 0 mi 50 mi 0 bod0 0 grl 1 5 \"rt\" "
        "\"rn\" LOKPr \"box\" 0 au 20 ob 40 bod0 0 LIEF \"ls\" \"lo\" LKKA 1 0 \"t4\" \"d1\" \"t5\" \"d3\" \"t1\" "
        "\"d2\" LKES \"ins\" \"io\" LKST \"bolt\" \"bo\" 300 400 \"a2\" \"e1\" \"t3\" \"e2\" \"a3\" \"e3\" \"t2\" "
        "\"e4\" 3 4 )";
    Read(rich);
    ASSERT_FALSE(error);
    // The framed drawer front's values after FT (two frame values and the thickness) and FP (the panel's).
    const FrontElement& framed = Child(0)->GetDrawer();
    EXPECT_EQ(5, framed.GetFrameValueE());
    EXPECT_EQ(6, framed.GetFrameValueF());
    EXPECT_EQ(19, framed.GetThickness());
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(i - 3, framed.GetPanelValue(i)) << i;
    const std::string first = Write();
    const FittingList firstList = Fittings();
    EXPECT_EQ(firstList.GetCount(), 10);

    // A fresh unit reads the written code and writes it again.
    unit = std::make_unique<CabinetUnit>();
    unit->SetFaceFrameKind('N');
    Read(first);
    ASSERT_FALSE(error) << first;
    EXPECT_EQ(Write(), first);
    ASSERT_EQ(Fittings().GetCount(), firstList.GetCount());
    FittingList copy = firstList;
    // The runner's front fixture is not in the catalogue: the first read empties it, so the second builds
    // no combined text from it.
    EXPECT_EQ("", copy.GetAt(1)->GetSecondAccessoryId().bytes());
    copy.GetAt(1)->SetCombinedText(Fittings().GetAt(1)->GetCombinedText());
    for (int16_t i = 0; i < Fittings().GetCount(); ++i)
        EXPECT_EQ(std::memcmp(Fittings().GetAt(i)->Bytes(), copy.GetAt(i)->Bytes(), FittingRecord::kRecordSize), 0)
            << i;
    // Handles, rail, lock and symbol arrived.
    const FrontElement& door = Child(1)->GetDoor();
    EXPECT_TRUE(door.GetHandleRailFlag());
    EXPECT_EQ(door.GetHandleCount(), 2);
    EXPECT_NE(first.find("grl 1 5 \"rt\" \"rn\" 0 mi"), std::string::npos);
    // The rail's two handles write slot 2 twice; the second-leaf lock finds its insert and bolt.
    size_t rails = 0;
    for (size_t at = first.find("grl 1 5 "); at != std::string::npos; at = first.find("grl 1 5 ", at + 1))
        ++rails;
    EXPECT_EQ(rails, 2u);
    EXPECT_NE(first.find(" LOKPr \"box\""), std::string::npos);
    EXPECT_NE(first.find(" LKES \"ins\" \"io\" "), std::string::npos);
    EXPECT_NE(first.find(" LKST \"bolt\" \"bo\" 300 400 "), std::string::npos);
    EXPECT_EQ(Child(1)->GetSymbol().GetSymbolName(), TXString("sym"));
    EXPECT_NE(Fittings().Find(kCodeSHST, 2 + kSecondLeafIdOffset, ' ', 38), nullptr);
    EXPECT_EQ(Child(0)->GetDrawer().GetTypeCode(), 'z');
    EXPECT_NE(first.find(" S4G zs "), std::string::npos);
}

// A door read new from front code (a design, a favourite, a pasted segment) hangs on the hinge count of its
// height once laid out, whatever height the door it was written from had (a design's own ids name that
// door); its plates follow. A door whose records the list holds keeps them: the count the user set.
// An insertable's symbol group: folder, file, name, then the insets, whether it has a back (the whole
// part of the number, nonzero), the three least sizes and the two alignments, each read into its own
// value and written back as it was read.
TEST_F(FrontCodeTest, AnInsertablesSymbolReadsEachValueInItsPlace)
{
    const struct {
        const char* values;
        double upper, lower;
        bool back;
        double width, height, depth;
        int32_t horizontal, vertical;
        const char* written;
    } cases[] = {
        {"12.5 5 0 300 80 450 2 0", 12.5, 5, false, 300, 80, 450, 2, 0, "12.5 5 0 300 80 450 2 0"},
        {"0 0 1 0 0 0 1 2", 0, 0, true, 0, 0, 0, 1, 2, "0 0 1 0 0 0 1 2"},
        {"3 4 0.7 1 9 2 0 1", 3, 4, false, 1, 9, 2, 0, 1, "3 4 0 1 9 2 0 1"},
        {"7 6 -2 0 5 4 1 1", 7, 6, true, 0, 5, 4, 1, 1, "7 6 1 0 5 4 1 1"},
    };
    for (const auto& c : cases) {
        const std::string group = std::string("FSYM \"Lib\" \"Inserts.vwx\" \"CI 300\" ") + c.values;
        Read("V mm rm RW [1 'a'] 300 [ 0 x 0 x 0 x 0 x 0 x 0 x 0 x ] ( " + group + " ) ");
        ASSERT_FALSE(error) << group;
        const FrontSymbolInfo& s = Child(0)->GetSymbol();
        EXPECT_EQ("Lib", std::string(s.GetFolder().bytes())) << group;
        EXPECT_EQ("Inserts.vwx", std::string(s.GetFile().bytes())) << group;
        EXPECT_EQ("CI 300", std::string(s.GetSymbolName().bytes())) << group;
        EXPECT_EQ(c.upper, s.GetUpperInset()) << group;
        EXPECT_EQ(c.lower, s.GetLowerInset()) << group;
        EXPECT_EQ(c.back, s.HasBack()) << group;
        EXPECT_EQ(c.width, s.GetMinWidth()) << group;
        EXPECT_EQ(c.height, s.GetMinHeight()) << group;
        EXPECT_EQ(c.depth, s.GetMinDepth()) << group;
        EXPECT_EQ(c.horizontal, s.GetHorizontalAlignment()) << group;
        EXPECT_EQ(c.vertical, s.GetVerticalAlignment()) << group;
        const std::string written = Write();
        const std::string expected = std::string("FSYM \"Lib\" \"Inserts.vwx\" \"CI 300\" ") + c.written + " ";
        EXPECT_NE(std::string::npos, written.find(expected)) << written;
    }
}

TEST_F(FrontCodeTest, DoorsReadFromCodeHangOnTheHingeCountOfTheirHeight)
{
    ExpectDefaultAnswers();
    const auto door = [](int id) {
        const std::string n = std::to_string(id);
        return "T as NDP (19 0 0 0) 1 li 2 2 2 2 3 BT [" + n + "] 2 \"HI-110\" 2 bba \"100 -100\" t32 1 BT [" + n +
               "] 9 \"MP-K-NB\" 2 bba \"100 -100\" t32 1 <3>";
    };
    const auto laidOut = [&](double height, const std::string& code) {
        FrontNode* root = MakeRoot(600, height, 'H');
        FrontFileParser parser(code.c_str(), &Fittings(), unit.get());
        parser.Parse(root, false, 1.0, 0, false, true, false);
        EXPECT_FALSE(parser.HadError()) << code;
        EXPECT_TRUE(root->Layout(Model(), 0, 0, false));
    };
    const auto counts = [&](int32_t id) {
        std::string out;
        for (int16_t kind : {2, 9}) {
            const FittingRecord* r = Fittings().Find(kCodeDOOR, id, FittingList::kAnySide, kind);
            out += r ? std::to_string(r->GetQuantity()) + " \"" + r->GetPositionsText().bytes() + "\" " : "none ";
        }
        return out;
    };
    const struct {
        double height;
        const char* counts;
    } cases[] = {
        {720, "2 \"100 -100\" 2 \"100 -100\" "},
        {900, "2 \"100 -100\" 2 \"100 -100\" "},
        {901, "3 \"100 0 -100\" 3 \"100 0 -100\" "},
        {1601, "4 \"100 0 0 -100\" 4 \"100 0 0 -100\" "},
        {2001, "5 \"100 0 0 0 -100\" 5 \"100 0 0 0 -100\" "},
    };
    // The door is its front's outline less its gaps of 2 at the top and the bottom.
    for (const auto& c : cases) {
        Fittings() = FittingList();
        laidOut(c.height + 4, door(0));
        EXPECT_EQ(c.counts, counts(0)) << "a door of the whole front, " << c.height << " high";
    }

    // Doors in a division are laid out after the code is read: a 300 high one and one above the divider.
    Fittings() = FittingList();
    laidOut(1300, "H mm rm [1 'lower'] 300 (" + door(1) + ") B (19 : 16) [2 'upper'] 0 (" + door(2) + ")");
    ASSERT_NE(nullptr, Child(1));
    EXPECT_NEAR(1300 - 300 - 16 / 2, Child(1)->GetClearHeight(), 1e-9);
    EXPECT_EQ("2 \"100 -100\" 2 \"100 -100\" ", counts(1));
    EXPECT_EQ("3 \"100 0 -100\" 3 \"100 0 -100\" ", counts(2));

    // Read again over its own records (a rebuild), a door keeps what they say.
    FittingRecord* hinge = Fittings().Find(kCodeDOOR, 1, FittingList::kAnySide, 2);
    ASSERT_NE(nullptr, hinge);
    hinge->SetQuantity(3);
    hinge->SetPositionsText("100 0 -100");
    laidOut(1300, "H mm rm [1 'lower'] 300 (" + door(1) + ") B (19 : 16) [2 'upper'] 0 (" + door(2) + ")");
    EXPECT_EQ("3 \"100 0 -100\" 2 \"100 -100\" ", counts(1));
    EXPECT_EQ("3 \"100 0 -100\" 3 \"100 0 -100\" ", counts(2));

    // A door whose fixed size takes the whole front (a design's door of 300 in a unit 300 wide): the segments
    // after it go and the front takes the door, counted by its height all the same.
    Fittings() = FittingList();
    laidOut(2130, "V mm rm [1 'door'] 600 (" + door(1) + ") B (19 : 16) [2 'rest'] 0");
    EXPECT_EQ(nullptr, Root()->GetFirstChild());
    ASSERT_TRUE(Root()->HasDoor());
    EXPECT_EQ("5 \"100 0 0 0 -100\" 5 \"100 0 0 0 -100\" ", counts(Root()->GetId()));
    // So does a front of one segment.
    Fittings() = FittingList();
    laidOut(2130, "V mm rm [1 'door'] 0 (" + door(1) + ")");
    EXPECT_EQ(nullptr, Root()->GetFirstChild());
    ASSERT_TRUE(Root()->HasDoor());
    EXPECT_EQ("5 \"100 0 0 0 -100\" 5 \"100 0 0 0 -100\" ", counts(Root()->GetId()));
}

TEST_F(FrontCodeTest, WriterFillsAZeroThicknessAndChoosesQuotes)
{
    Read("V mm rm [1 'a'] 100 (S as 1 )");
    ASSERT_NE(Child(0), nullptr);
    FrontElement& drawer = Child(0)->GetDrawer();
    drawer.SetThickness(0);
    drawer.SetDrawerOpening(0);
    Child(0)->SetName("say \"hi\"");
    const std::string code = Write();
    EXPECT_GT(drawer.GetThickness(), 0);
    EXPECT_NE(code.find("(19 0 0) "), std::string::npos) << code;
    EXPECT_NE(code.find("[1 'say \"hi\"']"), std::string::npos) << code;
    Child(0)->SetName("it's");
    EXPECT_NE(Write().find("[1 \"it's\"]"), std::string::npos);
}

TEST_F(FrontCodeTest, RebuildGivesARootAndKeepsARefusedCode)
{
    ExpectDefaultAnswers();
    Model()->RaiseHighestNodeId(10);
    Model()->SetFrontCode(kTwoChildren, false);
    FrontNode* root = Model()->RebuildFrontTree(nullptr, false, true, 0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetName(), TXString("FrontRoot"));
    EXPECT_EQ(root->GetId(), 0);
    EXPECT_EQ(root->GetSideNeighbour1(), -1);
    EXPECT_EQ(root->GetSideNeighbour4(), -4);
    EXPECT_EQ(root->GetChildCount(), 2);
    EXPECT_EQ(Model()->GetHighestNodeId(), 10);
    Model()->SetFrontCode("V mm rm RW RW [1 'a'] 300 : RW RW [12 'b'] 400", false);
    Model()->RebuildFrontTree(nullptr, false, false, 0);
    EXPECT_EQ(Model()->GetHighestNodeId(), 12);
    Model()->SetFrontCode(kTwoChildren, false);
    // A rebuild frees the tree before: the root is the new one.
    root = Model()->RebuildFrontTree(nullptr, false, true, 0);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Model()->GetHighestNodeId(), 12);
    EXPECT_EQ(Model()->FindNode(2), root->GetFirstChild()->GetNextSibling());

    const TXString corrupt("V mm rm [1 'a'] 100 Rest");
    Model()->SetFrontCode(corrupt, false);
    root = Model()->RebuildFrontTree(nullptr, false, true, 0);
    EXPECT_EQ(root->GetId(), 0);
    EXPECT_EQ(root->GetChildCount(), 0);
    EXPECT_TRUE(Model()->IsFrontCodeRefused());
    Model()->StoreTreeAsFrontCode();
    EXPECT_EQ(Model()->GetFrontCode(), corrupt);
    EXPECT_EQ(unit->GetFrontCode(), corrupt);
}

TEST_F(FrontCodeTest, RefreshWritesTheTreeAndReadsItBackUnlessTheCodeWouldNotRead)
{
    ExpectDefaultAnswers();
    Model()->SetFrontCode(kTwoChildren, false);
    // No tree yet: built from the code, written and read again; values set on the tree reach the code.
    Model()->RefreshFrontFromCode();
    ASSERT_NE(Root(), nullptr);
    Child(0)->SetName("left");
    Model()->RefreshFrontFromCode();
    EXPECT_NE(Model()->GetFrontCode().bytes().find("[1 'left']"), std::string::npos);
    ASSERT_NE(Root(), nullptr);
    EXPECT_EQ(Root()->GetChildCount(), 2);
    EXPECT_EQ(Child(0)->GetName(), TXString("left"));
    EXPECT_FALSE(Model()->IsFrontCodeRefused());

    // A tree nested deeper than the reader takes: its code is refused, so code, record and tree stay.
    const TXString code = Model()->GetFrontCode();
    FrontNode* deep = Child(0);
    for (int level = 0; level < 101; ++level) {
        deep->SetOrientation('V');
        deep = deep->AddChildAfter(nullptr, "100");
    }
    FrontNode* const before = Root();
    Model()->GetRecord()->SetFeetAndInch(true);
    Model()->RefreshFrontFromCode();
    EXPECT_EQ(Model()->GetFrontCode(), code);
    EXPECT_TRUE(Model()->IsStoredFeetAndInch()) << "the record as it was";
    EXPECT_EQ(Root(), before);
    EXPECT_FALSE(Model()->IsFrontCodeRefused());

    // A stored code that was refused stays as it is.
    const TXString corrupt("V mm rm [1 'a'] 100 Rest");
    Model()->SetFrontCode(corrupt, false);
    Model()->FreeTree();
    Model()->RefreshFrontFromCode();
    EXPECT_EQ(Model()->GetFrontCode(), corrupt);
    EXPECT_TRUE(Model()->IsFrontCodeRefused());
}

TEST_F(FrontCodeTest, UnitCountsDoorsAndDrawers)
{
    unit->SetFrontCode("H mm rm [1 'a'] 200 (S as ) : RW [2 'b'] 200 (S as ) : RW [3 'c'] 400 (T ba 3 NDP 2 )", false);
    ExportPartList list;
    list.AddUnitCounts(*unit);
    TXString value;
    ASSERT_EQ(list.GetUnitCountsCount(), 1);
    EXPECT_EQ(list.GetUnitValue("DoorCnt", 1), TXString("2"));
    EXPECT_EQ(list.GetUnitValue("BifoldCnt", 1), TXString("2"));
    EXPECT_EQ(list.GetUnitValue("DoorGlattCnt", 1), TXString("2"));
    EXPECT_EQ(list.GetUnitValue("BifoldConf", 1), TXString("3-3-"));
    EXPECT_EQ(list.GetUnitValue("DrawCnt", 1), TXString("2"));
    EXPECT_EQ(unit->ForEachFrontNode(nullptr, nullptr, false), 0);
}

namespace {

// The front code of a front design preset: the value of its key after the unit header.
std::string DesignCode(const char* name)
{
    const std::string bytes = ReadFileBytes(SourceDir() / "data/lindwerk/lw/LW Resources/Favorites/FrontDesigns" /
                                            (std::string(name) + ".txt"));
    EXPECT_EQ(bytes.rfind("fStoredAccuracy:", 0), 0u) << name;
    const std::string key = "FrontAufteilungCode:";
    const size_t at = bytes.find(key);
    if (at == std::string::npos)
        return std::string();
    const size_t start = at + key.size();
    return bytes.substr(start, bytes.find("\r\n", start) - start);
}

}  // namespace

TEST_F(FrontCodeTest, SampleFrontDesignsReadAndWriteBack)
{
    ExpectDefaultAnswers();
    struct Sample {
        const char* name;
        int nodes, doors, drawers;
        int16_t records;
    } samples[] = {{"Door over drawer", 2, 1, 1, 3},
                   {"Three drawers", 3, 0, 3, 3},
                   {"Connectors and clips", 4, 1, 0, 14},
                   {"Drawer with lock", 2, 0, 1, 2},
                   {"Framed double door", 0, 1, 0, 7}};
    for (const Sample& s : samples) {
        const std::string code = DesignCode(s.name);
        ASSERT_FALSE(code.empty()) << s.name;
        unit = std::make_unique<CabinetUnit>();
        unit->SetFaceFrameKind('N');
        EXPECT_EQ(Read(code), s.nodes) << s.name;
        ASSERT_FALSE(error) << s.name;
        int doors = Root()->HasDoor() ? 1 : 0, drawers = 0;
        for (FrontNode* c = Root()->GetFirstChild(); c; c = c->GetNextSibling()) {
            doors += c->HasDoor();
            drawers += c->HasDrawer();
        }
        EXPECT_EQ(doors, s.doors) << s.name;
        EXPECT_EQ(drawers, s.drawers) << s.name;
        EXPECT_EQ(Fittings().GetCount(), s.records) << s.name;
        EXPECT_EQ(Write(), code) << s.name;
    }
    // The framed double door, the whole front: two leaves, frame, filling, handle, lock and symbol, each leaf
    // on its hinges and plates.
    const FrontNode* door = Root();
    EXPECT_TRUE(door->IsDoorState2());
    EXPECT_EQ(door->Door().GetKind(), 1);
    EXPECT_TRUE(door->Door().HasFilling());
    EXPECT_STREQ(door->Door().GetHandleName(), "Bar-Handle-128");
    EXPECT_EQ(door->GetSymbol().GetSymbolName(), TXString("Glass shelf"));
    // Its panel lies within the frame's thickness, from the front: one that stood out behind it would reach
    // into the carcass (22 thick 12 in, in a frame of 22), and a 16 panel is a board of both material sets.
    const FrontElement& e = door->Door();
    EXPECT_DOUBLE_EQ(e.GetFrameThickness(), 22);
    EXPECT_DOUBLE_EQ(e.GetThickness(), 16);
    EXPECT_LE(e.GetFrameValueE() + e.GetThickness(), e.GetFrameThickness());
    EXPECT_GT(e.GetFrameValueE(), 0) << "the panel's groove needs a wall before it";
    EXPECT_NE(Fittings().Find(kCodeSHKA, 0, ' ', 36), nullptr);
    for (const int32_t leaf : {0, kSecondLeafIdOffset})
        for (const int16_t kind : {2, 9})
            EXPECT_NE(Fittings().Find(kCodeDOOR, leaf, ' ', kind), nullptr) << leaf << " " << kind;
}

// The lock articles a sample design names (case, insert, rod) are rows of the sample catalogue under the
// same order number: else the fittings list shows them priced 0 with no catalogue row.
TEST_F(FrontCodeTest, SampleDesignLocksAreCatalogueArticles)
{
    const auto rows = [](const char* table) {
        const std::string bytes =
            ReadFileBytes(SourceDir() / "data/lindwerk/lw/LW Resources/Fittings" / (std::string(table) + ".txt"));
        std::map<std::string, std::string> orderNumbers;
        size_t start = 0;
        while (start < bytes.size()) {
            size_t end = bytes.find('\n', start);
            if (end == std::string::npos)
                end = bytes.size();
            std::string line = bytes.substr(start, end - start);
            start = end + 1;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty() || line[0] == '#')
                continue;
            const size_t tab = line.find('\t');
            orderNumbers[line.substr(0, tab)] = line.substr(line.rfind('\t') + 1);
        }
        return orderNumbers;
    };
    const auto cases = rows("LockCaseSales"), barrels = rows("LockBarrelSales"), rods = rows("LockRodSales");
    const struct {
        const char* token;
        const std::map<std::string, std::string>& table;
    } parts[] = {{" LOKP \"", cases}, {" LKES \"", barrels}, {" LKST \"", rods}};
    for (const char* name : {"Framed double door", "Drawer with lock"}) {
        const std::string code = DesignCode(name);
        for (const auto& part : parts) {
            SCOPED_TRACE(testing::Message() << name << part.token);
            const size_t at = code.find(part.token);
            if (at == std::string::npos)
                continue;
            const size_t idStart = at + std::strlen(part.token);
            const std::string id = code.substr(idStart, code.find('"', idStart) - idStart);
            if (id.empty())
                continue;  // the case's own component
            const auto row = part.table.find(id);
            ASSERT_NE(row, part.table.end()) << id << " is no catalogue article";
            if (part.token == parts[0].token) {
                // The case's supplier and order number follow it.
                const size_t lief = code.find(" LIEF \"", at);
                ASSERT_NE(lief, std::string::npos);
                EXPECT_NE(code.find("\" \"" + row->second + "\"", lief), std::string::npos) << row->second;
            } else {
                EXPECT_EQ(code.substr(code.find('"', idStart) + 3, row->second.size()), row->second);
            }
        }
    }
    EXPECT_NE(DesignCode("Framed double door").find(" LOKP \"LC-R\""), std::string::npos)
        << "a double door's espagnolette lock";
}

// The sample designs' adjustable shelves keep the sample preset's play across (2): a shelf cut as wide as
// its opening does not go in ("Two columns" cut its left shelf 271.5 for an opening of 271.5).
TEST_F(FrontCodeTest, SampleDesignShelvesKeepThePresetsPlay)
{
    ExpectDefaultAnswers();
    for (const char* name : {"Two columns", "Kitchen two doors over drawer"}) {
        unit = std::make_unique<CabinetUnit>();
        unit->SetFaceFrameKind('N');
        Read(DesignCode(name));
        ASSERT_FALSE(error) << name;
        std::vector<const FrontNode*> todo{Root()};
        int shelves = 0;
        while (!todo.empty()) {
            const FrontNode* n = todo.back();
            todo.pop_back();
            for (const FrontNode* c = n->GetFirstChild(); c; c = c->GetNextSibling()) {
                todo.push_back(c);
                if (FrontNode::IsShelf(c->GetKindLetter())) {
                    ++shelves;
                    EXPECT_EQ(2.0, c->GetDividerEndValue()) << name << " " << c->GetName().bytes();
                }
            }
        }
        EXPECT_EQ(1, shelves) << name;
    }
}

// Every drawer of every sample design runs on a runner of the sample catalogue with the slide's height and
// width, as the drawer dialog stores it; without them a design's drawer was drawn without runners, its slides
// flat and its box not drilled. Three equal drawers are shares of the front, not 33 mm each.
TEST_F(FrontCodeTest, SampleDesignDrawersRunOnCatalogueRunners)
{
    ExpectDefaultAnswers();
    std::set<std::string> runners;
    {
        std::istringstream tech(ReadFileBytes(SourceDir() / "data/lindwerk/lw/LW Resources/Fittings/SlidersTech.txt"));
        for (std::string line; std::getline(tech, line);)
            if (!line.empty() && line[0] != '#')
                runners.insert(line.substr(0, line.find('\t')));
    }
    ASSERT_TRUE(runners.count("SL-500"));
    int drawers = 0;
    for (const auto& file :
         std::filesystem::directory_iterator(SourceDir() / "data/lindwerk/lw/LW Resources/Favorites/FrontDesigns")) {
        const std::string name = file.path().stem().string();
        unit = std::make_unique<CabinetUnit>();
        unit->SetFaceFrameKind('N');
        Read(DesignCode(name.c_str()));
        ASSERT_FALSE(error) << name;
        std::vector<FrontNode*> nodes{Root()};
        for (size_t i = 0; i < nodes.size(); ++i) {
            FrontNode* n = nodes[i];
            for (FrontNode* c = n->GetFirstChild(); c; c = c->GetNextSibling()) {
                nodes.push_back(c);
                if (n->GetSizeUnit() == 'm' && c->HasDrawer()) {
                    const double size = std::atof(c->GetSizeText());
                    EXPECT_TRUE(size == 0 || size >= 100) << name << ", node " << c->GetId() << ": " << size << " mm";
                }
            }
            if (!n->HasDrawer())
                continue;
            ++drawers;
            const std::string article = Fittings().GetArticleIdOfKind(kCodeDRWZ, n->GetId(), ' ', 1).c_str();
            EXPECT_TRUE(runners.count(article)) << name << ", node " << n->GetId() << ": runner '" << article << "'";
            EXPECT_GT(n->GetRunnerHeight(), 0) << name << ", node " << n->GetId();
            EXPECT_GT(n->GetRunnerWidth(), 0) << name << ", node " << n->GetId();
            EXPECT_GT(n->GetRunnerLength(), 0) << name << ", node " << n->GetId();
        }
    }
    EXPECT_GE(drawers, 12);
}

TEST_F(FrontCodeTest, DividerWithoutKindAndFeetAndInchSizes)
{
    Read("V mm rm RW RW [1 'a'] 100 : RW RW [2 'b'] 100");
    EXPECT_NE(Write().find("0 x  ] :  RW RW"), std::string::npos) << Write();
    host().units().units.style = 2;
    host().units().units.unitMark = "\"";
    Child(0)->SetSizeText("2'6\"");
    const std::string code = Write();
    EXPECT_NE(code.find("#2'6\"#[ "), std::string::npos) << code;
}

// A framed front read over an old one (a design chosen over a door of the favourite "Glass Door") has the panel
// and muntins its code names, no more: the old classic panel would come back in the code written after it.
TEST_F(FrontCodeTest, AFrameReadOverAFrontHasOnlyThePanelAndMuntinsOfItsCode)
{
    const std::string frame = "TP as NDP (19 0 0 0) 1 li 2 2 2 2 3 <3> RT 3 V \"Eckig 60x20\" \"Fuellung\" \"\" 0 \"\" "
                              "\"\" \"Eckig 60x20\" \"\" \"\" \"\" <15> <33> <-1> <-1> <-1> <-1> <-1> 60 20 0 60 20";
    struct Case {
        std::string code;
        bool filling, bars;
    };
    for (const Case& c : {Case{frame, false, false}, Case{frame + " FT <13> 12 10 19", true, false},
                          Case{frame + " FT <13> 12 10 19 ST <14> 20 10 1 1", true, true}}) {
        FrontNode* root = MakeRoot(1000, 800, 'V');
        root->GetDoor().SetHasFilling(true);
        root->GetDoor().SetHasBars(true);
        FrontFileParser parser(c.code.c_str(), &Fittings(), unit.get());
        parser.Parse(root, false, 1.0, 0, false, true, false);
        ASSERT_FALSE(parser.HadError()) << c.code;
        EXPECT_EQ(root->GetDoor().HasFilling(), c.filling) << c.code;
        EXPECT_EQ(root->GetDoor().HasBars(), c.bars) << c.code;
        const std::string written = Write();
        EXPECT_EQ(written.find(" FT ") != std::string::npos, c.filling) << written;
        EXPECT_EQ(written.find(" ST ") != std::string::npos, c.bars) << written;
    }
}
