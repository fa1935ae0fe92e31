/*
 * Keeps one handle choice (symbol name, two offsets, height above floor and which of the two
 * vertical measures leads) in step between the page's controls, the active front element, preset
 * files and the preferences. Loading, reading and choosing methods change only these fields;
 * ShowValues and UpdateControls carry them to the controls, and ReadControls brings typed values
 * back. Init must run with the page's control ids, and an owner must be set, before the controls
 * are used. UpdateControls is where vertical offset and floor height are converted into each
 * other, by way of the element. The position type comes from a virtual method that each page's
 * subclass answers from its HandleDefinition.
 */
#include "unitdialogs/fronteditor/GriffPreviewHelper.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "fronts/builders/HandleLibraryChooser.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/LWTXStringArray.h"
#include "core/text/ResourceStrings.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/HandleDefinition.h"
#include "fronts/builders/HandleSymbols.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"

namespace {

constexpr int16_t kListPreferenceKeys = 11057;
constexpr int16_t kListHandleKeys = 12022;
constexpr int16_t kKeyGriffOffsetX = 22950;     // "GriffOffsetX", list 11057
constexpr int16_t kKeyGriffOffsetY = 22951;     // "GriffOffsetY", list 11057
constexpr int16_t kKeyDistanceX = 20802;        // "DistanceX", list 12022
constexpr int16_t kKeyDistanceY = 20804;        // "DistanceY"
constexpr int16_t kKeyGriffName = 20810;        // "GriffName"
constexpr int16_t kKeyUseBottomOffset = 20828;  // "UseBottomOffset"
constexpr int16_t kCtlAvailableHandles = 19583; // "Available handles in %s"
constexpr int16_t kHelpHorizontalOffset = 1620;
constexpr int16_t kHelpVerticalOffset = 1622;
constexpr int16_t kHelpTree = 1618;
constexpr int16_t kHelpHeight = 1619;
constexpr int kBitmapDimensions = 2431;
constexpr int kBitmapLinking = 20049;

// Straight distance between the ends of body edge k. z is included, so an edge that is tilted in
// space still gives its true length: differences of 300, 0 and 400 give 500.
double EdgeLength(Extended2DPoly& outline, int k)
{
    const EdgeLine3D e = outline.ComputeBodyEdge(k);
    const WorldPt3 a = e.GetStartPoint(), b = e.GetEndPoint();
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
}

}  // namespace

// Running Init with nothing makes SetNode install the blank node, so fNode is never null once the
// object is built.
GriffPreviewHelper::GriffPreviewHelper() { Init(nullptr, TXString(), 0, 0, ControlIds(), nullptr, 0, false); }

// Defaulted here rather than in the header because the unique_ptr to FrontNode needs the complete
// type to delete it, and the header only forward-declares it.
GriffPreviewHelper::~GriffPreviewHelper() = default;

// Also resets the strip exclusion and the shown flag, so a caller who wants strips excluded must
// call SetExcludeStrips afterwards, and ReadControls does nothing until ShowValues has run again.
// The unit may be null; the insertion height is then 0. It is read once here and not followed if
// the unit changes later.
void GriffPreviewHelper::Init(CabinetUnit* unit, const TXString& name, double horizontalOffset, double verticalOffset,
                              const ControlIds& ids, FrontNode* node, double heightAboveFloor, bool useFloorHeight)
{
    fUnit = unit;
    fChosenName[0] = 0;
    SetChosenName(name.c_str());
    fHorizontalOffset = horizontalOffset;
    fVerticalOffset = verticalOffset;
    fIds = ids;
    fHeightAboveFloor = heightAboveFloor;
    fUseFloorHeight = useFloorHeight ? 1 : 0;
    fInsertionHeight = unit ? unit->GetInsertionHeight() : 0.0;
    fExcludeStrips = 0;
    fValuesShown = 0;
    SetNode(node);
}

// A node passed in stays the caller's and must outlive its use here. The blank node is created on
// the first call without a node and then reused, so whatever was written into it is still there
// the next time.
void GriffPreviewHelper::SetNode(FrontNode* node)
{
    if (!node) {
        if (!fBlankNode) {
            fBlankNode = std::make_unique<FrontNode>();
            fBlankNode->GetDoor().SetState(0);
        }
        node = fBlankNode.get();
    }
    fNode = node;
}

