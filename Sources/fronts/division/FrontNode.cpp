/*
 * Keeps the record of one node in a cabinet front tree and answers questions about its outline,
 * its front elements and its place in the tree. A node starts from cleared values plus a few
 * defaults, then receives ids, neighbour ids and board values from its parent. Neighbour ids below
 * 0 stand for the carcass sides and ids above 0 for divider nodes, which the searches and the lock
 * rules rely on. Owning links run to the first child and the next sibling, so copying and record
 * transfer treat links apart from the other values.
 */
#include "fronts/division/FrontNode.h"

#include <cmath>
#include <cstring>

#include "core/text/PascalStrings.h"
#include "core/text/Tolerance.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"

bool RectContainsPoint(const FrontRect& r, const WorldPt& p)
{
    // An inverted rectangle (right below left, or top below bottom) holds no point; without this
    // test the tolerance could accept one on a slightly inverted rectangle. Borders count as
    // inside, within the tolerance.
    return r.right >= r.left && r.top >= r.bottom && IsLessOrNearlyEqual(r.left, p.x) &&
           IsLessOrNearlyEqual(p.x, r.right) && IsLessOrNearlyEqual(r.bottom, p.y) && IsLessOrNearlyEqual(p.y, r.top);
}

FrontNode::FrontNode()
{
    // Clear must run first, because it zeroes several of the fields that get their defaults below.
    Clear();
    fKindLetter = ' ';
    fDimensionBasis = 'r';
    fSizeUnit = 'm';
    fOrientation = 'V';
    fParent = nullptr;
    fGFlag = 0;
    fBackPanelFlag = 1;
    fKBO = fKBU = fSOCK = fLR = 1;
    fDocumentDefaults = 0;
    fDrawerBox.szNegative = 0;
    fAKV = fAKH = 0;
    // An id of -1 marks a node not yet numbered. It leaves the neighbour ids at 0, since only id 0
    // brings the carcass codes.
    SetId(-1);
    fDividerPartKind = ConstructionGroupRef(-1, TXString(), false);
    fDividerPartKind.SetName(TXString());
}

// The base copy takes over the child and sibling pointers, which the original still owns; Detach
// drops them so that the two destructors do not delete the same nodes. The parent pointer stays,
// although the parent does not list the copy among its children.
FrontNode::FrontNode(const FrontNode& other) : FrontNodeFields(other) { Detach(); }

FrontNode::~FrontNode()
{
    if (RezevaVozazezOdoziderezi* env = RezevaVozazezOdoziderezi::Existing())
        env->ForgetNode(this);
    // Children and following siblings go first, without one stack frame per sibling.
    DeleteChildren(nullptr);
    // Each sibling is unhooked before its delete, so its own destructor finds no chain to follow.
    // With A, B and C in a row, deleting A frees B and then C from this one loop instead of
    // nesting C inside B.
    FrontNode* sibling = fNextSibling;
    fNextSibling = nullptr;
    while (sibling) {
        FrontNode* next = sibling->fNextSibling;
        sibling->fNextSibling = nullptr;
        delete sibling;
        sibling = next;
    }
}

// Forgets the links without deleting anything, so it suits only a node whose links belong to
// another one.
void FrontNode::Detach()
{
    fFirstChild = nullptr;
    fNextSibling = nullptr;
    fChildCount = 0;
}

// Resets the record but frees no nodes: children and siblings must be released or relinked
// beforehand. Front elements, symbol, object handles and model geometry keep their values. The id
// becomes 0 by direct assignment, so the carcass codes are not set as SetId(0) would do.
void FrontNode::Clear()
{
    fName = TXString();
    fId = 0;
    fChildCount = 0;
    fOrientation = 0;
    fSizeUnit = 0;
    fDimensionBasis = 0;
    fFirstChild = fNextSibling = fParent = nullptr;
    fLeftId = fRightId = fTopId = fBottomId = 0;
    fCodeId = 0;
    fOutline.Reset();
    std::memset(fSizeText, 0, sizeof fSizeText);
    std::memset(fPresetName, 0, sizeof fPresetName);
    fPresetFlag = fFrontDimensionFlag = 0;
    fKindLetter = 0;
    fGFlag = fPaired = fClusterFlag = 0;
    fClusterStepsBelow = fClusterStepsAbove = 0;
    fClusterValue = 0;
    fMark = fBackPanelFlag = 0;
    fBackPanelMode = 0;
    fRWNFFlag = fKBO = fKBU = fSOCK = fLR = fFaceFrameFlag = 0;
    std::memset(fFaceFrameValues, 0, sizeof fFaceFrameValues);
    fTRFlag = 0;
    std::memset(fTRValues, 0, sizeof fTRValues);
    std::memset(fTerminations, 0, sizeof fTerminations);
    fDividerSideValue = fDividerEndValue = fThickness = fKindValue = fNValue = fLValue = 0;
    fLFlag = fNFlag = 0;
    std::memset(fSideValues, 0, sizeof fSideValues);
    fBoards.Clear();
    std::memset(fFrontGaps, 0, sizeof fFrontGaps);
    fAKV = fAKH = 0;
    fDrawerBox = DrawerBoxSettings();
    fDocumentDefaults = 0;
    std::memset(fDivisionValues, 0, sizeof fDivisionValues);
    std::memset(fDivisionCodes, 0, sizeof fDivisionCodes);
    fPositions[0].Clear();
    fPositions[1].Clear();
    fHingesCountedOnLayout = 0;
    fAutomaticHingeMarker = kNoHingeMarker;
}

