/*
 * Declares the board that the NC export works on, together with its edge record. The workpiece
 * owns its machinings and hands out borrowed pointers to them, while the machinings and the format
 * polyline point back to it, so it cannot be copied except through Clone. Sizes, edges and contour
 * are the source data; the edge stop offsets, the format polyline's segments and the definition
 * counter are filled on the way to the program. Many queries take the export settings as an
 * argument, because a global formatting mode can override the workpiece's own flag.
 */
#pragma once
// One board of an NC export with its sizes, material, edges, program texts, outline, part origin and the
// machinings placed on it. The export writes a prepared copy: Clone, RemoveUnusedFormatContours,
// PrepareForExport.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/partlists/NCCuttingValues.h"
#include "LWNCBoards/machinings/NCPartOrigin.h"
#include "LWNCBoards/machinings/NCPolyLine.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// A forward declaration is enough for the unique_ptr members because the constructors and the
// destructor are defined in the source file, where the full type is known.
class NCBearbeitung;
class NCBearbeitungOutput;
class NCSortBySurfaceEntries;
class NCTemplate;
struct NCExportSettings;

// One edge of the board. A thickness of 0 takes nothing off the finished size and gives no edge
// stop offset.
struct NCWerkstueckKante {
    TXString articleNumber;
    double thickness = 0;
};

class NCWerkstueck {
public:
    // The values index fWsKanten and run around the board, so that one step of RotateEdges moves
    // each edge to the next value and the last one back to 0.
    enum Edge : int { kFront = 0, kLeft = 1, kBack = 2, kRight = 3 };

    // Gives a board of size 0 with an empty contour, which counts as rectangular.
    NCWerkstueck();
    // Takes the edges in the order left, right, back, front, which is not the order of Edge. wsX
    // and wsY also become the starting values of length, width and part-origin sizes.
    NCWerkstueck(double wsX, double wsY, double staerke, const NCPolyLineSegmentList& kontur,
                 const TXString& bauteilName, const TXString& bauteilNameAusgabe, const TXString& bauteilMaterial,
                 double zugabeX, double zugabeY, const TXString& leftEdge, double leftThickness,
                 const TXString& rightEdge, double rightThickness, const TXString& backEdge, double backThickness,
                 const TXString& frontEdge, double frontThickness, const TXString& objektID, bool formatiert,
                 bool getrenntFormatiert, const TXString& belagInnen, const TXString& belagAussen,
                 const TXString& beschichtung1, const TXString& beschichtung2, const TXString& beschichtung3,
                 const TXString& bemerkung, const TXString& unitID, const TXString& partID);
    // A member-wise copy would leave the format polyline pointing at the old workpiece, and the
    // owned machinings cannot be shared. With these deleted there is no move either, so the object
    // keeps its address.
    NCWerkstueck(const NCWerkstueck&) = delete;
    NCWerkstueck& operator=(const NCWerkstueck&) = delete;
    ~NCWerkstueck();

    std::unique_ptr<NCWerkstueck> Clone() const;

    // Machinings: the workpiece owns them.
    void AddMachining(std::unique_ptr<NCBearbeitung> machining);
    // Narrowed to 16 bits, so the count is meant to stay within 32767.
    int16_t GetMachiningCount() const { return int16_t(fBearbeitungen.size()); }
    // The index is not checked. The pointer stays owned by the workpiece and ends with the
    // machining; an index no longer names the same machining after sorting, swapping or removing.
    NCBearbeitung* GetMachining(int32_t i) const { return fBearbeitungen[size_t(i)].get(); }
    void SwapMachinings(int32_t i, int32_t j);
    static bool ContainsMachining(const std::vector<NCBearbeitung*>& list, const NCBearbeitung* m);
    // Every machining that is no format contour and belongs to the group, not yet in the list.
    void CollectGroupMachinings(std::vector<NCBearbeitung*>& list, const NCSortGroup* group) const;
    void CollectFormatContours(std::vector<NCBearbeitung*>& list) const;
    // Group by group the machinings of each group (an earlier group keeps what it took), then every other
    // machining in its order.
    void SortBySurfaceGroups(const NCSortBySurfaceEntries& entries);
    void RemoveUnusedFormatContours();

