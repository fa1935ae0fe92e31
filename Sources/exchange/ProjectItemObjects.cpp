/*
 * Wraps the suitable plug-in objects of a list in project items and writes a chosen position to
 * all of them. Create picks the item type: an object from which a unit can be loaded gets the
 * cabinet item, which works through a unit driver, and the others get the base item.
 * AssignPosition then handles both alike through the virtual SetPositionNumber, SaveTo and
 * RemoveFrom.
 */
#include "exchange/ProjectItemObjects.h"

#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMUIDriver.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "database/tables/DataTracker.h"
#include "exchange/ProjectItemChooser.h"
#include "model/jobdata/JobData.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/objects/VWObjectList.h"
#include "sdk/IHost.h"
#include "sdk/IHostUndo.h"

ProjectItemObject* ProjectItemObject::Create(MCObjectHandle object)
{
    if (LoadUnitFromObject(VWObjectHandle(object)))
        return new LWProjectItemKMPIO(object);
    return new ProjectItemObject(object);
}

// LWProjectItemKMPIO ----------------------------------------------------------------------------------------

LWProjectItemKMPIO::LWProjectItemKMPIO(MCObjectHandle cabinet)
    : fDriver(std::make_unique<KMUIDriver>(cabinet, nullptr, false, 0.0)),
      fHasUnit(LoadUnitFromObject(VWObjectHandle(cabinet)))
{
    fObject = cabinet;
    fProjectID = JobData().GetProjectID();
    // Without a unit the number keeps the base's initial value, and setting, saving and removing
    // do nothing.
    if (fHasUnit)
        fPositionNumber = fDriver->GetSecondText();
}

// Defined here because the unique_ptr needs the complete KMUIDriver to delete it, and the header
// only declares that class.
LWProjectItemKMPIO::~LWProjectItemKMPIO() = default;

void LWProjectItemKMPIO::SaveTo(MCObjectHandle object)
{
    if (!fHasUnit || !object)
        return;
    if (VWObjectHandle::IsPluginObjectNamed(object, kCabinetObjectName))
        fDriver->StoreAndReset();
    else if (VWObjectHandle(object).IsPluginObject())
        fDriver->Update();
}

void LWProjectItemKMPIO::RemoveFrom(MCObjectHandle object)
{
    if (fHasUnit)
        fDriver->SetSecondText(TXString());
    SaveTo(object);
}

void LWProjectItemKMPIO::SetPositionNumber(const TXString& text)
{
    if (fHasUnit)
        fDriver->SetSecondText(text);
}

// ProjectItemObjects -----------------------------------------------------------------------------------------

ProjectItemObjects::ProjectItemObjects(const VWObjectList& objects)
{
    for (MCObjectHandle object : objects)
        if (IsLWObjectType(VWObjectHandle(object).GetPluginName()))
            fItems.push_back(ProjectItemObject::Create(object));
}

ProjectItemObjects::~ProjectItemObjects()
{
    for (auto it = fItems.rbegin(); it != fItems.rend(); ++it)
        delete *it;
}

bool ProjectItemObjects::HasMixedPositionNumbers() const
{
    // Also keeps front() from being called on an empty vector.
    if (fItems.size() < 2)
        return false;
    const TXString first = fItems.front()->GetPositionNumber();
    for (const ProjectItemObject* item : fItems)
        if (!(item->GetPositionNumber() == first))
            return true;
    return false;
}

void ProjectItemObjects::AssignPosition(const ProjectItemChooserModel& model)
{
    const JobData job;
    IHostUndo& undo = Host().Undo();
    for (ProjectItemObject* item : fItems) {
        item->SetProjectID(job.GetProjectID());
        const int16_t k = model.GetPositionIndex();
        const MCObjectHandle object = item->GetObject();
        // Both "None" (-2) and the separator (-1) take the position away. Entry 4 gives k = 2, and
        // the job's number at index 2 is stored.
        if (k < 0) {
            undo.AddBeforeChange(object);
            item->RemoveFrom(object);
        } else {
            item->SetPositionNumber(job.GetPositionNumberAt(k));
            // Recorded before SaveTo writes, so that undo has the object as it was.
            undo.AddBeforeChange(object);
            item->SaveTo(object);
        }
    }
}
