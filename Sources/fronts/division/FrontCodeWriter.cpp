// The front code writer: a node's division, children, dividers, fittings, symbol and elements as one line
// of text that FrontFileParser reads back.
#include <cctype>
#include <cmath>
#include <cstring>
#include <climits>
#include <string>

#include "core/text/MillimetreText.h"
#include "core/settings/HostDocumentUnits.h"
#include "model/unit/FittingList.h"
#include "database/catalogue/FrontCodeText.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "model/unit/CabinetUnit.h"

namespace {

char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

struct Writer {
    FrontCodeLengths lengths;
    bool feetAndInch = false;
    FittingList* list = nullptr;
    int16_t count = 0;
    CabinetUnit* unit = nullptr;
    std::string& out;

    Writer(CabinetUnit* u, std::string& o) : unit(u), out(o)
    {
        feetAndInch = DocumentIsFeetAndInch();
        list = unit && unit->GetFittings() ? &unit->GetFittings()->GetList() : nullptr;
        count = list ? list->CountMatching(FittingList::kAnyCode, FittingList::kAnyId, FittingList::kAnySide) : 0;
    }

    void Length(double v)
    {
        lengths.Append(out, v);
        out += ' ';
    }
    void Raw(double v)
    {
        AppendFrontCodeNumber(out, v);
        out += ' ';
    }
    void Int(long v) { out += std::to_string(v) + ' '; }
    void Quoted(const TXString& text)
    {
        AppendFrontCodeQuoted(out, text);
        out += ' ';
    }
    void Ref(const ConstructionGroupRef& g)
    {
        if (g.GetId() == ConstructionGroupRef::kUserNamed) {
            out += " <";
            AppendFrontCodeQuoted(out, g.GetName(), '\'');
            out += "> ";
        } else {
            out += " <" + std::to_string(g.GetId()) + "> ";
        }
    }

