/*
 * Prepares one board for an NC program and writes its sections. The constructor fills the board,
 * and Clone rebuilds it together with copies of its machinings. PrepareForExport then turns edges
 * and outline, works out the edge stop offsets and takes each machining through the same four
 * steps; it changes the object in place, so a second run would turn the board again.
 * GetOutlinePolyLine loads the outline into the format polyline, which BuildPolyDefinitions puts
 * first in its list and WriteFormatPolyLine writes. The Write methods return null when the
 * template call reports false.
 */
#include "LWNCBoards/machinings/NCWerkstueck.h"

#include <algorithm>
#include <cmath>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCSortBySurfaceEntries.h"
#include "LWNCBoards/machinings/NCTemplate.h"
#include "LWNCBoards/machinings/PolyDefinitionList.h"
#include "core/text/Tolerance.h"

namespace {

// Meant for quarter turns that are exact apart from rounding noise: 89.9 does not count as 90, and
// RotateEdges then moves nothing.
bool Near(double a, double b) { return IsNearlyEqualWithin(a, b, 1e-13); }

}  // namespace

NCWerkstueck::NCWerkstueck() { SetUpFormatPolyLine(); }

NCWerkstueck::NCWerkstueck(double wsX, double wsY, double staerke, const NCPolyLineSegmentList& kontur,
                           const TXString& bauteilName, const TXString& bauteilNameAusgabe,
                           const TXString& bauteilMaterial, double zugabeX, double zugabeY, const TXString& leftEdge,
                           double leftThickness, const TXString& rightEdge, double rightThickness,
                           const TXString& backEdge, double backThickness, const TXString& frontEdge,
                           double frontThickness, const TXString& objektID, bool formatiert, bool getrenntFormatiert,
                           const TXString& belagInnen, const TXString& belagAussen, const TXString& beschichtung1,
                           const TXString& beschichtung2, const TXString& beschichtung3, const TXString& bemerkung,
                           const TXString& unitID, const TXString& partID)
    : fBauteilMaterial(bauteilMaterial), fLaenge(wsX), fBreite(wsY), fWsX(wsX), fWsY(wsY), fPartOriginWsX(wsX),
      fPartOriginWsY(wsY), fStaerke(staerke), fZugabeX(zugabeX), fZugabeY(zugabeY), fFormatiert(formatiert),
      fGetrenntFormatiert(getrenntFormatiert), fObjektID(objektID), fBauteilName(bauteilName),
      fBauteilNameAusgabe(bauteilNameAusgabe), fArtNrBelagInnen(belagInnen), fArtNrBelagAussen(belagAussen),
      fArtNrBeschichtung1(beschichtung1), fArtNrBeschichtung2(beschichtung2), fArtNrBeschichtung3(beschichtung3),
      fBemerkung(bemerkung), fUnitID(unitID), fPartID(partID), fKontur(kontur), fWsFormat(formatiert),
      fWsGetrenntFormat(getrenntFormatiert)
{
    // The parameters come as left, right, back, front, while the array is indexed by Edge, so each
    // pair is placed by name and not by position.
    fWsKanten[kFront] = {frontEdge, frontThickness};
    fWsKanten[kLeft] = {leftEdge, leftThickness};
    fWsKanten[kBack] = {backEdge, backThickness};
    fWsKanten[kRight] = {rightEdge, rightThickness};
    // The back side is known only by the end of the object ID, in either case: "123-H" and "123-h"
    // both count. Clone passes the ID on, so the copy derives the same flag.
    fRueckseite = objektID.Right(2).EqualNoCase("-H");
    SetUpFormatPolyLine();
}

NCWerkstueck::~NCWerkstueck()
{
    // Destroys the machinings from last to first while the other members, the format polyline
    // among them, still exist. A plain vector destructor promises no particular order.
    while (!fBearbeitungen.empty())
        fBearbeitungen.pop_back();
}

void NCWerkstueck::SetUpFormatPolyLine()
{
    // The polyline keeps a link to this object, so every new workpiece, a clone included, has to
    // run this for itself.
    fFormatPolyLine.SetWorkpiece(this);
    fFormatPolyLine.SetStartZ(fStaerke);
    fFormatPolyLine.SetEndZ(fStaerke);
    fFormatPolyLine.SetUsage("FORMAT");
    // Runs after the contour has been initialised. The flag is a snapshot: later changes to the
    // contour do not update it, while IsRectangular looks at the contour each time.
    fRechteckig = IsRectangular();
}

