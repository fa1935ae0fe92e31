/*
 * Runs the dialog in which a frame's partition, profiles, panels and beads are picked from library
 * thumbnails, and stores such choices as frame sets in the favourites folder. The constructor
 * builds the resource lists, CreateLayout the popups that point to them, and InitItems fills and
 * preselects those popups. After that DispatchEvent keeps names and popups in step: ReadSelections
 * copies from the popups to the name members, SelectCurrentValues the other way. A chosen
 * partition or frame set replaces the names in one go. OnOK imports the chosen symbols and leaves
 * their document names in the members.
 */
#include "frame/RahmenMopsenDialogLW.h"

#include "core/files/FileOperations.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/Preset.h"
#include "hostobjects/objects/ImportedSymbol.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostResources.h"

namespace {

constexpr int16_t kNameFrameSets = 20788;  // name list: the favourites folder of frame sets
constexpr int16_t kCtlNoPartition = 23450;
constexpr int16_t kCtlNoStiles = 23451;
constexpr int16_t kCtlNoRails = 23452;
constexpr int16_t kCtlNoFramePanel = 23453;
constexpr int16_t kCtlNoAltFramePanel = 23454;
constexpr int16_t kCtlNoFrontBead = 23455;
constexpr int16_t kCtlNoBackBead = 23456;
constexpr int16_t kCtlFrameDetails = 23457;
constexpr int16_t kCtlPartitioning = 23459;
constexpr int16_t kCtlDetails = 23460;
constexpr int16_t kCtlResizePanel = 23461;
constexpr int32_t kSaveImage = 11995;

// Frame-set keys, in the order written.
constexpr const char* kKeyPartition = "PartitionPopupValue";
constexpr const char* kKeyStile = "StilePopupValue";
constexpr const char* kKeyRail = "RailPopupValue";
constexpr const char* kKeyCenterStile = "CenterStilePopupValue";
constexpr const char* kKeyPanel = "PanelPopupValue";
constexpr const char* kKeyAltPanel = "AltPanelPopupValue";
constexpr const char* kKeyFrontBead = "FrontBeadPopupValue";
constexpr const char* kKeyBackBead = "BackBeadPopupValue";
constexpr const char* kKeyResize = "ResizeAltPanel";

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// Serves text on its way into a frame set file and the file name picked in the popup; ToHost is
// its counterpart on reading. The parameter is a copy, so the caller's text stays unconverted.
TXString FromHost(TXString text)
{
    ConvertTextToWindowsCharset(text);
    return text;
}

TXString ToHost(TXString text)
{
    ConvertTextToMacCharset(text);
    return text;
}

// A frame set name must make one file inside the folder.
bool IsUsableFileName(const TXString& name)
{
    if (name.IsEmpty() || !IsSafePresetName(name))
        return false;
    // The cast matters where char is signed: a character above 0x7F, such as an umlaut, would be
    // negative there, fall below 0x20 and make the name unusable.
    for (char c : name.view())
        if (static_cast<unsigned char>(c) < 0x20 || std::string_view(":*?\"<>|").find(c) != std::string_view::npos)
            return false;
    return true;
}

std::unique_ptr<RahmenResourceList> MakeList(FrameLibraryKind kind)
{
    auto list = std::make_unique<RahmenResourceList>();
    list->BuildKindList(kind);
    return list;
}


}  // namespace

TXString GetFrameSetsFolderName()
{
    // Saving and loading both take the folder name from here, so the fallback applies to both
    // alike.
    const TXString name = GetNameString(kNameFrameSets);
    return name.IsEmpty() ? TXString("FrameSets") : name;
}

// Gives an empty text for an unusable name, which OnSavePreset takes as nothing to save. "Oak"
// becomes "Oak.txt" and "Oak.v2" becomes "Oak.v2.txt", because its last dot is at position 3;
// ".oak" has its last dot at 0 and stays.
TXString FrameSetFileName(const TXString& name)
{
    if (!IsUsableFileName(name))
        return TXString();
    // A name whose only "." leads it is taken as it stands.
    return name.ReverseFind('.') == 0 ? name : name + ".txt";
}

TXString GetFrameSetFilePath(const TXString& fileName)
{
    // Checked again here, because a file name chosen in the popup arrives through ReadPreset
    // without having passed FrameSetFileName.
    if (!IsUsableFileName(fileName))
        return TXString();
    return GetFavoritesFilePath(GetFrameSetsFolderName() + "\\" + fileName);
}

