/*
 * Moves the frame page's settings between the controls and preset files, either the fill (panel,
 * muntins, groove) or the frame (widths, profiles, type), as fFill decides. SetTab has to come
 * first, because reading and writing go through the owner interface found there and do nothing
 * without it. Plain values sit in the owner's FrameTabValues, while thicknesses and construction
 * groups are held by its views. Both halves also carry the section names of the preview, and a
 * read ends by refreshing the frame mode. A value missing from the file mostly falls back to what
 * the page holds. The help texts at the end stand apart from this path.
 */
#include "unitdialogs/frontpanels/FrameTabPresets.h"

#include <cmath>
#include <limits>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/TabbedDialog.h"
#include "frame/FrameTexture.h"
#include "frame/RahmenVorschauHelper.h"

namespace {

using View = FrameTabPresetOwner::View;

// The four profile keys live in the frame string table, the others in the preset key table.
// Reading and writing both go through here, so moving an id to the other table changes the key on
// both sides and may leave existing presets unread.
TXString Key(int16_t id)
{
    switch (id) {
        case kKeyOuterProfileWidth:
        case kKeyOuterProfileHeight:
        case kKeyInnerProfileWidth:
        case kKeyInnerProfileHeight: return LoadFrameString(id);
        default: return GetPresetKeyString(id);
    }
}

// An absent or empty key keeps the page's value on every page: an older or partial profile must not
// zero the frame's widths and thickness (0 would then reach the unit's material set).
double Length(LWFileReader& r, int16_t key, double current) { return r.GetDimensionDefault(Key(key), current); }

// Counts are stored as lengths; a huge or broken value must not wrap the element's 16-bit count.
int16_t Count(LWFileReader& r, int16_t key, int16_t current)
{
    // The current count serves as default and comes back unchanged, since a double holds every
    // 16-bit integer exactly. NaN must be caught before the clamp: it compares false with both
    // limits and would reach the cast.
    const double value = r.GetDimensionDefault(Key(key), current);
    if (!std::isfinite(value))
        return current;
    const double lo = std::numeric_limits<int16_t>::min(), hi = std::numeric_limits<int16_t>::max();
    // Clamping comes before the cast because converting an out-of-range double to an integer is
    // undefined. So 40000 gives 32767, and 2.9 gives 2.
    return int16_t(std::trunc(value < lo ? lo : value > hi ? hi : value));
}

// Anything but the three capitals becomes 'V', including 0 and lower-case letters.
char FrameLetter(char c) { return c == 'G' || c == 'H' || c == 'V' ? c : 'V'; }

}  // namespace

const int16_t kFrameSectionNameKeys[8] = {19077, 19074, 19075, 19076, 19029, 23157, 23158, 23159};

// Every front other than the drawer shares the door's kinds. The tables are static, so callers may
// keep the reference.
const FrameTabPartKinds& PartKindsOf(FrameTabFront front)
{
    static const FrameTabPartKinds kDoor{13, 14, 15, 33, {8225, 8192}};
    static const FrameTabPartKinds kDrawer{46, 47, 44, 45, {7694, 7692}};
    return front == FrameTabFront::kDrawer ? kDrawer : kDoor;
}

void FrameTabPreset::SetTab(DialogTab* tab)
{
    // The cast goes sideways, from the tab to an interface the same object may also implement, so
    // it needs the run-time check. A tab without that interface leaves fFrameOwner null.
    CDialogTabPreset::SetTab(tab);
    fFrameOwner = dynamic_cast<FrameTabPresetOwner*>(tab);
}

// The folder depends on fFill alone and not on the front, so a door page and a drawer page ask for
// the same one.
TXString FrameTabPreset::GetFolder() { return GetNameString(fFill ? kFillFolder : kFrameFolder); }

void FrameTabPreset::ReadValues(LWFileReader& reader)
{
    if (!fFrameOwner)
        return;
    if (fFill)
        ReadFill(reader);
    else
        ReadFrame(reader);
    ReadSectionNames(reader);
    // Comes last so that the refresh sees both the values and the section names of the preset.
    fFrameOwner->RefreshFrameMode();
}