// Copies in two stages: the constructor takes what it has parameters for, then the fields that
// setters may have changed since are assigned one by one. A new field has to be added here as
// well, or the copy silently gets its default.
std::unique_ptr<NCWerkstueck> NCWerkstueck::Clone() const
{
    auto copy = std::make_unique<NCWerkstueck>(
        fWsX, fWsY, fStaerke, fKontur, fBauteilName, fBauteilNameAusgabe, fBauteilMaterial, fZugabeX, fZugabeY,
        fWsKanten[kLeft].articleNumber, fWsKanten[kLeft].thickness, fWsKanten[kRight].articleNumber,
        fWsKanten[kRight].thickness, fWsKanten[kBack].articleNumber, fWsKanten[kBack].thickness,
        fWsKanten[kFront].articleNumber, fWsKanten[kFront].thickness, fObjektID, fFormatiert, fGetrenntFormatiert,
        fArtNrBelagInnen, fArtNrBelagAussen, fArtNrBeschichtung1, fArtNrBeschichtung2, fArtNrBeschichtung3,
        fBemerkung, fUnitID, fPartID);
    copy->fDrehung = fDrehung;
    copy->fAuftrag = fAuftrag;
    copy->fPosition = fPosition;
    copy->fAnzahl = fAnzahl;
    // Only tool info and radius correction are taken over from the format polyline. Its segments
    // are loaded from the contour by GetOutlinePolyLine, and its workpiece link already points to
    // the copy.
    copy->SetFormatToolInfo(GetFormatToolInfo());
    copy->SetFormatRadiusCorrection(GetFormatRadiusCorrection());
    copy->fAnschlagPosition = fAnschlagPosition;
    copy->fPolyDefinitionCounter = fPolyDefinitionCounter;
    // The constructor has set these to fWsX and fWsY. SetLaenge and SetBreite may have moved them
    // away from those sizes, so they are assigned again.
    copy->fLaenge = fLaenge;
    copy->fBreite = fBreite;
    copy->fMaserrichtung = fMaserrichtung;
    copy->fBezeichnungWS = fBezeichnungWS;
    copy->fZuschnitt = fZuschnitt;
    copy->fZuschnittVorhanden = fZuschnittVorhanden;
    copy->fJointing = fJointing;
    copy->fRoutingMainSide = fRoutingMainSide;
    copy->fRueckseiteFertig = fRueckseiteFertig;
    copy->fJointingAdd = fJointingAdd;
    copy->fUsedPartOrigin = fUsedPartOrigin;
    copy->fWsFormat = fWsFormat;
    copy->fWsGetrenntFormat = fWsGetrenntFormat;
    copy->fWsRueckseiteFertigmass = fWsRueckseiteFertigmass;
    copy->fGetrenntFormatiert = fGetrenntFormatiert;
    copy->fRechteckig = fRechteckig;
    copy->fBackSideMode = fBackSideMode;
    // AddMachining ties each clone to the copy instead of to this workpiece. A machining whose
    // Clone returns null is left out, so the copy can hold fewer machinings. The edge stop offsets
    // are not copied; they start at 0 and PrepareForExport sets them.
    for (const auto& machining : fBearbeitungen)
        if (auto clone = machining->Clone())
            copy->AddMachining(std::move(clone));
    copy->fSyncRechtecke = fSyncRechtecke;
    return copy;
}

void NCWerkstueck::AddMachining(std::unique_ptr<NCBearbeitung> machining)
{
    if (!machining)
        return;
    // The link is set before the move, since the parameter is null afterwards.
    machining->SetWorkpiece(this);
    fBearbeitungen.push_back(std::move(machining));
}

void NCWerkstueck::SwapMachinings(int32_t i, int32_t j)
{
    // Both indexes must lie within the list; neither is checked.
    if (i != j)
        std::swap(fBearbeitungen[size_t(i)], fBearbeitungen[size_t(j)]);
}

bool NCWerkstueck::ContainsMachining(const std::vector<NCBearbeitung*>& list, const NCBearbeitung* m)
{
    return std::find(list.begin(), list.end(), m) != list.end();
}

