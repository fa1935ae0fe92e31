// Door presets from users' files: every key into the front element, absent keys and unreadable numbers
// keeping the element's values, the element kind, and the hinges of the door's node.

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontElementProfiles.h"
#include "fronts/division/FrontNode.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "sdk/NativePath.h"

namespace {

class DoorPresetTest : public FittingsCatalogueFixture {
protected:
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        if (IsSkipped())
            return;
        CreateFolderPath(GetFavoritesFilePath(""));
        FrontElementProfiles::Resolve().Register([this](FrontElement& e) { fResolved.push_back(e.GetStileName()); });
    }
    void TearDown() override
    {
        FrontElementProfiles::Resolve().Register(nullptr);
        FittingsCatalogueFixture::TearDown();
    }
    void WritePreset(const std::string& text)
    {
        std::ofstream(NativePath::ToNative(GetFavoritesFilePath("Preset.txt")), std::ios::binary) << text;
    }
    // An element with a value in every field a preset can set.
    static FrontElement Before()
    {
        FrontElement e;
        e.SetTypeCode('z');
        e.SetHingeSide('r');
        e.SetOpeningAngle1(90);
        e.SetOpeningAngle2(95);
        e.SetGapsAll(2, 2, 2, 2, 2);
        e.SetThickness(16);
        e.SetHandleCount(2);
        e.SetFrameType('V');
        e.SetStileName("Stile");
        e.SetRailName("Rail");
        return e;
    }
    std::unique_ptr<CabinetUnit> fUnit = std::make_unique<CabinetUnit>();
    std::vector<std::string> fResolved;
};