    void Node(FrontNode& n);
    void Child(FrontNode& c);
    void Divider(FrontNode& s);
    void DoorOrBlindFront(FrontNode& n);
    void Drawer(FrontNode& n);
    void FittingLine(const FittingRecord& r, int kind);
    void DoorFittingLine(const FittingRecord& r, const char* word, int32_t id);
    void RunnerLine(const FittingRecord& r);
    void DrawerBoxLine(const FittingRecord& r, const FrontNode& n);
};

// A side letter as a token of its own. Only a letter or a digit comes back as itself: a quote mark opens a
// text and a character that starts no token stops the scanner, so any other side is the fallback.
char SideChar(char side, char fallback)
{
    return (side >= 'A' && side <= 'Z') || (side >= 'a' && side <= 'z') || (side >= '0' && side <= '9') ? side
                                                                                                      : fallback;
}

// The letters the reader takes back as an SB letter: an identifier that is no keyword, or L.
bool IsReadableSBLetter(char c)
{
    if (c == 'L' || c == 'l')
        return true;
    if (!std::isalpha(static_cast<unsigned char>(c)))
        return false;
    return !std::strchr("BbDdEeHhKkSsTtVv", c);
}

void Writer::Node(FrontNode& n)
{
    if (n.GetChildCount() > 0 && n.GetFirstChild()) {
        out += n.GetOrientation() == 'H' ? 'H' : 'V';
        out += ' ';
        switch (n.GetSizeUnit()) {
        case '%': out += "% "; break;
        case 'm': out += "mm "; break;
        case 'p': out += "pr "; break;
        default: out += "gl "; break;
        }
        const bool front = n.GetFrontDimensionFlag();
        if (n.GetDimensionBasis() == 'l')
            out += front ? "lfm " : "lm ";
        else
            out += front ? "rfm " : "rm ";
        if (front)
            for (int i = 0; i < 5; ++i)
                Length(n.GetFrontGap(i));
        for (FrontNode* c = n.GetFirstChild(); c; c = c->GetNextSibling()) {
            Child(*c);
            if (c->GetNextSibling())
                Divider(*c->GetNextSibling());
        }
    }
    for (int16_t i = 0; i < count; ++i) {
        const FittingRecord* r = list->GetAt(i);
        if (r && r->GetComponentId() == n.GetId() && IsClothesRailFittingKind(r->GetFittingKind()))
            FittingLine(*r, r->GetFittingKind());
    }
    TXString symbol;
    n.GetSymbol().WriteFrontCode(symbol);
    out += symbol.bytes();
    if (n.HasDoor() || n.HasBlindFront())
        DoorOrBlindFront(n);
    if (n.HasDrawer())
        Drawer(n);
}

void Writer::Child(FrontNode& c)
{
    out += c.GetElementFlag() ? " RW " : c.GetRWNFFlag() ? " RWNF " : " RW0 ";
    out += c.GetMode() == 1 ? "RWT " : c.GetMode() == 2 ? "RWd " : "RW ";
    out += "AKV ";
    Length(c.GetAKV());
    out += "AKH ";
    Length(c.GetAKH());
    out += c.GetKBOFlag() ? "KBO1 " : "KBO0 ";
    out += c.GetKBUFlag() ? "KBU1 " : "KBU0 ";
    out += c.GetSOCKFlag() ? "SOCK1 " : "SOCK0 ";
    out += c.GetLRFlag() ? "LR1 " : "LR0 ";
    out += " [" + std::to_string(c.GetId()) + ' ';
    AppendFrontCodeQuoted(out, c.GetName(), '\'');
    out += "] ";
    if (feetAndInch) {
        out += '#';
        out += c.GetSizeText();
        out += '#';
    } else {
        Raw(ParseDecimalText(TXString(c.GetSizeText())));
    }
    for (int16_t i = 0; i < count; ++i) {
        const FittingRecord* r = list->GetAt(i);
        if (!r || r->GetComponentCode() == kCodeDRVV || r->GetComponentCode() == kCodeDRVH)
            continue;
        if (r->GetComponentId() == c.GetId() && IsConnectorFittingKind(r->GetFittingKind()))
            FittingLine(*r, r->GetFittingKind());
    }
    out += "[ ";
    for (int i = 0; i < 7; ++i) {
        Length(c.GetDivisionValue(i));
        // The reader takes the first character of the next token: only letters and digits come back.
        const int32_t code = c.GetDivisionCode(i);
        out += (code > 0 && code < 128 && std::isalnum(code)) ? char(code) : 'x';
        out += ' ';
    }
    out += " ] ";
    std::string own;
    Writer inner(unit, own);
    inner.Node(c);
    if (!own.empty())
        out += " (" + own + " ) ";
}

void Writer::Divider(FrontNode& s)
{
    if (s.GetFaceFrameFlag()) {
        out += " FF ";
        for (int i = 1; i <= 3; ++i)
            Length(s.GetFaceFrameValue(i));
    }
    const char k = s.GetKindLetter();
    if (k < '!') {
        out += ": ";
        return;
    }
    if (s.GetLFlag()) {
        out += 'L';
    } else if (s.GetTRFlag()) {
        out += " TR ";
        Length(s.GetTRValue(1));
        Length(s.GetTRValue(2));
    } else if (k == 'M' || k == 'F') {
        out += s.IsPaired() ? "B2" : "B";
    } else if (k == 'K' || k == 'D' || k == 'E') {
        out += k;
    } else {
        // A letter the reader does not know as a divider word: written as a plain divider.
        out += 'B';
    }
    if (!s.GetLFlag() && (k == 'F' || k == 'E')) {
        out += " [" + std::to_string(s.GetClusterFlag() ? 1 : 0) + ' ' + std::to_string(s.GetClusterStepsAbove()) +
               ' ' + std::to_string(s.GetClusterStepsBelow()) + ' ';
        lengths.Append(out, s.GetClusterValue());
        out += "] ";
    }
    Ref(s.GetDividerPartKind());
    if (s.GetThickness() != 0 || s.GetDividerSideValue() != 0) {
        out += '(';
        lengths.Append(out, s.GetDividerSideValue());
        out += " : ";
        lengths.Append(out, s.GetThickness());
        out += ' ';
        Length(s.GetLFlag() ? s.GetLValue() : s.GetKindValue());
        if (s.GetNFlag()) {
            out += "N ";
            Length(s.GetNValue());
        } else {
            out += "R ";
        }
        out += s.GetGFlag() ? "G " : "S ";
        static const char* const kWords[] = {"AbS ", "AbD ", "AbGl ", "AbGr ", "AbB "};
        for (int i = 1; i <= 4; ++i) {
            const int32_t kind = s.GetAbschlussKind(i);
            // The first and third end take no AbB.
            if (kind >= 0 && kind <= 4 && !(kind == 4 && (i == 1 || i == 3)))
                out += kWords[kind];
        }
        out += ' ';
        lengths.Append(out, s.GetDividerEndValue());
        out += ')';
    } else {
        out += ' ';
    }
}

void Writer::FittingLine(const FittingRecord& r, int kind)
{
    if (IsClothesRailFittingKind(kind)) {
        out += " BT " + std::to_string(kind) + ' ';
        Quoted(r.GetArticleId());
        out += "1 0 ";
        out += " LIEF ";
        Quoted(r.GetSupplier());
        Quoted(r.GetOrderNumber());
        out += ' ';
        Raw(r.GetValueA());
        Raw(r.GetValueB());
        return;
    }
    out += " BT " + std::to_string(kind) + ' ';
    // A blank side stays blank: the reader takes a side only from a token that is no string.
    out += SideChar(r.GetSide(), ' ');
    out += ' ';
    Quoted(r.GetArticleId());
    Int(r.GetQuantity());
    out += "0 ";
    out += " LIEF ";
    Quoted(r.GetSupplier());
    Quoted(r.GetOrderNumber());
    out += "bba ";
    Quoted(kind == 3 ? TXString() : r.GetPositionsText(true));
    if (kind == 16) {
        out += ' ';
        Raw(r.GetSideDrillDepth());
        Raw(r.GetEndDrillDepth());
    }
    out += " 0 ";
}

void Writer::DoorFittingLine(const FittingRecord& r, const char* word, int32_t id)
{
    const int kind = r.GetFittingKind();
    out += ' ';
    out += word;
    out += "  [" + std::to_string(id) + "] " + std::to_string(kind) + ' ';
    Quoted(r.GetArticleId());
    Int(r.GetQuantity());
    out += " LIEF ";
    Quoted(r.GetSupplier());
    Quoted(r.GetOrderNumber());
    if (kind == 33) {
        out += ' ';
        Quoted(r.GetSecondAccessoryId());
        Quoted(r.GetDetailText(1));
        // The reader takes the next token as the side, whatever it is: any other side is an empty text.
        const char side = SideChar(r.GetSide(), 0);
        if (side)
            out += side;
        else
            out += "\"\"";
        out += ' ';
        Int(r.GetQuantity());
        Quoted(r.GetPositionsText(false));
    } else if (kind == 2 || kind == 9 || kind == 21 || kind == 22) {
        out += ' ';
        AppendFrontCodeNumber(out, r.GetDoorFittingValue1());
        out += " bba ";
        Quoted(r.GetPositionsText(true));
        if (kind == 2 || kind == 9)
            out += "t32 " + std::to_string(r.SnapsToHoleGrid() ? 1 : 0) + ' ';
    }
}

void Writer::RunnerLine(const FittingRecord& r)
{
    out += " BT " + std::to_string(r.GetFittingKind()) + ' ';
    Quoted(r.GetArticleId());
    Quoted(r.GetFirstAccessoryId());
    Quoted(r.GetSecondAccessoryId());
    Quoted(r.GetThirdAccessoryId());
    out += "AUZA ";
    Quoted(r.GetAccessoryText());
    out += " LIEF ";
    Quoted(r.GetSupplier());
    Quoted(r.GetOrderNumber());
    for (int i = 1; i <= 4; ++i)
        Quoted(r.GetDetailText(i));
}

void Writer::DrawerBoxLine(const FittingRecord& r, const FrontNode& n)
{
    out += " BT " + std::to_string(r.GetFittingKind()) + ' ';
    out += SideChar(r.GetSide(), r.GetComponentCode() == kCodeDRVV ? 'f' : 'b');
    out += ' ';
    Quoted(r.GetArticleId());
    Int(r.GetQuantity());
    out += "0 ";
    out += " bba ";
    Quoted(r.GetPositionsText(true));
    out += ' ';
    Raw(r.GetSideDrillDepth());
    Raw(r.GetEndDrillDepth());
    out += ' ';
    for (int i = 1; i <= 2; ++i)
        Raw(n.GetRunnerSideCode(i) == 'i' ? n.GetRunnerValue(i) : -n.GetRunnerValue(i));
}

void Writer::DoorOrBlindFront(FrontNode& n)
{
    FrontElement* e = n.GetActiveElement();
    if (!e)
        return;
    if (!n.HasBlindFront())
        out += e->IsVertical() ? "TO " : e->GetKind() == 2 ? "TP " : e->GetKind() == 3 ? "T3 " : "T ";
    else
        out += e->IsVertical() ? "FBO " : e->GetKind() == 2 ? "FBP " : "FB ";
    switch (e->GetTypeCode()) {
    case 'b': out += "ba " + std::to_string(e->GetSecondCode()); break;
    case 'c': out += "bz " + std::to_string(e->GetSecondCode()); break;
    case 'd': out += "ca " + std::to_string(e->GetSecondCode()); break;
    case 'e': out += "cz " + std::to_string(e->GetSecondCode()); break;
    case 'g': out += "gs"; break;
    case 'i': out += "si"; break;
    case 's': out += "sa"; break;
    case 'z': out += "zs"; break;
    default: out += "as"; break;
    }
    out += n.UsesDocumentDefaults() ? " UDP " : " NDP ";
    if (e->GetThickness() == 0)
        e->SetThickness(n.GetFrontBoardThickness(unit));
    if (e->GetThickness() > 0 || e->GetOpeningAngle1() != 0 || e->GetSetback() > 0) {
        out += '(';
        lengths.Append(out, e->GetThickness());
        out += ' ';
        AppendFrontCodeNumber(out, e->GetOpeningAngle1());
        out += ' ';
        AppendFrontCodeNumber(out, e->GetOpeningAngle2());
        out += ' ';
        lengths.Append(out, e->GetSetback());
        out += ')';
    }
    out += ' ' + std::to_string(e->GetState()) + ' ';
    switch (Lower(e->GetHingeSide())) {
    case 'o': out += "ob "; break;
    case 'r': out += "re "; break;
    case 'u': out += "un "; break;
    default: out += "li "; break;
    }
    for (int i = 0; i < 5; ++i)
        Length(e->GetGap(i));
    for (int16_t i = 0; i < count; ++i) {
        const FittingRecord* r = list->GetAt(i);
        if (!r || (r->GetComponentCode() != kCodeDOOR && r->GetComponentCode() != kCodeFRBL))
            continue;
        if (r->GetComponentId() == n.GetId())
            DoorFittingLine(*r, "BT", n.GetId());
        else if (int64_t(r->GetComponentId()) == int64_t(n.GetId()) + kSecondLeafIdOffset)
            DoorFittingLine(*r, "BTr", n.GetId());
    }
    TXString element;
    e->WriteFrontCode(element, unit, n.GetId());
    out += element.bytes();
}

void Writer::Drawer(FrontNode& n)
{
    FrontElement& d = n.GetDrawer();
    out += " S";
    out += n.GetDrawerSideCount() == 4 ? '4' : '3';
    out += n.GetDrawerSideLetter() == 'S' ? 'S' : 'G';
    // Only the type words a drawer reads back: any other letter is written as the default.
    switch (Lower(d.GetTypeCode())) {
    case 'z': out += " zs "; break;
    case 'o': out += " os "; break;
    case 'g': out += " gs "; break;
    default: out += " as "; break;
    }
    if (d.IsVertical())
        out += "TO ";
    else if (d.GetKind() == 2)
        out += "TP ";
    else if (d.GetKind() == 3)
        out += "T3 ";
    if (n.GetHSFlag())
        out += "HS ";
    out += n.UsesDocumentDefaults() ? "UDP " : "NDP ";
    out += '[' + std::to_string(n.GetDrawerP(1) ? 1 : 0) + ' ' + std::to_string(n.GetDrawerP(2) ? 1 : 0) + ' ' +
           std::to_string(n.GetDrawerP(3) ? 1 : 0) + ' ';
    AppendFrontCodeQuoted(out, TXString(n.GetDrawerText1()), '\'');
    out += ' ';
    AppendFrontCodeQuoted(out, TXString(n.GetDrawerText2()), '\'');
    out += "] ";
    if (d.GetThickness() == 0)
        d.SetThickness(n.GetFrontBoardThickness(unit));
    if (d.GetThickness() != 0 || d.GetDrawerOpening() != 0) {
        out += '(';
        Length(d.GetThickness());
        Length(d.GetDrawerOpening());
        lengths.Append(out, d.GetSetback());
        out += ") ";
    }
    out += "1 ";
    for (int i = 0; i < 5; ++i)
        Length(d.GetGap(i));
    out += "SB ";
    Int((n.GetSBFlag(1) ? 1 : 0) + 2 * (n.GetSBFlag(2) ? 1 : 0) + 4 * (n.GetSBFlag(3) ? 1 : 0) +
        8 * (n.GetSBFlag(4) ? 1 : 0));
    Length(n.GetSBValue(1));
    Length(n.GetSBValue(2));
    out += IsReadableSBLetter(n.GetSBLetter()) ? n.GetSBLetter() : 'N';
    out += ' ';
    for (int i = 3; i <= 7; ++i)
        Length(n.GetSBValue(i));
    out += "SR ";
    for (int i = 1; i <= 4; ++i)
        Length(n.GetSRValue(i));
    out += "SV ";
    for (int i = 1; i <= 4; ++i)
        Length(n.GetSVValue(i));
    out += "SZ ";
    Length(n.GetSZNegativeFlag() ? -n.GetSZAlternativeValue() : n.GetSZValue(1));
    for (int i = 2; i <= 6; ++i)
        Length(n.GetSZValue(i));
    const char sf = char(std::toupper(static_cast<unsigned char>(n.GetSFLetter())));
    out += "SF";
    out += (sf == 'N' || sf == 'U' || sf == 'Z') ? sf : 'S';
    out += ' ';
    for (int i = 1; i <= 6; ++i)
        Length(n.GetSFValue(i));
    for (int16_t i = 0; i < count; ++i) {
        const FittingRecord* r = list->GetAt(i);
        if (!r || r->GetComponentId() != n.GetId())
            continue;
        if (r->GetFittingKind() == 1)
            RunnerLine(*r);
        else if ((r->GetComponentCode() == kCodeDRVV || r->GetComponentCode() == kCodeDRVH) && r->GetFittingKind() == 16)
            DrawerBoxLine(*r, n);
    }
    TXString element;
    d.WriteFrontCode(element, unit, n.GetId());
    out += element.bytes();
}

}  // namespace