// FrameSectionPresetPopup -------------------------------------------------------------------------

bool FrameSectionPresetPopup::LoadPreset(const TXString& fileName)
{
    // The file is just noted here and success reported; OnPresetChosen of the dialog reads it
    // afterwards, once OnChoice has returned.
    fChosenFile = fileName;
    return true;
}

void FrameSectionPresetPopup::FillFiles(const TXString& folder) { FillPresets(folder); }

void FrameSectionPresetPopup::SelectEntry(const TXString& text)
{
    if (fDialog)
        fDialog->SelectChoiceByText(fItem, text);
}

void FrameSectionPresetPopup::ResetToNone()
{
    SelectEntry(GetDialogCommonString(kCommonNone));
    // Cleared together with the visible entry, so no set name stays behind for details that no
    // longer match it.
    fCurrentName.Clear();
}

// RahmenMopsenDialogLW ----------------------------------------------------------------------------

RahmenMopsenDialogLW::RahmenMopsenDialogLW()
    : fStiles(MakeList(FrameLibraryKind::Stiles)),
      fCenterStiles(MakeList(FrameLibraryKind::CenterStiles)),
      fPanels(MakeList(FrameLibraryKind::Panels)),
      fAltPanels(MakeList(FrameLibraryKind::AltPanels)),
      fFrontBeads(MakeList(FrameLibraryKind::FrontBeads)),
      fBackBeads(MakeList(FrameLibraryKind::BackBeads)),
      fPartitions(MakeList(FrameLibraryKind::Partitions))
{
    // Only the partition list is thinned out, and this happens before a popup is built on it.
    fPartitions->RemoveEntriesWithoutID();
}

// The popups go first: each takes its placeholder out of the drawing while the lists still exist.
RahmenMopsenDialogLW::~RahmenMopsenDialogLW()
{
    for (auto& popup : fPopups)
        popup.reset();
}

bool RahmenMopsenDialogLW::HasStileProfiles() const { return fStiles->GetCount() > 0; }

TXString RahmenMopsenDialogLW::GetObjectName(MCObjectHandle object)
{
    return object ? Host().Document().GetObjectName(object) : TXString();
}

// Null when the name belongs to another kind of object; callers then still use the imported symbol
// but leave it where it is.
MCObjectHandle RahmenMopsenDialogLW::EnsureSymbolFolder(const TXString& name)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle folder = doc.GetNamedObject(name);
    if (folder && doc.GetObjectType(folder) == ObjectType::kSymbolFolder)
        return folder;
    return folder ? nullptr : Host().Resources().CreateSymbolFolder(name, nullptr);
}

void RahmenMopsenDialogLW::ImportSectionResources(const TXString& stile, const TXString& rail,
                                                  const TXString& centerStile, const TXString& panel,
                                                  const TXString& altPanel, const TXString& frontBead,
                                                  const TXString& backBead)
{
    // The rows hold references to the arguments and lists, so no text is copied. The rail is
    // looked up in the stile list, because both come from one library.
    const struct {
        const TXString& name;
        RahmenResourceList& list;
        FrameLibraryKind kind;
    } wanted[] = {
        {stile, *fStiles, FrameLibraryKind::Stiles},
        {rail, *fStiles, FrameLibraryKind::Stiles},
        {centerStile, *fCenterStiles, FrameLibraryKind::CenterStiles},
        {panel, *fPanels, FrameLibraryKind::Panels},
        {altPanel, *fAltPanels, FrameLibraryKind::AltPanels},
        {frontBead, *fFrontBeads, FrameLibraryKind::FrontBeads},
        {backBead, *fBackBeads, FrameLibraryKind::BackBeads},
    };
    for (const auto& w : wanted) {
        const MCObjectHandle symbol = w.list.FindAndImport(w.name);
        // A name the list cannot deliver is skipped, and the remaining ones are still imported.
        if (!symbol)
            continue;
        if (const MCObjectHandle folder = EnsureSymbolFolder(GetFrameSymbolFolderName(w.kind)))
            Host().Document().AddToContainer(symbol, folder);
    }
}

// The member takes the name the object really has in the document. It becomes empty when nothing
// was found, so an earlier choice does not survive a failed search.
MCObjectHandle RahmenMopsenDialogLW::FindPartition(const TXString& name)
{
    const MCObjectHandle object = fPartitions->FindAndImport(name);
    fPartition = GetObjectName(object);
    return object;
}

