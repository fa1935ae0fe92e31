/*
 * Runs the modal editor that assigns sides to the edges of an outline, working directly on the
 * caller's object. A click in the drawing area is converted to area coordinates and broadcast.
 * When an edge click is reported back, the dialog remembers the edge and opens the side menu,
 * whose command goes out as a side choice for the controller to check and write. The controller's
 * change notice then redraws the picture and refreshes the buttons. Rotation, alignment and
 * favourites change the outline without that check and redraw it themselves. InitDialog has to run
 * first, because it creates the view and the controller.
 */
#include "cabinet/object/PolyDialog.h"

#include <cmath>
#include <string>

#include "cabinet/object/DetailDialogIds.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderFiles.h"
#include "core/files/FolderWalks.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "dialogs/Preset.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/SideCodes.h"
#include "hostobjects/pio/PolyFavorite.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"

namespace {

constexpr int kIconRotateBack = 12043;
constexpr int kIconRotateForward = 12044;
// The side menu's offset from the click.
constexpr int kMenuOffsetX = 12;
constexpr int kMenuOffsetY = 63;
// Sums of front edges beyond this length pass the front check.
constexpr double kFrontMinimum = 12;

TXString PolygonsFolder() { return GetNameString(kNamePolygonsFolder); }

// At most the favourite's bytes the reader takes, from the file of that name in the "Polygons" folder.
bool ReadFavoriteText(const TXString& name, std::string& text)
{
    const TXString relative = PresetFilePath(PolygonsFolder(), name);
    if (relative.IsEmpty())
        return false;
    WinFile file;
    if (file.TryOpen(GetFavoritesFilePath(relative).c_str(), kFileRead) != 0 || !file.IsOpen())
        return false;
    // The buffer starts at the size limit and is cut to the bytes actually read. A read that
    // delivers nothing leaves an empty text and still returns true, so the functions that parse
    // the text have to cope with an empty one.
    text.assign(PolyFavorite::kMaxBytes, '\0');
    const int32_t read = file.Read(text.data(), static_cast<int32_t>(text.size()));
    file.Close();
    text.resize(read > 0 ? static_cast<size_t>(read) : 0);
    return true;
}

// Adds a file of the folder walk to the favourites list only if its stored edge count equals the
// outline's: a favourite for six edges is not offered for an outline with four.
class FavoriteFiller : public FilesInFolderProcessor {
public:
    FavoriteFiller(PolyDialog& dialog, int32_t edges) : fDialog(dialog), fEdges(edges) {}
    void ProcessFile(const TXString& name) override
    {
        std::string text;
        if (ReadFavoriteText(name, text) && ReadFavoriteEdgeCount(text) == fEdges)
            fDialog.AddComboEntry(PolyDialog::kFavoriteList, name);
    }

private:
    PolyDialog& fDialog;
    int32_t fEdges;
};

}  // namespace

PolyDialog::PolyDialog(IHost* hostContext, CWnd* parent, Extended2DPoly* outline, CabinetUnit* unit, int editingMode)
    : ExternalDialog(hostContext, kTemplate, parent), fOutline(outline), fUnit(unit), fEditingMode(editingMode)
{
    BeginMessageMap();
    OnCommandId(kViewList, ui::CBN_SELCHANGE, [this] { OnViewChoice(); });
    OnCommandId(kFavoriteList, ui::CBN_SELCHANGE, [this] { OnFavoriteChoice(); });
    OnCommandId(kSaveFavorite, ui::BN_CLICKED, [this] { OnSaveFavorite(); });
    OnCommandId(kRotateForward, ui::BN_CLICKED, [this] { OnRotate(true); });
    OnCommandId(kRotateBack, ui::BN_CLICKED, [this] { OnRotate(false); });
    OnCommandId(kAlign, ui::BN_CLICKED, [this] { OnAlign(); });
    OnCommandId(kExport, ui::BN_CLICKED, [this] {
        if (fUnit)
            fUnit->SetPolygonExportRequested(true);
    });
    OnCommandRange(101, 304, 0, [this](int command) { OnSideCommand(command); });
}