// Null leaves the old name standing. That is why callers empty fChosenName[0] first: a missing
// name then ends as no name instead of the previous one.
void GriffPreviewHelper::SetChosenName(const char* name)
{
    if (!name)
        return;
    // strncpy writes no terminator when the source fills the count, so the last byte is set by
    // hand. A name of 300 bytes keeps its first 255.
    std::strncpy(fChosenName, name, kNameSize - 1);
    fChosenName[kNameSize - 1] = 0;
}

bool GriffPreviewHelper::IsChosenFlat() const { return SymbolExtent(TXString(fChosenName)).IsFlat(); }

// A flat symbol is what counts as a strip, so a flat choice is dropped as soon as strips are
// excluded. The tree itself is not refilled; the new flag reaches it with the next RefreshList or
// FillList.
void GriffPreviewHelper::SetExcludeStrips(bool flag)
{
    fExcludeStrips = flag ? 1 : 0;
    if (flag && IsChosenFlat())
        fChosenName[0] = 0;
}

// The explicit flag wins over the kind. The active element is consulted for -1 only: kind 0 gives
// false even when the node's element is of kind 1.
bool GriffPreviewHelper::ExcludesStrips(int kind) const
{
    if (fExcludeStrips || kind == 1 || kind == 2)
        return true;
    if (kind == -1 && fNode)
        if (const FrontElement* e = fNode->GetActiveElement())
            return e->GetKind() == 1 || e->GetKind() == 2;
    return false;
}

// The longest edge after its gaps are taken off, or 0 without an active element. Edges 0 and 1
// lose gaps 0 and 1, edges 2 and 3 lose gaps 2 and 3. With edges of 600, 600, 700 and 700 and gaps
// of 2 each, the candidates are 596 and 696, and 696 is returned.
double GriffPreviewHelper::GetMaxHandleSize() const
{
    const FrontElement* e = fNode ? fNode->GetActiveElement() : nullptr;
    if (!e)
        return 0;
    Extended2DPoly outline = fNode->GetOutline();
    const double across = e->GetGap(0) + e->GetGap(1), along = e->GetGap(2) + e->GetGap(3);
    return std::max({EdgeLength(outline, 1) - across, EdgeLength(outline, 0) - across, EdgeLength(outline, 2) - along,
                     EdgeLength(outline, 3) - along});
}

// Repeated before each fill, so the list follows an owner or a tree id that was changed in
// between.
void GriffPreviewHelper::BindList()
{
    if (fOwner.HasTab())
        fList.SetOwnerTab(fOwner.GetTab(), fChosenName);
    else
        fList.SetOwnerDialog(fOwner.GetDialog(), fChosenName);
    fList.BindControl(fIds.tree);
}

// The strip flag and the size are handed over before Fill so that the tree is built with the
// values of the current node.
void GriffPreviewHelper::RefreshList(int kind)
{
    BindList();
    fList.SetFlag(ExcludesStrips(kind));
    fList.SetValue(GetMaxHandleSize());
    fList.Fill();
}

void GriffPreviewHelper::FillList()
{
    // The list's own first fill hook adds nothing; the tree fills with RefreshList.
    BindList();
    fList.SetFlag(ExcludesStrips(-1));
}

// Notifications that arrive while the owner is updating are dropped, so that filling the controls
// does not count as a choice by the user. No selected name leaves the helper without a handle.
void GriffPreviewHelper::OnTreeSelectionChanged()
{
    if (fOwner.IsUpdating())
        return;
    TXString name;
    fList.GetSelectedName(name);
    fChosenName[0] = 0;
    SetChosenName(name.c_str());
    fOwner.RedrawItem(fIds.preview, true);
    fOwner.Refresh();
    fList.SelectName(TXString(fChosenName));
}

void GriffPreviewHelper::RefreshListSelection()
{
    TXString name;
    fList.GetSelectedName(name);
    fChosenName[0] = 0;
    SetChosenName(name.c_str());
    fOwner.Refresh();
}

// The document name is spliced in by hand instead of being used in a format call, so percent signs
// within it stay plain text. Only the first %s is replaced, and a text without one is shown
// unchanged.
void GriffPreviewHelper::SetLabelText()
{
    TXString text = GetControlString(kCtlAvailableHandles);
    TXString document;
    fOwner.GetCurrentFileDisplayName(document);  // with its colon
    const size_t at = text.bytes().find("%s");
    if (at != std::string::npos)
        text = TXString(text.bytes().substr(0, at) + document.bytes() + text.bytes().substr(at + 2));
    fOwner.SetItemText(fIds.label, text);
}

