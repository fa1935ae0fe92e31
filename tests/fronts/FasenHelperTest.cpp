// The chamfer helpers of the panel pages, proven on a test page with the panel page's front-face and
// back-face controls: blocked edges, framed and excluded fronts, the document preset, the copy buttons
// within and across the faces, the corners, and the element and preset transfer.

#include <array>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "FrontPaintFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "fronts/division/FrontElement.h"
#include "sdk/NativePath.h"
#include "unitdialogs/fronteditor/FasenHelper.h"

namespace {

constexpr int kPageTemplate = 31055;

// Stands in for a panel page: the helpers ask it for the node, the type letter and the two flags
// through the overrides, and report the last edited field back. The fields are public and the
// overrides return them as they are, so a step can change the page's answers while the dialog is
// open.
class PanelPage : public ExternalDialog, public FasenPanelPage {
public:
    PanelPage() : ExternalDialog(nullptr, kPageTemplate) {}
    bool InitDialog() override { return true; }
    FrontNode* GetFrontNode() override { return node; }
    char GetFrontTypeLetter() override { return type; }
    bool IsFramedFront() override { return framed; }
    bool UsesDocumentPreset() override { return documentPreset; }
    void SetLastEditedControl(int id) override { lastEdited = id; }

    FrontNode* node = nullptr;
    char type = 'a';
    bool framed = false;
    bool documentPreset = false;
    // -1 is no control's id and means nothing has been typed yet; InsertLastValues is passed this
    // value.
    int lastEdited = -1;
};

// Builds the dialog template as text, one control per line: id, kind, flags, position and size. An
// id that a test looks up with Enabled has to be in one of the three lists, because Enabled uses
// the result of GetDlgItem directly.
std::string PageTemplate()
{
    std::string t = "dialog 100 100 700 500 0 \"Panel\"\n1 button defpush 600 460 80 22 0 0 \"OK\"\n";
    const int pictures[] = {10020, 10018, 10023, 10019, 10024, 7524, 7522, 7523, 7525, 9993, 9995, 9994, 9996,
                            8866, 8862, 8867, 8865, 8870, 7747, 7745, 7746, 7748, 8863, 8868, 8864, 8869, 7539};
    const int edits[] = {9998, 10002, 10000, 10004, 9997, 10001, 9999, 10003,
                         8854, 8859, 8856, 8861, 8853, 8858, 8855, 8860};
    const int buttons[] = {9987, 9991, 9986, 9989, 8848, 8850, 8847, 8849};
    // Runs on through all three loops, so no two of these controls share a y: the first picture is
    // at 2, the last of the 27 at 54, the first edit at 56.
    int y = 0;
    for (int id : pictures)
        t += std::to_string(id) + " picture 0 10 " + std::to_string(y += 2) + " 20 20 0 0\n";
    for (int id : edits)
        t += std::to_string(id) + " edit tabstop 300 " + std::to_string(y += 2) + " 60 22 0 0\n";
    for (int id : buttons)
        t += std::to_string(id) + " button push 400 " + std::to_string(y += 2) + " 30 22 0 0 \"<\"\n";
    return t;
}

class FasenHelperTest : public FrontPaintFixture {
protected:
    void SetUp() override
    {
        FrontPaintFixture::SetUp();
        ui::SetTemplateFolder(fPages.native());
        // The file name is the template number the PanelPage constructor passes on, here
        // 31055.dlg, so it has to exist before a page is opened.
        WriteFileBytes(fPages.path() / (std::to_string(kPageTemplate) + ".dlg"), PageTemplate());
        root = MakeFrontRoot(600, 700, 'V');
        root->GetDoor().SetState(1);
    }
    // The door's two helpers on the open page, configured as the panel page does, then cancelled.
    void OnPage(const std::function<void(PanelPage&, FasenHelper&, FasenHelper&)>& steps)
    {
        PanelPage page;
        page.node = root;
        FasenVorneHelperDoor front(page);
        FasenHintenHelperDoor back(page);
        // Only registers the callback; it runs inside DoModal below, when the controls exist. It
        // captures the page and both helpers by reference, which works because DoModal returns
        // before they go out of scope.
        Driver().expect("PanelPage", [&](ui::Session& s) {
            const PictureItemOwner owner(static_cast<ExternalDialog*>(&page));
            ConfigureFrontFace(front, owner);
            ConfigureBackFace(back, owner);
            // Both faces are configured before they are paired; with the pair in place one face's
            // button can take values from the other.
            PairFaces(front, back);
            front.CreatePictureItems();
            back.CreatePictureItems();
            // Loading comes before showing, so the fields start with the door's values. Nothing
            // here writes back: steps that expect a changed door must call StoreToElement
            // themselves.
            front.LoadFromElement();
            back.LoadFromElement();
            front.ShowValues();
            back.ShowValues();
            steps(page, front, back);
            s.cancel();
        });
        page.DoModal();
    }
    static bool Enabled(PanelPage& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }

