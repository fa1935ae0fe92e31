/*
 * Shows and edits the production settings of one unit group: two macro sections, each run by an
 * NCMacroControlGroup, and a formatting section run by the page itself. Data comes in through
 * SetGroup and ShowGroup, which copy the group's CNCInfo into members and then into the controls;
 * StoreValues reads the controls back and hands the result to the group with one assign flag per
 * section. The locks live only in the members, as no control holds them. UpdateControls derives
 * the enabled state from locks, check boxes and the dialog, so it has to run after any of these
 * change.
 */
#include "materials/MatFertigungTab.h"

#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "model/unit/UnitGroup.h"
#include "materials/MaterialDialogLW.h"

namespace {

enum : int16_t { kTextFavorite = 20300, kTextFormatting = 19610, kTextFormat = 19609, kTextAddLength = 19613,
                 kTextAddWidth = 19612, kTextFormatSeparately = 19608, kTextBackFinished = 19611,
                 kTextJointing = 31801, kTextJointingAdd = 31802, kTextMacro = 20077, kTextName = 20075,
                 kTextValue = 20076, kTextRoutingFinished = 31803, kNameFolder = 31720, kHelpDefault = 1400 };
constexpr int kIconSave = 12010;
// Longest name or value taken from a macro field; ReadMacro cuts a text of 300 characters to its
// first 255.
constexpr size_t kTextMax = 255;
const int16_t kNumberTexts[5] = {20061, 20079, 20080, 20067, 20060};

// The values follow the field order of NCMacroControlIds, so a field inserted there shifts both
// tables. Some ids appear again in the page's enum (8395 is also kFrontName, 8438 also
// kFrontFinished) and have to be changed in both places.
const NCMacroControlIds kFrontIds = {8439, 20068, 8388, 8437, 8397, 8395, 8399, 8421,
                                     {8401, 8403, 8405, 8407, 8409}, {8411, 8413, 8415, 8417, 8419},
                                     {8423, 8425, 8427, 8429, 8431}, 8438, 4859, 4857, 4861, 4863};
const NCMacroControlIds kBackIds = {8436, 20053, 8387, 8435, 8396, 8394, 8398, 8420,
                                    {8400, 8402, 8404, 8406, 8408}, {8410, 8412, 8414, 8416, 8418},
                                    {8422, 8424, 8426, 8428, 8430}, 8440, 4858, 4855, 4860, 4862};

using C = CMatFertigungTab;
// A change to one of these ticks the formatting assign box. The formatting lock is not among them:
// clicking it toggles the lock without ticking the box.
const int16_t kFormattingControls[] = {C::kFormat, C::kFormatSeparately, C::kBackFinished, C::kAddLength,
                                       C::kAddWidth, C::kJointing, C::kJointingAddLabel, C::kJointingAdd};

}  // namespace

// ---- NCMacroControlGroup ----

NCMacroControlGroup::NCMacroControlGroup(CMatFertigungTab* page, const NCMacroControlIds& ids) : fPage(page), fIds(ids)
{
    // Every input of the section leads to its single assign box: for the front section, a change
    // in 8395, 8411 or 8423 ticks 8388. The constructor only stores the page pointer and fills
    // this map, since the page is itself still under construction at that point.
    fAssignMap.Add(fIds.name, fIds.assign);
    for (int i = 0; i < 5; ++i) {
        fAssignMap.Add(fIds.names[i], fIds.assign);
        fAssignMap.Add(fIds.values[i], fIds.assign);
    }
    fAssignMap.Add(fIds.finishedSize, fIds.assign);
}

void NCMacroControlGroup::SetTexts()
{
    fPage->SetItemTextString(fIds.caption, GetDialogControlString(fIds.captionString));
    fPage->SetItemTextString(fIds.macroLabel, GetDialogControlString(kTextMacro));
    fPage->SetItemTextString(fIds.nameHead, GetDialogControlString(kTextName));
    fPage->SetItemTextString(fIds.valueHead, GetDialogControlString(kTextValue));
    for (int i = 0; i < 5; ++i)
        fPage->SetItemTextString(fIds.numbers[i], GetDialogControlString(kNumberTexts[i]));
    fPage->SetItemTextString(fIds.finishedSize, GetDialogControlString(kTextRoutingFinished));
}

