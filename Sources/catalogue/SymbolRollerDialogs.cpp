/*
 * Runs two host dialogs: one picks a symbol among candidates, the other edits where symbols come
 * from and how they are chosen. Each Run builds and verifies the layout, then gives the host a
 * static callback that leads back into HandleEvent of the same object. The setup event fills the
 * controls and the closing event reads them, so results are complete before RunLayout returns. In
 * the preferences dialog the controls hold the pending values, except for the library path, whose
 * unconverted text lives in fLibraryPath.
 */
#include "catalogue/SymbolRollerDialogs.h"

#include <algorithm>
#include <functional>

#include "catalogue/SymbolRollerCache.h"
#include "catalogue/SymbolRollerObjects.h"
#include "catalogue/SymbolRollerPreferences.h"
#include "core/files/LibraryConfig.h"
#include "core/files/FileDialogs.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IApplicationFolders.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostResources.h"
#include "ui/Mfc.h"

namespace {

// The host takes a plain function, so the dialog object travels through env. Dialog must be the
// class of the pointer that Run passes, since the cast is unchecked. HandleEvent can change the
// item the host sees.
template <typename Dialog>
void OnEvent(int32_t /*dialog*/, int32_t& item, intptr_t /*data*/, void* env)
{
    static_cast<Dialog*>(env)->HandleEvent(item);
}

// Every member of the document's symbol list and its folders, depth first.
void WalkSymbols(MCObjectHandle container, const std::function<void(MCObjectHandle, int16_t)>& visit)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle m = container ? doc.FirstMember(container) : nullptr; m; m = doc.NextObject(m)) {
        const int16_t type = doc.GetObjectType(m);
        // A folder is visited before its members: with A holding B, and C beside A, the order is
        // A, B, C, which is also the order of the folder popup.
        visit(m, type);
        if (type == ObjectType::kSymbolFolder)
            WalkSymbols(m, visit);
    }
}

bool DocumentHasSymbols()
{
    bool found = false;
    WalkSymbols(Host().Resources().SymbolLibraryRoot(), [&found](MCObjectHandle, int16_t type) {
        found = found || type == ObjectType::kSymbolDefinition;
    });
    return found;
}

TXString LibrariesFolder(EFolderTree tree)
{
    auto folders = QueryHostInterface<IApplicationFolders>();
    return folders ? folders->GetFolder(13, tree) : TXString();
}

TXString WithSeparator(TXString path)
{
    if (!path.IsEmpty() && path.GetAt(path.GetLength() - 1) != '\\')
        path += "\\";
    return path;
}

// The chosen folder relative to the root when it lies below it, compared by whole path components; empty
// when it does not (or is the root itself).
TXString RelativeBelow(const TXString& chosen, const TXString& root)
{
    const TXString folder = WithSeparator(chosen);
    const TXString base = WithSeparator(root);
    if (base.IsEmpty() || folder.GetLength() <= base.GetLength() || !(folder.Left(base.GetLength()) == base))
        return {};
    TXString relative = folder.Mid(base.GetLength());
    relative.TrimRight("\\");
    return relative;
}

bool FolderHoldsLibrarySymbols(const TXString& relative)
{
    IHostResources& resources = Host().Resources();
    int32_t count = 0;
    const int32_t list = resources.BuildResourceList(ObjectType::kSymbolDefinition, relative, count);
    // The list can also contain entries of the open document, which say nothing about the folder;
    // the first entry from outside it settles the answer. Entries count from 1.
    bool found = false;
    for (int32_t i = 1; i <= count && !found; ++i)
        found = !resources.IsResourceListEntryInDocument(list, i);
    if (list != 0)
        resources.DisposeResourceList(list);
    return found;
}

