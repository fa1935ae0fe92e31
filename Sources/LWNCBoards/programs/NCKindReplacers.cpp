/*
 * Fills the placeholders of each machining kind from the getters of that machining, changing the
 * given text in place. The kinds build on one another: a drilling or line tool variant first runs
 * its parent's replacement and then adds its own names. Puts run in sequence and see what earlier
 * ones inserted, so their order can matter. Filling a text may also move counters on, for polyline
 * definitions and polyline vertices, so filling the same template twice need not give the same
 * result.
 */
#include "LWNCBoards/programs/NCKindReplacers.h"

#include <cmath>
#include <string>

#include "LWNCBoards/machinings/NCAusklinkung.h"
#include "LWNCBoards/machinings/NCBearbeitung.h"
#include "LWNCBoards/machinings/NCBohrBearbeitung.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCFase.h"
#include "LWNCBoards/machinings/NCGehrung.h"
#include "LWNCBoards/machinings/NCHorizontalNut.h"
#include "LWNCBoards/machinings/NCLinienWerkzeugBase.h"
#include "LWNCBoards/machinings/NCLinienWerkzeuge.h"
#include "LWNCBoards/machinings/NCLochreihe.h"
#include "LWNCBoards/machinings/NCMaschinenMakro.h"
#include "LWNCBoards/machinings/NCNichtLinienWerkzeugBase.h"
#include "LWNCBoards/machinings/NCPositionsrahmen.h"
#include "LWNCBoards/machinings/NCRechtecktasche.h"
#include "LWNCBoards/machinings/NCSaegen.h"
#include "LWNCBoards/machinings/NCSchraegeBohrung.h"
#include "LWNCBoards/export/NCTextPair.h"
#include "LWNCBoards/machinings/NCTopf.h"
#include "LWNCBoards/machinings/NCVerbinder.h"
#include "LWNCBoards/programs/PlaceholdersInText.h"
#include "LWNCBoards/programs/ReplaceUmlauts.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "LWNCBoards/export/NCWerkzeugIDFile.h"
#include "core/text/ResourceStrings.h"

namespace {

constexpr double kDegreesPerRadian = 180 / 3.14159265358979323846;

// These three hand each call straight on, without the check for presence that PresentPuts makes.
void Num(TXString& t, const char* p, double v) { ReplaceWithNumber(t, p, v); }
void Int(TXString& t, const char* p, int32_t v) { ReplaceWithInteger(t, p, v); }
void Txt(TXString& t, const char* p, const TXString& v) { ReplaceWithText(t, p, v); }

// The same puts for the placeholders of every drilling: each only when the text holds it, the text scanned
// again after a change, as a value may bring a later placeholder along. A value is made only when needed.
class PresentPuts {
public:
    // Keeps a reference, so the text must outlive this object. The placeholders found are those at
    // the time of the scan: a change made to the text past this object has to be followed by
    // Changed(), or later puts may skip a placeholder that has since appeared.
    explicit PresentPuts(TXString& text) : fText(text), fPresent(text) {}
    bool Has(const char* p) const { return fPresent.Has(p); }
    void Num(const char* p, double v) { Put(p, [&] { ReplaceWithNumber(fText, p, v); }); }
    void Int(const char* p, int32_t v) { Put(p, [&] { ReplaceWithInteger(fText, p, v); }); }
    void JaNein(const char* p, bool v) { Put(p, [&] { ReplaceWithJaNein(fText, p, v); }); }
    void OneZero(const char* p, bool v) { Put(p, [&] { ReplaceWithOneZero(fText, p, v); }); }
    // The value is made by the caller even when the placeholder is absent; Txt takes a callable
    // instead and runs it just for a text that holds the placeholder.
    void Text(const char* p, const TXString& v) { Put(p, [&] { ReplaceWithText(fText, p, v); }); }
    template <typename Value>
    void Txt(const char* p, const Value& value) { Put(p, [&] { ReplaceWithText(fText, p, value()); }); }
    // After a change made another way.
    void Changed() { fPresent.Scan(fText); }

private:
    template <typename Replace>
    void Put(const char* p, const Replace& replace)
    {
        if (!fPresent.Has(p))
            return;
        replace();
        // The inserted value may itself contain a placeholder, and the replaced one is gone;
        // without a new scan the following puts would decide on old findings.
        fPresent.Scan(fText);
    }
    TXString& fText;
    PlaceholdersInText fPresent;
};

// The word of a list by its zero-based index, or the index as a number.
TXString WordOrNumber(const LWTXStringArray& words, int32_t index)
{
    // An index outside the list, negative ones included, shows as its number: with three words,
    // index 1 gives the second word and index 3 gives "3".
    if (index >= 0 && size_t(index) < words.GetSize())
        return words.GetAt(size_t(index));
    return TXString::FromInt(index);
}

void OffsetPair(TXString& t, const WorldPt& offset)
{
    // The bare offset, for templates that add it to the plain coordinates themselves.
    Num(t, "[?KANTEANSCHLAG_X]", offset.x);
    Num(t, "[?KANTEANSCHLAG_Y]", offset.y);
}

// The twelve middle placeholders.
void MiddleGroup(TXString& t, const WorldPt& middle, const WorldPt& offset)
{
    // The German and the English name carry the same value, so templates may use either.
    Num(t, "[?MITTEX]", middle.x);
    Num(t, "[?MITTEY]", middle.y);
    Num(t, "[?MIDDLEX]", middle.x);
    Num(t, "[?MIDDLEY]", middle.y);
    // Middle plus edge stop offset: a middle of 100 with an offset of 5 gives 105 under both the
    // "F" and the "ABS" names.
    const WorldPt f(middle.x + offset.x, middle.y + offset.y);
    for (const char* p : {"[?FMITTEX]", "[?FMIDDLEX]", "[?ABSMITTEX]", "[?ABSMIDDLEX]"})
        Num(t, p, f.x);
    for (const char* p : {"[?FMITTEY]", "[?FMIDDLEY]", "[?ABSMITTEY]", "[?ABSMIDDLEY]"})
        Num(t, p, f.y);
}

// Start and end, then the "F" and "ABS" forms of both: "[?X]" ... "[?ABSYE]".
void StartEndGroup(TXString& t, const WorldPt& s, const WorldPt& e, const WorldPt& o, bool interleaved)
{
    // Both branches fill the same twelve names with the same values; they differ just in the order
    // of the puts. A name added to one branch has to be added to the other.
    if (interleaved) {
        Num(t, "[?X]", s.x);
        Num(t, "[?Y]", s.y);
        Num(t, "[?FX]", s.x + o.x);
        Num(t, "[?FY]", s.y + o.y);
        Num(t, "[?ABSX]", s.x + o.x);
        Num(t, "[?ABSY]", s.y + o.y);
        Num(t, "[?XE]", e.x);
        Num(t, "[?YE]", e.y);
        Num(t, "[?FXE]", e.x + o.x);
        Num(t, "[?FYE]", e.y + o.y);
        Num(t, "[?ABSXE]", e.x + o.x);
        Num(t, "[?ABSYE]", e.y + o.y);
        return;
    }
    Num(t, "[?X]", s.x);
    Num(t, "[?Y]", s.y);
    Num(t, "[?XE]", e.x);
    Num(t, "[?YE]", e.y);
    for (const char* pre : {"F", "ABS"}) {
        // Joins to "[?FX]" and then "[?ABSX]". The temporary string lives until the call is over,
        // so its c_str() may be passed but not kept.
        Num(t, (TXString("[?") + pre + "X]").c_str(), s.x + o.x);
        Num(t, (TXString("[?") + pre + "Y]").c_str(), s.y + o.y);
        Num(t, (TXString("[?") + pre + "XE]").c_str(), e.x + o.x);
        Num(t, (TXString("[?") + pre + "YE]").c_str(), e.y + o.y);
    }
}

// "[?PTnX]" ... then the "F" and "ABS" forms, for corners first..first+count-1.
void CornerGroup(TXString& t, const WorldPt* corners, int first, int count, const WorldPt& o)
{
    for (int i = 0; i < count; ++i) {
        // The array counts from 0 and the names from first: with first 3 and count 2, corners[0]
        // fills "[?PT3X]" and corners[1] fills "[?PT4X]".
        const int n = first + i;
        Num(t, TXString::Formatted("[?PT%dX]", n).c_str(), corners[i].x);
        Num(t, TXString::Formatted("[?PT%dY]", n).c_str(), corners[i].y);
    }
    // The plain names are done for every corner before the offset forms start.
    for (const char* pre : {"F", "ABS"})
        for (int i = 0; i < count; ++i) {
            const int n = first + i;
            Num(t, TXString::Formatted("[?%sPT%dX]", pre, n).c_str(), corners[i].x + o.x);
            Num(t, TXString::Formatted("[?%sPT%dY]", pre, n).c_str(), corners[i].y + o.y);
        }
}

// "[?WSSEITE]", "[?NAME]", "[?NAME_AUSGABE]" of the machining's workpiece, as the part placeholders
// write them; they matter where the part placeholders do not run (loop headers).
void WorkpieceNames(TXString& t, const NCWerkstueck* w)
{
    // Without a workpiece the three placeholders stay in the text.
    if (!w)
        return;
    Txt(t, "[?WSSEITE]", w->GetSideText());
    // Both names go through ReplaceUmlauts, the side text above does not.
    Txt(t, "[?NAME]", ReplaceUmlauts(w->GetBauteilName()));
    Txt(t, "[?NAME_AUSGABE]", ReplaceUmlauts(w->GetBauteilNameAusgabe()));
}

}  // namespace

