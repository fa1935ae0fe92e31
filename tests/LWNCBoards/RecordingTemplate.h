/*
 * Lets tests check a machining's output as short, readable texts instead of real machine code. A
 * test fills the public sets and settings first, lets the machinings write, and then compares the
 * recorded calls in their order. The section writers turn the machining's values into one detail
 * text with the static helpers and pass it to Record, the one place that looks at the switched-off
 * sections, keeps the text and adds to the output. The polyline definition is the exception: it
 * goes straight back to the caller and leaves no record.
 */
#pragma once
// A machine template that records what the machinings ask it to write. Every writer appends one text
// naming its section and the machining's values and answers true, unless its section is switched off.

#include <set>
#include <string>
#include <vector>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/machinings/NCBohrBearbeitung.h"
#include "LWNCBoards/machinings/NCLochreihe.h"
#include "LWNCBoards/machinings/NCPolyLine.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/NCVerbinder.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "LWNCBoards/machinings/NCAusklinkung.h"
#include "LWNCBoards/machinings/NCFase.h"
#include "LWNCBoards/machinings/NCGehrung.h"
#include "LWNCBoards/machinings/NCHorizontalNut.h"
#include "LWNCBoards/machinings/NCLinienWerkzeuge.h"
#include "LWNCBoards/machinings/NCMaschinenMakro.h"
#include "LWNCBoards/machinings/NCNutFalzBase.h"
#include "LWNCBoards/machinings/NCPositionsrahmen.h"
#include "LWNCBoards/machinings/NCRechtecktasche.h"
#include "LWNCBoards/machinings/NCSaegen.h"
#include "LWNCBoards/machinings/NCSchraegeBohrung.h"
#include "LWNCBoards/machinings/NCTopf.h"

// The sets present and off are independent of each other. A section missing from present is still
// recorded when its writer is called, and one listed in off can still be reported as present.
class RecordingTemplate : public NCTemplate {
public:
    // One entry per successful write: the section, a space and the detail.
    std::vector<std::string> calls;
    std::set<std::string> present;  // sections HasSection answers for
    // Entries must equal the full section name, so a tool change is switched off with its suffix
    // included, such as TOOLCHANGE-A.
    std::set<std::string> off;      // writers that write nothing
    std::string createPolygon;      // "CREATEPOLYGONFORRECTANGULARWS:"
    int16_t polyDefStart = 0;

    bool HasSection(const TXString& name) const override { return present.count(name.bytes()) > 0; }
    TXString GetSetting(const TXString& key) const override
    {
        // Any other key gets an empty text.
        return key == "CREATEPOLYGONFORRECTANGULARWS:" ? TXString(createPolygon) : TXString();
    }
    int16_t GetPolyDefStartIndex() const override { return polyDefStart; }

    bool WriteToolChange(const NCBearbeitung& m, const TXString& name, const NCSortGroup* group,
                         NCBearbeitungOutput& out) override
    {
        // A tool value of -1 means that no tool was found and is recorded in words. With the name
        // A, tool 5 gives TOOLCHANGE-A 5, and -1 gives TOOLCHANGE-A no tool.
        const double tool = m.GetToolValue(group);
        return Record("TOOLCHANGE-" + name.bytes(), tool == -1 ? "no tool" : Num(tool), out);
    }
    bool WriteVerticalDrilling(const NCBohrBearbeitung& d, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        // The sort group is not recorded here or in the writers below. Only the tool change passes
        // it on, to look up the tool.
        return Record("BOHRUNG_VERT", Drilling(d), out);
    }
    bool WriteThroughDrilling(const NCBohrBearbeitung& d, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("BOHRUNG_VERT_DURCH", Drilling(d), out);
    }
    bool WriteVerticalCentrePunch(const NCBohrBearbeitung& d, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("ANKOERNUNG_VERT", Drilling(d), out);
    }
    bool WriteHorizontalDrilling(const NCAbstrakteHorizontaleBohrung& d, const NCSortGroup*,
                                 NCBearbeitungOutput& out) override
    {
        // Adds the side to the usual drilling text. The horizontal centre punch below leaves it
        // out, so a wrong side does not show there.
        return Record("BOHRUNG_HORIZONTAL", Drilling(d) + " side " + std::to_string(d.GetSide()), out);
    }
    bool WriteHorizontalCentrePunch(const NCAbstrakteHorizontaleBohrung& d, const NCSortGroup*,
                                    NCBearbeitungOutput& out) override
    {
        return Record("ANKOERNUNG_HORIZONTAL", Drilling(d), out);
    }
    bool WriteLineBoring(const NCLochreihe& row, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        // The values are those of the row itself followed by the number of holes. The single hole
        // positions are not recorded.
        return Record("LOCHREIHE", Drilling(row) + " n " + std::to_string(row.GetHoleCount()), out);
    }
    bool WriteConnector(const NCVerbinder& c, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("VERBINDER", Drilling(c), out);
    }
    bool WritePinDrilling(const NCBohrBearbeitung& d, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("ZAPFEN", Drilling(d), out);
    }
    bool WritePolyLine(const NCPolyLine& p, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("POLYLINE", p.GetUsage().bytes() + " " + std::to_string(p.GetSegmentCount()), out);
    }
    TXString WritePolyDefinition(const NCPolyLine& p) override
    {
        // Because this bypasses Record, switching sections off has no effect on definitions.
        return TXString("DEF " + std::to_string(p.GetDefinitionNumber()) + " " + p.GetUsage().bytes());
    }
    bool WriteWorkpieceSection(const NCWerkstueck&, const TXString& section, const NCExportSettings*,
                               const TXString& name, const TXString&, NCBearbeitungOutput& out) override
    {
        // The section comes from the caller, so it is also the name to use for switching it off.
        // The settings and the second text are ignored.
        return Record(section.bytes(), name.bytes(), out);
    }