void FrontNode::SetId(int32_t id)
{
    fId = id;
    // Only the root borders the carcass on all four sides. Any other id leaves the neighbours as
    // they are, so renumbering a node does not disturb them.
    if (id == 0) {
        fLeftId = -1;
        fRightId = -2;
        fTopId = -3;
        fBottomId = -4;
    }
}

void FrontNode::InheritNeighbours(const FrontNode& parent)
{
    // Below the root the codes are written out rather than copied, so the child gets them even if
    // the root's own neighbour fields hold something else.
    if (parent.fId == 0) {
        fLeftId = -1;
        fRightId = -2;
        fTopId = -3;
        fBottomId = -4;
    } else {
        fLeftId = parent.fLeftId;
        fRightId = parent.fRightId;
        fTopId = parent.fTopId;
        fBottomId = parent.fBottomId;
    }
}

void FrontNode::InheritSideValues(const FrontNode& parent) { std::memcpy(fSideValues, parent.fSideValues, sizeof fSideValues); }

void FrontNode::InheritBoundaries(const FrontNode& parent, CabinetUnit*)
{
    fBoards.SetTop(parent.fBoards.GetTop());
    fBoards.SetBottom(parent.fBoards.GetBottom());
    fBoards.SetLeft(parent.fBoards.GetLeft());
    fBoards.SetRight(parent.fBoards.GetRight());
}

void FrontNode::SetSizeText(const char* text) { CopyCString(fSizeText, text ? text : "", sizeof fSizeText); }

// Sets four divider fields together; the end value, flags and termination kinds stay as they were.
void FrontNode::SetDivider(char kindLetter, double sideValue, double thickness, double kindValue)
{
    fKindLetter = kindLetter;
    fDividerSideValue = sideValue;
    fThickness = thickness;
    fKindValue = kindValue;
}

namespace {
// Maps a side letter to its slot in the side values: left, right, top ('o'), bottom ('u'). The -1
// for other letters must be tested before indexing.
int SideIndex(char side)
{
    switch (side) {
    case 'l': return 0;
    case 'r': return 1;
    case 'o': return 2;
    case 'u': return 3;
    default: return -1;
    }
}
}  // namespace

double FrontNode::GetSideValue(char side) const
{
    const int i = SideIndex(side);
    return i < 0 ? 0.0 : fSideValues[i];
}

void FrontNode::SetSideValue(char side, double v)
{
    const int i = SideIndex(side);
    if (i >= 0)
        fSideValues[i] = v;
}

// The size is taken from the member because an array parameter is really a pointer, whose sizeof
// would not cover five doubles. The caller's array must hold five values.
void FrontNode::GetFrontGaps(double gaps[5]) const { std::memcpy(gaps, fFrontGaps, sizeof fFrontGaps); }
void FrontNode::SetFrontGaps(const double gaps[5]) { std::memcpy(fFrontGaps, gaps, sizeof fFrontGaps); }

void FrontNode::CopyDivisionEntriesFrom(const FrontNode& other)
{
    std::memcpy(fDivisionValues, other.fDivisionValues, sizeof fDivisionValues);
    std::memcpy(fDivisionCodes, other.fDivisionCodes, sizeof fDivisionCodes);
}

double FrontNode::GetDivisionValueForSide(char letter) const
{
    // A construction bottom uses two entries, 1 and 2; other kinds use four, in the order 'l',
    // 'L', 'r', 'R'. So 'r' reads entry 2 on a kind 'K' but entry 3 on a kind 'F'. Unlisted
    // letters fall back to entry 1.
    if (IsConstructionBottom())
        return fDivisionValues[letter == 'r' ? 2 : 1];
    switch (letter) {
    case 'L': return fDivisionValues[2];
    case 'R': return fDivisionValues[4];
    case 'r': return fDivisionValues[3];
    default: return fDivisionValues[1];
    }
}