void FrameTabPreset::WriteValues(LWFileWriter& writer)
{
    if (!fFrameOwner)
        return;
    if (fFill)
        WriteFill(writer);
    else
        WriteFrame(writer);
    if (RahmenVorschauHelper* preview = fFrameOwner->GetFramePreview())
        preview->WriteToPreset(writer);
}

// Writes straight into the owner's values through the reference, so there is no way back to the
// old state once reading has begun.
void FrameTabPreset::ReadFill(LWFileReader& r)
{
    FrameTabPresetOwner& o = *fFrameOwner;
    FrameTabValues& v = o.GetFrameValues();
    v.muntins = r.GetBoolDefault(Key(kKeyMuntins), v.muntins);
    v.horizontalMuntins = Count(r, kKeyHorizontalMuntins, v.horizontalMuntins);
    v.verticalMuntins = Count(r, kKeyVerticalMuntins, v.verticalMuntins);
    v.profileOffset = Length(r, kFillProfileOffsetKey, v.profileOffset);
    v.profileHeight1 = Length(r, kFillProfileHeight1Key, v.profileHeight1);
    v.profileHeight2 = Length(r, kFillProfileHeight2Key, v.profileHeight2);
    v.profileWidth = Length(r, kFillProfileWidthKey, v.profileWidth);
    v.grooveDepth = Length(r, kKeyGrooveDepth, v.grooveDepth);
    v.muntinWidth = Length(r, kKeyMuntinWidth, v.muntinWidth);
    // The thickness is kept by the view and not in FrameTabValues, hence the view supplies the
    // fallback.
    o.SetViewThickness(View::kMuntinView, Length(r, kKeyMuntinThickness, o.ReadViewThickness(View::kMuntinView)));
    v.panelOffset = Length(r, kKeyPanelOffset, v.panelOffset);
    v.panel = r.GetBoolDefault(Key(kKeyPanel), v.panel);
    const FrameTabPartKinds& kinds = PartKindsOf(fFront);
    // The groups have to be set before the panel thickness below, which may be taken from the
    // board of the panel's new group.
    ReadGroup(r, View::kPanelView, kKeyPanelGroup, kKeyPanelGroupName, kinds.panel);
    ReadGroup(r, View::kMuntinView, kKeyMuntinGroup, kKeyMuntinGroupName, kinds.muntins);
    // A preset that names no panel thickness cuts the panel from the board its group names: the page's
    // value may be a plain door's, of the door board.
    const double panel = Length(r, kKeyPanelThickness, 0);
    // With the key absent, panel is 0 and the group's board decides: a board of 8 gives 8, while a
    // stored 6 stays 6. A stored zero or negative value also takes the board.
    o.SetViewThickness(View::kPanelView, panel > 0 ? panel : o.GroupBoardThickness(View::kPanelView));
}

void FrameTabPreset::ReadFrame(LWFileReader& r)
{
    FrameTabPresetOwner& o = *fFrameOwner;
    FrameTabValues& v = o.GetFrameValues();
    v.outerProfileWidth = Length(r, kKeyOuterProfileWidth, v.outerProfileWidth);
    v.outerProfileHeight = Length(r, kKeyOuterProfileHeight, v.outerProfileHeight);
    v.innerProfileWidth = Length(r, kKeyInnerProfileWidth, v.innerProfileWidth);
    v.innerProfileHeight = Length(r, kKeyInnerProfileHeight, v.innerProfileHeight);
    v.stileWidth = Length(r, kKeyStileWidth, v.stileWidth);
    v.railWidth = Length(r, kKeyRailWidth, v.railWidth);
    // One key serves both views. A stored 20 sets stile and rail to 20; without the key each view
    // falls back to its own thickness.
    o.SetViewThickness(View::kStileView, Length(r, kKeyFrameThickness, o.ReadViewThickness(View::kStileView)));
    o.SetViewThickness(View::kRailView, Length(r, kKeyFrameThickness, o.ReadViewThickness(View::kRailView)));
    v.addToLength = Length(r, kKeyAddToLength, v.addToLength);
    // The door and blind front take 'V' for a missing type, the drawer keeps its own.
    const char fallback = fFront == FrameTabFront::kDrawer ? v.frameType : char(0);
    // FrameLetter turns the 0 fallback into 'V'. It also checks the letter from the file, so an
    // unknown one becomes 'V' on the drawer page too.
    v.frameType = FrameLetter(r.GetCharDefault(Key(kKeyFrameType), fallback));
    // The flags are numbers in the page but booleans in the file, so any non-zero flag comes out
    // of a read as 1.
    v.stileFlag = r.GetBoolDefault(Key(kKeyStileFlag), v.stileFlag != 0) ? 1 : 0;
    v.railFlag = r.GetBoolDefault(Key(kKeyRailFlag), v.railFlag != 0) ? 1 : 0;
    const FrameTabPartKinds& kinds = PartKindsOf(fFront);
    ReadGroup(r, View::kRailView, kKeyRailGroup, kKeyRailGroupName, kinds.rails);
    ReadGroup(r, View::kStileView, kKeyStileGroup, kKeyStileGroupName, kinds.stiles);
    // Redrawn only after type and flags are stored, so the pictures are not drawn from the
    // previous preset's state.
    for (int16_t picture : kinds.framePictures)
        o.RedrawPicture(picture);
}

