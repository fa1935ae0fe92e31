#include "LWNCBoards/programs/NCVariableReplacer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "LWNCBoards/machinings/NCInsertionData.h"
#include "LWNCBoards/programs/NCLineNumberer.h"
#include "LWNCBoards/programs/PlaceholdersInText.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCTemplateMacro.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "core/text/LocaleTexts.h"
#include "core/text/MillimetreText.h"
#include "core/text/ResourceStrings.h"
#include "model/jobdata/JobData.h"
#include "formula/ControlStructureParser.h"
#include "materials/BestellNummerSearcher.h"
#include "LWNCBoards/programs/ReplaceUmlauts.h"

namespace {

constexpr int32_t kMajorVersion = 2012;
constexpr int32_t kMinorVersion = 1;

} // namespace

void ReplaceWithText(TXString& text, const TXString& placeholder, const TXString& value)
{
    if (placeholder.IsEmpty())
        return;
    std::string& bytes = text.bytes();
    size_t at = 0;
    while ((at = bytes.find(placeholder.bytes(), at)) != std::string::npos) {
        bytes.replace(at, placeholder.GetLength(), value.bytes());
        at += value.GetLength();
    }
}

void ReplaceWithTextIfNotEmpty(TXString& text, const TXString& placeholder, const TXString& value)
{
    if (!value.IsEmpty())
        ReplaceWithText(text, placeholder, value);
}

TXString TwoDecimals(double value)
{
    const double hundredths = std::floor(value * 100 + 0.5);
    // Below 4e13 the double nearest to k/100 prints as k/100 to two places: written from k directly.
    if (std::fabs(hundredths) < 4e15) {
        const int64_t k = static_cast<int64_t>(hundredths);
        const uint64_t magnitude = k < 0 ? uint64_t(-k) : uint64_t(k);
        char buffer[24];
        char* end = buffer + sizeof buffer;
        char* p = end;
        uint64_t rest = magnitude;
        *--p = char('0' + rest % 10);
        rest /= 10;
        *--p = char('0' + rest % 10);
        rest /= 10;
        *--p = '.';
        do {
            *--p = char('0' + rest % 10);
            rest /= 10;
        } while (rest);
        if (k < 0)
            *--p = '-';
        return TXString(std::string(p, size_t(end - p)));
    }
    const double rounded = hundredths / 100;
    return FixedNumberText(rounded == 0 ? 0.0 : rounded, 2);
}

void ReplaceWithNumber(TXString& text, const TXString& placeholder, double value)
{
    if (text.FindExact(placeholder.view()) == TXString::npos)
        return;
    ReplaceWithText(text, placeholder, TwoDecimals(value));
}

void ReplaceWithInteger(TXString& text, const TXString& placeholder, int32_t value)
{
    ReplaceWithText(text, placeholder, TXString::FromInt(static_cast<int16_t>(value)));
}

void ReplaceWithLongInteger(TXString& text, const TXString& placeholder, int32_t value)
{
    ReplaceWithText(text, placeholder, TXString::FromInt(value));
}

void ReplaceWithJaNein(TXString& text, const TXString& placeholder, bool flag)
{
    ReplaceWithText(text, placeholder, flag ? "Ja" : "Nein");
}

void ReplaceWithOneZero(TXString& text, const TXString& placeholder, bool flag)
{
    ReplaceWithText(text, placeholder, flag ? "1" : "0");
}

void ReplaceDateAndVersion(TXString& text)
{
    if (text.FindExact("[?") == TXString::npos)
        return;
    PlaceholdersInText present(text);
    const auto put = [&](const char* placeholder, TXString (*value)()) {
        if (present.Has(placeholder)) {
            ReplaceWithText(text, placeholder, value());
            present.Scan(text);
        }
    };
    put("[?DATE]", ShortDateText);
    put("[?LONGDATE]", LongDateText);
    put("[?ISODATE]", IsoDateText);
    put("[?TIME]", TimeText);
    put("[?MAJORVERSION]", [] { return TXString::FromInt(int16_t(kMajorVersion)); });
    put("[?MINORVERSION]", [] { return TXString::FromInt(int16_t(kMinorVersion)); });
}