TXString ForDisplay(const TXString& text)
{
    TXString shown = text;
    ConvertTextToMacCharset(shown);
    return shown;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Choice

int32_t SymbolRollerChooseDialog::Build()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    fDialog = layouts.CreateLayout(GetDialogTitleString(kTitleChooseSymbol), false,
                                   GetDialogControlString(kCtlContinue), GetDialogControlString(kCtlCancel));
    if (fDialog == 0)
        return 0;
    layouts.CreatePushButton(fDialog, kLayoutThirdButton, GetDialogControlString(kCtlDone));
    layouts.CreateThumbnailPopup(fDialog, kThumbnails);
    layouts.SetFirstLayoutItem(fDialog, kThumbnails);
    return fDialog;
}

// The result 1 stands for Continue, and Done arrives as 1 too because HandleEvent rewrites it;
// IsDone tells the two apart.
bool SymbolRollerChooseDialog::Run()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    if (Build() == 0 || !layouts.VerifyLayout(fDialog))
        return false;
    return layouts.RunLayout(fDialog, &OnEvent<SymbolRollerChooseDialog>, this, "SymbolRollerChooseDialog") == 1;
}

void SymbolRollerChooseDialog::HandleEvent(int32_t& item)
{
    switch (item) {
    case kLayoutSetupEvent:
        // Thumbnails go in by list order, and the closing event turns the selected position back
        // into an index. That needs one thumbnail per candidate, so each candidate must have a
        // definition.
        for (size_t i = 0; i < fCandidates.GetCount(); ++i)
            fCandidates.Get(int32_t(i))->AddToThumbnailPopup(fDialog, kThumbnails);
        PositionNearCursor();
        break;
    case kLayoutClosingEvent: {
        // Positions count from 1: a selection of 3 means index 2, and 0 means none. The upper
        // bound has to be tested here because Get clamps a large index to the last object instead
        // of answering null.
        const int16_t selected = Host().LayoutDialogs().GetThumbnailPopupSelection(fDialog, kThumbnails);
        fChosen = selected > 0 && size_t(selected) <= fCandidates.GetCount() ? fCandidates.Get(selected - 1) : nullptr;
        break;
    }
    case kLayoutThirdButton:
        // The item is changed to 1 so that the host ends the dialog as with Continue, and the
        // closing event still records the selection.
        fDone = true;
        item = 1;
        break;
    default:
        break;
    }
}

void SymbolRollerChooseDialog::PositionNearCursor()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    CPoint mouse;
    GetCursorPos(&mouse);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    int16_t left = 0, top = 0, right = 0, bottom = 0;
    layouts.GetPosition(fDialog, left, top, right, bottom);
    const int width = right - left;
    const int height = bottom - top;
    // Kept on the screen on every side, also when the mouse is near its top or left edge.
    const int x = std::max(0, std::min(int(mouse.x) + 10, screenWidth - width));
    // For a screen of 1920 by 1080, a dialog of 300 by 200 and the mouse at (1800, 50), x is 1810
    // cut to 1620 and y is -50 raised to 0. As the maximum is taken last, a dialog larger than the
    // screen keeps its top left corner visible.
    const int y = std::max(0, std::min(int(mouse.y) - height / 2, screenHeight - height));
    layouts.SetPosition(fDialog, int16_t(x), int16_t(y));
}

// The chosen pointer still belongs to the candidate list, so it is valid only while that list
// keeps the object.
void ChooseSymbolRollerObject(SymbolRollerObjectList& candidates, AbstractSymbolRollerObject*& chosen, bool& done)
{
    SymbolRollerChooseDialog dialog(candidates);
    if (dialog.Run()) {
        chosen = dialog.GetChosen();
        done = dialog.IsDone();
    }
}

// ---------------------------------------------------------------------------------------------
// Preferences

SymbolRollerPreferencesDialog::SymbolRollerPreferencesDialog() : fDocumentHasSymbols(DocumentHasSymbols()) {}

