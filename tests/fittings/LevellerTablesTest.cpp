// The leveller, plate, clip and miscellaneous tables over the sample catalogue, the leveller presets and
// the leveller record of plinths stored before version 211.

#include <gtest/gtest.h>

#include <memory>
#include <cstring>
#include <string>

#include "FittingsCatalogueFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "database/catalogue/FittingTypeTables.h"
#include "model/unit/FittingList.h"
#include "database/catalogue/BeschlagsInfoInterface.h"
#include "hostobjects/records/FittingRecord.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "model/unit/PlinthFittingPresets.h"
#include "model/unit/PlinthModel.h"
#include "model/unit/SHVPresets.h"
#include "database/tables/LevellerTables.h"

namespace {

constexpr uint32_t kPlin = PlinthModel::kComponentCode;

class LevellerTablesTest : public FittingsCatalogueFixture {
protected:
    // Saver and loader must be given the same key names, otherwise the loader finds none of what
    // was saved. Taking both from here keeps them in step.
    static SHVKeyNames Keys() { return SHVKeyNames::Plinth(); }
};

// The leveller and its plate fill one record in turn. The order matters, since the leveller sets
// the description, supplier and order number and the plate then adds only to the plate's own
// fields.
TEST_F(LevellerTablesTest, LevellerThenPlateFillTheRecordAndClipsNeverDo)
{
    FittingRecord r;
    ASSERT_TRUE(Sockelhoehenversteller().FillFittingRecord("LV-100", "NB-LV100", "Nordbeschlag", &r));
    EXPECT_EQ("LV-100", r.GetLevellerSymbolName().bytes());
    EXPECT_EQ("Leg leveller 80-150", r.GetDescription().bytes());
    EXPECT_EQ("NB-LV100", r.GetOrderNumber().bytes());
    // The plate is found by its id although order number and supplier are the leveller's.
    ASSERT_TRUE(SHVBefestigungsplatten().FillFittingRecord("LP-1", "NB-LV100", "Nordbeschlag", &r));
    // The plate has a text of its own, "Screw-on plate", which goes into a separate field. Writing
    // it to the description would rename the leveller.
    EXPECT_EQ("Leg leveller 80-150", r.GetDescription().bytes()) << "the plate keeps the leveller's description";
    EXPECT_EQ("Nordbeschlag", r.GetSupplier().bytes());
    EXPECT_EQ("NB-LP1", r.GetAccessoryOrderNumber1().bytes());
    EXPECT_EQ("LP-1", r.GetPlateSymbolName().bytes());
    EXPECT_EQ("Screw-on plate", r.GetPlateText().bytes());
    // The nine values are read with numbers 1 to 9, hence i + 1. Their order is part of the
    // contract, as several of them differ only in sign.
    const double values[9] = {90, -90, 90, -90, 0, -30, 30, 30, -30};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(values[i], r.GetLevellerPlateValue(i + 1)) << i + 1;

    // A copy taken before three calls that must fail: a clip that does exist, an unknown leveller
    // and a null record. Comparing the raw bytes afterwards shows that a refused call changes no
    // field at all, not just none of those checked above.
    const FittingRecord before = r;
    EXPECT_FALSE(SHVSockelclip().FillFittingRecord("PC-1", "NB-PC1", "Nordbeschlag", &r));
    EXPECT_FALSE(Sockelhoehenversteller().FillFittingRecord("LV-NONE", "", "", &r));
    EXPECT_FALSE(Sockelhoehenversteller().FillFittingRecord("LV-100", "", "", nullptr));
    EXPECT_EQ(0, std::memcmp(before.Bytes(), r.Bytes(), FittingRecord::kRecordSize));

    // The factories hand out the new classes by kind; the miscellaneous table has no favourites.
    const std::unique_ptr<BeschlagsInfoInterface> misc(CreateFittingsInfoForFittingType(5));
    ASSERT_TRUE(dynamic_cast<SonstigeBeschlaege*>(misc.get()));
    FittingRecord m;
    // The id alone is enough here; order number and supplier are left empty and the order number
    // is filled from the table.
    ASSERT_TRUE(misc->FillFittingRecord("MI-2", "", "", &m));
    EXPECT_EQ("HS-MI2", m.GetOrderNumber().bytes());
    // The temporary unique_ptr deletes the object at the end of the statement, so the cast result
    // serves as a yes or no only and must not be kept.
    EXPECT_TRUE(dynamic_cast<Sockelhoehenversteller*>(std::unique_ptr<BeschlagsInfoInterface>(CreateFittingsInfoForFittingType(20)).get()));
    EXPECT_TRUE(dynamic_cast<SHVBefestigungsplatten*>(std::unique_ptr<BeschlagsInfoInterface>(CreateFittingsInfoForFittingType(30)).get()));
    EXPECT_TRUE(dynamic_cast<SHVSockelclip*>(std::unique_ptr<BeschlagsInfoInterface>(CreateFittingsInfoForFittingType(31)).get()));
    EXPECT_EQ("", SonstigeBeschlaege().GetFieldName(1).bytes());
}

TEST_F(LevellerTablesTest, FootprintOfASymbolMapsItsCubeAndAnEmptyOneIsInverted)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle empty = Host().Resources().CreateSymbolDefinition("Empty", nullptr);
    const WorldRect none = GetSymbolFootprint(empty);
    // An empty symbol gives left beyond right and bottom beyond top. Code that uses the footprint
    // can recognise this and must not compute a width from it, which would be negative.
    EXPECT_GT(none.left, none.right);
    EXPECT_GT(none.bottom, none.top);