void NCWerkstueck::CollectGroupMachinings(std::vector<NCBearbeitung*>& list, const NCSortGroup* group) const
{
    // The workpiece holds each machining once: only what the list held before can be there already.
    const size_t before = list.size();
    // The end of the old part is worked out anew from begin() for each machining, because
    // push_back may reallocate the list and invalidate iterators kept from before. With an empty
    // list the search is skipped.
    for (const auto& m : fBearbeitungen)
        if (!m->IsWorkpieceOutline() && m->BelongsToGroup(group) &&
            (before == 0 || std::find(list.begin(), list.begin() + long(before), m.get()) == list.begin() + long(before)))
            list.push_back(m.get());
}

void NCWerkstueck::CollectFormatContours(std::vector<NCBearbeitung*>& list) const
{
    // Unlike CollectGroupMachinings this does not look for entries already in the list, so a
    // second call with the same list adds the outlines twice.
    for (const auto& m : fBearbeitungen)
        if (m->IsWorkpieceOutline())
            list.push_back(m.get());
}

// Moves the machinings into a new vector in one pass per group and swaps it in at the end. With
// machinings A, B, C, D, a first group holding C and a second holding A and C, the result is C, A,
// B, D. Outlines are not matched to a group and so end up among the rest.
void NCWerkstueck::SortBySurfaceGroups(const NCSortBySurfaceEntries& entries)
{
    const size_t count = fBearbeitungen.size();
    std::vector<char> taken(count, 0);
    std::vector<std::unique_ptr<NCBearbeitung>> sorted;
    sorted.reserve(count);
    for (int32_t e = 0; e < entries.GetCount(); ++e) {
        const NCSortGroup* group = entries.GetAt(e);
        for (size_t i = 0; i < count; ++i) {
            const NCBearbeitung* m = fBearbeitungen[i].get();
            // The taken test has to come first: a machining already moved out leaves a null
            // pointer in its slot, and m must not be used then.
            if (!taken[i] && !m->IsWorkpieceOutline() && m->BelongsToGroup(group)) {
                taken[i] = 1;
                sorted.push_back(std::move(fBearbeitungen[i]));
            }
        }
    }
    // Picks up what no group claimed, outlines included. Without this pass those machinings would
    // be destroyed with the old vector.
    for (size_t i = 0; i < count; ++i)
        if (!taken[i])
            sorted.push_back(std::move(fBearbeitungen[i]));
    fBearbeitungen.swap(sorted);
}

// Drops the outline polylines that this side of the program does not use. An unformatted workpiece
// loses all of them; a formatted one loses "SawnSize" when fRoutingMainSide is set and
// "FinishedSize" when it is not. Outlines with another method, or that are no polyline, stay.
void NCWerkstueck::RemoveUnusedFormatContours()
{
    for (size_t i = 0; i < fBearbeitungen.size();) {
        NCBearbeitung* m = fBearbeitungen[i].get();
        if (m->IsWorkpieceOutline()) {
            // Set for every outline met, even one erased just below: its presence alone means the
            // workpiece no longer counts as a plain rectangle here.
            fRechteckig = false;
            const NCPolyLine* polyline = m->AsPolyLine();
            const TXString method = polyline ? polyline->GetMethod() : TXString();
            if (polyline && (!fFormatiert || (fRoutingMainSide && method == "SawnSize") ||
                             (!fRoutingMainSide && method == "FinishedSize"))) {
                // The next machining slides into slot i, so the index is not advanced. m and
                // polyline are dangling from here on.
                fBearbeitungen.erase(fBearbeitungen.begin() + long(i));
                continue;
            }
        }
        ++i;
    }
}

double NCWerkstueck::GetSyncDistanceLeft() const
{
    if (!HasSyncFormat())
        return 0;
    // Takes the smaller x of each rectangle, so it does not matter whether left and right are
    // stored swapped, nor which rectangle was added first. Lefts of 0 and 2 give 2.
    return std::fabs(std::min(fSyncRechtecke[0].left, fSyncRechtecke[0].right) -
                     std::min(fSyncRechtecke[1].left, fSyncRechtecke[1].right));
}

double NCWerkstueck::GetSyncDistanceRight() const
{
    if (!HasSyncFormat())
        return 0;
    // The right side is the larger x of each rectangle: rights of 800 and 797 give 3.
    return std::fabs(std::max(fSyncRechtecke[0].left, fSyncRechtecke[0].right) -
                     std::max(fSyncRechtecke[1].left, fSyncRechtecke[1].right));
}