int32_t SymbolRollerPreferencesDialog::Build()
{
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    const int32_t d = l.CreateLayout(GetDialogTitleString(kTitleSymbolRollerPreferences), false,
                                     GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel));
    fDialog = d;
    if (d == 0)
        return 0;
    l.CreateGroupBox(d, kSource, GetDialogControlString(kCtlSymbolSource), true);
    l.SetFirstLayoutItem(d, kSource);
    l.CreateRadioButton(d, kActiveDocument, GetDialogControlString(kCtlActiveDocument));
    l.SetFirstGroupItem(d, kSource, kActiveDocument);
    l.CreatePullDownMenu(d, kFolderPopup, 25);
    l.SetBelowItem(d, kActiveDocument, kFolderPopup, 0, 0);
    l.CreateRadioButton(d, kLibraryFolder, GetDialogControlString(kCtlLibraryFolder));
    l.SetBelowItem(d, kFolderPopup, kLibraryFolder, 0, 0);
    l.CreateEditText(d, kLibraryPath, TXString(), 50, 2);
    l.SetBelowItem(d, kLibraryFolder, kLibraryPath, 0, 0);
    l.CreateCheckBox(d, kPIOsOnly, GetDialogControlString(kCtlUsePIOsOnly));
    l.SetBelowItem(d, kLibraryPath, kPIOsOnly, 0, 2);
    l.CreateGroupBox(d, kButtons, TXString(), false);
    l.SetRightItem(d, kLibraryFolder, kButtons, 0, -2);
    l.CreateImagePushButton(d, kRebuildCache, int32_t(kIconRebuildCache));
    l.SetFirstGroupItem(d, kButtons, kRebuildCache);
    l.CreateImagePushButton(d, kChooseFolder, int32_t(kIconChooseFolder));
    l.SetRightItem(d, kRebuildCache, kChooseFolder, 0, 0);
    l.CreateCheckBox(d, kConstrain, GetDialogControlString(kCtlConstrainAlongFirst));
    l.SetBelowItem(d, kSource, kConstrain, 0, 1);
    l.CreateGroupBox(d, kSelectionMethod, GetDialogControlString(kCtlSelectionMethod), true);
    l.SetBelowItem(d, kConstrain, kSelectionMethod, 0, 1);
    l.CreateRadioButton(d, kByDialog, GetDialogControlString(kCtlDialog));
    l.SetFirstGroupItem(d, kSelectionMethod, kByDialog);
    l.CreateRadioButton(d, kByModeBar, GetDialogControlString(kCtlCycleWithModeBar));
    l.SetBelowItem(d, kByDialog, kByModeBar, 0, 0);
    l.AlignItemEdge(d, kLibraryPath, kAlignRightEdge, 99, 0);
    l.AlignItemEdge(d, kFolderPopup, kAlignRightEdge, 99, 0);
    l.AlignItemEdge(d, kSource, kAlignRightEdge, 88, 0);
    l.AlignItemEdge(d, kSelectionMethod, kAlignRightEdge, 88, 0);
    l.AlignItemEdge(d, kButtons, kAlignRightEdge, 77, 1);
    l.AlignItemEdge(d, kLibraryPath, kAlignRightEdge, 77, 1);
    return d;
}

// The values are already stored when this returns, as the closing event comes first; the answer
// only tells the caller which way the dialog ended.
bool SymbolRollerPreferencesDialog::Run()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    if (Build() == 0 || !layouts.VerifyLayout(fDialog))
        return false;
    return layouts.RunLayout(fDialog, &OnEvent<SymbolRollerPreferencesDialog>, this,
                             "SymbolRollerPreferencesDialog") == 1;
}