PolyDialog::~PolyDialog()
{
    // The view and the controller go with the dialog; nothing may notify them afterwards.
    if (fController)
        RemoveListener(fController.get());
    if (fView)
        RemoveListener(fView.get());
}

bool PolyDialog::InitDialog()
{
    SetTitleById(kTitleAssignSides);
    SetStandardTexts();
    SetItemText(ui::IDOK, GetControlString(kCtlAssign));
    SetItemText(kControlFavoriteLabel, GetControlString(kCtlFavoriteLabel));
    SetItemText(kExport, GetControlString(kCtlExportPolygon));
    SetItemText(kAlign, GetControlString(kCtlAlignPolygon));
    ClearCombo(kViewList);
    for (int16_t id : kCtlViewNames)
        AddComboEntry(kViewList, GetControlString(id));
    AttachIconButton(fSaveButton, kSaveFavorite, kIconPresetSave);

    const CRect group = GetItemClientRect(kDrawingArea);
    // The margins come off both sides: a group 300 wide leaves 300 - 2 * 40 = 220. The lower limit
    // of 1 keeps a very small group from giving a zero or negative size.
    fArea = PolyDrawingArea(group.left + kAreaMarginX, group.top + kAreaMarginY,
                            std::max(1, int(group.Width()) - 2 * kAreaMarginX),
                            std::max(1, int(group.Height()) - 2 * kAreaMarginY));
    fView = std::make_unique<PolyView>(this, &fArea, fOutline);
    fController = std::make_unique<PolyController>(fOutline);
    // Listeners are notified in the order added, so on a view change the controller has already
    // reset the codes and the kind when the view is told.
    AddListener(fController.get());
    AddListener(fView.get());
    fView->AddListener(this);
    fController->AddListener(this);

    // An editing mode of 0 or more outranks the outline's declared kind; the default of -1 falls
    // back to it.
    const int32_t chosen = fEditingMode >= 0 ? ViewOfEditingMode(fEditingMode) : fOutline->GetDeclaredKind();
    SelectComboIndex(kViewList, chosen);
    AttachIconButton(fRotateBackButton, kRotateBack, kIconRotateBack);
    AttachIconButton(fRotateForwardButton, kRotateForward, kIconRotateForward);
    FillFavorites();

    UncheckItem(kAutoAssign);
    bool anyUnassigned = false;
    for (int i = 0; i < std::min<int>(fOutline->GetVertexCount(), Extended2DPoly::kMaxEdges); ++i)
        anyUnassigned = anyUnassigned || fOutline->GetSideCode(i) == 0;
    // One edge with code 0 is enough to start the automatic assignment.
    if (anyUnassigned) {
        CheckItem(kAutoAssign);
        fOutline->AssignSideCodes();
    }
    char name[256] = {};
    fOutline->GetName(name);
    if (name[0] && fOutline->IsFavorite())
        SelectComboText(kFavoriteList, TXString(name));

    // Only this refresh lets the validation show its messages. The later ones also run on each
    // paint, where a message would come up again and again.
    UpdateControlsShowing(true);
    DisableItem(kSaveFavorite);
    SelectComboIndex(kViewList, chosen);
    // The broadcast makes the controller clear all side codes, so they have to be assigned again
    // for the new kind.
    if (chosen != fOutline->GetKind()) {
        BroadcastViewChanged(chosen);
        fOutline->AssignSideCodes();
        UpdateControlsShowing(false);
    }
    FocusItem(kViewList, false);
    SetCheck(kAlign, fOutline->IsRotated());
    ShowItem(kAutoAssign, false);
    return true;
}

