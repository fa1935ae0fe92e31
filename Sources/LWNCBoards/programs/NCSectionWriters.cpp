// The section writers of the machine template: each picks the section that fits a machining, fills a
// copy of it through the kind's replacer and hands the text on. The template's texts never change.

#include <cmath>

#include "LWNCBoards/machinings/NCAusklinkung.h"
#include "LWNCBoards/machinings/NCBohrBearbeitung.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCFase.h"
#include "LWNCBoards/machinings/NCGehrung.h"
#include "LWNCBoards/machinings/NCHorizontalNut.h"
#include "LWNCBoards/programs/NCKindReplacers.h"
#include "LWNCBoards/machinings/NCLinienWerkzeuge.h"
#include "LWNCBoards/machinings/NCLochreihe.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCPolyLineLog.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/machinings/NCMaschinenMakro.h"
#include "LWNCBoards/machinings/NCNutFalzBase.h"
#include "LWNCBoards/machinings/NCPositionsrahmen.h"
#include "LWNCBoards/machinings/NCRechtecktasche.h"
#include "LWNCBoards/machinings/NCSaegen.h"
#include "LWNCBoards/machinings/NCSchraegeBohrung.h"
#include "LWNCBoards/machinings/NCTopf.h"
#include "LWNCBoards/machinings/NCVerbinder.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "LWNCBoards/export/NCWerkzeugIDFile.h"

namespace {

// The tool file is asked by diameter and type together, so a drill and a centre punch of equal
// diameter are separate lookups, and so are the vertical and the horizontal spindle.
constexpr int32_t kToolVertical = NCWerkzeugIDFile::kVertical;
constexpr int32_t kToolHorizontal = NCWerkzeugIDFile::kHorizontal;
constexpr int32_t kToolVerticalPunch = NCWerkzeugIDFile::kVerticalCentrePunch;
constexpr int32_t kToolHorizontalPunch = NCWerkzeugIDFile::kHorizontalCentrePunch;
const char* const kCrLf = "\r\n";

bool IsNoTool(const TXString& id) { return id.EqualNoCase(NCWerkzeugIDFile::kNoIdFound); }

// Start and end entries of one section around the writer's work.
class SectionFrame {
public:
    // The start entry is logged on construction and the end entry on destruction, so each return
    // path of a writer closes its section. The name is kept in a member because callers pass
    // temporaries such as a string literal turned into a TXString.
    explicit SectionFrame(const TXString& name, double value = -99) : fName(name) { LogSectionStart(name, value); }
    ~SectionFrame() { LogSectionEnd(fName); }
    // A copy would log the end of the same section a second time.
    SectionFrame(const SectionFrame&) = delete;
    SectionFrame& operator=(const SectionFrame&) = delete;

private:
    TXString fName;
};

// Answers whether anything was handed on, and the writers return this as their own result. A
// section whose text is empty adds no entry to the output and counts as not written.
bool Append(NCBearbeitungOutput& out, const TXString& text)
{
    if (text.IsEmpty())
        return false;
    out.AddText(text);
    return true;
}

// Upper-case side name of a surface for the side sections; empty for any other surface.
TXString SideSuffix(int32_t surface)
{
    // The template's section names carry the side in capitals, while the replacers are given
    // SideWord's own spelling. That is why the horizontal writers below ask for both forms.
    TXString word = SideWord(surface);
    return word.MakeUpper();
}

}  // namespace

// ---- tools ----

namespace {

// Without a tool file the answer is the marker id that IsNoTool recognises, so callers treat "no
// file" and "no such tool" alike. With a file its answer is passed on unchanged and nothing is
// logged here.
TXString LookUpTool(NCWerkzeugIDFile* tools, double diameter, int32_t type)
{
    if (tools)
        return tools->FindToolValue(diameter, type);
    // A missing centre punch is logged as a warning only, because the punch writers go on without
    // it. A missing drill gets the stronger entry, as it can turn a drilling into a pocket or
    // leave it out.
    if (type == kToolVerticalPunch || type == kToolHorizontalPunch)
        LogMissingToolWarning(diameter, NCWerkzeugIDFile::TypeName(type));
    else
        LogMissingTool(diameter, NCWerkzeugIDFile::TypeName(type));
    return NCWerkzeugIDFile::kNoIdFound;
}

// The drilling is not made: without its tool it could only be routed as a pocket, and the template routes
// none of its size. The error names the program it is missing from.
void LogLeftOut(const TXString& program, const char* kind, const NCBohrBearbeitung& drilling)
{
    LogDrillingWithoutTool(program, kind, drilling.GetDiameter(), drilling.GetX(), drilling.GetY(), drilling.GetDepth());
}

}  // namespace

// Writes the tool change that goes before a machining. The section name may be switched to the
// pocket's, following the same tool lookup as the drilling writers, and the change text is then
// looked up under "TOOLCHANGE-" plus that name. False means the template has no such change.
bool NCMachineTemplate::WriteToolChange(const NCBearbeitung& machining, const TXString& sectionName,
                                        const NCSortGroup* group, NCBearbeitungOutput& out)
{
    TXString name = sectionName;
    TXString toolId;
    const double value = machining.GetToolValue(group);
    // A tool value of -1 means there is no diameter to look up: the tool id stays empty and the
    // section name stays as given. The comparison allows for rounding, as the value is a double.
    if (std::fabs(value - -1) > 1e-13) {
        // A horizontal drilling changes to the horizontal spindle's tool it is written with, and to the
        // pocket's change exactly where that spindle has none.
        const bool horizontal = name.EqualExact("BOHRUNG_HORIZONTAL");
        toolId = LookUpTool(fTools.get(), value, horizontal ? kToolHorizontal : kToolVertical);
        // Example: a vertical drilling whose diameter has no tool asks for
        // "TOOLCHANGE-KREISTASCHE" in place of "TOOLCHANGE-BOHRUNG_VERT". Names other than the two
        // drilling names tested here keep their own change even when no tool is found.
        if (IsNoTool(toolId) && name.EqualExact("BOHRUNG_VERT"))
            name = "KREISTASCHE";
        else if (IsNoTool(toolId) && horizontal)
            name = "KREISTASCHEHORIZONTAL";
    }
    const TXString key = "TOOLCHANGE-" + name;
    // Opened after the name is settled, so the log shows the key that is really searched for.
    SectionFrame frame(key);
    const NCTextPair* entry = FindToolChangeEntry(fToolChanges, key);
    if (!entry)
        return false;
    TXString text = entry->value;
    WerkzeugWechselReplacer(machining, toolId, group, MakeReplacerContext()).Replace(text);
    return Append(out, text);
}

