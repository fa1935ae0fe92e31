/*
 * Renews the identifier through one driver and then saves it along one of three exclusive paths,
 * chosen by the kind of object.
 */
#include "cabinet/object/RenumberUnitObject.h"

#include "cabinet/object/KMUIDriver.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

bool RenumberUnitObject(MCObjectHandle object, bool removeOld)
{
    if (!LoadUnitFromObject(VWObjectHandle(object)))
        return false;
    KMUIDriver driver(object);
    driver.RenewIdentifier(removeOld);
    // Tested before the plug-in case, so an object that passes both tests takes Update.
    if (driver.IsCabinetObject()) {
        driver.Update();
        return true;
    }
    if (driver.IsPluginObject()) {
        driver.StoreAndReset();
        return true;
    }
    driver.Store();
    Host().Document().ResetObject(object);
    return true;
}