    FrontNode* root = nullptr;
    TempFolder fPages;
};

TEST_F(FasenHelperTest, AHandleStripBlocksItsEdgeInFrontAndEveryEdgeBehind)
{
    FrontElement& door = root->GetDoor();
    // All eight edges on: the low four bits are the front's, the high four the back's.
    door.SetChamferCode(0xFF);
    OnPage([&](PanelPage& page, FasenHelper& front, FasenHelper& back) {
        for (FasenHelper* h : {&front, &back}) {
            // The same side is set on both helpers, yet the front loses just its left edge while
            // the back loses all four.
            h->SetHandleStripSide(true, 1);
            h->UpdateControls();
        }
        EXPECT_FALSE(front.GetSwitch(FasenHelper::kLeft));
        EXPECT_TRUE(front.GetSwitch(FasenHelper::kRight));
        EXPECT_FALSE(Enabled(page, front.GetEditId(FasenHelper::kLeftWidth)));
        EXPECT_FALSE(Enabled(page, front.GetButtonId(FasenHelper::kLeft)));
        EXPECT_FALSE(front.GetHotSpot(FasenHelper::kLeft)->IsEnabled());
        EXPECT_TRUE(Enabled(page, front.GetEditId(FasenHelper::kRightWidth)));
        for (FasenHelper::Edge e : {FasenHelper::kLeft, FasenHelper::kRight, FasenHelper::kTop, FasenHelper::kBottom}) {
            EXPECT_FALSE(back.GetSwitch(e)) << e;
            EXPECT_FALSE(back.GetHotSpot(e)->IsEnabled()) << e;
        }
        front.StoreToElement();
        back.StoreToElement();
    });
    // 0xFF less the front left bit 0x01 gives 0xFE, and less the back's bits 0xF0 leaves 0x0E.
    EXPECT_EQ(0x0E, door.GetChamferCode()) << "front right, top, bottom stay; the back has none";
}

TEST_F(FasenHelperTest, FramedExcludedAndDocumentPresetFrontsDisableTheirControls)
{
    FrontElement& door = root->GetDoor();
    door.SetChamferCode(0x0F);
    struct Case {
        bool framed;
        char type;
        bool preset;
        bool editsOn, buttonsOn;
        int16_t stored;
    } cases[] = {
        {true, 'a', false, false, false, 0x0F},  // framed: everything off, the switches kept and stored
        {false, 'g', false, false, true, 0x00},  // 'g': fields off, buttons by the blocked test, stored off
        {false, 'a', true, false, false, 0x0F},  // the document preset: every control off
    };
    for (const Case& c : cases) {
        // Needed in each round, as the 'g' case stores 0x00; without it the next case would load
        // with its switches off and fail the switch checks.
        door.SetChamferCode(0x0F);
        OnPage([&](PanelPage& page, FasenHelper& front, FasenHelper&) {
            // Set after OnPage has loaded the door, so loading saw an ordinary front and only
            // UpdateControls and StoreToElement meet the case.
            page.framed = c.framed;
            page.type = c.type;
            page.documentPreset = c.preset;
            front.UpdateControls();
            for (FasenHelper::Edge e : {FasenHelper::kLeft, FasenHelper::kRight, FasenHelper::kTop, FasenHelper::kBottom}) {
                // The switches stay on even for 'g', so the 0x00 expected for it comes from
                // StoreToElement and not from UpdateControls.
                EXPECT_TRUE(front.GetSwitch(e)) << c.type << e;
                EXPECT_FALSE(front.GetHotSpot(e)->IsEnabled()) << c.type << e;
                EXPECT_EQ(c.buttonsOn, Enabled(page, front.GetButtonId(e))) << c.type << e;
            }
            for (int f = 0; f < FasenHelper::kEditCount; ++f)
                EXPECT_EQ(c.editsOn, Enabled(page, front.GetEditId(FasenHelper::EditField(f)))) << c.type << f;
            front.StoreToElement();
        });
        EXPECT_EQ(c.stored, door.GetChamferCode()) << c.type << c.framed;
    }
}

TEST_F(FasenHelperTest, TheButtonsCopyTheLastPairOfEitherFaceAndTheCornersFollowTheSwitches)
{
    FrontElement& door = root->GetDoor();
    door.SetChamferCode(0x01);  // front left only
    // Sizes go in pairs, width then height: 0 and 1 are the top edge, 2 and 3 the left, 4 and 5
    // the bottom.
    door.SetFrontChamfer(2, 4);
    door.SetFrontChamfer(3, 5);
    door.SetBackChamfer(4, 7);
    door.SetBackChamfer(5, 8);
    OnPage([&](PanelPage& page, FasenHelper& front, FasenHelper& back) {
        front.UpdateControls();
        // A corner's picture depends on the two edges that meet there. Top left shows 1984 with
        // only the left edge on and 1983 further down, once the top is on too.
        EXPECT_EQ(1984, front.CornerBitmap(FasenHelper::kCornerTopLeft));
        EXPECT_EQ(1992, front.CornerBitmap(FasenHelper::kCornerBottomLeft));
        EXPECT_EQ(1986, front.CornerBitmap(FasenHelper::kCornerTopRight));

        // Nothing typed yet: the top button takes the left pair of the same face.
        front.InsertLastValues(front.GetEditId(FasenHelper::kTopWidth), front.GetEditId(FasenHelper::kTopHeight),
                               page.lastEdited);
        // Copying a pair also switches the target edge on, which is why the stored code gains the
        // top bit.
        EXPECT_TRUE(front.GetSwitch(FasenHelper::kTop));
        EXPECT_DOUBLE_EQ(4, page.GetEditReal(front.GetEditId(FasenHelper::kTopWidth)));
        EXPECT_DOUBLE_EQ(5, page.GetEditReal(front.GetEditId(FasenHelper::kTopHeight)));
        EXPECT_EQ(1983, front.CornerBitmap(FasenHelper::kCornerTopLeft));

        // Typed into the back's bottom height: the front's left button takes the back bottom pair.
        back.NoteBottomEdited();
        // The pair is noted by the id of its width field, even when the height was the one typed
        // into.
        EXPECT_EQ(back.GetEditId(FasenHelper::kBottomWidth), page.lastEdited);
        front.InsertLastValues(front.GetEditId(FasenHelper::kLeftWidth), front.GetEditId(FasenHelper::kLeftHeight),
                               page.lastEdited);
        EXPECT_DOUBLE_EQ(7, page.GetEditReal(front.GetEditId(FasenHelper::kLeftWidth)));
        EXPECT_DOUBLE_EQ(8, page.GetEditReal(front.GetEditId(FasenHelper::kLeftHeight)));
        front.StoreToElement();
    });
    // Left 0x01 and top 0x04 make 0x05. Only the front was stored, and the back had no edge on
    // from the start.
    EXPECT_EQ(0x05, door.GetChamferCode());
    EXPECT_DOUBLE_EQ(7, door.GetFrontChamfer(2));
    // The top keeps the 4 it copied earlier, although the left pair it came from has since become
    // 7 and 8: a copy does not follow its source.
    EXPECT_DOUBLE_EQ(4, door.GetFrontChamfer(0));
}

TEST_F(FasenHelperTest, PresetsKeepTheFacesApartByTheirSuffix)
{
    FrontElement& door = root->GetDoor();
    door.SetChamferCode(0x01 | 0x40);  // front left, back top
    door.SetFrontChamfer(2, 3);
    door.SetBackChamfer(0, 6);
    const std::string path = (userDir() / "chamfers.txt").string();
    OnPage([&](PanelPage&, FasenHelper& front, FasenHelper& back) {
        LWFileWriter writer;
        // A failed ASSERT leaves only this lambda, so OnPage still cancels the dialog and the
        // reading below still runs.
        ASSERT_EQ(0, writer.Open(NativePath::FromNative(path)));
        front.WritePreset(writer, "");
        back.WritePreset(writer, "Hinten");
        // Closed before the reader opens the same path, so that the whole preset is in the file.
        writer.Close();
    });
    LWFileReader reader(NativePath::FromNative(path));
    // The default passed is the opposite of the value expected in these three checks, so a missing
    // key fails the test instead of passing by chance.
    EXPECT_TRUE(reader.GetBool("FaseLinks", false));
    EXPECT_FALSE(reader.GetBool("FaseLinksHinten", true));
    EXPECT_TRUE(reader.GetBool("FaseObenHinten", false));
    EXPECT_DOUBLE_EQ(3, reader.GetDimension("FasenBreiteLR"));
    EXPECT_DOUBLE_EQ(6, reader.GetDimension("FasenBreiteOUHinten"));
    // A helper without a page or dialog: reading a preset needs no controls.
    FasenVorneHelper fresh;
    // A front helper reads the back's keys here, so the suffix decides which values are taken, not
    // the helper's class. Size 0, the top width, therefore becomes the back's 6.
    fresh.ReadPreset(reader, "Hinten");
    EXPECT_TRUE(fresh.GetSwitch(FasenHelper::kTop));
    EXPECT_DOUBLE_EQ(6, fresh.GetSize(0));
}

}  // namespace