// Adds up the front edges as vectors and tests the direction of the sum, which must exceed 12 in
// the way the kind demands. In kind 0, front edges running from x 600 to 300 and from 300 to 0
// give sx = -600 and pass; run the other way they give +600 and fail. An outline without front
// edges sums to 0 and fails in kinds 0, 2 and 3.
bool PolyDialog::IsFrontCorrect() const
{
    double sx = 0, sy = 0;
    const int n = std::min<int>(fOutline->GetVertexCount(), Extended2DPoly::kMaxEdges);
    for (int i = 0; i < n; ++i)
        if (fOutline->GetSideCode(i) == kSideFront) {
            sx += fOutline->GetEndPoint(i).x - fOutline->GetStartPoint(i).x;
            sy += fOutline->GetEndPoint(i).y - fOutline->GetStartPoint(i).y;
        }
    switch (fOutline->GetKind()) {
    case 0: return sx < -kFrontMinimum;
    case 2: return sy > kFrontMinimum;
    case 3: return sy < -kFrontMinimum;
    default: return true;
    }
}

void PolyDialog::UpdateControlsShowing(bool showMessages)
{
    // The edges are put in order before the checks, since the front check depends on which end of
    // an edge is its start.
    fOutline->OrderEdges();
    // Until InitDialog has made the controller, the outline counts as invalid and OK stays
    // disabled.
    const bool valid = fController && fController->Validate(showMessages);
    const bool confirmable = valid && IsFrontCorrect();
    EnableItem(ui::IDOK, confirmable);
    EnableItem(kSaveFavorite, confirmable);
    const bool top = fOutline->GetKind() == 0;
    // Alignment is offered for kind 0 only; any other kind loses the tick as well as the button.
    EnableItem(kAlign, top);
    if (!top)
        UncheckItem(kAlign);
    EnableItem(kExport, fUnit != nullptr);
}

void PolyDialog::UpdateControls() { UpdateControlsShowing(false); }

void PolyDialog::Draw(CDC*)
{
    BroadcastPaint();
    UpdateControlsShowing(false);
}

void PolyDialog::OnPictureClick(UINT keyFlags, int x, int y)
{
    ExternalDialog::OnPictureClick(keyFlags, x, y);
    if (!fArea.Contains(x, y))
        return;
    double ax = x, ay = y;
    fArea.ToArea(ax, ay);
    BroadcastClick(ax, ay);
}

void PolyDialog::OnEdgeClicked(double x, double y, int edge)
{
    fClickedEdge = edge;
    double wx = x, wy = y;
    // The menu needs screen coordinates, so the world point goes to window pixels first, then up
    // and left by the offset, then to the screen. A window point of (200, 150) becomes (188, 87)
    // before the last step.
    fArea.WorldToWindow(wx, wy);
    CPoint point(static_cast<int>(wx) - kMenuOffsetX, static_cast<int>(wy) - kMenuOffsetY);
    ClientToScreen(&point);
    // Above 360: every side of the view is offered.
    ShowSideMenu(point.x, point.y, static_cast<int16_t>(fOutline->GetKind()), this, 999);
}

// A command that stands for no side, or one that comes before any edge was clicked, changes
// nothing. The code is not written here, because the controller may refuse the choice.
void PolyDialog::OnSideCommand(int command)
{
    const int16_t side = SideOfMenuCommand(command);
    if (side != 0 && fClickedEdge >= 0)
        BroadcastSideChosen(fClickedEdge, side);
}

void PolyDialog::OnOutlineChanged()
{
    RedrawItem(kDrawingArea, true);
    UpdateControls();
}

void PolyDialog::OnViewChoice()
{
    const int view = GetComboIndex(kViewList);
    // Choosing the current view again must stop here: going on would clear the user's assignments.
    if (view < 0 || view == fOutline->GetKind())
        return;
    BroadcastViewChanged(view);
    fOutline->AssignSideCodes();
    RedrawItem(kDrawingArea, true);
    UpdateControls();
}

// Shifts the existing codes around the outline without asking the controller. No change notice
// follows, so the redraw and the refresh are done here.
void PolyDialog::OnRotate(bool forward)
{
    if (forward)
        fOutline->RotateSideCodesRight();
    else
        fOutline->RotateSideCodesLeft();
    RedrawItem(kDrawingArea, true);
    UpdateControls();
}

