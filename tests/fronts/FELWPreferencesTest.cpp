#include <gtest/gtest.h>

#include <string>

#include "FrontTreeFixture.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "model/partlists/ConstructionGroups.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"

namespace {

class FELWPreferencesTest : public FrontTreeFixture {
protected:
    void Preset(const std::string& name, const std::string& keys)
    {
        WriteFileBytes(Resources() / "Favorites" / name,
                       "fStoredAccuracy:1\r\nfUnitsPerInch:25.4\r\nIsFeetAndInch:0\r\n" + keys);
    }
    static std::string KindName(int32_t kind)
    {
        char buffer[256] = {};
        CopyConstructionGroupName(kind, buffer);
        return buffer;
    }
    bool Alerted(const std::string& text)
    {
        for (const AlertRecord& r : alerts().Records())
            if (std::string(r.text.bytes()).find(text) != std::string::npos)
                return true;
        return false;
    }
    // A parent divided into two children of the kind; answers the second.
    FrontNode* TwoChildren(char kind)
    {
        FrontNode* root = MakeRoot(600, 720, 'V');
        root->AddChild("300", Model())->SetKindLetter(kind);
        FrontNode* second = root->AddChild("0", Model());
        second->SetKindLetter(kind);
        return second;
    }
};

TEST_F(FELWPreferencesTest, WithoutFilesTheInitialValuesAndTheNamesOfTheInitialKinds)
{
    FELWPreferences& p = *FELWPreferences::Instance();
    EXPECT_TRUE(Alerted("Error accessing")) << "the default favourite is missing";
    EXPECT_FALSE(p.UsesDocumentPreset);
    EXPECT_EQ(19.0, p.MittelseiteDicke);
    EXPECT_EQ(25.0, p.SchlagleisteBreite);
    EXPECT_EQ(0xA3A3A3u, p.FarbeAktivesSegment);
    EXPECT_EQ(0xC3C3C3u, p.FarbeVaterSegment);
    EXPECT_EQ(60.0, p.VertFaceFrameZugabe);
    EXPECT_EQ('u', p.KonstrBodenVerbinderPosition[1]);
    EXPECT_EQ('l', p.MittelseiteVerbinderPosition[3]);
    EXPECT_EQ(9.5, p.TraversVerbinderZMass[0]);
    // The stretcher's own choice: 19 thick, no recesses, 80 wide both ways.
    EXPECT_EQ(19.0, p.TraversDicke);
    EXPECT_EQ(80.0, p.TraversBreiteV);
    EXPECT_EQ(80.0, p.TraversBreiteH);
    EXPECT_EQ(0.0, p.TraversRuecksprungVorne);
    EXPECT_EQ(KindName(5), p.MittelseiteMaterialName.bytes());
    EXPECT_EQ(KindName(2), p.FachbodenMaterialName.bytes());
    EXPECT_EQ(KindName(11), p.KonstrBodenMaterialName.bytes());
    EXPECT_EQ(KindName(30), p.SchlagleisteMaterialName.bytes());
    EXPECT_EQ(KindName(54), p.TraversMaterialName.bytes());
    EXPECT_EQ(54, p.GetStretcherPartKind().GetId());
    for (const FittingTemplateList* list : {&p.GetPartitionFittings(), &p.GetShelfFittings(),
                                            &p.GetFixedShelfFittings(), &p.GetStopFittings(),
                                            &p.GetStretcherFittings()})
        EXPECT_EQ(0, list->GetCount());
}

TEST_F(FELWPreferencesTest, KeysOfTheFileWithTheEnglishHandleKeyWinningAndNamesFollowingTheirKinds)
{
    Preset("FrontDesignPreset.txt", "GriffOffsetX:5\r\nHandleOffsetX:12\r\nGriffOffsetY:3\r\nMittelseiteDicke:16\r\n"
                                    "FachbodenMaterialIndex:11\r\nFachbodenDicke:\r\n");
    FELWPreferences& p = *FELWPreferences::Instance();
    EXPECT_FALSE(Alerted("Error accessing"));
    EXPECT_EQ(12.0, p.GetHandleOffsetX());
    EXPECT_EQ(3.0, p.GetHandleOffsetY());
    EXPECT_EQ(16.0, p.GetThickness('M', false, false));
    EXPECT_EQ(19.0, p.FachbodenDicke) << "an empty value keeps the field";
    EXPECT_EQ(11, p.GetShelfPartKind().GetId());
    EXPECT_EQ(KindName(11), p.GetShelfPartKind().GetName().bytes()) << "kind and name agree";
}

TEST_F(FELWPreferencesTest, TheDocumentsDefaultFavoriteReadsTheDefaultFileWithoutAlert)
{
    DocumentPrefData defaults;
    defaults.CreateInDocument();
    defaults.SetSwitch(DocumentPrefData::kFrontEditor, true);
    defaults.SetName(DocumentPrefData::kFrontEditor, "Default Favorite");
    defaults.Save();
    FELWPreferences& p = *FELWPreferences::Instance();
    EXPECT_TRUE(p.UsesDocumentPreset);
    EXPECT_FALSE(Alerted("Error accessing")) << "a missing document preset is silent";

    FELWPreferences::Release();
    Preset("FrontDesignPreset.txt", "SchlagleisteDicke:21\r\n");
    EXPECT_EQ(21.0, FELWPreferences::Instance()->SchlagleisteDicke);
    // A name that would leave the preset folder reads nothing.
    FELWPreferences::Release();
    Preset("Secret.txt", "SchlagleisteDicke:33\r\n");
    defaults.SetName(DocumentPrefData::kFrontEditor, "..\\Secret");
    defaults.Save();
    EXPECT_EQ(19.0, FELWPreferences::Instance()->SchlagleisteDicke);
    EXPECT_TRUE(FELWPreferences::Instance()->UsesDocumentPreset);
}

TEST_F(FELWPreferencesTest, AccessorsByLetterStopAndStretcher)
{
    FELWPreferences& p = *FELWPreferences::Instance();
    p.SchlagleisteDicke = 17;
    p.KonstrBodenDicke = 22;
    p.TraversDicke = 25;
    EXPECT_EQ(55, p.GetPartKindIndex('K', true, false));
    EXPECT_EQ(30, p.GetPartKindIndex('M', true, false));
    EXPECT_EQ(54, p.GetPartKindIndex('D', false, true));
    EXPECT_EQ(11, p.GetPartKindIndex('D', false, false));
    EXPECT_EQ(30, p.GetPartKindIndex('x', false, false));
    EXPECT_EQ(25.0, p.GetThickness('K', false, true));
    EXPECT_EQ(22.0, p.GetThickness('D', false, false));
    EXPECT_EQ(17.0, p.GetThickness('F', true, false));
    // A letter outside the table: the stop's thickness, no back recess, depth does not define it.
    EXPECT_EQ(17.0, p.GetThickness('x', false, false));
    EXPECT_EQ(0.0, p.GetBackRecess('x'));
    EXPECT_FALSE(p.GetDepthDefinesRecess('x'));
    EXPECT_FALSE(p.HasFaceFrame('x'));
    EXPECT_EQ(0.0, p.GetFaceFrameWidth('x'));
    p.SchlagleisteMaterialIndex = FELWPreferences::kUserNamedKind;
    EXPECT_EQ(-99, p.GetPartKindIndex('K', true, false));
    EXPECT_EQ(-99, p.GetPartKindIndex('M', true, false));
}

TEST_F(FELWPreferencesTest, AnOlderSingleSideSetGivesBothEndsOfTheFixedShelf)
{
    Preset("Older.txt", "VerbinderZMass KB:7\r\nVerbinderPosition KB:111\r\nDuebelArtikelNr KB:DO-S8\r\n"
                        "BolzenArtikelNr KB:DO-S8\r\nBolzenAnzahl KB:4\r\n"
                        "VerbinderZMass SL:8\r\n");
    WithoutFittingsCatalogue();
    FELWPreferences& p = *FELWPreferences::Instance();
    p.ReadFile("Older.txt", false);
    EXPECT_EQ(7.0, p.KonstrBodenVerbinderZMass[0]);
    EXPECT_EQ(7.0, p.KonstrBodenVerbinderZMass[1]);
    EXPECT_EQ('o', p.KonstrBodenVerbinderPosition[1]);
    EXPECT_EQ(9.5, p.SchlagleisteVerbinderZMass[0]) << "a set without article keys counts not";
    // The bolts become a left and a right record with half the quantity each; so do the dowels.
    const FittingTemplateList& set = p.GetFixedShelfFittings();
    ASSERT_EQ(4, set.GetCount());
    EXPECT_EQ(16, set.GetAt(2).GetFittingKind());
    EXPECT_EQ('l', set.GetAt(2).GetSide());
    EXPECT_EQ('r', set.GetAt(3).GetSide());
    EXPECT_EQ('l', set.GetAt(0).GetSide());
    EXPECT_EQ('r', set.GetAt(1).GetSide());
    EXPECT_EQ(2, set.GetAt(0).GetQuantity());
    EXPECT_EQ("DO-S8", std::string(set.GetAt(1).GetArticleId().bytes()));
}

// The shelf's fittings of the file, one of each family: each comes back as its family's fitting kind
// (dowels, shelf supports, others), with its side and amount.
TEST_F(FELWPreferencesTest, TheShelfFittingsOfTheFileTakeTheirFamiliesKinds)
{
    Preset("Shelf.txt", "DuebelMaxCount:1\r\nDuebelArtikelNr0FB:D-8\r\nDuebelAnzahl0FB:4\r\nDuebelLocation0FB:108\r\n"
                        "BodentraegerMaxCount:1\r\nBodentraegerArtikelNr0FB:ST-5\r\nBodentraegerAnzahl0FB:2\r\n"
                        "BodentraegerLocation0FB:114\r\nSonstigeMaxCount:1\r\nSonstigeArtikelNr0FB:X-1\r\n"
                        "SonstigeAnzahl0FB:1\r\nSonstigeLocation0FB:108\r\n");
    WithoutFittingsCatalogue();
    FELWPreferences& p = *FELWPreferences::Instance();
    p.ReadFile("Shelf.txt", false);
    std::string fittings;
    const FittingTemplateList& set = p.GetShelfFittings();
    for (int16_t i = 0; i < set.GetCount(); ++i)
        fittings += std::string(set.GetAt(i).GetArticleId().bytes()) + " kind " +
                    std::to_string(set.GetAt(i).GetFittingKind()) + " " + set.GetAt(i).GetSide() + " x" +
                    std::to_string(set.GetAt(i).GetQuantity()) + "; ";
    EXPECT_EQ("D-8 kind 16 l x4; ST-5 kind 3 r x2; X-1 kind 5 l x1; ", fittings);
}

TEST_F(FELWPreferencesTest, DefaultsOfNewDividersAndTheFittingsRule)
{
    Preset("FrontDesignPreset.txt", "BolzenArtikelNrlMS:DO-S8\r\nBolzenAnzahllMS:2\r\nBolzenArtikelNrRMS:DO-S8\r\n"
                                    "BolzenAnzahlRMS:2\r\nVerbinderZMassLMS:12\r\nVerbinderPositionLMS:114\r\n");
    WithoutFittingsCatalogue();
    FELWPreferences& p = *FELWPreferences::Instance();
    // Keys ignore case: the side letters l and L (r and R) read the same keys.
    ASSERT_EQ(4, p.GetPartitionFittings().GetCount());
    FittingRecord support;
    support.SetComponentCode(kCodeFAUF);
    support.SetComponentId(-1);
    support.SetSide('l');
    support.SetFittingKind(3);
    support.SetArticleId("BT-5");
    p.AddShelfFitting(support);

    // A single partition takes the sides l and L only, a double one every side.
    FrontNode* partition = TwoChildren('M');
    p.ApplyToPartition(*partition, unit.get(), false);
    EXPECT_EQ(12.0, partition->GetDivisionValue(2));
    EXPECT_EQ('r', partition->GetDivisionCode(2));
    EXPECT_EQ(2, Fittings().CountMatching(kCodeFAUF, partition->GetId(), '*'));
    EXPECT_NE(nullptr, Fittings().Find(kCodeFAUF, partition->GetId(), 'l', 6));
    EXPECT_NE(nullptr, Fittings().Find(kCodeFAUF, partition->GetId(), 'L', 6));
    Fittings().Clear();
    p.ApplyToPartition(*partition, unit.get(), true);
    EXPECT_EQ(4, Fittings().CountMatching(kCodeFAUF, partition->GetId(), '*'));

    // A shelf: the straight front from the preference, fittings only when it is no first child.
    Fittings().Clear();
    FrontNode* shelf = TwoChildren('E');
    p.FachbodenVorneSchraeg = true;
    p.ApplyToShelf(*shelf->GetParent()->GetFirstChild(), unit.get());
    EXPECT_FALSE(shelf->GetParent()->GetFirstChild()->GetGFlag());
    EXPECT_EQ(0, Fittings().GetCount());
    p.ApplyToShelf(*shelf, unit.get());
    EXPECT_EQ(1, Fittings().CountMatching(kCodeFAUF, shelf->GetId(), 'l'));
}

}  // namespace
