/*
 * Edits the material of a unit group through a dialog page made of text fields, assign boxes, lock
 * pictures and a clickable picture of the board. SetGroup leads to ShowGroup, which copies the
 * group's template, assign flags and locks into members, and ShowValues then fills the controls
 * from them. Edits live in the controls, in the edge, corner and grain codes and in the lock
 * states until StoreValues gathers them with ReadControls, settles the board thickness and hands
 * the result to the group. UpdateControls works out again what is visible and enabled after
 * changes of selection, boxes or locks. Edges and corners are numbered 1 to 4 throughout, and the
 * tables below tie those numbers to control ids and flag indexes.
 */
#include "materials/MatMaterialTab.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "core/text/ResourceStrings.h"
#include "database/tables/Kanten.h"
#include "core/text/Tolerance.h"
#include "model/materials/MultiUnitGroup.h"
#include "model/materials/Belaege.h"
#include "materials/ErrorMaterialStaerke.h"
#include "materials/MaterialAuswahlDialog.h"
#include "materials/MaterialDialogLW.h"
#include "model/materials/Platten.h"
#include "model/unit/CabinetUnit.h"

using namespace EdgePicture;
using C = CMatMaterialTab;

namespace {

// Assign-flag indexes of the material set.
enum : int16_t { kFlagArticle = 0, kFlagInner = 1, kFlagInnerText = 2, kFlagOuter = 3, kFlagOuterText = 4,
                 // The indexes not named here are used too: the finishing steps take 5 to 7, and
                 // each edge takes a pair starting at 8. Edge 4 therefore has 14 and 15, and the
                 // comment follows directly at 16.
                 kFlagFinish1 = 5, kFlagEdge1 = 8, kFlagComment = 16, kFlagDescription = 17, kFlagGroup = 18 };

// Applied when ReadControls takes over the comment: a text of 300 characters is stored as its
// first 254.
constexpr size_t kCommentLength = 254;
// An ordinary entry of the group popup, so it can be selected like a name; OnGroupChosen has to
// rule it out by its index.
const char* const kSeparatorText = "-----------------------";
const char* const kTextAll = "All";

// A value field with its assign box, its lock picture and the flag index both use.
struct Field {
    // A lock of 0 means the field has no lock picture, and the loops over the table test for it
    // before they touch a lock state.
    int field, box, lock;
    int16_t flag;
};
// ShowValues, ReadControls and MarkAssign all walk this table, so a field without a row here gets
// no assign flag and no stored lock. The material group has no row because it carries a name
// besides its flag and is handled on its own.
const Field kFields[] = {
    {C::kArticle, C::kAssignArticle, C::kLockArticle, kFlagArticle},
    {C::kDescription, C::kAssignDescription, C::kLockDescription, kFlagDescription},
    {C::kInnerCovering, C::kAssignInner, C::kLockInner, kFlagInner},
    {C::kOuterCovering, C::kAssignOuter, C::kLockOuter, kFlagOuter},
    {C::kFinish1, C::kAssignFinish1, C::kLockFinish1, kFlagFinish1},
    {C::kFinish2, C::kAssignFinish2, C::kLockFinish2, kFlagFinish1 + 1},
    {C::kFinish3, C::kAssignFinish3, C::kLockFinish3, kFlagFinish1 + 2},
    {C::kEdge1, C::kAssignEdge1, C::kLockEdge1, kFlagEdge1},
    {C::kEdge2, C::kAssignEdge2, C::kLockEdge2, kFlagEdge1 + 2},
    {C::kEdge3, C::kAssignEdge3, C::kLockEdge3, kFlagEdge1 + 4},
    {C::kEdge4, C::kAssignEdge4, C::kLockEdge4, kFlagEdge1 + 6},
    {C::kComment, C::kAssignComment, 0, kFlagComment},
};

// Assign box to the label it enables.
const std::pair<int, int> kBoxLabels[] = {
    {C::kAssignGroup, C::kLabelGroup}, {C::kAssignArticle, C::kLabelArticle},
    {C::kAssignDescription, C::kLabelDescription}, {C::kAssignInner, C::kLabelInner},
    {C::kAssignOuter, C::kLabelOuter}, {C::kAssignFinish1, C::kLabelFinish1}, {C::kAssignFinish2, C::kLabelFinish2},
    {C::kAssignFinish3, C::kLabelFinish3}, {C::kAssignEdge1, C::kLabelEdge1}, {C::kAssignEdge2, C::kLabelEdge2},
    {C::kAssignEdge3, C::kLabelEdge3}, {C::kAssignEdge4, C::kLabelEdge4}, {C::kAssignComment, C::kComment},
};

// Per edge 1..4: article field, thickness field, assign box, lock picture, chooser, strip, band, label.
struct Edge {
    int article, thickness, box, lock, chooser, strip, band, caption, pictureLabel;
};
// Row 0 is empty so that the edge number is the index. Edge 1 is the bottom one, 2 the top, 3 the
// left and 4 the right, and the click handlers pass the same numbers.
const Edge kEdges[5] = {
    {},
    {C::kEdge1, C::kEdge1Thickness, C::kAssignEdge1, C::kLockEdge1, C::kChooseEdge1, C::kBottomStrip, C::kBottomBand,
     C::kLabelEdge1, C::kPictureLabel1},
    {C::kEdge2, C::kEdge2Thickness, C::kAssignEdge2, C::kLockEdge2, C::kChooseEdge2, C::kTopStrip, C::kTopBand,
     C::kLabelEdge2, C::kPictureLabel2},
    {C::kEdge3, C::kEdge3Thickness, C::kAssignEdge3, C::kLockEdge3, C::kChooseEdge3, C::kLeftStrip, C::kLeftBand,
     C::kLabelEdge3, C::kPictureLabel3},
    {C::kEdge4, C::kEdge4Thickness, C::kAssignEdge4, C::kLockEdge4, C::kChooseEdge4, C::kRightStrip, C::kRightBand,
     C::kLabelEdge4, C::kPictureLabel4},
};
// Indexed by corner number like the edges: 1 is top left, 2 bottom left, 3 top right, 4 bottom
// right, as the hot-spot classes below pass them.
const int kCorners[5] = {0, C::kCorner1, C::kCorner2, C::kCorner3, C::kCorner4};

// The order matters twice: InitDialog pairs entry i with fButtons[i], and the constructor finds
// the finishing choosers at index 2 + step, so step 1 is entry 3.
const int kChoosers[10] = {C::kChooseBoard, C::kChooseInner, C::kChooseOuter, C::kChooseFinish1, C::kChooseFinish2,
                           C::kChooseFinish3, C::kChooseEdge1, C::kChooseEdge2, C::kChooseEdge3, C::kChooseEdge4};

// Lock pictures: open and locked bitmaps.
struct LockBitmaps {
    int picture, open, locked;
};
// Besides the bitmaps, this table decides which lock pictures exist at all: the constructor takes
// the initial lock states from it and InitDialog the clickable items.
const LockBitmaps kLockBitmaps[] = {
    {C::kLockArticle, 2363, 20098}, {C::kLockDescription, 2363, 20098}, {C::kLockInner, 2360, 20101},
    {C::kLockOuter, 2360, 20101}, {C::kLockFinish1, 2362, 20100}, {C::kLockFinish2, 2362, 20100},
    {C::kLockFinish3, 2362, 20100}, {C::kLockEdge1, 2361, 20099}, {C::kLockEdge2, 2361, 20099},
    {C::kLockEdge3, 2361, 20099}, {C::kLockEdge4, 2361, 20099},
};

// Edge captions by part kind: common strings of "Front:" ... and the kinds that use them.
enum : int16_t { kBack = 21646, kBottom = 21648, kFront = 21650, kLeft = 21652, kRight = 21654, kTop = 21656,
                 kHandle = 21659, kHinged = 21661, kInner = 21663, kOuter = 21665 };
struct Captions {
    // Counted from 0, unlike the edge numbers, so the caption of edge 1 is edge[0].
    int16_t edge[4];
    std::vector<int> kinds;
};
// Looks up the four edge captions for a part kind. The result is a valid row even when nothing
// matches, so the caller must test found before using it. Kind 3, for example, gives the hinged
// side for edge 1 and the handle side for edge 2.
const Captions& CaptionsOf(int kind, bool& found)
{
    static const Captions kTable[] = {
        {{kFront, kBack, kTop, kBottom}, {0, 5, 10, 12, 21, 23, 31, 36, 51, 52}},
        {{kFront, kBack, kLeft, kRight}, {1, 2, 6, 11, 19, 22, 26, 29, 32, 41, 53, 54}},
        {{kLeft, kRight, kTop, kBottom}, {8, 28, 30, 58, 62}},
        {{kTop, kBottom, kLeft, kRight}, {7, 16, 20, 25, 27, 39, 42, 46, 55, 57}},
        {{kTop, kBottom, kFront, kBack}, {17, 18, 37, 38, 40}},
        {{kBottom, kTop, kFront, kBack}, {48, 49}},
        {{kBottom, kTop, kLeft, kRight}, {50}},
        {{kHinged, kHandle, kTop, kBottom}, {3, 13}},
        {{kOuter, kInner, kLeft, kRight}, {15, 44}},
        {{kOuter, kInner, kTop, kBottom}, {33, 45}},
        {{kInner, kOuter, kTop, kBottom}, {9, 34, 56}},
        {{kInner, kOuter, kLeft, kRight}, {35, 43}},
    };
    // The first row that lists the kind wins, so a kind belongs in one row only; a second entry
    // further down would have no effect.
    for (const Captions& row : kTable)
        for (int k : row.kinds)
            if (k == kind) {
                found = true;
                return row;
            }
    // The first row merely fills the reference that has to be returned; SetEdgeLabels shows plain
    // numbers in this case.
    found = false;
    return kTable[0];
}

// The hot-spots of the picture.
class MaterialTabDialogItem : public PictureDialogTabItem {
public:
    MaterialTabDialogItem(CMatMaterialTab* tab, int32_t pictureId) : PictureDialogTabItem(tab, pictureId), fPage(tab) {}
    // A spot does nothing on a click unless a derived class says so.
    void OnClick() override {}

protected:
    CMatMaterialTab* fPage;
};

// Defines one hot-spot class per use, with the inherited constructor and a click that runs the
// given call on the page. The numbers in the calls must agree with kEdges and kCorners.
#define LW_EDGE_ITEM(Name, call)                                                              \
    class Name : public MaterialTabDialogItem {                                                \
    public:                                                                                    \
        using MaterialTabDialogItem::MaterialTabDialogItem;                                    \
        void OnClick() override { fPage->call; }                                               \
    };
LW_EDGE_ITEM(KanteObenDialogTabItem, OnEdgeClicked(2))
LW_EDGE_ITEM(KanteUntenDialogTabItem, OnEdgeClicked(1))
LW_EDGE_ITEM(KanteLinksDialogTabItem, OnEdgeClicked(3))
LW_EDGE_ITEM(KanteRechtsDialogTabItem, OnEdgeClicked(4))
LW_EDGE_ITEM(KanteLinksObenDialogTabItem, OnCornerClicked(1))
LW_EDGE_ITEM(KanteLinksUntenDialogTabItem, OnCornerClicked(2))
LW_EDGE_ITEM(KanteRechtsObenDialogTabItem, OnCornerClicked(3))
LW_EDGE_ITEM(KanteRechtsUntenDialogTabItem, OnCornerClicked(4))
LW_EDGE_ITEM(AnsichtVorneDialogTabItem, OnGrainClicked())
#undef LW_EDGE_ITEM

TXString WithoutColon(TXString text)
{
    // The test for an empty text comes first, since the index of the last character would
    // otherwise be -1.
    if (!text.IsEmpty() && text.GetAt(text.GetLength() - 1) == ':')
        text = text.Left(text.GetLength() - 1);
    return text;
}

}  // namespace

