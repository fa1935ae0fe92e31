// The sections of the element preset files: frame, filling, chamfers, door values and thicknesses.

#include "core/FolderFiles.h"
#include "fronts/FrontElement.h"

namespace {
// The favourite door preset.
const char* const kDoorFavorite = "Door.txt";
}

// Fills profile slots 0 to 3, and ReadFillingSettings fills slots 4 to 7 of the same array.
void FrontElement::ReadFrameSettings(LWFileReader& r)
{
    fProfile[3] = r.GetDimension("RahmenProfilWidthOut");
    fProfile[1] = r.GetDimension("RahmenProfilHeightOut");
    fProfile[2] = r.GetDimension("RahmenProfilWidthIn");
    fProfile[0] = r.GetDimension("RahmenProfilHeightIn");
    fFrameWidth = r.GetDimension("RahmenBreite");
    fFrameThickness = r.GetDimension("RahmenDicke");
    // Falls back to the frame width when the key is missing, so the frame width has to be read
    // first.
    fCrossRailWidth = r.GetDimensionDefault("RahmenQuerBreite", fFrameWidth);
    fCrossRailThickness = r.GetDimensionDefault("RahmenDicke", fFrameThickness);
    fFrameAllowance = r.GetDimension("RahmenZugabe");
    const char type = r.GetCharDefault("RahmenTyp", 0);
    // Only 'G', 'H' and 'V' are accepted. A missing key gives 0 and, like any other letter, ends
    // up as 'V'.
    fFrameType = type == 'G' || type == 'H' || type == 'V' ? type : 'V';
    fLongRailContinuous = r.GetBool("LaengsFriesDurchlaufend", false) ? 1 : 0;
    fCrossRailContinuous = r.GetBool("QuerFriesDurchlaufend", false) ? 1 : 0;
}

void FrontElement::ReadFillingSettings(LWFileReader& r)
{
    fHasBars = r.GetBool("RahmenSteg", false) ? 1 : 0;
    fHorizontalBars = int16_t(r.GetInt("RahmenStegHoriz"));
    fVerticalBars = int16_t(r.GetInt("RahmenStegVert"));
    fProfile[4] = r.GetDimension("FillProfilVersatz");
    fProfile[5] = r.GetDimension("FillProfilHeight1");
    fProfile[6] = r.GetDimension("FillProfilHeight2");
    fProfile[7] = r.GetDimension("FillProfilWidth");
    fGrooveDepth = r.GetDimension("RahmenNuttiefeFill");
    fBarWidth = r.GetDimension("RahmenStegBreite");
    fBarThickness = r.GetDimension("RahmenStegDicke");
    fFillingOffset = r.GetDimension("RahmenVersatzFill");
    fHasFilling = r.GetBool("RahmenFill", false) ? 1 : 0;
}

void FrontElement::ReadChamferSettings(LWFileReader& r)
{
    // The position of a key is its slot in the chamfer array, with widths in the even slots and
    // heights in the odd ones, so the order must not change.
    static const char* const kKeys[8] = {"FasenBreiteOU", "FasenHoeheOU", "FasenBreiteLR", "FasenHoeheLR",
                                         "FasenBreiteU",  "FasenHoeheU",  "FasenBreiteR",  "FasenHoeheR"};
    for (int i = 0; i < 8; ++i)
        fFrontChamfers[i] = r.GetDimension(kKeys[i]);
    fChamferCode = int16_t(r.GetInt("FasenCode"));
}

void FrontElement::ReadDoorSettings(LWFileReader& r)
{
    // The file holds the type as a number and only its low byte is kept: 71 becomes 'G', and so
    // would 327.
    fTypeCode = char(r.GetInt("TuerenTyp") & 0xFF);
    // Left, right, top, bottom, middle: the same order as the gap indices 0 to 4 used elsewhere,
    // so reordering the keys would swap the door's sides.
    static const char* const kGaps[5] = {"Links", "Rechts", "Oben", "Unten", "Mitte"};
    for (int i = 0; i < 5; ++i)
        fGaps[i] = r.GetDimension(kGaps[i]);
    ReadFrontSettings(r);
}

// Kept apart from the door section so that these values can be read without touching the type code
// or the gaps.
void FrontElement::ReadFrontSettings(LWFileReader& r)
{
    fSetback = r.GetDimension("FrontRuecksprung");
    fKind = r.GetInt("Rahmen");
    fVerticalFlag = r.GetBool("FrontSenkrecht", false) ? 1 : 0;
}

void FrontElement::ReadDoorThickness(LWFileReader& r) { fThickness = r.GetDimension("TuerenStaerke"); }

// Writes the same field as ReadDoorThickness from a different key, so an element should get only
// the one that suits its use.
void FrontElement::ReadBlindFrontThickness(LWFileReader& r) { fThickness = r.GetDimension("FrontStaerke"); }

void FrontElement::LoadDoorPreset()
{
    LWDefaultsReader reader(kDoorFavorite, false);
    // Returns before any field is written, so an element keeps its current values when the
    // favourite cannot be loaded.
    if (!reader.IsLoaded())
        return;
    ReadFrameSettings(reader);
    ReadFillingSettings(reader);
    ReadChamferSettings(reader);
    ReadDoorSettings(reader);
    ReadDoorThickness(reader);
}
