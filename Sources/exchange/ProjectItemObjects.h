#pragma once
// The project items of a set of drawing objects (cabinets, worktops, frames and custom parts), and the
// project item of a cabinet, which keeps its position number in the unit data.

#include <memory>
#include <vector>

#include "model/records/ProjectItemObject.h"

class KMUIDriver;
class ProjectItemChooserModel;
class VWObjectList;

// A cabinet's project item: the job's project id, and the position number of its unit data (carcass
// text 6), written back through the unit driver. No LWPI record is written.
class LWProjectItemKMPIO : public ProjectItemObject {
public:
    explicit LWProjectItemKMPIO(MCObjectHandle cabinet);
    ~LWProjectItemKMPIO() override;

    // Writes the unit back and resets the object (a cabinet with its full store).
    void SaveTo(MCObjectHandle object) override;
    // Empties the unit's position number, then saves.
    void RemoveFrom(MCObjectHandle object) override;
    // Into the unit data; the item's own text stays as read.
    void SetPositionNumber(const TXString& text) override;

private:
    std::unique_ptr<KMUIDriver> fDriver;
    bool fHasUnit = false;
};

// Owns its items.
class ProjectItemObjects {
public:
    ProjectItemObjects() = default;
    // One item per object of the list whose plug-in type is one of the four (IsLWObjectType), in order.
    explicit ProjectItemObjects(const VWObjectList& objects);
    ~ProjectItemObjects();
    ProjectItemObjects(const ProjectItemObjects&) = delete;
    ProjectItemObjects& operator=(const ProjectItemObjects&) = delete;

    int32_t GetCount() const { return int32_t(fItems.size()); }
    ProjectItemObject* GetAt(int32_t index) const { return fItems.at(size_t(index)); }
    // True when some item's position number differs from the first's, ignoring case.
    bool HasMixedPositionNumbers() const;
    // The job's project id and the chosen position (none for a negative index) on every item.
    void AssignPosition(const ProjectItemChooserModel& model);

private:
    std::vector<ProjectItemObject*> fItems;
};