// ---- drillings and centre punches ----

bool NCMachineTemplate::WriteVerticalDrilling(const NCBohrBearbeitung& drilling, const NCSortGroup*,
                                              NCBearbeitungOutput& out)
{
    // The tool decides the section: with a tool the drilling section is used, without one the hole
    // is routed as a circular pocket if the template has that section and the diameter is large
    // enough. In the remaining cases the text stays empty and false is returned.
    const double d = drilling.GetDiameter();
    SectionFrame frame("BOHRUNG_VERT", d);
    const TXString toolId = LookUpTool(fTools.get(), d, kToolVertical);
    LogMessage("  Tool: " + toolId);
    TXString text;
    // Example: with a minimum pocket diameter of 20 and no fitting tool, a hole of 35 takes the
    // pocket section, one of exactly 20 does too, and one of 8 is logged as too small and not
    // made.
    if (IsNoTool(toolId)) {
        const TXString pocket = GetSectionText("KREISTASCHE");
        if (pocket.IsEmpty())
            LogRequiredSection("KREISTASCHE");
        else if (d >= fMinCircularPocketDiameter)
            text = pocket;
        else
            LogPocketDiameterTooSmall(fMinCircularPocketDiameter, d);
    } else {
        text = GetSectionText("BOHRUNG_VERT");
    }
    // The error speaks of a missing tool, so it is bound to that case; a tool without a
    // BOHRUNG_VERT section does not get here. The file name is put together from fLastProgramName,
    // which therefore has to be set before the machinings of a program are written.
    if (text.IsEmpty() && IsNoTool(toolId))
        LogLeftOut(fLastProgramName + fExtension, "vertical drilling", drilling);
    if (text.IsEmpty())
        return false;
    StandardBohrungReplacer(drilling, toolId, MakeReplacerContext()).Replace(text);
    return Append(out, text);
}

// Pins have no section of their own. They use the sections, the tool lookup and the log entries of
// a vertical drilling, so a change to WriteVerticalDrilling changes pins as well.
bool NCMachineTemplate::WritePinDrilling(const NCBohrBearbeitung& pin, const NCSortGroup* group,
                                         NCBearbeitungOutput& out)
{
    return WriteVerticalDrilling(pin, group, out);
}

bool NCMachineTemplate::WriteThroughDrilling(const NCBohrBearbeitung& drilling, const NCSortGroup*,
                                             NCBearbeitungOutput& out)
{
    // Works like WriteVerticalDrilling, but each of the two ways first tries a section made for
    // through holes and then falls back on the one for blind holes.
    const double d = drilling.GetDiameter();
    SectionFrame frame("BOHRUNG_VERT_DURCH");
    const TXString toolId = LookUpTool(fTools.get(), d, kToolVertical);
    TXString text;
    if (IsNoTool(toolId)) {
        // The through pocket is optional. KREISTASCHE is the last fallback, so it is the section
        // named as required when both are missing. The minimum diameter holds for either of them.
        TXString pocket = GetSectionText("KREISTASCHEDURCHGEHEND");
        if (pocket.IsEmpty())
            pocket = GetSectionText("KREISTASCHE");
        if (pocket.IsEmpty())
            LogRequiredSection("KREISTASCHE");
        else if (d >= fMinCircularPocketDiameter)
            text = pocket;
        else
            LogPocketDiameterTooSmall(fMinCircularPocketDiameter, d);
    } else {
        // A template without a through section still drills the hole with the plain vertical
        // section. The text is filled by the through-hole replacer below either way.
        text = GetSectionText("BOHRUNG_VERT_DURCH");
        if (text.IsEmpty())
            text = GetSectionText("BOHRUNG_VERT");
    }
    if (text.IsEmpty() && IsNoTool(toolId))
        LogLeftOut(fLastProgramName + fExtension, "through drilling", drilling);
    if (text.IsEmpty())
        return false;
    BohrungDurchgehendReplacer(drilling, toolId, MakeReplacerContext()).Replace(text);
    return Append(out, text);
}

// The section is found by starting with the general one and letting more specific ones replace it:
// first by angle, then by missing tool, then by side. The order of these steps is the order of
// precedence, so moving one changes which section wins.
bool NCMachineTemplate::WriteHorizontalDrilling(const NCAbstrakteHorizontaleBohrung& drilling, const NCSortGroup*,
                                                NCBearbeitungOutput& out)
{
    SectionFrame frame("BOHRUNG_HORIZONTAL");
    const TXString toolId = LookUpTool(fTools.get(), drilling.GetDiameter(), kToolHorizontal);
    const bool toolFound = !IsNoTool(toolId);
    const bool angled = !drilling.IsAxisParallel();
    TXString text = GetSectionText("BOHRUNG_HORIZONTAL");
    if (angled && HasSection("BOHRUNG_HORIZONTAL_WINKEL"))
        text = GetSectionText("BOHRUNG_HORIZONTAL_WINKEL");
    // A missing tool outweighs the angle: the horizontal pocket replaces the angled section too.
    // If the template has no such pocket, the drilling section chosen so far stays and is filled
    // with the marker id. No minimum diameter is tested here, unlike for vertical holes.
    if (!toolFound && HasSection("KREISTASCHEHORIZONTAL"))
        text = GetSectionText("KREISTASCHEHORIZONTAL");
    const TXString side = SideSuffix(drilling.GetSurface());
    if (!side.IsEmpty()) {
        // An axis-parallel drilling, or any drilling without a tool, takes the section of its side
        // only if the template has it; otherwise the choice made above stands.
        if (!angled || !toolFound) {
            if (toolFound && HasSection("BOHRUNG_HOR_" + side))
                text = GetSectionText("BOHRUNG_HOR_" + side);
            else if (!toolFound && HasSection("KREISTASCHEHORIZONTAL_" + side))
                text = GetSectionText("KREISTASCHEHORIZONTAL_" + side);
        } else {
            // An angled drilling with a tool drops the earlier choice. Only an angled section will
            // do, the side's or the general one, so on a named side it never falls back on
            // BOHRUNG_HORIZONTAL. If both are missing the text is empty and the drilling is not
            // written.
            text = GetSectionText("BOHRUNG_HOR_" + side + "_WINKEL");
            if (text.IsEmpty())
                text = GetSectionText("BOHRUNG_HORIZONTAL_WINKEL");
        }
    }
    if (text.IsEmpty()) {
        LogRequiredSection(angled ? "BOHRUNG_HORIZONTAL_WINKEL" : "BOHRUNG_HORIZONTAL");
        return false;
    }
    // The side in SideWord's own spelling goes into the program text; the capital form above
    // serves the section names only.
    const TXString sideWord = SideWord(drilling.GetSurface());
    HorizontaleBohrungReplacer(drilling, toolId, sideWord, MakeReplacerContext()).Replace(text);
    return Append(out, text);
}