void GriffPreviewHelper::ShowValues()
{
    // From here on the controls hold the helper's values, which is what ReadControls waits for.
    fValuesShown = 1;
    fList.SelectName(TXString(fChosenName));
    SetLabelText();
    fOwner.SetItemDimension(fIds.horizontalField, fHorizontalOffset);
    fOwner.SetItemDimension(fIds.verticalField, fVerticalOffset);
    fOwner.SetItemDimension(fIds.heightField, fHeightAboveFloor);
    fOwner.SetCheck(fIds.heightRadio, fUseFloorHeight != 0);
    fOwner.SetCheck(fIds.offsetRadio, fUseFloorHeight == 0);
}

// Before ShowValues the fields do not yet show the stored values, and reading them would overwrite
// those. The height radio alone decides the flag; the offset radio is its opposite.
void GriffPreviewHelper::ReadControls()
{
    if (!fValuesShown)
        return;
    fHorizontalOffset = fOwner.GetEditReal(fIds.horizontalField);
    fVerticalOffset = fOwner.GetEditReal(fIds.verticalField);
    fHeightAboveFloor = fOwner.GetEditReal(fIds.heightField);
    fUseFloorHeight = fOwner.GetCheck(fIds.heightRadio) != 0 ? 1 : 0;
}

void GriffPreviewHelper::EnableAll(bool enable)
{
    for (int16_t id : {fIds.horizontalField, fIds.verticalField, fIds.heightField, fIds.offsetRadio, fIds.heightRadio})
        fOwner.EnableItem(id, enable);
}

// At most one of the two vertical fields is open, as the other is computed from it. The choice is
// taken from the radio button itself, not from fUseFloorHeight, so it is right even before
// ReadControls. A flat symbol closes both.
void GriffPreviewHelper::UpdateOffsetFields(bool enable)
{
    const bool flat = IsChosenFlat();
    const bool floor = fOwner.GetCheck(fIds.heightRadio) != 0;
    fOwner.EnableItem(fIds.verticalField, enable && !flat && !floor);
    fOwner.EnableItem(fIds.heightField, enable && !flat && floor);
}

// Sets which controls are enabled, writes the position type into the element and recomputes the
// vertical measure that does not lead. Without an active element only the enabling happens.
void GriffPreviewHelper::UpdateControls(bool enable)
{
    // The order matters: EnableAll opens both vertical fields, and UpdateOffsetFields then closes
    // the one not in use.
    EnableAll(enable && !IsChosenFlat());
    UpdateOffsetFields(enable);
    FrontElement* e = fNode ? fNode->GetActiveElement() : nullptr;
    if (!e)
        return;
    // Unlike the distances lent below, the position type stays in the element.
    e->SetHandlePosition(GetHandlePositionType(), e->GetHandleRailFlag() ? 2 : 0);
    // What the unit stands on at the front besides its insertion height, as the handle is drilled.
    const double shift = fUnit ? -(UnitHeightAtFront(fUnit) - fUnit->GetInsertionHeight()) : 0;
    // The element converts with its own stored values: they are lent for the conversion and put back.
    if (fOwner.GetCheck(fIds.heightRadio) != 0) {
        const double kept = e->GetHandleFloorDistance(0);
        // The field counts from the floor, the element without the insertion height: 1000 in the
        // field with an insertion height of 100 is lent as 900. The other branch adds the same 100
        // back.
        e->SetHandleFloorDistance(0, fHeightAboveFloor - fInsertionHeight);
        fVerticalOffset = e->GetHandleFloorPosition(*fNode, shift, 0);
        e->SetHandleFloorDistance(0, kept);
    } else {
        const double kept = e->GetHandleVerticalOffset(0);
        e->SetHandlePositionValue(0, fVerticalOffset);
        fHeightAboveFloor = e->GetHandleVerticalPosition(*fNode, shift, 0) + fInsertionHeight;
        e->SetHandlePositionValue(0, kept);
    }
    fOwner.SetItemDimension(fIds.heightField, fHeightAboveFloor);
    fOwner.SetItemDimension(fIds.verticalField, fVerticalOffset);
}

// Enabling follows the handle symbol of the node, not the name chosen in this helper.
void GriffPreviewHelper::UpdateControlsForNode() { UpdateControls(fNode && fNode->HasHandleSymbol()); }

void GriffPreviewHelper::SetHelpTexts()
{
    fOwner.AddHelpItem(kHelpHorizontalOffset, fIds.horizontalField);
    fOwner.AddHelpItem(kHelpVerticalOffset, fIds.verticalField);
    fOwner.AddHelpItem(kHelpTree, fIds.tree);
    fOwner.AddHelpItem(kHelpHeight, fIds.heightField);
}