void FrameTabPreset::ReadGroup(LWFileReader& r, View view, int16_t idKey, int16_t nameKey, int32_t partKind)
{
    const ConstructionGroupRef current = fFrameOwner->GetViewGroup(view);
    const int16_t read = r.GetShortDefault(Key(idKey), int16_t(current.GetId()));
    // Only the user-named mark is taken over from the file; any other number gives way to the kind
    // of this page. A group saved by the door page as 13 thus becomes the matching drawer kind
    // when the drawer page reads it. With no id in the file, the current group decides whether it
    // stays user-named.
    const int32_t id = read == ConstructionGroupRef::kUserNamed ? int32_t(read) : partKind;
    const TXString fallback = fFront == FrameTabFront::kDrawer ? current.GetName() : TXString();
    const TXString name = r.GetTextDefault(Key(nameKey), fallback);
    // A fixed kind takes its table name; only a user-named group keeps the file's name.
    fFrameOwner->SetViewGroup(view, ConstructionGroupRef(id, id == ConstructionGroupRef::kUserNamed ? name : TXString(),
                                                         false));
}

void FrameTabPreset::ReadSectionNames(LWFileReader& r)
{
    if (RahmenVorschauHelper* preview = fFrameOwner->GetFramePreview())
        preview->ReadFromPreset(r);
}

// Must use the same keys as ReadFill. The muntin counts are written as dimensions, which is why
// Count has to bring them back to whole numbers.
void FrameTabPreset::WriteFill(LWFileWriter& w)
{
    FrameTabPresetOwner& o = *fFrameOwner;
    const FrameTabValues& v = o.GetFrameValues();
    w.WriteBool(Key(kKeyMuntins), v.muntins);
    w.WriteDimension(Key(kKeyHorizontalMuntins), v.horizontalMuntins);
    w.WriteDimension(Key(kKeyVerticalMuntins), v.verticalMuntins);
    w.WriteDimension(Key(kFillProfileOffsetKey), v.profileOffset);
    w.WriteDimension(Key(kFillProfileHeight1Key), v.profileHeight1);
    w.WriteDimension(Key(kFillProfileHeight2Key), v.profileHeight2);
    w.WriteDimension(Key(kFillProfileWidthKey), v.profileWidth);
    w.WriteDimension(Key(kKeyGrooveDepth), v.grooveDepth);
    w.WriteDimension(Key(kKeyMuntinWidth), v.muntinWidth);
    w.WriteDimension(Key(kKeyMuntinThickness), o.ReadViewThickness(View::kMuntinView));
    w.WriteDimension(Key(kKeyPanelThickness), o.ReadViewThickness(View::kPanelView));
    w.WriteDimension(Key(kKeyPanelOffset), v.panelOffset);
    w.WriteBool(Key(kKeyPanel), v.panel);
    WriteGroup(w, View::kPanelView, kKeyPanelGroup, kKeyPanelGroupName);
    WriteGroup(w, View::kMuntinView, kKeyMuntinGroup, kKeyMuntinGroupName);
}