bool NCMachineTemplate::WriteVerticalCentrePunch(const NCBohrBearbeitung& punch, const NCSortGroup*,
                                                 NCBearbeitungOutput& out)
{
    // The section is tested first, but the return for an empty one waits until after the tool
    // lookup, so the log shows a missing section and a missing punch tool in one run.
    SectionFrame frame("ANKOERNUNG_VERT");
    TXString text = GetSectionText("ANKOERNUNG_VERT");
    if (text.IsEmpty())
        LogRequiredSection("ANKOERNUNG_VERT");
    // A missing punch tool is only warned of, naming the section, and the text is written all the same.
    const TXString toolId = LookUpTool(fTools.get(), punch.GetDiameter(), kToolVerticalPunch);
    if (IsNoTool(toolId))
        LogMissingToolWarning(punch.GetDiameter(), "ANKOERNUNG_VERT");
    if (text.IsEmpty())
        return false;
    StandardAnkoernungReplacer replacer(punch, toolId, MakeReplacerContext());
    // A punch without a depth is given 0.5, since a depth of 0 would not mark the board. Any other
    // depth is kept, 0.2 for example. It has to be set before Replace, which puts the depth into
    // the text.
    if (std::fabs(punch.GetDepth()) <= 1e-13)
        replacer.SetDepth(0.5);
    replacer.Replace(text);
    return Append(out, text);
}

bool NCMachineTemplate::WriteHorizontalCentrePunch(const NCAbstrakteHorizontaleBohrung& punch, const NCSortGroup*,
                                                   NCBearbeitungOutput& out)
{
    SectionFrame frame("ANKOERNUNG_HORIZONTAL");
    // As with the horizontal drillings, later choices replace earlier ones, but the tool plays no
    // part: a missing punch tool is only warned of and never leads to a pocket section.
    const bool angled = !punch.IsAxisParallel();
    TXString text = GetSectionText("ANKOERNUNG_HORIZONTAL");
    if (angled && HasSection("ANKOERNUNG_HORIZONTAL_WINKEL"))
        text = GetSectionText("ANKOERNUNG_HORIZONTAL_WINKEL");
    const TXString toolId = LookUpTool(fTools.get(), punch.GetDiameter(), kToolHorizontalPunch);
    if (IsNoTool(toolId))
        LogMissingToolWarning(punch.GetDiameter(), "ANKOERNUNG_HORIZONTAL");
    const TXString side = SideSuffix(punch.GetSurface());
    // The side outweighs the angle here. An angled punch takes its side's angled section, and
    // failing that its side's plain section, even where the general ANKOERNUNG_HORIZONTAL_WINKEL
    // exists. An angled drilling with a tool, by contrast, never takes a plain section on a named
    // side.
    if (!side.IsEmpty()) {
        if (angled && HasSection("ANKOERNUNG_HOR_" + side + "_WINKEL"))
            text = GetSectionText("ANKOERNUNG_HOR_" + side + "_WINKEL");
        else if (HasSection("ANKOERNUNG_HOR_" + side))
            text = GetSectionText("ANKOERNUNG_HOR_" + side);
    }
    if (text.IsEmpty()) {
        LogRequiredSection("ANKOERNUNG_HORIZONTAL");
        return false;
    }
    const TXString sideWord = SideWord(punch.GetSurface());
    HorizontaleAnkoernungReplacer replacer(punch, toolId, sideWord, MakeReplacerContext());
    if (std::fabs(punch.GetDepth()) <= 1e-13)
        replacer.SetDepth(0.5);
    replacer.Replace(text);
    return Append(out, text);
}

bool NCMachineTemplate::WriteAngledDrilling(const NCSchraegeBohrung& drilling, const NCSortGroup*,
                                            NCBearbeitungOutput& out)
{
    SectionFrame frame("BOHRUNG_SCHRAEG");
    // Looked up under the vertical type. The answer is not tested: without a tool the section is
    // still written, filled with the marker id, and no pocket takes its place. The lookup comes
    // before the section test, so its log entry appears even if the section is missing.
    const TXString toolId = LookUpTool(fTools.get(), drilling.GetDiameter(), kToolVertical);
    TXString text = GetSectionText("BOHRUNG_SCHRAEG");
    if (text.IsEmpty()) {
        LogRequiredSection("BOHRUNG_SCHRAEG");
        return false;
    }
    SchraegeBohrungReplacer(drilling, toolId, MakeReplacerContext()).Replace(text);
    return Append(out, text);
}

bool NCMachineTemplate::WriteLineBoring(const NCLochreihe& row, const NCSortGroup*, NCBearbeitungOutput& out)
{
    TXString text = GetSectionText("LOCHREIHE");
    // A minimum of -1 switches the hole count test off. With a minimum of 3, a row of 2 holes is
    // refused and a row of 3 is written. The refusal comes before the frame is opened, so it
    // leaves no trace in the log.
    if (text.IsEmpty() || (fMinLochreihe != -1 && int16_t(row.GetHoleCount()) < fMinLochreihe))
        return false;
    SectionFrame frame("LOCHREIHE");
    const TXString toolId = LookUpTool(fTools.get(), row.GetDiameter(), kToolVertical);
    LochreiheReplacer(row, toolId, MakeReplacerContext()).Replace(text);
    return Append(out, text);
}

