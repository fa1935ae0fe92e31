/*
 * Fills a pull-down and converts between three countings: host choices from 0, control items from
 * 1 and resource positions from 1. With a leading entry, resource 2 is control item 3 and host
 * choice 2. Fill inserts the names of the list it is given, while texts are looked up in the
 * constructor's list, so both must hold the same names in the same order.
 */
#include "model/records/ResourcePullDown.h"

#include "core/files/CADResourceList.h"
#include "core/text/ResourceStrings.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"

ResourcePullDown::ResourcePullDown(int32_t dialog, int16_t item, CADResourceList* list, int16_t leadingTextId)
    : fDialog(dialog), fItem(item), fList(list), fLeadingTextId(leadingTextId)
{
}

void ResourcePullDown::Fill(CADResourceList* list)
{
    if (HasLeadingEntry())
        InsertLeadingEntry(GetDialogControlString(fLeadingTextId));
    if (!list)
        return;
    IHostLayoutDialogs& dialogs = Host().LayoutDialogs();
    // Each choice goes in at the current count, behind the earlier ones, so a second Fill appends
    // to the first.
    for (int32_t position = 1; position <= list->GetCount(); ++position)
        dialogs.InsertChoice(fDialog, fItem, list->GetName(position - 1), dialogs.GetChoiceCount(fDialog, fItem));
}

void ResourcePullDown::InsertLeadingEntry(const TXString& text)
{
    fLeadingObject = Host().Document().GetNamedObject(text);
    IHostLayoutDialogs& dialogs = Host().LayoutDialogs();
    dialogs.InsertChoice(fDialog, fItem, text, dialogs.GetChoiceCount(fDialog, fItem));
}

int16_t ResourcePullDown::GetItemCount() const { return Host().LayoutDialogs().GetChoiceCount(fDialog, fItem); }

int16_t ResourcePullDown::GetSelectedIndex() const
{
    // The answer is a resource position, whereas SelectIndex takes a control item; behind a
    // leading entry the two differ by one.
    const int16_t item = int16_t(Host().LayoutDialogs().GetSelectedChoice(fDialog, fItem) + 1);
    return HasLeadingEntry() ? int16_t(item - 1) : item;
}

TXString ResourcePullDown::GetItemText(int16_t position) const
{
    return position > 0 && fList ? fList->GetName(position - 1) : TXString();
}

int16_t ResourcePullDown::IndexOfText(const TXString& text) const
{
    int16_t result = 1;
    // Every resource the control shows is searched, the last one too.
    const int16_t resources = HasLeadingEntry() ? int16_t(GetItemCount() - 1) : GetItemCount();
    for (int16_t j = 1; j <= resources && result == 1; ++j)
        if (GetItemText(j) == text)
            result = HasLeadingEntry() ? int16_t(j + 1) : j;
    return result;
}

void ResourcePullDown::SelectIndex(int16_t item) { Host().LayoutDialogs().SelectChoice(fDialog, fItem, int16_t(item - 1), true); }
