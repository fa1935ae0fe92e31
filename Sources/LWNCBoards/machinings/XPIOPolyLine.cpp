/*
 * Moves milling parameters between the named fields of a plug-in object and an
 * NCPolyLineParameters block. Reading turns the radius correction into a code but keeps the
 * approach and departure texts as found. Writing brings those texts into one language, so a block
 * read from an English object can be written localised and the other way round. Both writers share
 * WriteCommon for the values that do not depend on language. The path is not part of the block:
 * GetPathObject asks the host for it on each call.
 */
#include "LWNCBoards/machinings/XPIOPolyLine.h"

#include "hostobjects/records/NCObjectKindNames.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

namespace {

enum : int16_t {
    kLeft = 21989,
    kNone = 21990,
    kRight = 21991,
    kInner = 23440,
    kOuter = 23441,
    kCorner = 23442,
    kPolyline = 23443,
    kParallel = 23444,
    kSemicircle = 23445,
    kQuarterarc = 23446
};

// Accepts a word in English or in the string-table language, whichever the object was written in.
bool IsWord(const TXString& text, const char* english, int16_t id)
{
    if (text == english)
        return true;
    // An empty table entry must not count as a match, or an empty field would pass for the first
    // word tested.
    const TXString table = GetNCObjectString(id);
    return !table.IsEmpty() && text == table;
}

TXString Word(bool localised, const char* english, int16_t id)
{
    return localised ? GetNCObjectString(id) : TXString(english);
}

}  // namespace

// Recognises the word in either language and gives it back in the one asked for. With localised
// and approach both false, "Polyline" comes back as "Corner"; with approach true it stays
// "Polyline".
TXString NormaliseApproachText(bool localised, const TXString& text, bool approach)
{
    if (IsWord(text, "Corner", kCorner))
        return Word(localised, "Corner", kCorner);
    if (IsWord(text, "Polyline", kPolyline))
        return approach ? Word(localised, "Polyline", kPolyline) : Word(localised, "Corner", kCorner);
    if (IsWord(text, "Parallel", kParallel))
        return Word(localised, "Parallel", kParallel);
    if (IsWord(text, "Semicircle", kSemicircle))
        return Word(localised, "Semicircle", kSemicircle);
    if (IsWord(text, "Quarterarc", kQuarterarc))
        return Word(localised, "Quarterarc", kQuarterarc);
    return {};
}

TXString NormaliseContourSideText(bool localised, const TXString& text)
{
    if (IsWord(text, "Inner", kInner))
        return Word(localised, "Inner", kInner);
    // The fallback also takes in empty and unknown texts, so the result names a side even for a
    // field that was never filled.
    return Word(localised, "Outer", kOuter);
}

XPIOPolyLine::XPIOPolyLine(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    // Inside this constructor the call runs the XPIOPolyLine version, even when a derived object
    // is being built.
    if (read)
        ReadParameters();
}

void XPIOPolyLine::ReadParameters()
{
    NCPolyLineParameters& p = fParameters;
    p.width = GetReal("Breite");
    p.startZ = GetReal("StartZ");
    p.endZ = GetReal("EndZ");
    const TXString correction = GetText("Radiuskorrektur");
    // Codes are 1 for left, 2 for right and 0 for everything else, including an empty field and
    // the word for none.
    p.radiusCorrection = IsWord(correction, "Left", kLeft) ? 1 : IsWord(correction, "Right", kRight) ? 2 : 0;
    p.toolInfo = GetText("WerkzeugInfo");
    // Not taken from the object. Resetting these two keeps values from an earlier SetParameters
    // from surviving a new read.
    p.multipleUse = false;
    p.extraTools.Clear();
    p.data = GetText("Daten");
    p.clearPocket = GetBool("TascheAusraeumen");
    p.approachInstruction = GetText("AnfahrAnweisung");
    p.approachInstructionType = GetText("AnfahrAnweisungTyp");
    p.approach = GetReal("Anfahrt");
    p.departureInstruction = GetText("AbfahrAnweisung");
    p.departureInstructionType = GetText("AbfahrAnweisungTyp");
    p.departure = GetReal("Abfahrt");
    p.infeed = uint16_t(GetLong("Zustellung"));
    // Cleared first, so without an object or a host the name stays empty, and WriteCommon then
    // leaves the class alone.
    p.className.Clear();
    if (fObject && GetInstalledHost())
        p.className = Host().Classes().GetClassName(Host().Document().GetClassIndex(fObject));
    p.feed = GetReal("Vorschub");
    p.contourDistance = GetReal("Konturabstand");
    p.plunge = GetBool("Eintauchen");
    p.spindleSpeed = uint16_t(GetLong("Drehzahl"));
    p.method = GetText("Method");
    p.sequenceNumber = GetLong("Ablaufnummer");
}

