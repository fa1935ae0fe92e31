/*
 * Exercises LWComboBox on the controls of an open dialog: how it reports a selection, cuts long
 * texts to fixed buffers and fills itself from a record file. The fixture writes a template with
 * two drop-down combo boxes, and WithDialog opens it and runs a test's lambda while the controls
 * exist. Wrapper and dialog work on the same controls, so a test can change something through one
 * and read the result through the other.
 */
#include <gtest/gtest.h>

#include <functional>

#include "DialogsFixture.h"
#include "core/files/LWDatei.h"
#include "dialogs/ExternalDialog.h"
#include "dialogs/LWComboBox.h"
#include "ui/DialogTemplate.h"

using namespace ui;

namespace {

constexpr int kTemplate = 31003;
constexpr int16_t kCombo = 11;
constexpr int16_t kOther = 12;

const char* const kTemplateText =
    "dialog 100 100 300 200 0 \"Combos\"\n"
    "1 button defpush 200 160 80 22 19954 0 \"x\"\n"
    "11 combo dropdown 10 10 150 100 0 0\n"
    "12 combo dropdown 10 40 150 100 0 0\n";

class ComboDialog : public ExternalDialog {
public:
    ComboDialog() : ExternalDialog(nullptr, kTemplate) {}
    bool InitDialog() override { return true; }
};

}  // namespace

class ComboBoxTest : public TemplateFolderFixture {
protected:
    void SetUp() override
    {
        // The base class first points template loading at the test's own folder, where DoModal
        // then finds this text as 31003.dlg.
        TemplateFolderFixture::SetUp();
        WriteTemplate(kTemplate, kTemplateText);
    }
    void WithDialog(const std::function<void(ComboDialog&, Session&)>& check)
    {
        ComboDialog dialog;
        // The script has to be registered before DoModal, which runs it and returns only once
        // s.ok() has closed the dialog. The controls therefore exist for as long as check runs.
        driver().expect("ComboDialog", [&](Session& s) {
            check(dialog, s);
            s.ok();
        });
        dialog.DoModal();
    }
};

TEST_F(ComboBoxTest, SelectedTextFallsBackToTheControlTextWhereDashAndEmptyMeanNone)
{
    WithDialog([](ComboDialog& dialog, Session& s) {
        LWComboBox combo(&dialog, kCombo, kCombo, 0);
        // Equal entries are kept, so the second "beta" becomes index 3, which the SelectText check
        // below depends on.
        for (const char* entry : {"-", "beta", "gamma", "beta"})
            combo.AddEntry(entry);
        EXPECT_EQ(combo.GetEntryCount(), 4);
        struct Case {
            int select;              // -1 for none
            const char* typed;       // the control's text afterwards, null to keep it
            const char* expected;
        };
        const Case cases[] = {
            {2, nullptr, "gamma"},
            {0, nullptr, ""},         // first entry: the control's text "-"
            {0, "custom", "custom"},  // first entry: whatever the control shows
            {-1, "", ""},
            {-1, "-", ""},
            {-1, "typed", "typed"},
        };
        for (const Case& c : cases) {
            // Select first, type second: a selection rewrites the control's text, so the other
            // order would lose the typed text.
            dialog.SelectComboIndex(kCombo, c.select);
            if (c.typed)
                dialog.SetItemText(kCombo, c.typed);
            EXPECT_EQ(combo.GetSelectedText().bytes(), c.expected) << c.select << " " << (c.typed ? c.typed : "");
        }
        combo.SelectText("beta");
        EXPECT_EQ(combo.GetSelectedIndex(), 3);
        EXPECT_EQ(s.text(kCombo), "beta");
        // Without a match the index drops to entry 0, yet the control keeps the requested text. As
        // in the "custom" case above, that text still counts as the selection.
        combo.SelectText("none of them");
        EXPECT_EQ(combo.GetSelectedIndex(), 0);
        EXPECT_EQ(s.text(kCombo), "none of them");

        // Both start with values that cannot be the result, so the checks show that GetSelection
        // overwrites each of them.
        int index = 7;
        TXString text = "old";
        dialog.SelectComboIndex(kCombo, -1);
        combo.GetSelection(index, text);
        EXPECT_EQ(index, -1);
        EXPECT_TRUE(text.IsEmpty());
        combo.Clear();
        EXPECT_EQ(combo.GetEntryCount(), 0);
        EXPECT_EQ(dialog.GetComboCount(kCombo), 0);
    });
}