bool NCMachineTemplate::WriteConnector(const NCVerbinder& connector, const NCSortGroup*, NCBearbeitungOutput& out)
{
    // An optional section: a template without it gets false and no log entry, which is why the
    // text is tested before the frame is opened.
    TXString text = GetSectionText("VERBINDER");
    if (text.IsEmpty())
        return false;
    SectionFrame frame("VERBINDER");
    // No tool is looked up for a connector, so the replacer gets an empty id.
    VerbinderReplacer(connector, TXString(), MakeReplacerContext()).Replace(text);
    return Append(out, text);
}

bool NCMachineTemplate::WriteHingeCup(const NCTopf& cup, const NCSortGroup*, NCBearbeitungOutput& out)
{
    TXString text = GetSectionText("TOPF");
    if (text.IsEmpty())
        return false;
    SectionFrame frame("TOPF");
    // Like the connector, the hinge cup is filled without a tool lookup, and its section is
    // optional.
    TopfReplacer(cup, TXString(), MakeReplacerContext()).Replace(text);
    return Append(out, text);
}

// ---- single-section kinds ----

namespace {

// The section filled by the replacer; required sections log their absence.
template <class Replacer, class Machining>
bool WriteSingle(NCMachineTemplate& tmpl, const char* section, bool required, const Machining& machining,
                 NCBearbeitungOutput& out)
{
    // An optional section that is missing returns before the frame opens and leaves the log
    // untouched. A required one that is missing is logged between the start and end entries of its
    // section.
    TXString text = tmpl.GetSectionText(section);
    if (text.IsEmpty() && !required)
        return false;
    SectionFrame frame(section);
    if (text.IsEmpty()) {
        LogRequiredSection(section);
        return false;
    }
    // The replacer type is a template parameter, so it must be constructible from the machining
    // and the context alone. Kinds that need more, such as the saw with its radius correction,
    // have a writer of their own.
    Replacer(machining, tmpl.MakeReplacerContext()).Replace(text);
    return Append(out, text);
}

}  // namespace

bool NCMachineTemplate::WriteMacro(const NCMaschinenMakro& macro, const NCSortGroup*, NCBearbeitungOutput& out)
{
    return WriteSingle<MaschinenMakroReplacer>(*this, "NCMACRO", true, macro, out);
}

bool NCMachineTemplate::WriteCutOut(const NCAusklinkung& cutOut, const NCSortGroup*, NCBearbeitungOutput& out)
{
    return WriteSingle<AusklinkungReplacer>(*this, "AUSKLINKUNG", true, cutOut, out);
}

bool NCMachineTemplate::WriteRectangularPocket(const NCRechtecktasche& pocket, const NCSortGroup*,
                                               NCBearbeitungOutput& out)
{
    return WriteSingle<RechtecktascheReplacer>(*this, "RECHTECKTASCHE_VERT", true, pocket, out);
}

bool NCMachineTemplate::WriteHorizontalGroove(const NCHorizontalNut& groove, const NCSortGroup*,
                                              NCBearbeitungOutput& out)
{
    return WriteSingle<HorizontalNutReplacer>(*this, "HORIZONTALENUT", true, groove, out);
}

bool NCMachineTemplate::WriteMitre(const NCGehrung& mitre, const NCSortGroup*, NCBearbeitungOutput& out)
{
    // Not required: without a GEHRUNG section the answer is false and nothing is logged. The
    // chamfer and the board frame below work the same way.
    return WriteSingle<GehrungReplacer>(*this, "GEHRUNG", false, mitre, out);
}

bool NCMachineTemplate::WriteChamfer(const NCFase& chamfer, const NCSortGroup*, NCBearbeitungOutput& out)
{
    return WriteSingle<FaseReplacer>(*this, "FASE", false, chamfer, out);
}

bool NCMachineTemplate::WriteBoardFrame(const NCPositionsrahmen& frame, const NCSortGroup*, NCBearbeitungOutput& out)
{
    return WriteSingle<PositionsRahmenReplacer>(*this, "POSITIONSRAHMEN", false, frame, out);
}

bool NCMachineTemplate::WriteSaw(const NCSaegen& saw, const NCSortGroup*, NCBearbeitungOutput& out)
{
    // Follows the required path of WriteSingle, written out because the replacer also takes
    // fRadiusKorrektur.
    SectionFrame frame("SAEGEN");
    TXString text = GetSectionText("SAEGEN");
    if (text.IsEmpty()) {
        LogRequiredSection("SAEGEN");
        return false;
    }
    SaegenReplacer(saw, fRadiusKorrektur, MakeReplacerContext()).Replace(text);
    return Append(out, text);
}

// ---- grooves, rabbets, mitres and chamfers ----

namespace {

// Builds the text for the log entries around a groove or rabbet. Three names after "line dado
// (sections " give "line dado (sections LINIENNUT , NUT or NUTEINGESETZT )": the last name is
// joined by "or", earlier ones by a comma.
TXString Description(const char* lead, std::initializer_list<const char*> names)
{
    TXString text = lead;
    size_t i = 0;
    for (const char* name : names) {
        if (i > 0)
            text += i + 1 == names.size() ? " or " : " , ";
        text += name;
        ++i;
    }
    return text + " )";
}

// The section of a groove or rabbet: line section, general section, plunged section. Empty when none
// fits; then the required section is logged.
TXString ChooseStripSection(const NCMachineTemplate& tmpl, const char* line, const char* general,
                            const char* plunged, bool isPlunged, NCLineToolMode& mode, const char* using_)
{
    TXString name;
    // The line section comes first and the general one second, both only for a strip that is not
    // plunged. A null line name means the kind has no line section, as for plain grooves and
    // rabbets.
    if (line && !isPlunged && tmpl.HasSection(line)) {
        name = line;
        mode = NCLineToolMode::kLine;
    } else if (!isPlunged && tmpl.HasSection(general)) {
        name = general;
        mode = NCLineToolMode::kGeneral;
    } else if (tmpl.HasSection(plunged)) {
        name = plunged;
        mode = NCLineToolMode::kPlunged;
    } else {
        // Names the section that would have been tried first: the plunged one for a plunged strip,
        // otherwise the line section if the kind has one, else the general one. The mode is left
        // as the caller set it.
        LogRequiredSection(isPlunged ? plunged : line ? line : general);
        return TXString();
    }
    LogMessage(using_ + name);
    return name;
}

// The common course of the four groove and rabbet writers. The caller's function fills the text
// and is told the mode, as only the caller knows the replacer that fits its kind. A stopped end is
// what makes a strip count as plunged.
template <class Machining, class ApplyFn>
bool WriteStrip(NCMachineTemplate& tmpl, const Machining& m, const TXString& description, const char* line,
                const char* general, const char* plunged, const char* using_, NCBearbeitungOutput& out,
                ApplyFn apply)
{
    LogMessage("Processing " + description);
    NCLineToolMode mode = NCLineToolMode::kGeneral;
    const TXString name = ChooseStripSection(tmpl, line, general, plunged, m.HasStoppedEnd(), mode, using_);
    bool written = false;
    // No early return when nothing fits, so the closing log entry below is made in each case.
    if (!name.IsEmpty()) {
        TXString text = tmpl.GetSectionText(name);
        apply(text, mode);
        written = Append(out, text);
    }
    LogMessage("End processing " + description);
    return written;
}

}  // namespace