// Ties the control notifications to the handlers of the page. No values are loaded here; they
// arrive later with SetGroup.
CMatMaterialTab::CMatMaterialTab(CTabbedDialog* owner, CabinetUnit* unit)
    : CMatDialogTab(nullptr, kTemplateId, owner), fUnit(unit)
{
    // The pictures count as locked until ShowValues replaces the states with the locks of the
    // group.
    for (const LockBitmaps& lock : kLockBitmaps)
        fLockStates[lock.picture] = 1;
    BeginMessageMap();
    // For the article and the finishing steps, leaving the field ticks the assign box, with no
    // comparison of the text.
    OnCommandId(kArticle, ui::EN_KILLFOCUS, [this] { MarkAssign(kArticle); });
    for (int finish : {kFinish1, kFinish2, kFinish3})
        OnCommandId(finish, ui::EN_KILLFOCUS, [this, finish] { MarkAssign(finish); });
    OnCommandId(kInnerCovering, ui::EN_CHANGE, [this] {
        // A change made while the page fills itself is not an edit, hence the first test. The
        // second leaves the box alone while the text equals the template's covering; typing the
        // old value back does not untick a box that is already set.
        if (!IsUpdating() && !(GetItemText(kInnerCovering) == TXString(fTemplate.GetCovering1())))
            MarkAssign(kInnerCovering);
    });
    OnCommandId(kOuterCovering, ui::EN_CHANGE, [this] {
        if (!IsUpdating() && !(GetItemText(kOuterCovering) == TXString(fTemplate.GetCovering2())))
            MarkAssign(kOuterCovering);
    });
    for (int edge = 1; edge <= 4; ++edge) {
        // The commit looks up the thickness and changes the picture, so it waits until the field
        // is left instead of running on each keystroke.
        OnCommandId(kEdges[edge].article, ui::EN_KILLFOCUS, [this, edge] { CommitEdge(edge); });
        OnCommandId(kEdges[edge].article, ui::EN_CHANGE, [this, edge] {
            // Remembers an edit not yet committed, for the case that the dialog is confirmed while
            // the focus is still in the field. StoreValues then catches up on it.
            if (!IsUpdating())
                fEdgeTyped[edge] = true;
        });
    }
    // The box alone decides nothing: whether labels, article and group are open is worked out from
    // all the boxes together, so each click runs the full update.
    for (const auto& [box, label] : kBoxLabels)
        OnCommandId(box, ui::BN_CLICKED, [this] { UpdateControls(); });
    OnCommandId(kGroupPopup, ui::CBN_SELCHANGE, [this] { OnGroupChosen(); });
    OnCommandId(kChooseBoard, ui::BN_CLICKED, [this] { ChooseBoard(); });
    OnCommandId(kChooseInner, ui::BN_CLICKED, [this] { ChooseCovering(false); });
    OnCommandId(kChooseOuter, ui::BN_CLICKED, [this] { ChooseCovering(true); });
    for (int step = 1; step <= 3; ++step)
        OnCommandId(kChoosers[2 + step], ui::BN_CLICKED, [this, step] { ChooseFinish(step); });
    for (int edge = 1; edge <= 4; ++edge)
        OnCommandId(kEdges[edge].chooser, ui::BN_CLICKED, [this, edge] { ChooseEdge(edge); });
}

