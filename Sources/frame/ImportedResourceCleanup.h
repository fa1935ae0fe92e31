#pragma once
// Removes the resources a dialog brought into the document: the document's resources of one kind taken
// before and after the dialog ran; handles and handle profiles stay.

#include <memory>

#include "hostobjects/objects/VWResourceList.h"

class ImportedResourceCleanup {
public:
    // Takes the "before" list now.
    explicit ImportedResourceCleanup(int16_t resourceType = ObjectType::kSymbolDefinition);

    // Takes the "after" list (again).
    void TakeAfter();
    // Deletes every resource of the "after" list whose name and type the "before" list does not hold,
    // unless its cutting-list record marks it as a handle (1003) or a handle profile (1022).
    void RemoveNewResources();

private:
    int16_t fType;
    std::unique_ptr<VWResourceList> fBefore;
    std::unique_ptr<VWResourceList> fAfter;
};
