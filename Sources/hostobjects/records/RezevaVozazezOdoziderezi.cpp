/*
 * Makes and registers the shared state on first use, and drops its references to a node that is
 * going away; without that call the getters would hand out a dangling pointer.
 */
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"

RezevaVozazezOdoziderezi* RezevaVozazezOdoziderezi::sInstance = nullptr;

RezevaVozazezOdoziderezi* RezevaVozazezOdoziderezi::Instance()
{
    if (!sInstance) {
        sInstance = new RezevaVozazezOdoziderezi;
        RegisterSingleton(sInstance);
    }
    return sInstance;
}

void RezevaVozazezOdoziderezi::ForgetNode(const FrontNode* node)
{
    if (!node)
        return;
    if (fDoorSource == node)
        fDoorSource = nullptr;
    if (fFrontSource == node)
        fFrontSource = nullptr;
    if (fBlindFrontSource == node)
        fBlindFrontSource = nullptr;
}
