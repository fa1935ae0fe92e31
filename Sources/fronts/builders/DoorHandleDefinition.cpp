/*
 * Keeps the chosen handles of two door leaves in step and turns hot-spot clicks into selection
 * changes and redraws. The positions have to exist first; PairHandleDefinitions makes them for
 * both leaves and links the two. A click goes through OnPositionClicked to the single or the strip
 * path: the old choice is redrawn, cleared if another place was clicked, the new one set, and then
 * the dimension picture and the controls are refreshed. Selecting, clicking and turning act on
 * this leaf first and then on the partner through its Local variant, which does not call back.
 */
#include "fronts/builders/DoorHandleDefinition.h"

#include <memory>

namespace {

// Index 0 to 8: top left, top, top right, right, bottom right, bottom, bottom left, left, centre.
const HandlePositionPictures kDoorPictures[HandleDefinition::kPositionCount] = {
    {{2012, 2013, 2099, 2101}, {2014, 2015, 2102, 2103}, {2016, 2017, 2104, 2107}, {2018, 2019, 2108, 2109},
     {31272, 31273}, {2431, 2433, 2432}},
    {{2054, 2055, 2144, 2145}, {2054, 2055, 2144, 2145}, {2054, 2055, 2144, 2145}, {2056, 2060, 2146, 2147},
     {31282, 31282}, {2428, 2430, 2429}},
    {{2020, 2021, 2110, 2111}, {2022, 2023, 2112, 2113}, {2024, 2025, 2114, 2115}, {2026, 2027, 2116, 2117},
     {31274, 31275}, {2431, 2433, 2432}},
    {{2049, 2051, 2140, 2141}, {2049, 2051, 2140, 2141}, {2049, 2051, 2140, 2141}, {2052, 2053, 2142, 2143},
     {31281, 31281}, {2428, 2430, 2429}},
    {{2028, 2029, 2118, 2119}, {2030, 2031, 2120, 2121}, {2032, 2033, 2122, 2123}, {2034, 2035, 2124, 2125},
     {31288, 31277}, {2434, 2436, 2435}},
    {{2064, 2065, 2148, 2149}, {2064, 2065, 2148, 2149}, {2064, 2065, 2148, 2149}, {2066, 2068, 2150, 2151},
     {31283, 31283}, {2428, 2430, 2429}},
    {{2036, 2037, 2126, 2127}, {2038, 2039, 2128, 2129}, {2040, 2041, 2130, 2131}, {2042, 2043, 2132, 2134},
     {31278, 31279}, {2434, 2436, 2435}},
    {{2044, 2045, 2135, 2137}, {2044, 2045, 2135, 2137}, {2044, 2045, 2135, 2137}, {2046, 2047, 2138, 2139},
     {31280, 31280}, {2428, 2430, 2429}},
    {{2069, 2070, 2152, 2153}, {2069, 2070, 2152, 2153}, {2069, 2070, 2152, 2153}, {2069, 2070, 2152, 2153},
     {2069, 2069}, {2428, 2430, 2429}},
};

}  // namespace

// In the index order of kDoorPictures, because CreateDoorPositions pairs the two by index. A leaf
// 2 id is the leaf 1 id of the same index plus one.
const std::array<int16_t, HandleDefinition::kPositionCount> kDoorLeaf1HotSpots = {7467, 7473, 7480, 7478, 7482,
                                                                                  7484, 7469, 7465, 7471};
const std::array<int16_t, HandleDefinition::kPositionCount> kDoorLeaf2HotSpots = {7468, 7474, 7481, 7479, 7483,
                                                                                  7485, 7470, 7466, 7472};

std::array<int16_t, HandleGriffPosition::kBitmapCount> HandleBitmapsOf(const HandlePositionPictures& p)
{
    using P = HandleGriffPosition;
    // Value-initialised, so a slot that gets no picture below holds 0.
    std::array<int16_t, P::kBitmapCount> ids{};
    const std::array<int16_t, 4>* letters[4] = {&p.g, &p.h, &p.v, &p.n};
    // The arithmetic relies on the enumerators running G, H, V, N, with the bar entries two apart
    // per letter. For V (style 2), row[2] goes to kBarHorizontalG + 4 and row[3] to kBarVerticalG
    // + 4.
    for (int style = 0; style < 4; ++style) {
        const std::array<int16_t, 4>& row = *letters[style];
        ids[size_t(P::kNotChosenG + style)] = row[0];
        ids[size_t(P::kKnobG + style)] = row[1];
        ids[size_t(P::kBarHorizontalG + 2 * style)] = row[2];
        ids[size_t(P::kBarVerticalG + 2 * style)] = row[3];
    }
    ids[P::kStripVerticalN] = p.strips[0];
    ids[P::kStripHorizontalN] = p.strips[1];
    return ids;
}

