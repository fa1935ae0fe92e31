// The element blocks of front code: doors, blind fronts and drawers with their frames and chamfers, and
// the drawer-box blocks of a node.
#include <cmath>

#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontFileParser.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontSymbolTable.h"
#include "model/records/MillimetreScale.h"
#include "sdk/TXString.h"

namespace {
using S = FrontSymbolTable;

// The limits are tested before the cast because converting a double that int16_t cannot hold is
// undefined. The first test is negated so that NaN, for which the comparison is false, ends there
// too and gives -32768. Values in range lose their fraction: 2.9 gives 2, while 40000 gives 32767.
int16_t Int16Of(double v)
{
    if (!(v > -32768.0))
        return -32768;
    if (v > 32767.0)
        return 32767;
    return int16_t(v);
}

// The name is kept only with the user-named id. Callers that reuse one Group for several groups
// rely on this: a name read earlier may still be stored when a later group gives a number.
ConstructionGroupRef MakeGroup(int32_t id, const TXString& name)
{
    ConstructionGroupRef g;
    g.SetId(id);
    if (id == ConstructionGroupRef::kUserNamed)
        g.SetName(name);
    return g;
}
}  // namespace

// Reads one element from its opening word, which must be the current token on entry. The parts are
// optional but come in a fixed order, and each is recognised by testing the current token, so the
// scanner is one token ahead at the end and has to be set back. If the code has a frame block,
// fElement must already be this element, because ReadFrameBlock writes there and this method does
// not set it.
void FrontFileParser::ReadDoorOrBlindFront(FrontNode* node, FrontElement* element)
{
    Mark mark = nullptr;
    const int16_t word = fToken;
    element->SetVertical(word == S::kTO || word == S::kFBO);
    // Kind 0 is not final: a frame block further down turns it into 1, and may also set kinds 1
    // and 2 back to 0.
    int32_t kind = (word == S::kTP || word == S::kFBP) ? 2 : word == S::kT3 ? 3 : 0;
    NextToken();
    element->SetTypeCode('a');
    element->SetSecondCode(2);
    switch (fToken) {
    case S::kAufschlagend: element->SetTypeCode('a'); break;
    case S::kZwischenschlagend: element->SetTypeCode('z'); break;
    case S::kSa: element->SetTypeCode('s'); break;
    case S::kSi: element->SetTypeCode('i'); break;
    case S::kGs: element->SetTypeCode('g'); break;
    case S::kBa: element->SetTypeCode('b'); break;
    case S::kBz: element->SetTypeCode('c'); break;
    case S::kCa: element->SetTypeCode('d'); break;
    case S::kCz: element->SetTypeCode('e'); break;
    default: break;
    }
    if (fToken == S::kAufschlagend || fToken == S::kZwischenschlagend || fToken == S::kSa || fToken == S::kSi ||
        fToken == S::kGs || fToken == S::kBa || fToken == S::kBz || fToken == S::kCa || fToken == S::kCz) {
        // The range test needs kBa to kCz to enclose kBz and kCa, with the values of the five
        // other type words outside. Only these four words take a number as second code; after
        // another type word the number is left and read as the state.
        const bool numbered = fToken >= S::kBa && fToken <= S::kCz;
        NextToken();
        if (numbered && IsNumber()) {
            element->SetSecondCode(Int16Of(Raw()));
            NextToken();
        }
    }
    node->SetUsesDocumentDefaults(false);
    if (Is(S::kUDP) || Is(S::kNDP)) {
        node->SetUsesDocumentDefaults(Is(S::kUDP));
        NextToken();
    }
    element->SetThickness(0);
    element->SetOpeningAngle1(0);
    element->SetOpeningAngle2(0);
    element->SetSetback(0);
    // The parentheses hold up to four numbers: 19, 90, 100 and 5 give thickness 19, opening angles
    // 90 and 100, and setback 5. The lengths are taken with Mm, the angles with Raw.
    if (Is(S::kOpen)) {
        NextToken();
        if (IsNumber()) {
            element->SetThickness(Mm());
            NextToken();
        }
        if (!Is(S::kClose)) {
            // A first token that is not a number left the thickness at 0 and is still current; it
            // is stepped over here so that the first angle is read from the token behind it.
            if (!IsNumber())
                NextToken();
            element->SetOpeningAngle1(Raw());
            NextToken();
            if (IsNumber()) {
                element->SetOpeningAngle2(Raw());
                NextToken();
            }
            if (IsNumber()) {
                element->SetSetback(Mm());
                NextToken();
            }
        }
        NextToken();
    }
    element->SetState(1);
    if (IsNumber()) {
        element->SetState(Int16Of(Raw()));
        NextToken();
    }
    // The chamfers are cleared first because the code may give only two of them, or none.
    for (int i = 0; i < 8; ++i)
        element->SetFrontChamfer(i, 0);
    if (Is(S::kOpen)) {
        NextToken();
        element->SetFrontChamfer(0, Mm());
        NextToken();
        element->SetFrontChamfer(1, Mm());
        NextToken();
        // The first pair of parentheses holds two or four values, so a third number announces a
        // fourth. The second pair is read as exactly four values, for indices 4 to 7, and is
        // looked for only after a first one.
        if (IsNumber()) {
            element->SetFrontChamfer(2, Mm());
            NextToken();
            element->SetFrontChamfer(3, Mm());
            NextToken();
        }
        NextToken();
        if (Is(S::kOpen)) {
            NextToken();
            for (int i = 4; i < 8; ++i) {
                element->SetFrontChamfer(i, Mm());
                NextToken();
            }
            mark = GetMark();
            NextToken();
        }
    }
    if (Mirrored())
        element->MirrorChamfers();
    element->SetHingeSide('l');
    if (IsPositionWord()) {
        char side = FirstLetter();
        // A mirrored reading exchanges 'l' and 'r'; a position word with another first letter
        // keeps it.
        if (Mirrored())
            side = side == 'r' ? 'l' : side == 'l' ? 'r' : side;
        element->SetHingeSide(side);
        NextToken();
    }
    bool gaps = false;
    for (int i = 0; IsNumber(); ++i) {
        mark = GetMark();
        // Only the first five numbers get an index of their own; from the sixth on, -1 is passed.
        element->SetGap(i < 5 ? i : -1, Mm());
        gaps = true;
        NextToken();
    }
    // Mirroring exchanges gaps 0 and 1: read as 2 and 3, they end as 3 and 2. Without the flag, a
    // code with no gaps would swap values the element already had.
    if (gaps && Mirrored()) {
        const double g0 = element->GetGap(0);
        element->SetGap(0, element->GetGap(1));
        element->SetGap(1, g0);
    }
    // The error test ends the loop after a refused fitting, whatever token is current by then.
    while ((Is(S::kBT) || Is(S::kBTr)) && !fError)
        mark = ReadDoorFitting(node);
    // The group is given either by number or by a string, which makes it a user-named one. Empty
    // brackets leave the id at -1.
    if (Is(S::kLess)) {
        Group group;
        NextToken();
        if (IsNumber()) {
            group.id = int32_t(Raw());
            NextToken();
        } else if (IsString()) {
            group.id = ConstructionGroupRef::kUserNamed;
            group.name = Txt();
            NextToken();
        }
        element->SetFrontMaterial(MakeGroup(group.id, group.name));
        mark = GetMark();
        NextToken();
    }
    if (Is(S::kRT)) {
        // Kind 3 has to be remembered because ReadFrameBlock may set the kind to 0. With a frame
        // number of -1, kind 2 ends as 0 but kind 3 is restored.
        const bool was3 = kind == 3;
        if (kind == 0)
            kind = 1;
        // These groups are set before the frame block is read so that it can replace them: its
        // bracketed groups start at slot 3, its filling part writes slot 2 and its bar part slot
        // 1.
        element->SetConstructionGroup(2, ConstructionGroupRef(13));
        element->SetConstructionGroup(1, ConstructionGroupRef(14));
        element->SetConstructionGroup(3, ConstructionGroupRef(15));
        element->SetConstructionGroup(4, ConstructionGroupRef(33));
        mark = ReadFrameBlock(kind);
        if (was3)
            kind = 3;
    }
    element->SetKind(kind);
    if (Is(S::kOpen))
        mark = ReadChamferBlock(node);
    // The token now current belongs to none of the parts above and must be read again by the
    // caller. With no mark set, its own start is the place to go back to.
    UnreadTo(mark ? mark : fTokenStart);
    fDoorNode = node;
}