void NCMacroControlGroup::SetHelpTexts()
{
    fPage->AddHelpItem(fIds.name, fIds.helpName);
    fPage->AddHelpItem(fIds.lock, fIds.helpLock, -1, true);  // a picture over a hidden static
    for (int i = 0; i < 5; ++i) {
        fPage->AddHelpItem(fIds.names[i], fIds.helpNames);
        fPage->AddHelpItem(fIds.values[i], fIds.helpValues);
    }
}

void NCMacroControlGroup::AddLockPicture()
{
    // The picture item is created once; a repeated call keeps the existing one instead of adding a
    // second to the page.
    if (fLockItem)
        return;
    fLockItem = new LockPictureItem(fPage, fIds.lock);
    fPage->AddPictureItem(fLockItem);
}

void NCMacroControlGroup::ShowMacro()
{
    // All fields are emptied first because a macro may have fewer than five parameters: with two,
    // rows three to five would otherwise keep the texts of the macro shown before. Filling edits
    // raises their change notification, so the caller must hold an UpdatingGuard, as ShowValues
    // does.
    fPage->SetItemTextString(fIds.name, TXString());
    for (int i = 0; i < 5; ++i) {
        fPage->SetItemTextString(fIds.names[i], TXString());
        fPage->SetItemTextString(fIds.values[i], TXString());
    }
    // A macro without parameters still shows its name: storing the page writes what the fields hold.
    fPage->SetItemTextString(fIds.name, fMacro.GetName());
    const size_t count = fMacro.GetParameterCount();
    // Bounded by both the five rows and the macro's own count, so neither the id arrays nor the
    // parameter list is read past its end.
    for (size_t i = 0; i < 5 && i < count; ++i) {
        fPage->SetItemTextString(fIds.names[i], fMacro.GetParameterName(i));
        fPage->SetItemTextString(fIds.values[i], fMacro.GetParameterValue(i));
    }
    fPage->SetCheck(fIds.finishedSize, fMacro.GetFinishedSize());
}

void NCMacroControlGroup::ReadMacro()
{
    // The macro is rebuilt from scratch below, and the lock has no control to be read from, so it
    // is carried over by hand.
    const bool locked = fMacro.IsLocked();
    fMacro = NCMacroSpec();
    fMacro.SetName(fPage->GetItemText(fIds.name).Left(kTextMax));
    fMacro.SetLocked(locked);
    fMacro.SetFinishedSize(fPage->GetCheck(fIds.finishedSize) != 0);
    // Each of the five rows is passed on, blank ones included.
    for (int i = 0; i < 5; ++i)
        fMacro.AddParameter(fPage->GetItemText(fIds.names[i]).Left(kTextMax),
                            fPage->GetItemText(fIds.values[i]).Left(kTextMax));
}

void NCMacroControlGroup::UpdateControls(bool multi)
{
    // The lock alone decides about the fields. The padlock itself is disabled in a
    // multi-selection, so the lock can't be toggled there.
    const bool open = !fMacro.IsLocked();
    fPage->EnableItem(fIds.name, open);
    for (int i = 0; i < 5; ++i) {
        fPage->EnableItem(fIds.names[i], open);
        fPage->EnableItem(fIds.values[i], open);
    }
    fPage->EnableItem(fIds.finishedSize, open);
    if (fLockItem)
        fPage->EnablePictureItem(fLockItem, !multi);
}

// Ignores the macro's lock: called with true it also opens the fields of a locked macro. The page
// therefore calls it before UpdateControls, which closes them again, and calls it with false only
// afterwards.
void NCMacroControlGroup::EnableControls(bool enable)
{
    fPage->EnableItem(fIds.name, enable);
    for (int i = 0; i < 5; ++i) {
        fPage->EnableItem(fIds.names[i], enable);
        fPage->EnableItem(fIds.values[i], enable);
    }
    fPage->EnableItem(fIds.finishedSize, enable);
    if (fLockItem)
        fPage->EnablePictureItem(fLockItem, enable);
}