    // Sync distances need exactly two rectangles: a third one makes HasSyncFormat false, and the
    // distances fall back to 0.
    void AddSyncRectangle(const WorldRect& rect) { fSyncRechtecke.push_back(rect); }
    int32_t GetSyncRectangleCount() const { return int32_t(fSyncRechtecke.size()); }
    WorldRect GetSyncRectangle(int32_t i) const { return fSyncRechtecke[size_t(i)]; }
    bool HasSyncFormat() const { return fSyncRechtecke.size() == 2; }
    double GetSyncDistanceLeft() const;
    double GetSyncDistanceRight() const;
    double GetSyncDistanceFront() const;
    double GetSyncDistanceBack() const;

    // Geometry and preparation.
    void Rotate(double angle);
    void RotateEdges(double angle);
    Edge MirroredEdge(Edge e) const;
    // The allowance at the part-origin corner; a code outside 1 to 4 leaves both untouched.
    void GetEdgeStopOffsets(double& x, double& y) const;
    void PrepareForExport(NCTemplate& tmpl);
    // Formatted in its own program: its machinings are measured from the edge stop.
    bool TakesEdgeStop() const;
    bool IsRectangular() const;
    const NCPolyLineSegmentList& GetContour() const { return fKontur; }
    // The format polyline with the outline, or null for a plain rectangle the template wants no polygon of.
    NCPolyLine* GetOutlinePolyLine(NCTemplate& tmpl);
    // Loads the outline into the format polyline through GetOutlinePolyLine and resets the
    // definition counter, so numbers should be drawn from NextPolyDefinitionNumber only
    // afterwards.
    TXString BuildPolyDefinitions(NCTemplate& tmpl);
    // Counts up before it answers: with the counter at 13 this returns 14 and leaves it there.
    uint16_t NextPolyDefinitionNumber() { return ++fPolyDefinitionCounter; }
    uint16_t GetPolyDefinitionCounter() const { return fPolyDefinitionCounter; }

    // Template sections; null when the template writes nothing.
    std::unique_ptr<NCBearbeitungOutput> WriteWorkpieceSection(NCTemplate& tmpl, const NCExportSettings* settings,
                                                               const TXString& name, const TXString& text) const;
    std::unique_ptr<NCBearbeitungOutput> WriteFormatSection(NCTemplate& tmpl, const NCExportSettings* settings,
                                                            const TXString& name, const TXString& text) const;
    std::unique_ptr<NCBearbeitungOutput> WriteFormattingSection(NCTemplate& tmpl, const NCExportSettings* settings,
                                                                const TXString& name) const;
    // The text argument is not used; what is written comes from the format polyline alone.
    std::unique_ptr<NCBearbeitungOutput> WriteFormatPolyLine(const TXString& text, NCTemplate& tmpl);

    // Export-settings predicates; no settings count as false or 0.
    static bool IsGlobalNoFormat(const NCExportSettings* settings);
    // True for mode 1 and for mode 3, so IsGlobalMode3 is the narrower question, not a separate
    // case.
    static bool IsGlobalFormat(const NCExportSettings* settings);
    static bool IsGlobalMode3(const NCExportSettings* settings);
    static double GetGlobalAllowanceX(const NCExportSettings* settings);
    static double GetGlobalAllowanceY(const NCExportSettings* settings);
    // The effective answer after the global mode, whereas IsFormatiert gives the workpiece's own
    // flag.
    bool IsFormatted(const NCExportSettings* settings) const;
    bool IsExportable(const NCExportSettings* settings) const;