// Reads a drawer front into the node's own drawer element, starting on the drawer word. The
// optional words are tested once each, in this order, so a word out of its place is not taken as
// that part.
void FrontFileParser::ReadDrawer(FrontNode* node)
{
    Mark mark = nullptr;
    FrontElement* drawer = &node->GetDrawer();
    const int16_t word = fToken;
    node->SetDrawerSideCount(word == S::kS4S || word == S::kS4G ? 4 : 3);
    node->SetDrawerSideLetter(word == S::kS3G || word == S::kS4G ? 'G' : 'S');
    NextToken();
    drawer->SetTypeCode('a');
    if (Is(S::kAufschlagend) || Is(S::kZwischenschlagend) || Is(S::kOs) || Is(S::kGs)) {
        drawer->SetTypeCode(Is(S::kZwischenschlagend) ? 'z' : Is(S::kOs) ? 'o' : Is(S::kGs) ? 'g' : 'a');
        NextToken();
    }
    drawer->SetVertical(false);
    if (Is(S::kTO)) {
        drawer->SetVertical(true);
        NextToken();
    }
    int32_t kind = 0;
    if (Is(S::kTP) || Is(S::kT3)) {
        kind = Is(S::kTP) ? 2 : 3;
        NextToken();
    }
    node->SetHSFlag(false);
    if (Is(S::kHS)) {
        node->SetHSFlag(true);
        NextToken();
    }
    node->SetUsesDocumentDefaults(false);
    if (Is(S::kUDP) || Is(S::kNDP)) {
        node->SetUsesDocumentDefaults(Is(S::kUDP));
        NextToken();
    }
    node->SetDrawerText1("");
    node->SetDrawerText2("");
    for (int i = 1; i <= 3; ++i)
        node->SetDrawerP(i, 0);
    if (Is(S::kBracketOpen)) {
        NextToken();
        for (int i = 1; i <= 3; ++i) {
            // The flags become 0 or 1 after the fraction is cut off: 2 gives 1, but 0.5 gives 0.
            node->SetDrawerP(i, std::trunc(Raw()) != 0 ? 1 : 0);
            NextToken();
        }
        node->SetDrawerText1(Txt().c_str());
        NextToken();
        node->SetDrawerText2(Txt().c_str());
        NextToken();
        NextToken();
    }
    drawer->SetThickness(0);
    drawer->SetDrawerOpening(0);
    if (Is(S::kOpen)) {
        NextToken();
        if (IsNumber()) {
            drawer->SetThickness(Mm());
            NextToken();
        }
        if (!Is(S::kClose)) {
            drawer->SetDrawerOpening(Mm());
            NextToken();
            if (!Is(S::kClose)) {
                drawer->SetSetback(Mm());
                NextToken();
            }
        }
        NextToken();
    }
    drawer->SetState(1);
    if (IsNumber()) {
        drawer->SetState(Int16Of(Raw()));
        NextToken();
    }
    bool gaps = false;
    for (int i = 0; IsNumber(); ++i) {
        drawer->SetGap(i < 5 ? i : -1, Mm());
        gaps = true;
        NextToken();
    }
    if (gaps && Mirrored()) {
        const double g0 = drawer->GetGap(0);
        drawer->SetGap(0, drawer->GetGap(1));
        drawer->SetGap(1, g0);
    }
    // The drawer-box blocks may come in any order and may repeat. Each block method must leave the
    // scanner at the end of its block, because the mark is taken here and the next token is read
    // from there; a method that stayed one token ahead would make the loop lose a token.
    for (;;) {
        if (Is(S::kSB))
            ReadDrawerBlockSB(node);
        else if (Is(S::kSR) || Is(S::kSV))
            ReadDrawerBlockSR(node, Is(S::kSV));
        else if (Is(S::kSZ))
            ReadDrawerBlockSZ(node);
        else if (Is(S::kSF) || Is(S::kSFS) || Is(S::kSFN) || Is(S::kSFU) || Is(S::kSFZ))
            ReadDrawerBlockSF(node);
        else
            break;
        mark = GetMark();
        NextToken();
    }
    while (Is(S::kBT) && !fError)
        mark = ReadDrawerFitting(node);
    if (Is(S::kLess)) {
        Group group;
        NextToken();
        if (IsNumber()) {
            group.id = int32_t(Raw());
            NextToken();
        } else if (IsString()) {
            group.id = ConstructionGroupRef::kUserNamed;
            group.name = Txt();
            NextToken();
        }
        drawer->SetFrontMaterial(MakeGroup(group.id, group.name));
        mark = GetMark();
        NextToken();
    }
    if (Is(S::kRT)) {
        // The kind goes through the same steps as for a door: 0 becomes 1 before the frame is
        // read, the frame may reset it to 0, and 3 survives.
        const bool was3 = kind == 3;
        if (kind == 0)
            kind = 1;
        drawer->SetConstructionGroup(2, ConstructionGroupRef(46));
        drawer->SetConstructionGroup(1, ConstructionGroupRef(47));
        drawer->SetConstructionGroup(3, ConstructionGroupRef(44));
        drawer->SetConstructionGroup(4, ConstructionGroupRef(45));
        // ReadFrameBlock takes its target from fElement alone, so without this line the frame
        // would go to whichever element was set before.
        fElement = drawer;
        mark = ReadFrameBlock(kind);
        if (was3)
            kind = 3;
    }
    drawer->SetKind(kind);
    if (Is(S::kOpen))
        mark = ReadChamferBlock(node);
    UnreadTo(mark ? mark : fTokenStart);
    fDrawerNode = node;
}