bool NCMachineTemplate::WriteGroove(const NCNut& groove, const NCSortGroup*, NCBearbeitungOutput& out)
{
    return WriteStrip(*this, groove, Description("dado (sections ", {"NUT", "NUTEINGESETZT"}), nullptr, "NUT",
                      "NUTEINGESETZT", "Dado using section ", out, [&](TXString& text, NCLineToolMode mode) {
                          NutFalzReplacer(groove, MakeReplacerContext()).Replace(text);
                          // Depends on the chosen section, not on the groove's ends: a groove
                          // without a stopped end that fell back on NUTEINGESETZT has its plunge
                          // placeholders filled as well.
                          if (mode == NCLineToolMode::kPlunged)
                              ReplacePlungePlaceholders(text, groove.GetInsertionData());
                      });
}

bool NCMachineTemplate::WriteRebate(const NCFalz& rabbet, const NCSortGroup*, NCBearbeitungOutput& out)
{
    return WriteStrip(*this, rabbet, Description("rabbet (sections ", {"FALZ", "FALZEINGESETZT"}), nullptr, "FALZ",
                      "FALZEINGESETZT", "Rabbet using section ", out, [&](TXString& text, NCLineToolMode mode) {
                          NutFalzReplacer(rabbet, MakeReplacerContext()).Replace(text);
                          if (mode == NCLineToolMode::kPlunged)
                              ReplacePlungePlaceholders(text, rabbet.GetInsertionData());
                      });
}

bool NCMachineTemplate::WriteLineGroove(const NCLinienNut& groove, const NCSortGroup*, NCBearbeitungOutput& out)
{
    return WriteStrip(*this, groove, Description("line dado (sections ", {"LINIENNUT", "NUT", "NUTEINGESETZT"}),
                      "LINIENNUT", "NUT", "NUTEINGESETZT", "Line dado using section ", out,
                      [&](TXString& text, NCLineToolMode mode) {
                          // The replacer needs the mode because one line groove can end up in the
                          // line, the general or the plunged section.
                          LinienNutReplacer(groove, mode, MakeReplacerContext()).Replace(text);
                          if (mode == NCLineToolMode::kPlunged)
                              ReplacePlungePlaceholders(text, groove.GetInsertionData());
                      });
}

bool NCMachineTemplate::WriteLineRebate(const NCLinienFalz& rabbet, const NCSortGroup*, NCBearbeitungOutput& out)
{
    return WriteStrip(*this, rabbet,
                      Description("line rabbet (sections ", {"LINIENFALZ", "FALZ", "FALZEINGESETZT"}), "LINIENFALZ",
                      "FALZ", "FALZEINGESETZT", "Line rabbet using section ", out,
                      [&](TXString& text, NCLineToolMode mode) {
                          LinienFalzReplacer(rabbet, mode, MakeReplacerContext()).Replace(text);
                          if (mode == NCLineToolMode::kPlunged)
                              ReplacePlungePlaceholders(text, rabbet.GetInsertionData());
                      });
}

bool NCMachineTemplate::WriteLineMitre(const NCLinienGehrung& mitre, const NCSortGroup*, NCBearbeitungOutput& out)
{
    // The line section is preferred and the general GEHRUNG is the fallback; the mode passed on
    // tells the replacer which of them it fills. The log frame is named LINIENGEHRUNG in both
    // cases.
    const bool line = HasSection("LINIENGEHRUNG");
    TXString text = GetSectionText(line ? "LINIENGEHRUNG" : "GEHRUNG");
    if (text.IsEmpty())
        return false;
    SectionFrame frame("LINIENGEHRUNG");
    LinienGehrungReplacer(mitre, line ? NCLineToolMode::kLine : NCLineToolMode::kGeneral, MakeReplacerContext())
        .Replace(text);
    return Append(out, text);
}

bool NCMachineTemplate::WriteLineChamfer(const NCLinienFase& chamfer, const NCSortGroup*, NCBearbeitungOutput& out)
{
    // The same choice as for the line mitre, between LINIENFASE and FASE.
    const bool line = HasSection("LINIENFASE");
    TXString text = GetSectionText(line ? "LINIENFASE" : "FASE");
    if (text.IsEmpty())
        return false;
    SectionFrame frame("LINIENFASE");
    LinienFaseReplacer(chamfer, line ? NCLineToolMode::kLine : NCLineToolMode::kGeneral, MakeReplacerContext())
        .Replace(text);
    return Append(out, text);
}

// ---- polylines ----

bool NCMachineTemplate::HasPolyDefSections() const
{
    // One position (first, body or last) with all three of its texts is enough. The answer decides
    // how polylines are written: with definitions the program only calls them through the exec
    // section, without them the segments are written out at each pass.
    for (int position = 0; position < 3; ++position)
        if (!GetPolyText(true, position, 0).IsEmpty() && !GetPolyText(true, position, 1).IsEmpty() &&
            !GetPolyText(true, position, 2).IsEmpty())
            return true;
    return false;
}