void FrameTabPreset::WriteFrame(LWFileWriter& w)
{
    FrameTabPresetOwner& o = *fFrameOwner;
    FrameTabValues& v = o.GetFrameValues();
    w.WriteDimension(Key(kKeyOuterProfileWidth), v.outerProfileWidth);
    w.WriteDimension(Key(kKeyOuterProfileHeight), v.outerProfileHeight);
    w.WriteDimension(Key(kKeyInnerProfileWidth), v.innerProfileWidth);
    w.WriteDimension(Key(kKeyInnerProfileHeight), v.innerProfileHeight);
    w.WriteDimension(Key(kKeyStileWidth), v.stileWidth);
    w.WriteDimension(Key(kKeyRailWidth), v.railWidth);
    // Only the stile view's thickness is stored, and ReadFrame hands it to the rail view as well.
    w.WriteDimension(Key(kKeyFrameThickness), o.ReadViewThickness(View::kStileView));
    w.WriteDimension(Key(kKeyAddToLength), v.addToLength);
    w.WriteCharValue(Key(kKeyFrameType), FrameLetter(v.frameType));
    // Changes the page's own flag and not just the file, which is why v is not const here.
    if (v.stileFlag != 0)
        v.stileFlag = 1;
    w.WriteBool(Key(kKeyStileFlag), v.stileFlag != 0);
    w.WriteBool(Key(kKeyRailFlag), v.railFlag != 0);
    WriteGroup(w, View::kRailView, kKeyRailGroup, kKeyRailGroupName);
    WriteGroup(w, View::kStileView, kKeyStileGroup, kKeyStileGroupName);
}

void FrameTabPreset::WriteGroup(LWFileWriter& w, View view, int16_t idKey, int16_t nameKey)
{
    const ConstructionGroupRef group = fFrameOwner->GetViewGroup(view);
    // The group's real number is written, though ReadGroup only asks whether it is the user-named
    // one.
    w.WriteInt(Key(idKey), int(group.GetId()));
    // A fixed kind is known by its number; only a user-named group needs its name.
    if (group.IsUserNamed())
        w.WriteText(Key(nameKey), group.GetName());
}

namespace {
// Pairs each help key with the number of its text. Keys are unique here, and new entries should
// keep them so, since they become dictionary keys.
const std::pair<const char*, int16_t> kPreviewHelp[] = {
    {"rahmenMopsenHLP", 1539}, {"aufteilungPreviewHLP", 1560}, {"querschnittPreviewHLP", 1551},
    {"querschnittHorPreviewHLP", 1558}, {"mittelFriesPreviewHLP", 1562}, {"fuellungPreviewHLP", 1552},
    {"altFuellungPreviewHLP", 1527}, {"glasleisteVPreviewHLP", 1537}, {"glasleisteHPreviewHLP", 1536},
    {"aufteilungNameHLP", 1561}, {"querschnittNameHLP", 1543}, {"querschnittHorNameHLP", 1559},
    {"mittelFriesNameHLP", 1563}, {"fuellungNameHLP", 1544}, {"altFuellungNameHLP", 1540},
    {"glasleisteVNameHLP", 1542}, {"glasleisteHNameHLP", 1541}, {"friesLaengsBaugruppeHLP", 1529},
    {"friesQuerBaugruppeHLP", 1530}, {"mittelFriesBaugruppeHLP", 1564}, {"fuellungsBaugruppeHLP", 1531},
    {"altFuellungsBaugruppeHLP", 1528}, {"glasleisteVBaugruppeHLP", 1533}, {"glasleisteHBaugruppeHLP", 1532},
    {"rahmenKlassischRadioHLP", 1538}, {"rahmenPIORadioHLP", 1535},
};
}  // namespace

// Builds a fresh dictionary on each call and returns it by value, so a caller can alter its copy
// without touching the table.
LWDictionary<TXString, short> FrameSectionHelpTexts()
{
    LWDictionary<TXString, short> help;
    for (const auto& [key, text] : kPreviewHelp)
        help.Add(TXString(key), text);
    return help;
}
