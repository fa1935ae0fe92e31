// File-local helpers of FrontEditPrefTabs.cpp shared by its parts.
#pragma once

#include "unitdialogs/FrontEditPrefTabs.h"
#include <cmath>
#include <string>
#include <tuple>
#include "core/LWFileReader.h"
#include "core/LWFileWriter.h"
#include "fittings/DuebelTabView.h"
#include "fittings/FachbodenTraegerDialog.h"
#include "fittings/VerbinderDialog.h"
#include "fittings/VerbinderFilter.h"
#include "fittings/VerbinderTabView.h"
#include "core/ResourceStrings.h"
#include "fronts/FrontNode.h"
#include "fronts/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/BeschlaegePresets.h"
#include "model/CabinetUnit.h"
#include "model/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "unitdialogs/FELWPreferences.h"

// Dereferences the instance without a null test, so the preferences object has to be available
// before a page calls this.
inline FELWPreferences& Prefs() { return *FELWPreferences::Instance(); }

enum : int { kHelpDefault = 1400 };

enum : int16_t { kStrFaceFrame = 19600 };

// A typed length; one that is not finite reads as 0 and is never stored.
inline double ReadLength(ExternalDialog& page, int id)
{
    const double value = page.GetEditReal(id);
    // A caller cannot tell a typed 0 from a rejected NaN or infinity, since both come back as 0.
    return std::isfinite(value) ? value : 0;
}

// Takes the same item id as ReadLength, so a page uses one id per length for both directions:
// formatted text goes out, a number comes back.
inline void ShowLength(ExternalDialog& page, int id, double value)
{
    page.SetItemText(id, TGSDialog::FormatLength(value));
}

enum : int16_t { kStrMaterial = 19590, kStrBack = 20043 };

enum : int16_t { kStrFittings = 19588, kStrNoFitting = 19946 };

