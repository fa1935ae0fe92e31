#pragma once
// A pull-down item of a host dialog filled from a resource list, optionally behind one leading entry
// taken from the dialog control texts. Resource positions count from 1; with a leading entry each
// resource sits one control item further down.

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CADResourceList;

class ResourcePullDown {
public:
    ResourcePullDown(int32_t dialog, int16_t item, CADResourceList* list, int16_t leadingTextId);
    // The leading entry's object stays: the name lookup may have found a user's object.
    ~ResourcePullDown() = default;

    void Fill(CADResourceList* list);
    void InsertLeadingEntry(const TXString& text);
    int16_t GetItemCount() const;
    // The selected resource's position (0 for the leading entry).
    int16_t GetSelectedIndex() const;
    TXString GetItemText(int16_t position) const;
    TXString GetSelectedText() const { return GetItemText(GetSelectedIndex()); }
    // The control item (from 1) that shows a resource of that name; item 1 when none does.
    int16_t IndexOfText(const TXString& text) const;
    void SelectIndex(int16_t item);
    void SelectText(const TXString& text) { SelectIndex(IndexOfText(text)); }
    MCObjectHandle GetLeadingObject() const { return fLeadingObject; }

private:
    bool HasLeadingEntry() const { return fLeadingTextId > 0; }

    int32_t fDialog;
    int16_t fItem;
    CADResourceList* fList;
    int16_t fLeadingTextId;
    MCObjectHandle fLeadingObject = nullptr;
};