void FrontNode::WriteFrontCode(TXString& text, CabinetUnit* unit)
{
    std::string out;
    Writer writer(unit, out);
    writer.Node(*this);
    text += TXString(std::move(out));
}

void FrontElement::WriteFrontCode(TXString& text, CabinetUnit* unit, int32_t nodeId) const
{
    std::string out;
    Writer w(unit, out);
    w.Ref(GetFrontMaterial());
    const int v = (GetFrameFlagA() ? 1 : 0) + (GetFrameFlagB() ? 2 : 0);
    // A count below 1 reads as unframed: a framed element without either flag is written 4, whose flag
    // bits are clear.
    out += " RT " + std::to_string(IsKindOneOrTwo() ? (v != 0 ? v : 4) : -v) + ' ';
    const int32_t frameType = GetFrameType();
    // The reader takes the first character of the next token: only a letter or digit comes back.
    const int typeLetter = std::toupper(frameType & 0xFF);
    out += frameType > 0 && frameType < 128 && std::isalnum(typeLetter) ? char(typeLetter) : 'H';
    out += ' ';
    w.Quoted(TXString(GetStileName()));
    w.Quoted(TXString(GetFillingName()));
    w.Quoted(TXString(GetAltFillingName()));
    w.Int(GetAltFillingFlag() ? 1 : 0);
    for (const char* t : {GetFrontBeadName(), GetBackBeadName(), GetRailName(), GetExtraFrameText(), GetDivisionName(),
                          GetMiddleRailName()})
        w.Quoted(TXString(t));
    for (int g = 3; g <= 9; ++g)
        w.Ref(GetConstructionGroup(g));
    for (double x : {GetFrameValueA(), GetFrameThickness(), GetFrameValueD(), GetFrameValueB(), GetFrameValueC()})
        w.Length(x);
    if (GetPanelValue(0) != 0 || GetPanelValue(1) != 0 || GetPanelValue(2) != 0 || GetPanelValue(3) != 0) {
        out += "RP ";
        for (int i : {3, 1, 2, 0})
            w.Length(GetPanelValue(i));
    }
    if (HasFilling()) {
        out += "FT ";
        w.Ref(GetConstructionGroup(2));
        w.Length(GetFrameValueE());
        w.Length(GetFrameValueF());
        w.Length(GetThickness());
        if (GetPanelValue(4) != 0 || GetPanelValue(5) != 0 || GetPanelValue(6) != 0 || GetPanelValue(7) != 0) {
            out += "FP ";
            for (int i = 4; i < 8; ++i)
                w.Length(GetPanelValue(i));
        }
    }
    if (HasBars()) {
        out += "ST ";
        w.Ref(GetConstructionGroup(1));
        w.Length(GetBarWidth());
        w.Length(GetBarThickness());
        w.Int(GetHorizontalBarCount());
        w.Int(GetVerticalBarCount());
    }
    bool chamfered = false;
    for (int i = 0; i < 8; ++i)
        chamfered = chamfered || GetFrontChamfer(i) > 0 || GetBackChamfer(i) > 0;
    if (chamfered) {
        out += '(';
        w.Length(GetFrontChamfer(0));
        w.Length(GetFrontChamfer(1));
        w.Length(GetFrontChamfer(2));
        w.Length(GetFrontChamfer(3));
        out += std::to_string(GetChamferCode()) + ") (";
        w.Length(GetFrontChamfer(4));
        w.Length(GetFrontChamfer(5));
        w.Length(GetFrontChamfer(6));
        w.lengths.Append(out, GetFrontChamfer(7));
        out += ") (";
        for (int i = 0; i < 7; ++i)
            w.Length(GetBackChamfer(i));
        w.lengths.Append(out, GetBackChamfer(7));
        out += ") ";
    }
    if (GetHandleCount() != 0 && GetHandleName()[0]) {
        out += ' ';
        w.Quoted(TXString(GetHandleName()));
        TXString slots;
        for (int i = 0; i < GetHandleCount(); ++i)
            WriteHandleSlot(GetHandleRailFlag() ? 2 : i, slots);
        out += slots.bytes();
    }
    if (w.list) {
        int32_t n = nodeId;
        const FittingRecord* box = w.list->Find(kCodeSHKA, n, ' ', 36);
        if (!box && int64_t(n) + kSecondLeafIdOffset <= INT32_MAX) {
            box = w.list->Find(kCodeSHKA, n + kSecondLeafIdOffset, ' ', 36);
            if (box)
                n += kSecondLeafIdOffset;
        }
        if (box) {
            const FittingRecord* insert = w.list->Find(kCodeSHEI, n, ' ', 37);
            const FittingRecord* bolt = w.list->Find(kCodeSHST, n, ' ', 38);
            out += n >= kSecondLeafIdOffset ? " LOKPr " : " LOKP ";
            w.Quoted(box->GetArticleId());
            TXString slot;
            WriteHandleSlot(3, slot);
            out += slot.bytes();
            out += " LIEF ";
            w.Quoted(box->GetSupplier());
            w.Quoted(box->GetOrderNumber());
            out += " LKKA ";
            out += box->GetRodFlagA() ? "1 " : "0 ";
            out += box->GetRodFlagB() ? "1 " : "0 ";
            for (auto [lock, detail] : {std::pair{4, 1}, std::pair{5, 3}, std::pair{1, 2}}) {
                out += ' ';
                w.Quoted(box->GetLockText(lock));
                w.Quoted(box->GetDetailText(detail));
            }
            if (insert) {
                out += " LKES ";
                w.Quoted(insert->GetArticleId());
                w.Quoted(insert->GetOrderNumber());
            }
            if (bolt) {
                out += " LKST ";
                w.Quoted(bolt->GetArticleId());
                w.Quoted(bolt->GetOrderNumber());
                w.lengths.Append(out, bolt->GetLockBoltValue1());
                out += ' ';
                w.lengths.Append(out, bolt->GetLockBoltValue2());
                out += ' ';
                const TXString pairs[4][2] = {{bolt->GetSecondAccessoryId(), bolt->GetDetailText(1)},
                                              {bolt->GetLockText(3), bolt->GetDetailText(2)},
                                              {bolt->GetThirdAccessoryId(), bolt->GetDetailText(3)},
                                              {bolt->GetLockText(2), bolt->GetDetailText(4)}};
                for (const auto& pair : pairs) {
                    out += ' ';
                    w.Quoted(pair[0]);
                    w.Quoted(pair[1]);
                }
                out += std::to_string(bolt->GetRodGuideCountA()) + ' ' + std::to_string(bolt->GetRodGuideCountB()) + ' ';
            }
        }
    }
    text += TXString(std::move(out));
}