TEST_F(ComboBoxTest, BufferTextsAndPascalEntriesAreBounded)
{
    WithDialog([](ComboDialog& dialog, Session& s) {
        // A tab page's combo box: the second owner.
        LWComboBox combo(kCombo, kOther, 0, &dialog);
        const TXString longEntry(300, 'x');
        dialog.AddComboEntry(kOther, longEntry);
        unsigned char pascal[256] = {};
        // Byte 0 of a Pascal string is its length, so 255 characters are the limit. The 300 are
        // cut, and the last one kept fills the array's final byte.
        combo.GetEntryPascalText(0, pascal);
        EXPECT_EQ(pascal[0], 255);
        EXPECT_EQ(pascal[255], 'x');

        dialog.SetItemText(kCombo, TXString(5000, 'y'));
        combo.ReadText();
        EXPECT_EQ(combo.GetBuffer().GetLength(), LWComboBox::kBufferSize - 1);
        combo.SetBuffer("written");
        combo.WriteText();
        EXPECT_EQ(s.text(kCombo), "written");
        combo.Enable(false);
        EXPECT_FALSE(s.enabled(kOther));
        EXPECT_TRUE(s.enabled(kCombo));

        // Constructing a wrapper does not register it; AddComboBox does. With two registered under
        // the same id, the earlier one is found.
        EXPECT_EQ(dialog.FindComboBox(kCombo), nullptr);
        LWComboBox second(&dialog, kCombo, kCombo, 0);
        dialog.AddComboBox(&combo);
        dialog.AddComboBox(&second);
        EXPECT_EQ(dialog.FindComboBox(kCombo), &combo);
        // The lookup goes by the first id only, so combo is not found under its entry control
        // kOther.
        EXPECT_EQ(dialog.FindComboBox(kOther), nullptr);
    });
}

TEST_F(ComboBoxTest, FillingFromARecordFileSkipsComments)
{
    WriteFileBytes(std::filesystem::path(NativePath::ToNative(GetDataFolder())) / "Edges.txt",
                   "# key\tname\n1\tOak\t19\n#2\tHidden\n3\tBeech\n4\n");
    WithDialog([](ComboDialog& dialog, Session&) {
        LWComboBox combo(&dialog, kCombo, kCombo, 0);
        LWDatei file("Edges.txt", false, LWDatei::kNoIndex);
        // Columns count from zero, so 1 takes the name: "Oak" from the row 1, Oak, 19.
        combo.FillFromFile(file, 1);
        EXPECT_EQ(dialog.GetComboCount(kCombo), 3);
        EXPECT_EQ(dialog.GetComboTextString(kCombo, 0).bytes(), "Oak");
        EXPECT_EQ(dialog.GetComboTextString(kCombo, 1).bytes(), "Beech");
        // Row 4 has no second column. It still adds an entry, an empty one, instead of being
        // skipped.
        EXPECT_EQ(dialog.GetComboTextString(kCombo, 2).bytes(), "");
    });
}

TEST_F(ComboBoxTest, AnUnreadableRecordFileFillsNothing)
{
    WithDialog([](ComboDialog& dialog, Session&) {
        LWComboBox combo(&dialog, kCombo, kCombo, 0);
        LWDatei file("Missing.txt", false, LWDatei::kNoIndex);
        combo.FillFromFile(file, 0);
        EXPECT_EQ(dialog.GetComboCount(kCombo), 0);
    });
}
