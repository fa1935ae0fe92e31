/*
 * Keeps the state of the nine positions and turns the choice into bitmaps, control ids, edges and
 * handle types. The selection is not stored: GetSelectedIndex derives it from the states on each
 * call, by GetStripPosition in strip mode and GetLastChosenIndex otherwise, and angle, type and
 * mirroring build on it. Each position carries its own knob and strip flags, which EnterStripMode
 * and LeaveStripMode set alike for all of them. Null positions are passed over.
 */
#include "fronts/builders/HandleDefinition.h"

#include "dialogs/PictureDialogItems.h"
#include "fronts/builders/HandleSymbols.h"
#include "sdk/TXString.h"

namespace {

bool ValidIndex(int index) { return index >= 0 && index < HandleDefinition::kPositionCount; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// HandleGriffPosition

void HandleGriffPosition::SetStripMode(bool on)
{
    // On entering strip mode a chosen position is kVerticalStrip only for the moment:
    // EnterStripMode then gives it the state of its edge, kHorizontalStrip at the top.
    fStrip = on ? 1 : 0;
    fKnob = 0;
    if (IsChosen())
        fState = kVerticalStrip;
}

void HandleGriffPosition::SetKnob(bool knob)
{
    // A chosen knob falls back to kHorizontal. A bar keeps its state, even a strip state, which is
    // why LeaveStripMode clears the states first.
    fKnob = knob ? 1 : 0;
    fStrip = 0;
    if (IsChosen() && knob)
        fState = kHorizontal;
}

void HandleGriffPosition::SetAngle(int angle)
{
    if (angle == 0)
        fState = kHorizontal;
    else if (angle == 90)
        fState = kVertical;
}

void HandleGriffPosition::Click()
{
    if (fKnob)
        fState = fState == kNotChosen ? kHorizontal : kNotChosen;
    else
        fState = fState == kNotChosen ? kHorizontal : fState == kHorizontal ? kVertical : kNotChosen;
}

int16_t HandleGriffPosition::GetBitmap(char letter) const
{
    const bool chosen = IsChosen();
    if (letter == 'G' || letter == 'H' || letter == 'V') {
        // Relies on the order of EBitmap. Bars alternate horizontal and vertical, hence the factor
        // 2: 'V' with a vertical bar gives kBarVerticalG + 4, which is kBarVerticalV. Strip parts
        // keep the unchosen bitmap here.
        const int style = letter == 'G' ? 0 : letter == 'H' ? 1 : 2;
        int16_t id = fBitmaps[kNotChosenG + style];
        if (chosen && fKnob)
            id = fBitmaps[kKnobG + style];
        if (IsHorizontalBar())
            id = fBitmaps[kBarHorizontalG + 2 * style];
        if (IsVerticalBar())
            id = fBitmaps[kBarVerticalG + 2 * style];
        return id;
    }
    if (letter == 'N') {
        if (!chosen)
            return fBitmaps[kNotChosenN];
        if (fKnob)
            return fBitmaps[kKnobN];
        if (IsHorizontalBar())
            return fBitmaps[kBarHorizontalN];
        if (IsVerticalBar())
            return fBitmaps[kBarVerticalN];
        if (fState == kVerticalStrip)
            return fBitmaps[kStripVerticalN];
        if (fState == kHorizontalStrip)
            return fBitmaps[kStripHorizontalN];
        return fBitmaps[kNotChosenN];
    }
    return fBitmaps[kNotChosenG];
}

// ---------------------------------------------------------------------------------------------
// Index and type

int HandleTypeOfIndex(int index)
{
    // The centre, index 8, gets its 6 from the fallback, as does -1, so a caller must test for no
    // selection first.
    static constexpr int kTypes[8] = {0, 7, 3, 4, 5, 8, 2, 1};
    return index >= 0 && index < 8 ? kTypes[index] : 6;
}

int HandleIndexOfType(int type)
{
    // Types 9 to 14 share the pictures of 0 to 5, so the way back is not exact: type 10 gives
    // index 7, which reads as type 1.
    switch (type) {
    case 0: case 9: return 0;
    case 1: case 10: return 7;
    case 2: case 11: return 6;
    case 3: case 12: return 2;
    case 4: case 13: return 3;
    case 5: case 14: return 4;
    case 6: return 8;
    case 7: return 1;
    case 8: return 5;
    default: return -1;
    }
}

int ExpandStrip(int index, int* first, int* second)
{
    // Corners run left to right along the top and bottom, top to bottom along the sides: index 2
    // gives edge 1 with corners 0 and 2.
    int edge = index, a = -1, b = -1;
    switch (index) {
    case 0: case 1: case 2: edge = 1; a = 0; b = 2; break;
    case 3: a = 2; b = 4; break;
    case 4: case 5: case 6: edge = 5; a = 6; b = 4; break;
    case 7: a = 0; b = 6; break;
    default: break;
    }
    if (first)
        *first = a;
    if (second)
        *second = b;
    return edge;
}

int StripState(int index)
{
    if (index == 1 || index == 5)
        return HandleGriffPosition::kHorizontalStrip;
    if (index == 3 || index == 7)
        return HandleGriffPosition::kVerticalStrip;
    return 0;
}

int ExpandStripWithState(int index, int* first, int* second, int* state)
{
    // The state comes from the edge, not the index: corner 2 yields 4 through edge 1, whereas
    // StripState(2) is 0.
    const int edge = ExpandStrip(index, first, second);
    if (state)
        *state = StripState(edge);
    return edge;
}

// ---------------------------------------------------------------------------------------------
// HandleDefinition

HandleGriffPosition* HandleDefinition::GetPosition(int index) const
{
    return ValidIndex(index) ? fPositions[size_t(index)].get() : nullptr;
}

void HandleDefinition::SetPosition(int index, std::unique_ptr<HandleGriffPosition> position)
{
    // Destroys the position it replaces; with an invalid index the new one is destroyed instead.
    if (ValidIndex(index))
        fPositions[size_t(index)] = std::move(position);
}

void HandleDefinition::SelectPosition(int index, bool on)
{
    // An index out of range leaves the selection alone, while -1 passes and clears it.
    if (index != -1 && !ValidIndex(index))
        return;
    ClearAll();
    if (HandleGriffPosition* p = GetPosition(index))
        p->SetChosen(on);
}

void HandleDefinition::TogglePosition(int index, int32_t newState)
{
    if (HandleGriffPosition* p = GetPosition(index))
        p->Toggle(newState);
}

void HandleDefinition::ClickPosition(int index)
{
    if (HandleGriffPosition* p = GetPosition(index))
        p->Click();
}

void HandleDefinition::SetAngle(int angle)
{
    if (HandleGriffPosition* p = GetPosition(GetSelectedIndex()))
        p->SetAngle(angle);
}

void HandleDefinition::ClearAll()
{
    for (auto& p : fPositions)
        if (p)
            p->SetState(HandleGriffPosition::kNotChosen);
}

bool HandleDefinition::IsStripMode() const
{
    // Position 0 stands for all nine; without it the answer is false.
    const HandleGriffPosition* first = GetPosition(0);
    return first && first->GetStripFlag();
}

bool HandleDefinition::HasSelection() const { return GetLastChosenIndex() != -1; }

bool HandleDefinition::IsPositionChosen(int index) const
{
    const HandleGriffPosition* p = GetPosition(index);
    return p && p->IsChosen();
}

int HandleDefinition::GetLastChosenIndex() const
{
    for (int i = kPositionCount - 1; i >= 0; --i)
        if (IsPositionChosen(i))
            return i;
    return -1;
}

int HandleDefinition::GetStripPosition() const
{
    // Middles are asked before corners because a top strip chooses 0, 1 and 2, and its last index
    // is a corner. The last match wins, so right (3) beats left (7), then bottom, then top.
    int edge = -1;
    for (int i : {1, 5, 7, 3})
        if (IsPositionChosen(i))
            edge = i;
    if (edge != -1)
        return edge;
    switch (GetLastChosenIndex()) {
    case 0: case 2: case 8: return 1;
    case 4: case 6: return 5;
    default: return -1;
    }
}

int HandleDefinition::GetSelectedIndex() const { return IsStripMode() ? GetStripPosition() : GetLastChosenIndex(); }

int HandleDefinition::GetSelectedType() const { return HandleTypeOfIndex(GetSelectedIndex()); }

int HandleDefinition::GetSelectedControlId() const
{
    const HandleGriffPosition* p = GetPosition(GetLastChosenIndex());
    return p ? p->GetControlId() : -1;
}

void HandleDefinition::GetStripControls(int* firstCorner, int* edge, int* secondCorner) const
{
    int a = -1, e = -1, b = -1;
    // Only a chosen middle counts here: a lone corner leaves all three at -1, although
    // GetStripPosition would find it an edge.
    int chosen = -1;
    for (int i : {1, 5, 7, 3})
        if (IsPositionChosen(i))
            chosen = i;
    if (chosen != -1) {
        e = GetPosition(chosen)->GetControlId();
        int first = -1, second = -1;
        ExpandStrip(chosen, &first, &second);
        if (const HandleGriffPosition* p = GetPosition(first))
            a = p->GetControlId();
        if (const HandleGriffPosition* p = GetPosition(second))
            b = p->GetControlId();
    }
    if (firstCorner)
        *firstCorner = a;
    if (edge)
        *edge = e;
    if (secondCorner)
        *secondCorner = b;
}

int HandleDefinition::GetAngle() const
{
    const HandleGriffPosition* p = GetPosition(GetSelectedIndex());
    return p ? p->GetAngle() : 0;
}

int16_t HandleDefinition::GetPositionBitmap(char letter, int index) const
{
    const HandleGriffPosition* p = GetPosition(index);
    return p ? p->GetBitmap(letter) : 0;
}

void HandleDefinition::SelectByType(int type)
{
    // Cleared first, so that a type without a picture leaves nothing chosen.
    ClearAll();
    const int index = HandleIndexOfType(type);
    if (index != -1)
        SelectPosition(index, true);
}

void HandleDefinition::MirrorWith(const int (&pairs)[3][2])
{
    // Nothing chosen stays nothing chosen (the type would read as the centre).
    if (GetSelectedIndex() == -1)
        return;
    int type = GetSelectedType();
    // Read before SelectByType, which makes the new choice horizontal; SetAngle then turns a
    // vertical bar back.
    const int angle = GetAngle();
    // Without the first break the second test would swap the type straight back. Mirrored left to
    // right, type 0 (top-left) becomes 3, which is index 2, top-right. A type in no pair, such as
    // the centre, stays.
    for (const auto& pair : pairs) {
        if (type == pair[0]) {
            type = pair[1];
            break;
        }
        if (type == pair[1]) {
            type = pair[0];
            break;
        }
    }
    SelectByType(type);
    SetAngle(angle);
}

void HandleDefinition::MirrorLeftRight()
{
    static constexpr int kPairs[3][2] = {{0, 3}, {1, 4}, {2, 5}};
    MirrorWith(kPairs);
}

void HandleDefinition::MirrorTopBottom()
{
    static constexpr int kPairs[3][2] = {{0, 2}, {3, 5}, {7, 8}};
    MirrorWith(kPairs);
}

void HandleDefinition::RedrawStrip(int index, PictureItemOwner& owner) const
{
    // For -1 all three lookups are null and nothing is redrawn.
    int first = -1, second = -1;
    const int edge = ExpandStrip(index, &first, &second);
    for (int i : {edge, first, second})
        if (const HandleGriffPosition* p = GetPosition(i))
            owner.RedrawItem(p->GetControlId(), true);
}

void HandleDefinition::RedrawSelection(PictureItemOwner& owner) const { RedrawStrip(GetSelectedIndex(), owner); }

void HandleDefinition::EnterStripMode(bool on, PictureItemOwner& owner)
{
    for (auto& p : fPositions)
        if (p)
            p->SetStripMode(on);
    if (!on)
        return;
    const int strip = GetStripPosition();
    if (strip == -1)
        return;
    // Spreads the choice over the whole edge: with corner 2 chosen, strip is 1 and positions 1, 0
    // and 2 all become kHorizontalStrip.
    int first = -1, second = -1, state = 0;
    const int edge = ExpandStripWithState(strip, &first, &second, &state);
    for (int i : {edge, first, second})
        if (HandleGriffPosition* p = GetPosition(i))
            p->SetState(state);
    RedrawStrip(edge, owner);
}

void HandleDefinition::LeaveStripMode(bool knob, PictureItemOwner& owner)
{
    // Must be read before the loop below, since SetKnob clears the flag that IsStripMode looks at.
    const int strip = IsStripMode() ? GetStripPosition() : -1;
    if (strip != -1) {
        RedrawStrip(strip, owner);
        ClearAll();
        // The middle of the former strip becomes the only chosen position, so a selection survives
        // the change of handle.
        if (HandleGriffPosition* p = GetPosition(ExpandStrip(strip, nullptr, nullptr))) {
            p->SetKnob(knob);
            p->SetState(HandleGriffPosition::kHorizontal);
        }
    }
    for (auto& p : fPositions)
        if (p)
            p->SetKnob(knob);
}

void HandleDefinition::ApplyHandleShape(const SymbolExtent& extent, PictureItemOwner& owner)
{
    if (extent.IsFlat())
        EnterStripMode(true, owner);
    else
        LeaveStripMode(extent.IsSquareInXZ(), owner);
}

void HandleDefinition::ApplyHandleName(const TXString& name, PictureItemOwner& owner)
{
    // Does not enter strip mode: the name decides only between knob and bar.
    LeaveStripMode(SymbolExtent(name).IsSquareInXZ(), owner);
}