    // Derived values.
    double GetFinishedSizeX(const NCExportSettings* settings) const;
    double GetFinishedSizeY(const NCExportSettings* settings) const;
    // A back side reports no allowance even when one is stored; GetZugabeX and GetZugabeY return
    // the stored values.
    double GetAllowanceX() const { return fRueckseite ? 0 : fZugabeX; }
    double GetAllowanceY() const { return fRueckseite ? 0 : fZugabeY; }
    double GetMaxSize() const { return fWsX > fWsY ? fWsX : fWsY; }
    double GetMinSize() const { return fWsX < fWsY ? fWsX : fWsY; }
    // Separate formatting is tested first, so it gives 3 whether or not fFormatiert is set.
    // Otherwise 1 stands for formatted and 2 for not formatted, without regard to the export
    // settings.
    int32_t GetFormatCode() const { return fGetrenntFormatiert ? 3 : fFormatiert ? 1 : 2; }
    TXString GetSideText() const { return fRueckseite ? "B" : "F"; }
    TXString GetPartOriginText() const { return fAnschlagPosition.GetText(); }
    // Narrows the stored number to a char, so fMaserrichtung has to hold a small number or a
    // character code: 78, the code of 'N', gives 0.
    int32_t GetGrainCode() const { return GrainCode(char(fMaserrichtung)); }
    // 0, '0', 'N', 'n' give 0; 1, '1', 'J', 'j', 't' give 1; anything else 2.
    static int32_t GrainCode(char value);