void SymbolRollerPreferencesDialog::HandleEvent(int32_t& item)
{
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    switch (item) {
    case kActiveDocument:
    case kLibraryFolder:
        // The host's radio buttons are independent: each pair is kept exclusive here.
        l.SetBooleanItem(fDialog, kActiveDocument, item == kActiveDocument);
        l.SetBooleanItem(fDialog, kLibraryFolder, item == kLibraryFolder);
        UpdateControls();
        break;
    case kByDialog:
    case kByModeBar:
        l.SetBooleanItem(fDialog, kByDialog, item == kByDialog);
        l.SetBooleanItem(fDialog, kByModeBar, item == kByModeBar);
        break;
    case kChooseFolder:
        ChooseLibraryFolder();
        UpdateControls();
        break;
    case kRebuildCache:
        RebuildCache();
        // A rebuild can leave no file, for instance when cancelled, and then its button must be
        // disabled.
        UpdateControls();
        break;
    case kLayoutSetupEvent:
        // SetUp must come first, because UpdateControls reads the radio buttons that it sets.
        SetUp();
        UpdateControls();
        break;
    case 1:
        fStoreOnClose = true;
        break;
    case kLayoutClosingEvent:
        // Cancel leaves the document as it was.
        if (fStoreOnClose)
            StoreValues();
        break;
    default:
        break;
    }
}

// Fixed entries take positions 0 to 2 and the document's folders follow from 3, nested ones
// flattened into the same list.
void SymbolRollerPreferencesDialog::SetUp()
{
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    const TXString root = GetDialogControlString(kCtlRoot);
    const TXString all = GetDialogControlString(kCtlAllSymbolFolders);
    l.InsertChoice(fDialog, kFolderPopup, root, 0);
    l.InsertChoice(fDialog, kFolderPopup, all, 1);
    l.InsertChoice(fDialog, kFolderPopup, "-", 2);
    int16_t index = 3;
    IHostDocument& doc = Host().Document();
    WalkSymbols(Host().Resources().SymbolLibraryRoot(), [&](MCObjectHandle m, int16_t type) {
        if (type == ObjectType::kSymbolFolder)
            l.InsertChoice(fDialog, kFolderPopup, doc.GetObjectName(m), index++);
    });

    const ImmutableSymbolRollerPreferences preferences;
    // The stored folder text applies unless the source is the root or all folders. With a library
    // as source it still selects the popup entry used last.
    TXString select = preferences.fSymbolFolder;
    if (preferences.fSource == kRollerSourceRoot)
        select = root;
    else if (preferences.fSource == kRollerSourceAllFolders)
        select = all;
    // A folder that has since been renamed or deleted is not found, and the popup falls back to
    // the root at position 0.
    const int16_t found = l.FindChoice(fDialog, kFolderPopup, select);
    l.SelectChoice(fDialog, kFolderPopup, found < 0 ? 0 : found, true);

    l.SetBooleanItem(fDialog, kConstrain, preferences.fConstrainAlongFirstAngle);
    l.SetBooleanItem(fDialog, kLibraryFolder, preferences.fSource == kRollerSourceLibrary);
    l.SetBooleanItem(fDialog, kActiveDocument, preferences.fSource != kRollerSourceLibrary);
    l.SetBooleanItem(fDialog, kByDialog, preferences.fSelectByDialog);
    l.SetBooleanItem(fDialog, kByModeBar, !preferences.fSelectByDialog);
    l.SetBooleanItem(fDialog, kPIOsOnly, preferences.fUsePIOsOnly);
    fLibraryPath = preferences.fLibraryPath;
    l.SetItemText(fDialog, kLibraryPath, ForDisplay(fLibraryPath));
}

void SymbolRollerPreferencesDialog::UpdateControls()
{
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    bool library = l.GetBooleanItem(fDialog, kLibraryFolder);
    const bool document = l.GetBooleanItem(fDialog, kActiveDocument) && fDocumentHasSymbols;
    // Without symbols in the document the library counts as chosen even if its radio button is not
    // set yet; the buttons are brought in line below.
    if (!document)
        library = true;
    l.EnableItem(fDialog, kActiveDocument, fDocumentHasSymbols);
    l.EnableItem(fDialog, kFolderPopup, document);
    if (!fDocumentHasSymbols) {
        l.SetBooleanItem(fDialog, kLibraryFolder, true);
        l.SetBooleanItem(fDialog, kActiveDocument, false);
    }
    // The path is never typed in: it comes from ChooseLibraryFolder, which checks it, or from the
    // preferences.
    l.EnableItem(fDialog, kLibraryPath, false);
    l.EnableItem(fDialog, kChooseFolder, library);
    l.EnableItem(fDialog, 1, !(library && fLibraryPath.IsEmpty()));
    // The file is looked up last, so an empty path never reaches the cache.
    l.EnableItem(fDialog, kRebuildCache,
                 !fLibraryPath.IsEmpty() && library && SymbolRollerCache(fLibraryPath).Exists());
}