// Takes the values of the element's handle 0. Without an active element everything stays as it
// was; the controls change only when the values are shown.
void GriffPreviewHelper::LoadFromElement()
{
    const FrontElement* e = fNode ? fNode->GetActiveElement() : nullptr;
    if (!e)
        return;
    fChosenName[0] = 0;
    SetChosenName(e->GetHandleName());
    fHorizontalOffset = e->GetHandleHorizontalOffset(0);
    fVerticalOffset = e->GetHandleVerticalOffset(0);
    fHeightAboveFloor = e->GetHandleFloorDistance(0);
    fUseFloorHeight = e->IsHandleFromFloor(0) ? 1 : 0;
}

void GriffPreviewHelper::Draw(CDC* dc, int previewWidth, int previewHeight)
{
    fOwner.DrawTransparentBitmap(dc, fIds.anchor, fIds.dimensionPicture, kBitmapDimensions);
    fOwner.DrawTransparentBitmap(dc, fIds.anchor, fIds.linkingPicture, kBitmapLinking);
    if (HasHandleName())
        fOwner.DrawResourcePreview(dc, fIds.preview, TXString(fChosenName), previewWidth, previewHeight);
}

// The offsets are written twice, under the preference keys and the handle keys, so a reader of
// either pair finds them. The name is converted in a local copy because the member must stay in
// the charset used for symbol lookups here.
void GriffPreviewHelper::WritePreset(LWFileWriter& writer) const
{
    writer.WriteDimension(GetResourceString(kListPreferenceKeys, kKeyGriffOffsetX), fHorizontalOffset);
    writer.WriteDimension(GetResourceString(kListPreferenceKeys, kKeyGriffOffsetY), fVerticalOffset);
    writer.WriteDimension(GetResourceString(kListHandleKeys, kKeyDistanceX), fHorizontalOffset);
    writer.WriteDimension(GetResourceString(kListHandleKeys, kKeyDistanceY), fVerticalOffset);
    TXString name(fChosenName);
    ConvertTextToWindowsCharset(name);
    writer.WriteText(GetResourceString(kListHandleKeys, kKeyGriffName), name);
    writer.WriteBool(GetResourceString(kListHandleKeys, kKeyUseBottomOffset), fUseFloorHeight != 0);
}

void GriffPreviewHelper::ReadPreset(LWFileReader& reader)
{
    // Each key keeps the current value when it is missing; the handle keys win over the older ones.
    fHorizontalOffset = reader.GetDimensionDefault(GetResourceString(kListPreferenceKeys, kKeyGriffOffsetX), fHorizontalOffset);
    // Each result is the default of the later read: with 30 current, 40 under GriffOffsetY and no
    // DistanceY, the offset becomes 40; a DistanceY of 50 would make it 50.
    fVerticalOffset = reader.GetDimensionDefault(GetResourceString(kListPreferenceKeys, kKeyGriffOffsetY), fVerticalOffset);
    fHorizontalOffset = reader.GetDimensionDefault(GetResourceString(kListHandleKeys, kKeyDistanceX), fHorizontalOffset);
    fVerticalOffset = reader.GetDimensionDefault(GetResourceString(kListHandleKeys, kKeyDistanceY), fVerticalOffset);
    const TXString name = reader.GetTextDefault(GetResourceString(kListHandleKeys, kKeyGriffName), TXString(fChosenName));
    fChosenName[0] = 0;
    SetChosenName(name.c_str());
    // In place: the converted name is cut to the buffer like any other.
    TXString mac(fChosenName);
    ConvertTextToMacCharset(mac);
    fChosenName[0] = 0;
    SetChosenName(mac.c_str());
    fUseFloorHeight =
        reader.GetBoolDefault(GetResourceString(kListHandleKeys, kKeyUseBottomOffset), fUseFloorHeight != 0) ? 1 : 0;
}

// Covers the name and the two offsets only; the floor height and its flag keep their values.
// StoreToFrontEditorPreferences writes the same three.
void GriffPreviewHelper::LoadFromFrontEditorPreferences()
{
    const FELWPreferences* prefs = FELWPreferences::Instance();
    fChosenName[0] = 0;
    SetChosenName(prefs->GetHandleName().c_str());
    fHorizontalOffset = prefs->GetHandleOffsetX();
    fVerticalOffset = prefs->GetHandleOffsetY();
}

void GriffPreviewHelper::StoreToFrontEditorPreferences() const
{
    FELWPreferences* prefs = FELWPreferences::Instance();
    prefs->SetHandleName(TXString(fChosenName));
    prefs->SetHandleOffsetX(fHorizontalOffset);
    prefs->SetHandleOffsetY(fVerticalOffset);
}