CMatMaterialTab::~CMatMaterialTab() = default;

// A picture without an entry counts as unlocked, and the lookup adds no entry to the map.
bool CMatMaterialTab::IsLocked(int pictureId) const
{
    const auto it = fLockStates.find(pictureId);
    return it != fLockStates.end() && it->second != 0;
}

bool CMatMaterialTab::InitDialog()
{
    // Keeps the change handlers quiet while the controls are filled, so that no field is taken for
    // edited.
    UpdatingGuard guard(this);
    for (auto [id, text] : {std::pair<int, const char*>{kLabelArticle, "Article no.:"}, {kLabelDescription, "Description:"},
                            {kLabelInner, "Inner covering:"}, {kLabelOuter, "Outer covering:"},
                            {kLabelFinish1, "Finishing step 1:"}, {kLabelFinish2, "Finishing step 2:"},
                            {kLabelFinish3, "Finishing step 3:"}, {kLabelGroup, "Material-Group:"}})
        SetItemTextString(id, text);

    ClearCombo(kGroupPopup);
    AddComboEntry(kGroupPopup, TXString(kTextAll));
    AddComboEntry(kGroupPopup, TXString(kSeparatorText));
    {
        Platten boards;
        TXStringArray groups;
        boards.GetGroups(groups);
        for (size_t i = 0; i < groups.GetSize(); ++i) {
            TXString group = groups.GetAt(i);
            // The popup shows the converted name. ReadControls converts the chosen one back before
            // it is stored, so the two conversions must stay a pair.
            ConvertTextToMacCharset(group);
            AddComboEntry(kGroupPopup, group);
        }
    }
    SelectComboIndex(kGroupPopup, 0);

    for (int i = 0; i < 10; ++i)
        AttachThemedIconButton(fButtons[i], kChoosers[i], kIconChooser);
    // The hot-spots are added once per page object. Without the flag, another run of InitDialog
    // would add a second set of them.
    if (!fInitialized) {
        for (const LockBitmaps& lock : kLockBitmaps)
            AddPictureItem(new LockPictureItem(this, lock.picture));
        AddPictureItem(new AnsichtVorneDialogTabItem(this, kFaceSpot));
        // Strip and band of an edge get the same class, so a click on either changes the same
        // edge.
        for (int id : {kTopStrip, kTopBand})
            AddPictureItem(new KanteObenDialogTabItem(this, id));
        for (int id : {kBottomStrip, kBottomBand})
            AddPictureItem(new KanteUntenDialogTabItem(this, id));
        for (int id : {kLeftStrip, kLeftBand})
            AddPictureItem(new KanteLinksDialogTabItem(this, id));
        for (int id : {kRightStrip, kRightBand})
            AddPictureItem(new KanteRechtsDialogTabItem(this, id));
        AddPictureItem(new KanteLinksObenDialogTabItem(this, kCorner1));
        AddPictureItem(new KanteLinksUntenDialogTabItem(this, kCorner2));
        AddPictureItem(new KanteRechtsObenDialogTabItem(this, kCorner3));
        AddPictureItem(new KanteRechtsUntenDialogTabItem(this, kCorner4));
        fInitialized = true;
    }
    // The offsets are relative to the present position, so applying them again would push the
    // pieces apart.
    if (fFirstLayout) {
        // The pieces of the picture join without gaps.
        for (auto [id, dx, dy] : {std::tuple<int, int, int>{kFace, 0, -1}, {kTopStrip, 0, 1}, {kBottomStrip, 0, -2},
                                  {kLeftStrip, 1, -1}, {kRightStrip, -2, -1}, {kCorner2, 1, -2}, {kCorner4, -2, -2},
                                  {kCorner1, 1, 1}, {kCorner3, -4, 1}})
            MoveItemBy(id, dx, dy);
        fFirstLayout = false;
    }
    // The order counts: EnableControls opens fields and choosers without looking at locks, and
    // UpdateControls then closes those that locks, selection or preset forbid. The other way round
    // the locks would have no effect on the fields.
    EnableControls(true);
    UpdateControls();
    OnShown();
    RedrawPicture();
    return true;
}