void ReplaceToolIdentifier(TXString& text, const TXString& toolId)
{
    // For an empty id or the id file's "not found" word, "[?TOOLID]" is emptied, while
    // "[?WERKZEUG_ID]" is left standing in the text.
    if (toolId.IsEmpty() || toolId.EqualNoCase(NCWerkzeugIDFile::kNoIdFound)) {
        Txt(text, "[?TOOLID]", TXString());
        return;
    }
    Txt(text, "[?WERKZEUG_ID]", toolId);
    Txt(text, "[?TOOLID]", toolId);
}

void ReplacePolyDefIndex(NCWerkstueck* workpiece, TXString& text)
{
    if (!workpiece || text.IsEmpty())
        return;
    // The current number goes in before a new one is drawn, so in a text with both placeholders
    // this one shows the state from before the increment.
    Int(text, "[?POLYDEFINDEX]", workpiece->GetPolyDefinitionCounter());
    // Drawing a number acts on the workpiece, so it happens just for a text that asks for one.
    if (text.FindExact("[?POLYDEFINDEXINCREMENT]") == TXString::npos)
        return;
    // Called once per text: the one number drawn here is the value for the whole text.
    Int(text, "[?POLYDEFINDEXINCREMENT]", workpiece->NextPolyDefinitionNumber());
}

TXString SideWord(int32_t surface)
{
    // Surfaces 1 to 4 have a word; any other number, 0 and 5 among them, gives an empty text.
    switch (surface) {
    case 1: return "links";
    case 2: return "hinten";
    case 3: return "rechts";
    case 4: return "vorne";
    default: return TXString();
    }
}

