// File-local helpers of FrontEditPrefTabs.cpp shared by its parts.
#pragma once

#include "unitdialogs/fronteditor/FrontEditPrefTabs.h"
#include <cmath>
#include <string>
#include <tuple>
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "fittings/connectors/DuebelTabView.h"
#include "fittings/hardware/FachbodenTraegerDialog.h"
#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderFilter.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "core/text/ResourceStrings.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/BeschlaegePresets.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FittingList.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"

// Gives the preference pages one shared way to reach the preferences and to move lengths between
// an edit field and memory. Prefs returns a reference to the single instance, so a change made
// through it is what other users of that instance see. ReadLength and ShowLength are the two
// directions for a control id.
inline FELWPreferences& Prefs() { return *FELWPreferences::Instance(); }

enum : int { kHelpDefault = 1400 };

enum : int16_t { kStrFaceFrame = 19600 };

// A typed length; one that is not finite reads as 0 and is never stored.
inline double ReadLength(ExternalDialog& page, int id)
{
    // The check covers NaN as well as both infinities, so callers can calculate with the result at
    // once.
    const double value = page.GetEditReal(id);
    return std::isfinite(value) ? value : 0;
}

inline void ShowLength(ExternalDialog& page, int id, double value)
{
    page.SetItemText(id, TGSDialog::FormatLength(value));
}

enum : int16_t { kStrMaterial = 19590, kStrBack = 20043 };

enum : int16_t { kStrFittings = 19588, kStrNoFitting = 19946 };

