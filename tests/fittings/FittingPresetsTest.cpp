#include <fstream>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "model/unit/InteriorModel.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "model/unit/BeschlaegePresets.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "sdk/NativePath.h"

namespace {

constexpr uint32_t kBoxx = BeschlaegePresetLoader::kCarcassCode;

class FittingPresetsTest : public FittingsCatalogueFixture {
protected:
    TXString Preset(const std::string& name, const std::string& text)
    {
        WriteData(name, text);
        return DataPath(name);
    }
    // Every record as "kind/side/article/quantity/order/supplier", joined by "|".
    static std::string Records(FittingList& list)
    {
        std::string text;
        for (int16_t i = 0; i < list.GetCount(); ++i) {
            const FittingRecord& r = *list.GetAt(i);
            text += (i ? "|" : "") + std::to_string(r.GetFittingKind()) + "/" +
                    (r.GetSide() ? std::string(1, r.GetSide()) : std::string("0")) + "/" + r.GetArticleId().bytes() +
                    "/" + std::to_string(r.GetQuantity()) + "/" + r.GetOrderNumber().bytes() + "/" +
                    r.GetSupplier().bytes();
        }
        return text;
    }
    FittingRecord Cap(char side, int16_t quantity, const char* article = "CAP-15")
    {
        FittingRecord r;
        r.SetFromCatalogue(article, kBoxx, -1, side, 7, "NB-CAP15", "Nordbeschlag");
        r.SetQuantity(quantity);
        return r;
    }
};

TEST_F(FittingPresetsTest, CasePresetGivesTheInteriorFourCornerCaps)
{
    const TXString path = Preset("Case.txt",
                                 "AbdeckkappenArtikelNrTL:CAP-15\r\nAbdeckkappenArtikelNrBL:CAP-15\r\n"
                                 "AbdeckkappenArtikelNrTR:CAP-15B\r\nAbdeckkappenArtikelNrBR:CAP-15H\r\n"
                                 "AbdeckkappenSubIDL:108\r\nAbdeckkappenSubIDR:115\r\nAbdeckkappenSubIDT:114\r\n"
                                 "AbdeckkappenSubIDB:99\r\nAbdeckkappenAnzahlTL:2\r\nAbdeckkappenAnzahlBL:4\r\n"
                                 "AbdeckkappenAnzahlTR:6\r\nAbdeckkappenAnzahlBR:8\r\n"
                                 "AbdeckkappenBestellNrTL:NB-CAP15\r\nAbdeckkappenLieferantTL:Nordbeschlag\r\n");
    LWFileReader reader(path, false);
    FittingList list;
    InteriorRecord interior;
    interior.ApplyPreset(reader, &list, nullptr);
    EXPECT_EQ("7/l/CAP-15/2/NB-CAP15/Nordbeschlag|7/s/CAP-15/4/NB-CAP15/Nordbeschlag|"
              "7/r/CAP-15B/6/NB-CAP15/Nordbeschlag|7/c/CAP-15H/8/HS-CAP15/Holm & Sohn",
              Records(list));
    for (int16_t i = 0; i < list.GetCount(); ++i) {
        EXPECT_EQ(kBoxx, list.GetAt(i)->GetComponentCode());
        EXPECT_EQ(-1, list.GetAt(i)->GetComponentId());
        EXPECT_EQ("Cap for cam 15", list.GetAt(i)->GetT16().bytes());
    }
}

TEST_F(FittingPresetsTest, EmptyCornersSideZeroAndUnknownArticles)
{
    const TXString path = Preset("Caps.txt",
                                 "AbdeckkappenArtikelNrTL:\r\nAbdeckkappenArtikelNrBL:CAP-15\r\n"
                                 "AbdeckkappenAnzahlBL:5\r\nAbdeckkappenArtikelNrTR:CAP-GONE\r\n"
                                 "AbdeckkappenSubIDT:117\r\nAbdeckkappenAnzahlTR:3\r\nAbdeckkappenBestellNrTR:X-1\r\n"
                                 "AbdeckkappenArtikelNrBR:CAP-15H\r\nAbdeckkappenSubIDB:70000\r\n");
    LWFileReader reader(path, false);
    FittingList list;
    AbdeckkappenPresetLoader(reader, list).LoadFourCorners();
    const int16_t fresh = FittingRecord().GetQuantity();
    // No side key: side 0 and the quantity of a new record; an unknown cap keeps what the preset gave; a
    // side key outside 0-255 counts as 0.
    EXPECT_EQ("7/0/CAP-15/" + std::to_string(fresh) + "/NB-CAP15/Nordbeschlag|7/u/CAP-GONE/3/X-1/|7/0/CAP-15H/" +
                  std::to_string(fresh) + "/HS-CAP15/Holm & Sohn",
              Records(list));
}

TEST_F(FittingPresetsTest, FourCornersOfDifferentQuantitiesRoundTrip)
{
    FittingList list;
    list.Add(Cap('l', 1));
    list.Add(Cap('s', 2));
    list.Add(Cap('u', 3, "CAP-15B"));
    list.Add(Cap('R', 4));
    const TXString path = DataPath("Saved.txt");
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(path));
        AbdeckkappenPresetSaver saver(writer, list);
        EXPECT_EQ((std::array<char, 4>{'l', 's', 'u', 'R'}), saver.DetectSides(7));
        saver.Save();
        ASSERT_TRUE(writer.Close());
    }
    LWFileReader reader(path, false);
    FittingList back;
    AbdeckkappenPresetLoader(reader, back).LoadFourCorners();
    EXPECT_EQ("7/l/CAP-15/1/NB-CAP15/Nordbeschlag|7/s/CAP-15/2/NB-CAP15/Nordbeschlag|"
              "7/u/CAP-15B/3/NB-CAP15/Nordbeschlag|7/R/CAP-15/4/NB-CAP15/Nordbeschlag",
              Records(back));
}