void WerkstueckReplacer::ReplaceKindPlaceholders(TXString& t)
{
    // Dereferenced without a check: this replacer needs a workpiece, whereas the settings and the
    // unit may be missing.
    const NCWerkstueck& w = *fWorkpiece;
    const NCExportSettings* s = fSettings;
    PresentPuts put(t);
    // The program name goes in first: if it contains a placeholder such as "[?X]", the puts below
    // fill that too.
    put.Text("[?PRG_NAME]", fTemplate.GetLastProgramName());
    put.Text("[?PRG_NAMEEXT]", fTemplate.GetLastProgramName() + fTemplate.GetExtension());
    const int32_t mode = s ? s->formattingMode : 0;
    // Mode 2 leaves the size as it is, modes 1 and 3 take the edges off, and in the remaining
    // modes, such as the default 0, the workpiece's own formatted state decides.
    const bool edges = mode != 2 && (w.IsFormatiert() || mode == 1 || mode == 3);
    double x = w.GetWsX();
    double y = w.GetWsY();
    if (edges) {
        // Left and right edges shorten x, back and front edges shorten y. A 600 long part with 2
        // on each side gives 596.
        x -= w.GetEdgeThickness(NCWerkstueck::kLeft) + w.GetEdgeThickness(NCWerkstueck::kRight);
        y -= w.GetEdgeThickness(NCWerkstueck::kBack) + w.GetEdgeThickness(NCWerkstueck::kFront);
    }
    put.Num("[?X]", x);
    put.Num("[?Y]", y);
    // "[?AUFMASS_X]" and "[?AUFMASS_Y]" drop to 0 for a back side in back side mode;
    // "[?DOAUFMASS_X]" and "[?DOAUFMASS_Y]" further down show the workpiece's allowance in either
    // case.
    const bool noAllowance = w.IsBackSideInBackSideMode();
    put.Num("[?AUFMASS_X]", noAllowance ? 0 : w.GetZugabeX());
    put.Num("[?AUFMASS_Y]", noAllowance ? 0 : w.GetZugabeY());
    put.JaNein("[?WSFORMAT]", w.GetWsFormat());
    put.JaNein("[?WSGETRENNTFORMAT]", w.GetWsGetrenntFormat());
    put.JaNein("[?WSRUECKSEITEFERTIGMASS]", w.GetWsRueckseiteFertigmass());
    put.OneZero("[?DOGETRENNTFORMAT]", w.IsGetrenntFormatiert());
    put.Int("[?GLOBALFORMAT]", mode);
    put.Num("[?GLOBALAUFMASS_X]", s ? s->addLength : 0);
    put.Num("[?GLOBALAUFMASS_Y]", s ? s->addWidth : 0);
    put.JaNein("[?GLOBALRUECKSEITEFERTIGMASS]", s && s->oppositeSideFinishedSize);
    put.Int("[?DOFORMAT]", w.GetFormatCode());
    put.Num("[?DOAUFMASS_X]", w.GetZugabeX());
    put.Num("[?DOAUFMASS_Y]", w.GetZugabeY());
    put.JaNein("[?WSPOLYGONAL]", !w.IsRechteckig());
    put.Num("[?KANTEANSCHLAG_X]", w.GetKanteAnschlagX());
    put.Num("[?KANTEANSCHLAG_Y]", w.GetKanteAnschlagY());
    // Just the low byte counts, and it may hold the number 1 or one of four characters; a value of
    // 0 therefore means no.
    const int32_t grainByte = w.GetMaserrichtung() & 0xFF;
    put.JaNein("[?MASERRICHTUNG_QUER]",
               grainByte == 1 || grainByte == '1' || grainByte == 'J' || grainByte == 'j' || grainByte == 't');
    // The raw grain value indexes the word list; only "[?GRAINASNUMBER]" folds it to 0, 1 or 2.
    const int32_t grain = w.GetMaserrichtung();
    // A negative value must not reach the unsigned index, where it would turn into a huge one; it
    // is shown as a number instead.
    const TXString grainWord = grain < 0 ? TXString::FromInt(grain) : fTemplate.GetGrainText(uint32_t(grain));
    put.Text("[?MASERRICHTUNG]", grainWord);
    put.Text("[?GRAIN]", grainWord);
    // 0 and 1 stay, everything else, negative values included, becomes "2".
    put.Text("[?GRAINASNUMBER]", TXString(grain == 0 ? "0" : grain == 1 ? "1" : "2"));
    // A count of 0 stands for one piece. The result is multiplied by the unit's count: 2 pieces in
    // a unit made 3 times give 6. Without a unit the factor is 1.
    const int16_t count = int16_t(w.GetAnzahl() == 0 ? 1 : w.GetAnzahl());
    const int16_t instances = fUnit ? int16_t(fUnit->count) : int16_t(1);
    put.Int("[?ANZAHL]", int16_t(count * instances));
    // The edges are numbered from 1 to 4, in the placeholder as well as in the getter.
    for (int e = 1; e <= 4; ++e)
        put.Int(("[?FIXINGEDGERAW" + std::to_string(e) + "]").c_str(), w.GetFixingEdge(e));
    for (int e = 1; e <= 4; ++e)
        put.Int(("[?ORDEREDGERAW" + std::to_string(e) + "]").c_str(), w.GetOrderEdge(e));
    put.Text("[?MATERIALDESCRIPTION]", w.GetMaterialDescription());
    put.Text("[?MATERIALBEZEICHNUNG]", w.GetMaterialDescription());
    put.OneZero("[?FUEGEN]", w.GetJointing());
    put.OneZero("[?AUFLAGEFERTIGHAUPTSEITE]", w.GetRoutingMainSide());
    // The same value as "[?DORUECKSEITEFERTIGMASS]" below, written here as one or zero and there
    // as a yes or no word.
    put.OneZero("[?AUFLAGEFERTIGNEBENSEITE]", w.GetRueckseiteFertig());
    put.JaNein("[?DORUECKSEITEFERTIGMASS]", w.GetRueckseiteFertig());
    put.Num("[?FUEGEMASSZUGABE]", w.GetJointingAdd());
    // The name the NC export dialog shows.
    put.Text("[?NAMEINNCDIALOG]", s ? s->exportName : TXString());
}

AnkoernungBohrungBearbeitungReplacer::AnkoernungBohrungBearbeitungReplacer(const NCBohrBearbeitung& drilling,
                                                                           const TXString& toolId,
                                                                           const NCReplacerContext& context)
    : UnitPartIDReplacer(drilling.GetWorkpiece(), context), fDrilling(drilling), fToolId(toolId)
{
}

// The part that drillings and centre punches share; both ReplaceExtras methods call it before they
// add their own names.
void AnkoernungBohrungBearbeitungReplacer::ReplaceDrillingPlaceholders(TXString& t)
{
    const NCBohrBearbeitung& d = fDrilling;
    PresentPuts put(t);
    put.Num("[?X]", d.GetX());
    put.Num("[?Y]", d.GetY());
    // Position plus edge stop: x 37 with a stop of 5 gives 42, under the "F" and the "ABS" name
    // alike.
    put.Num("[?FX]", d.GetX() + d.GetEdgeStopX());
    put.Num("[?FY]", d.GetY() + d.GetEdgeStopY());
    put.Num("[?ABSX]", d.GetX() + d.GetEdgeStopX());
    put.Num("[?ABSY]", d.GetY() + d.GetEdgeStopY());
    put.Num("[?D]", d.GetDiameter());
    put.Num("[?KANTEANSCHLAG_X]", d.GetEdgeStopPoint().x);
    put.Num("[?KANTEANSCHLAG_Y]", d.GetEdgeStopPoint().y);
    if (put.Has("[?WERKZEUG_ID]") || put.Has("[?TOOLID]")) {
        ReplaceToolIdentifier(t, fToolId);
        // ReplaceToolIdentifier changed the text past put, so the placeholders are looked up
        // again.
        put.Changed();
    }
    put.Txt("[?VERWENDUNG]", [&] {
        // Converted in a local copy, and just for a text that uses the placeholder.
        TXString usage = d.GetUsage();
        ConvertTextToWindowsCharset(usage);
        return usage;
    });
    put.Txt("[?ARTIKELNUMMER]", [&] { return d.GetArticleNumber(); });
    put.Txt("[?ARTICLENUMBER]", [&] { return d.GetArticleNumber(); });
}

void BohrBearbeitungReplacer::ReplaceExtras(TXString& t)
{
    ReplaceDrillingPlaceholders(t);
    // Created after the shared placeholders are done, so its first scan sees the text as they left
    // it. An instance made earlier would work from old findings.
    PresentPuts put(t);
    put.Int("[?ZUSTELLUNG]", fDrilling.GetInfeed());
    put.Num("[?VORSCHUB]", fDrilling.GetFeed());
    put.Txt("[?BEARBEITUNGSART]", [&] { return fDrilling.GetMachiningKind(); });
    put.JaNein("[?EINMESSEN]", fDrilling.GetCalibrate());
}

void StandardBohrungReplacer::ReplaceKindPlaceholders(TXString& t)
{
    ReplaceExtras(t);
    // The drilling's own depth; the through drilling below puts the board's thickness under the
    // same name.
    Num(t, "[?TIEF]", fDrilling.GetDepth());
}

void BohrungDurchgehendReplacer::ReplaceKindPlaceholders(TXString& t)
{
    ReplaceExtras(t);
    const NCWerkstueck* w = fDrilling.GetWorkpiece();
    // A through drilling is as deep as the workpiece is thick, whatever depth the drilling itself
    // carries; without a workpiece the depth is 0.
    Num(t, "[?TIEF]", w ? w->GetStaerke() : 0);
}

// The same drilling goes to the parent for the shared values and into fAngled for the getters of
// the angled type.
SchraegeBohrungReplacer::SchraegeBohrungReplacer(const NCSchraegeBohrung& drilling, const TXString& toolId,
                                                 const NCReplacerContext& context)
    : StandardBohrungReplacer(drilling, toolId, context), fAngled(drilling)
{
}

