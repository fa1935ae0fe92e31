/*
 * Hands out one shared state object, building a new one with its flag clear whenever sInstance is
 * null.
 */
#include "model/services/RezevaVozazezOdoziderezi.h"

RezevaVozazezOdoziderezi* RezevaVozazezOdoziderezi::sInstance = nullptr;

RezevaVozazezOdoziderezi* RezevaVozazezOdoziderezi::Instance()
{
    if (!sInstance) {
        sInstance = new RezevaVozazezOdoziderezi;
        RegisterSingleton(sInstance);
    }
    return sInstance;
}