int32_t FrontNode::GetDivisionCodeForSide(char letter) const
{
    // The L flag also selects the two-entry layout for codes, whatever the divider kind.
    if (IsConstructionBottom() || GetLFlag())
        return fDivisionCodes[letter == 'r' ? 2 : 1];
    switch (letter) {
    case 'L': return fDivisionCodes[2];
    case 'R': return fDivisionCodes[4];
    case 'r': return fDivisionCodes[3];
    default: return fDivisionCodes[1];
    }
}

void FrontNode::SetDrawerText1(const char* t) { CopyCString(fDrawerBox.text1, t ? t : "", sizeof fDrawerBox.text1); }
void FrontNode::SetDrawerText2(const char* t) { CopyCString(fDrawerBox.text2, t ? t : "", sizeof fDrawerBox.text2); }

MCObjectHandle FrontNode::GetObjectHandle(int group, int i) const
{
    return group >= 0 && group < 3 && i >= 0 && i < 2 ? fHandles[group][i] : nullptr;
}

void FrontNode::SetObjectHandle(int group, int i, MCObjectHandle h)
{
    if (group >= 0 && group < 3 && i >= 0 && i < 2)
        fHandles[group][i] = h;
}

EdgeLine3D& FrontNode::GetEdgeLine(int pair, int i)
{
    // A valid index creates the geometry record on first use, even if the caller only reads.
    if (pair >= 0 && pair < 10 && i >= 0 && i < 2)
        return fModelGeometry.Edit().edgeLines[pair][i];
    static EdgeLine3D outside;
    outside = EdgeLine3D();
    return outside;
}

BoxBody& FrontNode::GetBody(int i)
{
    if (i >= 0 && i < 6)
        return fModelGeometry.Edit().bodies[i];
    static BoxBody outside;
    outside = BoxBody();
    return outside;
}

double FrontNode::GetOutlineMinX() const
{
    const Extended2DPoly& o = Outline();
    // An outline of kind 2 has its horizontal extent in z; the other kinds have it in x.
    return o.GetKind() == 2 ? o.GetZMin() : o.GetMinX();
}

double FrontNode::GetOutlineMaxX() const
{
    const Extended2DPoly& o = Outline();
    return o.GetKind() == 2 ? o.GetZMax() : o.GetMaxX();
}

double FrontNode::GetOutlineMinY() const
{
    const Extended2DPoly& o = Outline();
    return o.GetKind() == 0 ? o.GetYMin() : o.GetMinY();
}

double FrontNode::GetOutlineMaxY() const
{
    const Extended2DPoly& o = Outline();
    return o.GetKind() == 0 ? o.GetYMax() : o.GetPointsMaxY();
}

double FrontNode::GetOutlineInnerMinY() const
{
    const Extended2DPoly& o = Outline();
    return o.GetKind() == 1 ? o.GetYMin() : o.GetPointsMinY();
}

double FrontNode::GetOutlineInnerMaxY() const
{
    const Extended2DPoly& o = Outline();
    return o.GetKind() == 1 ? o.GetYMax() : o.GetPointsMaxY();
}

FrontRect FrontNode::GetExtents() const
{
    FrontRect r;
    r.top = GetOutlineMaxY();
    r.left = GetOutlineMinX();
    r.bottom = GetOutlineMinY();
    r.right = GetOutlineMaxX();
    return r;
}

bool FrontNode::IsOutlineRectangular() const
{
    // The check runs on a copy, so the node's stored outline cannot be altered by it.
    Extended2DPoly copy = Outline();
    return copy.IsRectangular();
}

bool FrontNode::HasSimpleOutline() const
{
    Extended2DPoly copy = Outline();
    switch (copy.GetKind()) {
    case 1: return copy.IsRectangular();
    case 0:
    case 2: return copy.CountSides(5) == 1;
    default: return false;
    }
}

int32_t FrontNode::CanHaveLock(char openingLetter, int32_t hingeSide, bool hasFaceFrame) const
{
    if (!HasDoor())
        return HasDrawer() ? 1 : 0;
    // Letter 'a' fits with or without a face frame, 'z' only without one.
    const bool letterFits = openingLetter == 'a' || (!hasFaceFrame && openingLetter == 'z');
    if (!letterFits || (hingeSide != 1 && hingeSide != 2))
        return 0;
    // The lock sits on the edge opposite the hinges: one straight edge there (a node without outline has one).
    const Extended2DPoly& outline = Outline();
    const int32_t edges = outline.GetVertexCount();
    if (edges == 0)
        return 1;
    // Hinge side 1 puts the lock at the largest x, side 2 at the smallest.
    const double x = hingeSide == 1 ? outline.GetPointsMaxX() : outline.GetPointsMinX();
    constexpr double kTolerance = 0.0001;
    int32_t onLockSide = 0;
    // An edge counts only if both its ends lie on the lock side. For hinge side 1 and a door from
    // x 0 to 600, the edge from (600, 0) to (600, 2000) counts, while the bottom edge from 0 to
    // 600 does not. A side that is only a corner point gives 0 and one broken into two edges gives
    // 2; both refuse the lock.
    for (int32_t i = 0; i < edges; ++i)
        if (std::fabs(outline.GetStartPoint(i).x - x) < kTolerance && std::fabs(outline.GetEndPoint(i).x - x) < kTolerance)
            ++onLockSide;
    return onLockSide == 1 ? 1 : 0;
}

