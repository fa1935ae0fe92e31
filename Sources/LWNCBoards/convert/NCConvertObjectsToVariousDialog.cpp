#include "LWNCBoards/convert/NCConvertObjectsToVariousDialog.h"

#include <cmath>

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

// The lock names hold 23184 to 23205: the texts of this dialog up to there are numbered 1000 higher.
const char* const kSettingsFile = "CreateNCMachinings.txt";

enum : int16_t {
    kTitle = 24188, kTextCreateWorkpiece = 24189, kTextAddLength = 24190, kTextAddWidth = 24191,
    kTextCircles = 24192, kTextRectangles = 24193, kTextRounded = 24054, kTextLines = 24194, kTextContours = 24195,
    kTextExtrudes = 23294,
};

constexpr int16_t kPopupWidth = 25;
constexpr int16_t kFieldWidth = 10;
constexpr int16_t kIndentWidth = 3;
// The two fields and six popups line up in one alignment group.
constexpr int16_t kAlignGroup = 1;

using namespace NCConvertChoice;

// Entry texts (zero-terminated) and the code of each position.
struct PopupSpec {
    int16_t item;
    const char* key;
    int16_t ids[8];
    int32_t codes[7];
    int16_t count;
};

const PopupSpec kPopups[] = {
    {NCConvertObjectsToVariousDialog::kCircles, "PopupCircle", {24196, 24197, 24198, 24059, 0},
     {kUnchanged, kVerticalDrilling, kContour, kRectangularPocket}, 4},
    {NCConvertObjectsToVariousDialog::kRectangles, "PopupRectangle", {24199, 24200, 24201, 24202, 24203, 24204, 24055, 0},
     {kUnchanged, kContour, kDado, kRabbet, kMacro, kBoardFrame, kRectangularPocket}, 7},
    {NCConvertObjectsToVariousDialog::kRounded, "PopupRoundedRectangle", {24056, 24057, 24058, 0},
     {kUnchanged, kRectangularPocket, kContour}, 3},
    {NCConvertObjectsToVariousDialog::kLines, "PopupLine", {24205, 23206, 23207, 23208, 23209, 0},
     {kUnchanged, kHorizontalDrilling, kGridDrilling, kSawCut, kContour}, 5},
    {NCConvertObjectsToVariousDialog::kContours, "PopupPolyline", {23210, 23211, 0}, {kUnchanged, kContour}, 2},
    {NCConvertObjectsToVariousDialog::kExtrudes, "PopupExtrude", {23295, 23296, 23297, 0},
     {kUnchanged, kContour, kLikeBaseObject}, 3},
};

// A stored length; the default for a text that is no finite number.
double ReadLength(DialogPreferencesReader& reader, const char* key, double defaultValue)
{
    if (!std::isfinite(reader.GetReal(key, std::nan(""))))
        return defaultValue;
    return reader.GetDimension(key, defaultValue);
}

}  // namespace

int32_t NCConvertObjectsToVariousDialog::GetChoiceCode(int16_t position, const int32_t* codes, int16_t count)
{
    return position < 0 || position >= count ? kInvalid : codes[position];
}

TXStringArray NCConvertObjectsToVariousDialog::MakeResourceStringArray(const int16_t* ids)
{
    TXStringArray texts;
    for (; *ids != 0; ++ids)
        texts.Append(GetDialogControlString(*ids));
    return texts;
}

int32_t NCConvertObjectsToVariousDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    fDialogId = layouts.CreateLayout(GetDialogTitleString(kTitle), false, GetDialogControlString(kCtlOK),
                                     GetDialogControlString(kCtlCancel));
    const int32_t d = fDialogId;
    layouts.CreateCheckBox(d, kCreateWorkpiece, GetDialogControlString(kTextCreateWorkpiece));
    layouts.SetFirstLayoutItem(d, kCreateWorkpiece);
    layouts.CreateStaticText(d, kIndentX, TXString(), kIndentWidth);
    layouts.SetBelowItem(d, kCreateWorkpiece, kIndentX, 0, 0);
    layouts.CreateStaticText(d, kAddXLabel, GetDialogControlString(kTextAddLength), -1);
    layouts.SetRightItem(d, kIndentX, kAddXLabel, 0, 0);
    layouts.CreateEditReal(d, kAddX, kEditKindDimension, 0, kFieldWidth);
    layouts.SetRightItem(d, kAddXLabel, kAddX, 0, 0);
    layouts.CreateStaticText(d, kIndentY, TXString(), kIndentWidth);
    layouts.SetBelowItem(d, kIndentX, kIndentY, 0, 0);
    layouts.CreateStaticText(d, kAddYLabel, GetDialogControlString(kTextAddWidth), -1);
    layouts.SetRightItem(d, kIndentY, kAddYLabel, 0, 0);
    layouts.CreateEditReal(d, kAddY, kEditKindDimension, 0, kFieldWidth);
    layouts.SetRightItem(d, kAddYLabel, kAddY, 0, 0);
    const struct {
        int16_t label, text, popup;
    } rows[] = {{kCirclesLabel, kTextCircles, kCircles},       {kRectanglesLabel, kTextRectangles, kRectangles},
                {kRoundedLabel, kTextRounded, kRounded},       {kLinesLabel, kTextLines, kLines},
                {kContoursLabel, kTextContours, kContours},    {kExtrudesLabel, kTextExtrudes, kExtrudes}};
    int16_t above = kIndentY;
    for (const auto& r : rows) {
        layouts.CreateStaticText(d, r.label, GetDialogControlString(r.text), -1);
        layouts.SetBelowItem(d, above, r.label, 0, above == kIndentY ? 4 : 0);
        layouts.CreatePullDownMenu(d, r.popup, kPopupWidth);
        layouts.SetRightItem(d, r.label, r.popup, 0, 0);
        above = r.label;
    }
    for (int16_t item = kCreateWorkpiece; item <= kExtrudes; ++item)
        if (item != 17)
            layouts.SetEdgeBinding(d, item, true, false, true, false);
    for (int16_t item : {kAddX, kAddY, kCircles, kRectangles, kRounded, kLines, kContours, kExtrudes})
        layouts.AlignItemEdge(d, item, kAlignLeftEdge, kAlignGroup, kAlignByShift);
    return fDialogId;
}

void NCConvertObjectsToVariousDialog::LoadValues()
{
    FillChoiceLists();
    ReadSettings();
}

void NCConvertObjectsToVariousDialog::FillChoiceLists()
{
    for (const PopupSpec& p : kPopups)
        FillChoices(p.item, MakeResourceStringArray(p.ids), 0, 0);
}

void NCConvertObjectsToVariousDialog::ReadSettings()
{
    DialogPreferencesReader reader(kSettingsFile);
    ReadDialogPosition(reader);
    SetItemChecked(kCreateWorkpiece, reader.GetBool("CreateWorkpiece", true));
    SetDimensionValue(kAddX, ReadLength(reader, "AddX", 6));
    SetDimensionValue(kAddY, ReadLength(reader, "AddY", 6));
    // A stored position past a popup's entries goes to the host as it is; OK then gives -1.
    for (const PopupSpec& p : kPopups)
        SelectChoice(p.item, reader.GetShort(p.key, 1));
}

void NCConvertObjectsToVariousDialog::WriteSettings()
{
    DialogPreferencesWriter writer(kSettingsFile, true);
    WriteDialogPosition(writer);
    writer.SetBool("CreateWorkpiece", IsItemChecked(kCreateWorkpiece));
    writer.SetDimension("AddX", GetDimensionValue(kAddX));
    writer.SetDimension("AddY", GetDimensionValue(kAddY));
    for (const PopupSpec& p : kPopups)
        writer.SetShort(p.key, GetSelectedChoiceIndex(p.item));
}

void NCConvertObjectsToVariousDialog::UpdateAddEnabling()
{
    const bool on = IsItemChecked(kCreateWorkpiece);
    for (int16_t item : {kAddXLabel, kAddX, kAddYLabel, kAddY})
        EnableItem(item, on);
}

void NCConvertObjectsToVariousDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    const int32_t event = item;
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (event == kCreateWorkpiece)
        UpdateAddEnabling();
}

void NCConvertObjectsToVariousDialog::OnOK()
{
    WriteSettings();
    fOptions.createWorkpiece = IsItemChecked(kCreateWorkpiece);
    fOptions.addX = GetDimensionValue(kAddX);
    fOptions.addY = GetDimensionValue(kAddY);
    StoreChoices();
}

void NCConvertObjectsToVariousDialog::StoreChoices()
{
    int32_t* const targets[] = {&fOptions.circleChoice, &fOptions.rectangleChoice, &fOptions.roundedRectangleChoice,
                                &fOptions.lineChoice,   &fOptions.contourChoice,   &fOptions.extrudeChoice};
    for (size_t i = 0; i < std::size(kPopups); ++i)
        *targets[i] = GetChoiceCode(GetSelectedChoiceIndex(kPopups[i].item), kPopups[i].codes, kPopups[i].count);
}
