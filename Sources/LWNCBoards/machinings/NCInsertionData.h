#pragma once
// How a groove or rabbet starts or ends inside the board: stopped ends with their set-in measures, plunging
// in and out with their distances and radius corrections. The rabbet and groove objects hold one, their
// machinings get a copy, and the stopped-groove sections fill their placeholders from it. A plain value:
// copied whole, nothing allocated.

struct StoppedEndOptions {
    bool startsInside = false;
    double insertedLengthStart = 0;
    bool endsInside = false;
    double insertedLengthEnd = 0;
    bool plungeIn = false;
    double plungeDistance = 0;
    bool radiusCorrectionIn = true;
    bool plungeOut = false;
    double plungeOutDistance = 0;
    bool radiusCorrectionOut = true;

    // Stops inside the board at its start or end; measures and plunging alone do not count.
    bool HasStoppedEnd() const { return startsInside || endsInside; }
};

// The name the NC machinings have always used for the record.
using NCInsertionData = StoppedEndOptions;
