#pragma once
// The placeholder replacers of the workpiece and of every machining kind. Each lives on a section
// writer's stack for one text and only points at the machining, the workpiece and the template. The
// machinings' replacers take the machining's workpiece, so that every machining section gets the part
// placeholders too.

#include <cstdint>

#include "LWNCBoards/machinings/NCPolyLine.h"
#include "LWNCBoards/programs/NCVariableReplacer.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class NCAbstrakteHorizontaleBohrung;
class NCAusklinkung;
class NCBearbeitung;
class NCBohrBearbeitung;
class NCFase;
class NCGehrung;
class NCHorizontalNut;
class NCLinienWerkzeugBase;
class NCLochreihe;
class NCMaschinenMakro;
class NCNichtLinienWerkzeugBase;
class NCPositionsrahmen;
class NCRechtecktasche;
class NCSaegen;
class NCSchraegeBohrung;
class NCTopf;
class NCVerbinder;
class NCWerkstueck;
struct NCExportSettings;
struct NCUnitEntry;

// "[?TOOLID]" and "[?WERKZEUG_ID]": a missing tool ("No ID found" in any case, or empty) empties the
// first and leaves the second for the operator to see.
void ReplaceToolIdentifier(TXString& text, const TXString& toolId);
// "[?POLYDEFINDEX]", then "[?POLYDEFINDEXINCREMENT]" with the workpiece's index advanced by one.
void ReplacePolyDefIndex(NCWerkstueck* workpiece, TXString& text);
// The side word of a horizontal machining's surface; empty for any other surface.
TXString SideWord(int32_t surface);

class WerkstueckReplacer : public UnitPartIDReplacer {
public:
    // unit: the cabinet instance entry of the workpiece, none outside a cabinet.
    WerkstueckReplacer(const NCMachineTemplate& tmpl, const NCWerkstueck& workpiece, const NCExportSettings* settings,
                       const NCUnitEntry* unit, const NCReplacerContext& context)
        : UnitPartIDReplacer(workpiece, context), fTemplate(tmpl), fSettings(settings), fUnit(unit)
    {
    }
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCMachineTemplate& fTemplate;
    const NCExportSettings* fSettings;
    const NCUnitEntry* fUnit;
};

class PrgEndReplacer : public WerkstueckReplacer {
public:
    using WerkstueckReplacer::WerkstueckReplacer;
};