double NCWerkstueck::GetSyncDistanceFront() const
{
    if (!HasSyncFormat())
        return 0;
    // Front is the side with the smaller y, whichever of top and bottom holds it.
    return std::fabs(std::min(fSyncRechtecke[0].top, fSyncRechtecke[0].bottom) -
                     std::min(fSyncRechtecke[1].top, fSyncRechtecke[1].bottom));
}

double NCWerkstueck::GetSyncDistanceBack() const
{
    if (!HasSyncFormat())
        return 0;
    return std::fabs(std::max(fSyncRechtecke[0].top, fSyncRechtecke[0].bottom) -
                     std::max(fSyncRechtecke[1].top, fSyncRechtecke[1].bottom));
}

// Turns by whole quarter steps, each moving every edge one place on. 90 takes one step, 180 and
// -180 two, -90 and 270 three, so after -90 the former left edge is at the front. An angle of 0
// takes none.
void NCWerkstueck::RotateEdges(double angle)
{
    int steps = 0;
    if (Near(angle, 90))
        steps = 1;
    else if (Near(angle, 180) || Near(angle, -180))
        steps = 2;
    else if (Near(angle, 270) || Near(angle, -90))
        steps = 3;
    for (int i = 0; i < steps; ++i) {
        // Front to left, left to back, back to right, right to front.
        const NCWerkstueckKante right = fWsKanten[kRight];
        fWsKanten[kRight] = fWsKanten[kBack];
        fWsKanten[kBack] = fWsKanten[kLeft];
        fWsKanten[kLeft] = fWsKanten[kFront];
        fWsKanten[kFront] = right;
    }
}

// Swaps only along a mirrored axis: with x mirrored, left and right change places and front and
// back stay. fWsKanten itself is never mirrored; the edge getters go through this method instead.
NCWerkstueck::Edge NCWerkstueck::MirroredEdge(Edge e) const
{
    if (fAnschlagPosition.MirrorsX() && (e == kLeft || e == kRight))
        return e == kLeft ? kRight : kLeft;
    if (fAnschlagPosition.MirrorsY() && (e == kFront || e == kBack))
        return e == kFront ? kBack : kFront;
    return e;
}

void NCWerkstueck::Rotate(double angle)
{
    RotateEdges(angle);
    // The contour takes the opposite sign to the edges, whose one step for 90 runs front, left,
    // back, right.
    fKontur.Rotate(-angle);
    // Turning can leave the contour away from the origin, so it is brought back before the
    // mirroring with the workpiece sizes.
    fKontur.MoveToOrigin();
    if (fAnschlagPosition.MirrorsX())
        fKontur.MirrorX(fWsX);
    if (fAnschlagPosition.MirrorsY())
        fKontur.MirrorY(fWsY);
}

// Picks the x side and the y side independently. With exactly two sync rectangles their distances
// replace the edge thicknesses. Reads fWsKanten directly, because the choice of side by part
// origin is made right here.
void NCWerkstueck::GetEdgeStopOffsets(double& x, double& y) const
{
    const int32_t code = fAnschlagPosition.Get();
    if (code < 1 || code > 4)
        return;
    const bool sync = HasSyncFormat();
    if (fAnschlagPosition.FromLeft())
        x = sync ? GetSyncDistanceLeft() : fWsKanten[kLeft].thickness;
    else
        x = sync ? GetSyncDistanceRight() : fWsKanten[kRight].thickness;
    if (fAnschlagPosition.MirrorsY())
        y = sync ? GetSyncDistanceBack() : fWsKanten[kBack].thickness;
    else
        y = sync ? GetSyncDistanceFront() : fWsKanten[kFront].thickness;
}

bool NCWerkstueck::TakesEdgeStop() const { return fFormatiert && !fGetrenntFormatiert; }

void NCWerkstueck::PlaceOutlineAtEdgeStop()
{
    // Where the machinings are measured from the edge stop, so is the outline: its corner meets theirs.
    if (TakesEdgeStop())
        fKontur.Translate(WorldPt(-fKanteAnschlagX, -fKanteAnschlagY));
    // The offsets are recorded even when the contour was not moved.
    fKontur.SetOffsetX(fKanteAnschlagX);
    fKontur.SetOffsetY(fKanteAnschlagY);
}

