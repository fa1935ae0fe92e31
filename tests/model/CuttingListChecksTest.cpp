/*
 * Runs the checks that go with a cutting-list export, and the export's own alerts, on small
 * drawings with awkward content: a symbol that holds itself, copied unit identifiers, a very long
 * output path. Answers are queued before the run, because the check asks while it is running. One
 * further test writes a unit's entries to the data tracker and reads them back as rows.
 */
#include "CollectorFixture.h"

#include <memory>

#include "core/files/WinFile.h"
#include "database/tables/DataTracker.h"
#include "lists/cutting/CuttingListCollector.h"
#include "model/partlists/TeileListe.h"
#include "model/partlists/TeileListeReader.h"
#include "model/records/UnitDataTrackerEntries.h"
#include "lists/cutting/UnitIdentifierChecker.h"
#include "model/records/UnitLinkCheck.h"

namespace {

class CuttingListChecksTest : public CollectorFixture {};

TEST_F(CuttingListChecksTest, LinkCheckDoesNotEnterASymbolHoldingItselfAgain)
{
    MCObjectHandle definition = d().CreateSymbolDefinition("Loop", nullptr);
    Part("Linked", 0, definition, kUnitGone);
    // The definition now holds an instance of itself, and a walk that followed it each time would
    // never end. One linked part in the result, not two, shows that the definition was entered
    // once.
    Host().Document().AddToContainer(Host().Document().CreateSymbol(definition, WorldPt3(0, 0, 0), 0), definition);
    Select({Host().Document().CreateSymbol(definition, WorldPt3(0, 0, 0), 0)});
    UnitLinkCheck check;
    check.Run();
    EXPECT_EQ(1, check.GetLinkedParts().GetCount());
    ASSERT_EQ(1u, check.GetUnresolved().size());
}

TEST_F(CuttingListChecksTest, ThirdCopyIsRenumberedWithoutAsking)
{
    MCObjectHandle copies[] = {Cabinet("One", kUnitA), Cabinet("Two", kUnitA), Cabinet("Three", kUnitA)};
    // One answer has to do for both copies, the second and the third cabinet.
    alerts().QueueAnswer(1);  // "Reorder"
    UnitIdentifierChecker checker;
    EXPECT_TRUE(checker.CheckObjects({copies[0], copies[1], copies[2]}));
    EXPECT_EQ(1u, Questions());
    TXString ids[3];
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(ReadUnitIdOfObject(copies[i], ids[i]));
    EXPECT_STREQ(kUnitA, ids[0].c_str()) << "the first keeps its identifier";
    EXPECT_FALSE(ids[1] == ids[0] || ids[2] == ids[0] || ids[2] == ids[1]);
}

TEST_F(CuttingListChecksTest, AbortedNumberingCheckOfTheCommandShowsTheErrorAlert)
{
    // Two cabinets with the same identifier make the check ask.
    Select({Cabinet("One", kUnitA), Cabinet("Two", kUnitA)});
    const auto format = userDir() / "Parts.ef";
    WriteFileBytes(format, "OUTPUT = CLIPBOARD\r\n");
    alerts().QueueAnswer(0);  // "Abort"
    CuttingListCollector collector;
    EXPECT_EQ(CuttingListCollector::kResultCheckAborted, collector.Export(format.string().c_str(), 0, "", nullptr, ""));
    EXPECT_NE(std::string::npos, Last().find("export was cancelled"));
}

TEST_F(CuttingListChecksTest, OutputPathOfTheLongestLengthIsKeptWhole)
{
    Select({Cabinet("One", kUnitA)});
    const auto format = userDir() / "Parts.ef";
    WriteFileBytes(format, "OUTPUT = FILE \"parts.txt\"\r\n");
    CuttingListCollector collector;
    const std::string longest(255, 'x');
    collector.Export(format.string().c_str(), 0, longest.c_str(), nullptr, "");
    // Named by its native path, which ends in the whole name.
    EXPECT_NE(std::string::npos, Last().find("export to ")) << Last();
    // The leading slash and the text right after the name pin both ends of the 255 characters, so
    // a cut at either end is noticed.
    EXPECT_NE(std::string::npos, Last().find("/" + longest + " was cancelled")) << Last();
}

TEST_F(CuttingListChecksTest, UnitEntriesAreReadBackAsPartsListRows)
{
    // The tracker must be attached before TrackedUnitA writes its entries to it.
    AttachDataTracker();
    TrackedUnitA();

    TeileListe list;
    ASSERT_TRUE(TeileListeReader().Collect(&list, TeileListeReader::kParts));
    std::string rows;
    for (size_t i = 0; i < list.GetCount(); ++i)
        rows += (rows.empty() ? "" : " ") + list.GetAt(i)->GetItemId().bytes() + "/" +
                list.GetAt(i)->GetUnitName().bytes();
    EXPECT_EQ("Side/Unit A Top/Unit A", rows);
}

}  // namespace