// Reads the block in stages. The flags and values 1 and 2 have fixed places, then a letter with
// values 3 and 4 may follow, then further numbers. Where a stage is missing, the scanner goes back
// to the end of the last one that was read.
void FrontFileParser::ReadDrawerBlockSB(FrontNode* node)
{
    for (int i = 1; i <= 4; ++i)
        node->SetSBFlag(i, false);
    for (int i : {1, 2, 5, 6, 7})
        node->SetSBValue(i, 0);
    NextToken();
    if (IsNumber()) {
        const int bits = int(std::trunc(Raw()));
        // Bit 0 belongs to flag 1, bit 3 to flag 4: the number 5 sets flags 1 and 3.
        for (int i = 0; i < 4; ++i)
            node->SetSBFlag(i + 1, (bits >> i) & 1);
    }
    // The token is consumed whether or not it is a number, so something else in this place leaves
    // the value at 0 and the following value keeps its position.
    NextToken();
    if (IsNumber())
        node->SetSBValue(1, Mm());
    NextToken();
    if (IsNumber())
        node->SetSBValue(2, Mm());
    Mark mark = GetMark();
    NextToken();
    // The letter is normally a word that the symbol table does not know. L is a token of its own
    // and has to be allowed by name, or a block with that letter would end here.
    if (!(Is(FrontSymbolTable::kUnknown) || Is(S::kL))) {
        UnreadTo(mark);
        return;
    }
    node->SetSBLetter(FirstLetter());
    NextToken();
    if (IsNumber())
        node->SetSBValue(3, Mm());
    NextToken();
    if (IsNumber())
        node->SetSBValue(4, Mm());
    mark = GetMark();
    NextToken();
    if (!IsNumber()) {
        UnreadTo(mark);
        return;
    }
    node->SetSBValue(5, Mm());
    mark = GetMark();
    NextToken();
    if (!IsNumber()) {
        UnreadTo(mark);
        return;
    }
    node->SetSBValue(6, Mm());
    NextToken();
    if (IsNumber())
        node->SetSBValue(7, Mm());
}