void PolyDialog::OnAlign()
{
    const bool on = GetCheck(kAlign) == 1;
    if (on) {
        int front = -1;
        if (fOutline->GetKind() != 0 || !fOutline->FindSide(kSideFront, front))
            return;
        // The points are stored before anything moves, because removing the tick brings back these
        // points instead of turning the outline by the opposite angle.
        fOutline->StoreReferencePoints();
        fOutline->OrderEdges();
        // The index found above may no longer be the front edge once the edges are ordered, so it
        // is looked up again.
        fOutline->FindSide(kSideFront, front);
        const WorldPt d = fOutline->GetEndPoint(front) - fOutline->GetStartPoint(front);
        // The angle is in degrees: a front from (0, 0) to (0, 500) gives 90, and the points are
        // then turned by -90.
        const double angle = std::atan2(d.y, d.x) * 180.0 / M_PI;
        fOutline->SetStoredRotation(angle);
        fOutline->RotatePoints(-angle);
    } else {
        fOutline->RestoreReferencePoints();
        fOutline->SetStoredRotation(0);
    }
    fOutline->SetRotated(on);
    // Turning and restoring both move the points, so either way the outline goes back to the
    // origin and is fitted to the drawing area before it is shown.
    fOutline->OrderEdges();
    fOutline->MoveToOrigin();
    fOutline->ScaleToFit(fArea.Width(), fArea.Height());
    RedrawItem(kDrawingArea, true);
    UpdateControls();
}

void PolyDialog::FillFavorites()
{
    // The list is built anew from the folder, so the earlier choice is found again by its exact
    // name. If it is no longer listed, index 0 is selected.
    const TXString previous = fFavoriteName;
    ClearCombo(kFavoriteList);
    // This entry has to stay first, because OnFavoriteChoice takes index 0 as no favourite.
    AddComboEntry(kFavoriteList, GetCommonString(kCommonNone));
    const TXString folder = GetFavoritesFilePath(PolygonsFolder());
    CreateFolderPath(folder);
    FavoriteFiller filler(*this, fOutline->GetVertexCount());
    filler.ProcessFolder(folder, 1);
    AddComboEntry(kFavoriteList, GetCommonString(kCommonSeparator));
    int select = 0;
    for (int i = 0; !previous.IsEmpty() && i < GetComboCount(kFavoriteList); ++i)
        if (GetComboTextString(kFavoriteList, i).EqualExact(previous.view()))
            select = i;
    SelectComboIndex(kFavoriteList, select);
}

void PolyDialog::LoadFavorite(const TXString& name)
{
    std::string text;
    PolyFavorite favorite;
    // A file for another edge count, or of more than eight edges, is ignored.
    if (!ReadFavoriteText(name, text) || !ParsePolyFavorite(text, fOutline->GetVertexCount(), favorite))
        return;
    SelectComboIndex(kViewList, favorite.view);
    fOutline->SetKind(favorite.view);
    fOutline->SetEdgeCount(favorite.edgeCount);
    // The codes are written directly and not as side choices, so the controller's rules do not
    // judge a half-loaded set. UpdateControls checks the finished one.
    for (int i = 0; i < favorite.edgeCount; ++i)
        fOutline->SetSideCode(i, favorite.codes[i]);
    UpdateControls();
}

void PolyDialog::SaveFavorite(const TXString& name)
{
    const TXString relative = PresetFilePath(PolygonsFolder(), name);
    if (relative.IsEmpty())
        return;
    PolyFavorite favorite;
    favorite.view = fOutline->GetKind();
    favorite.edgeCount = std::min<int32_t>(fOutline->GetVertexCount(), PolyFavorite::kMaxEdges);
    for (int i = 0; i < favorite.edgeCount; ++i)
        favorite.codes[i] = fOutline->GetSideCode(i);
    LWFavoritesWriter writer(relative);
    if (!writer.IsOpen())
        return;
    writer.Write(FormatPolyFavorite(favorite).c_str());
    writer.Close();
    DisableItem(kSaveFavorite);
}