    // Plain fields.
    const TXString& GetBauteilMaterial() const { return fBauteilMaterial; }
    void SetBauteilMaterial(const TXString& v) { fBauteilMaterial = v; }
    double GetLaenge() const { return fLaenge; }
    // Changes only this value: finished sizes, size limits and the generated outline go on using
    // fWsX and fWsY.
    void SetLaenge(double v) { fLaenge = v; }
    double GetBreite() const { return fBreite; }
    void SetBreite(double v) { fBreite = v; }
    double GetWsX() const { return fWsX; }
    double GetWsY() const { return fWsY; }
    double GetPartOriginWsX() const { return fPartOriginWsX; }
    double GetPartOriginWsY() const { return fPartOriginWsY; }
    double GetStaerke() const { return fStaerke; }
    double GetZugabeX() const { return fZugabeX; }
    double GetZugabeY() const { return fZugabeY; }
    void SetZugabeX(double v) { fZugabeX = v; }
    void SetZugabeY(double v) { fZugabeY = v; }
    // The edge on that side of the program: a part origin that measures x or y from the far edge lays the
    // machinings and the outline mirrored, and so brings the opposite edge to that side.
    TXString GetEdgeArticleNumber(Edge e) const { return fWsKanten[size_t(MirroredEdge(e))].articleNumber; }
    double GetEdgeThickness(Edge e) const { return fWsKanten[size_t(MirroredEdge(e))].thickness; }
    bool IsFormatiert() const { return fFormatiert; }
    // Leaves fWsFormat alone; the two start equal in the constructor and are set independently
    // after that.
    void SetFormatiert(bool v) { fFormatiert = v; }
    bool IsGetrenntFormatiert() const { return fGetrenntFormatiert; }
    void SetGetrenntFormatiert(bool v) { fGetrenntFormatiert = v; }
    bool IsRueckseite() const { return fRueckseite; }
    // The program writer's back-side mode: a back side ("-H") gets its own section and no formatting.
    bool GetBackSideMode() const { return fBackSideMode; }
    void SetBackSideMode(bool on) { fBackSideMode = on; }
    // With the mode switched off a back side is written like any other workpiece, though it still
    // reports no allowance.
    bool IsBackSideInBackSideMode() const { return fRueckseite && fBackSideMode; }
    int32_t GetMaserrichtung() const { return fMaserrichtung; }
    void SetMaserrichtung(int32_t v) { fMaserrichtung = v; }
    double GetDrehung() const { return fDrehung; }
    void SetDrehung(double v) { fDrehung = v; }
    int32_t GetAnzahl() const { return fAnzahl; }
    void SetAnzahl(int32_t v) { fAnzahl = v; }
    const TXString& GetObjektID() const { return fObjektID; }
    const TXString& GetBauteilName() const { return fBauteilName; }
    const TXString& GetBauteilNameAusgabe() const { return fBauteilNameAusgabe; }
    const TXString& GetArtNrBelagInnen() const { return fArtNrBelagInnen; }
    const TXString& GetArtNrBelagAussen() const { return fArtNrBelagAussen; }
    const TXString& GetArtNrBeschichtung1() const { return fArtNrBeschichtung1; }
    const TXString& GetArtNrBeschichtung2() const { return fArtNrBeschichtung2; }
    const TXString& GetArtNrBeschichtung3() const { return fArtNrBeschichtung3; }
    const TXString& GetBemerkung() const { return fBemerkung; }
    const TXString& GetBezeichnungWS() const { return fBezeichnungWS; }
    void SetBezeichnungWS(const TXString& v) { fBezeichnungWS = v; }
    const TXString& GetAuftrag() const { return fAuftrag; }
    void SetAuftrag(const TXString& v) { fAuftrag = v; }
    const TXString& GetPosition() const { return fPosition; }
    void SetPosition(const TXString& v) { fPosition = v; }
    const TXString& GetUnitID() const { return fUnitID; }
    const TXString& GetPartID() const { return fPartID; }
    // Has no segments from the contour until GetOutlinePolyLine has loaded them.
    const NCPolyLine& GetFormatPolyLine() const { return fFormatPolyLine; }
    TXString GetFormatToolInfo() const { return fFormatPolyLine.GetWerkzeugInfo(); }
    void SetFormatToolInfo(const TXString& v) { fFormatPolyLine.SetWerkzeugInfo(v); }
    int32_t GetFormatRadiusCorrection() const { return fFormatPolyLine.GetRadiuskorrektur(); }
    void SetFormatRadiusCorrection(int32_t v) { fFormatPolyLine.SetRadiuskorrektur(v); }
    void SetFormatRadiusCorrectionFromDirection(bool flag) { fFormatPolyLine.SetRadiuskorrekturFromDirection(flag); }
    const NCPartOrigin& GetAnschlagPosition() const { return fAnschlagPosition; }
    void SetAnschlagPosition(const NCPartOrigin& v) { fAnschlagPosition = v; }
    // Stays 0 until PrepareForExport, and after it too when the part-origin code is outside 1 to
    // 4.
    double GetKanteAnschlagX() const { return fKanteAnschlagX; }
    double GetKanteAnschlagY() const { return fKanteAnschlagY; }
    bool GetJointing() const { return fJointing; }
    void SetJointing(bool v) { fJointing = v; }
    double GetJointingAdd() const { return fJointingAdd; }
    void SetJointingAdd(double v) { fJointingAdd = v; }
    bool GetRoutingMainSide() const { return fRoutingMainSide; }
    void SetRoutingMainSide(bool v) { fRoutingMainSide = v; }
    bool GetRueckseiteFertig() const { return fRueckseiteFertig; }
    void SetRueckseiteFertig(bool v) { fRueckseiteFertig = v; }
    const TXString& GetUsedPartOrigin() const { return fUsedPartOrigin; }
    void SetUsedPartOrigin(const TXString& v) { fUsedPartOrigin = v; }
    bool GetWsFormat() const { return fWsFormat; }
    void SetWsFormat(bool v) { fWsFormat = v; }
    bool GetWsGetrenntFormat() const { return fWsGetrenntFormat; }
    void SetWsGetrenntFormat(bool v) { fWsGetrenntFormat = v; }
    bool GetWsRueckseiteFertigmass() const { return fWsRueckseiteFertigmass; }
    void SetWsRueckseiteFertigmass(bool v) { fWsRueckseiteFertigmass = v; }
    // Returns the stored flag, which SetRechteckig and RemoveUnusedFormatContours can change. It
    // may therefore differ from IsRectangular, which tests the contour itself.
    bool IsRechteckig() const { return fRechteckig; }
    void SetRechteckig(bool v) { fRechteckig = v; }

