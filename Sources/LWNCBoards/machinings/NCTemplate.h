#pragma once
// What the machinings and the workpiece ask of a machine template: one writer per section they fill,
// the tool change, whether a section is present, the settings they read and the polyline definitions.
// The template engine implements it. Each writer appends the filled section to the output and answers
// whether it wrote anything.

#include <cstdint>
#include <vector>

#include "LWNCBoards/machinings/NCSortBySurfaceEntry.h"
#include "sdk/TXString.h"

class NCAbstrakteHorizontaleBohrung;
class NCBearbeitung;
class NCBearbeitungOutput;
class NCBearbeitungsTypSorter;
class NCBohrBearbeitung;
class NCLochreihe;
class NCPolyLine;
class NCSortBySurfaceEntries;
class NCVerbinder;
class NCWerkstueck;
struct NCExportSettings;
class NCNut;
class NCFalz;
class NCFase;
class NCGehrung;
class NCLinienNut;
class NCLinienFalz;
class NCLinienFase;
class NCLinienGehrung;
class NCHorizontalNut;
class NCAusklinkung;
class NCMaschinenMakro;
class NCPositionsrahmen;
class NCRechtecktasche;
class NCSaegen;
class NCSchraegeBohrung;
class NCTopf;

class NCTemplate {
public:
    virtual ~NCTemplate() = default;

    // Present and not empty.
    virtual bool HasSection(const TXString& name) const = 0;
    // A setting line's value ("CREATEPOLYGONFORRECTANGULARWS:"); empty when the template has none.
    virtual TXString GetSetting(const TXString& key) const = 0;
    // "POLYDEFSTARTINDEX:".
    virtual int16_t GetPolyDefStartIndex() const = 0;

    // "TOOLCHANGE-" + section name; looks the tool up by the machining's tool value unless it is -1.
    virtual bool WriteToolChange(const NCBearbeitung& machining, const TXString& sectionName,
                                 const NCSortGroup* group, NCBearbeitungOutput& out) = 0;
    // "BOHRUNG_VERT".
    virtual bool WriteVerticalDrilling(const NCBohrBearbeitung& drilling, const NCSortGroup* group,
                                       NCBearbeitungOutput& out) = 0;
    // "BOHRUNG_VERT_DURCH".
    virtual bool WriteThroughDrilling(const NCBohrBearbeitung& drilling, const NCSortGroup* group,
                                      NCBearbeitungOutput& out) = 0;
    virtual bool WriteVerticalCentrePunch(const NCBohrBearbeitung& punch, const NCSortGroup* group,
                                          NCBearbeitungOutput& out) = 0;
    // Picks its section by the surface, the angle and the tool list.
    virtual bool WriteHorizontalDrilling(const NCAbstrakteHorizontaleBohrung& drilling, const NCSortGroup* group,
                                         NCBearbeitungOutput& out) = 0;
    virtual bool WriteHorizontalCentrePunch(const NCAbstrakteHorizontaleBohrung& punch, const NCSortGroup* group,
                                            NCBearbeitungOutput& out) = 0;
    // "LOCHREIHE", when the template has it and the row reaches its minimum hole count.
    virtual bool WriteLineBoring(const NCLochreihe& row, const NCSortGroup* group, NCBearbeitungOutput& out) = 0;
    // "VERBINDER".
    virtual bool WriteConnector(const NCVerbinder& connector, const NCSortGroup* group, NCBearbeitungOutput& out) = 0;
    virtual bool WritePinDrilling(const NCBohrBearbeitung& pin, const NCSortGroup* group, NCBearbeitungOutput& out) = 0;
    virtual bool WritePolyLine(const NCPolyLine& polyline, const NCSortGroup* group, NCBearbeitungOutput& out) = 0;
    // The definition text of one numbered polyline.
    virtual TXString WritePolyDefinition(const NCPolyLine& polyline) = 0;
    // A workpiece section by name ("WERKSTUECK", "WERKSTUECKMAIN", "FORMATIERUNG", ...).
    virtual bool WriteWorkpieceSection(const NCWerkstueck& workpiece, const TXString& section,
                                       const NCExportSettings* settings, const TXString& programName,
                                       const TXString& text, NCBearbeitungOutput& out) = 0;

