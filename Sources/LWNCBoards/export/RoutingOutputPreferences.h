#pragma once
// What the routings tab of the NC export dialog keeps in its preference file "RoutingOutput.txt": the
// routing output flags and the polyline and tool precisions.

#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/export/NCGenauigkeit.h"

class DialogPreferencesReader;
class DialogPreferencesWriter;

struct RoutingOutputPreferences {
    RoutingOutputFlags flags;
    NCGenauigkeit polyLinePrecision;
    NCGenauigkeit toolPrecision;

    // Each flag by its key, the current flag as default; each precision from its newer key when that is a
    // finite number, else from its older key (0.001 when absent).
    void Read(DialogPreferencesReader& reader);
    // The flags as 1 or 0, then the precisions with "%G"; the older keys are not written.
    void Write(DialogPreferencesWriter& writer) const;
};
