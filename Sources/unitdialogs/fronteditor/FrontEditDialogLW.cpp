#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

#include "dialogs/DialogWindowParent.h"
#include "unitdialogs/fronteditor/FrontEditPrefDialogLW.h"
#include "unitdialogs/fronteditor/CFELWFrontTab.h"

#include <algorithm>
#include <cctype>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "cabinet/object/KMUIDriver.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/DialogWindowParent.h"
#include "core/settings/HostDocumentUnits.h"
#include "model/unit/FittingList.h"
#include "fittings/lists/FrontSnapshot.h"
#include "fronts/division/EditPopups.h"
#include "fronts/drawing/FeedbackDrawers.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/FrontTraverser.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/BoundaryThicknesses.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "ui/TGSDialog.h"
#include "unitdialogs/fronteditor/CFELWAufteilungTab.h"
#include "unitdialogs/fronteditor/CFELWBeschlaegeTab.h"
#include "unitdialogs/fronteditor/CFELWDialogTab.h"
#include "unitdialogs/fronteditor/CFELWFaceFrameTab.h"
#include "unitdialogs/fronteditor/CFELWMaterialTab.h"
#include "unitdialogs/fronteditor/CFELWRueckwandTab.h"
#include "unitdialogs/fronteditor/CFELWSeiteBodenTab.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/CLWMemDC.h"
#include "unitdialogs/frontpanels/CDrawerBoxTab.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"
#include "unitdialogs/fronteditor/HandlesAtFrontEdges.h"
#include "unitdialogs/fronteditor/PackingsInCatalogue.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "fronts/builders/HandleSymbols.h"