TEST_F(DoorPresetTest, KeysIntoTheElement)
{
    if (IsSkipped())
        GTEST_SKIP();
    struct Case {
        const char* preset;
        bool withGaps;
        std::function<void(const FrontElement&)> check;
    };
    const std::vector<Case> cases = {
        {"AnzahlTueren:1\n", false,
         [](const FrontElement& e) {
             EXPECT_EQ(e.GetFrameType(), 'H') << "no frame type";
             EXPECT_EQ(e.GetTypeCode(), 'z');
             EXPECT_EQ(e.GetHingeSide(), 'r');
             EXPECT_EQ(e.GetOpeningAngle1(), 90);
             EXPECT_EQ(e.GetThickness(), 16);
             EXPECT_EQ(e.GetHandleCount(), 2);
             EXPECT_STREQ(e.GetRailName(), "Rail");
             EXPECT_EQ(e.GetKind(), 0);
         }},
        {"RahmenTyp:rahmen\nTuerenTyp:2\nBeschlagseite:3\n", false,
         [](const FrontElement& e) {
             EXPECT_EQ(e.GetFrameType(), 'R');
             EXPECT_EQ(e.GetTypeCode(), 'a');
             EXPECT_EQ(e.GetHingeSide(), 'o');
         }},
        {"TuerenTyp:-1\nBeschlagseite:9\n", false,
         [](const FrontElement& e) {
             EXPECT_EQ(e.GetTypeCode(), 'i');
             EXPECT_EQ(e.GetHingeSide(), 'l');
         }},
        {"Tuer1Offen:0\nOeffnungswinkel:110\nTuer2Offen:1\nOeffnung2winkel:120\n", false,
         [](const FrontElement& e) {
             EXPECT_EQ(e.GetOpeningAngle1(), 0);
             EXPECT_EQ(e.GetOpeningAngle2(), 120);
         }},
        {"Links:5\nMitte:7\n", false, [](const FrontElement& e) { EXPECT_EQ(e.GetGap(0), 2); }},
        {"Links:5\nMitte:7\n", true,
         [](const FrontElement& e) {
             EXPECT_EQ(e.GetGap(0), 5);
             EXPECT_EQ(e.GetGap(1), 2);
             EXPECT_EQ(e.GetGap(4), 7);
         }},
        {"Griffe:1\n", false, [](const FrontElement& e) { EXPECT_EQ(e.GetHandleCount(), 1); }},
        {"Griffe:j\nGriff2:1\nGriffName:Bar\nDistanceX2:30\nGriffAngle2:45\n", false,
         [](const FrontElement& e) {
             EXPECT_EQ(e.GetHandleCount(), 2);
             EXPECT_STREQ(e.GetHandleName(), "Bar");
             EXPECT_EQ(e.GetHandleHorizontalOffset(1), 30);
             EXPECT_EQ(e.GetHandlePosition(1), 45);
         }},
        {"Griffe:nein\n", false, [](const FrontElement& e) { EXPECT_EQ(e.GetHandleCount(), 0); }},
        // A framed preset: the panel thickness of "StaerkeFuellung:" when it has one.
        {"FrontType:1\nTuerenStaerke:22\n", false,
         [](const FrontElement& e) {
             EXPECT_EQ(e.GetKind(), 1);
             EXPECT_EQ(e.GetThickness(), 22);
         }},
        {"FrontType:1\nTuerenStaerke:22\nStaerkeFuellung::12\n", false,
         [](const FrontElement& e) { EXPECT_EQ(e.GetThickness(), 12); }},
        {"FrontType:0\nTuerenStaerke:22\nStaerkeFuellung::12\n", false,
         [](const FrontElement& e) { EXPECT_EQ(e.GetThickness(), 22); }},
        {"TuerenStaerke:thick\nAnzahlTueren:x2\n", false,
         [](const FrontElement& e) {
             EXPECT_EQ(e.GetThickness(), 16) << "a number that does not read";
             EXPECT_EQ(e.GetSecondCode(), 0);
         }},
        {"UsePIO:0\n", false, [](const FrontElement& e) { EXPECT_EQ(e.GetKind(), 1); }},
        {"FrontType:106\n", false, [](const FrontElement& e) { EXPECT_EQ(e.GetKind(), 2); }},
        {"FrontType:110\nRahmen:0\n", false, [](const FrontElement& e) { EXPECT_EQ(e.GetKind(), 0); }},
        {"FaseLinks:1\nFasenBreiteOU:3\nFaseUntenHinten:1\nFasenHoeheRHinten:4\n", false,
         [](const FrontElement& e) {
             EXPECT_EQ(e.GetChamferCode(), 1 | 1 << 7);
             EXPECT_EQ(e.GetFrontChamfer(0), 3);
             EXPECT_EQ(e.GetBackChamfer(7), 4);
         }},
        {"RahmenName:R1\nRahmenQuerName:Q\nFuellungName:P\nGlasleisteHintenName:B\n", false,
         [](const FrontElement& e) {
             EXPECT_STREQ(e.GetStileName(), "R1");
             EXPECT_STREQ(e.GetRailName(), "Q");
             EXPECT_STREQ(e.GetFillingName(), "P");
             EXPECT_STREQ(e.GetBackBeadName(), "B");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        WritePreset(c.preset);
        FrontElement e = Before();
        ASSERT_TRUE(fUnit->ReadDoorPreset("Preset.txt", e, c.withGaps, nullptr));
        c.check(e);
    }
    std::string log;
    for (int32_t i = 0; i < LWLogger::Instance().CountEntries(); ++i)
        log += LWLogger::Instance().GetEntry(size_t(i)).GetText().bytes() + "\n";
    EXPECT_NE(log.find("\"TuerenStaerke\" does not read (\"thick\")"), std::string::npos) << log;
    EXPECT_NE(log.find("\"AnzahlTueren\" does not read"), std::string::npos) << log;
    // Only framed elements have their profiles resolved.
    EXPECT_EQ(fResolved, (std::vector<std::string>{"Stile", "Stile", "Stile", "Stile"}));
}

TEST_F(DoorPresetTest, ObjectFrontFlagAndMissingFile)
{
    if (IsSkipped())
        GTEST_SKIP();
    struct Case {
        const char* preset;
        int objectFront;
        int kind;
    };
    for (const Case& c : {Case{"FrontType:1\n", 1, 1}, Case{"FrontType:106\n", 0, 2}, Case{"UsePIO:0\nFrontType:2\n", 1, 1},
                          Case{"FrontType:110\n", 1, 1}, Case{"AnzahlTueren:1\n", 0, 5}}) {
        WritePreset(c.preset);
        LWDefaultsReader reader(TXString("Preset.txt"));
        int objectFront = -1;
        int32_t kind = 5;
        ReadDoorFrontType(reader, objectFront, kind);
        EXPECT_EQ(objectFront, c.objectFront) << c.preset;
        EXPECT_EQ(kind, c.kind) << c.preset;
    }
    FrontElement e = Before();
    EXPECT_FALSE(fUnit->ReadDoorPreset("Absent.txt", e, true, nullptr));
    EXPECT_EQ(e.GetThickness(), 16);
}

TEST_F(DoorPresetTest, TheDoorsNodeTakesTheHingesOfThePreset)
{
    if (IsSkipped())
        GTEST_SKIP();
    WritePreset("AnzahlTueren:1\nBaenderArtikelNr Rechts:HI-110\nBaenderAnzahl Rechts:3\n"
                "BaenderAbstand Rechts:100 0 -100\n");
    FrontNode node;
    node.SetId(11);
    FittingList& list = fUnit->GetFittings()->GetList();
    ASSERT_TRUE(fUnit->ReadDoorPreset("Preset.txt", node.GetDoor(), false, &node)) << "no door: no hinges";
    EXPECT_EQ(list.GetCount(), 0);
    node.GetDoor().SetState(1);
    ASSERT_TRUE(fUnit->ReadDoorPreset("Preset.txt", node.GetDoor(), false, &node));
    ASSERT_GE(list.GetCount(), 1);
    const FittingRecord& hinge = *list.GetAt(0);
    EXPECT_EQ(hinge.GetFittingKind(), 2);
    EXPECT_EQ(hinge.GetArticleId(), TXString("HI-110"));
    EXPECT_EQ(hinge.GetQuantity(), 3);
}

}  // namespace