// Drillings and centre punches.
class AnkoernungBohrungBearbeitungReplacer : public UnitPartIDReplacer {
public:
    AnkoernungBohrungBearbeitungReplacer(const NCBohrBearbeitung& drilling, const TXString& toolId,
                                         const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override { ReplaceDrillingPlaceholders(text); }
    void ReplaceDrillingPlaceholders(TXString& text);

protected:
    const NCBohrBearbeitung& fDrilling;
    const TXString& fToolId;
};

class BohrBearbeitungReplacer : public AnkoernungBohrungBearbeitungReplacer {
public:
    using AnkoernungBohrungBearbeitungReplacer::AnkoernungBohrungBearbeitungReplacer;
    void ReplaceKindPlaceholders(TXString& text) override { ReplaceExtras(text); }
    virtual void ReplaceExtras(TXString& text);
};

class StandardBohrungReplacer : public BohrBearbeitungReplacer {
public:
    using BohrBearbeitungReplacer::BohrBearbeitungReplacer;
    void ReplaceKindPlaceholders(TXString& text) override;
};

class BohrungDurchgehendReplacer : public BohrBearbeitungReplacer {
public:
    using BohrBearbeitungReplacer::BohrBearbeitungReplacer;
    void ReplaceKindPlaceholders(TXString& text) override;
};

class SchraegeBohrungReplacer : public StandardBohrungReplacer {
public:
    SchraegeBohrungReplacer(const NCSchraegeBohrung& drilling, const TXString& toolId,
                            const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCSchraegeBohrung& fAngled;
};

class HorizontaleBohrungReplacer : public StandardBohrungReplacer {
public:
    HorizontaleBohrungReplacer(const NCAbstrakteHorizontaleBohrung& drilling, const TXString& toolId,
                               const TXString& side, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCAbstrakteHorizontaleBohrung& fHorizontal;
    const TXString& fSide;
};

class VerbinderReplacer : public StandardBohrungReplacer {
public:
    VerbinderReplacer(const NCVerbinder& connector, const TXString& toolId, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCVerbinder& fConnector;
};

class TopfReplacer : public StandardBohrungReplacer {
public:
    TopfReplacer(const NCTopf& cup, const TXString& toolId, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCTopf& fCup;
};

class LochreiheReplacer : public StandardBohrungReplacer {
public:
    LochreiheReplacer(const NCLochreihe& row, const TXString& toolId, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCLochreihe& fRow;
};

class AnkoernungBearbeitungReplacer : public AnkoernungBohrungBearbeitungReplacer {
public:
    using AnkoernungBohrungBearbeitungReplacer::AnkoernungBohrungBearbeitungReplacer;
    void ReplaceKindPlaceholders(TXString& text) override { ReplaceExtras(text); }
    virtual void ReplaceExtras(TXString& text);
};

class StandardAnkoernungReplacer : public AnkoernungBearbeitungReplacer {
public:
    StandardAnkoernungReplacer(const NCBohrBearbeitung& punch, const TXString& toolId,
                               const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;
    void SetDepth(double depth) { fDepth = depth; }

private:
    double fDepth;
};

class HorizontaleAnkoernungReplacer : public StandardAnkoernungReplacer {
public:
    HorizontaleAnkoernungReplacer(const NCAbstrakteHorizontaleBohrung& punch, const TXString& toolId,
                                  const TXString& side, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCAbstrakteHorizontaleBohrung& fHorizontal;
    const TXString& fSide;
};

// Line tools. Mode: which section the text came from.
enum class NCLineToolMode : int32_t { kGeneral = 0, kSaw = 1, kLine = 2, kPlunged = 3 };

class LinienToolReplacer : public UnitPartIDReplacer {
public:
    LinienToolReplacer(const NCLinienWerkzeugBase& tool, NCLineToolMode mode, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

protected:
    const NCLinienWerkzeugBase& fTool;
    NCLineToolMode fMode;
};

// "[?WINKEL]" or "[?GEHRUNGSWINKEL]" after the line placeholders.
class LinienNutReplacer : public LinienToolReplacer {
public:
    using LinienToolReplacer::LinienToolReplacer;
    void ReplaceKindPlaceholders(TXString& text) override;
};
class LinienFalzReplacer : public LinienToolReplacer {
public:
    using LinienToolReplacer::LinienToolReplacer;
    void ReplaceKindPlaceholders(TXString& text) override;
};
class LinienGehrungReplacer : public LinienToolReplacer {
public:
    using LinienToolReplacer::LinienToolReplacer;
    void ReplaceKindPlaceholders(TXString& text) override;
};
class LinienFaseReplacer : public LinienToolReplacer {
public:
    using LinienToolReplacer::LinienToolReplacer;
    void ReplaceKindPlaceholders(TXString& text) override;
};

class SaegenReplacer : public LinienToolReplacer {
public:
    SaegenReplacer(const NCSaegen& saw, const NCRadiusKorrektur& words, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCSaegen& fSaw;
    const NCRadiusKorrektur& fWords;
};

class NutFalzReplacer : public UnitPartIDReplacer {
public:
    NutFalzReplacer(const NCNichtLinienWerkzeugBase& tool, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCNichtLinienWerkzeugBase& fTool;
};

// Mitre and chamfer: the same list; only the mitre fills "[?RICHTUNGSWINKEL]".
class GehrungReplacer : public UnitPartIDReplacer {
public:
    GehrungReplacer(const NCGehrung& mitre, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

protected:
    GehrungReplacer(const NCNichtLinienWerkzeugBase& tool, double angle, bool direction,
                    const NCReplacerContext& context);

private:
    const NCNichtLinienWerkzeugBase& fTool;
    double fAngle;
    bool fDirection;
};

class FaseReplacer : public GehrungReplacer {
public:
    FaseReplacer(const NCFase& chamfer, const NCReplacerContext& context);
};

class HorizontalNutReplacer : public UnitPartIDReplacer {
public:
    HorizontalNutReplacer(const NCHorizontalNut& groove, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCHorizontalNut& fGroove;
};

class PolyLineSegmentReplacer : public UnitPartIDReplacer {
public:
    PolyLineSegmentReplacer(const NCWerkstueck* workpiece, int16_t startIndex, int16_t index,
                            const NCPolyLineSegment& current, const NCPolyLineSegment& previous,
                            const NCPolyLineSegment& next, NCPolyVertexCounter& counter, int16_t infeed,
                            const TXString& toolId, const NCInfeedPass& pass, const TXString& usage,
                            const NCReplacerContext& context)
        : UnitPartIDReplacer(workpiece, context), fStartIndex(startIndex), fIndex(index),
          fCurrent(current), fPrevious(previous), fNext(next), fCounter(counter), fInfeed(infeed), fToolId(toolId),
          fPass(pass), fUsage(usage)
    {
    }
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    int16_t fStartIndex;
    int16_t fIndex;
    const NCPolyLineSegment& fCurrent;
    const NCPolyLineSegment& fPrevious;
    const NCPolyLineSegment& fNext;
    NCPolyVertexCounter& fCounter;
    int16_t fInfeed;
    const TXString& fToolId;
    const NCInfeedPass& fPass;
    TXString fUsage;
};

class PolyLineReplacer : public UnitPartIDReplacer {
public:
    PolyLineReplacer(const NCPolyLine& polyline, int16_t startIndex, const NCRadiusKorrektur& words,
                     const NCPolyVertexCounter& counter, const TXString& toolId, const NCInfeedPass& pass,
                     const NCReplacerContext& context)
        : UnitPartIDReplacer(polyline.GetWorkpiece(), context), fPolyLine(polyline), fStartIndex(startIndex),
          fWords(words),
          fCounter(counter), fToolId(toolId), fPass(pass)
    {
    }
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCPolyLine& fPolyLine;
    int16_t fStartIndex;
    const NCRadiusKorrektur& fWords;
    const NCPolyVertexCounter& fCounter;
    const TXString& fToolId;
    const NCInfeedPass& fPass;
};

class RechtecktascheReplacer : public UnitPartIDReplacer {
public:
    RechtecktascheReplacer(const NCRechtecktasche& pocket, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCRechtecktasche& fPocket;
};

class AusklinkungReplacer : public UnitPartIDReplacer {
public:
    AusklinkungReplacer(const NCAusklinkung& cutOut, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCAusklinkung& fCutOut;
};

class MaschinenMakroReplacer : public UnitPartIDReplacer {
public:
    MaschinenMakroReplacer(const NCMaschinenMakro& macro, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCMaschinenMakro& fMacro;
};

class PositionsRahmenReplacer : public UnitPartIDReplacer {
public:
    PositionsRahmenReplacer(const NCPositionsrahmen& frame, const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCPositionsrahmen& fFrame;
};

class WerkzeugWechselReplacer : public UnitPartIDReplacer {
public:
    WerkzeugWechselReplacer(const NCBearbeitung& machining, const TXString& toolId, const NCSortGroup* group,
                            const NCReplacerContext& context);
    void ReplaceKindPlaceholders(TXString& text) override;

private:
    const NCBearbeitung& fMachining;
    const NCSortGroup* fGroup;
    TXString fToolId;
};

// The first entry whose name equals the name in any letter case; null when there is none.
const NCTextPair* FindToolChangeEntry(const NCTextPairList& list, const TXString& name);