void SchraegeBohrungReplacer::ReplaceKindPlaceholders(TXString& t)
{
    // Position, diameter, tool and depth come from the parent; the lines below add what an angled
    // drilling has besides.
    StandardBohrungReplacer::ReplaceKindPlaceholders(t);
    Num(t, "[?WINKEL]", fAngled.GetWinkel());
    Int(t, "[?RICHTUNG]", fAngled.GetDirectionCode());
    Num(t, "[?DELTAZ]", fAngled.GetZ());
    Num(t, "[?ROTATIONZ]", fAngled.GetResidualAngle());
    Num(t, "[?RICHTUNGSWINKEL]", fAngled.GetDirectionAngle());
}

// The side arrives as a finished text from the caller and is put in unchanged.
HorizontaleBohrungReplacer::HorizontaleBohrungReplacer(const NCAbstrakteHorizontaleBohrung& drilling,
                                                       const TXString& toolId, const TXString& side,
                                                       const NCReplacerContext& context)
    : StandardBohrungReplacer(drilling, toolId, context), fHorizontal(drilling), fSide(side)
{
}

void HorizontaleBohrungReplacer::ReplaceKindPlaceholders(TXString& t)
{
    // The parent writes "[?TIEF]" and the position in the plane; the height "[?Z]" and the side
    // exist for horizontal drillings alone among the drillings.
    StandardBohrungReplacer::ReplaceKindPlaceholders(t);
    Num(t, "[?Z]", fHorizontal.GetZ());
    Txt(t, "[?SEITE]", fSide);
    Num(t, "[?ROTATIONZ]", fHorizontal.GetResidualAngle());
    Num(t, "[?RICHTUNGSWINKEL]", fHorizontal.GetDirectionAngle());
}

VerbinderReplacer::VerbinderReplacer(const NCVerbinder& connector, const TXString& toolId,
                                     const NCReplacerContext& context)
    : StandardBohrungReplacer(connector, toolId, context), fConnector(connector)
{
}

void VerbinderReplacer::ReplaceKindPlaceholders(TXString& t)
{
    // A connector is written as a standard drilling with two angles added.
    StandardBohrungReplacer::ReplaceKindPlaceholders(t);
    Num(t, "[?WINKEL]", fConnector.GetAngle());
    Num(t, "[?RICHTUNGSWINKEL]", fConnector.GetDirectionAngle());
}

TopfReplacer::TopfReplacer(const NCTopf& cup, const TXString& toolId, const NCReplacerContext& context)
    : StandardBohrungReplacer(cup, toolId, context), fCup(cup)
{
}

void TopfReplacer::ReplaceKindPlaceholders(TXString& t)
{
    // Runs before put is created, so that put scans the text the parent has already filled.
    StandardBohrungReplacer::ReplaceKindPlaceholders(t);
    PresentPuts put(t);
    put.Txt("[?DUEBELPOSITION]", [&] { return fCup.GetDuebelPositionText(); });
    put.Num("[?DUEB1]", fCup.GetDueb1());
    put.Num("[?DUEB2]", fCup.GetDueb2());
    put.Num("[?DUEB_D]", fCup.GetDuebD());
    put.Num("[?DUEB_Z]", fCup.GetDuebZ());
    put.Num("[?RICHTUNGSWINKEL]", fCup.GetRichtungswinkel());
}

LochreiheReplacer::LochreiheReplacer(const NCLochreihe& row, const TXString& toolId, const NCReplacerContext& context)
    : StandardBohrungReplacer(row, toolId, context), fRow(row)
{
}

void LochreiheReplacer::ReplaceKindPlaceholders(TXString& t)
{
    StandardBohrungReplacer::ReplaceKindPlaceholders(t);
    const NCWerkstueck* w = fRow.GetWorkpiece();
    const double xe = fRow.GetEndX();
    const double ye = fRow.GetEndY();
    // The row's end measured from the opposite edge: on a 600 long workpiece an end at 500 gives
    // 100. Without a workpiece its size counts as 0.
    const double xh = (w ? w->GetWsX() : 0) - xe;
    const double yh = (w ? w->GetWsY() : 0) - ye;
    const double ox = fRow.GetEdgeStopX();
    const double oy = fRow.GetEdgeStopY();
    Num(t, "[?XE]", xe);
    Num(t, "[?YE]", ye);
    Num(t, "[?XE_HINTEN]", xh);
    Num(t, "[?YE_HINTEN]", yh);
    for (const char* pre : {"F", "ABS"}) {
        // The offset is added to the measure from the far edge in the same way as to the plain
        // one: with a stop of 5, 500 becomes 505 and 100 becomes 105.
        Num(t, (TXString("[?") + pre + "XE]").c_str(), ox + xe);
        Num(t, (TXString("[?") + pre + "YE]").c_str(), oy + ye);
        Num(t, (TXString("[?") + pre + "XE_HINTEN]").c_str(), ox + xh);
        Num(t, (TXString("[?") + pre + "YE_HINTEN]").c_str(), oy + yh);
    }
    Num(t, "[?LAENGE]", fRow.GetRowLength());
    Num(t, "[?RASTER]", fRow.GetPitch());
    Int(t, "[?ANZ_BOHRUNGEN]", fRow.GetHoleCount());
    // Directions 2 and 4 run along y; any other value is written as "X".
    Txt(t, "[?DIR]", fRow.GetDirection() == 2 || fRow.GetDirection() == 4 ? "Y" : "X");
}

// Unlike the drillings' version, this one puts no infeed, feed, machining kind or calibration;
// those placeholders stay in a punch's text.
void AnkoernungBearbeitungReplacer::ReplaceExtras(TXString& t)
{
    ReplaceDrillingPlaceholders(t);
    Num(t, "[?REALTIEF]", fDrilling.GetDepth());
}

StandardAnkoernungReplacer::StandardAnkoernungReplacer(const NCBohrBearbeitung& punch, const TXString& toolId,
                                                       const NCReplacerContext& context)
    : AnkoernungBearbeitungReplacer(punch, toolId, context), fDepth(punch.GetDepth())
{
}

void StandardAnkoernungReplacer::ReplaceKindPlaceholders(TXString& t)
{
    ReplaceExtras(t);
    // This depth was read once in the constructor, whereas "[?REALTIEF]" asks the drilling at the
    // time the text is filled.
    Num(t, "[?TIEF]", fDepth);
}

HorizontaleAnkoernungReplacer::HorizontaleAnkoernungReplacer(const NCAbstrakteHorizontaleBohrung& punch,
                                                             const TXString& toolId, const TXString& side,
                                                             const NCReplacerContext& context)
    : StandardAnkoernungReplacer(punch, toolId, context), fHorizontal(punch), fSide(side)
{
}