// Reads the SR and the SV block, which have the same layout; the flag decides which set of values
// is written.
void FrontFileParser::ReadDrawerBlockSR(FrontNode* node, bool sv)
{
    auto set = [&](int i, double v) { sv ? node->SetSVValue(i, v) : node->SetSRValue(i, v); };
    for (int i = 1; i <= 3; ++i)
        set(i, 0);
    NextToken();
    if (IsNumber())
        set(1, Mm());
    NextToken();
    // A block that ends before its second value stands on its last token.
    Mark mark = fTokenStart;
    if (IsNumber()) {
        set(2, Mm());
        mark = GetMark();
    }
    NextToken();
    if (IsNumber()) {
        set(3, Mm());
        // An SR block also supplies the third SV value. An SV block read after it replaces that
        // value, since it starts by clearing its own first three.
        if (!sv)
            node->SetSVValue(3, Mm());
        mark = GetMark();
    } else {
        UnreadTo(mark);
        return;
    }
    NextToken();
    if (IsNumber())
        set(4, Mm());
    else
        UnreadTo(mark);
}

// Reads up to six numbers and stops at the first token that is not one. With no number at all, the
// block is just its word and the scanner returns to the token after it.
void FrontFileParser::ReadDrawerBlockSZ(FrontNode* node)
{
    node->SetSZNegativeFlag(false);
    node->SetSZValue(1, 0);
    node->SetSZAlternativeValue(0);
    for (int i = 2; i <= 6; ++i)
        node->SetSZValue(i, 0);
    NextToken();
    Mark mark = fTokenStart;
    if (IsNumber()) {
        const double v = Mm();
        // The sign selects the target: 12 is stored as value 1, while -12 sets the flag and stores
        // 12 as the alternative value, leaving value 1 at 0.
        if (v < 0) {
            node->SetSZNegativeFlag(true);
            node->SetSZAlternativeValue(std::fabs(v));
        } else {
            node->SetSZValue(1, v);
        }
        mark = GetMark();
        NextToken();
    }
    for (int i = 2; i <= 5 && IsNumber(); ++i) {
        node->SetSZValue(i, Mm());
        mark = GetMark();
        NextToken();
    }
    // The sixth number is read outside the loop because it must stay the current token: the caller
    // takes its mark there and then moves on.
    if (IsNumber())
        node->SetSZValue(6, Mm());
    else
        UnreadTo(mark);
}

