#pragma once
// Finds a popup of the Object Info palette by widget id and fills it: from texts, from the file names
// of a folder, or with the document's classes, with entry ids made by an id generator.

#include <cstdint>

#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"

class IWidgetDataPopup;
class IWidgetProvider;

class PopupEntryIDGenerator {
public:
    virtual TXString GetEntryID(const TXString& text, int index);
    virtual ~PopupEntryIDGenerator() = default;
};

class MyPopupEntryIDGenerator : public PopupEntryIDGenerator {
public:
    TXString GetEntryID(const TXString& text, int /*index*/) override { return text; }
};

// The names of all classes of the active document in the host's index order.
class MyVWClassesList : public LWTXStringArray {
public:
    MyVWClassesList();
};

class WidgetPopupRef {
public:
    WidgetPopupRef() = default;
    explicit WidgetPopupRef(IWidgetDataPopup* popup) : fPopup(popup) {}

    // The palette's widget provider is also the container of its widgets: both find the same widget.
    void FindInProvider(int32_t widgetId, IWidgetProvider* provider);
    void FindInWidgets(int32_t widgetId, IWidgetProvider* widgets);
    bool IsSet() const { return fPopup != nullptr; }

    void FillWithTexts(const TXStringArray& texts);
    void FillWithIds(const TXStringArray& texts, PopupEntryIDGenerator& generator);
    void MergeTexts(const TXStringArray& texts);
    void MergeWithIds(const TXStringArray& texts, PopupEntryIDGenerator& generator);
    void MergeFolderFiles(const TXString& folderPath, bool sorted);
    void CollectEntries(TXStringArray& texts);
    bool GetEntryValue(int32_t index, TXString& text);
    bool IsEmpty();
    void AddText(const TXString& text);
    void MarkEntriesWithValue(const TXString& value, bool flag);
    void Clear();
    TXString GetText();
    void PassNumber(int32_t n);
    void FillWithClasses(bool sorted);
    // The entries of the palette's class popups: the none class, "-", then the other classes sorted;
    // ids "0", "1", ... or the class names.
    void FillWithOIPClasses();
    void FillWithOIPClassNames();

private:
    LWTXStringArray Merged(const TXStringArray& texts);

    IWidgetDataPopup* fPopup = nullptr;
};
