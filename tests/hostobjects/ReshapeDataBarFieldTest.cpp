// The reshape tools' data bar field: its label per handle, the live value, a typed value that wins until
// the field is released, and nothing without a field.

#include <vector>

#include "HostFixture.h"
#include "hostobjects/pio/ReshapeDataBarField.h"
#include "sdk/IHostTools.h"
#include "sdk/IHostUnits.h"

namespace {

// One data bar of fields by id, their labels and texts; refuses fields when told so.
class DataBarTools : public IHostTools {
public:
    // Ids are one-based positions in the vectors, so the first field gets 1 and 0 is left free to
    // mean a refusal.
    int32_t AddDataBarField(const TXString& label) override
    {
        if (refuse)
            return 0;
        labels.push_back(label);
        values.emplace_back();
        return int32_t(labels.size());
    }
    bool ActivateDataBarField(int32_t id) override { active = id; return true; }
    TXString GetDataBarValue(int32_t id) override { return Valid(id) ? values[size_t(id - 1)] : TXString(); }
    // The comma expression stores the text and then yields true; for an invalid id the && stops
    // before the store and false comes back.
    bool SetDataBarValue(int32_t id, const TXString& v) override { return Valid(id) && (values[size_t(id - 1)] = v, true); }
    bool SetDataBarLabel(int32_t id, const TXString& l) override { return Valid(id) && (labels[size_t(id - 1)] = l, true); }
    // Only logs the id. Labels and values stay where they are, because erasing one would shift the
    // positions that later ids rely on.
    bool RemoveDataBarField(int32_t id) override { removed.push_back(id); return true; }
    bool Valid(int32_t id) const { return id >= 1 && size_t(id) <= labels.size(); }
    std::vector<TXString> labels, values;
    std::vector<int32_t> removed;
    int32_t active = -1;
    bool refuse = false;
};

class ReshapeDataBarFieldTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        host().SetTools(&tools);
    }
    // at(0) throws if no field was opened, so a test that asks too early fails instead of reading
    // past the vector.
    std::string Shown() const { return tools.values.at(0).c_str(); }
    // Expected texts come from the host's own formatter, so the comparisons hold whatever unit the
    // drawing displays.
    static std::string Text(double v) { return Host().Units().LengthToDimensionText(v).c_str(); }
    DataBarTools tools;
};

TEST_F(ReshapeDataBarFieldTest, LabelsByHandle)
{
    // Handles go in pairs: 0 and 1 width, 2 and 3 depth, 4 and 5 height. The cases -1 and 6 sit
    // just outside that range and give an empty label.
    const struct {
        int32_t handle;
        const char* label;
    } cases[] = {{-1, ""}, {0, "Width:"}, {1, "Width:"}, {2, "Depth:"}, {3, "Depth:"}, {4, "Height:"},
                 {5, "Height:"}, {6, ""}};
    for (const auto& c : cases)
        EXPECT_STREQ(c.label, ReshapeDataBarField::GetLabel(c.handle).c_str()) << c.handle;
}

TEST_F(ReshapeDataBarFieldTest, ATypedDepthWinsUntilTheFieldIsReleased)
{
    ReshapeDataBarField field;
    field.Clear();
    ASSERT_EQ(0, field.Open());
    EXPECT_EQ(1, tools.active);
    // Handle 2 is a depth handle, so it selects the label here and the second of the three live
    // values, 560, at the update below.
    field.HandleEvent(ReshapeDataBarField::kSetUp, nullptr, 2);
    EXPECT_STREQ("Depth:", tools.labels[0].c_str());
    field.SetLiveValues(800, 560, 720);
    field.SetLiveValid(true);
    field.HandleEvent(ReshapeDataBarField::kValueUpdate, nullptr, 2);
    EXPECT_EQ(Text(560), Shown());

    // The 1 matches the id that the tools gave the first field.
    const ReshapeDataBarEvent typed{1};
    tools.values[0] = "600";
    field.HandleEvent(ReshapeDataBarField::kTyped, &typed, 2);
    ASSERT_TRUE(field.HasTypedValue());
    EXPECT_EQ(600, field.GetTypedValue());
    // The live depth moves from 560 to 590 while 600 is typed, so the next update has to show 600
    // and not 590.
    field.SetLiveValues(800, 590, 720);
    field.HandleEvent(ReshapeDataBarField::kValueUpdate, nullptr, 2);
    EXPECT_EQ(Text(600), Shown()) << "the drag no longer changes the depth";

    tools.values[0] = "no dimension";
    field.HandleEvent(ReshapeDataBarField::kTyped, &typed, 2);
    EXPECT_EQ(600, field.GetTypedValue()) << "a text that is no dimension changes nothing";

    tools.values[0] = "-250";
    field.HandleEvent(ReshapeDataBarField::kTyped, &typed, 2);
    EXPECT_EQ(-250, field.GetTypedValue()) << "kept with its sign";
    EXPECT_EQ(Text(250), Shown()) << "shown as its size";

    field.HandleEvent(ReshapeDataBarField::kRelease, &typed, 2);
    EXPECT_FALSE(field.HasTypedValue());
    // Handle 4 selects the third live value, 720. It shows again only because the release has
    // dropped the typed -250.
    field.HandleEvent(ReshapeDataBarField::kValueUpdate, nullptr, 4);
    EXPECT_EQ(Text(720), Shown()) << "the live height again";

    field.Close();
    EXPECT_EQ(std::vector<int32_t>{1}, tools.removed);
    EXPECT_EQ(0, field.GetDataBarId());
}

TEST_F(ReshapeDataBarFieldTest, WithoutAFieldEventsOnlyKeepTheirKind)
{
    ReshapeDataBarField field;
    tools.refuse = true;
    EXPECT_EQ(1, field.Open());
    const ReshapeDataBarEvent typed{1};
    for (int32_t kind : {ReshapeDataBarField::kSetUp, ReshapeDataBarField::kValueUpdate, ReshapeDataBarField::kTyped,
                         ReshapeDataBarField::kRelease}) {
        // Set before each event, so it is the lack of a field, not the lack of live values, that
        // keeps the events from acting.
        field.SetLiveValid(true);
        EXPECT_EQ(0, field.HandleEvent(kind, &typed, 0));
        EXPECT_EQ(kind, field.GetEventKind());
    }
    EXPECT_FALSE(field.HasTypedValue());
    EXPECT_TRUE(tools.labels.empty());
    // With no field opened, closing must not hand an id to the tools for removal.
    field.Close();
    EXPECT_TRUE(tools.removed.empty());
}

}  // namespace