void SymbolRollerPreferencesDialog::StoreValues()
{
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    const int16_t selected = l.GetSelectedChoice(fDialog, kFolderPopup);
    if (selected >= 0) {
        const TXString text = l.GetChoiceText(fDialog, kFolderPopup, selected);
        if (text == GetDialogControlString(kCtlRoot))
            SymbolRollerPreferences::SetSource(kRollerSourceRoot);
        else if (text == GetDialogControlString(kCtlAllSymbolFolders))
            SymbolRollerPreferences::SetSource(kRollerSourceAllFolders);
        else
            SymbolRollerPreferences::SetSource(kRollerSourceFolder);
        // The text is stored for the fixed entries too; with the library as source, it is what
        // lets SetUp select the same entry again.
        SymbolRollerPreferences::SetSymbolFolder(text);
    }
    // Runs after the popup part because the library overrides the source set there, while the
    // folder text is kept.
    if (l.GetBooleanItem(fDialog, kLibraryFolder))
        SymbolRollerPreferences::SetSource(kRollerSourceLibrary);
    SymbolRollerPreferences::SetConstrainAlongFirstAngle(l.GetBooleanItem(fDialog, kConstrain));
    SymbolRollerPreferences::SetLibraryPath(fLibraryPath);
    SymbolRollerPreferences::SetSelectByDialog(l.GetBooleanItem(fDialog, kByDialog));
    SymbolRollerPreferences::SetUsePIOsOnly(l.GetBooleanItem(fDialog, kPIOsOnly));
}

void SymbolRollerPreferencesDialog::ChooseLibraryFolder()
{
    const TXString programLibraries = LibrariesFolder(EFolderTree::Program);
    const TXString userLibraries = LibrariesFolder(EFolderTree::User);
    TXString start = programLibraries;
    if (!fLibraryPath.IsEmpty() && IsSafeLibraryPath(fLibraryPath))
        start = WithSeparator(programLibraries) + fLibraryPath;
    const TXString chosen =
        ChooseFolder(GetTitleString(kTitleChooseLibraryFolder), GetControlString(kCtlLibraryFolderMustBeSub), start);
    if (chosen.IsEmpty())
        return;
    // Only the part below the libraries folder is kept, so the same text can be looked up in the
    // program tree and in the user tree. Choosing the libraries folder itself gives an empty
    // result and is refused.
    TXString relative = RelativeBelow(chosen, programLibraries);
    if (relative.IsEmpty())
        relative = RelativeBelow(chosen, userLibraries);
    if (relative.IsEmpty() || !IsSafeLibraryPath(relative)) {
        AlertCritical(GetMessageString(kMsgFolderCannotBeUsed), GetMessageString(kMsgFolderMustBeLibrarySubfolder));
        return;
    }
    if (!FolderHoldsLibrarySymbols(relative)) {
        AlertCritical(GetMessageString(kMsgFolderHasNoSymbolLibraries),
                      GetMessageString(kMsgChooseAnotherLibraryFolder));
        return;
    }
    // Set only after all checks, so a refused or cancelled choice leaves the earlier path in
    // force.
    fLibraryPath = relative;
    Host().LayoutDialogs().SetItemText(fDialog, kLibraryPath, ForDisplay(fLibraryPath));
}

// Works on the path shown in the dialog, stored or not, and takes effect at once: Cancel does not
// bring the old file back. UpdateControls enables the button only for a non-empty path whose file
// exists.
void SymbolRollerPreferencesDialog::RebuildCache() { SymbolRollerCache(fLibraryPath).Rebuild(); }