bool NCMacroControlGroup::MarkAssign(int16_t control)
{
    // Find gives a negative position for a control that isn't in the map; MarkAssignOf relies on
    // the false result to go on to the other section.
    const int32_t at = fAssignMap.Find(control);
    if (at < 0)
        return false;
    fPage->SetCheck(fAssignMap.GetValueAt(at), true);
    return true;
}

bool NCMacroControlGroup::OnLockClicked(int16_t pictureId)
{
    if (pictureId != fIds.lock)
        return false;
    // Only the flag and the picture change here; the fields follow when the page runs
    // UpdateControls after offering the click to both sections.
    fMacro.SetLocked(!fMacro.IsLocked());
    RedrawLock();
    return true;
}

void NCMacroControlGroup::RedrawLock() { fPage->RedrawItem(fIds.lock, true); }

void NCMacroControlGroup::DrawLock(CDC* dc, int anchor, bool multi)
{
    // A ticked assign box (shown only in a selection) draws the padlock open.
    const bool closed = fMacro.IsLocked() && !(multi && fPage->GetCheck(fIds.assign));
    fPage->DrawTransparentBitmap(dc, anchor, fIds.lock, closed ? kBitmapLocked : kBitmapOpen);
}

// ---- MatFertigungPreset ----

void MatFertigungPreset::SetTab(DialogTab* tab)
{
    CDialogTabPreset::SetTab(tab);
    // Null for any other kind of page; reading and writing a favourite then do nothing.
    fPage = dynamic_cast<CMatFertigungTab*>(tab);
}

TXString MatFertigungPreset::GetFolder() { return GetNameString(kNameFolder); }

void MatFertigungPreset::ReadValues(LWFileReader& reader)
{
    // The favourite spans more than the shown group, so the dialog does the reading; without a
    // page or a dialog the reader is left untouched.
    if (MaterialDialogLW* dialog = fPage ? fPage->GetDialog() : nullptr)
        dialog->ReadProductionPreset(reader);
}

void MatFertigungPreset::WriteValues(LWFileWriter& writer)
{
    if (MaterialDialogLW* dialog = fPage ? fPage->GetDialog() : nullptr)
        dialog->WriteProductionPreset(writer);
}

// ---- CMatFertigungTab ----

CMatFertigungTab::CMatFertigungTab(CTabbedDialog* owner)
    : CMatDialogTab(nullptr, kTemplateId, owner), fFront(std::make_unique<NCMacroControlGroup>(this, kFrontIds)),
      fBack(std::make_unique<NCMacroControlGroup>(this, kBackIds))
{
    for (int16_t control : kFormattingControls)
        fAssignMap.Add(control, int16_t(kAssignFormatting));
    fPreset.SetTab(this);

    BeginMessageMap();
    // The edit fields of the page: their change notification also comes when the program sets the
    // text, hence the IsUpdating test in the handler below.
    std::vector<int16_t> edits = {kFrontName, kBackName, kAddLength, kAddWidth, kJointingAdd};
    for (const NCMacroControlIds* ids : {&kFrontIds, &kBackIds})
        for (int i = 0; i < 5; ++i) {
            edits.push_back(ids->names[i]);
            edits.push_back(ids->values[i]);
        }
    // The control id is captured by value because the handler runs long after this loop has ended.
    for (int16_t edit : edits)
        OnCommandId(edit, ui::EN_CHANGE, [this, edit] {
            if (!IsUpdating())
                MarkAssignOf(edit);
        });
    // A click comes only from the user, not from SetCheck, so these handlers need no IsUpdating
    // test. Note that kBackFinished belongs to the formatting section and kBackFinishedSize to the
    // back macro.
    for (int16_t box : {int16_t(kFormatSeparately), int16_t(kJointing), int16_t(kBackFinished),
                        int16_t(kFrontFinished), int16_t(kBackFinishedSize)})
        OnCommandId(box, ui::BN_CLICKED, [this, box] {
            if (box == kJointing)
                UpdateControls();
            MarkAssignOf(box);
        });
    OnCommandId(kFormat, ui::BN_CLICKED, [this] {
        UpdateControls();
        MarkAssignOf(int16_t(kFormat));
    });
    // Ticking an assign box changes how its padlock is drawn in a multi-selection; UpdateControls
    // redraws the locks.
    for (int box : {kAssignFront, kAssignBack, kAssignFormatting})
        OnCommandId(box, ui::BN_CLICKED, [this] { UpdateControls(); });
    OnCommandId(kFavorites, ui::CBN_SELCHANGE, [this] { OnPresetChosen(); });
    OnCommandId(kSaveButton, ui::BN_CLICKED, [this] { OnSavePreset(); });
}