void CMatMaterialTab::RedrawPicture() { Invalidate(false); }

void CMatMaterialTab::OnUseDocumentPreset(bool) { RedrawPicture(); }

// With several groups selected the open bitmap is shown whatever the stored state, which fits
// UpdateControls, where the lock pictures take no clicks in that case. An id that is no lock
// picture gives 0.
int32_t CMatMaterialTab::GetLockBitmap(int pictureId) const
{
    for (const LockBitmaps& lock : kLockBitmaps)
        if (lock.picture == pictureId)
            return fMulti ? lock.open : IsLocked(pictureId) ? lock.locked : lock.open;
    return 0;
}

void CMatMaterialTab::Draw(CDC* dc)
{
    // The bitmaps follow from the current codes, so a handler only has to change a code and ask
    // for a redraw. The face is drawn first, then the strips, then the corners, so a later piece
    // lies on top where they meet.
    DrawTransparentBitmap(dc, kAnchor, kFace, fLayout.GetBitmap(EdgePictureLayout::kFace, fGrainCode));
    for (int edge = 1; edge <= 4; ++edge)
        DrawTransparentBitmap(dc, kAnchor, kEdges[edge].strip,
                              fLayout.GetBitmap(EdgePictureLayout::StripOfEdge(edge), fEdgeCodes[edge]));
    for (int corner = 1; corner <= 4; ++corner)
        DrawTransparentBitmap(dc, kAnchor, kCorners[corner], fLayout.GetCornerBitmap(corner, fCornerCodes[corner]));
    for (const LockBitmaps& lock : kLockBitmaps)
        DrawTransparentBitmap(dc, kAnchor, lock.picture, GetLockBitmap(lock.picture));
}

// ---- values ----

void CMatMaterialTab::ShowEdgeThickness(int articleField, int thicknessField, double value)
{
    // A thickness of nearly zero is passed on as -1 instead of as a number.
    double shown = IsNearlyEqual(value, 0) ? -1 : value;
    const TXString article = GetItemText(articleField);
    // When an article is named, the lookup in the edge table decides the thickness, and the stored
    // value only goes along as its second argument. Without an article the stored value is shown.
    if (!article.IsEmpty())
        shown = Kanten::GetThicknessById(article, shown);
    SetItemDimensionOrDash(thicknessField, shown);
}

void CMatMaterialTab::ShowValues()
{
    // Filling the edge and covering fields must not count as typing; otherwise assign boxes would
    // tick themselves and edges would be marked for a commit.
    UpdatingGuard guard(this);
    // What is shown from now on is the stored state, so no edge is waiting for a commit.
    std::fill(std::begin(fEdgeTyped), std::end(fEdgeTyped), false);
    fGrainCode = GrainCharToCode(int8_t(fTemplate.Byte(MaterialTemplate::kGrainAt)));
    SetItemTextString(kArticle, fTemplate.GetArticleNo());
    SetItemTextString(kDescription, fTemplate.GetMaterialName());
    SetItemTextString(kInnerCovering, fTemplate.GetCovering1());
    SetItemTextString(kOuterCovering, fTemplate.GetCovering2());
    SetItemTextString(kEdge1, fTemplate.GetEdge1());
    SetItemTextString(kEdge2, fTemplate.GetEdge2());
    SetItemTextString(kEdge3, fTemplate.GetEdge3());
    SetItemTextString(kEdge4, fTemplate.GetEdge4());
    SetItemTextString(kFinish1, fTemplate.GetLaminate1());
    SetItemTextString(kFinish2, fTemplate.GetLaminate2());
    SetItemTextString(kFinish3, fTemplate.GetLaminate3());
    const double thicknesses[5] = {0, fTemplate.GetEdgeThickness1(), fTemplate.GetEdgeThickness2(),
                                   fTemplate.GetEdgeThickness3(), fTemplate.GetEdgeThickness4()};
    for (int edge = 1; edge <= 4; ++edge)
        ShowEdgeThickness(kEdges[edge].article, kEdges[edge].thickness, thicknesses[edge]);
    fEdgeCodes[1] = fTemplate.GetOrderEdgeCover1();
    fEdgeCodes[2] = fTemplate.GetOrderEdgeCover2();
    fEdgeCodes[3] = fTemplate.GetOrderEdgeCover3();
    fEdgeCodes[4] = fTemplate.GetOrderEdgeCover4();
    // A banded edge cannot be without banding.
    for (int edge = 1; edge <= 4; ++edge)
        if (!GetItemText(kEdges[edge].article).IsEmpty() && fEdgeCodes[edge] == kEdgeNone)
            fEdgeCodes[edge] = kEdgeUncovered;
    // A corner's code is worked out from its stored letter and the code of its side edge, so it
    // has to come after the edge codes are loaded and corrected above.
    for (int corner = 1; corner <= 4; ++corner)
        fCornerCodes[corner] =
            CornerLetterToCode(fTemplate.GetFixingEdge(corner), fEdgeCodes[SideEdgeOfCorner(corner)]);
    for (int edge = 1; edge <= 4; ++edge) {
        // Keeps the shown texts so that RestoreEdgeText can bring them back after the edge has
        // been clicked to no banding and on again.
        fEdgeArticles[edge] = GetItemText(kEdges[edge].article);
        fEdgeThicknesses[edge] = GetItemText(kEdges[edge].thickness);
    }
    // Runs over the corners once more with both adjoining edges, since the step above knew only
    // the side edge.
    for (int corner = 1; corner <= 4; ++corner)
        AdjustCornerCode(fCornerCodes[corner], fEdgeCodes[SideEdgeOfCorner(corner)],
                         fEdgeCodes[EndEdgeOfCorner(corner)], false);
    SetItemTextString(kComment, fTemplate.GetRemark());
    for (const Field& f : kFields)
        SetCheck(f.box, fAssignFlags.GetFlag(f.flag) != 0);
    // The group box is not taken from the flags; it starts unticked whenever values are shown.
    SetCheck(kAssignGroup, false);
    for (const Field& f : kFields)
        if (f.lock)
            fLockStates[f.lock] = fLockedValues.GetFlag(f.flag) != 0 ? 1 : 0;
    RefreshThicknessText();
    UpdateControls();
}