void FrontFileParser::ReadDrawerBlockSF(FrontNode* node)
{
    // The letter comes from the block word itself, so it must be taken before the next token is
    // read. SF and SFS both give 'S'.
    node->SetSFLetter(Is(S::kSFN) ? 'N' : Is(S::kSFU) ? 'U' : Is(S::kSFZ) ? 'Z' : 'S');
    node->SetSFValue(1, 0);
    node->SetSFValue(2, 16 * GetMillimetreScale());
    node->SetSFValue(3, 0);
    node->SetSFValue(4, 0);
    node->SetSFValue(5, 500 * GetMillimetreScale());
    // This default is half the alternative value the node has at this moment, for example 6 after
    // an SZ block starting with -12. An SZ block that comes later does not change it.
    node->SetSFValue(6, node->GetSZAlternativeValue() / 2);
    NextToken();
    if (IsNumber())
        node->SetSFValue(1, Mm());
    NextToken();
    if (IsNumber())
        node->SetSFValue(2, Mm());
    Mark mark = GetMark();
    NextToken();
    // Values 3, 4 and 5 come together: only the third is tested, and once it is there the next two
    // tokens are read as the others. Value 6 may be left out.
    if (!IsNumber()) {
        UnreadTo(mark);
        return;
    }
    node->SetSFValue(3, Mm());
    NextToken();
    node->SetSFValue(4, Mm());
    NextToken();
    node->SetSFValue(5, Mm());
    mark = GetMark();
    NextToken();
    if (IsNumber())
        node->SetSFValue(6, Mm());
    else
        UnreadTo(mark);
}