void HorizontaleAnkoernungReplacer::ReplaceKindPlaceholders(TXString& t)
{
    // Adds the same four names as HorizontaleBohrungReplacer, but on top of the punch's values; a
    // name added for one is usually wanted in the other.
    StandardAnkoernungReplacer::ReplaceKindPlaceholders(t);
    Num(t, "[?Z]", fHorizontal.GetZ());
    Txt(t, "[?SEITE]", fSide);
    Num(t, "[?ROTATIONZ]", fHorizontal.GetResidualAngle());
    Num(t, "[?RICHTUNGSWINKEL]", fHorizontal.GetDirectionAngle());
}

// The mode decides how much is filled: the centre line for every mode, the reference line for saw
// and line, and the four corners for line alone.
LinienToolReplacer::LinienToolReplacer(const NCLinienWerkzeugBase& tool, NCLineToolMode mode,
                                       const NCReplacerContext& context)
    : UnitPartIDReplacer(tool.GetWorkpiece(), context), fTool(tool), fMode(mode)
{
}

void LinienToolReplacer::ReplaceKindPlaceholders(TXString& t)
{
    const NCLinienWerkzeugBase& m = fTool;
    const WorldPt o = m.GetEdgeStopPoint();
    const WorldPt s = m.GetCenterStart();
    const WorldPt e = m.GetCenterEnd();
    // "[?X]" to "[?YE]" describe the centre line of the tool's path; the reference line gets the
    // names "[?XSTART]" to "[?YEND]" further down.
    StartEndGroup(t, s, e, o, false);
    Num(t, "[?BREITE]", m.GetLineWidth());
    Num(t, "[?TIEF]", m.GetLineDepth());
    Txt(t, "[?VERWENDUNG]", m.GetUsage());
    Txt(t, "[?WERKZEUG_ID]", m.GetToolID());
    Txt(t, "[?TOOLID]", m.GetToolID());
    Num(t, "[?LAENGE]", m.GetLineLength());
    // The direction from start to end in degrees, between -180 and 180: from (0,0) to (0,100) it
    // is 90. With atan2 a vertical line needs no special case, and equal points give 0.
    Num(t, "[?RICHTUNGSWINKEL]", std::atan2(e.y - s.y, e.x - s.x) * kDegreesPerRadian);
    // Halfway along the centre line: from x 100 to x 300 the middle is 200.
    MiddleGroup(t, WorldPt(s.x + (e.x - s.x) / 2, s.y + (e.y - s.y) / 2), o);
    if (fMode == NCLineToolMode::kSaw || fMode == NCLineToolMode::kLine) {
        const WorldPt ls = m.GetReferenceStart();
        const WorldPt le = m.GetReferenceEnd();
        Num(t, "[?XSTART]", ls.x);
        Num(t, "[?YSTART]", ls.y);
        Num(t, "[?XEND]", le.x);
        Num(t, "[?YEND]", le.y);
        for (const char* pre : {"F", "ABS"}) {
            Num(t, (TXString("[?") + pre + "XSTART]").c_str(), ls.x + o.x);
            Num(t, (TXString("[?") + pre + "YSTART]").c_str(), ls.y + o.y);
            Num(t, (TXString("[?") + pre + "XEND]").c_str(), le.x + o.x);
            Num(t, (TXString("[?") + pre + "YEND]").c_str(), le.y + o.y);
        }
    }
    if (fMode == NCLineToolMode::kLine) {
        const WorldPt first[2] = {m.GetFirstEdgeStart(), m.GetFirstEdgeEnd()};
        const WorldPt second[2] = {m.GetSecondEdgeStart(), m.GetSecondEdgeEnd()};
        // Corners 1 and 2 are the first edge's start and end, 3 and 4 the second edge's. Both
        // edges are listed from start to end, so the numbers do not run round the outline.
        CornerGroup(t, first, 1, 2, o);
        CornerGroup(t, second, 3, 2, o);
    }
    // May draw a new definition number from the workpiece, which is why the text should be filled
    // once per output.
    ReplacePolyDefIndex(m.GetWorkpiece(), t);
    WorkpieceNames(t, m.GetWorkpiece());
    OffsetPair(t, o);
}

void LinienNutReplacer::ReplaceKindPlaceholders(TXString& t)
{
    LinienToolReplacer::ReplaceKindPlaceholders(t);
    // The cast is not checked at run time: this replacer may be built for an NCLinienNut and
    // nothing else.
    Num(t, "[?WINKEL]", static_cast<const NCLinienNut&>(fTool).GetGrooveAngle());
}

void LinienFalzReplacer::ReplaceKindPlaceholders(TXString& t)
{
    LinienToolReplacer::ReplaceKindPlaceholders(t);
    // Holds for an NCLinienFalz alone, as the cast is unchecked. The angle goes under the same
    // name as the groove's.
    Num(t, "[?WINKEL]", static_cast<const NCLinienFalz&>(fTool).GetRabbetAngle());
}

void LinienGehrungReplacer::ReplaceKindPlaceholders(TXString& t)
{
    LinienToolReplacer::ReplaceKindPlaceholders(t);
    // The angle comes from the common base of the line tools, so no cast is needed here or for the
    // chamfer.
    Num(t, "[?GEHRUNGSWINKEL]", fTool.GetToolAngle());
}

void LinienFaseReplacer::ReplaceKindPlaceholders(TXString& t)
{
    LinienToolReplacer::ReplaceKindPlaceholders(t);
    Num(t, "[?GEHRUNGSWINKEL]", fTool.GetToolAngle());
}

// The words list gives the text for the saw's radius correction. The mode is fixed to saw, so the
// reference line is filled but the corner points are not.
SaegenReplacer::SaegenReplacer(const NCSaegen& saw, const NCRadiusKorrektur& words, const NCReplacerContext& context)
    : LinienToolReplacer(saw, NCLineToolMode::kSaw, context), fSaw(saw), fWords(words)
{
}

void SaegenReplacer::ReplaceKindPlaceholders(TXString& t)
{
    LinienToolReplacer::ReplaceKindPlaceholders(t);
    Num(t, "[?GEHRUNGSWINKEL]", fSaw.GetToolAngle());
    // A correction value without a word in the list appears as its number.
    Txt(t, "[?RADIUSKORREKTUR]", WordOrNumber(fWords, fSaw.GetRadiuskorrektur()));
    Num(t, "[?VORRITZTIEFE]", fSaw.GetVorritztiefe());
    Num(t, "[?SCHNITTTIEFE]", fSaw.GetSchnitttiefe());
    ReplaceWithJaNein(t, "[?GEGENLAUF]", fSaw.GetGegenlauf());
    Num(t, "[?ANFAHRTSTRECKE]", fSaw.GetAnfahrtstrecke());
    Num(t, "[?EINTAUCHVORSCHUB]", fSaw.GetEintauchvorschub());
    Num(t, "[?SCHNEIDVORSCHUB]", fSaw.GetSchneidvorschub());
    Num(t, "[?RITZVORSCHUB]", fSaw.GetRitzvorschub());
    // The speed is a text here, while a polyline writes its speed under the same name as an
    // integer.
    Txt(t, "[?DREHZAHL]", fSaw.GetDrehzahl());
    // One value under its German and its English name, as with the distance below.
    ReplaceWithJaNein(t, "[?WERKZEUGKORREKTUR]", fSaw.GetWerkzeugkorrektur());
    ReplaceWithJaNein(t, "[?TOOLADJUSTMENT]", fSaw.GetWerkzeugkorrektur());
    Num(t, "[?SICHERHEITSABSTAND]", fSaw.GetSicherheitsabstand());
    Num(t, "[?SECURITYDISTANCE]", fSaw.GetSicherheitsabstand());
}

