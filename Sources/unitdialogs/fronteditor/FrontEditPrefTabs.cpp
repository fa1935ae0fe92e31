/*
 * Implements the face-frame and colour pages of the front preferences dialog. Each page keeps its
 * own working copy of its values in members, and every path runs through them: LoadFromPreferences
 * and StoreToPreferences exchange them with FELWPreferences, ReadPreferences and WritePreferences
 * with a file. On the frame page ShowValues and ReadControls also exchange them with the controls,
 * so typed values have to be read into the members before they are stored. Reading a file changes
 * only the page; FELWPreferences follows when StoreToPreferences runs.
 */
#include "unitdialogs/fronteditor/FrontEditPrefTabs.h"

#include <cmath>
#include <string>
#include <tuple>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "fittings/connectors/DuebelTabView.h"
#include "fittings/hardware/FachbodenTraegerDialog.h"
#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderFilter.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "core/text/ResourceStrings.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/BeschlaegePresets.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditPrefTabsHelpers.h"

// ---------------------------------------------------------------------------------------------
// Frame

CFEPLWFaceFrameTab::CFEPLWFaceFrameTab(FrontEditPrefDialogLW* dialog) : CFEPLWDialogTab(kTemplate, kPartKind, dialog)
{
    // The handlers are bound to the two check boxes only; the six measure fields get none here and
    // are picked up when ReadControls runs.
    BeginMessageMap();
    OnCommandId(kHorizontal, ui::BN_CLICKED, [this] { OnHorizontalClicked(); });
    OnCommandId(kVertical, ui::BN_CLICKED, [this] { OnVerticalClicked(); });
    InitValues();
}

void CFEPLWFaceFrameTab::LoadFromPreferences()
{
    const FELWPreferences& p = Prefs();
    fHorizontal = p.HatHorizontalFaceFrame;
    fVertical = p.HatVertikalFaceFrame;
    fHorizontalWidth = p.HoriFaceFrameBreite;
    fHorizontalOffset = p.HoriFaceFrameVersatz;
    fHorizontalAllowance = p.HoriFaceFrameZugabe;
    fVerticalWidth = p.VertFaceFrameBreite;
    fVerticalOffset = p.VertFaceFrameVersatz;
    fVerticalAllowance = p.VertFaceFrameZugabe;
}

// Copies the members as they stand, without calling ReadControls, so text typed since the last
// ReadControls is not included.
void CFEPLWFaceFrameTab::StoreToPreferences()
{
    FELWPreferences& p = Prefs();
    p.HatHorizontalFaceFrame = fHorizontal;
    p.HatVertikalFaceFrame = fVertical;
    p.HoriFaceFrameBreite = fHorizontalWidth;
    p.HoriFaceFrameVersatz = fHorizontalOffset;
    p.HoriFaceFrameZugabe = fHorizontalAllowance;
    p.VertFaceFrameBreite = fVerticalWidth;
    p.VertFaceFrameVersatz = fVerticalOffset;
    p.VertFaceFrameZugabe = fVerticalAllowance;
}

bool CFEPLWFaceFrameTab::InitDialog()
{
    // Both check boxes carry the same text; only their place on the page tells horizontal from
    // vertical.
    SetItemTextById(kStrFaceFrame, kHorizontal);
    SetItemTextById(kStrFaceFrame, kVertical);
    SetHelpTextItem(-1, kHelpDefault);
    for (int id : {kHorizontalWidth, kVerticalWidth})
        AddHelpItem(id, 3123, -1, true);
    for (int id : {kHorizontalOffset, kVerticalOffset})
        AddHelpItem(id, 3125, -1, true);
    for (int id : {kHorizontalAllowance, kVerticalAllowance})
        AddHelpItem(id, 3126, -1, true);
    for (int id : {kHorizontalPicture, kVerticalPicture})
        AddHelpItem(id, 3124, -1, true);
    Refresh();
    return false;
}

void CFEPLWFaceFrameTab::Draw(CDC* dc)
{
    DrawTransparentBitmap(dc, kAnchor, kHorizontalPicture, 4231);
    DrawTransparentBitmap(dc, kAnchor, kVerticalPicture, 20070);
}