int32_t RahmenMopsenDialogLW::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    fDialogId = L.CreateLayout(GetDialogControlString(kCtlFrameDetails), false, GetDialogControlString(kCtlOK),
                               GetDialogControlString(kCtlCancel));
    const int32_t d = fDialogId;
    L.CreateGroupBox(d, kFavoriteGroup, TXString(), false);
    L.CreateStaticText(d, kFavoriteLabel, GetDialogControlString(kCtlFavorite), -1);
    L.CreatePullDownMenu(d, kPresetPopup, 20);
    L.CreateImagePushButton(d, kSaveButton, kSaveImage);
    L.CreateGroupBox(d, kPartitionGroup, TXString(), false);
    L.CreateStaticText(d, kPartitionLabel, GetDialogControlString(kCtlPartitioning), -1);
    L.CreateThumbnailPopup(d, kPartitionPopup);
    L.CreateGroupBox(d, kDetailsGroup, TXString(), false);
    L.CreateStaticText(d, kDetailsLabel, GetDialogControlString(kCtlDetails), -1);
    // Relies on the ids from kStilePopup to kBackBeadPopup being consecutive and belonging to
    // thumbnail popups alone; any other control numbered in between would become a thumbnail popup
    // too.
    for (int16_t item = kStilePopup; item <= kBackBeadPopup; ++item)
        L.CreateThumbnailPopup(d, item);
    L.CreateCheckBox(d, kResizeCheck, GetDialogControlString(kCtlResizePanel));

    // The calls from here on arrange items that already exist, so a new control has to be created
    // above before it is placed.
    L.SetFirstLayoutItem(d, kFavoriteGroup);
    L.SetFirstGroupItem(d, kFavoriteGroup, kFavoriteLabel);
    L.SetRightItem(d, kFavoriteLabel, kPresetPopup, 0, 0);
    L.SetRightItem(d, kPresetPopup, kSaveButton, 0, 0);
    L.SetBelowItem(d, kFavoriteGroup, kPartitionGroup, 0, 0);
    L.SetFirstGroupItem(d, kPartitionGroup, kPartitionLabel);
    L.SetBelowItem(d, kPartitionLabel, kPartitionPopup, 0, 0);
    L.SetRightItem(d, kPartitionGroup, kDetailsGroup, 0, 0);
    L.SetFirstGroupItem(d, kDetailsGroup, kDetailsLabel);
    L.SetBelowItem(d, kDetailsLabel, kStilePopup, 0, 0);
    L.SetRightItem(d, kStilePopup, kRailPopup, 0, 0);
    L.SetRightItem(d, kRailPopup, kCenterStilePopup, 0, 0);
    L.SetBelowItem(d, kStilePopup, kPanelPopup, 0, 0);
    L.SetRightItem(d, kPanelPopup, kAltPanelPopup, 0, 0);
    L.SetBelowItem(d, kAltPanelPopup, kResizeCheck, 0, 0);
    L.SetBelowItem(d, kResizeCheck, kBackBeadPopup, 0, 0);
    L.SetBelowItem(d, kPanelPopup, kFrontBeadPopup, 0, 0);

    fPresetPopup.SetDialogItem(this, kPresetPopup);
    // The popups work on lists owned by this dialog through plain pointers, so the lists must
    // outlive them. The stile and rail popups share fStiles, each with its own selection.
    fPopups[kStile] = std::make_unique<ResourceImagePopup>(d, kStilePopup, fStiles.get(), kCtlNoStiles);
    fPopups[kRail] = std::make_unique<ResourceImagePopup>(d, kRailPopup, fStiles.get(), kCtlNoRails);
    fPopups[kCenterStile] = std::make_unique<ResourceImagePopup>(d, kCenterStilePopup, fCenterStiles.get(), -1);
    fPopups[kPanel] = std::make_unique<ResourceImagePopup>(d, kPanelPopup, fPanels.get(), kCtlNoFramePanel);
    fPopups[kAltPanel] = std::make_unique<ResourceImagePopup>(d, kAltPanelPopup, fAltPanels.get(), kCtlNoAltFramePanel);
    fPopups[kBackBead] = std::make_unique<ResourceImagePopup>(d, kBackBeadPopup, fBackBeads.get(), kCtlNoBackBead);
    fPopups[kFrontBead] = std::make_unique<ResourceImagePopup>(d, kFrontBeadPopup, fFrontBeads.get(), kCtlNoFrontBead);
    fPopups[kPartition] = std::make_unique<ResourceImagePopup>(d, kPartitionPopup, fPartitions.get(), kCtlNoPartition);
    return fDialogId;
}

