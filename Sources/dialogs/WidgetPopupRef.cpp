/*
 * Fills, merges and reads a popup widget that is looked up by its id. The lookup sets fPopup,
 * which every other method uses, so it has to come first; without a popup they change nothing and
 * give empty or false answers. Merging reads the entries out, adds the new texts and fills the
 * popup afresh.
 */
#include "dialogs/WidgetPopupRef.h"

#include "core/files/FolderWalks.h"
#include "core/text/ResourceStrings.h"
#include "hostobjects/objects/VWClass.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IPluginObjectEvents.h"

// The id is the position alone: the third entry gets "2", whatever its text.
TXString PopupEntryIDGenerator::GetEntryID(const TXString& /*text*/, int index) { return TXString::Formatted("%d", index); }

MyVWClassesList::MyVWClassesList()
{
    // The count is one past the last index, so the range ends on an index that is never a class.
    IHostClasses& classes = Host().Classes();
    const int32_t count = classes.GetClassCount();
    for (int32_t index = classes.GetFirstClassIndex(); index <= count; ++index)
        if (classes.IsClassIndex(index))
            Append(classes.GetClassName(index));
}

void WidgetPopupRef::FindInProvider(int32_t widgetId, IWidgetProvider* provider)
{
    FindInWidgets(widgetId, provider);
}

void WidgetPopupRef::FindInWidgets(int32_t widgetId, IWidgetProvider* widgets)
{
    // Popups answer themselves: type information does not cross into a library loaded on its own.
    WidgetDefinition* widget = widgets ? widgets->GetWidgetByID(widgetId) : nullptr;
    // A null provider, an unknown id or a widget that is no popup clears the reference, so an
    // earlier popup is not kept.
    fPopup = widget && widget->data ? widget->data->AsPopup() : nullptr;
}

void WidgetPopupRef::FillWithTexts(const TXStringArray& texts)
{
    if (!fPopup)
        return;
    fPopup->Clear();
    // The text serves as its own id.
    for (size_t i = 0; i < texts.GetSize(); ++i)
        fPopup->AddEntry(texts[i], texts[i]);
}

void WidgetPopupRef::FillWithIds(const TXStringArray& texts, PopupEntryIDGenerator& generator)
{
    if (!fPopup)
        return;
    fPopup->Clear();
    for (size_t i = 0; i < texts.GetSize(); ++i)
        fPopup->AddEntry(generator.GetEntryID(texts[i], static_cast<int>(i)), texts[i]);
}

LWTXStringArray WidgetPopupRef::Merged(const TXStringArray& texts)
{
    // Present entries come first, then the new texts not yet in the list: A, B merged with B, C, C
    // gives A, B, C.
    LWTXStringArray all;
    CollectEntries(all);
    for (size_t i = 0; i < texts.GetSize(); ++i)
        if (!all.Contains(texts[i]))
            all.Append(texts[i]);
    return all;
}

void WidgetPopupRef::MergeTexts(const TXStringArray& texts)
{
    if (fPopup)
        FillWithTexts(Merged(texts));
}

void WidgetPopupRef::MergeWithIds(const TXStringArray& texts, PopupEntryIDGenerator& generator)
{
    if (fPopup)
        FillWithIds(Merged(texts), generator);
}

void WidgetPopupRef::MergeFolderFiles(const TXString& folderPath, bool sorted)
{
    if (!fPopup)
        return;
    TXStringArray found;
    CollectFileNames(folderPath, found, 1, 0);
    LWTXStringArray names;
    for (size_t i = 0; i < found.GetSize(); ++i) {
        TXString name = found[i];
        // Converted before merging, so that the comparison with the present entries uses the form
        // that is inserted.
        ConvertTextToMacCharset(name);
        names.Append(name);
    }
    if (sorted)
        names.Sort();
    MergeTexts(names);
}

void WidgetPopupRef::CollectEntries(TXStringArray& texts)
{
    if (!fPopup)
        return;
    const size_t count = fPopup->GetCount();
    for (size_t i = 0; i < count; ++i) {
        TXString value;
        GetEntryValue(static_cast<int32_t>(i), value);
        texts.Append(value);
    }
}

bool WidgetPopupRef::GetEntryValue(int32_t index, TXString& text)
{
    text.Clear();
    TXString id;
    // The sign is tested before the cast, which would turn -1 into a huge index. A negative index
    // or a missing popup leaves the text empty.
    return fPopup && index >= 0 && fPopup->GetEntry(static_cast<size_t>(index), id, text);
}

// False without a popup too, so false does not prove that there are entries.
bool WidgetPopupRef::IsEmpty() { return fPopup && fPopup->GetCount() == 0; }

void WidgetPopupRef::AddText(const TXString& text)
{
    if (fPopup)
        fPopup->AddEntry(text, text);
}

void WidgetPopupRef::MarkEntriesWithValue(const TXString& value, bool flag)
{
    if (!fPopup)
        return;
    const size_t count = fPopup->GetCount();
    for (size_t i = 0; i < count; ++i) {
        TXString id, text;
        // The loop does not stop at the first match; every entry with this text is marked.
        if (fPopup->GetEntry(i, id, text) && text == value)
            fPopup->MarkEntry(i, id, flag);
    }
}

void WidgetPopupRef::Clear()
{
    if (fPopup)
        fPopup->Clear();
}

TXString WidgetPopupRef::GetText() { return fPopup ? fPopup->GetText() : TXString(); }

void WidgetPopupRef::PassNumber(int32_t n)
{
    if (fPopup)
        fPopup->SetNumber(n);
}

void WidgetPopupRef::FillWithClasses(bool sorted)
{
    MyVWClassesList classes;
    // Sorting has to precede the fill because ids are positions in the final list, not class
    // indexes.
    if (sorted)
        classes.Sort();
    PopupEntryIDGenerator generator;
    FillWithIds(classes, generator);
}

void WidgetPopupRef::FillWithOIPClasses()
{
    if (!fPopup)
        return;
    VWClassesForOIPopup classes;
    PopupEntryIDGenerator generator;
    FillWithIds(classes, generator);
}

void WidgetPopupRef::FillWithOIPClassNames()
{
    // Here the class name itself is the entry's id, where FillWithOIPClasses uses its position.
    if (fPopup)
        FillWithTexts(VWClassesForOIPopup());
}