void CFEPLWFaceFrameTab::ShowValues()
{
    {
        // The guard covers just the writes to the controls; its block ends before UpdateControls,
        // which then sets the enabling from the same members.
        UpdatingGuard guard(this);
        SetCheck(kHorizontal, fHorizontal);
        SetCheck(kVertical, fVertical);
        ShowLength(*this, kHorizontalWidth, fHorizontalWidth);
        ShowLength(*this, kHorizontalOffset, fHorizontalOffset);
        ShowLength(*this, kHorizontalAllowance, fHorizontalAllowance);
        ShowLength(*this, kVerticalWidth, fVerticalWidth);
        ShowLength(*this, kVerticalOffset, fVerticalOffset);
        ShowLength(*this, kVerticalAllowance, fVerticalAllowance);
    }
    UpdateControls();
}

void CFEPLWFaceFrameTab::ReadControls()
{
    // Only the state 1 counts as switched on; any other check state reads as off.
    fHorizontal = GetCheck(kHorizontal) == 1;
    fVertical = GetCheck(kVertical) == 1;
    fHorizontalWidth = ReadLength(*this, kHorizontalWidth);
    fHorizontalOffset = ReadLength(*this, kHorizontalOffset);
    fHorizontalAllowance = ReadLength(*this, kHorizontalAllowance);
    fVerticalWidth = ReadLength(*this, kVerticalWidth);
    fVerticalOffset = ReadLength(*this, kVerticalOffset);
    fVerticalAllowance = ReadLength(*this, kVerticalAllowance);
}

// Treats all eight controls alike, whatever the two switches say. Use UpdateControls to get the
// state that fits the current values.
void CFEPLWFaceFrameTab::EnableControls(bool enable)
{
    for (int id : {int(kHorizontal), int(kVertical), int(kHorizontalWidth), int(kHorizontalOffset),
                   int(kHorizontalAllowance), int(kVerticalWidth), int(kVerticalOffset), int(kVerticalAllowance)})
        EnableItem(id, enable);
}

void CFEPLWFaceFrameTab::UpdateControls()
{
    // The order matters, since each step overrides the one before: everything on, then each
    // frame's measures by its switch, then everything off under the document preset. With
    // fHorizontal true and fVertical false, both check boxes and the three horizontal fields end
    // up enabled; with the preset in use, none of the eight does.
    EnableControls(true);
    for (int id : {kHorizontalWidth, kHorizontalOffset, kHorizontalAllowance})
        EnableItem(id, fHorizontal);
    for (int id : {kVerticalWidth, kVerticalOffset, kVerticalAllowance})
        EnableItem(id, fVertical);
    if (DialogUsesDocumentPreset())
        EnableControls(false);
    Refresh();
}

void CFEPLWFaceFrameTab::OnHorizontalClicked()
{
    // Flips the member instead of asking the check box, so the two must agree before the click;
    // ShowValues and ReadControls bring them into line.
    fHorizontal = !fHorizontal;
    UpdateControls();
    FocusItem(kHorizontalWidth, fHorizontal);
    // Once the horizontal frame is off its width field is disabled, so the focus request goes to
    // the vertical width, with fVertical as its flag.
    if (!fHorizontal)
        FocusItem(kVerticalWidth, fVertical);
}

void CFEPLWFaceFrameTab::OnVerticalClicked()
{
    fVertical = !fVertical;
    UpdateControls();
    FocusItem(kVerticalWidth, fVertical);
    if (!fVertical)
        FocusItem(kHorizontalWidth, fHorizontal);
}

void CFEPLWFaceFrameTab::ReadPreferences(LWFileReader& reader)
{
    // The current member is passed as the default, so a key absent from the file leaves that value
    // as it was.
    fHorizontal = reader.GetBoolDefault("HatHorizontalFaceFrame", fHorizontal);
    fVertical = reader.GetBoolDefault("HatVertikalFaceFrame", fVertical);
    fHorizontalWidth = reader.GetDimensionDefault("HoriFaceFrameBreite", fHorizontalWidth);
    fHorizontalOffset = reader.GetDimensionDefault("HoriFaceFrameVersatz", fHorizontalOffset);
    fHorizontalAllowance = reader.GetDimensionDefault("HoriFaceFrameZugabe", fHorizontalAllowance);
    fVerticalWidth = reader.GetDimensionDefault("VertFaceFrameBreite", fVerticalWidth);
    fVerticalOffset = reader.GetDimensionDefault("VertFaceFrameVersatz", fVerticalOffset);
    fVerticalAllowance = reader.GetDimensionDefault("VertFaceFrameZugabe", fVerticalAllowance);
    UpdateControls();
    // The controls still hold the old values until this call; a ReadControls before it would
    // overwrite what was just read from the file.
    ShowValues();
}