double CMatMaterialTab::ReadLength(int field) { return GetItemDimensionOrDash(field); }

// Collects the controls into the template, the assign flags and the lock values. The unit group is
// not touched, so StoreValues can still drop the change afterwards.
void CMatMaterialTab::ReadControls()
{
    fTemplate.SetArticleNo(GetItemText(kArticle));
    fTemplate.SetMaterialName(GetItemText(kDescription));
    fTemplate.SetByte(MaterialTemplate::kGrainAt, uint8_t(GrainCodeToChar(fGrainCode)));
    fTemplate.SetCovering1(GetItemText(kInnerCovering));
    fTemplate.SetCovering2(GetItemText(kOuterCovering));
    // Cleared first, so that a covering not found in the table does not keep the description of
    // the one before.
    fTemplate.SetCovering1Description(TXString());
    fTemplate.SetCovering2Description(TXString());
    {
        Belaege coverings;
        // One table object serves both searches, so the description must be fetched before the
        // next search moves on.
        if (coverings.FindById(fTemplate.GetCovering1()))
            fTemplate.SetCovering1Description(coverings.GetText(Belaege::kDescription));
        if (coverings.FindById(fTemplate.GetCovering2()))
            fTemplate.SetCovering2Description(coverings.GetText(Belaege::kDescription));
    }
    fTemplate.SetLaminate1(GetItemText(kFinish1));
    fTemplate.SetLaminate2(GetItemText(kFinish2));
    fTemplate.SetLaminate3(GetItemText(kFinish3));
    fTemplate.SetEdgeThickness1(ReadLength(kEdge1Thickness));
    fTemplate.SetEdgeThickness2(ReadLength(kEdge2Thickness));
    fTemplate.SetEdgeThickness3(ReadLength(kEdge3Thickness));
    fTemplate.SetEdgeThickness4(ReadLength(kEdge4Thickness));
    fTemplate.SetEdge1(GetItemText(kEdge1));
    fTemplate.SetEdge2(GetItemText(kEdge2));
    fTemplate.SetEdge3(GetItemText(kEdge3));
    fTemplate.SetEdge4(GetItemText(kEdge4));
    fTemplate.SetOrderEdgeCover1(int16_t(fEdgeCodes[1]));
    fTemplate.SetOrderEdgeCover2(int16_t(fEdgeCodes[2]));
    fTemplate.SetOrderEdgeCover3(int16_t(fEdgeCodes[3]));
    fTemplate.SetOrderEdgeCover4(int16_t(fEdgeCodes[4]));
    // The reverse of ShowValues: the picture works with codes, the template holds letters.
    for (int corner = 1; corner <= 4; ++corner)
        fTemplate.SetFixingEdge(corner, int16_t(CornerCodeToLetter(fCornerCodes[corner])));
    fTemplate.SetRemark(GetItemText(kComment).Left(kCommentLength));

    for (const Field& f : kFields) {
        const uint8_t on = GetCheck(f.box) ? 1 : 0;
        fAssignFlags.SetFlag(f.flag, on);
        // Coverings and edges carry a second value under the next index.
        if (f.flag == kFlagInner || f.flag == kFlagOuter || (f.flag >= kFlagEdge1 && f.flag < kFlagComment))
            fAssignFlags.SetFlag(int16_t(f.flag + 1), on);
    }
    fAssignFlags.SetFlag(kFlagGroup, GetCheck(kAssignGroup) ? 1 : 0);
    // The name is written only with the box ticked; otherwise the flags keep the name they had.
    if (GetCheck(kAssignGroup)) {
        TXString group = GetComboTextString(kGroupPopup, GetComboIndex(kGroupPopup));
        ConvertTextToWindowsCharset(group);
        fAssignFlags.SetName(group);
    }
    for (const Field& f : kFields)
        if (f.lock)
            fLockedValues.SetFlag(f.flag, IsLocked(f.lock) ? 1 : 0);
    // The locks travel inside the template, so they reach the group together with the material.
    fTemplate.SetLockedValues(fLockedValues);
}