CMatFertigungTab::~CMatFertigungTab() = default;

bool CMatFertigungTab::InitDialog()
{
    // Held to the end of the method, so texts set during the setup don't count as changes by the
    // user.
    UpdatingGuard guard(this);
    for (auto [control, text] : {std::pair<int, int16_t>{kFavoriteLabel, kTextFavorite},
                                 {kFormattingCaption, kTextFormatting}, {kFormat, kTextFormat},
                                 {kAddLengthLabel, kTextAddLength}, {kAddWidthLabel, kTextAddWidth},
                                 {kFormatSeparately, kTextFormatSeparately}, {kBackFinished, kTextBackFinished},
                                 {kJointing, kTextJointing}, {kJointingAddLabel, kTextJointingAdd}})
        SetItemTextString(control, GetDialogControlString(text));
    fFront->SetTexts();
    fBack->SetTexts();
    SetHelpTextItem(-1, kHelpDefault);
    AddHelpItem(kFormattingLock, 4856, -1, true);  // a picture over a hidden static
    for (auto [control, help] : {std::pair<int, int>{kAssignFormatting, 4852},
                                 {kFormat, 4864}, {kAddLength, 4866}, {kAddWidth, 4865}, {kFormatSeparately, 4854},
                                 {kBackFinished, 4850}, {kSaveButton, 31873}, {kJointingAdd, 31874},
                                 {kJointing, 31875}, {kFrontFinished, 31876}, {kBackFinishedSize, 31877},
                                 {kFavorites, 31878}})
        AddHelpItem(control, help);
    fFront->SetHelpTexts();
    fBack->SetHelpTexts();
    AttachThemedIconButton(fSaveButton, kSaveButton, kIconSave);
    fFront->AddLockPicture();
    fBack->AddLockPicture();
    // Created once, like the locks of the macro sections, so that a second InitDialog adds no
    // further picture.
    if (!fFormattingLock) {
        fFormattingLock = new LockPictureItem(this, kFormattingLock);
        AddPictureItem(fFormattingLock);
    }
    fFront->RedrawLock();
    fBack->RedrawLock();
    RedrawItem(kFormattingLock, true);
    fPreset.FillPopup(kFavorites);
    UpdateControls();
    return true;
}

void CMatFertigungTab::ShowLength(int field, double value, bool dashAllowed)
{
    // The dash stands for lengths that differ, and ReadLength turns it back into kVarying. A
    // length shown with dashAllowed false goes to the field as a number whatever its value.
    if (dashAllowed && value == NCFormatierungSpec::kVarying)
        SetItemTextString(field, "-");
    else
        TGSDialog::SetEditReal(field, value, true);
}

double CMatFertigungTab::ReadLength(int field, bool dashAllowed)
{
    // The empty text and the dash are handled before the number is parsed, as neither is one. A
    // "-" left alone by the user thus comes back as kVarying, and differing lengths survive a read
    // of the page.
    const TXString text = GetItemText(field);
    if (text.IsEmpty())
        return 0;
    if (dashAllowed && text.EqualExact("-"))
        return NCFormatierungSpec::kVarying;
    double value = 0;
    TGSDialog::GetEditReal(field, value, true);
    return value;
}