void NCWerkstueck::PrepareForExport(NCTemplate& tmpl)
{
    // PrepareForExport turns against fDrehung and cuts off the fraction towards zero: 90.4 gives
    // -90. This must come before the offsets, which read the edges at their turned places.
    Rotate(std::trunc(-fDrehung));
    GetEdgeStopOffsets(fKanteAnschlagX, fKanteAnschlagY);
    NCPolyLineSegmentList oriented;
    // The oriented segments go into a separate list first, so the contour is not overwritten while
    // it is being read.
    fKontur.OrientSegments(oriented);
    fKontur.Assign(oriented);
    PlaceOutlineAtEdgeStop();
    // The offsets are already stored when the machinings get here, so they can be read through
    // GetKanteAnschlagX and GetKanteAnschlagY. For each machining the geometry is computed last,
    // after turning, mirroring and edge stop.
    for (const auto& m : fBearbeitungen) {
        m->Rotate(tmpl, 0);
        m->MirrorToPartOrigin(tmpl);
        m->ApplyEdgeStop(tmpl);
        m->ComputeGeometry(tmpl);
    }
}

bool NCWerkstueck::IsRectangular() const { return fKontur.IsEmpty() || fKontur.IsRectangle(); }

// Answers null only for a rectangle when the setting is empty; any text in the setting, whatever
// it says, asks for the polygon. The pointer is to a member, so the workpiece keeps ownership.
NCPolyLine* NCWerkstueck::GetOutlinePolyLine(NCTemplate& tmpl)
{
    const bool rectangular = IsRectangular();
    const bool wantsPolygon = !tmpl.GetSetting("CREATEPOLYGONFORRECTANGULARWS:").IsEmpty();
    if (rectangular && wantsPolygon && fKontur.IsEmpty()) {
        // Builds the missing rectangle corner by corner from the origin, first along x: for 800 by
        // 600 it runs (0, 0), (800, 0), (800, 600), (0, 600) and back.
        fKontur.Append(NCPolyLineSegment(WorldPt(0, 0), WorldPt(fWsX, 0)));
        fKontur.Append(NCPolyLineSegment(WorldPt(fWsX, 0), WorldPt(fWsX, fWsY)));
        fKontur.Append(NCPolyLineSegment(WorldPt(fWsX, fWsY), WorldPt(0, fWsY)));
        fKontur.Append(NCPolyLineSegment(WorldPt(0, fWsY), WorldPt(0, 0)));
        // The contour was still empty when PrepareForExport placed it, so the new segments need
        // the same shift now. A later call finds the contour filled and does not shift it again.
        PlaceOutlineAtEdgeStop();
    }
    if (!rectangular || wantsPolygon) {
        fFormatPolyLine.SetSegments(fKontur);
        return &fFormatPolyLine;
    }
    return nullptr;
}

TXString NCWerkstueck::BuildPolyDefinitions(NCTemplate& tmpl)
{
    const int16_t start = tmpl.GetPolyDefStartIndex();
    PolyDefinitionList list(start);
    // The outline goes in ahead of the machinings' polylines. GetOutlinePolyLine can answer null,
    // and that is passed on like any other entry.
    list.Add(GetOutlinePolyLine(tmpl));
    for (const auto& m : fBearbeitungen)
        list.Add(m->AsPolyLine());
    // Leaves the counter where NextPolyDefinitionNumber goes on: a start of 10 with 3 definitions
    // gives 13, and the next number handed out is 14.
    fPolyDefinitionCounter = uint16_t(start + list.GetCount());
    return list.JoinDefinitions(tmpl);
}

namespace {

std::unique_ptr<NCBearbeitungOutput> WriteSection(NCTemplate& tmpl, const NCWerkstueck& workpiece,
                                                  const TXString& section, const NCExportSettings* settings,
                                                  const TXString& name, const TXString& text)
{
    // The output is created up front for the template to fill and is discarded if the template
    // returns false.
    auto out = std::make_unique<NCBearbeitungOutput>();
    if (!tmpl.WriteWorkpieceSection(workpiece, section, settings, name, text, *out))
        return nullptr;
    return out;
}

}  // namespace

std::unique_ptr<NCBearbeitungOutput> NCWerkstueck::WriteWorkpieceSection(NCTemplate& tmpl,
                                                                         const NCExportSettings* settings,
                                                                         const TXString& name,
                                                                         const TXString& text) const
{
    // The first match wins. A template with "WERKSTUECKMAIN" uses it for every workpiece;
    // otherwise a back side in back-side mode comes before formatting, so a formatted "-H" board
    // still gets "WERKSTUECKRUECKSEITE".
    TXString section = "WERKSTUECK";
    if (tmpl.HasSection("WERKSTUECKMAIN"))
        section = "WERKSTUECKMAIN";
    else if (IsBackSideInBackSideMode())
        section = "WERKSTUECKRUECKSEITE";
    else if (fFormatiert && !fGetrenntFormatiert)
        section = "WERKSTUECKSYNCFORMAT";
    return WriteSection(tmpl, *this, section, settings, name, text);
}

