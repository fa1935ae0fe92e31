#include "hostobjects/records/NCObjectKindNames.h"

#include <initializer_list>

#include "core/text/ResourceStrings.h"
#include "hostobjects/objects/VWObjectHandle.h"

namespace {

enum : int16_t { kListPIOMessages = 11059 };

TXString HostForm(const TXString& text)
{
    TXString copy = text;
    ConvertTextToMacCharset(copy);
    return copy;
}

// A name of either character set matches a text of either: the same bytes, or one of them in the host set.
bool SameInEitherSet(const TXString& name, const TXString& text)
{
    return name == text || HostForm(name) == text || name == HostForm(text);
}

struct KindNames {
    std::initializer_list<const char*> current;
    std::initializer_list<int16_t> ids;
    std::initializer_list<const char*> further;
    bool dialogForm = false;  // the "(Distance)" tests take the string-table texts in dialog form
};

// Plain ASCII is the same in both sets (every object of a drawing asks).
bool SameAsFixedName(const TXString& name, const char* fixed)
{
    for (const char* p = fixed; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 0x80)
            return SameInEitherSet(name, fixed);
    return name == fixed;
}

bool Matches(const TXString& name, const KindNames& kind)
{
    if (name.IsEmpty())
        return false;
    for (const char* c : kind.current)
        if (SameAsFixedName(name, c))
            return true;
    for (int16_t id : kind.ids) {
        const TXString text = kind.dialogForm ? GetNCObjectDialogString(id) : GetNCObjectString(id);
        if (!text.IsEmpty() && SameInEitherSet(name, text))
            return true;
    }
    for (const char* f : kind.further)
        if (SameAsFixedName(name, f))
            return true;
    return false;
}

}  // namespace

bool IsNCWorkpieceName(const TXString& name)
{
    return Matches(name, {{"LW NC Workpiece Polygon", "LW NC Workpiece Rectangle"}, {21998, 21999},
                          {"Board Rectangular (Part)", "Board (Part)", "Werkst\xFC" "ck (Rechteck)", "Werkst\xFC" "ck",
                           "Board (Rect)"}});
}

bool IsNCPolylineContourName(const TXString& name)
{
    return Matches(name, {{}, {21986}, {"Polyline LW", "NC contour", "Polylinie LW"}});
}

bool IsNCContourTrainName(const TXString& name) { return Matches(name, {{}, {21987}, {"NC contour", "Konturzug"}}); }

bool IsNCContourName(const TXString& name)
{
    return Matches(name, {{"LW NC Contour"}, {}, {}}) || IsNCContourTrainName(name) || IsNCPolylineContourName(name);
}

bool IsNCMitreName(const TXString& name) { return Matches(name, {{}, {21967}, {"Mitre", "Gehrung LW"}}); }

bool IsNCLineMitreName(const TXString& name)
{
    return Matches(name, {{"LW NC Mitre"}, {21974}, {"Mitre LW (Line)", "Gehrung LW (Linie)"}});
}

bool IsNCBoardFrameName(const TXString& name)
{
    return Matches(name, {{"LW NC Board Frame"}, {21988}, {"Board Frame", "Positionsrahmen", "BoardFrame"}});
}

bool IsNCDrillingPatternName(const TXString& name)
{
    return Matches(name, {{"LW NC Drilling Pattern"}, {21953}, {"Drilling Pattern", "Bohrbild"}});
}

bool IsNCRabbetName(const TXString& name) { return Matches(name, {{}, {21962}, {"Rabbet", "Falz LW"}}); }

bool IsNCLineRabbetName(const TXString& name)
{
    return Matches(name, {{"LW NC Rabbet"}, {21972}, {"Rabbet LW (Line)", "Falz LW (Linie)"}});
}

bool IsNCDadoName(const TXString& name) { return Matches(name, {{}, {21984}, {"Dado", "Nut LW"}}); }

bool IsNCLineDadoName(const TXString& name)
{
    return Matches(name, {{"LW NC Dado"}, {21975}, {"Dado LW (Line)", "Nut LW (Linie)"}});
}

bool IsNCHorizontalDadoName(const TXString& name)
{
    return Matches(name, {{"LW NC Horizontal Dado"}, {21968}, {"Dado LW (Horizontal)", "Nut LW (Horizontal)"}});
}

bool IsNCMultiDrillingName(const TXString& name)
{
    return Matches(name, {{}, {21980}, {"Multi drilling", "Multibohrung"}});
}