void CMatFertigungTab::ShowValues()
{
    // Without the guard, filling the edits would run their change handlers and tick the assign
    // boxes that are set just below.
    UpdatingGuard guard(this);
    SetCheck(kAssignFront, fAssignFront);
    SetCheck(kAssignBack, fAssignBack);
    SetCheck(kAssignFormatting, fAssignFormatting);
    fFront->ShowMacro();
    fBack->ShowMacro();
    SetCheck(kFormat, fFormatting.GetFormatieren());
    SetCheck(kFormatSeparately, fFormatting.GetGetrenntFormatieren());
    SetCheck(kBackFinished, fFormatting.GetRueckseiteFertigmass());
    SetCheck(kJointing, fFormatting.GetFertigungFuegen());
    ShowLength(kJointingAdd, fFormatting.GetFertigungFuegenmass(), false);
    ShowLength(kAddLength, fFormatting.GetZugabeLaenge(), true);
    ShowLength(kAddWidth, fFormatting.GetZugabeBreite(), true);
    FocusItem(kFrontName, true);
}

// Takes over every section whether its assign box is ticked or not; the flags are read alongside
// and tell SetNCInfo which sections are meant.
void CMatFertigungTab::ReadControls()
{
    fAssignFront = GetCheck(kAssignFront) != 0;
    fAssignBack = GetCheck(kAssignBack) != 0;
    fAssignFormatting = GetCheck(kAssignFormatting) != 0;
    fFront->ReadMacro();
    fBack->ReadMacro();
    // The formatting is changed in place rather than rebuilt, so its lock needs no saving as in
    // ReadMacro.
    fFormatting.SetFormatieren(GetCheck(kFormat) != 0);
    fFormatting.SetGetrenntFormatieren(GetCheck(kFormatSeparately) != 0);
    fFormatting.SetRueckseiteFertigmass(GetCheck(kBackFinished) != 0);
    fFormatting.SetZugabeLaenge(ReadLength(kAddLength, true));
    fFormatting.SetZugabeBreite(ReadLength(kAddWidth, true));
    fFormatting.SetFertigungFuegen(GetCheck(kJointing) != 0);
    fFormatting.SetFertigungFuegenmass(ReadLength(kJointingAdd, false));
    // The parts are edited in separate objects and have to be put back into fNCInfo, which is what
    // StoreValues passes on.
    fNCInfo.SetFrontMacro(fFront->GetMacro());
    fNCInfo.SetBackMacro(fBack->GetMacro());
    fNCInfo.SetFormatting(fFormatting);
}

void CMatFertigungTab::StoreValues()
{
    if (!fUnitGroup)
        return;
    ReadControls();
    fUnitGroup->SetNCInfo(fNCInfo, fAssignFront, fAssignBack, fAssignFormatting);
    // The flags count for one store only: the next ShowValues unticks the boxes, so the same
    // assignment isn't applied to the group shown next.
    fAssignFront = fAssignBack = fAssignFormatting = false;
}

void CMatFertigungTab::SetGroup(UnitGroup* group)
{
    fUnitGroup = group;
    ShowGroup();
}

void CMatFertigungTab::ShowGroup()
{
    // With a null group the controls keep what they showed, and StoreValues writes nothing.
    if (!fUnitGroup)
        return;
    fNCInfo = fUnitGroup->GetNCInfo();
    // The members have to be filled before ShowValues, which displays them, and UpdateControls
    // comes last because it reads the check boxes ShowValues has just set.
    fFront->SetMacro(fNCInfo.GetFrontMacro());
    fBack->SetMacro(fNCInfo.GetBackMacro());
    fFormatting = fNCInfo.GetFormatting();
    ShowValues();
    fFront->RedrawLock();
    fBack->RedrawLock();
    RedrawItem(kFormattingLock, true);
    UpdateControls();
}