// Writes the page back to the group. Open edge edits are committed first, then the controls are
// read, then the thickness is settled, and only then is the group changed. Without a group nothing
// happens.
void CMatMaterialTab::StoreValues()
{
    if (!fUnitGroup)
        return;
    // The groups as they were, for the textures that follow the material.
    UnitGroup* snapshot = nullptr;
    // The copy is made with the class of the selection, since copying a multiple group as a plain
    // UnitGroup would lose what the derived class adds.
    if (MultiUnitGroup* multi = fMulti ? dynamic_cast<MultiUnitGroup*>(fUnitGroup) : nullptr)
        snapshot = new MultiUnitGroup(*multi);
    else
        snapshot = new UnitGroup(*fUnitGroup);
    // A band typed and confirmed with Enter gets its thickness as one whose field was left: without it the
    // band is listed but cut and exported as none.
    for (int edge = 1; edge <= 4; ++edge)
        if (fEdgeTyped[edge])
            CommitEdge(edge);
    // Must follow the commits above, because they change the thickness fields, the edge codes and
    // the assign boxes that are read here.
    ReadControls();
    bool apply = true, changeThickness = true;
    CheckThickness(apply, changeThickness);
    if (apply) {
        fUnitGroup->SetChangedFields(fAssignFlags);
        fUnitGroup->SetThickness(GetNewBoardThickness());
        if (changeThickness)
            fUnitGroup->SetMaterial(&fTemplate);
        else
            fUnitGroup->SetMaterialSameThickness(&fTemplate);
        fUnitGroup->UpdateTexturesFrom(snapshot);
    }
    // The copy belongs to this method and is freed whether or not the change was applied.
    DeleteUnitGroup(snapshot);
}

// Takes the pointer by reference and leaves it null, so the caller keeps no dangling copy. A null
// pointer is accepted, as deleting it does nothing.
void CMatMaterialTab::DeleteUnitGroup(UnitGroup*& group)
{
    delete group;
    group = nullptr;
}

double CMatMaterialTab::GetBoardThickness()
{
    // The group's own thickness comes first. Without a group the unit is asked for the part kind
    // in the template, and with neither the result is 0.
    if (fUnitGroup)
        return fUnitGroup->GetThickness();
    return fUnit ? fUnit->GetPartThickness(fTemplate.GetPartKind()) : 0;
}

double CMatMaterialTab::GetNewBoardThickness()
{
    const double own = fUnitGroup ? fUnitGroup->GetThickness() : GetBoardThickness();
    // Uses the article in the template, not the one in the field, so ReadControls has to run
    // before the answer matches what was typed.
    return GetBoardThicknessById(fTemplate.GetArticleNo(), own);
}

// Decides whether the material may be applied and whether the thickness changes with it. The early
// returns leave both values as the caller set them, so they must be initialised; StoreValues
// starts with true for both.
void CMatMaterialTab::CheckThickness(bool& apply, bool& changeThickness)
{
    const double newThickness = GetNewBoardThickness();
    if (!fUnitGroup || fUnitGroup->HasThickness(newThickness))
        return;
    // With several groups, those returned for the new thickness are put into one question. A
    // result of 2, cancel in Windows dialogs, drops the whole change; otherwise the answer also
    // decides whether only parts of equal thickness are meant.
    if (fMulti && GetCheck(kAssignArticle)) {
        std::vector<UnitGroup*> conflicts;
        fUnitGroup->CollectIfThickness(newThickness, conflicts);
        ErrorMaterialStaerke question(this, conflicts, fTemplate.GetArticleNo(), newThickness);
        apply = question.DoModal() != 2;
        if (apply)
            changeThickness = !question.IsSameThicknessOnly();
        return;
    }
    // A group of this id is applied without a question.
    if (fUnitGroup->GetId() == ConstructionGroupRef::kUserNamed)
        return;
    apply = true;
    // For the remaining groups the id is used as the part kind. If the unit has no such part, no
    // question is needed.
    if (!fUnit || !fUnit->HasPartOfKind(int16_t(fUnitGroup->GetId())))
        return;
    ErrorMaterialStaerkeSingle question(this, fUnitGroup->GetName(), fUnitGroup->GetThickness(),
                                        fTemplate.GetArticleNo(), newThickness);
    // Here only the result 1, OK in Windows dialogs, lets the change through, and changeThickness
    // stays as the caller set it.
    apply = question.DoModal() == 1;
}

// ---- controls ----

void CMatMaterialTab::SetEdgeLabels()
{
    static const char* const kNumbers[5] = {"", "1", "2", "3", "4"};
    bool found = false;
    const Captions& captions = CaptionsOf(fTemplate.GetPartKind(), found);
    for (int edge = 1; edge <= 4; ++edge) {
        if (found) {
            const TXString caption = GetDialogCommonString(captions.edge[edge - 1]);
            SetItemTextString(kEdges[edge].caption, caption);
            // Both labels use the same string: the one beside the field keeps its colon, the one
            // in the picture loses it.
            SetItemTextString(kEdges[edge].pictureLabel, WithoutColon(caption));
        } else {
            SetItemTextString(kEdges[edge].caption, TXString(kNumbers[edge]) + ":");
            SetItemTextString(kEdges[edge].pictureLabel, kNumbers[edge]);
        }
    }
}

