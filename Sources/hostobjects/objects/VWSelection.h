#pragma once
// The user's selection and the instances of one symbol definition, as object lists.

#include "hostobjects/objects/VWObjectList.h"
#include "sdk/TXString.h"

class VWSelection : public VWObjectList {
public:
    // The selected objects in the order the host visits them.
    VWSelection();
    explicit VWSelection(const VWObjectHandle& container) : VWObjectList(container) {}
    explicit VWSelection(const VWObjectList& other) : VWObjectList(other) {}

    // True (after an alert) when more than one object is selected.
    bool CheckSingleSelection();
    static VWObjectHandle GetFirstSelected();
    // Deselects everything, then selects the list's elements.
    static void SelectOnly(VWObjectList list);
};

class VWSymbolInstances : public VWObjectList {
public:
    explicit VWSymbolInstances(const TXString& definitionName);
    explicit VWSymbolInstances(const VWObjectHandle& definition);

    VWObjectHandle GetDefinition() const { return fDefinition; }

private:
    void Fill();
    VWObjectHandle fDefinition;
};