void CMatFertigungTab::UpdateControls()
{
    // Starts with everything enabled and then narrows it down. The order matters: moved further
    // down, this call would reopen locked sections.
    EnableControls(true);
    ShowItem(kAssignFront, fMulti);
    ShowItem(kAssignBack, fMulti);
    ShowItem(kAssignFormatting, fMulti);
    fFront->UpdateControls(fMulti);
    fBack->UpdateControls(fMulti);
    const bool open = !fFormatting.IsLocked();
    EnableItem(kJointing, open);
    // Needs both the tick and an open lock: with jointing ticked but the formatting locked, the
    // field stays disabled.
    EnableItem(kJointingAdd, GetCheck(kJointing) && open);
    EnableItem(kFormat, open);
    // The size fields depend on the format box: unticked or locked, all three below are disabled.
    const bool format = GetCheck(kFormat) && open;
    EnableItem(kFormatSeparately, format);
    EnableItem(kAddLength, format);
    EnableItem(kAddWidth, format);
    MaterialDialogLW* dialog = GetDialog();
    // Saving is possible with no or one unit group selected; from two on the button is disabled.
    EnableItem(kSaveButton, !dialog || dialog->GetSelectedUnitGroupCount() < 2);
    if (fFormattingLock)
        EnablePictureItem(fFormattingLock, !fMulti);
    // Comes after the single rules because it overrides them: under the document preset the
    // inputs, the locks, the favourites and the save button are all disabled.
    if (dialog && dialog->UsesDocumentPreset())
        EnableControls(false);
    // Hidden in every state, though its check box is still filled, read and stored with the rest.
    ShowItem(kBackFinished, false);
    // The padlocks depend on the assign boxes as well as on the locks, so they are redrawn on
    // every update.
    fFront->RedrawLock();
    fBack->RedrawLock();
    RedrawItem(kFormattingLock, true);
}

void CMatFertigungTab::EnableControls(bool enable)
{
    fFront->EnableControls(enable);
    fBack->EnableControls(enable);
    if (fFormattingLock)
        EnablePictureItem(fFormattingLock, enable);
    for (int control : {kFormat, kFormatSeparately, kBackFinished, kAddLength, kAddWidth, kJointing, kJointingAdd,
                        kFavorites, kSaveButton})
        EnableItem(control, enable);
}

void CMatFertigungTab::Draw(CDC* dc)
{
    fFront->DrawLock(dc, kAnchor, fMulti);
    fBack->DrawLock(dc, kAnchor, fMulti);
    // Example: a locked formatting in a multi-selection with the assign box ticked gives closed =
    // true && !(true && true) = false, and the open padlock is drawn. In a single selection the
    // hidden box has no influence.
    const bool closed = fFormatting.IsLocked() && !(fMulti && GetCheck(kAssignFormatting));
    DrawTransparentBitmap(dc, kAnchor, kFormattingLock, closed ? kBitmapFormattingLocked : kBitmapFormattingOpen);
}

void CMatFertigungTab::OnLockClicked(int16_t pictureId)
{
    if (pictureId == kFormattingLock) {
        fFormatting.SetLocked(!fFormatting.IsLocked());
        RedrawItem(kFormattingLock, true);
    }
    // Both sections are offered the click; each compares the id with its own lock and ignores
    // others, so at most one changes.
    fFront->OnLockClicked(pictureId);
    fBack->OnLockClicked(pictureId);
    UpdateControls();
}

// Goes by the keyboard focus, so it fits only where the changed control is the focused one; the
// handlers pass their control to MarkAssignOf instead.
void CMatFertigungTab::MarkAssign() { MarkAssignOf(int16_t(GetFocusedItemId())); }

void CMatFertigungTab::MarkAssignOf(int16_t control)
{
    // A control belongs to at most one of the three maps, so at most one box is ticked; one found
    // in none of them changes nothing.
    const int32_t at = fAssignMap.Find(control);
    if (at >= 0) {
        SetCheck(fAssignMap.GetValueAt(at), true);
        UpdateControls();
    }
    if (fFront->MarkAssign(control) || fBack->MarkAssign(control))
        UpdateControls();
}

void CMatFertigungTab::SetMultiSelection(bool multi)
{
    fMulti = multi;
    UpdateControls();
}

void CMatFertigungTab::OnPresetChosen()
{
    // Takes what is typed into the members before the favourite is applied. UpdateControls follows
    // because new values can change ticks and locks.
    ReadControls();
    fPreset.OnPopupChoice(kFavorites);
    UpdateControls();
}

void CMatFertigungTab::OnSavePreset()
{
    // Puts the typed values into the unit group first, because the favourite is written by the
    // dialog and not from this page's controls.
    StoreValues();
    // An installation without production favourites yet gets their folder, else the save would fail.
    CreateFolderPath(GetFavoritesFilePath(fPreset.GetFolder()));
    fPreset.OnSave(kFavorites, false);
}