TEST_F(FittingPresetsTest, ElementPresetReadsBackOnlyWithItsSideAndSuffix)
{
    const uint32_t back = MakeTag('R', 'U', 'E', 'W');
    FittingList list;
    FittingRecord cap;
    cap.SetFromCatalogue("CAP-15B", back, 3, 'o', 7, "NB-CAP15", "Nordbeschlag");
    cap.SetQuantity(6);
    list.Add(cap);
    const TXString path = DataPath("Element.txt");
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(path));
        AbdeckkappenPresetSaver saver(writer, list);
        saver.SetElementKeys("CapArtNr", "CapCount", "AbdeckkappenBestellNr", "AbdeckkappenLieferant");
        saver.SaveForElement('o', back, 3, "NTR");
        ASSERT_TRUE(writer.Close());
    }
    const struct {
        char side;
        const char* suffix;
        const char* records;
    } cases[] = {{'o', "NTR", "7/o/CAP-15B/6/NB-CAP15/Nordbeschlag"}, {'o', "NTL", ""}, {'u', "NTR", ""}};
    for (const auto& c : cases) {
        LWFileReader reader(path, false);
        FittingList loaded;
        AbdeckkappenPresetLoader loader(reader, loaded);
        loader.SetElementKeys("CapArtNr", "CapCount", "AbdeckkappenBestellNr", "AbdeckkappenLieferant");
        loader.LoadForElement(c.side, back, 3, c.suffix);
        EXPECT_EQ(c.records, Records(loaded)) << c.side << c.suffix;
    }
}

TEST_F(FittingPresetsTest, NumberedEntriesAndTheKindWithoutSide)
{
    const TXString path = Preset("Numbered.txt",
                                 "BandArtNr2x:HI-110\r\nBandAnzahl2x:3\r\nBandSeite2x:108\r\n"
                                 "KappeArtNr1x:CAP-15H\r\nKappeAnzahl1x:2\r\nKappeSeite1x:114\r\n");
    LWFileReader reader(path, false);
    FittingList list;
    list.Add(Cap('r', 9));  // replaced by the entry of the same code, id, kind and side
    BeschlaegePresetLoader loader(reader, list);
    loader.SetNumberedKeys({"KappeArtNr", "KappeAnzahl", "KappeSeite", "KappeBestellNr", "KappeLieferant"});
    loader.LoadNumbered(kBoxx, -1, "x", 7, 1);
    // Kind 2 keeps the side of a new record; the order number and supplier come from the catalogue.
    loader.SetNumberedKeys({"BandArtNr", "BandAnzahl", "BandSeite", "BandBestellNr", "BandLieferant"});
    loader.AddFitting(2, "HI-110", 'l', 5, kBoxx, nullptr, "", "");
    EXPECT_EQ("7/r/CAP-15H/2/HS-CAP15/Holm & Sohn|2/" + std::string(1, FittingRecord().GetSide()) + "/HI-110/" +
                  std::to_string(FittingRecord().GetQuantity()) + "/NB-HI110/Nordbeschlag",
              Records(list));
    // Nothing for an empty article id; a kind without table keeps what the preset gave.
    loader.AddFitting(7, "", 'l', -1, kBoxx, nullptr, "", "");
    loader.AddFitting(17, "MISC-1", 'l', -1, kBoxx, nullptr, "M-1", "Someone");
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ("M-1", list.GetAt(2)->GetOrderNumber().bytes());

    FittingList saved;
    saved.Add(Cap('r', 2, "CAP-15H"));
    const TXString out = DataPath("NumberedOut.txt");
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(out));
        BeschlaegePresetSaver saver(writer, saved);
        saver.SetNumberedKeys({"KappeArtNr", "KappeAnzahl", "KappeSeite", "KappeBestellNr", "KappeLieferant"});
        saver.SaveNumbered('r', kBoxx, -1, "x", 7, 1);
        ASSERT_TRUE(writer.Close());
    }
    LWFileReader again(out, false);
    EXPECT_EQ("CAP-15H", again.GetText("KappeArtNr1x").bytes());
    EXPECT_EQ(2, again.GetIntDefault("KappeAnzahl1x", 0));
    EXPECT_EQ(114, again.GetIntDefault("KappeSeite1x", 0));
    EXPECT_EQ("NB-CAP15", again.GetText("KappeBestellNr1x").bytes());
}

}  // namespace