    // The cutting-list values found for the workpiece's object; without them the edge codes answer as an
    // empty record does.
    const NCCuttingValues& GetZuschnitt() const { return fZuschnitt; }
    bool IsZuschnittVorhanden() const { return fZuschnittVorhanden; }
    void SetZuschnitt(const NCCuttingValues& values, bool present)
    {
        // Values passed with present false are dropped, so no stale record stays behind from an
        // earlier call.
        fZuschnitt = present ? values : NCCuttingValues();
        fZuschnittVorhanden = present;
    }
    int16_t GetFixingEdge(int edge) const { return fZuschnitt.GetFixingEdge(edge); }
    int16_t GetOrderEdge(int edge) const { return fZuschnitt.GetOrderEdge(edge); }
    const TXString& GetMaterialDescription() const { return fZuschnitt.materialDescription; }

private:
    void PlaceOutlineAtEdgeStop();
    void SetUpFormatPolyLine();

    TXString fBauteilMaterial;
    double fLaenge = 0;
    double fBreite = 0;
    // Set only by the constructor. Together with fWsY it gives the corners of the generated
    // outline and the sizes used for mirroring.
    double fWsX = 0;
    double fWsY = 0;
    double fPartOriginWsX = 0;
    double fPartOriginWsY = 0;
    double fStaerke = 0;
    double fZugabeX = 0;
    double fZugabeY = 0;
    // Indexed by Edge and turned by RotateEdges. Mirroring is not stored here but applied on
    // reading, so code that bypasses the getters has to deal with it itself.
    std::array<NCWerkstueckKante, 4> fWsKanten;
    bool fFormatiert = false;
    bool fGetrenntFormatiert = false;
    // Derived from fObjektID in the constructor and not changed afterwards, so it has no setter.
    bool fRueckseite = false;
    // On by default, so a "-H" workpiece takes the back-side path unless the mode is switched off.
    bool fBackSideMode = true;
    int32_t fMaserrichtung = 0;
    double fDrehung = 0;
    int32_t fAnzahl = 1;
    TXString fObjektID;
    TXString fBauteilName;
    TXString fBauteilNameAusgabe;
    TXString fArtNrBelagInnen;
    TXString fArtNrBelagAussen;
    TXString fArtNrBeschichtung1;
    TXString fArtNrBeschichtung2;
    TXString fArtNrBeschichtung3;
    TXString fBemerkung;
    TXString fBezeichnungWS;
    TXString fAuftrag;
    TXString fPosition;
    TXString fUnitID;
    TXString fPartID;
    // Empty stands for a plain rectangle of fWsX by fWsY; its segments are only built when a
    // template asks for the polygon.
    NCPolyLineSegmentList fKontur;
    // Keeps its own tool info and radius correction, which GetOutlinePolyLine does not set when it
    // replaces the segments from fKontur.
    NCPolyLine fFormatPolyLine;
    // Holds the last number in use, not the next free one.
    uint16_t fPolyDefinitionCounter = 0;
    // The order matters: SortBySurfaceGroups keeps it within each group and among the rest, and
    // BuildPolyDefinitions adds polylines in this order.
    std::vector<std::unique_ptr<NCBearbeitung>> fBearbeitungen;
    std::vector<WorldRect> fSyncRechtecke;
    NCPartOrigin fAnschlagPosition;
    // The distance from the outline to the edge stop, in x here and in y below. Defaults matter,
    // because GetEdgeStopOffsets may leave both as they are.
    double fKanteAnschlagX = 0;
    double fKanteAnschlagY = 0;
    bool fJointing = false;
    double fJointingAdd = 0;
    // Chooses which outlines RemoveUnusedFormatContours drops, so it has to be set before that
    // call.
    bool fRoutingMainSide = false;
    bool fRueckseiteFertig = false;
    TXString fUsedPartOrigin;
    bool fWsFormat = false;
    bool fWsGetrenntFormat = false;
    bool fWsRueckseiteFertigmass = false;
    bool fRechteckig = true;
    // An empty record whenever fZuschnittVorhanden is false; SetZuschnitt keeps the two in step,
    // and Clone copies both.
    NCCuttingValues fZuschnitt;
    bool fZuschnittVorhanden = false;
};