    bool WriteGroove(const NCNut& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        // A stopped end selects a different section. Switching off NUT therefore leaves grooves
        // with a stopped end recorded under NUTEINGESETZT.
        return Record(m.HasStoppedEnd() ? "NUTEINGESETZT" : "NUT", Path(m), out);
    }
    bool WriteRebate(const NCFalz& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        // The same choice as for grooves, with its own pair of section names.
        return Record(m.HasStoppedEnd() ? "FALZEINGESETZT" : "FALZ", Path(m), out);
    }
    bool WriteChamfer(const NCFase& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        // The depth follows the path after the letter t, as in 0,0-100,0 t3.
        return Record("FASE", Path(m) + " t" + Num(m.GetDepth()), out);
    }
    bool WriteMitre(const NCGehrung& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("GEHRUNG", Path(m) + " t" + Num(m.GetDepth()), out);
    }
    bool WriteLineGroove(const NCLinienNut& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        // Line tools are recorded by their centre line, not by the path used for the tools above.
        return Record("LINIENNUT", Line(m), out);
    }
    bool WriteLineRebate(const NCLinienFalz& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("LINIENFALZ", Line(m), out);
    }
    bool WriteLineChamfer(const NCLinienFase& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("LINIENFASE", Line(m), out);
    }
    bool WriteLineMitre(const NCLinienGehrung& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("LINIENGEHRUNG", Line(m), out);
    }
    bool WriteHorizontalGroove(const NCHorizontalNut& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("HORIZONTALENUT", Pt(m.GetPathStart()) + "-" + Pt(m.GetPathEnd()), out);
    }
    bool WriteCutOut(const NCAusklinkung& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        // Only corners 0 and 2 are recorded, so an error in corner 1 or 3 does not show in the
        // text.
        return Record("AUSKLINKUNG", Pt(m.GetCorner(0)) + " " + Pt(m.GetCorner(2)), out);
    }
    bool WriteMacro(const NCMaschinenMakro& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("NCMACRO", m.GetMacroName().bytes() + " " + Num(m.GetMiddleX()) + "," + Num(m.GetMiddleY()),
                      out);
    }
    bool WriteBoardFrame(const NCPositionsrahmen& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("POSITIONSRAHMEN",
                      Num(m.GetX1()) + "," + Num(m.GetY1()) + "-" + Num(m.GetX2()) + "," + Num(m.GetY2()), out);
    }
    bool WriteRectangularPocket(const NCRechtecktasche& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("RECHTECKTASCHE_VERT", Pt(m.GetCorner(0)) + " " + Pt(m.GetCorner(2)), out);
    }
    bool WriteSaw(const NCSaegen& m, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("SAEGEN", Line(m), out);
    }
    bool WriteAngledDrilling(const NCSchraegeBohrung& d, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        // The angle follows the drilling values after the letter w.
        return Record("BOHRUNG_SCHRAEG", Drilling(d) + " w" + Num(d.GetWinkel()), out);
    }
    bool WriteHingeCup(const NCTopf& t, const NCSortGroup*, NCBearbeitungOutput& out) override
    {
        return Record("TOPF", Drilling(t), out);
    }

    static std::string Pt(const WorldPt& p) { return Num(p.x) + "," + Num(p.y); }
    static std::string Path(const NCNichtLinienWerkzeugBase& m) { return Pt(m.GetPathStart()) + "-" + Pt(m.GetPathEnd()); }
    static std::string Line(const NCLinienWerkzeugBase& m) { return Pt(m.GetCenterStart()) + "-" + Pt(m.GetCenterEnd()); }

    // The format keeps six significant digits and drops trailing zeros: 5.0 becomes 5, 1234.5678
    // becomes 1234.57 and 1000000 becomes 1e+06. Expected texts must be written that way, and
    // differences beyond the sixth digit do not show.
    static std::string Num(double v)
    {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%g", v);
        return buffer;
    }
    // A drilling at 37, 50 with diameter 5 and depth 12.5 gives 37,50 d5 t12.5. Rows, connectors
    // and hinge cups use the same form.
    static std::string Drilling(const NCBohrBearbeitung& d)
    {
        return Num(d.GetX()) + "," + Num(d.GetY()) + " d" + Num(d.GetDiameter()) + " t" + Num(d.GetDepth());
    }

private:
    bool Record(const std::string& section, const std::string& detail, NCBearbeitungOutput& out)
    {
        // The check comes first, so a section switched off leaves neither a record nor any output,
        // and the machining sees a writer that wrote nothing.
        if (off.count(section))
            return false;
        calls.push_back(section + " " + detail);
        // The output receives the section name alone. The values can be checked only through
        // calls.
        out.AddText(TXString(section));
        return true;
    }
};