void RahmenMopsenDialogLW::FillPresetPopup()
{
    fPresetPopup.SetFolder(GetFrameSetsFolderName());
    fPresetPopup.FillWithDefaultAndEdit(GetFrameSetsFolderName(), true);
}

void RahmenMopsenDialogLW::InitItems()
{
    FillPresetPopup();
    // The details the dialog opens on are no saved set's: the popup shows "None", not an empty field.
    fPresetPopup.ResetToNone();
    // The popups are filled before SelectCurrentValues, which looks entries up by name and would
    // find none in an empty popup.
    fPopups[kStile]->Fill(fStiles.get());
    fPopups[kRail]->Fill(fStiles.get());
    fPopups[kCenterStile]->Fill(fCenterStiles.get());
    fPopups[kPanel]->Fill(fPanels.get());
    fPopups[kAltPanel]->Fill(fAltPanels.get());
    fPopups[kBackBead]->Fill(fBackBeads.get());
    fPopups[kFrontBead]->Fill(fFrontBeads.get());
    fPopups[kPartition]->Fill(fPartitions.get());
    SelectCurrentValues();
    // The flag goes into the checkbox at the start, because UpdateItems later reads it back from
    // there.
    SetItemChecked(kResizeCheck, fResizeAltPanel);
}

// The resize flag is not covered; callers set its checkbox themselves.
void RahmenMopsenDialogLW::SelectCurrentValues()
{
    fPopups[kPartition]->SelectByName(fPartition);
    fPopups[kStile]->SelectByName(fStile);
    fPopups[kRail]->SelectByName(fRail);
    fPopups[kCenterStile]->SelectByName(fCenterStile);
    fPopups[kPanel]->SelectByName(fPanel);
    fPopups[kAltPanel]->SelectByName(fAltPanel);
    fPopups[kFrontBead]->SelectByName(fFrontBead);
    fPopups[kBackBead]->SelectByName(fBackBead);
}

// Entry 0 counts as nothing chosen, and a popup that has not been made yet answers false too.
bool RahmenMopsenDialogLW::Selects(Popup popup) const { return fPopups[popup] && fPopups[popup]->GetSelectedIndex() > 0; }

TXString RahmenMopsenDialogLW::SelectedName(Popup popup) const
{
    return fPopups[popup] ? fPopups[popup]->GetSelectedName() : TXString();
}

void RahmenMopsenDialogLW::UpdateItems()
{
    // Without popups there is nothing to judge by; the stile popup, the first one made, stands for
    // all of them.
    if (!fPopups[kStile])
        return;
    // Either a stile or a rail is enough to enable item 1; both are not required.
    EnableItem(1, Selects(kStile) || Selects(kRail));
    EnableItem(kResizeCheck, Selects(kAltPanel));
    // OnOK follows a matching rule and imports a centre stile only when a partition is named.
    EnableItem(kCenterStilePopup, Selects(kPartition));
    // The checkbox is the source here, so code that changes fResizeAltPanel has to set the
    // checkbox before calling this method, or the new value is overwritten.
    fResizeAltPanel = IsItemChecked(kResizeCheck);
}

void RahmenMopsenDialogLW::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    // Runs before the switch, so fResizeAltPanel already matches the checkbox when OnSavePreset
    // writes it to a file.
    UpdateItems();
    switch (item) {
    case kPresetPopup: OnPresetChosen(); break;
    case kSaveButton: OnSavePreset(); break;
    case kPartitionPopup: OnPartitionChosen(); break;
    default:
        // Once a single detail is changed the details are no longer those of the chosen set, so
        // the preset popup returns to "None". The range test needs the ids of the detail popups
        // and the resize checkbox to lie between these two bounds.
        if (item >= kStilePopup && item <= kResizeCheck) {
            fPresetPopup.ResetToNone();
            ReadSelections();
        }
        break;
    }
}

// Takes the names as the popups hold them and imports nothing. The resize flag is left out because
// UpdateItems reads it.
void RahmenMopsenDialogLW::ReadSelections()
{
    fPartition = SelectedName(kPartition);
    fStile = SelectedName(kStile);
    fRail = SelectedName(kRail);
    fCenterStile = SelectedName(kCenterStile);
    fPanel = SelectedName(kPanel);
    fAltPanel = SelectedName(kAltPanel);
    fFrontBead = SelectedName(kFrontBead);
    fBackBead = SelectedName(kBackBead);
}