NutFalzReplacer::NutFalzReplacer(const NCNichtLinienWerkzeugBase& tool, const NCReplacerContext& context)
    : UnitPartIDReplacer(tool.GetWorkpiece(), context), fTool(tool)
{
}

void NutFalzReplacer::ReplaceKindPlaceholders(TXString& t)
{
    const NCNichtLinienWerkzeugBase& m = fTool;
    const WorldPt o = m.GetEdgeStopPoint();
    // Start and end of the path, put in the interleaved order; the values are the same as in the
    // other order.
    StartEndGroup(t, m.GetPathStart(), m.GetPathEnd(), o, true);
    Num(t, "[?BREITE]", m.GetWidth());
    Num(t, "[?TIEF]", m.GetDepth());
    Num(t, "[?WINKEL]", m.GetAngle());
    Txt(t, "[?VERWENDUNG]", m.GetUsage());
    ReplacePolyDefIndex(m.GetWorkpiece(), t);
    OffsetPair(t, o);
    Num(t, "[?LAENGE]", m.GetLength());
    Num(t, "[?RICHTUNGSWINKEL]", m.GetDirectionAngle());
    const WorldPt s = m.GetPathStart();
    const WorldPt e = m.GetPathEnd();
    // The midpoint of the path, to which MiddleGroup adds the edge stop for the "F" and "ABS"
    // names.
    MiddleGroup(t, WorldPt((s.x + e.x) / 2, (s.y + e.y) / 2), o);
}

// Shared by mitre and chamfer. The angle is passed in since each type supplies its own, and
// direction says whether "[?RICHTUNGSWINKEL]" is filled.
GehrungReplacer::GehrungReplacer(const NCNichtLinienWerkzeugBase& tool, double angle, bool direction,
                                 const NCReplacerContext& context)
    : UnitPartIDReplacer(tool.GetWorkpiece(), context), fTool(tool), fAngle(angle), fDirection(direction)
{
}

GehrungReplacer::GehrungReplacer(const NCGehrung& mitre, const NCReplacerContext& context)
    : GehrungReplacer(mitre, mitre.GetToolAngle(), true, context)
{
}

// Passes false for the direction, so in a chamfer's text "[?RICHTUNGSWINKEL]" is left standing.
FaseReplacer::FaseReplacer(const NCFase& chamfer, const NCReplacerContext& context)
    : GehrungReplacer(chamfer, chamfer.GetToolAngle(), false, context)
{
}

void GehrungReplacer::ReplaceKindPlaceholders(TXString& t)
{
    const NCNichtLinienWerkzeugBase& m = fTool;
    const WorldPt o = m.GetEdgeStopPoint();
    StartEndGroup(t, m.GetPathStart(), m.GetPathEnd(), o, false);
    Num(t, "[?BREITE]", m.GetWidth());
    Num(t, "[?TIEF]", m.GetDepth());
    // The angle handed over at construction, not one read from the tool now.
    Num(t, "[?GEHRUNGSWINKEL]", fAngle);
    if (fDirection)
        Num(t, "[?RICHTUNGSWINKEL]", m.GetDirectionAngle());
    Txt(t, "[?VERWENDUNG]", m.GetUsage());
    ReplacePolyDefIndex(m.GetWorkpiece(), t);
    WorkpieceNames(t, m.GetWorkpiece());
    OffsetPair(t, o);
}

HorizontalNutReplacer::HorizontalNutReplacer(const NCHorizontalNut& groove, const NCReplacerContext& context)
    : UnitPartIDReplacer(groove.GetWorkpiece(), context), fGroove(groove)
{
}

void HorizontalNutReplacer::ReplaceKindPlaceholders(TXString& t)
{
    const NCHorizontalNut& m = fGroove;
    const WorldPt o = m.GetEdgeStopPoint();
    // The path gives the position in the plane; the two heights and their centre follow
    // separately, as the groove lies in the edge.
    StartEndGroup(t, m.GetPathStart(), m.GetPathEnd(), o, false);
    Num(t, "[?Z1]", m.GetLowerZ());
    Num(t, "[?Z2]", m.GetUpperZ());
    Num(t, "[?ZMITTEL]", m.GetCenterZ());
    Num(t, "[?ZMIDDLE]", m.GetCenterZ());
    // The side is written as its number, under a German and an English name.
    Int(t, "[?LINKSRECHTS]", m.GetGrooveSide());
    Int(t, "[?LEFTRIGHT]", m.GetGrooveSide());
    Txt(t, "[?VERWENDUNG]", m.GetUsage());
    Num(t, "[?BREITE]", m.GetGrooveWidth());
    Num(t, "[?TIEF]", m.GetGrooveDepth());
    Num(t, "[?LAENGE]", m.GetGrooveLength());
    Txt(t, "[?WERKZEUG_ID]", m.GetGrooveToolID());
    Txt(t, "[?TOOLID]", m.GetGrooveToolID());
    ReplacePolyDefIndex(m.GetWorkpiece(), t);
    WorkpieceNames(t, m.GetWorkpiece());
    Num(t, "[?RICHTUNGSWINKEL]", m.GetDirectionAngle());
    OffsetPair(t, o);
}

namespace {

// Plain, "ABS" (the same plain values) and "F" forms of one segment's start and end.
void SegmentPoints(PresentPuts& put, const char* tag, const NCPolyLineSegment& s)
{
    // The machine points come from the segment itself; the edge stop is not added here, unlike in
    // StartEndGroup.
    const WorldPt a = s.GetStart();
    const WorldPt b = s.GetEnd();
    const WorldPt fa = s.GetMachineStart();
    const WorldPt fb = s.GetMachineEnd();
    // Each row pairs a prefix with its two points, so a further form needs one more row and no
    // more puts.
    const struct {
        const char* pre;
        WorldPt start, end;
    } forms[] = {{"", a, b}, {"ABS", a, b}, {"F", fa, fb}};
    const auto name = [tag](const char* pre, const char* axis, const char* end) {
        // The tag stands between the axis and the end: "F", "X", "P" and "START]" join to
        // "[?FXPSTART]", and an empty tag gives "[?FXSTART]".
        return std::string("[?").append(pre).append(axis).append(tag).append(end);
    };
    for (const auto& f : forms) {
        put.Num(name(f.pre, "X", "START]").c_str(), f.start.x);
        put.Num(name(f.pre, "Y", "START]").c_str(), f.start.y);
        put.Num(name(f.pre, "X", "END]").c_str(), f.end.x);
        put.Num(name(f.pre, "Y", "END]").c_str(), f.end.y);
    }
}

}  // namespace

