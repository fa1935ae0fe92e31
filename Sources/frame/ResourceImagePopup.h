#pragma once
// The image popup of a layout dialog over a resource list: an optional first "none" entry (a control
// text, shown through a placeholder symbol of that name made in the drawing for the popup), then one
// preview entry per resource of the list, in list order.

#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CADResourceList;

class ResourceImagePopup {
public:
    // noneTextId: control text of the "none" entry; -1 for none.
    ResourceImagePopup(int32_t dialog, int16_t item, CADResourceList* list, int16_t noneTextId);
    // Deletes the placeholder it made (a symbol of that name the drawing already had stays).
    ~ResourceImagePopup();
    ResourceImagePopup(const ResourceImagePopup&) = delete;
    ResourceImagePopup& operator=(const ResourceImagePopup&) = delete;

    // Refills the popup's entries from the list.
    void Fill(CADResourceList* list);
    // 1-based index of the selected resource; 0 for the "none" entry (or no selection).
    int32_t GetSelectedIndex() const;
    // The list name of the selected resource; empty for the "none" entry.
    TXString GetSelectedName() const;
    // The entry of the resource of exactly that name; the first entry when none matches.
    void SelectByName(const TXString& name);
    bool HasNoneEntry() const { return fNoneTextId > 0; }
    int16_t GetItem() const { return fItem; }

private:
    int32_t fDialog;
    int16_t fItem;
    CADResourceList* fList;
    int16_t fNoneTextId;
    MCObjectHandle fPlaceholder = nullptr;
};