// An empty result changes nothing, and of several symbols only the first is taken. The tree is
// refilled before the selection so that a newly added symbol can be found in it.
void GriffPreviewHelper::ChooseFromLibrary()
{
    const LWTXStringArray names = ChooseHandleSymbolsFromLibrary();
    if (names.GetSize() == 0)
        return;
    fOwner.RedrawItem(fIds.preview, true);
    fChosenName[0] = 0;
    SetChosenName(names.GetAt(0).c_str());
    RefreshList(-1);
    fList.SelectName(TXString(fChosenName));
    UpdateControlsForNode();
}

// An id below 1 stands for an absent control. The height field, the two radio buttons and the
// anchor are not required.
bool GriffPreviewHelper::IsComplete() const
{
    if (!fOwner.IsSet() || !HasHandleName())
        return false;
    for (int16_t id : {fIds.tree, fIds.label, fIds.preview, fIds.horizontalField, fIds.verticalField,
                       fIds.dimensionPicture, fIds.linkingPicture})
        if (id < 1)
            return false;
    return true;
}

// Needs a unit with a fittings list; the lock box is looked up by the id of the current node.
bool GriffPreviewHelper::HasLockBox() const
{
    UnitFittingsList* fittings = fUnit ? fUnit->GetFittings() : nullptr;
    return fittings && fNode && fittings->GetList().FindLockBox(fNode->GetId()) != nullptr;
}

// Both side columns fold onto the inner edge: 1 and 4 both become 10. Types from 6 upwards pass
// unchanged.
int ToTwoLeafPositionType(int type, bool twoLeaves)
{
    if (!twoLeaves)
        return type;
    switch (type) {
    case 0: case 3: return 9;
    case 1: case 4: return 10;
    case 2: case 5: return 11;
    default: return type;
    }
}

// Keeps the two side columns apart, unlike ToTwoLeafPositionType: 1 becomes 10, but 4 becomes 13.
// Types outside 0 to 5 are returned as they are.
int ToPairedBlindFrontPositionType(int type, bool twoParts)
{
    return twoParts && type >= 0 && type <= 5 ? type + 9 : type;
}

// ---------------------------------------------------------------------------------------------
// The leaves

int DHGriffPreviewHelper::GetHandlePositionType() const
{
    const int type = fFirst.GetSelectedType();
    const FrontNode* node = GetNode();
    return ToTwoLeafPositionType(type, node && node->IsDoorState2());
}

int DrawGriffPreviewHelper::GetHandlePositionType() const { return fDefinition.GetSelectedType(); }

int BlindFrontGriffPreviewHelper::GetHandlePositionType() const
{
    const FrontNode* node = GetNode();
    return ToPairedBlindFrontPositionType(fDefinition.GetSelectedType(), node && node->IsBlindFrontState2());
}

int FEGriffPreviewHelper::GetHandlePositionType() const
{
    const int type = fDefinition.GetSelectedType();
    const FrontNode* node = GetNode();
    const bool twoLeaves = node && (node->IsDoorState2() || node->IsBlindFrontState2());
    // A pair's outer edges (12 to 14) show in the column of 3 to 5, which maps to the meeting stiles: while
    // the definition shows the element's own place, the element keeps it (a library choice moves nothing).
    if (const FrontElement* e = twoLeaves ? node->GetActiveElement() : nullptr) {
        // With an own type of 13 and 4 selected, both share one index and 13 is kept; the mapping
        // below would turn the 4 into 10 and move the handle to the inner edge.
        const int own = e->GetHandlePositionType(0, 0, false, false);
        if (own >= 12 && own <= 14 && HandleIndexOfType(own) == HandleIndexOfType(type))
            return own;
    }
    return ToTwoLeafPositionType(type, twoLeaves);
}

int FEPGriffPreviewHelper::GetHandlePositionType() const { return fDefinition.GetSelectedType(); }

// ---------------------------------------------------------------------------------------------

bool IsNamedSymbol(MCObjectHandle symbol) { return symbol && !Host().Document().GetObjectName(symbol).IsEmpty(); }

// Index -1 means no choice, and a missing second definition counts as having none. A choice in the
// second alone is enough to leave the first untouched.
void ChooseDefaultPosition(HandleDefinition& first, const HandleDefinition* second)
{
    if (first.GetSelectedIndex() == -1 && (!second || second->GetSelectedIndex() == -1))
        first.SelectPosition(1, true);
}