void PolyLineSegmentReplacer::ReplaceKindPlaceholders(TXString& t)
{
    PresentPuts put(t);
    // Without a workpiece the two sizes stay as placeholders, whereas the edge stops further down
    // are then written as 0.
    if (fWorkpiece) {
        // The part placeholders' values.
        put.Num("[?WS_X]", fWorkpiece->GetWsX());
        put.Num("[?WS_Y]", fWorkpiece->GetWsY());
    }
    // The same twelve names three times: without a tag for this segment, with "P" for the previous
    // and "N" for the next one, so a template can refer to its neighbours.
    SegmentPoints(put, "", fCurrent);
    SegmentPoints(put, "P", fPrevious);
    SegmentPoints(put, "N", fNext);
    const WorldPt c = fCurrent.GetCentre();
    const WorldPt fc = fCurrent.GetMachineCentre();
    put.Num("[?XCENTER]", c.x);
    put.Num("[?YCENTER]", c.y);
    put.Num("[?ABSXCENTER]", c.x);
    put.Num("[?ABSYCENTER]", c.y);
    put.Num("[?FXCENTER]", fc.x);
    put.Num("[?FYCENTER]", fc.y);
    put.Num("[?ANGLESTART]", fCurrent.GetStartAngle());
    put.Num("[?ANGLEEND]", fCurrent.GetEndAngle());
    put.Num("[?ANGLESWEEP]", fCurrent.GetSweep());
    put.Num("[?ARCRADIUS]", fCurrent.GetRadius());
    put.Int("[?CLOCKWISE]", fCurrent.IsClockwise() ? 1 : 0);
    // The index within the polyline shifted by the start index: with a start of 1, the segment at
    // index 2 is written as 3.
    put.Int("[?SEGMENTINDEX]", fStartIndex + fIndex);
    // The counter steps once per occurrence: it runs only for a text that holds it.
    if (put.Has("[?POLYVERTEXCOUNTER]")) {
        ReplaceAllOccurrences(fCounter, "[?POLYVERTEXCOUNTER]", t);
        // The counter's values went in past put, so the text is scanned again before the remaining
        // puts.
        put.Changed();
    }
    put.Int("[?ZUSTELLUNG]", fInfeed);
    put.Txt("[?WERKZEUG_ID]", [&] { return fToolId; });
    put.Txt("[?TOOLID]", [&] { return fToolId; });
    put.Num("[?ZUSTELLUNGINITIALZ]", fPass.initialZ);
    put.Num("[?ZUSTELLUNGSTARTZ]", fPass.startZ);
    put.Num("[?ZUSTELLUNGENDZ]", fPass.endZ);
    put.Num("[?KANTEANSCHLAG_X]", fWorkpiece ? fWorkpiece->GetKanteAnschlagX() : 0);
    put.Num("[?KANTEANSCHLAG_Y]", fWorkpiece ? fWorkpiece->GetKanteAnschlagY() : 0);
    put.Txt("[?VERWENDUNG]", [&] { return fUsage; });
}

void PolyLineReplacer::ReplaceKindPlaceholders(TXString& t)
{
    const NCPolyLine& p = fPolyLine;
    const NCPolyLineParameters& a = p.GetAttributes();
    // The number this polyline already has; no new one is drawn here.
    Int(t, "[?POLYDEFINDEX]", p.GetDefinitionNumber());
    Num(t, "[?BREITE]", a.width);
    Num(t, "[?STARTZ]", a.startZ);
    Num(t, "[?ENDZ]", a.endZ);
    Txt(t, "[?RADIUSKORREKTUR]", WordOrNumber(fWords, a.radiusCorrection));
    Int(t, "[?MINSEGMENTINDEX]", fStartIndex);
    // The highest index, matching "[?SEGMENTINDEX]": 4 segments from start 1 give 1 to 4. A
    // polyline without segments gives a maximum one below the minimum.
    Int(t, "[?MAXSEGMENTINDEX]", fStartIndex + p.GetSegmentCount() - 1);
    Txt(t, "[?WERKZEUGINFO]", a.toolInfo);
    // Reads the counter without stepping it, so the result depends on how far it was moved before
    // this text is filled.
    Int(t, "[?POLYVERTEXCOUNTERVALUE]", fCounter.GetLastValue());
    Txt(t, "[?VERWENDUNG]", p.GetUsage());
    Int(t, "[?ZUSTELLUNG]", a.infeed);
    Txt(t, "[?ANFAHRANWEISUNG]", a.approachInstruction);
    Txt(t, "[?ANFAHRANWEISUNGTYP]", a.approachInstructionType);
    Num(t, "[?ANFAHRT]", a.approach);
    Int(t, "[?DREHZAHL]", a.spindleSpeed);
    Num(t, "[?VORSCHUB]", a.feed);
    Num(t, "[?KONTURABSTAND]", a.contourDistance);
    Int(t, "[?EINTAUCHEN]", a.plunge ? 1 : 0);
    Txt(t, "[?WERKZEUG_ID]", fToolId);
    Txt(t, "[?TOOLID]", fToolId);
    // With multiple use the list of extra tools is written, otherwise the one tool's info, so the
    // placeholder is filled either way.
    Txt(t, "[?WERKZEUGE]", a.multipleUse ? a.extraTools : a.toolInfo);
    Txt(t, "[?DATA]", a.data);
    Num(t, "[?ZUSTELLUNGINITIALZ]", fPass.initialZ);
    Num(t, "[?ZUSTELLUNGSTARTZ]", fPass.startZ);
    Num(t, "[?ZUSTELLUNGENDZ]", fPass.endZ);
    Int(t, "[?TASCHEAUSRAEUMEN]", a.clearPocket ? 1 : 0);
    Int(t, "[?MEHRFACHNUTZUNG]", a.multipleUse ? 1 : 0);
    Txt(t, "[?VWCLASSNAME]", a.className);
    const NCWerkstueck* w = p.GetWorkpiece();
    Num(t, "[?KANTEANSCHLAG_X]", w ? w->GetKanteAnschlagX() : 0);
    Num(t, "[?KANTEANSCHLAG_Y]", w ? w->GetKanteAnschlagY() : 0);
    Txt(t, "[?METHOD]", a.method);
    // Without a segment there is no direction, and both normal placeholders stay in the text.
    if (p.GetSegmentCount() > 0) {
        const NCPolyLineSegment& s = p.GetSegment(0);
        // The first segment's direction turned by a quarter: (dx, dy) becomes (dy, -dx). From
        // (0,0) to (10,0) this gives (0,-10), and (0,-1) after scaling to length 1. Just the end
        // points count, so for an arc it is the normal of the chord.
        double nx = s.GetEnd().y - s.GetStart().y;
        double ny = -(s.GetEnd().x - s.GetStart().x);
        const double length = std::sqrt(nx * nx + ny * ny);
        // Start and end at the same point would divide by zero; the normal is then written as 0 in
        // both directions.
        if (length > 0) {
            nx /= length;
            ny /= length;
        }
        Num(t, "[?XNORMAL]", nx);
        Num(t, "[?YNORMAL]", ny);
    }
}

