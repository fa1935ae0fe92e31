/*
 * Drives arc smoothing from the menu command to OK or Cancel. The command first checks the
 * selection, then constructing the dialog prepares the ArcSmoother that every later step shares.
 * Loading the values and each change of the value field rebuild the results through SmoothAll, so
 * the drawing itself is the preview. OK then deletes the sources, while Cancel deletes the
 * results.
 */
#include "interfaces/ArcSmootherDialog.h"

#include <cmath>

#include "core/settings/DialogPreferences.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "core/text/ResourceStrings.h"
#include "hostobjects/objects/VWSelection.h"
#include "sdk/IHost.h"
#include "sdk/IHostAlerts.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr const char* kPreferenceFile = "ArcSmoother.txt";
constexpr int16_t kCountWidthChars = 5;
constexpr int16_t kValueWidthChars = 8;

enum : int16_t {
    kTextOK = 19954,           // 11529
    kTextCancel = 19304,       // 11529
    kTextVertices = 19345,     // 11529
    kTitleArcSmoothing = 19346,  // 11525
    kMsgCannotSmooth = 31653,    // 12030
    kMsgSelectSmoothable = 31654,
};

}  // namespace

// Must come before CreateLayout, which asks the smoother whether there is a single object.
ArcSmootherDialog::ArcSmootherDialog() { fSmoother.Prepare(); }

int32_t ArcSmootherDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t dialog = layouts.CreateLayout(GetDialogTitleString(kTitleArcSmoothing), false,
                                                GetDialogControlString(kTextOK), GetDialogControlString(kTextCancel));
    fDialogId = dialog;
    layouts.CreateEditReal(dialog, kValue, kEditKindReal, kStartValue, kValueWidthChars);
    // Placed before the items placed beside it: the layout places items in the order they were placed.
    layouts.SetFirstLayoutItem(dialog, kValue);
    // ShowVertexCount makes the same test, so it never writes to an item that was not created.
    if (fSmoother.HasSingleObject()) {
        layouts.CreateStaticText(dialog, kVerticesLabel, GetDialogControlString(kTextVertices), -1);
        layouts.SetRightItem(dialog, kValue, kVerticesLabel, 0, 0);
        layouts.CreateStaticText(dialog, kVertexCount, TXString(), kCountWidthChars);
        layouts.SetBelowItem(dialog, kVerticesLabel, kVertexCount, 0, 0);
    }
    return dialog;
}

void ArcSmootherDialog::LoadValues()
{
    ReadPreferences();
    SetRealValue(kValue, kStartValue);
    // Results exist before anything is typed, so OK pressed at once has something to keep.
    fSmoother.SmoothAll(kStartValue);
    ShowVertexCount();
}

void ArcSmootherDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // Copied first because the base class receives item by reference and may change it.
    const int32_t event = item;
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (event == 2) {
        fSmoother.Restore();
    } else if (event == kValue) {
        // A whole number: the field takes integers only.
        const double typed = GetRealValue(kValue);
        // 12.6 becomes 13; a NaN or infinite entry becomes 15.
        const double value = std::isfinite(typed) ? std::round(typed) : double(kStartValue);
        fSmoother.SmoothAll(value);
        ShowVertexCount();
    }
}

void ArcSmootherDialog::OnOK()
{
    WritePreferences();
    fSmoother.DeleteSources();
}

void ArcSmootherDialog::ReadPreferences()
{
    // Just the dialog size is kept between runs; the smoothing value starts at 15 each time.
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
}

void ArcSmootherDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
}

void ArcSmootherDialog::ShowVertexCount()
{
    if (fSmoother.HasSingleObject())
        SetItemText(kVertexCount, TXString::FromInt(fSmoother.SingleResultVertexCount()));
}

int32_t RunArcSmoothing()
{
    // Tested before the dialog exists, because its constructor already opens the undo step and
    // deselects the sources.
    if (!ContainsSmoothableObject(VWSelection())) {
        Host().Alerts().AlertCritical(GetMessageString(kMsgCannotSmooth), GetMessageString(kMsgSelectSmoothable));
        return 0;
    }
    ArcSmootherDialog dialog;
    dialog.Run();
    return 1;
}

int32_t ArcSmoothingCommand()
{
    if (!InitResourcePath())
        return 0;
    return RunArcSmoothing();
}