namespace {

// Texts of the editor (control texts list) and its title.
constexpr int kTitle = 20221;
constexpr int kTextOK = 19954, kTextCancel = 19304, kTextDescription = 19425, kTextFavorite = 20299,
              kTextPreferences = 20298, kHelpDefault = 1400;
constexpr int kPageTitles[FrontEditDialogLW::kPageCount] = {20379, 20381, 20384, 20383, 20378, 20380, 20377};
// Icons of the toolbar.
constexpr int kIconSave = 12010, kIconCut = 12008, kIconCopy = 12007, kIconPaste = 12041, kIconEnclosing = 12049,
              kIconZoomIn = 12052, kIconZoomOut = 12054;
// Names of the favourites: the folder below the favourites, the default file, the key of the code.
constexpr int16_t kNameDesignsFolder = 20698, kNameDesignsDefault = 20697;
constexpr const char* kKeyFrontCode = "FrontAufteilungCode";
constexpr const char* kKeyStoredAccuracy = "fStoredAccuracy";
constexpr const char* kKeyFeetAndInch = "IsFeetAndInch";
constexpr int kWheelSteps = 3;
// Messages of a segment too narrow for what it holds (messages list).
constexpr int16_t kMsgNarrowDrawerSegment = 18277, kMsgNarrowDoorSegment = 18280, kMsgNarrowSegmentAdvice = 18281;
// A framed door whose stiles are too short between its rails for its cups.
constexpr int16_t kMsgShortStiles = 18304, kMsgShortStilesAdvice = 18305;
// A door hung on its side too low for two hinges apart.
constexpr int16_t kMsgLowDoor = 18308, kMsgLowDoorAdvice = 18309;
// A drawer whose box, as built in its segment, is lower than its runner or its bottom.
constexpr int16_t kMsgLowDrawerBox = 18312, kMsgLowDrawerBoxAdvice = 18313;
constexpr int16_t kMsgSegmentDroppedOnFrame = 18540, kMsgSegmentDroppedOnFrameAdvice = 18541;
// A fixed shelf shorter across its segment than its cams' bolt passages into both its ends.
constexpr int16_t kMsgShortFixedShelf = 18388, kMsgShortFixedShelfAdvice = 18389;
// Its box on steel sides, lower than the drawer profile.
constexpr int16_t kMsgLowSteelSides = 18367, kMsgLowSteelSidesAdvice = 18368;
// A framed flap whose rail between its stiles is too short for its handle's holes.
constexpr int16_t kMsgShortFlapRail = 18306, kMsgShortFlapRailAdvice = 18307;
// A framed door hung at its side whose stile between the rails is too short for its upright handle's holes.
constexpr int16_t kMsgShortDoorStile = 18400, kMsgShortDoorStileAdvice = 18401;
// A framed door hung on its side whose rail its handle lies along is too short for its holes.
constexpr int16_t kMsgShortDoorRail = 18443, kMsgShortDoorRailAdvice = 18444, kMsgTopRail = 18441,
                  kMsgBottomRail = 18442;
// A plain leaf too low for its bar upright and too narrow for it lying across on its free half.
constexpr int16_t kMsgLeafTakesNoBar = 18431, kMsgLeafTakesNoBarAdvice = 18432;
// A framed drawer front whose top rail is too short for its handle's holes, or whose members leave no panel.
constexpr int16_t kMsgShortDrawerRail = 18390, kMsgShortDrawerRailAdvice = 18391;
constexpr int16_t kMsgFramedDrawerNoPanel = 18392, kMsgFramedDrawerNoPanelAdvice = 18393;
// A framed drawer front whose panel between the members is too small for its raised field.
constexpr int16_t kMsgFramedFrontNoField = 18394, kMsgFramedFrontNoFieldAdvice = 18395;
// A framed front whose stiles or rails leave members between them shorter than the frame is thick.
constexpr int16_t kMsgFramedFrontShortMembers = 18461, kMsgFramedFrontShortMembersAdvice = 18462;
// A mitred door or drawer front given the modern frame.
constexpr int16_t kMsgMitredModernFrame = 18485, kMsgMitredModernFrameAdvice = 18486;
// A mitred front on a unit with a face frame.
constexpr int16_t kMsgMitredFrontOnFaceFrame = 18316, kMsgMitredFrontOnFaceFrameAdvice = 18317;
// A door hung on a stop strip too shallow for its plates.
constexpr int16_t kMsgShallowStop = 18286, kMsgShallowStopAdvice = 18287;
// The same strip deep enough for the plates' holes but narrower than the plates.
constexpr int16_t kMsgStopNarrowerThanPlate = 18597;
constexpr int16_t kMsgSetInBeyondAdjustment = 18471, kMsgSetInBeyondAdjustmentAdvice = 18472;
// A door hinged on the edge it meets the next segment by, with no divider between them.
constexpr int16_t kMsgNoBoardToHangOn = 18274, kMsgNoBoardToHangOnAdvice = 18275;
// A door kept over drawers whose fronts would stand in its plane.
constexpr int16_t kMsgDoorOverFrontedDrawers = 18381, kMsgDoorOverFrontedDrawersAdvice = 18382;

const ModifierKeys& Keys() { return Host().Environment().modifierKeys; }

// The seven pages in tab order.
CFELWDialogTab* MakePage(int index, CTabbedDialog* owner)
{
    switch (index) {
    case FrontEditDialogLW::kPageDivision: return new CFELWAufteilungTab(owner);
    case FrontEditDialogLW::kPageFront: return new CFELWFrontTab(owner);
    case FrontEditDialogLW::kPageElement: return new CFELWSeiteBodenTab(owner);
    case FrontEditDialogLW::kPageSegment: return new CFELWRueckwandTab(owner);
    case FrontEditDialogLW::kPageMaterial: return new CFELWMaterialTab(owner);
    case FrontEditDialogLW::kPageFittings: return new CFELWBeschlaegeTab(owner);
    default: return new CFELWFaceFrameTab(owner);
    }
}

int PageTemplate(int index)
{
    static constexpr int kTemplates[FrontEditDialogLW::kPageCount] = {
        CFELWAufteilungTab::kTemplate, CFELWFrontTab::kTemplate,    CFELWSeiteBodenTab::kTemplate,
        CFELWRueckwandTab::kTemplate,  CFELWMaterialTab::kTemplate, CFELWBeschlaegeTab::kTemplate,
        CFELWFaceFrameTab::kTemplate};
    return kTemplates[index];
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Favourites

void CFrontEditLWPreset::SetDialog(ExternalDialog* dialog)
{
    CDialogPreset::SetDialog(dialog);
    fEditor = dynamic_cast<FrontEditDialogLW*>(dialog);
}

TXString CFrontEditLWPreset::GetFolder() { return GetNameString(kNameDesignsFolder); }

TXString CFrontEditLWPreset::GetDefaultFileName() { return GetNameString(kNameDesignsDefault); }

void CFrontEditLWPreset::ReadValues(LWFileReader& reader)
{
    if (fEditor)
        fEditor->ReadPreferences(reader);
}

void CFrontEditLWPreset::WriteValues(LWFileWriter& writer)
{
    if (!fEditor)
        return;
    if (!fSaveNode) {
        fEditor->WritePreferences(writer);
        return;
    }
    writer.WriteUnitHeader();
    TXString code;
    fSaveNode->WriteFrontCode(code, fEditor->GetUnit());
    writer.WriteText(kKeyFrontCode, code);
}

CFELWResetZoomItem::CFELWResetZoomItem(FrontEditDialogLW* dialog, int controlId)
    : PictureDialogItem(dialog, controlId), fEditor(dialog)
{
}

void CFELWResetZoomItem::OnClick()
{
    if (fEditor)
        fEditor->ResetZoom();
}

// ---------------------------------------------------------------------------------------------
// Construction and set-up

FrontEditDialogLW::FrontEditDialogLW(IHost* hostContext, CWnd* parent, FrontNode* root, Extended2DPoly* outline,
                                     CabinetUnit* unit)
    : CTabbedDialog(hostContext, kTemplate, unit, parent), fRoot(root), fOutline(outline), fUnit(unit)
{
    fPreset.SetDialog(this);
    if (RezevaVozazezOdoziderezi* env = RezevaVozazezOdoziderezi::Instance()) {
        env->SetDoorSourceNode(nullptr);
        env->SetFrontSourceNode(nullptr);
        env->SetBlindFrontSourceNode(nullptr);
    }
    fController.Init(unit, root, outline);
    fPreferenceFlag = unit && unit->GetCarcassJointKind() != 0 && outline && outline->GetKind() == 1;
    fCursorShape = kCursorNone;

    BeginMessageMap();
    OnMessage(ui::WM_LBUTTONDBLCLK, [this](WPARAM w, LPARAM l) {
        OnLeftButtonDoubleClick(UINT(w), ui::Point{ui::GET_X_LPARAM(l), ui::GET_Y_LPARAM(l)});
        return LRESULT{0};
    });
    OnMessage(ui::WM_LBUTTONUP, [this](WPARAM w, LPARAM l) {
        OnLeftButtonUp(UINT(w), ui::Point{ui::GET_X_LPARAM(l), ui::GET_Y_LPARAM(l)});
        return LRESULT{0};
    });
    OnMessage(ui::WM_RBUTTONDOWN, [this](WPARAM w, LPARAM l) {
        OnRightButtonDown(UINT(w), ui::Point{ui::GET_X_LPARAM(l), ui::GET_Y_LPARAM(l)});
        return LRESULT{0};
    });
    OnMessage(ui::WM_MBUTTONDOWN, [this](WPARAM, LPARAM l) {
        OnMiddleButtonDown(ui::Point{ui::GET_X_LPARAM(l), ui::GET_Y_LPARAM(l)});
        return LRESULT{0};
    });
    OnMessage(ui::WM_MBUTTONUP, [this](WPARAM, LPARAM l) {
        OnMiddleButtonUp(ui::Point{ui::GET_X_LPARAM(l), ui::GET_Y_LPARAM(l)});
        return LRESULT{0};
    });
    OnMessage(ui::WM_MBUTTONDBLCLK, [this](WPARAM, LPARAM) {
        OnMiddleButtonDoubleClick();
        return LRESULT{0};
    });
    OnMessage(ui::WM_MOUSEWHEEL, [this](WPARAM w, LPARAM l) {
        OnMouseWheel(UINT(ui::LOWORD(w)), int(int16_t(ui::HIWORD(w))), ui::Point{ui::GET_X_LPARAM(l), ui::GET_Y_LPARAM(l)});
        return LRESULT{1};
    });
    auto scroll = [this](WPARAM w, LPARAM l) {
        const ui::Window* bar = reinterpret_cast<ui::Window*>(l);
        const int code = ui::LOWORD(w), thumb = ui::HIWORD(w);
        if (bar && bar == fVerticalBar.m_hWnd)
            OnVerticalScroll(code, thumb);
        else if (bar && bar == fHorizontalBar.m_hWnd)
            OnHorizontalScroll(code, thumb);
        return LRESULT{0};
    };
    OnMessage(ui::WM_HSCROLL, scroll);
    OnMessage(ui::WM_VSCROLL, scroll);
    OnMessage(ui::WM_ERASEBKGND, [this](WPARAM, LPARAM) {
        // The editor's own invalidations are painted whole: their erase is skipped.
        if (IsPartialRedrawPending())
            return LRESULT{1};
        return Default();
    });
    OnCommandId(kFavorites, ui::CBN_SELCHANGE, [this] { OnFavoritePopupChanged(); });
    OnCommandId(kSaveFavorite, ui::BN_CLICKED, [this] { SaveFavorite(); });
    OnCommandId(kZoomIn, ui::BN_CLICKED, [this] { ZoomIn(); });
    OnCommandId(kZoomOut, ui::BN_CLICKED, [this] { ZoomOut(); });
    OnCommandId(kEnclosing, ui::BN_CLICKED, [this] { SelectEnclosingSegment(); });
    OnCommandId(kCopy, ui::BN_CLICKED, [this] { CopySelectedSegment(); });
    OnCommandId(kCut, ui::BN_CLICKED, [this] { CutSelectedSegment(); });
    OnCommandId(kPaste, ui::BN_CLICKED, [this] { PasteIntoSelectedSegment(); });
    OnCommandId(kZoomLabel, ui::BN_CLICKED, [this] { ResetZoom(); });
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
    OnCommandId(kPreferences, ui::BN_CLICKED, [this] { OpenPreferences(); });
}

FrontEditDialogLW::~FrontEditDialogLW() = default;

void FrontEditDialogLW::GetFrontCode(TXString& text)
{
    text = TXString();
    if (fRoot)
        fRoot->WriteFrontCode(text, fUnit);
}

FittingList* FrontEditDialogLW::GetFittings() const
{
    return fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
}

bool FrontEditDialogLW::OnInitDialog()
{
    fVerticalBar.SubclassDlgItem(kVerticalBar, this);
    fHorizontalBar.SubclassDlgItem(kHorizontalBar, this);
    fTabs.SubclassDlgItem(kTabs, this);
    fTabs.SetOwner(this);
    CTabbedDialog::OnInitDialog();
    ClearPartialRedrawPending();
    return false;
}

bool FrontEditDialogLW::InitDialog()
{
    SetTitleById(kTitle);
    SetItemTextById(kTextCancel, ui::IDCANCEL);
    SetItemTextById(kTextOK, ui::IDOK);
    SetItemTextById(kTextDescription, kDescription);
    SetItemTextById(kTextFavorite, kFavoriteLabel);
    SetItemTextById(kTextPreferences, kPreferences);
    SetHelpTextItem(kHelpField, kHelpDefault);
    for (auto [control, help] : {std::pair<int, int>{kDrawing, 3130}, {kFavorites, 3131}, {kSaveFavorite, 3177},
                                 {kCut, 3110}, {kCopy, 3108}, {kPaste, 3165}, {kEnclosing, 3191}, {kZoomIn, 3195},
                                 {kZoomOut, 3196}, {kZoomLabel, 3194}})
        AddHelpItem(control, help);
    AttachManualButton(kManual);
    for (CScrollBar* bar : {&fVerticalBar, &fHorizontalBar}) {
        bar->SetRange(0, kInitialRange);
        bar->SetPos(0);
    }
    fPreset.FillPopup(kFavorites);
    for (auto [button, control, icon] :
         {std::tuple<CXButtonXP*, int, int>{&fEnclosingButton, kEnclosing, kIconEnclosing},
          {&fCutButton, kCut, kIconCut}, {&fCopyButton, kCopy, kIconCopy}, {&fPasteButton, kPaste, kIconPaste},
          {&fZoomInButton, kZoomIn, kIconZoomIn}, {&fZoomOutButton, kZoomOut, kIconZoomOut},
          {&fSaveButton, kSaveFavorite, kIconSave}})
        AttachIconButton(*button, control, icon);
    AddPictureItem(new CFELWResetZoomItem(this, kZoomLabel));
    for (int i = 0; i < kPageCount; ++i) {
        fPages[i] = MakePage(i, this);
        AddTab(i, fPages[i]);
        fPages[i]->Create(PageTemplate(i), &fTabs);
        fTabs.AddPage(fPages[i], GetDialogControlString(int16_t(kPageTitles[i])), -1);
    }
    InitAllTabs();
    FitView();
    ShowAllValuesAndFirstTab();
    UpdateControls();
    return true;
}

void FrontEditDialogLW::FitView()
{
    CRect drawing = GetItemClientRect(kDrawing);
    fController.AttachView(this, ui::Rect{drawing.left, drawing.top, drawing.right, drawing.bottom});
}

void FrontEditDialogLW::OnOK()
{
    CTabbedDialog::StoreValues();
    if (RefuseCrampedSegment())
        return;
    if (fRoot && fUnit)
        CFELWRueckwandTab::TakeBackOfRoot(*fRoot, *fUnit);
    EndDialog(ui::IDOK);
}

bool FrontEditDialogLW::RefuseCrampedSegment()
{
    if (!fRoot || !fUnit)
        return false;
    FrontAufteilungModel* model = fUnit->GetFrontAufteilungModel();
    if (!model)
        return false;
    // The pages' last values laid out; a negative size was told when it was entered.
    fRoot->Layout(model, 0, 0, false);
    FrontNode* cramped = TellCrampedSegment(*model, *fRoot);
    if (!cramped)
        return false;
    FrontNode* before = fController.GetSelectedSegment();
    ShowSegment(cramped);
    fRefusalShown = cramped;
    fSelectedBeforeRefusal = before ? before : fRoot;
    return true;
}

std::string SegmentName(const FrontNode& node)
{
    std::string name = node.GetName().c_str();
    return name.empty() ? std::to_string(node.GetId()) : name;
}

namespace {

FrontNode* TellCramped(const FrontAufteilungModel::CrampedSegment& cramped)
{
    if (!cramped.node)
        return nullptr;
    const std::string name = SegmentName(*cramped.node);
    if (!cramped.dropped.empty()) {
        ShowInformAlert(TXString::Formatted(GetMessageString(kMsgSegmentDroppedOnFrame).c_str(),
                                            cramped.dropped.c_str(), TGSDialog::FormatLengthToRead(cramped.needs).c_str(),
                                            TGSDialog::FormatLengthToRead(cramped.width).c_str()),
                        GetMessageString(kMsgSegmentDroppedOnFrameAdvice));
        return cramped.node;
    }
    if (cramped.bare) {
        ShowInformAlert(TXString::Formatted(GetMessageString(kMsgNoBoardToHangOn).c_str(), name.c_str()),
                        GetMessageString(kMsgNoBoardToHangOnAdvice));
        return cramped.node;
    }
    const int16_t message = cramped.shelf    ? kMsgShortFixedShelf
                            : cramped.stiles   ? kMsgShortStiles
                            : cramped.steelSide ? kMsgLowSteelSides
                            : cramped.lowBox ? kMsgLowDrawerBox
                            : cramped.low    ? kMsgLowDoor
                            : cramped.stop ? (cramped.plateWidth ? kMsgStopNarrowerThanPlate : kMsgShallowStop)
                            : cramped.setIn ? kMsgSetInBeyondAdjustment
                            : cramped.drawer ? kMsgNarrowDrawerSegment
                                             : kMsgNarrowDoorSegment;
    const TXString text = TXString::Formatted(GetMessageString(message).c_str(), name.c_str(),
                                              TGSDialog::FormatLengthToRead(cramped.width).c_str(),
                                              TGSDialog::FormatLengthToRead(cramped.needs).c_str());
    const int16_t advice = cramped.shelf    ? kMsgShortFixedShelfAdvice
                           : cramped.stiles   ? kMsgShortStilesAdvice
                           : cramped.steelSide ? kMsgLowSteelSidesAdvice
                           : cramped.lowBox ? kMsgLowDrawerBoxAdvice
                           : cramped.low    ? kMsgLowDoorAdvice
                           : cramped.stop ? kMsgShallowStopAdvice
                           : cramped.setIn ? kMsgSetInBeyondAdjustmentAdvice
                                          : kMsgNarrowSegmentAdvice;
    ShowInformAlert(text, GetMessageString(advice));
    return cramped.node;
}

}  // namespace

namespace {

// The first node of the subtree, each segment's parts before the segment, that `takes` takes.
template <class Takes>
FrontNode* FirstDepthFirst(FrontNode& root, Takes takes)
{
    for (FrontNode* child = root.GetFirstChild(); child; child = child->GetNextSibling())
        if (FrontNode* found = FirstDepthFirst(*child, takes))
            return found;
    return takes(root) ? &root : nullptr;
}

// A node's own door, hung by its own hinges: none over a front corner, whose leaves are the corner's.
const FrontElement* OwnDoor(const FrontNode& node)
{
    return node.HasDoor() && !node.HasDoorOverFrontCorner() ? &node.Door() : nullptr;
}

char HingeLetter(const FrontElement& door)
{
    return char(std::tolower(static_cast<unsigned char>(door.GetHingeSide())));
}

// The first node, as FirstDepthFirst, whose own door `takes` takes, given with its hinge letter.
template <class Takes>
FrontNode* FirstOwnDoor(FrontNode& root, Takes takes)
{
    return FirstDepthFirst(root, [&](FrontNode& n) {
        const FrontElement* door = OwnDoor(n);
        return door && takes(n, *door, HingeLetter(*door));
    });
}

// A framed flap's handle lies along the rail it opens at, centred on the flap: its holes stand clear of the
// joints at the rail's ends, as wide as the stiles, by their rim and kHandleHoleClearOfJoint.
// Whether a framed front's handle lies along the middle of its rail at the edge `edge` ('o' top, 'u' bottom)
// (or anywhere along it, `anyColumn`) and that rail, between the stiles of a front `width` wide, is shorter than
// the handle's holes and their clearance take: its length and what they take. A bar longer than the rail between
// the joints' clearances is centred on it, so its holes need that much whatever its column.
bool HandleRailTooShort(const FrontElement& e, char edge, double width, double& rail, double& needs,
                        bool anyColumn = false)
{
    if (!e.IsKindOneOrTwo() || e.GetHandleCount() <= 0 || e.GetHandleRailFlag() || e.IsHandleFromFloor(0) ||
        (!anyColumn && std::tolower(static_cast<unsigned char>(e.GetHandleHorizontalLetter(0))) != 'm') ||
        std::tolower(static_cast<unsigned char>(e.GetHandleVerticalLetter(0))) != edge ||
        std::fabs(e.GetHandlePosition(0)) > 1e-6)
        return false;
    double span = 0, diameter = 0;
    if (!HandleHoleSpan(TXString(e.GetHandleName()), span, diameter))
        return false;
    double stile = 0, railWidth = 0;
    OneDoorDialogNew::FrameMemberWidths(e, stile, railWidth);
    rail = std::max(0.0, width - 2 * stile);
    needs = span + diameter + 2 * kHandleHoleClearOfJoint;
    return rail < needs;
}

// The first framed flap, depth first, whose handle lies along its rail and whose rail between the stiles is
// shorter than the handle's holes and their clearance take: its length and what they take.
FrontNode* FindFlapRailTooShort(FrontAufteilungModel& model, FrontNode& root, double& rail, double& needs)
{
    return FirstOwnDoor(root, [&](FrontNode& n, const FrontElement& door, char hinge) {
        return door.GetState() != 2 && (hinge == 'o' || hinge == 'u') &&
               HandleRailTooShort(door, hinge == 'o' ? 'u' : 'o', model.DoorLeafWidth(n), rail, needs);
    });
}

// The first framed door hung at its side (or a pair), depth first, whose upright handle lies on a stile
// between the rails shorter than the handle's holes and their clearance take: that length and what they take.
FrontNode* FindLeafStileTooShort(FrontAufteilungModel& model, FrontNode& root, double& stile, double& needs)
{
    return FirstOwnDoor(root, [&](FrontNode& n, const FrontElement& door, char hinge) {
        if (!door.IsKindOneOrTwo() || door.GetHandleCount() <= 0 || door.GetHandleRailFlag() ||
            (door.GetState() != 2 && hinge != 'l' && hinge != 'r') ||
            std::fabs(std::fabs(door.GetHandlePosition(0)) - 90) > 1e-6)
            return false;
        double span = 0, diameter = 0;
        if (!HandleHoleSpan(TXString(door.GetHandleName()), span, diameter))
            return false;
        double stileWidth = 0, railWidth = 0;
        OneDoorDialogNew::FrameMemberWidths(door, stileWidth, railWidth);
        double left = 0, right = 0, top = 0, bottom = 0, depth = 0;
        model.ComputeFrontGaps(&n, left, right, top, bottom, depth, false);
        stile = std::max(0.0, n.GetOutlineMaxY() - n.GetOutlineMinY() - top - bottom - 2 * railWidth);
        needs = span + diameter + 2 * kHandleHoleClearOfJoint;
        return stile < needs;
    });
}

// The first framed door hung on its side, depth first, whose handle lies along its top or bottom rail and whose
// rail between the stiles is shorter than the handle's holes and their clearance take ("Kitchen framed door"'s
// bar at its bottom rail on a leaf 234 wide: a rail of 114 for holes taking 153). Its rail ('o', 'u').
FrontNode* FindSideDoorRailTooShort(FrontAufteilungModel& model, FrontNode& root, char& edge, double& rail,
                                    double& needs)
{
    return FirstOwnDoor(root, [&](FrontNode& n, const FrontElement& door, char hinge) {
        if (hinge != 'l' && hinge != 'r')
            return false;
        edge = char(std::tolower(static_cast<unsigned char>(door.GetHandleVerticalLetter(0))));
        return (edge == 'o' || edge == 'u') &&
               HandleRailTooShort(door, edge, model.DoorLeafWidth(n), rail, needs, true);
    });
}

// The first framed door, depth first, whose stiles are too short between its rails for two cups apart.
FrontAufteilungModel::CrampedSegment FindStilesTooShortForCups(FrontAufteilungModel& model, FrontNode& root)
{
    for (FrontNode* child = root.GetFirstChild(); child; child = child->GetNextSibling())
        if (FrontAufteilungModel::CrampedSegment found = FindStilesTooShortForCups(model, *child); found.node)
            return found;
    if (!root.HasDoor())
        return {};
    FrontAufteilungModel::CrampedSegment found = model.FindCrampedSegment(root);
    return found.stiles ? found : FrontAufteilungModel::CrampedSegment();
}

// A framed drawer front too small for its frame: its stiles or rails leave it no panel (the frame is built of
// no parts), a panel too small for its raised field (the bevels of opposite sides would cross), or its top
// rail is too short for the handle it holds.
struct FramedDrawerTooSmall {
    FrontNode* node = nullptr;
    bool noPanel = false, noField = false;
    double width = 0, height = 0, stile = 0, rail = 0;  // the front's size and its members' widths
    double border = 0;                                  // a raised panel's margin and bevel, each side
    double railLength = 0, needs = 0;                   // the handle's rail and what the handle takes
};

// What a framed front's raised panel takes of the panel between the members on each side before its field:
// the flat margin and the bevel (0 for a flat panel or muntins).
double RaisedPanelBorder(const FrontElement& e)
{
    const bool raised = !e.HasBars() && (e.GetPanelValue(4) != 0 || e.GetPanelValue(5) != 0 ||
                                         e.GetPanelValue(6) != 0 || e.GetPanelValue(7) != 0);
    return raised ? std::max(0.0, e.GetPanelValue(4)) + std::max(0.0, e.GetPanelValue(7)) : 0;
}

// A framed front's size as laid out (a door's leaf its width, if `leaf`), its members' widths and its raised
// panel's border, and whether its members leave it no panel or its panel no field.
FramedDrawerTooSmall FramedFrontRoom(FrontAufteilungModel& model, FrontNode& root, const FrontElement& e, bool leaf)
{
    FramedDrawerTooSmall found;
    double left = 0, right = 0, top = 0, bottom = 0, depth = 0;
    model.ComputeFrontGaps(&root, left, right, top, bottom, depth, false);
    found.width = leaf ? model.DoorLeafWidth(root) : root.GetOutlineMaxX() - root.GetOutlineMinX() - left - right;
    found.height = root.GetOutlineMaxY() - root.GetOutlineMinY() - top - bottom;
    // A mitred front's frame is built on its board's back face, inside the carcass boards its edges are
    // mitred against (as the frame builder cuts it back): a leaf of a pair loses only its own mitred edge,
    // and the narrower leaf counts.
    if (std::tolower(static_cast<unsigned char>(e.GetTypeCode())) == 'g') {
        const BoundaryThicknesses cut = model.MitredFramePartsCutBack(&root, 6);
        found.width -= leaf && root.GetDoor().GetState() == 2 ? std::max(cut.GetLeft(), cut.GetRight())
                                                               : cut.GetLeft() + cut.GetRight();
        found.height -= cut.GetTop() + cut.GetBottom();
    }
    OneDoorDialogNew::FrameMemberWidths(e, found.stile, found.rail);
    found.noPanel = found.width <= 2 * found.stile || found.height <= 2 * found.rail;
    found.border = RaisedPanelBorder(e);
    found.noField = !found.noPanel && found.border > 0 &&
                    std::min(found.width - 2 * found.stile, found.height - 2 * found.rail) <= 2 * found.border;
    return found;
}

// The first such drawer, depth first.
FramedDrawerTooSmall FindFramedDrawerTooSmall(FrontAufteilungModel& model, FrontNode& root)
{
    for (FrontNode* child = root.GetFirstChild(); child; child = child->GetNextSibling())
        if (FramedDrawerTooSmall found = FindFramedDrawerTooSmall(model, *child); found.node)
            return found;
    if (root.GetFirstChild() || !root.HasDrawer() || !root.GetDrawer().IsKindOneOrTwo())
        return {};
    const FrontElement& drawer = root.GetDrawer();
    FramedDrawerTooSmall found = FramedFrontRoom(model, root, drawer, false);
    if (found.noPanel || found.noField ||
        HandleRailTooShort(drawer, 'o', found.width, found.railLength, found.needs))
        found.node = &root;
    return found;
}

// The first framed door leaf or blind front, depth first, whose raised panel leaves no field between its
// margins and bevels, which would cross each other (a drawer front is found with the drawers' checks).
FramedDrawerTooSmall FindRaisedPanelWithoutField(FrontAufteilungModel& model, FrontNode& root)
{
    for (FrontNode* child = root.GetFirstChild(); child; child = child->GetNextSibling())
        if (FramedDrawerTooSmall found = FindRaisedPanelWithoutField(model, *child); found.node)
            return found;
    // A door over drawers is a segment with children (the drawers behind it): its leaf is a front all the same.
    const FrontElement* e = root.HasDoor() ? &root.Door() : root.GetActiveElement();
    if ((root.GetFirstChild() && !root.HasDoor()) || root.HasDrawer() || !(root.HasDoor() || root.HasBlindFront()) ||
        !e || !e->IsKindOneOrTwo())
        return {};
    if (RaisedPanelBorder(*e) <= 0)
        return {};
    FramedDrawerTooSmall found = FramedFrontRoom(model, root, *e, root.HasDoor());
    if (found.noField)
        found.node = &root;
    return found;
}

// A framed door, drawer or blind front whose rails between its stiles (or stiles between its rails) would be
// no longer than the frame is thick: no room for a panel (the frame draws none), and pieces the lists read by
// their smallest size as boards of that thickness.
struct FramedFrontShortMembers {
    FrontNode* node = nullptr;
    double width = 0, height = 0, stile = 0, rail = 0, thickness = 0;
};

FramedFrontShortMembers FindFramedFrontShortMembers(FrontAufteilungModel& model, FrontNode& root)
{
    for (FrontNode* child = root.GetFirstChild(); child; child = child->GetNextSibling())
        if (FramedFrontShortMembers found = FindFramedFrontShortMembers(model, *child); found.node)
            return found;
    if (root.GetFirstChild() && !root.HasDoor())
        return {};
    const FrontElement* e = root.HasDoor() ? &root.Door() : root.GetActiveElement();
    if (!e || !e->IsKindOneOrTwo() || !(root.HasDoor() || root.HasDrawer() || root.HasBlindFront()))
        return {};
    FramedFrontShortMembers found;
    double left = 0, right = 0, top = 0, bottom = 0, depth = 0;
    model.ComputeFrontGaps(&root, left, right, top, bottom, depth, false);
    found.width = root.HasDoor() ? model.DoorLeafWidth(root) : root.GetOutlineMaxX() - root.GetOutlineMinX() - left - right;
    found.height = root.GetOutlineMaxY() - root.GetOutlineMinY() - top - bottom;
    found.thickness = e->GetFrontThickness();
    OneDoorDialogNew::FrameMemberWidths(*e, found.stile, found.rail);
    if (found.thickness > 0 && (found.width - 2 * found.stile <= found.thickness ||
                                found.height - 2 * found.rail <= found.thickness))
        found.node = &root;
    return found;
}

// The first plain leaf hung on its side, depth first, whose bar at its free edge fits it neither way the drawing
// can place it: upright it is longer than the leaf is high, and lying across its holes reach the hinges' half,
// where the cups are. Its size, the bar's length and what lying across takes of the leaf's width.
FrontNode* FindLeafTakingNoBar(FrontAufteilungModel& model, FrontNode& root, double& width, double& height,
                               double& length, double& needs)
{
    return FirstOwnDoor(root, [&](FrontNode& n, const FrontElement& door, char hinge) {
        if ((hinge != 'l' && hinge != 'r') || door.IsKindOneOrTwo() || door.GetHandleRailFlag())
            return false;
        const TXString name(door.GetHandleName());
        const SymbolExtent bar(name);
        double span = 0, diameter = 0;
        if (!bar.HasBounds() || !HandleHoleSpan(name, span, diameter))
            return false;
        length = bar.GetFirstSize();
        width = model.DoorLeafWidth(n);
        double l = 0, r = 0, t = 0, b = 0, depth = 0;
        model.ComputeFrontGaps(&n, l, r, t, b, depth, false);
        height = n.GetOutlineMaxY() - n.GetOutlineMinY() - t - b;
        for (int slot = 0; slot < std::clamp<int>(door.GetHandleCount(), 0, 2); ++slot) {
            // As the drawing judges the slot: its position seen from the front, by the leaf's hinge.
            int type = door.GetHandlePositionType(slot, hinge == 'l' ? 3 : 4, false, false);
            if (type >= 9 && type <= 14)
                type -= 9;
            if (door.GetLeafHandleAngle(slot, type, hinge == 'l', length, width, height) != 0 ||
                door.GetHandlePosition(slot) != 0 || (hinge == 'l' ? type < 3 || type > 5 : type < 0 || type > 2))
                continue;
            needs = 2 * (door.GetHandleHorizontalOffset(slot) + (length + span) / 2);
            if (length > height && needs > width)
                return true;
        }
        return false;
    });
}

// The first segment, depth first, whose door or drawer front is mitred (it closes on the carcass's front edges,
// mitred to meet its own) and that `takes` takes.
template <class Takes>
FrontNode* FindMitredFront(FrontNode& root, Takes takes)
{
    // A door over drawers is a segment with children (the drawers behind it): it is a front all the same.
    return FirstDepthFirst(root, [&](FrontNode& n) {
        const FrontElement* e = n.HasDoor()                          ? &n.Door()
                                : n.HasDrawer() && !n.GetFirstChild() ? &n.Drawer()
                                                                      : nullptr;
        return e && e->GetTypeCode() == 'g' && takes(*e);
    });
}

FrontNode* FindMitredFront(FrontNode& root)
{
    return FindMitredFront(root, [](const FrontElement&) { return true; });
}

// A drawer behind a door stands clear of it without a front of its own, or with an inset front behind a
// lay-on door; any other front is built in the door's plane.
bool DrawerFrontInDoorPlane(const FrontNode& drawer, const FrontNode& door)
{
    const char type = char(std::tolower(static_cast<unsigned char>(drawer.Drawer().GetTypeCode())));
    return type != 'o' && !(type == 'z' && door.Door().GetTypeCode() == 'a');
}

// The first door, depth first, over a drawer whose front would stand in the door's plane.
FrontNode* FindDoorOverFrontedDrawers(FrontNode& root)
{
    struct Found {
        FrontNode* door = nullptr;
    } found;
    root.WalkTree(
        [](FrontNode* n, void* data) {
            Found& f = *static_cast<Found*>(data);
            if (f.door || !n->HasDrawer())
                return;
            for (FrontNode* up = n->GetParent(); up; up = up->GetParent())
                if (up->HasDoor() && DrawerFrontInDoorPlane(*n, *up)) {
                    f.door = up;
                    return;
                }
        },
        &found);
    return found.door;
}

}  // namespace

// The refusal's message naming the segment (by its id when it has no name); the segment for the pages to show.
static FrontNode* TellNode(FrontNode& node, int16_t message, int16_t advice)
{
    ShowInformAlert(TXString::Formatted(GetMessageString(message).c_str(), SegmentName(node).c_str()),
                    GetMessageString(advice));
    return &node;
}

FrontNode* TellMitredFrontOnFaceFrame(FrontAufteilungModel& model, FrontNode& root)
{
    // A face frame stands on the carcass's front edges, where a mitred front would meet them: it has no edge
    // to close on, and the frame's members would stand in it.
    const CabinetUnit* unit = model.GetCabinetUnit();
    FrontNode* mitred = unit && unit->HasFaceFrame() ? FindMitredFront(root) : nullptr;
    if (!mitred)
        return nullptr;
    return TellNode(*mitred, kMsgMitredFrontOnFaceFrame, kMsgMitredFrontOnFaceFrameAdvice);
}

FrontNode* TellCrampedSegment(FrontAufteilungModel& model, FrontNode& root)
{
    if (FrontNode* mitred = TellMitredFrontOnFaceFrame(model, root))
        return mitred;
    if (FrontNode* door = FindDoorOverFrontedDrawers(root)) {
        return TellNode(*door, kMsgDoorOverFrontedDrawers, kMsgDoorOverFrontedDrawersAdvice);
    }
    if (FrontNode* cramped = TellCramped(model.FindCrampedSegment(root)))
        return cramped;
    if (FrontNode* packed = TellPackingNotInCatalogue(model, root))
        return packed;
    if (FrontNode* leaf = TellLeafWithoutAHingeForItsFace(model, root))
        return leaf;
    // A drawer's values from a favourite or default that names no runner, refused as its Box page refuses it.
    char kind = 0;
    if (FrontNode* drawer = model.FindDrawerWithoutRunner(root, kind)) {
        const DrawerRunnerRefusal refusal = DrawerRunnerRefusalOf(kind);
        ShowInformAlert(GetMessageString(refusal.text), GetMessageString(refusal.advice));
        return drawer;
    }
    double width = 0, height = 0, length = 0, needs = 0;
    if (FrontNode* leaf = FindLeafTakingNoBar(model, root, width, height, length, needs)) {
        ShowInformAlert(TXString::Formatted(GetMessageString(kMsgLeafTakesNoBar).c_str(), SegmentName(*leaf).c_str(),
                                            TGSDialog::FormatLengthToRead(width).c_str(),
                                            TGSDialog::FormatLengthToRead(height).c_str(),
                                            TGSDialog::FormatLengthToRead(length).c_str(),
                                            TGSDialog::FormatLengthToRead(needs).c_str()),
                        GetMessageString(kMsgLeafTakesNoBarAdvice));
        return leaf;
    }
    return TellFramedFrontTooSmall(model, root);
}

FrontNode* TellFramedFrontTooSmall(FrontAufteilungModel& model, FrontNode& root)
{
    const auto length = [](double v) { return TGSDialog::FormatLengthToRead(v); };
    // A modern frame is built square on the path of the board's back face, inside its mitres: a frame smaller
    // than the front, at the carcass's inner face, or none at all. The dialogs never let such a front be
    // mitred; a classic frame's pieces are mitred with it.
    if (FrontNode* mitred = FindMitredFront(root, [](const FrontElement& e) { return e.GetKind() == 2; }))
        return TellNode(*mitred, kMsgMitredModernFrame, kMsgMitredModernFrameAdvice);
    if (FrontNode* door = TellCramped(FindStilesTooShortForCups(model, root)))
        return door;
    if (const FramedDrawerTooSmall drawer = FindFramedDrawerTooSmall(model, root); drawer.node) {
        const std::string name = SegmentName(*drawer.node);
        if (drawer.noPanel)
            ShowInformAlert(TXString::Formatted(GetMessageString(kMsgFramedDrawerNoPanel).c_str(), name.c_str(),
                                                length(drawer.width).c_str(), length(drawer.height).c_str(),
                                                length(drawer.stile).c_str(), length(drawer.rail).c_str()),
                            GetMessageString(kMsgFramedDrawerNoPanelAdvice));
        else if (drawer.noField)
            ShowInformAlert(TXString::Formatted(GetMessageString(kMsgFramedFrontNoField).c_str(), name.c_str(),
                                                length(drawer.width - 2 * drawer.stile).c_str(),
                                                length(drawer.height - 2 * drawer.rail).c_str(),
                                                length(drawer.border).c_str()),
                            GetMessageString(kMsgFramedFrontNoFieldAdvice));
        else
            ShowInformAlert(TXString::Formatted(GetMessageString(kMsgShortDrawerRail).c_str(), name.c_str(),
                                                length(drawer.railLength).c_str(), length(drawer.needs).c_str()),
                            GetMessageString(kMsgShortDrawerRailAdvice));
        return drawer.node;
    }
    if (const FramedDrawerTooSmall front = FindRaisedPanelWithoutField(model, root); front.node) {
        ShowInformAlert(TXString::Formatted(GetMessageString(kMsgFramedFrontNoField).c_str(),
                                            SegmentName(*front.node).c_str(),
                                            length(front.width - 2 * front.stile).c_str(),
                                            length(front.height - 2 * front.rail).c_str(), length(front.border).c_str()),
                        GetMessageString(kMsgFramedFrontNoFieldAdvice));
        return front.node;
    }
    if (const FramedFrontShortMembers front = FindFramedFrontShortMembers(model, root); front.node) {
        ShowInformAlert(TXString::Formatted(GetMessageString(kMsgFramedFrontShortMembers).c_str(),
                                            SegmentName(*front.node).c_str(), length(front.width).c_str(),
                                            length(front.height).c_str(), length(front.stile).c_str(),
                                            length(front.rail).c_str(), length(front.thickness).c_str()),
                        GetMessageString(kMsgFramedFrontShortMembersAdvice));
        return front.node;
    }
    double rail = 0, needs = 0;
    if (FrontNode* leaf = FindLeafStileTooShort(model, root, rail, needs)) {
        ShowInformAlert(TXString::Formatted(GetMessageString(kMsgShortDoorStile).c_str(), SegmentName(*leaf).c_str(),
                                            length(rail).c_str(), length(needs).c_str()),
                        GetMessageString(kMsgShortDoorStileAdvice));
        return leaf;
    }
    if (FrontNode* flap = FindFlapRailTooShort(model, root, rail, needs)) {
        ShowInformAlert(TXString::Formatted(GetMessageString(kMsgShortFlapRail).c_str(), SegmentName(*flap).c_str(),
                                            length(rail).c_str(), length(needs).c_str()),
                        GetMessageString(kMsgShortFlapRailAdvice));
        return flap;
    }
    char edge = 0;
    if (FrontNode* door = FindSideDoorRailTooShort(model, root, edge, rail, needs)) {
        ShowInformAlert(TXString::Formatted(GetMessageString(kMsgShortDoorRail).c_str(), SegmentName(*door).c_str(),
                                            GetMessageString(edge == 'o' ? kMsgTopRail : kMsgBottomRail).c_str(),
                                            length(rail).c_str(), length(needs).c_str()),
                        GetMessageString(kMsgShortDoorRailAdvice));
        return door;
    }
    if (FrontNode* front = TellHandleOverFrontEdge(root))
        return front;
    return TellHandleAtRailJoint(root);
}

bool WithLaidOutFront(CabinetUnit& unit, const Extended2DPoly& unitOutline,
                      const std::function<bool(FrontAufteilungModel&, FrontNode&)>& visit)
{
    if (!unit.HasFrontDivision())
        return false;
    FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
    if (!model)
        return false;
    // A front design applied at another size keeps its fixed parts and leaves the rest to a segment the
    // new size may make too narrow. The layout attaches fittings: the unit keeps its own list.
    const FittingList before = unit.GetFittings()->GetList();
    model->FreeTree();
    Extended2DPoly outline = FrontOutline(unitOutline, unit);
    outline.OrderEdges();
    outline.AlignSideEdges();
    // A size the layout cannot honour is the build's to tell.
    const bool cramped = model->LayoutFront(&unit, &outline, 0, false) && model->GetRootNode() &&
                         visit(*model, *model->GetRootNode());
    model->FreeTree();
    unit.GetFittings()->GetList() = before;
    return cramped;
}

namespace {

bool TellLaidOutFront(CabinetUnit& unit, const Extended2DPoly& unitOutline,
                      FrontNode* (*tell)(FrontAufteilungModel&, FrontNode&))
{
    return WithLaidOutFront(unit, unitOutline,
                            [tell](FrontAufteilungModel& model, FrontNode& root) { return tell(model, root) != nullptr; });
}

}  // namespace

bool TellCrampedFront(CabinetUnit& unit, const Extended2DPoly& unitOutline)
{
    return TellLaidOutFront(unit, unitOutline, TellCrampedSegment);
}

bool TellFramedFrontTooSmall(CabinetUnit& unit, const Extended2DPoly& unitOutline)
{
    return TellLaidOutFront(unit, unitOutline, TellFramedFrontTooSmall);
}

bool TellHandleOnHingeFixings(CabinetUnit& unit, const Extended2DPoly& unitOutline, bool tell)
{
    FrontNode* (*find)(FrontAufteilungModel&, FrontNode&) = FindHandleOnHingeFixings;
    FrontNode* (*told)(FrontAufteilungModel&, FrontNode&) = TellHandleOnHingeFixings;
    return TellLaidOutFront(unit, unitOutline, tell ? told : find);
}

bool TellDoorWithoutPlates(FrontAufteilungModel& model, FrontNode& door)
{
    if (TellCramped(model.FindDoorOnNoBoard(door)))
        return true;
    return TellCramped(model.FindDoorOnShallowStop(door)) != nullptr;
}

CFELWDialogTab* FrontEditDialogLW::GetCurrentPage() const
{
    const int index = GetCurrentIndex();
    return index >= 0 && index < kPageCount ? fPages[index] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Controls

void FrontEditDialogLW::UpdateControls()
{
    char zoom[32];
    std::snprintf(zoom, sizeof zoom, "%ld%%", long(fController.GetZoom()) * 100);
    SetItemText(kZoomLabel, TXString(zoom));
    RescaleScrollBars();
    const bool zoomed = fController.GetZoom() != 1;
    EnableItem(kZoomOut, zoomed);
    EnableItem(kVerticalBar, zoomed);
    EnableItem(kHorizontalBar, zoomed);
    const bool segment = fController.HasSelectedSegment();
    EnableItem(kCut, segment);
    EnableItem(kCopy, segment);
    // Paste waits for something copied or cut.
    EnableItem(kPaste, segment && fController.CanPaste());
    EnableItem(kZoomIn, true);
}

bool FrontEditDialogLW::Rerange(int barId, int newMax)
{
    CScrollBar& bar = barId == kVerticalBar ? fVerticalBar : fHorizontalBar;
    if (!bar.m_hWnd)
        return false;
    const int oldMax = bar.m_hWnd->maximum, minimum = bar.m_hWnd->minimum, position = bar.GetPos();
    const int newPosition = oldMax > 0 ? int(double(newMax) * position / oldMax) : 0;
    bar.m_hWnd->position = newPosition;
    bar.SetRange(minimum, std::max(minimum, newMax));
    return bar.GetPos() != position;
}

void FrontEditDialogLW::RescaleScrollBars()
{
    if (Rerange(kVerticalBar, fController.GetVerticalScrollMax()))
        fController.SetVerticalOffset(fVerticalBar.GetPos());
    if (Rerange(kHorizontalBar, fController.GetHorizontalScrollMax()))
        fController.SetHorizontalOffset(fHorizontalBar.GetPos());
}

void FrontEditDialogLW::SetScrollPositions(int horizontal, int vertical)
{
    RescaleScrollBars();
    fHorizontalBar.SetPos(horizontal);
    fVerticalBar.SetPos(vertical);
    fController.SetHorizontalOffset(fHorizontalBar.GetPos());
    fController.SetVerticalOffset(fVerticalBar.GetPos());
}

void FrontEditDialogLW::ResetScrollBars()
{
    for (CScrollBar* bar : {&fVerticalBar, &fHorizontalBar})
        bar->SetPos(0);
    RescaleScrollBars();
    fController.SetHorizontalOffset(0);
    fController.SetVerticalOffset(0);
}

int FrontEditDialogLW::ScrolledPosition(int barId, int code, int thumb)
{
    CScrollBar& bar = barId == kVerticalBar ? fVerticalBar : fHorizontalBar;
    if (!bar.m_hWnd)
        return 0;
    const int p = bar.GetPos(), minimum = bar.m_hWnd->minimum, limit = bar.m_hWnd->maximum;
    const int page = fController.GetPageSize();
    switch (code) {
    case 0: return p > minimum ? std::max(minimum, p - kLineStep) : p;
    case 1: return p < limit ? std::min(limit, p + kLineStep) : p;
    case 2: return p > minimum ? std::max(minimum, p - page) : p;
    case 3: return p < limit ? std::min(limit, p + page) : p;
    case 4: case 5: return thumb;
    case 6: return minimum;
    case 7: return limit;
    default: return p;
    }
}

void FrontEditDialogLW::OnHorizontalScroll(int code, int thumb)
{
    fHorizontalBar.SetPos(ScrolledPosition(kHorizontalBar, code, thumb));
    SetHorizontalOffset(fHorizontalBar.GetPos());
}

void FrontEditDialogLW::OnVerticalScroll(int code, int thumb)
{
    fVerticalBar.SetPos(ScrolledPosition(kVerticalBar, code, thumb));
    SetVerticalOffset(fVerticalBar.GetPos());
}

void FrontEditDialogLW::ZoomIn()
{
    fController.ZoomIn();
    UpdateControls();
}

void FrontEditDialogLW::ZoomOut()
{
    fController.ZoomOut();
    UpdateControls();
}

void FrontEditDialogLW::ResetZoom()
{
    fController.ResetZoom();
    ResetScrollBars();
    UpdateControls();
}

// ---------------------------------------------------------------------------------------------
// Mouse

void FrontEditDialogLW::OnMouseWheel(UINT, int delta, ui::Point screenPoint)
{
    CPoint point(screenPoint.x, screenPoint.y);
    ScreenToClient(&point);
    const ModifierKeys& keys = Keys();
    const bool ctrl = keys.control && !keys.shift && !keys.option;
    const bool shift = keys.shift && !keys.control && !keys.option;
    const int code = delta >= 0 ? 0 : 1;
    if (ctrl) {
        fController.ZoomAt(delta, ui::Point{point.x, point.y});
    } else if (shift) {
        for (int i = 0; i < kWheelSteps; ++i)
            OnHorizontalScroll(code, 0);
    } else if (fController.GetZoom() != 1) {
        for (int i = 0; i < kWheelSteps; ++i)
            OnVerticalScroll(code, 0);
    }
    UpdateControls();
}

bool FrontEditDialogLW::OnPictureMouseMove(UINT keyFlags, int x, int y)
{
    if (fController.OnMouseMoveInView(ui::Point{x, y}))
        return true;
    return CTabbedDialog::OnPictureMouseMove(keyFlags, x, y);
}

bool FrontEditDialogLW::OnSetCursor(CWnd* window, UINT hitTest, UINT message)
{
    if (IsHotSpotUnderMouse())
        return CTabbedDialog::OnSetCursor(window, hitTest, message);
    CPoint mouse;
    GetCursorPos(&mouse);
    ScreenToClient(&mouse);
    const CRect drawing = GetItemClientRect(kDrawing);
    if (drawing.Contains(mouse) && fCursorShape != kCursorNone) {
        SetCursorShape(fContextMenuOpen ? kCursorDrawing : fCursorShape);
        return true;
    }
    return CTabbedDialog::OnSetCursor(window, hitTest, message);
}

void FrontEditDialogLW::OnPictureClick(UINT keyFlags, int x, int y)
{
    CTabbedDialog::OnPictureClick(keyFlags, x, y);
    if (fController.IsInView(x, y))
        OnDrawingLeftDown(ui::Point{x, y});
}

void FrontEditDialogLW::OnLeftButtonDoubleClick(UINT, ui::Point point)
{
    if (fController.IsInView(point.x, point.y))
        fController.OnDoubleClick(point);
}

void FrontEditDialogLW::OnLeftButtonUp(UINT, ui::Point point)
{
    if (fController.IsInView(point.x, point.y))
        OnDrawingLeftUp(point);
}

void FrontEditDialogLW::OnDrawingLeftUp(ui::Point)
{
    if (fController.IsPanMode())
        fController.EndPan();
}

void FrontEditDialogLW::OnRightButtonDown(UINT, ui::Point point)
{
    if (fController.IsInView(point.x, point.y))
        OnDrawingRightDown(point);
}

void FrontEditDialogLW::OnMiddleButtonDown(ui::Point point)
{
    fController.SetPanMode(true);
    fController.BeginPan(point);
}

void FrontEditDialogLW::OnMiddleButtonUp(ui::Point)
{
    fController.SetPanMode(false);
    fController.EndPan();
    UpdateControls();
}

// ---------------------------------------------------------------------------------------------
// Painting

void FrontEditDialogLW::OnPaint()
{
    CPaintDC dc(this);
    const ui::Rect view = fController.GetViewRect();
    CRect area(view.left, view.top, view.right, view.bottom);
    {
        CLWMemDC memory(&dc, fBackground, &area);
        fPaintDC = &memory;
        fController.Draw();
        fPaintDC = nullptr;
    }
    ClearPartialRedrawPending();
}

void FrontEditDialogLW::Draw(CDC* dc)
{
    if (dc)
        fBackground = dc->GetBkColor();
    fController.Draw();
}

void FrontEditDialogLW::InvalidateView(const ui::Rect& pixels, bool erase)
{
    InvalidateArea(CRect(pixels.left, pixels.top, pixels.right, pixels.bottom), erase);
}

// ---------------------------------------------------------------------------------------------
// Toolbar commands

void FrontEditDialogLW::PasteIntoSelectedSegment()
{
    if (Keys().shift)
        fController.PasteSelectedFlipped();
    else
        fController.PasteSelected();
}

void FrontEditDialogLW::OnFavoritePopupChanged() { fPreset.OnPopupChoice(kFavorites); }

void FrontEditDialogLW::SaveFavorite()
{
    fPreset.SetSaveNode(nullptr);
    fPreset.OnSave(kFavorites, true);
}

void FrontEditDialogLW::SaveSegmentAsFavorite(FrontNode* node)
{
    fPreset.SetSaveNode(node);
    fPreset.OnSave(kFavorites, false);
    fPreset.SetSaveNode(nullptr);
}

void FrontEditDialogLW::WritePreferences(LWFileWriter& writer)
{
    writer.WriteUnitHeader();
    TXString code;
    GetFrontCode(code);
    writer.WriteText(kKeyFrontCode, code);
}

namespace {

bool InTree(FrontNode& root, const FrontNode* node)
{
    if (&root == node)
        return true;
    for (FrontNode* child = root.GetFirstChild(); child; child = child->GetNextSibling())
        if (InTree(*child, node))
            return true;
    return false;
}

}  // namespace

void FrontEditDialogLW::ReadPreferences(LWFileReader& reader)
{
    FrontNode* target = fController.GetSelectedSegment();
    if (target && target == fRefusalShown && fRoot && InTree(*fRoot, fSelectedBeforeRefusal))
        target = fSelectedBeforeRefusal;
    fRefusalShown = nullptr;
    if (!target)
        target = fRoot;
    // The pages leave the segment they show before the design replaces what lies below the target: the
    // segment shown may be one of those (the refused one), which the design deletes.
    if (target != fController.GetSelectedSegment())
        fController.SelectSegment(target, -1);
    ApplyFrontCode(reader, target);
    FitView();
    fController.SelectSegment(target, -1);
    UpdateControls();
}

FrontDesignCode ReadFrontDesignCode(LWFileReader& reader)
{
    FrontDesignCode design;
    // The whole code, however long.
    reader.GetValue(kKeyFrontCode, design.code, true, std::string::npos);
    design.storedAccuracy = reader.GetReal(kKeyStoredAccuracy, reader.GetStoredAccuracy());
    design.feetAndInch = reader.GetBoolDefault(kKeyFeetAndInch, DocumentIsFeetAndInch());
    return design;
}

bool BuildFrontDesign(FrontNode* node, const FrontDesignCode& design, CabinetUnit* unit)
{
    // A code the parser refuses builds nothing: the segment stays as it was.
    if (!node || !ReplaceFrontFromCode(node, design.code, unit, 0, design.feetAndInch, design.storedAccuracy))
        return false;
    if (!node->GetParent() && unit)
        node->TakeBoardDimensionsFromUnit(*unit);
    // A design written without the joints of its fixed boards builds them unjoined, no hole in them or the sides.
    FELWPreferences::Instance()->JoinUnjoinedFixedBoards(*node, unit);
    return true;
}

void FrontEditDialogLW::ApplyFrontCode(LWFileReader& reader, FrontNode* node)
{
    if (BuildFrontDesign(node, ReadFrontDesignCode(reader), fUnit))
        NodeChanged(node);
}

void FrontEditDialogLW::ApplyFavoriteToSegment(FrontNode* node, const TXString& name)
{
    const TXString path = fPreset.GetPresetPath(name);
    if (path.IsEmpty())
        return;
    LWDefaultsReader reader(path, true);
    if (!reader.IsLoaded())
        return;
    ApplyFrontCode(reader, node);
}

// ---------------------------------------------------------------------------------------------
// Selection and pages

void FrontEditDialogLW::OnSegmentSelected(FrontNode* node, int zone)
{
    if (node != fRefusalShown)
        fRefusalShown = nullptr;
    UpdateControls();
    if (CFELWDialogTab* page = GetCurrentPage())
        page->SetNode(node, zone);
}

void FrontEditDialogLW::OnElementSelected(FrontNode* node)
{
    UpdateControls();
    const int current = GetCurrentIndex();
    // The tab control shows the page too, not only the editor's current index.
    if (current != kPageElement && current != kPageFittings && current != kPageFaceFrame && current != kPageMaterial)
        SelectTabAndControl(kPageElement);
    if (CFELWDialogTab* page = GetCurrentPage())
        page->SetElement(node);
}

void FrontEditDialogLW::ShowSegment(FrontNode* node)
{
    fController.ClearHover();
    // As a click on the segment: the page stores the values it shows, then shows the segment. Loading the
    // segment into it first would store the emptied controls over the element it held (a stop strip as none).
    fController.SelectSegment(node, -1);
}

void FrontEditDialogLW::NodeChanged(FrontNode* node)
{
    fController.InvalidateSegment(node);
    UpdateControls();
    if (CFELWDialogTab* page = GetCurrentPage())
        page->NodeChanged(node);
}

void FrontEditDialogLW::ElementChanged(FrontNode* node)
{
    fController.InvalidateElement(node);
    if (CFELWDialogTab* page = GetCurrentPage())
        page->NodeChanged(node);
}

void FrontEditDialogLW::ApplyPageLayers()
{
    if (CFELWDialogTab* page = GetCurrentPage())
        fController.SetLayers(page->GetLayers());
}

void FrontEditDialogLW::RelayoutTree(FrontNode*& node)
{
    if (!fRoot || !fUnit)
        return;
    fRoot->Layout(fUnit->GetFrontAufteilungModel(), 0, 0, true);
    if (!node || !fRoot->FindInTreeById(node->GetId()))
        node = fRoot;
}

void FrontEditDialogLW::ClearOtherTabs()
{
    CFELWDialogTab* current = GetCurrentPage();
    for (CFELWDialogTab* page : fPages)
        if (page && page != current)
            page->ClearNode();
}

void FrontEditDialogLW::SelectTab(int index)
{
    CTabbedDialog::SelectTab(index);
    if (!fPages[0])
        return;
    OnSegmentSelected(fController.GetSelectedSegment(), -1);
    if (FrontNode* element = fController.GetSelectedElement())
        if (CFELWDialogTab* page = GetCurrentPage())
            page->SetElement(element);
    ApplyPageLayers();
}

bool FrontEditDialogLW::GetLayerStyle(FrontDrawStyle& style, int32_t layer)
{
    CFELWDialogTab* page = GetCurrentPage();
    if (!page)
        return false;
    page->GetLayerStyle(style, layer);
    return true;
}

std::unique_ptr<FrontTraverser> FrontEditDialogLW::CreateElementHighlighter(FrontNode* root, FrontNode* node,
                                                                            FrontEditController* controller)
{
    CFELWDialogTab* page = GetCurrentPage();
    return page ? page->CreateElementHighlighter(root, node, controller) : nullptr;
}

std::unique_ptr<FeedbackDrawer> FrontEditDialogLW::CreateHorizontalDividerFeedback(FrontNode* root, FrontNode* node,
                                                                                   FrontEditController* controller)
{
    CFELWDialogTab* page = GetCurrentPage();
    return page ? page->CreateHorizontalDividerFeedback(root, node, controller) : nullptr;
}

std::unique_ptr<FeedbackDrawer> FrontEditDialogLW::CreateVerticalDividerFeedback(FrontNode* root, FrontNode* node,
                                                                                 FrontEditController* controller)
{
    CFELWDialogTab* page = GetCurrentPage();
    return page ? page->CreateVerticalDividerFeedback(root, node, controller) : nullptr;
}

FrontNode* FrontEditDialogLW::FindElementAt(FrontNode* root, const WorldPt& point, int& side)
{
    CFELWDialogTab* page = GetCurrentPage();
    if (page)
        return page->FindElementAt(root, point, side);
    return root ? root->FindDividerAt(point, side) : nullptr;
}

void FrontEditDialogLW::ShowSegmentMenu(FrontNode* node, ui::Point point)
{
    auto* division = dynamic_cast<CFELWAufteilungTab*>(fPages[kPageDivision]);
    if (!node || !division)
        return;
    fContextMenuOpen = true;
    WorldPt picked{0, 0};
    fController.ScreenToModel(point, picked);
    division->ShowNodeMenu(node, picked);
    fContextMenuOpen = false;
    UpdateControls();
}

void FrontEditDialogLW::ShowElementMenu(FrontNode* node, ui::Point point, int side)
{
    auto* element = dynamic_cast<CFELWSeiteBodenTab*>(fPages[kPageElement]);
    if (!node || !element)
        return;
    fContextMenuOpen = true;
    element->ShowElementMenu(node, point, side);
    fContextMenuOpen = false;
    UpdateControls();
}

void FrontEditDialogLW::InsertSymbol(FrontNode* node)
{
    auto* segment = dynamic_cast<CFELWRueckwandTab*>(fPages[kPageSegment]);
    if (!node || !segment)
        return;
    if (GetCurrentIndex() != kPageSegment)
        SelectTabAndControl(kPageSegment);
    if (fController.GetSelectedSegment() != node)
        fController.SelectSegment(node, -1);
    segment->ChooseAnySymbol();
}

// The Front page opens the dialog of the segment's front; a segment without one shows its division.
void FrontEditDialogLW::ShowSegmentProperties(FrontNode* node)
{
    auto* front = dynamic_cast<CFELWFrontTab*>(fPages[kPageFront]);
    const int page = front && front->OpenFrontDialog(node, false) ? kPageFront : kPageDivision;
    if (GetCurrentIndex() != page)
        SelectTab(page);
}

void FrontEditDialogLW::CreateFront(FrontNode* node, int kind)
{
    auto* front = dynamic_cast<CFELWFrontTab*>(fPages[kPageFront]);
    if (!node || !front)
        return;
    switch (kind) {
    case 0: front->CreateDoor(node); break;
    case 1: front->CreateDrawer(node); break;
    default: front->CreateBlindFront(node); break;
    }
    NodeChanged(node);
    SelectTab(kPageFront);
}

void FrontEditDialogLW::ToggleElementTab()
{
    if (GetCurrentIndex() == kPageElement)
        SelectTabAndControl(kPageFittings);
    else if (GetCurrentIndex() == kPageFittings)
        SelectTabAndControl(kPageElement);
}

void FrontEditDialogLW::OpenPreferences()
{
    SubDialogWindowParent parent;
    RunFrontEditPrefDialog(fUnit, fPreferenceFlag, parent.GetParentWindow());
    // Whatever the result: the drawing and the Division page follow the preferences.
    RedrawAll();
    if (auto* division = dynamic_cast<CFELWAufteilungTab*>(fPages[kPageDivision]))
        division->OnPreferencesChanged();
}

void FrontEditDialogLW::EditCorner(const WorldPt& point)
{
    if (auto* division = dynamic_cast<CFELWAufteilungTab*>(fPages[kPageDivision]))
        division->DefineIntersection(point);
}