    MCObjectHandle plate = Host().Resources().CreateSymbolDefinition("Plate", nullptr);
    // The cube lists its three upper limits first and then the lower ones. The footprint uses 30
    // and -30 across and 20 and -10 along; the 5 and 0 of the height have no place in it.
    MCObjectHandle box = doc.CreateSolidBox(WorldCube{30, 20, 5, -30, -10, 0});
    doc.AddToContainer(box, plate);
    const WorldRect r = GetSymbolFootprint(plate);
    EXPECT_EQ(-30, r.left);
    EXPECT_EQ(20, r.top);
    EXPECT_EQ(30, r.right);
    EXPECT_EQ(-10, r.bottom);
}

// Saves one leveller, loads it into another list and then loads a side the file does not know, to
// show that a load replaces the record of its own side and no other.
TEST_F(LevellerTablesTest, PresetsRoundTripTheLevellerAndKeepSidesApart)
{
    FittingList list;
    FittingRecord r;
    r.SetFromCatalogue("LV-100", kPlin, -6, ' ', 20, "NB-LV100", "Nordbeschlag");
    r.SetPlateId("LP-1");
    r.SetClipId("PC-1");
    r.SetQuantity(2);
    r.SetLevellerCentreCount(1);
    r.SetLevellerBackCount(3);
    // Each distance has its own value, so two keys mixed up in saving or loading cannot cancel out
    // unnoticed.
    r.SetLevellerDistanceRight(41);
    r.SetLevellerDistanceLeft(42);
    r.SetLevellerDistanceFront(43);
    r.SetLevellerDistanceBack(70);
    list.Add(r);
    const TXString path = DataPath("Levellers.txt");
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(path));
        SHVPresetSaver saver(writer, list);
        saver.SetKeyNames(Keys().list, Keys().ids);
        saver.Save(' ', kPlin, -6, TXString());
        saver.Save('x', kPlin, -6, TXString()) /* no record of that side: nothing */;
        // Closing ends the writing before the reader opens the same path; its result also tells
        // whether the file was written completely.
        ASSERT_TRUE(writer.Close());
    }
    LWFileReader reader(path, false);
    EXPECT_EQ("LV-100", reader.GetTextDefault("PlinthFeet ", "").bytes()) << "the key ends in the blank side";

    FittingList back;
    FittingRecord other;
    // A record of side 'x' with a different article, placed in the target list beforehand. It must
    // survive the loading of side ' '.
    other.SetFromCatalogue("LV-60", kPlin, -6, 'x', 20, "", "");
    back.Add(other);
    SHVPresetLoader loader(reader, back);
    loader.SetKeyNames(Keys().list, Keys().ids);
    loader.Load(' ', kPlin, -6, TXString());
    const FittingRecord* read = back.Find(kPlin, -6, ' ', 20);
    ASSERT_TRUE(read);
    EXPECT_EQ("LV-100", read->GetArticleId().bytes());
    EXPECT_EQ("LP-1", read->GetPlateId().bytes());
    EXPECT_EQ("PC-1", read->GetClipId().bytes());
    EXPECT_EQ("NB-LV100", read->GetOrderNumber().bytes());
    EXPECT_EQ("Nordbeschlag", read->GetSupplier().bytes());
    EXPECT_EQ(2, read->GetQuantity());
    EXPECT_EQ(1, read->GetLevellerCentreCount());
    EXPECT_EQ(3, read->GetLevellerBackCount());
    EXPECT_EQ(41, read->GetLevellerDistanceRight());
    EXPECT_EQ(42, read->GetLevellerDistanceLeft());
    EXPECT_EQ(43, read->GetLevellerDistanceFront());
    EXPECT_EQ(70, read->GetLevellerDistanceBack());
    // The symbol names were never set on the saved record, so the loader has to look them up by
    // the ids it read.
    EXPECT_EQ("LV-100", read->GetLevellerSymbolName().bytes()) << "filled from the leveller table";
    EXPECT_EQ("LP-1", read->GetPlateSymbolName().bytes()) << "and from the plate table";
    EXPECT_TRUE(back.Find(kPlin, -6, 'x', 20)) << "another side is not touched";

    // Loading the side 'x' from this file, which has no keys of it, removes its record.
    loader.Load('x', kPlin, -6, TXString());
    // Missing keys mean that this side has no leveller, so loading clears the old record instead
    // of keeping it. The record of side ' ' loaded before stays.
    EXPECT_FALSE(back.Find(kPlin, -6, 'x', 20));
    EXPECT_TRUE(back.Find(kPlin, -6, ' ', 20));
}