NCPolyVertexCounter NCMachineTemplate::GetVertexCounter(const NCPolyLine& polyline) const
{
    // The counters are kept by the polyline's address, so the definition and its later execution
    // must be given the same object; a copy would not find the stored counter. The values 0 and 1
    // are set before the lookup.
    NCPolyVertexCounter counter(0, 1);
    fVertexCounters.Lookup(&polyline, counter);
    return counter;
}

// Writes one text per vertex, first, body and last, and joins them with line breaks. The
// definition flag only selects the set of template texts and the names used in the log. A polyline
// without segments gives an empty text.
TXString NCMachineTemplate::WriteSegmentTriples(const NCPolyLine& polyline, bool definition, const TXString& toolId,
                                                const NCInfeedPass& pass)
{
    static const char* const kNames[2][3] = {{"POLYFIRST", "POLYBODY", "POLYLAST"},
                                             {"POLYDEFFIRST", "POLYDEFBODY", "POLYDEFLAST"}};
    NCPolyVertexCounter counter{int16_t(fPolyVertexStart), int16_t(fPolyVertexIncrement)};
    const int32_t n = polyline.GetSegmentCount();
    // Stands for the missing neighbour before the first vertex and after the last one.
    const NCPolyLineSegment blank;
    const NCReplacerContext context = MakeReplacerContext();
    // PickText chooses between the three texts of a position for each vertex, so a position counts
    // as usable only if all three are filled.
    auto usable = [&](int position) {
        return !GetPolyText(definition, position, 0).IsEmpty() && !GetPolyText(definition, position, 1).IsEmpty() &&
               !GetPolyText(definition, position, 2).IsEmpty();
    };
    TXString joined;
    auto writeVertex = [&](int position, int32_t i, const NCPolyLineSegment& previous,
                           const NCPolyLineSegment& next) {
        const NCPolyLineSegment& vertex = polyline.GetSegment(i);
        TXString text = vertex.PickText(GetPolyText(definition, position, 0), GetPolyText(definition, position, 1),
                                        GetPolyText(definition, position, 2), fMaxArcRadius);
        PolyLineSegmentReplacer(polyline.GetWorkpiece(), fSegmentStartIndex, int16_t(i), vertex, previous, next,
                                counter, polyline.GetAttributes().infeed, toolId, pass, polyline.GetUsage(),
                                context)
            .Replace(text);
        joined += text;
    };
    // One vertex writes only the first text, with itself as its next neighbour. Two vertices write
    // first and last without a body, and five write first, three bodies and last.
    if (n > 0) {
        if (usable(0))
            writeVertex(0, 0, blank, polyline.GetSegment(n > 1 ? 1 : 0));
        else
            LogRequiredSection(kNames[definition][0]);
    }
    for (int32_t i = 1; i < n - 1; ++i) {
        // Tested for each inner vertex, so a template without body texts logs the missing section
        // once per vertex: three times for a polyline of five.
        if (usable(1)) {
            joined += kCrLf;
            writeVertex(1, i, polyline.GetSegment(i - 1), polyline.GetSegment(i + 1));
        } else {
            LogRequiredSection(kNames[definition][1]);
        }
    }
    if (n > 1) {
        if (usable(2)) {
            joined += kCrLf;
            writeVertex(2, n - 1, polyline.GetSegment(n - 2), blank);
        } else {
            LogRequiredSection(kNames[definition][2]);
        }
    }
    // Read before the new counter is stored below, so the polyline's own placeholders are filled
    // with the counter of an earlier writing of the same polyline, not with the one of this run.
    const NCPolyVertexCounter stored = GetVertexCounter(polyline);
    PolyLineReplacer(polyline, fSegmentStartIndex, fRadiusKorrektur, stored, toolId, pass, context).Replace(joined);
    // Kept for WritePolyExec, which reads it through GetVertexCounter when the defined polyline is
    // executed.
    fVertexCounters.GetOrAdd(&polyline) = counter;
    return joined;
}

TXString NCMachineTemplate::WritePolyLineSegments(const NCPolyLine& polyline, const TXString& toolId,
                                                  const NCInfeedPass& pass)
{
    // Only logs; a malformed polyline is written all the same.
    LogMalformedPolyLine(polyline);
    return WriteSegmentTriples(polyline, false, toolId, pass);
}

// Writes the call of a polyline defined earlier, once per tool and pass. The vertex counter comes
// from the definition, so WritePolyLineDefinition has to run first for the same polyline object.
TXString NCMachineTemplate::WritePolyExec(const NCPolyLine& polyline, const TXString& toolId, const NCInfeedPass& pass,
                                          bool workpiece)
{
    const char* name = workpiece ? "POLYWSEXEC" : "POLYEXEC";
    SectionFrame frame(name);
    TXString text = workpiece ? fPolyWSExec : fPolyExec;
    // The empty text returned here makes Append answer false, so a missing exec section shows up
    // as a polyline that was not written.
    if (text.IsEmpty()) {
        LogRequiredSection(name);
        return text;
    }
    const NCPolyVertexCounter counter = GetVertexCounter(polyline);
    PolyLineReplacer(polyline, fSegmentStartIndex, fRadiusKorrektur, counter, toolId, pass, MakeReplacerContext())
        .Replace(text);
    return text;
}

namespace {

// Each tool id of the polyline (the given tool when it names none), each pass of its infeed: the writer's
// text per pass.
template <class WritePass>
void ForEachPass(const NCPolyLine& polyline, bool fullDepth, const TXString& unnamedTool, WritePass write)
{
    const NCPolyLineParameters& a = polyline.GetAttributes();
    const bool multiple = a.multipleUse;
    // The list of extra tools counts only for multiple use; otherwise, or if that list is empty,
    // the polyline's own tool entry is used. The tool handed in by the caller steps in only when
    // the result is blank.
    TXString tools = multiple && !a.extraTools.IsEmpty() ? a.extraTools : a.toolInfo;
    tools.Trim();
    if (tools.IsEmpty())
        tools = unnamedTool;
    // The loop body runs before the test, so a polyline without any tool still gets its passes,
    // with an empty id. With multiple use, "12 14" gives all passes with 12 and then all with 14;
    // without it only the first word is used.
    do {
        const TXString toolId = TakeFirstWord(tools);
        // A new stepper for each tool, so every tool starts again from startZ.
        NCZustellung stepper;
        stepper.Start(a.infeed, a.startZ, a.endZ);
        // The second Start replaces the first: the polyline's own infeed gives way to 100 over the
        // same depth range.
        if (fullDepth)
            stepper.Start(100, a.startZ, a.endZ);
        while (stepper.HasMorePasses()) {
            const WorldPt3 p = stepper.NextPass();
            write(toolId, NCInfeedPass{p.x, p.y, p.z});
        }
    } while (multiple && !tools.IsEmpty());
}

}  // namespace