// Reads up to three pairs of parentheses: front chamfers 0 to 3 with a code, front chamfers 4 to
// 7, and the back chamfers. Each is looked for only after the one before. The result is the
// position after the last closed pair, to which the caller sets the scanner back.
FrontFileParser::Mark FrontFileParser::ReadChamferBlock(FrontNode* node)
{
    Mark mark = GetMark();
    FrontElement* e = node->GetActiveElement();
    // With no element to write to, nothing is consumed: the caller goes back to the opening
    // parenthesis.
    if (!e)
        return fTokenStart;
    // The block describes the chamfers completely, so values it does not name must not survive
    // from an earlier reading.
    for (int i = 0; i < 8; ++i) {
        e->SetFrontChamfer(i, 0);
        e->SetBackChamfer(i, 0);
    }
    e->SetChamferCode(255);
    if (Is(S::kOpen)) {
        NextToken();
        e->SetFrontChamfer(0, Mm());
        NextToken();
        e->SetFrontChamfer(1, Mm());
        NextToken();
        if (IsNumber()) {
            e->SetFrontChamfer(2, Mm());
            NextToken();
            e->SetFrontChamfer(3, Mm());
            NextToken();
            // The code can only be the fifth number. After two chamfers, a further number is
            // always taken as chamfer 2.
            if (IsNumber()) {
                e->SetChamferCode(Int16Of(Raw()));
                NextToken();
            }
        }
        mark = GetMark();
        NextToken();
        if (Is(S::kOpen)) {
            NextToken();
            for (int i = 4; i < 8; ++i) {
                e->SetFrontChamfer(i, Mm());
                NextToken();
            }
            mark = GetMark();
            NextToken();
            if (Is(S::kOpen)) {
                NextToken();
                e->SetBackChamfer(0, Mm());
                NextToken();
                e->SetBackChamfer(1, Mm());
                NextToken();
                // The back has either two values or all eight; a third number commits the reading
                // to the remaining ones.
                if (IsNumber())
                    for (int i = 2; i < 8; ++i) {
                        e->SetBackChamfer(i, Mm());
                        NextToken();
                    }
                mark = GetMark();
                NextToken();
            }
        }
    }
    if (Mirrored()) {
        e->MirrorChamfers();
        node->GetDrawer().MirrorChamfers();
    }
    return mark;
}