// Works out visibility and enabling afresh from the selection, the boxes and the locks, so it can
// be called after a change to any of them. Later steps refine earlier ones, which makes their
// order part of the result.
void CMatMaterialTab::UpdateControls()
{
    SetEdgeLabels();
    // The comment field is its own box's label: in a selection it stays closed until the box is ticked, so
    // that no comment is typed which OK would not assign.
    for (const auto& [box, label] : kBoxLabels) {
        ShowItem(box, fMulti);
        // In a single selection the boxes are hidden and must not keep a label closed, so their
        // state counts only in a multiple one.
        EnableItem(label, !fMulti || GetCheck(box));
    }
    ShowItem(kLabelGroup, fMulti);
    ShowItem(kGroupPopup, fMulti);
    const bool articleBox = GetCheck(kAssignArticle) != 0, groupBox = GetCheck(kAssignGroup) != 0;
    // An article and a material group exclude each other in a multiple selection: ticking one box
    // closes the other box and its field.
    EnableItem(kGroupPopup, !(fMulti && articleBox));
    EnableItem(kAssignGroup, !(fMulti && articleBox));
    // In a single selection the lock decides; in a multiple one only the group box does. With
    // several groups and the group box unticked, the article is open whatever its lock state.
    const bool article = (!fMulti && !Locked(kLockArticle)) || (fMulti && !groupBox);
    EnableItem(kArticle, article);
    EnableItem(kChooseBoard, article);
    EnableItem(kAssignArticle, !(fMulti && groupBox));
    EnableItem(kDescription, !Locked(kLockDescription));
    EnableItem(kInnerCovering, !Locked(kLockInner));
    EnableItem(kChooseInner, !Locked(kLockInner));
    EnableItem(kOuterCovering, !Locked(kLockOuter));
    EnableItem(kChooseOuter, !Locked(kLockOuter));
    const int finishes[3][3] = {{kFinish1, kChooseFinish1, kLockFinish1}, {kFinish2, kChooseFinish2, kLockFinish2},
                                {kFinish3, kChooseFinish3, kLockFinish3}};
    for (const auto& finish : finishes) {
        EnableItem(finish[0], !Locked(finish[2]));
        EnableItem(finish[1], !Locked(finish[2]));
    }
    for (int edge = 1; edge <= 4; ++edge) {
        const bool open = !Locked(kEdges[edge].lock);
        EnableItem(kEdges[edge].article, open);
        EnableItem(kEdges[edge].thickness, open);
        EnableItem(kEdges[edge].chooser, open);
    }
    PictureItemList& items = GetPictureItems();
    for (int i = 0; i < items.GetCount(); ++i) {
        PictureItem* item = items.GetItem(i);
        const int id = item->GetControlId();
        // Locks are changed for one group at a time, so their pictures take no clicks in a
        // multiple selection. They match none of the ids below, and the loop can go on.
        if (dynamic_cast<LockPictureItem*>(item)) {
            item->SetEnabled(!fMulti);
            continue;
        }
        for (int edge = 1; edge <= 4; ++edge)
            if (id == kEdges[edge].strip || id == kEdges[edge].band)
                item->SetEnabled(!Locked(kEdges[edge].lock));
        // A corner lies between two edges and closes only when both are locked; with one of them
        // open it can still be clicked.
        for (int corner = 1; corner <= 4; ++corner)
            if (id == kCorners[corner])
                item->SetEnabled(!(Locked(kEdges[SideEdgeOfCorner(corner)].lock) &&
                                   Locked(kEdges[EndEdgeOfCorner(corner)].lock)));
    }
    ShowItem(kThicknessText, false);
    // Stands last because a document preset closes fields and choosers whatever the steps above
    // have opened.
    if (MaterialDialogLW* dialog = GetDialog(); dialog && dialog->UsesDocumentPreset())
        EnableControls(false);
}

// Switches text fields, group popup and choosers together, without regard to locks. Assign boxes
// and picture items are not included.
void CMatMaterialTab::EnableControls(bool enable)
{
    for (int id : {kArticle, kDescription, kInnerCovering, kOuterCovering, kEdge1, kEdge1Thickness, kEdge2,
                   kEdge2Thickness, kEdge3, kEdge3Thickness, kEdge4, kEdge4Thickness, kComment, kFinish1, kFinish2,
                   kFinish3, kGroupPopup})
        EnableItem(id, enable);
    for (int id : kChoosers)
        EnableItem(id, enable);
}

void CMatMaterialTab::OnShown() { FocusItem(kArticle, false); }

void CMatMaterialTab::RefreshThicknessText()
{
    // Several groups need not share one thickness, so no number is shown for them.
    if (fMulti)
        SetItemTextString(kThicknessText, "-");
    else
        SetItemDimensionOrDash(kThicknessText, fThickness);
}

void CMatMaterialTab::OnLockClicked(int16_t pictureId)
{
    // Changes only the state in the map. It reaches the lock values with ReadControls, and
    // ShowValues replaces it with the stored one.
    fLockStates[pictureId] = IsLocked(pictureId) ? 0 : 1;
    RedrawPicture();
    UpdateControls();
}

void CMatMaterialTab::OnGroupChosen()
{
    // "All" and the separator line name no group.
    SetCheck(kAssignGroup, GetComboIndex(kGroupPopup) > 1);
    // Setting a check mark from code sends no click message on Windows, so the update that a click
    // would start is called directly.
    UpdateControls();
}

void CMatMaterialTab::MarkAssign(int field)
{
    for (const Field& f : kFields)
        if (f.field == field) {
            // Also done in a single selection, where the box is hidden: ReadControls still turns
            // the tick into an assign flag.
            SetCheck(f.box, true);
            UpdateControls();
            return;
        }
}

// ---- unit group ----

void CMatMaterialTab::SetGroup(UnitGroup* group)
{
    // Compared before the pointer is replaced. The thickness is read again only for another group,
    // and after the assignment, because GetBoardThickness asks the new one.
    const bool changed = group != fUnitGroup;
    fUnitGroup = group;
    if (changed)
        fThickness = GetBoardThickness();
    ShowGroup();
}

void CMatMaterialTab::SetMultiSelection(bool multi)
{
    // The boxes disappear in a single selection, so ticks left from a multiple one are removed
    // before they could be read unseen.
    if (!multi) {
        for (const auto& [box, label] : kBoxLabels)
            SetCheck(box, false);
    }
    fMulti = multi;
    RefreshThicknessText();
    UpdateControls();
    RedrawPicture();
}

void CMatMaterialTab::ShowGroup()
{
    if (fUnitGroup) {
        // A working copy: edits on the page change this template, and the group gets them only
        // through StoreValues.
        fTemplate = fUnitGroup->GetMaterial();
        const NamedByteArray& flags = fUnitGroup->GetChangedFields();
        fAssignFlags = flags;
        fLockedValues = fUnitGroup->GetMaterialLocks();
        RedrawPicture();
    }
    RefreshThicknessText();
    ShowValues();
    UpdateControls();
    OnPresetApplied();
}

// ---- the picture ----