bool NCMachineTemplate::WritePolyLine(const NCPolyLine& polyline, const NCSortGroup*, NCBearbeitungOutput& out)
{
    SectionFrame frame("POLYEXEC - Standard");
    // Settled once before the passes, since the template's sections do not change while they are
    // written.
    const bool definitions = HasPolyDefSections();
    bool written = false;
    // A worktop's joint is routed through the worktop, a board of another shape than a rectangle along its
    // outline: the part layout knows no machine, so the template's router cuts them.
    TXString router;
    if ((polyline.GetMethod() == kCountertopCutMethod || polyline.GetMethod() == kBoardOutlineMethod) && fTools)
        router = fTools->FindFirstToolId(NCWerkzeugIDFile::kTypeF);
    ForEachPass(polyline, fZustellung, router, [&](const TXString& toolId, const NCInfeedPass& pass) {
        const TXString text = definitions ? WritePolyExec(polyline, toolId, pass, false)
                                          : WritePolyLineSegments(polyline, toolId, pass);
        // Append stands first on purpose: with the operands exchanged, the short circuit would
        // skip every pass after the first one written.
        written = Append(out, text) || written;
    });
    return written;
}

TXString NCMachineTemplate::WriteWorkpiecePolyLine(const NCPolyLine& polyline)
{
    const bool definitions = HasPolyDefSections();
    TXString result;
    ForEachPass(polyline, fZustellung, TXString(), [&](const TXString& toolId, const NCInfeedPass& pass) {
        result = definitions ? WritePolyExec(polyline, toolId, pass, true)
                             : WritePolyLineSegments(polyline, toolId, pass);
    });
    return result;
}

TXString NCMachineTemplate::WritePolyLineDefinition(const NCPolyLine& polyline)
{
    SectionFrame frame("POLYEXEC - Definition");
    LogMalformedPolyLine(polyline);
    // Without definition sections there is nothing to define, and the segments are written in
    // place by WritePolyLineSegments instead. The empty answer lets the workpiece section drop its
    // definitions line.
    if (!HasPolyDefSections())
        return TXString();
    const NCPolyLineParameters& a = polyline.GetAttributes();
    // Only the first pass is taken: the definition is written once, and the depths of the single
    // passes reach the program through WritePolyExec.
    NCZustellung stepper;
    stepper.Start(a.infeed, a.startZ, a.endZ);
    const WorldPt3 p = stepper.NextPass();
    return WriteSegmentTriples(polyline, true, a.extraTools, NCInfeedPass{p.x, p.y, p.z});
}

// ---- workpiece and program sections ----

bool NCMachineTemplate::WriteWorkpieceSection(const NCWerkstueck& workpiece, const TXString& section,
                                              const NCExportSettings* settings, const TXString& programName,
                                              const TXString& text, NCBearbeitungOutput& out)
{
    // An empty name keeps the earlier one. The name is needed later, when a drilling that cannot
    // be made is logged with the program it is missing from.
    if (!programName.IsEmpty())
        fLastProgramName = programName;
    const NCUnitEntry* unit = GetUnitEntry();
    Output result;
    // The names are compared exactly, capitals included. An unknown name leaves the result null
    // and ends in false without a log entry. FORMATIERUNG and PRGEND take no polyline definitions,
    // so the text passed in is ignored for them.
    if (section.EqualExact("WERKSTUECK"))
        result = WriteWerkstueck(workpiece, settings, unit, text);
    else if (section.EqualExact("WERKSTUECKMAIN"))
        result = WriteWerkstueckMain(workpiece, settings, unit, text);
    else if (section.EqualExact("WERKSTUECKFORMAT"))
        result = WriteWerkstueckFormat(workpiece, settings, unit, text);
    else if (section.EqualExact("WERKSTUECKSYNCFORMAT"))
        result = WriteWerkstueckSyncFormat(workpiece, settings, unit, text);
    else if (section.EqualExact("WERKSTUECKRUECKSEITE"))
        result = WriteWerkstueckRueckseite(workpiece, settings, unit, text);
    else if (section.EqualExact("FORMATIERUNG"))
        result = WriteFormatierung(workpiece, settings, unit);
    else if (section.EqualExact("PRGSTART"))
        result = WritePrgStart(workpiece, settings, unit, text);
    else if (section.EqualExact("PRGEND"))
        result = WritePrgEnd(workpiece, settings, unit);
    if (!result)
        return false;
    bool written = false;
    for (int16_t i = 0; i < result->GetTextCount(); ++i)
        written = Append(out, result->GetText(i)) || written;
    return written;
}

namespace {

// The common course of the named workpiece sections: look up the text, fill it, log start and end.
// A missing section is logged as required and answered with null, which the caller turns into
// false.
NCMachineTemplate::Output WriteNamedWorkpieceSection(NCMachineTemplate& tmpl, const char* name, bool testsDefinitions,
                                                     const NCWerkstueck& w, const NCExportSettings* s,
                                                     const NCUnitEntry* unit, const TXString& definitions)
{
    LogSectionStart(name, -99);
    std::unique_ptr<NCBearbeitungOutput> result;
    const TXString text = tmpl.GetSectionText(name);
    if (!text.IsEmpty()) {
        // The definitions placeholder matters only if the template defines polylines, and only for
        // sections that are expected to hold it; WERKSTUECKFORMAT and FORMATIERUNG are not tested.
        if (testsDefinitions && tmpl.HasPolyDefSections())
            LogMissingVariable(text, name, "[?POLYDEFINITIONS]");
        result = tmpl.WriteWorkpieceSection(w, s, unit, text, definitions);
    } else {
        LogRequiredSection(name);
    }
    LogSectionEnd(name);
    return result;
}

}  // namespace