    // The writers of the tool and outline kinds; a template that lacks their sections writes nothing.
    // "NUT" for a groove that is not inserted when the template has it, else "NUTEINGESETZT".
    virtual bool WriteGroove(const NCNut&, const NCSortGroup*, NCBearbeitungOutput&) { return false; }
    // "FALZ" for a rabbet that is not inserted when the template has it, else "FALZEINGESETZT".
    virtual bool WriteRebate(const NCFalz&, const NCSortGroup*, NCBearbeitungOutput&) { return false; }
    // "FASE".
    virtual bool WriteChamfer(const NCFase&, const NCSortGroup*, NCBearbeitungOutput&) { return false; }
    // "GEHRUNG".
    virtual bool WriteMitre(const NCGehrung&, const NCSortGroup*, NCBearbeitungOutput&) { return false; }
    // "LINIENNUT", "NUTEINGESETZT".
    virtual bool WriteLineGroove(const NCLinienNut&, const NCSortGroup*, NCBearbeitungOutput&) { return false; }
    // "LINIENFALZ", "FALZ", "FALZEINGESETZT".
    virtual bool WriteLineRebate(const NCLinienFalz&, const NCSortGroup*, NCBearbeitungOutput&) { return false; }
    // "LINIENFASE".
    virtual bool WriteLineChamfer(const NCLinienFase&, const NCSortGroup*, NCBearbeitungOutput&) { return false; }
    // "LINIENGEHRUNG".
    virtual bool WriteLineMitre(const NCLinienGehrung&, const NCSortGroup*, NCBearbeitungOutput&) { return false; }
    // "HORIZONTALENUT".
    virtual bool WriteHorizontalGroove(const NCHorizontalNut&, const NCSortGroup*, NCBearbeitungOutput&)
    {
        return false;
    }
    // "AUSKLINKUNG".
    virtual bool WriteCutOut(const NCAusklinkung&, const NCSortGroup*, NCBearbeitungOutput&) { return false; }
    // "NCMACRO".
    virtual bool WriteMacro(const NCMaschinenMakro&, const NCSortGroup*, NCBearbeitungOutput&) { return false; }
    // "POSITIONSRAHMEN".
    virtual bool WriteBoardFrame(const NCPositionsrahmen&, const NCSortGroup*, NCBearbeitungOutput&) { return false; }
    // "RECHTECKTASCHE_VERT".
    virtual bool WriteRectangularPocket(const NCRechtecktasche&, const NCSortGroup*, NCBearbeitungOutput&)
    {
        return false;
    }
    // "SAEGEN".
    virtual bool WriteSaw(const NCSaegen&, const NCSortGroup*, NCBearbeitungOutput&) { return false; }
    // "BOHRUNG_SCHRAEG".
    virtual bool WriteAngledDrilling(const NCSchraegeBohrung&, const NCSortGroup*, NCBearbeitungOutput&)
    {
        return false;
    }
    // "TOPF": the whole hinge.
    virtual bool WriteHingeCup(const NCTopf&, const NCSortGroup*, NCBearbeitungOutput&) { return false; }

    // Program assembly of one workpiece. The defaults read the settings through GetSetting; the engine
    // gives the groups their header and footer texts and fills the texts' placeholders.
    // The line numbers start again with each program.
    virtual void RestartLineNumbers() {}
    // The groups of "ORDER:".
    virtual void FillSurfaceOrder(NCSortBySurfaceEntries& entries) const;
    // The kind words of "ORDERSURFACE:".
    virtual void FillKindOrder(NCBearbeitungsTypSorter& sorter) const;
    // "ORDERDISTANCE:" has a value.
    virtual bool OrdersByDistance() const;
    virtual void OrderByDistance(std::vector<NCBearbeitung*>& /*machinings*/) {}
    // A group's header or footer text; nothing for an empty text.
    virtual bool WriteHeaderFooter(const NCWerkstueck& workpiece, const TXString& text, NCBearbeitungOutput& out);

    // The "WERKZEUGE:" value of a template file (the first line that starts with the key), leading
    // blanks removed; empty without the file or the line.
    static TXString ReadToolFileName(const TXString& templatePath);
};