void RahmenMopsenDialogLW::OnPartitionChosen()
{
    fPartition = SelectedName(kPartition);
    // Asked before the import, since afterwards the symbol would no longer be missing. The name
    // snapshot below is taken early for the same reason: it must not contain what the import
    // brings in.
    const bool present = !RahmenResourceList::IsMissingSymbol(fPartition);
    const VWResourceNames before;
    const MCObjectHandle symbol = fPartitions->FindAndImport(fPartition);
    // Receives the symbol along with the state from before the import, which distinguishes a
    // symbol brought in by this call from one the document already had.
    ImportedSymbol guard(symbol, present, &before);
    const MCObjectHandle frame = RahmenResourceList::GetFrameObjectOf(symbol);
    // A partition without a frame object, or one that could not be imported, changes no name but
    // fPartition.
    if (!frame)
        return;
    // Loads the names that the getters below return, so it has to run before them.
    fPartitions->ReadFrameNames(frame);
    fStile = fPartitions->GetStileName();
    fRail = fPartitions->GetRailName();
    fCenterStile = fPartitions->GetCenterStileName();
    fPanel = fPartitions->GetPanelName();
    fAltPanel = fPartitions->GetAltPanelName();
    fFrontBead = fPartitions->GetFrontBeadName();
    fBackBead = fPartitions->GetBackBeadName();
    // The section name stored in the frame takes the place of the popup's text.
    fPartition = fPartitions->GetFrameSectionName();
    for (Popup p : {kStile, kRail, kCenterStile, kPanel, kAltPanel, kBackBead, kFrontBead}) {
        // Indexed by the Popup value and not by the position in the loop, so the order of this
        // array has to follow the enum; a new popup placed among these values needs an entry here
        // as well.
        const TXString* names[] = {&fStile, &fRail, &fCenterStile, &fPanel, &fAltPanel, &fBackBead, &fFrontBead};
        fPopups[p]->SelectByName(*names[p]);
    }
    UpdateItems();
}

void RahmenMopsenDialogLW::OnPresetChosen()
{
    // Only a preset entry loads a file: an earlier choice is forgotten first.
    fPresetPopup.ClearChosenFile();
    fPresetPopup.OnChoice();
    // Still empty when the chosen entry was no preset; the current details then stay as they are.
    if (fPresetPopup.GetChosenFile().IsEmpty())
        return;
    if (!ReadPreset(FromHost(fPresetPopup.GetChosenFile())))
        return;
    SelectCurrentValues();
    SetItemChecked(kResizeCheck, fResizeAltPanel);
    UpdateItems();
}

// A failed open leaves the current details untouched, since the members are assigned only after
// it; from then on each of them is replaced, including those the set holds no text for.
bool RahmenMopsenDialogLW::ReadPreset(const TXString& fileName)
{
    const TXString path = GetFrameSetFilePath(fileName);
    LWFileReader reader;
    reader.SetAlertOnFailure(true);
    // The path is tested first, so an unusable name does not reach the reader; Open answers 0 on
    // success.
    if (path.IsEmpty() || reader.Open(path) != 0)
        return false;
    fPartition = ToHost(reader.GetText(kKeyPartition));
    fStile = ToHost(reader.GetText(kKeyStile));
    fRail = ToHost(reader.GetText(kKeyRail));
    fCenterStile = ToHost(reader.GetText(kKeyCenterStile));
    fPanel = ToHost(reader.GetText(kKeyPanel));
    fAltPanel = ToHost(reader.GetText(kKeyAltPanel));
    fFrontBead = ToHost(reader.GetText(kKeyFrontBead));
    fBackBead = ToHost(reader.GetText(kKeyBackBead));
    // A set without this key switches resizing off and does not keep the current state.
    fResizeAltPanel = reader.GetBoolDefault(kKeyResize, false);
    return true;
}

