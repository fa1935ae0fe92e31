/*
 * Fills a dialog's image popup and translates between its zero-based choice positions and the
 * one-based resource indices callers use. Fill stores the list that the selection methods then
 * read, so positions are only meaningful while that list still matches what was filled in. A
 * "none" entry shifts the resource positions by one, and both directions of the translation have
 * to allow for it.
 */
#include "frame/ResourceImagePopup.h"

#include "core/files/CADResourceList.h"
#include "core/text/ResourceStrings.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostResources.h"

ResourceImagePopup::ResourceImagePopup(int32_t dialog, int16_t item, CADResourceList* list, int16_t noneTextId)
    : fDialog(dialog), fItem(item), fList(list), fNoneTextId(noneTextId)
{
}

ResourceImagePopup::~ResourceImagePopup()
{
    // The handle is set only when Fill created the symbol itself, so a symbol the drawing already
    // had is never deleted here.
    if (fPlaceholder)
        Host().Document().DeleteObject(fPlaceholder, false);
}

void ResourceImagePopup::Fill(CADResourceList* list)
{
    fList = list;
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    IHostResources& resources = Host().Resources();
    layouts.RemoveAllChoices(fDialog, fItem);
    if (HasNoneEntry()) {
        const TXString text = GetControlString(fNoneTextId);
        // A refill keeps the placeholder made earlier, and a name already taken in the drawing is
        // used as it stands.
        if (!fPlaceholder && Host().Document().GetNamedObject(text) == nullptr)
            fPlaceholder = resources.CreateSymbolDefinition(text, nullptr);
        const MCObjectHandle shown = fPlaceholder ? fPlaceholder : Host().Document().GetNamedObject(text);
        const int32_t index = shown ? resources.GetResourceIndex(shown) : 0;
        // Without a resource index there is nothing to preview, so the entry is appended as plain
        // text and still occupies position 0.
        if (index > 0)
            resources.PreviewDocumentResource(fDialog, fItem, index);
        else
            layouts.InsertChoice(fDialog, fItem, text, layouts.GetChoiceCount(fDialog, fItem));
    }
    if (!fList || fList->GetListId() == -1)
        return;
    for (int32_t i = 1; i <= fList->GetCount(); ++i)
        resources.PreviewResourceListEntry(fList->GetListId(), i, fDialog, fItem);
}

int32_t ResourceImagePopup::GetSelectedIndex() const
{
    const int16_t selected = Host().LayoutDialogs().GetSelectedChoice(fDialog, fItem);
    if (selected < 0)
        return 0;
    // Position 3 is resource 3 with a "none" entry, but resource 4 without one.
    const int32_t index = HasNoneEntry() ? selected : selected + 1;
    return fList && index <= fList->GetCount() ? index : 0;
}

TXString ResourceImagePopup::GetSelectedName() const
{
    const int32_t index = GetSelectedIndex();
    return index > 0 && fList ? fList->GetName(index - 1) : TXString();
}

void ResourceImagePopup::SelectByName(const TXString& name)
{
    int16_t entry = 0;
    if (fList && !name.IsEmpty()) {
        for (int32_t i = 1; i <= fList->GetCount(); ++i) {
            if (fList->GetName(i - 1).EqualExact(name.view())) {
                // The reverse of GetSelectedIndex: resource 4 sits at position 4 with a "none"
                // entry, else at 3.
                entry = int16_t(HasNoneEntry() ? i : i - 1);
                break;
            }
        }
    }
    Host().LayoutDialogs().SelectChoice(fDialog, fItem, entry, true);
}