void ReplaceJobData(TXString& text, const TXString& orderText, const TXString& positionName)
{
    if (text.FindExact("[?AUFTRAG") == TXString::npos)
        return;
    JobData job;
    job.LoadFromDocument();
    ReplaceWithText(text, "[?AUFTRAG]", orderText.IsEmpty() ? job.GetProjectID() : orderText);
    ReplaceWithText(text, "[?AUFTRAG_KOMMISSION]", job.GetProjectCommission());
    ReplaceWithText(text, "[?AUFTRAG_BAUVORHABEN]", job.GetProjectConstruction());
    ReplaceWithText(text, "[?AUFTRAG_SACHBEARBEITER]", job.GetAdministrator());
    ReplaceWithText(text, "[?AUFTRAG_FIXTERMIN]", job.GetDeliveryDate());
    ReplaceWithText(text, "[?AUFTRAG_LIEFERKW]", job.GetDeliveryWeek());
    ReplaceWithText(text, "[?AUFTRAG_LIEFERJAHR]", job.GetDeliveryYear());
    ReplaceWithText(text, "[?AUFTRAG_KUNDENR]", job.GetCustomerNumber());
    ReplaceWithText(text, "[?AUFTRAG_FIRMA]", job.GetCompany());
    ReplaceWithText(text, "[?AUFTRAG_ANREDE]", job.GetTitle());
    ReplaceWithText(text, "[?AUFTRAG_VORNAME]", job.GetFirstName());
    ReplaceWithText(text, "[?AUFTRAG_NACHNAME]", job.GetLastName());
    ReplaceWithText(text, "[?AUFTRAG_PLZ]", job.GetPostalCode());
    ReplaceWithText(text, "[?AUFTRAG_ORT]", job.GetCity());
    ReplaceWithText(text, "[?AUFTRAG_STRASSE]", job.GetStreetName());
    // The longer names first, so that "[?AUFTRAG_POSITION]" is not taken out of them.
    if (text.FindExact("[?AUFTRAG_POSITION_") != TXString::npos) {
        const JobPosition position = job.FindPosition(positionName);
        TXString quantity = position.GetQuantity();
        quantity.Trim();
        ReplaceWithText(text, "[?AUFTRAG_POSITION_ANZAHL]", quantity);
        ReplaceWithText(text, "[?AUFTRAG_POSITION_BEZEICHNUNG]", position.GetDescription());
    }
    ReplaceWithText(text, "[?AUFTRAG_POSITION]", positionName);
}

void ReplaceListFileDefaults(TXString& text)
{
    ReplaceJobData(text, TXString(), TXString());
    ReplaceDateAndVersion(text);
}

void ReplaceMaterialAndOrderNumber(TXString& text, const TXString& name, const TXString& namePlaceholder,
                                   const TXString& orderNumberPlaceholder, const BestellNummerSearcher& catalogue)
{
    TXString orderNumber = name;
    if (text.FindExact(orderNumberPlaceholder.view()) != TXString::npos) {
        const TXString found = catalogue.FindOrderNumber(name);
        if (!found.IsEmpty())
            orderNumber = found;
    }
    ReplaceWithText(text, namePlaceholder, name);
    ReplaceWithText(text, orderNumberPlaceholder, orderNumber);
}

void ReplacePlungePlaceholders(TXString& text, const NCInsertionData& plunge)
{
    ReplaceWithJaNein(text, "[?EINGESETZTSTART]", plunge.startsInside);
    ReplaceWithNumber(text, "[?EINSETZTMASSSTART]", plunge.insertedLengthStart);
    ReplaceWithJaNein(text, "[?EINGESETZTENDE]", plunge.endsInside);
    ReplaceWithNumber(text, "[?EINSETZTMASSENDE]", plunge.insertedLengthEnd);
    ReplaceWithJaNein(text, "[?EINGESETZTEINTAUCHEN]", plunge.plungeIn);
    ReplaceWithNumber(text, "[?EINGESETZTABSTAND]", plunge.plungeDistance);
    ReplaceWithJaNein(text, "[?EINGESETZTRADIUSKORREKTUR]", plunge.radiusCorrectionIn);
    ReplaceWithJaNein(text, "[?AUSGESETZTAUSTAUCHEN]", plunge.plungeOut);
    ReplaceWithNumber(text, "[?AUSGESETZTABSTAND]", plunge.plungeOutDistance);
    ReplaceWithJaNein(text, "[?AUSGESETZTRADIUSKORREKTUR]", plunge.radiusCorrectionOut);
}