RechtecktascheReplacer::RechtecktascheReplacer(const NCRechtecktasche& pocket, const NCReplacerContext& context)
    : UnitPartIDReplacer(pocket.GetWorkpiece(), context), fPocket(pocket)
{
}

void RechtecktascheReplacer::ReplaceKindPlaceholders(TXString& t)
{
    const NCRechtecktasche& m = fPocket;
    const WorldPt o = m.GetEdgeStopPoint();
    Num(t, "[?BREITE]", m.GetBreite());
    Num(t, "[?LAENGE]", m.GetLaenge());
    Num(t, "[?TIEF]", m.GetTiefe());
    Txt(t, "[?VERWENDUNG]", m.GetUsage());
    Num(t, "[?CORNERRADIUS]", m.GetEckradius());
    Num(t, "[?ECKRADIUS]", m.GetEckradius());
    ReplaceWithLongInteger(t, "[?PATHOVERLAP]", m.GetPathOverlap());
    ReplaceWithLongInteger(t, "[?ZUSTELLUNG]", m.GetZustellung());
    Num(t, "[?RICHTUNGSWINKEL]", m.GetRichtungswinkel());
    OffsetPair(t, o);
    // The middle is asked of the pocket itself, not worked out from the corners.
    MiddleGroup(t, WorldPt(m.GetMiddleX(), m.GetMiddleY()), o);
    Txt(t, "[?WERKZEUG_ID]", m.GetWerkzeug());
    Txt(t, "[?TOOLID]", m.GetWerkzeug());
    // Corners 0 to 3 of the pocket become points 1 to 4 in the placeholders.
    const WorldPt corners[4] = {m.GetCorner(0), m.GetCorner(1), m.GetCorner(2), m.GetCorner(3)};
    CornerGroup(t, corners, 1, 4, o);
}

AusklinkungReplacer::AusklinkungReplacer(const NCAusklinkung& cutOut, const NCReplacerContext& context)
    : UnitPartIDReplacer(cutOut.GetWorkpiece(), context), fCutOut(cutOut)
{
}

void AusklinkungReplacer::ReplaceKindPlaceholders(TXString& t)
{
    const NCAusklinkung& m = fCutOut;
    const WorldPt corners[4] = {m.GetCorner(0), m.GetCorner(1), m.GetCorner(2), m.GetCorner(3)};
    // A cut-out is described by its four corners, plain and with the edge stop added; no width,
    // length or depth is put here.
    CornerGroup(t, corners, 1, 4, m.GetEdgeStopPoint());
    ReplacePolyDefIndex(m.GetWorkpiece(), t);
    OffsetPair(t, m.GetEdgeStopPoint());
}

MaschinenMakroReplacer::MaschinenMakroReplacer(const NCMaschinenMakro& macro, const NCReplacerContext& context)
    : UnitPartIDReplacer(macro.GetWorkpiece(), context), fMacro(macro)
{
}

void MaschinenMakroReplacer::ReplaceKindPlaceholders(TXString& t)
{
    const NCMaschinenMakro& m = fMacro;
    const WorldPt o = m.GetEdgeStopPoint();
    Num(t, "[?X]", m.GetX());
    Num(t, "[?Y]", m.GetY());
    // Position plus edge stop under both offset names, as for the drillings.
    Num(t, "[?FX]", m.GetX() + o.x);
    Num(t, "[?FY]", m.GetY() + o.y);
    Num(t, "[?ABSX]", m.GetX() + o.x);
    Num(t, "[?ABSY]", m.GetY() + o.y);
    Num(t, "[?LAENGE]", m.GetLength());
    Num(t, "[?BREITE]", m.GetWidth());
    // The real length and width have getters of their own and can differ from "[?LAENGE]" and
    // "[?BREITE]".
    Num(t, "[?REALLAENGE]", m.GetRealLength());
    Num(t, "[?REALBREITE]", m.GetRealWidth());
    Txt(t, "[?MACRONAME]", m.GetMacroName());
    Txt(t, "[?MAKRONAME]", m.GetMacroName());
    Num(t, "[?WINKEL]", m.GetAngle());
    // Numbered from 1 to 5 in the placeholder and in the getter alike, so the index is passed on
    // without a shift.
    for (int i = 1; i <= 5; ++i)
        Txt(t, TXString::Formatted("[?P%d]", i).c_str(), m.GetP(i));
    for (int i = 1; i <= 5; ++i)
        Txt(t, TXString::Formatted("[?N%d]", i).c_str(), m.GetN(i));
    OffsetPair(t, o);
    MiddleGroup(t, WorldPt(m.GetMiddleX(), m.GetMiddleY()), o);
}

PositionsRahmenReplacer::PositionsRahmenReplacer(const NCPositionsrahmen& frame, const NCReplacerContext& context)
    : UnitPartIDReplacer(frame.GetWorkpiece(), context), fFrame(frame)
{
}

void PositionsRahmenReplacer::ReplaceKindPlaceholders(TXString& t)
{
    const NCPositionsrahmen& m = fFrame;
    // The frame's two points take the names of a start and an end: the first fills "[?X]" and
    // "[?Y]", the second "[?XE]" and "[?YE]".
    StartEndGroup(t, WorldPt(m.GetX1(), m.GetY1()), WorldPt(m.GetX2(), m.GetY2()), m.GetEdgeStopPoint(), false);
    Txt(t, "[?TEILENAME]", ReplaceUmlauts(m.GetTeileName()));
    Txt(t, "[?VERWENDUNG]", m.GetUsage());
    const NCWerkstueck* w = m.GetWorkpiece();
    // The bare offset is read from the workpiece and is 0 without one, while the sums above use
    // the frame's own edge stop.
    Num(t, "[?KANTEANSCHLAG_X]", w ? w->GetKanteAnschlagX() : 0);
    Num(t, "[?KANTEANSCHLAG_Y]", w ? w->GetKanteAnschlagY() : 0);
}

WerkzeugWechselReplacer::WerkzeugWechselReplacer(const NCBearbeitung& machining, const TXString& toolId,
                                                 const NCSortGroup* group, const NCReplacerContext& context)
    : UnitPartIDReplacer(machining.GetWorkpiece(), context), fMachining(machining), fGroup(group), fToolId(toolId)
{
}

void WerkzeugWechselReplacer::ReplaceKindPlaceholders(TXString& t)
{
    // The group is handed on as it came, a null pointer included; the machining decides which tool
    // value belongs to it.
    Num(t, "[?D]", fMachining.GetToolValue(fGroup));
    ReplaceToolIdentifier(t, fToolId);
}

const NCTextPair* FindToolChangeEntry(const NCTextPairList& list, const TXString& name)
{
    // The first entry whose key matches wins, with case ignored, so a later entry of the same name
    // is not reached. The pointer leads into the list: the caller must not delete it or keep it
    // longer than the list. No match gives null.
    for (size_t i = 0; i < list.GetCount(); ++i)
        if (list.Get(i).key.EqualNoCase(name.view()))
            return &list.Get(i);
    return nullptr;
}