TXString PolyDialog::ProposeFavoriteName() const
{
    if (fFavoriteName.IsEmpty())
        return "Poly1";
    TXString name = fFavoriteName.GetLength() > kCopyStem ? fFavoriteName.Left(kCopyStem) : fFavoriteName;
    name << "-" << GetCommonString(kCommonCopy);
    return name;
}

void PolyDialog::OnFavoriteChoice()
{
    int index = -1;
    TXString text;
    GetComboSelection(kFavoriteList, index, text);
    if (index == 0) {
        // Sending the unchanged kind as a view change makes the controller clear all side codes,
        // so the user starts again without the favourite's assignment.
        BroadcastViewChanged(fOutline->GetKind());
        fOutline->SetFavorite(false);
        fFavoriteName.Clear();
    } else if (index > 0) {
        fFavoriteName = text.GetLength() > kMaxFavoriteName ? text.Left(kMaxFavoriteName) : text;
        LoadFavorite(fFavoriteName);
        fOutline->SetName(fFavoriteName.c_str());
        fOutline->SetFavorite(true);
    }
    RedrawItem(kDrawingArea, true);
    UpdateControls();
}

void PolyDialog::OnSaveFavorite()
{
    // The name dialog is a function installed from elsewhere; while none is set, the save button
    // does nothing.
    const auto& ask = GetFavouriteDialogs().askSaveName;
    if (!ask)
        return;
    TXString name;
    bool asDefault = false;
    if (!ask(ProposeFavoriteName(), PolygonsFolder(), TXString(), false, false, name, asDefault))
        return;
    // The name becomes a file name, so it is checked before anything is written or remembered.
    if (!IsSafePresetName(name) || name.GetLength() > kMaxFavoriteName)
        return;
    SaveFavorite(name);
    // Set before the list is refilled, because FillFavorites selects the entry that carries this
    // name.
    fFavoriteName = name;
    FillFavorites();
}

void PolyDialog::OnOK()
{
    int sides = 0;
    // Counts the sides in use, not the edges: a front made of three edges counts once.
    for (int32_t code = 1; code <= 6; ++code)
        sides += fOutline->HasSide(code) ? 1 : 0;
    if (sides < 4)
        ShowCriticalMessage(kMsgFourSides);
    // A side whose edges do not meet makes no unit: refused, and the outline stays as the user sees it.
    if (const int32_t split = sides >= 4 ? fOutline->FindSplitSide() : 0; split != 0) {
        // The label loses its leading spaces before it replaces the %s in the advice; an advice
        // without %s is shown unchanged.
        std::string side = GetCommonString(kCommonSideLabels[split]).bytes();
        side.erase(0, side.find_first_not_of(' '));
        std::string advice = GetDialogMessageString(kMsgSideNotOneRun).bytes();
        if (const size_t at = advice.find("%s"); at != std::string::npos)
            advice.replace(at, 2, side);
        AlertCritical(GetDialogMessageString(kMsgAssignmentUnusable), TXString(advice));
        return;
    }
    fOutline->SetStoredRotation(0);
    fOutline->ResolvePendingKind();
    if (sides >= 4)
        ExternalDialog::OnOK();
}

// Modes without a case of their own open view 1, which the front check accepts without a test.
int PolyDialog::ViewOfEditingMode(int mode)
{
    switch (mode) {
    case 7: return 0;
    case 6: return 2;
    case 5: return 3;
    case 4: return 4;
    default: return 1;
    }
}

bool RunPolyDialog(Extended2DPoly& outline, CabinetUnit* unit, CWnd* parent, int editingMode)
{
    PolyDialog dialog(GetInstalledHost(), parent, &outline, unit, editingMode);
    return dialog.DoModal() == ui::IDOK;
}
