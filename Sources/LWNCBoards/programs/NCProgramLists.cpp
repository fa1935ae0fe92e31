/*
 * Collects exported programs as rows of several lists and writes three of them, work info, cutting
 * info and production, as text files made from list templates. AddProgram takes one snapshot of
 * the workpiece that its new rows share, and string keys decide whether a program opens a row,
 * joins an existing one or is left out. In writing, each row fills its own copy of the loop body,
 * placeholders first and formulas after them, between a head and a foot that are filled once.
 * SortByTravel stands apart: it orders machinings by picking the nearest next start.
 */
#include "LWNCBoards/programs/NCProgramLists.h"

#include <cmath>
#include <cstring>

#include "LWNCBoards/machinings/NCBearbeitung.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/programs/NCFileNamePlaceholders.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/programs/NCVariableReplacer.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "core/text/ResourceStrings.h"
#include "core/text/RowKeys.h"
#include "core/files/WinFile.h"
#include "formula/FormulaText.h"
#include "materials/BestellNummerSearcher.h"

namespace {

constexpr const char* kBeginLoop = "[BEGIN LOOP]";
constexpr const char* kEndLoop = "[END LOOP]";
constexpr const char* kCRLF = "\r\n";
// Separates the parts of a key; it cannot stand in an id.
constexpr char kKeySeparator = '\x1f';

TXString FromHostText(const TXString& text)
{
    // The conversion changes its argument in place, hence the copy.
    TXString copy = text;
    ConvertTextToWindowsCharset(copy);
    return copy;
}

std::string Folded(const TXString& text)
{
    // Keys are compared byte by byte, so folding to lower case is what gives "AB1" and "ab1" the
    // same key. The HasSame tests reach the same result with EqualNoCase.
    TXString copy = text;
    copy.MakeLower();
    return copy.bytes();
}

void StripOneCRLF(TXString& text)
{
    // One break at each end belongs to the loop marker next to it. Only that one is taken off, so
    // a further blank line stays in the text.
    if (text.BeginsWith(kCRLF))
        text = text.Mid(2);
    if (text.EndsWith(kCRLF))
        text = text.Left(text.GetLength() - 2);
}

void ExpandListFormulas(TXString& text) { text = ExpandFormulasInText(text, nullptr, -1, nullptr); }

double Distance(const WorldPt& a, const WorldPt& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// NCProgramListEntry

NCProgramListEntry::Workpiece::Workpiece(const NCWerkstueck& ws, const NCUnitEntry* unit)
    : fPartName(FromHostText(ws.GetBauteilName())), fOutputName(FromHostText(ws.GetBauteilNameAusgabe())),
      fMaterial(ws.GetBauteilMaterial()), fPartNumber(FromHostText(ws.GetObjektID())), fLength(ws.GetLaenge()),
      fWidth(ws.GetBreite()), fThickness(ws.GetStaerke()), fFormatted(ws.IsFormatiert()),
      fFormattedSeparately(ws.IsGetrenntFormatiert()), fInnerCovering(ws.GetArtNrBelagInnen()),
      fOuterCovering(ws.GetArtNrBelagAussen()), fRemark(FromHostText(ws.GetBemerkung())),
      fDesignation(FromHostText(ws.GetBezeichnungWS())), fObjectId(ws.GetObjektID()), fOrderText(ws.GetAuftrag()),
      fPositionName(ws.GetPosition()), fUnitId(ws.GetUnitID()), fPartId(ws.GetPartID()),
      fStopCorner(ws.GetPartOriginText()), fGrainCode(ws.GetGrainCode()), fNCInfo(ws.GetZuschnitt()),
      fRectangular(ws.IsRechteckig()), fEdgeStopX(ws.GetKanteAnschlagX()), fEdgeStopY(ws.GetKanteAnschlagY()),
      fOversizeX(ws.IsBackSideInBackSideMode() ? 0 : ws.GetZugabeX()),
      fOversizeY(ws.IsBackSideInBackSideMode() ? 0 : ws.GetZugabeY()), fIsFormat(ws.GetWsFormat()),
      fSide(ws.GetSideText()), fJointing(ws.GetJointing()), fJointingAllowance(ws.GetJointingAdd()),
      fMainSideFinished(ws.GetRoutingMainSide()), fOtherSideFinished(ws.GetRueckseiteFertig()),
      fInstanceCount(unit ? unit->count : 1), fQuantity(ws.GetAnzahl() == 0 ? 1 : ws.GetAnzahl())
{
    // This order fixes the meaning of the four edge slots: 0 left, 1 right, 2 back, 3 front.
    // HasSameCut compares by these indexes and FillPlaceholders pairs them with the letters L, R,
    // O and U, so the three places have to change together.
    static const NCWerkstueck::Edge kEdges[4] = {NCWerkstueck::kLeft, NCWerkstueck::kRight, NCWerkstueck::kBack,
                                                 NCWerkstueck::kFront};
    for (size_t i = 0; i < 4; ++i) {
        fEdgeKinds[i] = ws.GetEdgeArticleNumber(kEdges[i]);
        fEdgeThicknesses[i] = ws.GetEdgeThickness(kEdges[i]);
    }
    fCoatings[0] = ws.GetArtNrBeschichtung1();
    fCoatings[1] = ws.GetArtNrBeschichtung2();
    fCoatings[2] = ws.GetArtNrBeschichtung3();
}

// Takes a snapshot of its own. NCProgramLists uses the constructor below instead, so that the rows
// made for one program share a single snapshot.
NCProgramListEntry::NCProgramListEntry(const NCWerkstueck& ws, const TXString& programName, const NCUnitEntry* unit,
                                       const TXString& programPath)
    : NCProgramListEntry(std::make_shared<const Workpiece>(ws, unit), programName, programPath)
{
}

// The row's quantity starts from the snapshot and then lives its own life: Merge raises only
// fQuantity, because other rows may hold the same snapshot. An empty name or path gives an entry
// without a program, since AddProgram ignores such a pair.
NCProgramListEntry::NCProgramListEntry(std::shared_ptr<const Workpiece> workpiece, const TXString& programName,
                                       const TXString& programPath)
    : fWs(std::move(workpiece)), fQuantity(fWs->fQuantity)
{
    AddProgram(programName, programPath);
}

void NCProgramListEntry::AddProgram(const TXString& name, const TXString& path)
{
    // The entry is itself the array of its main program names. A name and its path are added
    // together or not at all, and the test is made on the converted name, the one that is stored.
    TXString converted = name;
    ConvertTextToWindowsCharset(converted);
    if (converted.IsEmpty() || path.IsEmpty())
        return;
    Append(converted);
    fProgramPaths.Append(path);
}

void NCProgramListEntry::AddFormatProgram(const TXString& name, const TXString& path)
{
    TXString converted = name;
    ConvertTextToWindowsCharset(converted);
    if (converted.IsEmpty() || path.IsEmpty())
        return;
    // Format programs are kept apart from the main names, so [?PRG_NAME] and [?PROGRAMNAMELIST] do
    // not show them. FillPlaceholders uses the first path, for the FORMATCNC placeholders.
    fFormatProgramNames.Append(converted);
    fFormatProgramPaths.Append(path);
}

void NCProgramListEntry::Merge(const NCWerkstueck& workpiece)
{
    // A quantity of 0 counts as one piece, as in the snapshot: a row of 2 merged with workpieces
    // of 0 and 3 ends at 6. Several workpieces then stand behind the row, so its program paths are
    // dropped; the names stay.
    fQuantity += workpiece.GetAnzahl() == 0 ? 1 : workpiece.GetAnzahl();
    fProgramPaths.Clear();
}

std::string NCProgramListEntry::ObjectKey(const NCWerkstueck& ws)
{
    // The variant suffix is cut before folding, so the variants of one object share a key. An
    // empty result means that there is no id to go by.
    return ws.GetObjektID().IsEmpty() ? std::string() : Folded(StripVariantSuffix(ws.GetObjektID()));
}

std::string NCProgramListEntry::UnitPartObjectKey(const NCWerkstueck& ws)
{
    // A part id of "0" counts as missing, like an empty one, and without all three ids there is no
    // key.
    if (ws.GetObjektID().IsEmpty() || ws.GetPartID().IsEmpty() || ws.GetPartID().EqualExact("0") ||
        ws.GetUnitID().IsEmpty())
        return std::string();
    // The separator keeps the parts distinct: unit "1" with part "23" and unit "12" with part "3"
    // would otherwise both begin with "123".
    return Folded(ws.GetUnitID()) + kKeySeparator + Folded(ws.GetPartID()) + kKeySeparator + ObjectKey(ws);
}

std::string NCProgramListEntry::CutKey(const NCWerkstueck& ws)
{
    // The material comes last: it is the only part of varying length.
    std::string key = "c";
    const double numbers[] = {ws.GetLaenge(),
                              ws.GetBreite(),
                              ws.GetStaerke(),
                              ws.GetEdgeThickness(NCWerkstueck::kLeft),
                              ws.GetEdgeThickness(NCWerkstueck::kRight),
                              ws.GetEdgeThickness(NCWerkstueck::kBack),
                              ws.GetEdgeThickness(NCWerkstueck::kFront)};
    // A single number that AppendNumberKey refuses makes the whole key empty, so the workpiece
    // gets a row of its own instead of joining another.
    for (double n : numbers)
        if (!AppendNumberKey(key, n))
            return std::string();
    const int32_t grain = ws.GetGrainCode();
    // The raw bytes take four places for any code, so this part keeps one width; decimal texts
    // such as "1" and "12" would not.
    key.append(reinterpret_cast<const char*>(&grain), sizeof grain);
    return key + Folded(ws.GetBauteilMaterial());
}

bool NCProgramListEntry::HasSameObject(const NCWerkstueck* ws) const
{
    // The direct form of the test that ObjectKey makes for the index. Both cut the variant suffix
    // and ignore case, and they have to stay in step.
    if (!ws || ws->GetObjektID().IsEmpty())
        return false;
    return StripVariantSuffix(ws->GetObjektID()).EqualNoCase(StripVariantSuffix(fWs->fObjectId).view());
}

bool NCProgramListEntry::HasSameUnitPartObject(const NCWerkstueck* ws) const
{
    // The same conditions as in UnitPartObjectKey: a workpiece for which that key is empty matches
    // no entry here either.
    if (!ws || ws->GetObjektID().IsEmpty() || ws->GetPartID().IsEmpty() || ws->GetPartID().EqualExact("0") ||
        ws->GetUnitID().IsEmpty())
        return false;
    return ws->GetUnitID().EqualNoCase(fWs->fUnitId.view()) && ws->GetPartID().EqualNoCase(fWs->fPartId.view()) &&
           HasSameObject(ws);
}

bool NCProgramListEntry::HasSameCut(const NCWerkstueck* ws) const
{
    // Compares the same values that CutKey packs, so a value added to one belongs in the other
    // too. The sizes are compared without tolerance: lengths of 600 and 600.0001 are two different
    // cuts.
    const Workpiece& v = *fWs;
    return ws && ws->GetBauteilMaterial().EqualNoCase(v.fMaterial.view()) && ws->GetLaenge() == v.fLength &&
           ws->GetBreite() == v.fWidth && ws->GetStaerke() == v.fThickness &&
           ws->GetEdgeThickness(NCWerkstueck::kLeft) == v.fEdgeThicknesses[0] &&
           ws->GetEdgeThickness(NCWerkstueck::kRight) == v.fEdgeThicknesses[1] &&
           ws->GetEdgeThickness(NCWerkstueck::kBack) == v.fEdgeThicknesses[2] &&
           ws->GetEdgeThickness(NCWerkstueck::kFront) == v.fEdgeThicknesses[3] && ws->GetGrainCode() == v.fGrainCode;
}

TXString NCProgramListEntry::GetSymbolName() const
{
    const TXString id = FromHostText(fWs->fObjectId);
    // The first dash decides: "K12-3-a" gives "K12", and an id without a dash is taken whole.
    const size_t dash = id.FindExact("-");
    return dash == TXString::npos ? id : id.Left(dash);
}

void NCProgramListEntry::FillCount(TXString& text) const
{
    // Multiplies by the row's own quantity, which Merge raises, and not by the one in the
    // snapshot: 3 instances with a merged quantity of 4 print 12.
    ReplaceWithInteger(text, "[?ANZAHL]", fWs->fInstanceCount * fQuantity);
}

void NCProgramListEntry::FillPlaceholders(TXString& text, int32_t index, const NCMachineTemplate& tmpl,
                                          const TXString& exportFolder) const
{
    // A text without "[?" returns at once, which spares it the catalogue searchers and the long
    // run of replacements below.
    if (text.FindExact("[?") == TXString::npos)
        return;
    const TXString& extension = tmpl.GetExtension();
    // A row opened by a format program may have no main program yet. The guard avoids reading
    // element 0 of an empty array, and [?PRG_NAME] then becomes empty.
    const TXString first = IsEmpty() ? TXString() : GetAt(0);
    ReplaceWithText(text, "[?PRG_NAME]", first);
    ReplaceWithText(text, "[?PRG_NAMEEXT]", first + extension);
    TXString names;
    TXString namesWithExtension;
    for (size_t i = 0; i < GetSize(); ++i) {
        // With the programs "P1" and "P2" and the extension ".nc" the two lists read "P1, P2" and
        // "P1.nc, P2.nc".
        if (i > 0) {
            names += ", ";
            namesWithExtension += ", ";
        }
        names += GetAt(i);
        namesWithExtension += GetAt(i) + extension;
    }
    ReplaceWithText(text, "[?PROGRAMNAMELIST]", names);
    ReplaceWithText(text, "[?PROGRAMNAMEEXTENSIONLIST]", namesWithExtension);
    ReplaceWithText(text, "[?BAUTEIL_NAME]", fWs->fPartName);
    ReplaceWithText(text, "[?BAUTEIL_NAMEAUSGABE]", fWs->fOutputName);
    ReplaceMaterialAndOrderNumber(text, fWs->fMaterial, "[?MATERIAL]", "[?MATERIALBESTELLNR]",
                                  PlattenBestellNummerSearcher());
    ReplaceWithText(text, "[?BAUTEIL_NR]", fWs->fPartNumber);
    ReplaceWithNumber(text, "[?LAENGE]", GetLength());
    ReplaceWithNumber(text, "[?BREITE]", GetWidth());
    ReplaceWithNumber(text, "[?STAERKE]", fWs->fThickness);
    ReplaceWithJaNein(text, "[?FORMATIERT]", fWs->fFormatted);
    ReplaceWithJaNein(text, "[?GETRENNT_FORMATIERT]", fWs->fFormattedSeparately);
    // The letters follow the slot order of the snapshot's edge arrays. Slot 0 thus fills
    // "[?ART_KANTE_L]" and "[?ART_KANTE_LBESTELLNR]", and slot 2, the back edge, fills the names
    // with O.
    static const char* const kEdgeLetters[4] = {"L", "R", "O", "U"};
    const KantenBestellNummerSearcher edges;
    for (size_t i = 0; i < 4; ++i) {
        const TXString name = TXString("[?ART_KANTE_") + kEdgeLetters[i];
        ReplaceMaterialAndOrderNumber(text, fWs->fEdgeKinds[i], name + "]", name + "BESTELLNR]", edges);
    }
    for (size_t i = 0; i < 4; ++i)
        ReplaceWithNumber(text, TXString("[?STAERKE_KANTE_") + kEdgeLetters[i] + "]", fWs->fEdgeThicknesses[i]);
    const BelaegeBestellNummerSearcher coverings;
    ReplaceMaterialAndOrderNumber(text, fWs->fInnerCovering, "[?ART_BELAG_INNEN]", "[?ART_BELAG_INNENBESTELLNR]",
                                  coverings);
    ReplaceMaterialAndOrderNumber(text, fWs->fOuterCovering, "[?ART_BELAG_AUSSEN]", "[?ART_BELAG_AUSSENBESTELLNR]",
                                  coverings);
    const BeschichtungenBestellNummerSearcher coatings;
    for (size_t i = 0; i < 3; ++i) {
        // Slots count from 0 but the placeholder names from 1, so slot 0 fills
        // "[?ART_BESCHICHTUNG_1]".
        const TXString name = "[?ART_BESCHICHTUNG_" + TXString::FromInt(int32_t(i + 1));
        ReplaceMaterialAndOrderNumber(text, fWs->fCoatings[i], name + "]", name + "BESTELLNR]", coatings);
    }
    ReplaceWithText(text, "[?UNITID]", fWs->fUnitId);
    ReplaceWithText(text, "[?PARTID]", fWs->fPartId);
    ReplaceWithJaNein(text, "[?MASERRICHTUNG_QUER]", fWs->fGrainCode == 1);
    const TXString grain = tmpl.GetGrainText(uint32_t(fWs->fGrainCode));
    ReplaceWithText(text, "[?MASERRICHTUNG]", grain);
    ReplaceWithText(text, "[?GRAIN]", grain);
    // Codes 0 and 1 keep their digit; any other code, 3 or -1 for example, prints as 2.
    ReplaceWithText(text, "[?GRAINASNUMBER]", fWs->fGrainCode == 0 ? "0" : fWs->fGrainCode == 1 ? "1" : "2");
    ReplaceWithJaNein(text, "[?WSPOLYGONAL]", !fWs->fRectangular);
    ReplaceWithNumber(text, "[?KANTEANSCHLAG_X]", fWs->fEdgeStopX);
    ReplaceWithNumber(text, "[?KANTEANSCHLAG_Y]", fWs->fEdgeStopY);
    ReplaceWithNumber(text, "[?AUFMASS_X]", fWs->fOversizeX);
    ReplaceWithNumber(text, "[?AUFMASS_Y]", fWs->fOversizeY);
    ReplaceWithJaNein(text, "[?IS_FORMAT]", fWs->fIsFormat);
    ReplaceWithText(text, "[?ANSCHLAG]", fWs->fStopCorner);
    ReplaceWithText(text, "[?WSSEITE]", fWs->fSide);
    // The index is the row's position from 0, so the first row prints 1.
    ReplaceWithInteger(text, "[?COUNTER]", index + 1);
    ReplaceWithText(text, "[?OBJEKTID]", FromHostText(fWs->fObjectId));
    ReplaceWithText(text, "[?SYMBOLNAME]", GetSymbolName());
    ReplaceWithText(text, "[?BEMERKUNG]", fWs->fRemark);
    ReplaceWithText(text, "[?BEZEICHNUNG]", fWs->fDesignation);
    for (int edge = 1; edge <= 4; ++edge)
        ReplaceWithInteger(text, "[?FIXINGEDGERAW" + TXString::FromInt(edge) + "]", fWs->fNCInfo.GetFixingEdge(edge));
    for (int edge = 1; edge <= 4; ++edge)
        ReplaceWithInteger(text, "[?ORDEREDGERAW" + TXString::FromInt(edge) + "]", fWs->fNCInfo.GetOrderEdge(edge));
    ReplaceWithText(text, "[?MATERIALDESCRIPTION]", fWs->fNCInfo.materialDescription);
    ReplaceWithText(text, "[?MATERIALBEZEICHNUNG]", fWs->fNCInfo.materialDescription);
    ReplaceJobData(text, fWs->fOrderText, fWs->fPositionName);
    ReplaceDateAndVersion(text);
    ReplaceWithOneZero(text, "[?FUEGEN]", fWs->fJointing);
    ReplaceWithNumber(text, "[?FUEGEMASSZUGABE]", fWs->fJointingAllowance);
    ReplaceWithOneZero(text, "[?AUFLAGEFERTIGHAUPTSEITE]", fWs->fMainSideFinished);
    ReplaceWithOneZero(text, "[?AUFLAGEFERTIGNEBENSEITE]", fWs->fOtherSideFinished);
    // A missing path gives an empty text instead of a read past the end. This happens with fewer
    // than two main programs, after Merge has cleared the paths, and for rows without a format
    // program.
    const auto pathAt = [](const LWTXStringArray& paths, size_t i) {
        return i < paths.GetSize() ? paths.GetAt(i) : TXString();
    };
    ReplaceFileNamePlaceholders(text, "CNC", pathAt(fProgramPaths, 0), exportFolder);
    ReplaceFileNamePlaceholders(text, "SECONDCNC", pathAt(fProgramPaths, 1), exportFolder);
    ReplaceFileNamePlaceholders(text, "FORMATCNC", pathAt(fFormatProgramPaths, 0), exportFolder);
}

void NCProgramListEntry::FillAll(TXString& text, int32_t index, const NCMachineTemplate& tmpl,
                                 const TXString& exportFolder) const
{
    FillCount(text);
    FillPlaceholders(text, index, tmpl, exportFolder);
}

void NCProgramListEntry::WriteLine(CrossFile& file, const TXString& body, int32_t index,
                                   const NCMachineTemplate& tmpl, const NCExportSettings& settings) const
{
    // The body serves all rows, so each works on a copy. Formulas have to come after the
    // placeholders: one that calculates with [?LAENGE] needs this row's number in its place first.
    TXString line = body;
    FillAll(line, index, tmpl, settings.exportFolder);
    ExpandListFormulas(line);
    file.WriteLine(line);
}

// ---------------------------------------------------------------------------------------------
// NCListSection

NCListSection NCListSection::Cut(const TXString& text)
{
    // With "H", the begin marker, "R", the end marker and "F" each on a line of its own, before
    // becomes "H", body "R" and after "F"; the breaks beside the markers are stripped at the end.
    NCListSection s;
    const size_t begin = text.FindExact(kBeginLoop);
    const size_t end = text.FindExact(kEndLoop);
    s.before = begin == TXString::npos ? text : text.Left(begin);
    if (begin == TXString::npos) {
        s.body = text;
    } else {
        const size_t bodyStart = begin + std::strlen(kBeginLoop);
        const size_t bodyEnd = text.FindExact(kEndLoop, bodyStart);
        s.body = bodyEnd == TXString::npos ? text.Mid(bodyStart) : text.Mid(bodyStart, bodyEnd - bodyStart);
    }
    s.after = end == TXString::npos ? text : text.Mid(end + std::strlen(kEndLoop));
    StripOneCRLF(s.before);
    StripOneCRLF(s.body);
    StripOneCRLF(s.after);
    return s;
}

// ---------------------------------------------------------------------------------------------
// NCProgramLists

NCProgramLists::NCProgramLists(const TXString& workInfo, const TXString& cuttingInfo, const TXString& productionList,
                               const NCExportSettings& settings)
    : fWorkInfoSection(NCListSection::Cut(workInfo)), fCuttingInfoSection(NCListSection::Cut(cuttingInfo)),
      fProductionSection(NCListSection::Cut(productionList)), fSettings(settings)
{
}

NCProgramLists::~NCProgramLists()
{
    // Rows are freed one by one from the back of each list. A snapshot goes only with the last row
    // that shares it, which may stand in another list.
    for (EntryList* list : {&fWorkInfo, &fProduction, &fCuttingInfo, &fWorkpieces, &fWork, &fCutting,
                            &fCumulatedCutting, &fCumulatedWork})
        while (!list->empty())
            list->pop_back();
}

// The index stores positions, and the size has to be read before push_back: in a list of 3 rows
// the new one gets position 3. Positions survive the growth of a list but not erasing or
// reordering, so a list with an index may only be appended to.
void NCProgramLists::Append(EntryList& list, Index* index, const std::string& key,
                            std::unique_ptr<NCProgramListEntry> entry)
{
    // The first entry of a key stays the one found.
    if (index && !key.empty())
        index->emplace(key, list.size());
    list.push_back(std::move(entry));
}

NCProgramListEntry* NCProgramLists::Find(const EntryList& list, const Index& index, const std::string& key)
{
    // An empty key matches nothing, so workpieces without ids are not taken for one another.
    if (key.empty())
        return nullptr;
    const auto it = index.find(key);
    return it == index.end() ? nullptr : list[it->second].get();
}

void NCProgramLists::AddProgram(const NCWerkstueck& workpiece, const TXString& programName, const NCUnitEntry* unit,
                                const NCExportSettings& settings, const TXString& programPath, bool formatProgram)
{
    const Shared values = std::make_shared<const NCProgramListEntry::Workpiece>(workpiece, unit);
    // Must run before the append to fWorkpieces below. The cutting lists skip a workpiece whose
    // object key is already there, so in the other order no workpiece with an id would reach them.
    // When WriteProgramFiles later records the formatting program of the same object, the key is
    // found and the piece is not listed for cutting again.
    AddToCuttingLists(workpiece, values, programName, settings, programPath);
    AddToProgramLists(workpiece, values, programName, settings, programPath, formatProgram);
    const std::string objectKey = NCProgramListEntry::ObjectKey(workpiece);
    Append(fWorkpieces, &fWorkpieceObjects, objectKey,
           std::make_unique<NCProgramListEntry>(values, programName, programPath));
}

void NCProgramLists::AddToCuttingLists(const NCWerkstueck& workpiece, const Shared& values, const TXString& name,
                                       const NCExportSettings& settings, const TXString& path)
{
    if (Find(fWorkpieces, fWorkpieceObjects, NCProgramListEntry::ObjectKey(workpiece)))
        return;
    const std::string cut = NCProgramListEntry::CutKey(workpiece);
    // Each list needs an entry of its own because Merge changes entries; only the snapshot is
    // shared. Cutting rows go through ListTheCut, rows of the program lists do not.
    const auto make = [&] {
        auto entry = std::make_unique<NCProgramListEntry>(values, name, path);
        entry->ListTheCut();
        return entry;
    };
    // The three lists treat equal cuts differently: fCuttingInfo joins them only if the setting
    // asks for it, fCumulatedCutting joins them regardless, and fCutting gets a row each time. Two
    // different objects of the same cut, each with quantity 1, give one row of 2 in
    // fCumulatedCutting and two rows in fCutting.
    NCProgramListEntry* same = settings.cumulateCuttingInfo ? Find(fCuttingInfo, fCuttingInfoCuts, cut) : nullptr;
    if (same)
        same->Merge(workpiece);
    else
        Append(fCuttingInfo, &fCuttingInfoCuts, cut, make());
    if (NCProgramListEntry* cumulated = Find(fCumulatedCutting, fCumulatedCuts, cut))
        cumulated->Merge(workpiece);
    else
        Append(fCumulatedCutting, &fCumulatedCuts, cut, make());
    Append(fCutting, nullptr, std::string(), make());
}

void NCProgramLists::AddCollected(EntryList& list, Index& index, const NCWerkstueck& workpiece, const Shared& values,
                                  const TXString& name, const TXString& path, bool formatProgram)
{
    // Programs of the same unit, part and object gather in one row. If one of these ids is
    // missing, the key is empty and each program opens a row of its own.
    const std::string key = NCProgramListEntry::UnitPartObjectKey(workpiece);
    NCProgramListEntry* found = Find(list, index, key);
    if (formatProgram) {
        if (found) {
            found->AddFormatProgram(name, path);
        } else {
            // The empty name and path keep the constructor from adding a main program. If the main
            // program comes later under the same key, it finds this row and AddProgram completes
            // it.
            auto entry = std::make_unique<NCProgramListEntry>(values, TXString(), TXString());
            entry->AddFormatProgram(name, path);
            Append(list, &index, key, std::move(entry));
        }
    } else if (found) {
        found->AddProgram(name, path);
    } else {
        Append(list, &index, key, std::make_unique<NCProgramListEntry>(values, name, path));
    }
}

void NCProgramLists::AddToProgramLists(const NCWerkstueck& workpiece, const Shared& values, const TXString& name,
                                       const NCExportSettings& settings, const TXString& path, bool formatProgram)
{
    // This test holds back only the program lists: the cutting lists are already filled at this
    // point, and the caller appends to fWorkpieces either way.
    if (!workpiece.IsExportable(&settings))
        return;
    // A format program gets its own row in fWorkInfo and fWork, whereas AddCollected can join it
    // to the row of its main program.
    Append(fWorkInfo, nullptr, std::string(), std::make_unique<NCProgramListEntry>(values, name, path));
    Append(fWork, nullptr, std::string(), std::make_unique<NCProgramListEntry>(values, name, path));
    AddCollected(fProduction, fProductionKeys, workpiece, values, name, path, formatProgram);
    AddCollected(fCumulatedWork, fCumulatedWorkKeys, workpiece, values, name, path, formatProgram);
}

bool NCProgramLists::WriteWorkInfo(const TXString& path, const NCMachineTemplate& tmpl)
{
    return WriteList(path, tmpl, fWorkInfo, fWorkInfoSection);
}

bool NCProgramLists::WriteCuttingInfo(const TXString& path, const NCMachineTemplate& tmpl)
{
    return WriteList(path, tmpl, fCuttingInfo, fCuttingInfoSection);
}

bool NCProgramLists::WriteProductionList(const TXString& path, const NCMachineTemplate& tmpl)
{
    return WriteList(path, tmpl, fProduction, fProductionSection);
}

bool NCProgramLists::WriteList(const TXString& path, const NCMachineTemplate& tmpl, const EntryList& list,
                               NCListSection& section)
{
    // An empty list leaves fUnitId as it was, for instance as set by the list written before it.
    // Such a list still produces a file with its head and foot.
    if (!list.empty())
        fUnitId = list.front()->GetUnitId();
    const TXString& exportFolder = fSettings.exportFolder;
    ReplaceFileNamePlaceholders(section.before, "OUTPUT", path, exportFolder);
    ReplaceFileNamePlaceholders(section.after, "OUTPUT", path, exportFolder);
    // The output path is the same for all rows, so it is filled in once here; the other
    // placeholders of the body wait for the single rows.
    TXString body = section.body;
    ReplaceFileNamePlaceholders(body, "OUTPUT", path, exportFolder);

    ReplaceDateAndVersion(section.before);
    ReplaceWithText(section.before, "[?WS_NAME]", fListName);
    ReplaceWithText(section.before, "[?UNITID]", fUnitId);
    // Head and foot belong to no single workpiece, so order and position are passed empty; the
    // rows pass their own.
    ReplaceJobData(section.before, TXString(), TXString());
    ExpandListFormulas(section.before);
    ReplaceDateAndVersion(section.after);
    ReplaceJobData(section.after, TXString(), TXString());
    ExpandListFormulas(section.after);

    // Written beside the file and swapped in whole, so a failed write keeps the earlier list.
    ReplacementFile file(path);
    // A file that did not open and a failed Commit both fall through to the log entry at the end.
    if (file.IsOpen()) {
        if (!section.before.IsEmpty())
            file.WriteLine(section.before);
        for (size_t i = 0; i < list.size(); ++i)
            list[i]->WriteLine(file, body, int32_t(i), tmpl, fSettings);
        if (!section.after.IsEmpty())
            file.WriteLine(section.after);
        if (file.Commit())
            return true;
    }
    LogCannotWriteFile(path);
    return false;
}

// ---------------------------------------------------------------------------------------------

void SortByTravel(std::vector<NCBearbeitung*>& machinings)
{
    // A greedy order: first the machining positioned nearest the origin, then repeatedly the one
    // whose start is nearest the end of the one before. The total way is not necessarily the
    // shortest possible, and the work grows with the square of the count.
    const size_t n = machinings.size();
    if (n == 0)
        return;
    const auto nearest = [&](size_t from, const WorldPt& point, bool byStart) {
        size_t best = from;
        double bestDistance = 0;
        for (size_t i = from; i < n; ++i) {
            const WorldPt p = byStart ? machinings[i]->GetStartPoint() : machinings[i]->GetPosition();
            const double d = Distance(p, point);
            // The first candidate is taken without comparing, so bestDistance needs no large start
            // value. The strict comparison lets the earlier machining win a tie.
            if (i == from || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        return best;
    };
    // The displaced machining moves to the chosen one's old place, so the remaining ones do not
    // keep their order. Machinings that each start and end at one point, at x = 10, 2 and 5, stand
    // as 2, 10, 5 after this line and as 2, 5, 10 after the loop.
    std::swap(machinings[0], machinings[nearest(0, WorldPt(0, 0), false)]);
    // The last place needs no search, because only one machining is left for it.
    for (size_t p = 1; p + 1 < n; ++p)
        std::swap(machinings[p], machinings[nearest(p, machinings[p - 1]->GetEndPoint(), true)]);
}
