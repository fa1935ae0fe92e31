/*
 * Gives a new frame its defaults, 600 by 800 with "Eckig 60x20" profiles; the names not listed
 * here, such as centralStile, start empty.
 */
#include "frame/FrameParameters.h"

FrameParameters::FrameParameters()
    : width(600.0), height(800.0), patternKind("0"), stileProfile("Eckig 60x20"), railProfile("Eckig 60x20"),
      panel("Fuellung"), resizeAltPanel(true), stileClass("0"), railClass("0"), panelClass("0"),
      altPanelClass("0"), frontBeadClass("0"), backBeadClass("0"), frameSection("Standard"), create2DPart(true),
      sectionWidth(60.0), sectionDepth(20.0), sectionFlag(1)
{
}