// The old plinth knew one total and one article. The total of 4 is divided into 2 in front, kept
// as quantity, and 2 at the back, with none in the centre.
TEST_F(LevellerTablesTest, OldPlinthLevellersBecomeALevellerRecord)
{
    PlinthRecord plinth;
    plinth.SetLegacyLevellerCount(4);
    plinth.SetLegacyLevellerArticle("LV-100");
    const FittingRecord r = MakeLegacyLevellerRecord(plinth);
    EXPECT_EQ(kPlin, r.GetComponentCode());
    EXPECT_EQ(-6, r.GetComponentId());
    EXPECT_EQ(' ', r.GetSide());
    EXPECT_EQ(20, r.GetFittingKind());
    EXPECT_EQ("LV-100", r.GetArticleId().bytes());
    // The article id also fills the first and second accessory ids, while the third stays empty.
    EXPECT_EQ("LV-100", r.GetFirstAccessoryId().bytes());
    EXPECT_EQ("LV-100", r.GetSecondAccessoryId().bytes());
    EXPECT_EQ("", r.GetThirdAccessoryId().bytes());
    // The old data had no order number; it comes from the catalogue, so the article must be
    // present there.
    EXPECT_EQ("NB-LV100", r.GetOrderNumber().bytes());
    EXPECT_EQ(2, r.GetQuantity());
    EXPECT_EQ(0, r.GetLevellerCentreCount());
    EXPECT_EQ(2, r.GetLevellerBackCount());
    EXPECT_EQ(40, r.GetLevellerDistanceRight());
    EXPECT_EQ(40, r.GetLevellerDistanceLeft());
    EXPECT_EQ(40, r.GetLevellerDistanceFront());
    // The plinth was given no distances, so these are the values the conversion supplies: 40 on
    // three sides and 70 at the back.
    EXPECT_EQ(70, r.GetLevellerDistanceBack());
}

}  // namespace