MCObjectHandle XPIOPolyLine::GetPathObject() const
{
    if (!fObject || !GetInstalledHost())
        return nullptr;
    // The object's own path first: a reset replaces the members, never the path.
    if (const MCObjectHandle path = Host().PluginObjects().GetPluginPath(fObject))
        return path;
    IHostDocument& doc = Host().Document();
    // Without a path of its own the object's first polyline or polygon member is taken; members of
    // other types are passed over.
    for (MCObjectHandle m = doc.FirstMember(fObject); m; m = doc.NextObject(m)) {
        const int16_t type = doc.GetObjectType(m);
        if (type == ObjectType::kPolyline || type == ObjectType::kPolygon)
            return m;
    }
    return nullptr;
}

TXString XPIOPolyLine::GetRadiusCorrectionText(bool localised) const
{
    // A code outside 0 to 2 gives an empty text, which is why both writers test the range before
    // they store it.
    switch (fParameters.radiusCorrection) {
    case 1: return Word(localised, "Left", kLeft);
    case 2: return Word(localised, "Right", kRight);
    case 0: return Word(localised, "None", kNone);
    default: return {};
    }
}

void XPIOPolyLine::WriteCommon()
{
    const NCPolyLineParameters& p = fParameters;
    SetReal("Breite", p.width);
    SetReal("StartZ", p.startZ);
    SetReal("EndZ", p.endZ);
    SetText("WerkzeugInfo", p.toolInfo);
    SetLong("Zustellung", p.infeed);
    SetBool("TascheAusraeumen", p.clearPocket);
    // An empty name, or one that FindClass does not know, leaves the object in its present class;
    // no class is created here.
    if (fObject && GetInstalledHost() && !p.className.IsEmpty()) {
        const int32_t index = Host().Classes().FindClass(p.className);
        if (index >= 0)
            Host().Document().SetClassIndex(fObject, index);
    }
    SetText("Daten", p.data);
    SetReal("Vorschub", p.feed);
    SetReal("Konturabstand", p.contourDistance);
    SetBool("Eintauchen", p.plunge);
    SetLong("Drehzahl", p.spindleSpeed);
    SetReal("Anfahrt", p.approach);
    SetReal("Abfahrt", p.departure);
}

void XPIOPolyLine::WriteParameters()
{
    const NCPolyLineParameters& p = fParameters;
    // Writes the language-neutral fields first; the lines after it add those that need
    // string-table texts.
    WriteCommon();
    SetLong("Ablaufnummer", p.sequenceNumber);
    const TXString correction = GetRadiusCorrectionText(true);
    // For an unknown code the field keeps its old text instead of being overwritten with an empty
    // one.
    if (p.radiusCorrection >= 0 && p.radiusCorrection <= 2)
        SetText("Radiuskorrektur", correction);
    SetText("AnfahrAnweisung", NormaliseApproachText(true, p.approachInstruction, true));
    SetText("AnfahrAnweisungTyp", NormaliseContourSideText(true, p.approachInstructionType));
    // The false marks a departure, for which a polyline instruction is stored as a corner.
    SetText("AbfahrAnweisung", NormaliseApproachText(true, p.departureInstruction, false));
    SetText("AbfahrAnweisungTyp", NormaliseContourSideText(true, p.departureInstructionType));
}

// Uses the fixed English words, so the stored texts do not depend on the string table.
// ReadParameters understands either form.
void XPIOPolyLine::WriteParametersEnglish()
{
    const NCPolyLineParameters& p = fParameters;
    WriteCommon();
    if (p.radiusCorrection >= 0 && p.radiusCorrection <= 2)
        SetText("Radiuskorrektur", GetRadiusCorrectionText(false));
    SetText("AnfahrAnweisung", NormaliseApproachText(false, p.approachInstruction, true));
    SetText("AnfahrAnweisungTyp", NormaliseContourSideText(false, p.approachInstructionType));
    SetText("AbfahrAnweisung", NormaliseApproachText(false, p.departureInstruction, false));
    SetText("AbfahrAnweisungTyp", NormaliseContourSideText(false, p.departureInstructionType));
}