std::unique_ptr<NCBearbeitungOutput> NCWerkstueck::WriteFormatSection(NCTemplate& tmpl,
                                                                      const NCExportSettings* settings,
                                                                      const TXString& name, const TXString& text) const
{
    return WriteSection(tmpl, *this, "WERKSTUECKFORMAT", settings, name, text);
}

std::unique_ptr<NCBearbeitungOutput> NCWerkstueck::WriteFormattingSection(NCTemplate& tmpl,
                                                                          const NCExportSettings* settings,
                                                                          const TXString& name) const
{
    // The global mode counts here through IsFormatted, so settings can bring in or suppress this
    // section whatever the workpiece's own flag says.
    if (IsBackSideInBackSideMode() || !IsFormatted(settings))
        return nullptr;
    return WriteSection(tmpl, *this, "FORMATIERUNG", settings, name, TXString());
}

std::unique_ptr<NCBearbeitungOutput> NCWerkstueck::WriteFormatPolyLine(const TXString&, NCTemplate& tmpl)
{
    auto out = std::make_unique<NCBearbeitungOutput>();
    // Writes the segments last loaded by GetOutlinePolyLine, so that call, directly or through
    // BuildPolyDefinitions, has to come first.
    if (!tmpl.WritePolyLine(fFormatPolyLine, nullptr, *out))
        return nullptr;
    out->SetKind(fFormatPolyLine.GetKindFlag());
    return out;
}

bool NCWerkstueck::IsGlobalNoFormat(const NCExportSettings* s) { return s && s->formattingMode == 2; }
bool NCWerkstueck::IsGlobalFormat(const NCExportSettings* s) { return s && (s->formattingMode == 1 || s->formattingMode == 3); }
bool NCWerkstueck::IsGlobalMode3(const NCExportSettings* s) { return s && s->formattingMode == 3; }
double NCWerkstueck::GetGlobalAllowanceX(const NCExportSettings* s) { return s ? s->addLength : 0; }
double NCWerkstueck::GetGlobalAllowanceY(const NCExportSettings* s) { return s ? s->addWidth : 0; }

bool NCWerkstueck::IsFormatted(const NCExportSettings* settings) const
{
    // Mode 2 overrides the workpiece's flag, modes 1 and 3 force formatting, and with another mode
    // or no settings fFormatiert decides.
    return !IsGlobalNoFormat(settings) && (fFormatiert || IsGlobalFormat(settings));
}

bool NCWerkstueck::IsExportable(const NCExportSettings* settings) const
{
    bool ok = true;
    // A workpiece without machinings still passes if its own flag says it is formatted; the global
    // mode is not asked.
    if (settings && settings->ignorePartsWithoutRoutings && fBearbeitungen.empty())
        ok = fFormatiert;
    const double minLength = settings ? settings->lengthLimit : 0;
    const double minWidth = settings ? settings->widthLimit : 0;
    // Compares the longer side with the length limit and the shorter with the width limit, so the
    // lie of the board does not matter: 600 by 900 passes limits of 800 and 500. A side equal to
    // its limit passes.
    return ok && GetMaxSize() >= minLength && GetMinSize() >= minWidth;
}

double NCWerkstueck::GetFinishedSizeX(const NCExportSettings* settings) const
{
    // For a length of 800 with edges of 2 and 1 the result is 797. An unformatted workpiece keeps
    // the full size, whatever edges it has.
    return IsFormatted(settings) ? fWsX - fWsKanten[kLeft].thickness - fWsKanten[kRight].thickness : fWsX;
}

double NCWerkstueck::GetFinishedSizeY(const NCExportSettings* settings) const
{
    return IsFormatted(settings) ? fWsY - fWsKanten[kBack].thickness - fWsKanten[kFront].thickness : fWsY;
}

int32_t NCWerkstueck::GrainCode(char value)
{
    // Accepts the code both as a small number and as a character, so 0 and '0' give the same
    // result.
    switch (value) {
    case 0: case '0': case 'N': case 'n': return 0;
    case 1: case '1': case 'J': case 'j': case 't': return 1;
    default: return 2;
    }
}