int32_t FrontNode::GetRodLockSituation(bool /*hasFaceFrame*/, bool& topRodBlocked, bool& bottomRodBlocked) const
{
    topRodBlocked = bottomRodBlocked = false;
    if (!HasDoor())
        return HasDrawer() ? 2 : 0;
    // A rod shoots into the carcass board; a divider's node beside that edge (an id above 0) takes none.
    topRodBlocked = fTopId > 0;
    bottomRodBlocked = fBottomId > 0;
    return 0;
}

// Door wins over drawer, and drawer over blind front, when several are switched on. The tests read
// through const accessors, so asking does not itself create the element record.
FrontElement* FrontNode::GetActiveElement()
{
    if (HasDoor())
        return &GetDoor();
    if (HasDrawer())
        return &GetDrawer();
    if (HasBlindFront())
        return &GetBlindFront();
    return nullptr;
}

const FrontElement* FrontNode::GetActiveElement() const
{
    if (HasDoor())
        return &Door();
    if (HasDrawer())
        return &Drawer();
    if (HasBlindFront())
        return &BlindFront();
    return nullptr;
}

bool FrontNode::HasSymbol() const
{
    // A symbol counts as present only when folder, file and name are all filled.
    return !fSymbol.GetFolder().IsEmpty() && !fSymbol.GetFile().IsEmpty() && !fSymbol.GetSymbolName().IsEmpty();
}

bool FrontNode::GetEffectiveFrontDimensionFlag() const
{
    if (GetFrontDimensionFlag())
        return true;
    // Only the direct parent is asked; a flag set further up has no effect here.
    return fParent ? fParent->GetFrontDimensionFlag() : false;
}

namespace {

// The first node, in pre-order over the start node, its subtree and its following siblings, that the test
// takes (iterative: a deep tree must not exhaust the stack).
template <class Test>
const FrontNode* FindInPreOrder(const FrontNode* start, Test test)
{
    // The start node must not be null, since it is tested without a check.
    std::vector<const FrontNode*> stack{start};
    while (!stack.empty()) {
        const FrontNode* n = stack.back();
        stack.pop_back();
        if (test(*n))
            return n;
        // The sibling is pushed before the child so that the child is popped first. For A with
        // child B and sibling C, the visit order is A, B, C.
        if (n->GetNextSibling())
            stack.push_back(n->GetNextSibling());
        if (n->GetFirstChild())
            stack.push_back(n->GetFirstChild());
    }
    return nullptr;
}

}  // namespace

const FrontNode* FindFrontNodeById(const FrontNode* start, int32_t id)
{
    // Negative ids are carcass codes or mark unnumbered nodes, so searching for -1 must not return
    // a node that merely has no number yet.
    if (!start || id < 0)
        return nullptr;
    return FindInPreOrder(start, [id](const FrontNode& n) { return n.GetId() == id; });
}

FrontNode* FindFrontNodeById(FrontNode* start, int32_t id)
{
    // Casting const away is legitimate here because the caller handed in a writable tree.
    return const_cast<FrontNode*>(FindFrontNodeById(static_cast<const FrontNode*>(start), id));
}

const FrontNode* FrontNode::FindById(int32_t id) const
{
    return FindFrontNodeById(GetRoot(), id);
}

FrontNode* FrontNode::FindById(int32_t id) { return FindFrontNodeById(GetRoot(), id); }

const FrontNode* FrontNode::FindSiblingByNeighbours() const
{
    // Only the left and right ids are compared, so the match may lie at another height and under
    // another parent. The node itself is skipped, as it would match its own ids.
    return FindInPreOrder(GetRoot(), [this](const FrontNode& n) {
        return &n != this && n.fLeftId == fLeftId && n.fRightId == fRightId;
    });
}

void FrontNode::TakeRecordFrom(const FrontNode& other)
{
    // Copying onto itself would change nothing, so it ends early.
    if (&other == this)
        return;
    // The assignment below overwrites the links too, so they are saved and put back. Otherwise
    // this node would lose its own children and share ownership of the other's, which would then
    // be deleted twice. Id and neighbour ids do come from the other node.
    FrontNode* first = fFirstChild;
    FrontNode* next = fNextSibling;
    FrontNode* parent = fParent;
    const int16_t count = fChildCount;
    static_cast<FrontNodeFields&>(*this) = static_cast<const FrontNodeFields&>(other);
    fFirstChild = first;
    fNextSibling = next;
    fParent = parent;
    fChildCount = count;
}