void UnitPartIDReplacer::ReplacePartPlaceholders(TXString& text)
{
    if (!fWorkpiece || text.FindExact("[?") == TXString::npos)
        return;
    const NCWerkstueck& ws = *fWorkpiece;
    // The names are put in the same order as ever, each value made only when the text holds its name;
    // after a change the text is scanned again, as a value may bring a later name along.
    PlaceholdersInText present(text);
    const auto put = [&](const char* placeholder, const auto& fill) {
        if (!present.Has(placeholder))
            return;
        fill(placeholder);
        present.Scan(text);
    };
    const auto text_ = [&](const char* placeholder, const auto& value) {
        put(placeholder, [&](const char* p) { ReplaceWithText(text, p, value()); });
    };
    const auto number = [&](const char* placeholder, const auto& value) {
        put(placeholder, [&](const char* p) { ReplaceWithNumber(text, p, value()); });
    };
    const auto material = [&](const TXString& name, const char* namePlaceholder, const char* orderPlaceholder,
                              const BestellNummerSearcher& catalogue) {
        if (!present.Has(namePlaceholder) && !present.Has(orderPlaceholder))
            return;
        ReplaceMaterialAndOrderNumber(text, name, namePlaceholder, orderPlaceholder, catalogue);
        present.Scan(text);
    };
    text_("[?UNITID]", [&] { return ws.GetUnitID(); });
    text_("[?PARTID]", [&] { return ws.GetPartID(); });
    text_("[?BAUTEIL_NAME]", [&] {
        TXString name = ws.GetBauteilName();
        ConvertTextToWindowsCharset(name);
        return name;
    });
    text_("[?BAUTEIL_NAMEAUSGABE]", [&] {
        TXString outputName = ws.GetBauteilNameAusgabe();
        ConvertTextToWindowsCharset(outputName);
        return outputName;
    });
    // The raw size: only "[?X]"/"[?Y]" of the workpiece section take the edges off.
    number("[?WS_X]", [&] { return ws.GetWsX(); });
    number("[?WS_Y]", [&] { return ws.GetWsY(); });
    number("[?STAERKE]", [&] { return ws.GetStaerke(); });
    text_("[?ANSCHLAG]", [&] { return ws.GetPartOriginText(); });
    number("[?X_FERTIG]", [&] { return ws.GetWsX(); });
    number("[?Y_FERTIG]", [&] { return ws.GetWsY(); });
    text_("[?WSSEITE]", [&] { return ws.GetSideText(); });
    // "[?NAME]" would not match inside "[?NAME_AUSGABE]": the placeholder ends with its bracket.
    text_("[?NAME]", [&] { return ReplaceUmlauts(ws.GetBauteilName()); });
    text_("[?NAME_AUSGABE]", [&] { return ReplaceUmlauts(ws.GetBauteilNameAusgabe()); });
    number("[?WSDREH]", [&] { return ws.GetDrehung(); });
    put("[?IS_FORMAT]", [&](const char* p) { ReplaceWithJaNein(text, p, ws.GetWsFormat()); });
    put("[?DOFORMAT]", [&](const char* p) { ReplaceWithInteger(text, p, ws.GetFormatCode()); });
    number("[?KANTE_LINKS]", [&] { return ws.GetEdgeThickness(NCWerkstueck::kLeft); });
    number("[?KANTE_RECHTS]", [&] { return ws.GetEdgeThickness(NCWerkstueck::kRight); });
    number("[?KANTE_HINTEN]", [&] { return ws.GetEdgeThickness(NCWerkstueck::kBack); });
    number("[?KANTE_VORNE]", [&] { return ws.GetEdgeThickness(NCWerkstueck::kFront); });
    const KantenBestellNummerSearcher edges;
    material(ws.GetEdgeArticleNumber(NCWerkstueck::kLeft), "[?ART_KANTE_L]", "[?ART_KANTE_LBESTELLNR]", edges);
    material(ws.GetEdgeArticleNumber(NCWerkstueck::kRight), "[?ART_KANTE_R]", "[?ART_KANTE_RBESTELLNR]", edges);
    material(ws.GetEdgeArticleNumber(NCWerkstueck::kBack), "[?ART_KANTE_O]", "[?ART_KANTE_OBESTELLNR]", edges);
    material(ws.GetEdgeArticleNumber(NCWerkstueck::kFront), "[?ART_KANTE_U]", "[?ART_KANTE_UBESTELLNR]", edges);
    const BelaegeBestellNummerSearcher coverings;
    material(ws.GetArtNrBelagInnen(), "[?ART_BELAG_INNEN]", "[?ART_BELAG_INNENBESTELLNR]", coverings);
    material(ws.GetArtNrBelagAussen(), "[?ART_BELAG_AUSSEN]", "[?ART_BELAG_AUSSENBESTELLNR]", coverings);
    const BeschichtungenBestellNummerSearcher coatings;
    material(ws.GetArtNrBeschichtung1(), "[?ART_BESCHICHTUNG_1]", "[?ART_BESCHICHTUNG_1BESTELLNR]", coatings);
    material(ws.GetArtNrBeschichtung2(), "[?ART_BESCHICHTUNG_2]", "[?ART_BESCHICHTUNG_2BESTELLNR]", coatings);
    material(ws.GetArtNrBeschichtung3(), "[?ART_BESCHICHTUNG_3]", "[?ART_BESCHICHTUNG_3BESTELLNR]", coatings);
    text_("[?BEMERKUNG]", [&] { return ws.GetBemerkung(); });
    text_("[?BEZEICHNUNG]", [&] { return ws.GetBezeichnungWS(); });
    material(ws.GetBauteilMaterial(), "[?MATERIAL]", "[?MATERIALBESTELLNR]", PlattenBestellNummerSearcher());
    ReplaceJobData(text, ws.GetAuftrag(), ws.GetPosition());
}