// Reads the frame into fElement, which must be set. The kind is passed in and out: a frame number
// below 1 sets it to 0, otherwise it stays as the caller gave it.
FrontFileParser::Mark FrontFileParser::ReadFrameBlock(int32_t& kind)
{
    FrontElement* e = fElement;
    NextToken();
    e->SetFrameFlagA(true);
    e->SetFrameFlagB(true);
    // The code is the whole frame: a panel or muntins the element had before stay only when it names them
    // (a design read over an old front would keep the old front's panel).
    e->SetHasFilling(false);
    e->SetHasBars(false);
    if (IsNumber()) {
        const int n = int(std::trunc(Raw()));
        // The sign only affects the kind, so the flags are taken from the absolute value: -1 sets
        // flag A alone, whereas the bits of the negative number itself would set B as well. The
        // number 2 sets only B and leaves the kind as it is.
        const int bits = std::abs(n);
        e->SetFrameFlagA(bits & 1);
        e->SetFrameFlagB(bits & 2);
        if (n < 1)
            kind = 0;
        NextToken();
    }
    // The cast keeps a letter above 127 from becoming negative where char is signed.
    e->SetFrameType(static_cast<unsigned char>(FirstLetter()));
    NextToken();
    for (auto set : {&FrontElement::SetStileName, &FrontElement::SetFillingName, &FrontElement::SetAltFillingName,
                     &FrontElement::SetFrontBeadName, &FrontElement::SetBackBeadName, &FrontElement::SetRailName,
                     &FrontElement::SetExtraFrameText, &FrontElement::SetDivisionName,
                     &FrontElement::SetMiddleRailName})
        (e->*set)("");
    // Stores the current token if it is a string and otherwise consumes nothing. The names below
    // are therefore told apart by their order alone: to give a later one, the strings before it
    // must be present, if only as empty ones.
    auto text = [&](void (FrontElement::*set)(const char*)) {
        if (!IsString())
            return false;
        (e->*set)(TxtM().c_str());
        NextToken();
        return true;
    };
    // The rails take over the stile's name until the sixth string, if present, replaces it.
    if (text(&FrontElement::SetStileName))
        e->SetRailName(e->GetStileName());
    text(&FrontElement::SetFillingName);
    if (text(&FrontElement::SetAltFillingName)) {
        e->SetAltFillingFlag(true);
        // A third string switches the flag on by itself; a 0 directly after it switches it off
        // again while the name stays.
        if (IsNumber()) {
            e->SetAltFillingFlag(Raw() != 0);
            NextToken();
        }
    }
    text(&FrontElement::SetFrontBeadName);
    text(&FrontElement::SetBackBeadName);
    text(&FrontElement::SetRailName);
    text(&FrontElement::SetExtraFrameText);
    text(&FrontElement::SetDivisionName);
    text(&FrontElement::SetMiddleRailName);
    // One value for the seven groups: a group with neither id nor name repeats the one before.
    Group group;
    // For the groups <5> <> <7>, slots 3 and 4 get 5 and slot 5 gets 7. Slots without brackets are
    // not written and so keep what the caller set.
    for (int g = 3; g <= 9 && Is(S::kLess); ++g) {
        NextToken();
        if (IsNumber()) {
            group.id = int32_t(Raw());
            NextToken();
        } else if (IsString()) {
            group.id = ConstructionGroupRef::kUserNamed;
            group.name = Txt();
            NextToken();
        }
        NextToken();
        e->SetConstructionGroup(g, MakeGroup(group.id, group.name));
    }
    Mark mark = GetMark();
    if (IsNumber()) {
        // The first number serves for A and B and the second for thickness and C, until a fourth
        // and a fifth number replace B and C. So 60 and 20 give A and B 60, thickness and C 20;
        // with 5, 70 and 15 added, D is 5, B 70 and C 15.
        e->SetFrameValueA(Mm());
        e->SetFrameValueB(Mm());
        NextToken();
        if (IsNumber()) {
            e->SetFrameThickness(Mm());
            e->SetFrameValueC(Mm());
            mark = GetMark();
            NextToken();
            if (IsNumber()) {
                e->SetFrameValueD(Mm());
                mark = GetMark();
                NextToken();
                if (IsNumber()) {
                    e->SetFrameValueB(Mm());
                    mark = GetMark();
                    NextToken();
                    if (IsNumber()) {
                        e->SetFrameValueC(Mm());
                        mark = GetMark();
                        NextToken();
                    }
                }
            }
        }
    }
    if (Is(S::kRP)) {
        NextToken();
        // The numbers are not written in index order: 1, 2, 3 and 4 go to panel values 3, 1, 2 and
        // 0. A shorter list leaves the remaining ones unchanged.
        for (int i : {3, 1, 2, 0}) {
            if (!IsNumber())
                break;
            e->SetPanelValue(i, Mm());
            mark = GetMark();
            NextToken();
        }
    }
    if (Is(S::kFT)) {
        NextToken();
        e->SetHasFilling(true);
        // The group variable is still the one used above, so empty brackets here repeat the last
        // group read.
        if (Is(S::kLess)) {
            NextToken();
            if (IsNumber()) {
                group.id = int32_t(Raw());
                NextToken();
            } else if (IsString()) {
                group.id = ConstructionGroupRef::kUserNamed;
                group.name = Txt();
                NextToken();
                // A second string after the name is stepped over, so that the closing bracket is
                // the token skipped next.
                if (IsString())
                    NextToken();
            }
            NextToken();
            e->SetConstructionGroup(2, MakeGroup(group.id, group.name));
        }
        if (IsNumber()) {
            e->SetFrameValueE(Mm());
            NextToken();
            if (IsNumber()) {
                e->SetFrameValueF(Mm());
                NextToken();
                if (IsNumber()) {
                    e->SetThickness(Mm());
                    mark = GetMark();
                    NextToken();
                }
            }
        }
        if (Is(S::kFP)) {
            NextToken();
            // Unlike the RP values, these are stored in the order in which they are written, from
            // index 4 on.
            for (int i = 4; i < 8 && IsNumber(); ++i) {
                e->SetPanelValue(i, Mm());
                mark = GetMark();
                NextToken();
            }
        }
    }
    if (Is(S::kST)) {
        NextToken();
        if (Is(S::kLess)) {
            NextToken();
            if (IsNumber()) {
                group.id = int32_t(Raw());
                NextToken();
            } else if (IsString()) {
                group.id = ConstructionGroupRef::kUserNamed;
                group.name = Txt();
                NextToken();
            }
            NextToken();
            // Slot 1 was filled by the caller before the frame was read and changes only if the
            // bar part names a group.
            e->SetConstructionGroup(1, MakeGroup(group.id, group.name));
        }
        e->SetHasBars(true);
        if (IsNumber()) {
            e->SetBarWidth(Mm());
            NextToken();
            if (IsNumber()) {
                e->SetBarThickness(Mm());
                NextToken();
                if (IsNumber()) {
                    // Both counts are limited to the range of int16_t; the horizontal one comes
                    // first.
                    e->SetHorizontalBarCount(Int16Of(Raw()));
                    NextToken();
                    if (IsNumber()) {
                        e->SetVerticalBarCount(Int16Of(Raw()));
                        mark = GetMark();
                        NextToken();
                    }
                }
            }
        }
    }
    return mark;
}