int16_t DimensionedGriffPosition::GetPreviewBitmap() const
{
    if (IsVerticalBar())
        return fDiagrams[2];
    if (IsHorizontalBar())
        return fDiagrams[1];
    return fDiagrams[0];
}

// Its own inverse: mirroring twice gives the index back. 1, 5 and 8 lie on the axis and stay, and
// so does -1, so "nothing selected" passes through unchanged.
int MirrorHandleIndex(int index)
{
    switch (index) {
    case 0: return 2;
    case 2: return 0;
    case 3: return 7;
    case 7: return 3;
    case 4: return 6;
    case 6: return 4;
    default: return index;
    }
}

// ---------------------------------------------------------------------------------------------

void MirroredHandleDefinition::CreateDoorPositions(const std::array<int16_t, kPositionCount>& hotSpots)
{
    for (int i = 0; i < kPositionCount; ++i) {
        auto p = std::make_unique<DimensionedGriffPosition>(hotSpots[size_t(i)], kDoorPictures[i].diagrams);
        p->SetBitmaps(HandleBitmapsOf(kDoorPictures[i]));
        SetPosition(i, std::move(p));
    }
}

// The partner is called through the Local variant; the virtual one would call back here without
// end, since the leaves point at each other.
void MirroredHandleDefinition::SelectPosition(int index, bool on)
{
    HandleDefinition::SelectPosition(index, on);
    if (fPartner)
        fPartner->SelectPositionLocal(MirrorHandleIndex(index), on);
}

void MirroredHandleDefinition::ClickPosition(int index)
{
    HandleDefinition::ClickPosition(index);
    if (fPartner)
        fPartner->ClickPositionLocal(MirrorHandleIndex(index));
}

void MirroredHandleDefinition::SetAngleLocal(int angle)
{
    HandleGriffPosition* p = GetPosition(GetSelectedIndex());
    if (!p)
        return;
    if (angle == 0)
        p->SetState(HandleGriffPosition::kHorizontal);
    else if (angle == 90)
        p->SetState(HandleGriffPosition::kVertical);
}

// The partner turns its own selected position, not a mirrored index, so this relies on both
// selections being in step. Without a selection here the partner is left alone too.
void MirroredHandleDefinition::SetAngle(int angle)
{
    if (GetSelectedIndex() == -1)
        return;
    SetAngleLocal(angle);
    if (fPartner)
        fPartner->SetAngleLocal(angle);
}

int16_t MirroredHandleDefinition::GetPreviewBitmap() const
{
    const HandleGriffPosition* p = GetPosition(GetSelectedIndex());
    return p ? p->GetPreviewBitmap() : kNoSelectionDiagram;
}

void MirroredHandleDefinition::RedrawSelected(HandleClickTarget& target) const
{
    const int id = GetSelectedControlId();
    if (id != -1)
        target.RedrawHandleItem(id);
}

// ExpandStrip gives the edge and its two neighbours; an entry left at -1 has no position and is
// passed over.
void MirroredHandleDefinition::RedrawEdge(int index, HandleClickTarget& target) const
{
    int first = -1, second = -1;
    const int edge = ExpandStrip(index, &first, &second);
    for (int i : {edge, first, second})
        if (const HandleGriffPosition* p = GetPosition(i))
            target.RedrawHandleItem(p->GetControlId());
}

void MirroredHandleDefinition::RedrawSelectedEdge(HandleClickTarget& target) const
{
    if (GetSelectedIndex() != -1)
        RedrawEdge(GetSelectedIndex(), target);
}

void MirroredHandleDefinition::OnPositionClicked(int controlId, int index, HandleClickTarget& target)
{
    if (IsStripMode())
        OnPositionClickedStrip(controlId, index, target);
    else
        OnPositionClickedSingle(controlId, index, target);
}