void NCVariableReplacer::Replace(TXString& text)
{
    FillLoopHeaders(text);
    ExpandLoops(text);
    ReplaceCommon(text);
}

void NCVariableReplacer::ReplaceCommon(TXString& text)
{
    ReplaceHeader(text);
    ReplacePartPlaceholders(text);
    ReplaceKindPlaceholders(text);
    ExpandMacroCalls(text);
}

void NCVariableReplacer::ReplaceHeader(TXString& text)
{
    ReplaceDateAndVersion(text);
    // Each block number is the next one: the numbers of a program run on across its sections.
    text = ReplaceLineNumbers("[?LINE_NUMBER]", text);
    ReplaceGenericVariables(text);
}

void NCVariableReplacer::ReplaceGenericVariables(TXString& text)
{
    if (fContext.genericVariables)
        fContext.genericVariables->ReplaceAllIn(text);
}

void NCVariableReplacer::ExpandMacroCalls(TXString& text)
{
    if (fContext.macros)
        fContext.macros->ExpandCalls(text);
}

void NCVariableReplacer::FillLoopHeaders(TXString& text)
{
    // Most sections hold no loop: nothing to copy then.
    if (!ControlStructureParser::ContainsLoop(text))
        return;
    TXString result;
    TXString rest = text;
    while (ControlStructureParser::ContainsLoop(rest)) {
        ControlStructureParser parser(nullptr);
        parser.Split(rest);
        if (parser.GetForTag().IsEmpty())
            break;
        TXString header = parser.GetForTag();
        ReplaceHeader(header);
        ReplaceKindPlaceholders(header);
        result += parser.GetTextBefore();
        result += header;
        result += parser.GetBody();
        result += parser.GetEndForTag();
        rest = parser.GetEndForTag().IsEmpty() ? TXString() : parser.GetTextAfter();
    }
    result += rest;
    text = result;
}

void NCVariableReplacer::ExpandLoops(TXString& text)
{
    if (!ControlStructureParser::ContainsLoop(text))
        return;
    TXString result;
    TXString rest = text;
    while (ControlStructureParser::ContainsLoop(rest)) {
        ControlStructureParser parser(fContext.tools);
        if (!parser.Parse(rest))
            break;
        const double start = parser.GetStart();
        const double end = parser.GetEnd();
        const double step = parser.GetStep();
        const bool down = parser.IsDownward();
        const double distance = down ? start - end : end - start;
        const bool noPass = distance < 0;
        if (!noPass && (!(step > 0) || !std::isfinite(distance) || distance / step >= kMaxLoopPasses)) {
            LogControlStructureError(rest, "Loop error: step 0, step against the direction or too many passes",
                                     parser.GetLoopVariable());
            // The loops in front stay expanded; this one and the rest stay as written.
            text = result + rest;
            return;
        }
        result += parser.GetTextBefore();
        const TXString placeholder = "[?" + parser.GetLoopVariable() + "]";
        if (!noPass) {
            // Counted in passes: near large values v + step may equal v, and a loop on values never ends.
            const auto passes = static_cast<int32_t>(std::floor(distance / step)) + 1;
            for (int32_t pass = 0; pass < passes; ++pass) {
                const double v = down ? start - pass * step : start + pass * step;
                TXString body = parser.GetBody();
                ReplaceWithText(body, placeholder, GeneralNumberText(v));
                result += body;
            }
        }
        rest = parser.GetTextAfter();
    }
    result += rest;
    text = result;
}