void FrontElement::WriteHandleSlot(int slot, TXString& text) const
{
    std::string out;
    FrontCodeLengths lengths;
    AppendFrontCodeNumber(out, GetHandlePosition(slot));
    out += ' ';
    switch (Lower(GetHandleHorizontalLetter(slot))) {
    case '0': out += "0 "; break;
    case 'a': out += "au "; break;
    case 'i': out += "in "; break;
    case 'l': out += "li "; break;
    case 'r': out += "re "; break;
    default: out += "mi "; break;
    }
    lengths.Append(out, GetHandleHorizontalOffset(slot));
    out += ' ';
    switch (Lower(GetHandleVerticalLetter(slot))) {
    case '0': out += "0 "; break;
    case 'o': out += "ob "; break;
    case 'u': out += "un "; break;
    default: out += "mi "; break;
    }
    lengths.Append(out, GetHandleVerticalOffset(slot));
    out += IsHandleFromFloor(slot) ? " bod1 " : " bod0 ";
    if (IsHandleFromFloor(slot))
        lengths.Append(out, GetHandleFloorDistance(slot));
    else
        out += '0';
    out += ' ';
    if (slot == 2) {
        out += "grl ";
        out += GetHandleRailFlag() ? '1' : '0';
        out += ' ';
        lengths.Append(out, GetHandleRailAngle());
        out += ' ';
        AppendFrontCodeQuoted(out, TXString(GetHandleRailText()));
        out += ' ';
        AppendFrontCodeQuoted(out, TXString(GetHandleRailName()));
        out += ' ';
    }
    text += TXString(std::move(out));
}