NCMachineTemplate::Output NCMachineTemplate::WriteWerkstueck(const NCWerkstueck& w, const NCExportSettings* s,
                                                             const NCUnitEntry* unit, const TXString& definitions)
{
    return WriteNamedWorkpieceSection(*this, "WERKSTUECK", true, w, s, unit, definitions);
}

NCMachineTemplate::Output NCMachineTemplate::WriteWerkstueckMain(const NCWerkstueck& w, const NCExportSettings* s,
                                                                 const NCUnitEntry* unit, const TXString& definitions)
{
    return WriteNamedWorkpieceSection(*this, "WERKSTUECKMAIN", true, w, s, unit, definitions);
}

NCMachineTemplate::Output NCMachineTemplate::WriteWerkstueckFormat(const NCWerkstueck& w, const NCExportSettings* s,
                                                                   const NCUnitEntry* unit, const TXString& definitions)
{
    return WriteNamedWorkpieceSection(*this, "WERKSTUECKFORMAT", false, w, s, unit, definitions);
}

NCMachineTemplate::Output NCMachineTemplate::WriteWerkstueckSyncFormat(const NCWerkstueck& w, const NCExportSettings* s,
                                                                       const NCUnitEntry* unit, const TXString& definitions)
{
    return WriteNamedWorkpieceSection(*this, "WERKSTUECKSYNCFORMAT", true, w, s, unit, definitions);
}

NCMachineTemplate::Output NCMachineTemplate::WriteWerkstueckRueckseite(const NCWerkstueck& w, const NCExportSettings* s,
                                                                       const NCUnitEntry* unit,
                                                                       const TXString& definitions)
{
    // Written out rather than sent through the shared function because of its fallback: a template
    // without a back-side section logs that and then uses WERKSTUECK. The log entries of that
    // section then lie inside those of this one.
    const char* name = "WERKSTUECKRUECKSEITE";
    LogSectionStart(name, -99);
    std::unique_ptr<NCBearbeitungOutput> result;
    const TXString text = GetSectionText(name);
    if (!text.IsEmpty()) {
        if (HasPolyDefSections())
            LogMissingVariable(text, name, "[?POLYDEFINITIONS]");
        result = WriteWorkpieceSection(w, s, unit, text, definitions);
    } else {
        LogRequiredSection(name);
        result = WriteWerkstueck(w, s, unit, definitions);
    }
    LogSectionEnd(name);
    return result;
}

NCMachineTemplate::Output NCMachineTemplate::WriteFormatierung(const NCWerkstueck& w, const NCExportSettings* s,
                                                               const NCUnitEntry* unit)
{
    // The empty definitions text removes a definitions placeholder from the section, normally
    // together with its line.
    return WriteNamedWorkpieceSection(*this, "FORMATIERUNG", false, w, s, unit, TXString());
}

// The text is taken by value and filled in place. The replacer runs first and the definitions and
// outline program are inserted afterwards, so the inserted texts do not pass through the
// workpiece's placeholders a second time.
NCMachineTemplate::Output NCMachineTemplate::WriteWorkpieceSection(const NCWerkstueck& w, const NCExportSettings* s,
                                                                   const NCUnitEntry* unit, TXString text,
                                                                   const TXString& definitions)
{
    WerkstueckReplacer(*this, w, s, unit, MakeReplacerContext()).Replace(text);
    // The outline belongs to the workpiece; it is built on first use.
    NCPolyLine* outline = const_cast<NCWerkstueck&>(w).GetOutlinePolyLine(*this);
    // Runs for a rectangular workpiece too, even where its text is dropped below. A workpiece
    // without an outline gives an empty program.
    TXString program = outline ? WriteWorkpiecePolyLine(*outline) : TXString();
    // With the flag set only the placeholders themselves are replaced, for rectangular pieces too,
    // so an empty text leaves an empty line behind.
    if (fCreatePolygonForRectangularWS) {
        text.ReplaceExact("[?POLYDEFINITIONS]", definitions.view());
        text.ReplaceExact("[?POLYWSEXEC]", program.view());
    } else {
        // Empty definitions take the line break before the placeholder with them: "A", the
        // placeholder and "B" on three lines become "A" and "B" on two. The key with the break
        // matches only if a line stands before the placeholder.
        text.ReplaceExact(definitions.IsEmpty() ? "\r\n[?POLYDEFINITIONS]" : "[?POLYDEFINITIONS]",
                          definitions.view());
        TXString key = "[?POLYWSEXEC]";
        // A rectangle needs no outline program, so its placeholder goes together with the line
        // break before it. Any other shape keeps its line, even if the program turned out empty.
        if (w.IsRectangular()) {
            program.Clear();
            key = "\r\n[?POLYWSEXEC]";
        }
        text.ReplaceExact(key.view(), program.view());
    }
    return std::make_unique<NCBearbeitungOutput>(text);
}

NCMachineTemplate::Output NCMachineTemplate::WritePrgStart(const NCWerkstueck& w, const NCExportSettings* s,
                                                           const NCUnitEntry* unit, const TXString& definitions)
{
    SectionFrame frame("PRGSTART");
    const TXString text = GetSectionText("PRGSTART");
    // An optional section: null without a log entry of its absence. The frame has logged its start
    // and end by then.
    if (text.IsEmpty())
        return nullptr;
    return WriteWorkpieceSection(w, s, unit, text, definitions);
}

NCMachineTemplate::Output NCMachineTemplate::WritePrgEnd(const NCWerkstueck& w, const NCExportSettings* s,
                                                         const NCUnitEntry* unit)
{
    SectionFrame frame("PRGEND");
    TXString text = GetSectionText("PRGEND");
    if (text.IsEmpty())
        return nullptr;
    // The program end has a replacer of its own and takes neither definitions nor an outline, so
    // it does not go through WriteWorkpieceSection.
    PrgEndReplacer(*this, w, s, unit, MakeReplacerContext()).Replace(text);
    return std::make_unique<NCBearbeitungOutput>(text);
}

// Keeps a copy, so the caller's entry may be changed or destroyed afterwards. Null clears the
// unit. The earlier copy is destroyed here, so pointers to it must not be held across this call.
void NCMachineTemplate::SetUnitEntry(const NCUnitEntry* unit)
{
    fUnitEntry = unit ? std::make_unique<NCUnitEntry>(*unit) : nullptr;
}