void CFEPLWFaceFrameTab::WritePreferences(LWFileWriter& writer)
{
    // Takes in what is typed at the moment, so the file gets the visible values even if they were
    // never stored. The measures are written even when their frame is off, and the key strings
    // must stay equal to those in ReadPreferences.
    ReadControls();
    writer.WriteBool("HatHorizontalFaceFrame", fHorizontal);
    writer.WriteDimension("HoriFaceFrameBreite", fHorizontalWidth);
    writer.WriteDimension("HoriFaceFrameVersatz", fHorizontalOffset);
    writer.WriteDimension("HoriFaceFrameZugabe", fHorizontalAllowance);
    writer.WriteBool("HatVertikalFaceFrame", fVertical);
    writer.WriteDimension("VertFaceFrameBreite", fVerticalWidth);
    writer.WriteDimension("VertFaceFrameVersatz", fVerticalOffset);
    writer.WriteDimension("VertFaceFrameZugabe", fVerticalAllowance);
}

// ---------------------------------------------------------------------------------------------
// Colours

CFEPLWFarbenTab::CFEPLWFarbenTab(FrontEditPrefDialogLW* dialog) : CFEPLWDialogTab(kTemplate, -1, dialog)
{
    BeginMessageMap();
    // The lambdas call virtual methods at click time, so a derived page's override is reached.
    OnCommandId(kActive, ui::BN_CLICKED, [this] { ChooseActiveColour(); });
    OnCommandId(kParent, ui::BN_CLICKED, [this] { ChooseParentColour(); });
    // During construction this resolves to this class's InitValues, and from there to its
    // LoadFromPreferences; overrides in a derived class do not run yet.
    InitValues();
}

void CFEPLWFarbenTab::InitValues()
{
    fActive = fParent = 0;
    LoadFromPreferences();
}

void CFEPLWFarbenTab::LoadFromPreferences()
{
    fActive = Prefs().FarbeAktivesSegment;
    fParent = Prefs().FarbeVaterSegment;
}

void CFEPLWFarbenTab::StoreToPreferences()
{
    // Until this runs, a newly chosen colour exists only in the page's members.
    Prefs().FarbeAktivesSegment = fActive;
    Prefs().FarbeVaterSegment = fParent;
}

bool CFEPLWFarbenTab::InitDialog()
{
    SetHelpTextItem(-1, kHelpDefault);
    return false;
}

// No return value is used, so a new colour can reach the page only through the member passed as
// the argument.
void CFEPLWFarbenTab::ChooseActiveColour() { Host().ModalUI().ChooseColour(fActive); }
void CFEPLWFarbenTab::ChooseParentColour() { Host().ModalUI().ChooseColour(fParent); }

void CFEPLWFarbenTab::ReadPreferences(LWFileReader& reader)
{
    // The colour passes through a signed int and back, which keeps all 32 bits. Pure red, with red
    // in the lowest byte, is the number 255 in the file.
    fActive = uint32_t(reader.GetIntDefault("FarbeAktivesSegment", int(fActive)));
    fParent = uint32_t(reader.GetIntDefault("FarbeVaterSegment", int(fParent)));
}

void CFEPLWFarbenTab::WritePreferences(LWFileWriter& writer)
{
    // This class has no ReadControls of its own; the colours written below come straight from the
    // members, not from a control.
    ReadControls();
    writer.WriteLong("FarbeAktivesSegment", long(fActive));
    writer.WriteLong("FarbeVaterSegment", long(fParent));
}

// ---------------------------------------------------------------------------------------------
// Partition