void MirroredHandleDefinition::OnPositionClickedSingle(int controlId, int index, HandleClickTarget& target)
{
    // The old positions are redrawn before the selection changes, because RedrawSelected finds its
    // control through the current selection.
    RedrawSelected(target);
    if (fPartner)
        fPartner->RedrawSelected(target);
    // A click on the position already chosen skips the clearing and goes straight to
    // ClickPosition. With 0 chosen and 3 clicked, 0 is switched off here and 2 on the partner;
    // then 3 and the partner's 7 are clicked.
    if (index != GetSelectedIndex()) {
        if (GetSelectedIndex() != -1)
            SelectPosition(GetSelectedIndex(), false);
        if (fPartner && fPartner->GetSelectedIndex() != -1)
            fPartner->SelectPosition(fPartner->GetSelectedIndex(), false);
    }
    ClickPosition(index);
    target.RedrawHandleItem(controlId);
    if (fPartner)
        fPartner->RedrawSelected(target);
    target.RedrawHandleItem(kDimensionPicture);
    target.UpdateHandleControls();
}

void MirroredHandleDefinition::ClearEdge(int index)
{
    int first = -1, second = -1;
    const int edge = ExpandStrip(index, &first, &second);
    for (int i : {edge, first, second})
        if (i != -1)
            SelectPosition(i, false);
}

void MirroredHandleDefinition::OnPositionClickedStrip(int controlId, int index, HandleClickTarget& target)
{
    // The centre has no edge to carry a strip, so the click ends before anything is redrawn or
    // cleared.
    if (index == 8)
        return;
    RedrawSelectedEdge(target);
    if (fPartner)
        fPartner->RedrawSelectedEdge(target);
    // The selection is reduced to its edge before the comparison, so that a click on the edge
    // already chosen toggles it instead of clearing it first.
    const int edge = ExpandStrip(GetSelectedIndex(), nullptr, nullptr);
    if (index != edge) {
        if (GetSelectedIndex() != -1)
            ClearEdge(GetSelectedIndex());
        if (fPartner && fPartner->GetSelectedIndex() != -1)
            fPartner->ClearEdge(fPartner->GetSelectedIndex());
    }
    ToggleEdge(index, target);
    target.RedrawHandleItem(controlId);
    if (fPartner && fPartner->GetSelectedIndex() != -1)
        fPartner->RedrawSelectedEdge(target);
    target.RedrawHandleItem(kDimensionPicture);
    target.UpdateHandleControls();
}

void MirroredHandleDefinition::ToggleEdgeLocal(int index)
{
    int first = -1, second = -1, state = 0;
    // One state is worked out for the whole edge before a position is touched, so the edge and its
    // neighbours cannot drift apart while they are toggled.
    const int edge = ExpandStripWithState(index, &first, &second, &state);
    for (int i : {edge, first, second})
        if (i != -1)
            TogglePosition(i, state);
}

// Redraws this leaf's edge only; the partner's mirrored edge is toggled here and redrawn by
// OnPositionClickedStrip afterwards.
void MirroredHandleDefinition::ToggleEdge(int index, HandleClickTarget& target)
{
    ToggleEdgeLocal(index);
    RedrawEdge(index, target);
    if (fPartner)
        fPartner->ToggleEdgeLocal(MirrorHandleIndex(index));
}

// ---------------------------------------------------------------------------------------------

void DoorHandleDefinition::SnapToHingeSide(int side)
{
    int index = GetSelectedIndex();
    if (index == -1) {
        SelectPosition(-1, false);
        return;
    }
    // The row is kept and only the column changes: for side 1, top 1 goes to 2, centre 8 to 3 and
    // bottom 5 to 4, while 2, 3 and 4 stay. Other values of side leave the index as it is.
    if (side == 1) {
        switch (index) {
        case 0: case 1: index = 2; break;
        case 5: case 6: index = 4; break;
        case 7: case 8: index = 3; break;
        default: break;
        }
    } else if (side == 2) {
        switch (index) {
        case 1: case 2: index = 0; break;
        case 3: case 8: index = 7; break;
        case 4: case 5: index = 6; break;
        default: break;
        }
    }
    ClearAll();
    SelectPosition(index, true);
}

void DoorHandleDefinition::ToggleRotation()
{
    const HandleGriffPosition* p = GetPosition(GetSelectedIndex());
    if (!p)
        return;
    // Whatever is not a vertical bar is turned to 90, a knob as well as a horizontal bar.
    SetAngle(p->IsVerticalBar() ? 0 : 90);
}

// The links are plain pointers and neither leaf owns the other, so both must live as long as
// either is used.
void PairHandleDefinitions(MirroredHandleDefinition& leaf1, MirroredHandleDefinition& leaf2)
{
    leaf1.CreatePositions();
    leaf2.CreatePositions();
    leaf1.SetPartner(&leaf2);
    leaf2.SetPartner(&leaf1);
}