bool RahmenMopsenDialogLW::WritePreset(const TXString& fileName)
{
    const TXString path = GetFrameSetFilePath(fileName);
    if (path.IsEmpty())
        return false;
    // The favourites folder comes first in the list, because the frame set folder is created
    // inside it.
    for (const TXString& folder : {GetFavoritesFilePath(TXString()), GetFavoritesFilePath(GetFrameSetsFolderName())})
        if (!FolderExists(folder))
            CreateFolder(folder);
    LWFileWriter writer;
    if (writer.Open(path) != 0)
        return false;
    // Uses the same keys as ReadPreset with the opposite conversion; a change to one side alone
    // would break the round trip.
    writer.WriteText(kKeyPartition, FromHost(fPartition));
    writer.WriteText(kKeyStile, FromHost(fStile));
    writer.WriteText(kKeyRail, FromHost(fRail));
    writer.WriteText(kKeyCenterStile, FromHost(fCenterStile));
    writer.WriteText(kKeyPanel, FromHost(fPanel));
    writer.WriteText(kKeyAltPanel, FromHost(fAltPanel));
    writer.WriteText(kKeyFrontBead, FromHost(fFrontBead));
    writer.WriteText(kKeyBackBead, FromHost(fBackBead));
    writer.WriteBool(kKeyResize, fResizeAltPanel);
    return writer.Close();
}

void RahmenMopsenDialogLW::OnSavePreset()
{
    TXString name;
    bool asDefault = false;
    const auto& ask = GetFavouriteDialogs().askSaveName;
    // Without a registered save dialog the request ends like a cancelled one: ok is false and no
    // file is written.
    const bool ok = ask && ask(GetSelectedChoiceText(kPresetPopup), GetFrameSetsFolderName(), TXString(), false, false,
                               name, asDefault);
    const TXString fileName = ok ? FrameSetFileName(name) : TXString();
    const bool written = !fileName.IsEmpty() && WritePreset(fileName);
    // Runs after a cancel as well. After a save it has to precede SelectEntry, because the new set
    // becomes an entry only when the popup is filled again. The entry is looked up by the entered
    // name, not by the file name with its ending.
    FillPresetPopup();
    if (written)
        fPresetPopup.SelectEntry(name);
}

TXString RahmenMopsenDialogLW::ImportListEntry(RahmenResourceList& list, const TXString& folder, int32_t index)
{
    const MCObjectHandle symbolFolder = EnsureSymbolFolder(folder);
    MCObjectHandle object = list.ImportEntry(index);
    const TXString entryName = list.GetEntryName(index);
    // When the import yields no object, a document object carrying the entry's name is taken in
    // its place, so a symbol that is already present still counts.
    if (!object && !entryName.IsEmpty())
        object = Host().Document().GetNamedObject(entryName);
    if (object && symbolFolder)
        Host().Document().AddToContainer(object, symbolFolder);
    // Returns the name the object has in the document, which may differ from the list entry; the
    // text is empty when neither way gave an object.
    return GetObjectName(object);
}

void RahmenMopsenDialogLW::OnOK()
{
    // Gives each name a starting value that the blocks below replace with the name of the imported
    // symbol. A stile or rail without a choice keeps what the popup returned.
    ReadSelections();
    if (Selects(kStile))
        fStile = ImportListEntry(*fStiles, GetFrameSymbolFolderName(FrameLibraryKind::Stiles),
                                 fPopups[kStile]->GetSelectedIndex());
    if (Selects(kRail))
        fRail = ImportListEntry(*fStiles, GetFrameSymbolFolderName(FrameLibraryKind::Stiles),
                                fPopups[kRail]->GetSelectedIndex());
    // The partition decides here, not the centre stile popup's own selection.
    if (!fPartition.IsEmpty())
        fCenterStile = ImportListEntry(*fCenterStiles, GetFrameSymbolFolderName(FrameLibraryKind::CenterStiles),
                                       fPopups[kCenterStile]->GetSelectedIndex());
    // The name column refers to the dialog's members, so clearing and assigning through a const
    // row still changes the members themselves.
    const struct {
        Popup popup;
        TXString& name;
        RahmenResourceList& list;
        FrameLibraryKind kind;
    } parts[] = {
        {kPanel, fPanel, *fPanels, FrameLibraryKind::Panels},
        {kAltPanel, fAltPanel, *fAltPanels, FrameLibraryKind::AltPanels},
        {kFrontBead, fFrontBead, *fFrontBeads, FrameLibraryKind::FrontBeads},
        {kBackBead, fBackBead, *fBackBeads, FrameLibraryKind::BackBeads},
    };
    for (const auto& p : parts) {
        // Cleared first, so an unselected part ends with an empty name and not with the text
        // ReadSelections took from its popup. With panel entry 3 chosen and no beads, fPanel gets
        // the imported symbol's name and both bead names are empty.
        p.name.Clear();
        if (Selects(p.popup))
            p.name = ImportListEntry(p.list, GetFrameSymbolFolderName(p.kind), fPopups[p.popup]->GetSelectedIndex());
    }
}
