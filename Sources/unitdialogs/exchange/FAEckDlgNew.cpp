/*
 * Asks for the material side and the corner a division board is placed at, and hands the answer
 * out through three getters. A click on a side or corner control runs UpdateControls, which has
 * the four pictures redrawn, and Draw picks their bitmaps from the checks of that moment. The
 * result fields play no part in this: StoreValues sets them from the same checks when OK has
 * passed its input test.
 */
#include "unitdialogs/exchange/FAEckDlgNew.h"

namespace {

constexpr int kTitle = 20238;
constexpr int kHelpDefault = 1400;

// Bitmaps of the four pictures by material side and corner kind: middle outer, middle inner, left/top
// outer, left/top inner, right/bottom outer, right/bottom inner.
constexpr int kBitmaps[4][6] = {
    {2381, 2387, 2385, 2388, 2386, 2389},
    {2382, 2392, 2390, 2393, 2391, 2394},
    {2383, 2398, 2395, 2397, 2396, 2399},
    {2384, 2403, 2400, 2402, 2401, 2404},
};

}  // namespace

FAEckDlgNew::FAEckDlgNew(IHost* hostContext, CWnd* parent) : ExternalDialog(hostContext, kTemplate, parent)
{
    BeginMessageMap();
    for (int control : {int(kOuter), int(kLeftTop), int(kCentre), int(kRightBottom), int(kInner), int(kBisecting)})
        OnCommandId(control, ui::BN_CLICKED, [this] { UpdateControls(); });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

bool FAEckDlgNew::InitDialog()
{
    SetTitleById(kTitle);
    SetStandardTexts();
    for (auto [control, text] : {std::pair<int, int>{kMaterialLabel, 19820}, {kLeftTop, 19765}, {kCentre, 19833},
                                 {kRightBottom, 20029}, {kAtLabel, 19336}, {kOuter, 19383}, {kInner, 19679},
                                 {kBisecting, 20310}, {kDepthLabel, 20195}})
        SetItemTextById(text, control);
    SetHelpTextItem(kHelpField, kHelpDefault);
    for (auto [control, help] : {std::pair<int, int>{kLeftTop, 2401}, {kCentre, 2402}, {kRightBottom, 2403},
                                 {kOuter, 2400}, {kInner, 2406}, {kBisecting, 2408}, {kDepth, 2405},
                                 {ui::IDOK, 2407}, {ui::IDCANCEL, 2404}})
        AddHelpItem(control, help);
    AttachManualButton(kManual);
    // The starting checks match the starting values of the result fields, outer corner and middle
    // side.
    SetCheck(kOuter, true);
    SetCheck(kCentre, true);
    for (int control : {int(kLeftTop), int(kRightBottom), int(kInner), int(kBisecting)})
        SetCheck(control, false);
    UpdateControls();
    FocusItem(kLeftTop, false);
    return false;
}

void FAEckDlgNew::UpdateControls()
{
    EnableItem(kDepth, GetCheck(kBisecting) != 0);
    // The bisecting line is not offered.
    for (int control : {int(kBisecting), int(kDepth), int(kDepthLabel)})
        ShowItem(control, false);
    for (int picture : {int(kPicture1), int(kPicture2), int(kPicture3), int(kPicture4)})
        RedrawItem(picture, true);
}

void FAEckDlgNew::Draw(CDC* dc)
{
    if (!dc)
        return;
    // Each side owns two neighbouring columns, outer then inner: left/top with the inner corner
    // gives column 3, so the first picture shows bitmap 2388. With no side checked the column
    // stays 0, middle outer.
    int column = 0;
    const bool inner = GetCheck(kInner) != 0;
    if (GetCheck(kLeftTop))
        column = inner ? 3 : 2;
    else if (GetCheck(kRightBottom))
        column = inner ? 5 : 4;
    else if (GetCheck(kCentre))
        column = inner ? 1 : 0;
    const int pictures[4] = {kPicture1, kPicture2, kPicture3, kPicture4};
    for (int i = 0; i < 4; ++i)
        DrawTransparentBitmap(dc, kAnchor, pictures[i], kBitmaps[i][column]);
}

void FAEckDlgNew::StoreValues()
{
    // The middle is the starting value, so the centre control needs no test of its own.
    fMaterialSide = kSideMiddle;
    if (GetCheck(kLeftTop))
        fMaterialSide = kSideLeftTop;
    if (GetCheck(kRightBottom))
        fMaterialSide = kSideRightBottom;
    fDepth = 0;
    fCornerKind = kCornerOuter;
    if (GetCheck(kInner))
        fCornerKind = kCornerInner;
    // Tested last because it overrides outer and inner. The depth field is read in this case
    // alone; otherwise the depth is 0 whatever the field holds.
    if (GetCheck(kBisecting)) {
        fCornerKind = kCornerBisecting;
        fDepth = GetItemDimensionOrDash(kDepth);
    }
}

void FAEckDlgNew::OnOK()
{
    // On an input error nothing is stored and the base class is not reached, so the results keep
    // their former values.
    if (HasInputError())
        return;
    StoreValues();
    ExternalDialog::OnOK();
}