void CMatMaterialTab::AdjustCornersOf(int edge, bool fromDiffering)
{
    // An edge touches two corners, and each of them depends on a second edge too, so both are
    // fitted again from the codes of their own two edges.
    int first = 0, second = 0;
    CornersOfEdge(edge, first, second);
    for (int corner : {first, second})
        AdjustCornerCode(fCornerCodes[corner], fEdgeCodes[SideEdgeOfCorner(corner)],
                         fEdgeCodes[EndEdgeOfCorner(corner)], fromDiffering);
}

// Acts only when the edge has just lost its banding: the texts move from the fields into the
// members, so the empty field agrees with the picture.
void CMatMaterialTab::StashEdgeText(int edge)
{
    if (fEdgeCodes[edge] != kEdgeNone)
        return;
    fEdgeArticles[edge] = GetItemText(kEdges[edge].article);
    SetItemTextString(kEdges[edge].article, TXString());
    fEdgeThicknesses[edge] = GetItemText(kEdges[edge].thickness);
    SetItemTextString(kEdges[edge].thickness, TXString());
}

void CMatMaterialTab::RestoreEdgeText(int edge)
{
    if (fEdgeCodes[edge] == kEdgeNone)
        return;
    // Fills only empty fields, so a text typed in the meantime is not overwritten by the kept one.
    if (GetItemText(kEdges[edge].article).IsEmpty() && !fEdgeArticles[edge].IsEmpty())
        SetItemTextString(kEdges[edge].article, fEdgeArticles[edge]);
    if (GetItemText(kEdges[edge].thickness).IsEmpty() && !fEdgeThicknesses[edge].IsEmpty())
        SetItemTextString(kEdges[edge].thickness, fEdgeThicknesses[edge]);
}

void CMatMaterialTab::OnEdgeClicked(int edge)
{
    edge = Clamp(edge);
    CycleEdgeCode(fEdgeCodes[edge]);
    // The corners are fitted to the new edge code, so this follows the cycling.
    AdjustCornersOf(edge, true);
    RedrawPicture();
    // One of the two calls acts, depending on the new code: an edge now without banding gives up
    // its texts, any other gets them back.
    StashEdgeText(edge);
    RestoreEdgeText(edge);
    // The focus lands in the article field, so leaving it afterwards commits the edge like a typed
    // one.
    FocusItem(kEdges[edge].article, true);
}

// Brings the edge code in line with the text. A text on an edge coded as none or differing makes
// it uncovered, and an empty field makes it none; an edge with a text and any other code keeps
// that code.
void CMatMaterialTab::UpdateEdgeCodeFromText(int edge)
{
    const bool empty = GetItemText(kEdges[edge].article).IsEmpty();
    if (!empty && (fEdgeCodes[edge] == kEdgeNone || fEdgeCodes[edge] == kEdgeDiffering))
        fEdgeCodes[edge] = kEdgeUncovered;
    else if (empty && fEdgeCodes[edge] != kEdgeNone)
        fEdgeCodes[edge] = kEdgeNone;
    RedrawPicture();
}

void CMatMaterialTab::OnEdgeTextChanged(int edge)
{
    edge = Clamp(edge);
    UpdateEdgeCodeFromText(edge);
    // Needs the code set on the line above, since the corners are derived from it.
    AdjustCornersOf(edge, false);
    RedrawPicture();
}

void CMatMaterialTab::OnCornerClicked(int corner)
{
    corner = Clamp(corner);
    CycleCornerCode(fCornerCodes[corner], fEdgeCodes[SideEdgeOfCorner(corner)], fEdgeCodes[EndEdgeOfCorner(corner)]);
    RedrawPicture();
}

void CMatMaterialTab::OnGrainClicked()
{
    CycleGrainCode(fGrainCode);
    RedrawPicture();
}

void CMatMaterialTab::CommitEdge(int edge)
{
    // Cleared at the start, so that StoreValues does not commit the same edit a second time.
    fEdgeTyped[Clamp(edge)] = false;
    // The thickness lookup and the tick come first, then the picture: the first call deals with
    // the fields, the second with edge and corner codes.
    OnEdgeNameChanged(edge);
    OnEdgeTextChanged(edge);
}

void CMatMaterialTab::OnEdgeNameChanged(int edge)
{
    edge = Clamp(edge);
    // The thickness now in the field goes along as the value to show if no article is named.
    ShowEdgeThickness(kEdges[edge].article, kEdges[edge].thickness, ReadLength(kEdges[edge].thickness));
    MarkAssign(kEdges[edge].article);
}

// ---- choosers ----

void CMatMaterialTab::ApplyChooserResult(MaterialAuswahlDialog& chooser, int field)
{
    // A cancelled chooser changes neither text nor assign box; the focus returns to the field
    // either way.
    if (chooser.Run()) {
        SetItemTextString(field, chooser.GetCatalogueSelection());
        MarkAssign(field);
    }
    FocusItem(field, true);
}

void CMatMaterialTab::ChooseBoard()
{
    PlattenAuswahlDialog chooser(GetItemText(kArticle), GetBoardThickness());
    ApplyChooserResult(chooser, kArticle);
}

void CMatMaterialTab::ChooseCovering(bool outer)
{
    const int field = outer ? kOuterCovering : kInnerCovering;
    BelagAuswahlDialog chooser(GetItemText(field));
    ApplyChooserResult(chooser, field);
}

void CMatMaterialTab::ChooseFinish(int step)
{
    // Any step other than 2 or 3 counts as step 1.
    const int field = step == 2 ? kFinish2 : step == 3 ? kFinish3 : kFinish1;
    BeschichtungenAuswahlDialog chooser(GetItemText(field));
    ApplyChooserResult(chooser, field);
}

// Does not use ApplyChooserResult, because a new band also needs its thickness, edge code and
// corners brought up to date, which CommitEdge does.
void CMatMaterialTab::ChooseEdge(int edge)
{
    edge = Clamp(edge);
    KantenAuswahlDialog chooser(GetItemText(kEdges[edge].article), GetBoardThickness());
    const bool chosen = chooser.Run();
    if (chosen) {
        SetItemTextString(kEdges[edge].article, chooser.GetCatalogueSelection());
        CommitEdge(edge);
    }
    FocusItem(kEdges[edge].article, true);
}