bool IsNCGridDrillingName(const TXString& name)
{
    return Matches(name, {{"LW NC Grid Drilling"}, {21976, 21977},
                          {"Grid Drilling", "Grid Drilling (Distance)", "Lochreihe", "Lochreihe mit Abstand"}});
}

bool IsNCGridDrillingDistanceName(const TXString& name)
{
    return Matches(name, {{}, {21977}, {"Grid Drilling (Distance)", "Lochreihe mit Abstand"}, true});
}

bool IsNCConcealedHingeName(const TXString& name)
{
    return Matches(name, {{"LW NC Concealed Hinge"}, {21994, 21995},
                          {"Concealed Hinge", "Concealed Hinge (Distance)", "Topf", "Topf mit Abstand"}});
}

bool IsNCConcealedHingeDistanceName(const TXString& name)
{
    return Matches(name, {{}, {21995}, {"Concealed Hinge (Distance)", "Topf mit Abstand"}, true});
}

bool IsNCConnectorName(const TXString& name)
{
    return Matches(name, {{"LW NC Connector"}, {21996, 21997},
                          {"Connector", "Connector (Distance)", "Verbinder", "Verbinder mit Abstand"}});
}

bool IsNCConnectorDistanceName(const TXString& name)
{
    return Matches(name, {{}, {21997}, {"Connector (Distance)", "Verbinder mit Abstand"}, true});
}

bool IsNCDrillingName(const TXString& name)
{
    return Matches(name, {{"LW NC Drilling"}, {21954, 21955},
                          {"Drilling", "Drilling (Distance)", "Bohrung", "Bohrung mit Abstand"}});
}

bool IsNCDrillingDistanceName(const TXString& name)
{
    return Matches(name, {{}, {21955}, {"Drilling (Distance)", "Bohrung mit Abstand"}, true});
}

bool IsNCCountertopDrillingName(const TXString& name)
{
    return Matches(name, {{"LW NC Countertop Drilling"}, {}, {}});
}

bool IsNCCenterPunchName(const TXString& name)
{
    return Matches(name, {{"LW NC Center Punch"}, {21950, 21951},
                          {"Center Punch", "Center Punch (Distance)", "Ank\xF6rnung", "Ank\xF6rnung mit Abstand"}});
}

bool IsNCCenterPunchDistanceName(const TXString& name)
{
    return Matches(name, {{}, {21951}, {"Center Punch (Distance)", "Ank\xF6rnung mit Abstand"}, true});
}

bool IsNCMacroName(const TXString& name) { return Matches(name, {{"LW NC Macro Object"}, {21979}, {"NC Macro", "NC Makro"}}); }

bool IsNCCutOutName(const TXString& name) { return Matches(name, {{"LW NC Cut Out"}, {21952}, {"Cut Out", "Ausklinkung"}}); }

bool IsNCSawName(const TXString& name) { return Matches(name, {{"LW NC Saw"}, {21992}, {"Saw", "S\xE4ge"}}); }

bool IsNCChamferName(const TXString& name) { return Matches(name, {{}, {21963}, {"Chamfer LW", "Fase LW"}}); }

bool IsNCLineChamferName(const TXString& name)
{
    return Matches(name, {{"LW NC Chamfer"}, {21973}, {"Chamfer LW (Line)", "Fase LW (Linie)"}});
}

bool IsNCRectangularPocketName(const TXString& name)
{
    return Matches(name, {{"LW NC Rectangular Pocket"}, {}, {}});
}

TXString GetPluginTypeName(MCObjectHandle object) { return VWObjectHandle(object).GetPluginName(); }

bool IsNCWorkpieceText(const TXString& name) { return IsNCWorkpieceName(HostForm(name)); }

bool IsNCWorkpieceObject(MCObjectHandle object) { return IsNCWorkpieceName(HostForm(GetPluginTypeName(object))); }

bool IsNCPolylineContourObject(MCObjectHandle object)
{
    return IsNCPolylineContourName(HostForm(GetPluginTypeName(object)));
}

TXString GetNCObjectString(int16_t id) { return GetResourceString(kListKindNames, id); }
TXString GetNCObjectDialogString(int16_t id) { return GetDialogResourceString(kListKindNames, id); }
TXString GetPIOMessageString(int16_t id) { return GetResourceString(kListPIOMessages, id); }
TXString GetPIOMessageDialogString(int16_t id) { return GetDialogResourceString(kListPIOMessages, id); }
