// Handles, locks, symbols and the fitting entries of front code.
#include <cmath>

#include "model/unit/FittingList.h"
#include "database/catalogue/RunnerCombinedText.h"
#include "database/tables/SchlossTabellen.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontFileParser.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "fronts/division/FrontSymbolTable.h"

namespace {
using S = FrontSymbolTable;

int16_t Int16Of(double v)
{
    // Written as a negated comparison so that NaN, for which every ordered comparison is false,
    // also ends here and not in the cast below.
    if (!(v > -32768.0))
        return -32768;
    if (v > 32767.0)
        return 32767;
    return int16_t(v);
}

// The 32-bit counterpart of Int16Of, with NaN again going to the lower limit. Both limits are
// exactly representable as doubles, so the comparisons lose nothing.
int32_t Int32Of(double v)
{
    if (!(v > -2147483648.0))
        return INT32_MIN;
    if (v > 2147483647.0)
        return INT32_MAX;
    return int32_t(v);
}

// Gives the id under which the second leaf's fittings are filed. An id too close to INT32_MAX is
// returned unchanged, since the addition would overflow.
int32_t SecondLeafId(int32_t id) { return id <= INT32_MAX - kSecondLeafIdOffset ? id + kSecondLeafIdOffset : id; }
}  // namespace

// Queues a finished record together with its node. With fAttach off the readers still consume
// their tokens, but nothing is queued. Callers fill in or refresh the record before this call.
void FrontFileParser::AddRecord(FrontNode* node, const FittingRecord& record)
{
    // Records of a node without an id of its own are not kept.
    if (fAttach && node && node->GetId() >= 0)
        fPending.push_back({node, record});
}

// Reads a run of handles and locks into fElement. The parser looks one token ahead, so `mark`
// follows the last token that was accepted and the closing UnreadTo gives the rest back to the
// caller. Locks are passed on to ReadLock, which also queues their fitting records.
void FrontFileParser::ReadHandles(FrontNode* node)
{
    FrontElement* e = fElement;
    Mark mark = GetMark();
    NextToken();
    bool lock = false, mirroredLock = false;
    if (Is(S::kLOKP) || Is(S::kLOKPr)) {
        lock = true;
        mirroredLock = Is(S::kLOKPr);
        NextToken();
    }
    // Without an article text, or without an element to write to, nothing is stored and reading
    // goes back to where it stood on entry.
    if (!IsString() || !e) {
        UnreadTo(mark);
        return;
    }
    TXString handle = TxtM();
    NextToken();
    for (int i = 0; !fError; ++i) {
        // The first two passes may be plain handles. From the third pass on, only a lock keyword
        // keeps the loop going.
        if (!(i < 2 || Is(S::kLOKP) || Is(S::kLOKPr)))
            break;
        // The defaults are set anew on each pass, so a value left out for the second handle does
        // not inherit that of the first.
        double rotation = 0, horizontalOffset = 50, verticalOffset = 0, floorDistance = 400;
        bool fromFloor = false;
        if (Is(S::kLOKP) || Is(S::kLOKPr)) {
            lock = true;
            mirroredLock = Is(S::kLOKPr);
            NextToken();
            handle = TxtM();
            NextToken();
        }
        node->GetDoor().SetHandleRotation(i, 0);
        node->GetDrawer().SetHandleRotation(i, 0);
        if (IsNumber()) {
            rotation = Raw();
            NextToken();
        }
        char horizontal = FirstLetter();
        if (horizontal == '0' || IsPositionWord()) {
            // In a mirrored front left and right change places. Any other letter, such as '0',
            // stays as it is.
            if (Mirrored())
                horizontal = horizontal == 'r' ? 'l' : horizontal == 'l' ? 'r' : horizontal;
            NextToken();
        }
        if (IsNumber()) {
            horizontalOffset = Mm();
            NextToken();
        }
        const char vertical = FirstLetter();
        if (vertical == '0' || Is(S::kOben) || Is(S::kUnten) || Is(S::kMitte))
            NextToken();
        mark = GetMark();
        if (IsNumber()) {
            verticalOffset = Mm();
            NextToken();
        }
        // Both keywords are followed by a distance, which has to be read in either case to stay in
        // step with the code; only kBod1 makes the handle measure from the floor.
        if (Is(S::kBod1) || Is(S::kBod0)) {
            fromFloor = Is(S::kBod1);
            NextToken();
            floorDistance = Mm();
            mark = GetMark();
            NextToken();
        }
        // The slot decides where the values land: 0 and 1 are the plain handles in order of
        // reading, 2 is a handle rail and 3 is a lock.
        int slot = i;
        if (Is(S::kGrl)) {
            NextToken();
            // The flag only chooses the slot. The angle and the two texts after it are read even
            // when the flag is 0, because they are part of the entry.
            e->SetHandleRailFlag(std::atof(Txt().c_str()) > 0.5);
            if (e->GetHandleRailFlag())
                slot = 2;
            NextToken();
            e->SetHandleRailAngle(Mm());
            NextToken();
            e->SetHandleRailText(TxtM().c_str());
            NextToken();
            e->SetHandleRailName(TxtM().c_str());
            mark = GetMark();
            NextToken();
        }
        // A lock takes slot 3 even if a rail was read just before. `handle` then holds the lock's
        // article, so it goes to ReadLock and not into the handle name.
        if (lock) {
            slot = 3;
            mark = ReadLock(node, handle, mirroredLock);
        } else {
            e->SetHandleName(handle.c_str());
        }
        e->SetHandleRotation(slot, rotation);
        e->SetHandleHorizontalLetter(slot, horizontal);
        e->SetHandleHorizontalOffset(slot, horizontalOffset);
        e->SetHandleVerticalLetter(slot, vertical);
        e->SetHandlePositionValue(slot, verticalOffset);
        e->SetHandleFromFloor(slot, fromFloor);
        e->SetHandleFloorDistance(slot, floorDistance);
        // Locks do not count as handles. Otherwise the count follows the pass, so a handle read on
        // the second pass (i = 1) sets it to 2.
        if (slot < 3)
            e->SetHandleCount(int16_t(i + 1));
        // Another pass starts only if the token at hand can open an entry: a number, a lock
        // keyword or a position word.
        if (!(IsNumber() || Is(S::kLOKP) || Is(S::kLOKPr) || IsPositionWord()))
            break;
    }
    UnreadTo(mark);
}

// Reads the parts of one lock in fixed order: an optional supplier block, the case, then an
// optional insert and an optional bolt. Each part is queued as a record of its own. The returned
// mark is the one ReadHandles finally rewinds to.
FrontFileParser::Mark FrontFileParser::ReadLock(FrontNode* node, const TXString& article, bool mirroredLock)
{
    FittingRecord box, insert, bolt;
    TXString supplier, orderNumber;
    if (Is(S::kLIEF)) {
        NextToken();
        supplier = TxtM();
        NextToken();
        orderNumber = TxtM();
        NextToken();
    }
    Mark mark = GetMark();
    // Without a case there is no lock record. Returning the start of the current token lets it be
    // read again by whoever comes next.
    if (!Is(S::kLKKA))
        return fTokenStart;
    NextToken();
    // The two conditions cancel each other. On a mirrored two-leaf door a plain lock goes to the
    // second leaf, while a lock already written as mirrored goes back to the first.
    const bool secondLeaf = (Mirrored() && node->IsDoorState2()) != mirroredLock;
    const int32_t id = secondLeaf ? SecondLeafId(node->GetId()) : node->GetId();
    box.SetFromCatalogue(article, kCodeSHKA, id, ' ', 36, orderNumber, supplier);
    // The lock tables complete each record from the catalogue; an article they lack keeps what was read.
    if (fAttach)
        SchlossKasten().FillFittingRecord(article, orderNumber, supplier, &box);
    box.SetQuantity(1);
    // The two numbers are the top and bottom rod flags the lock placer reads.
    box.SetRodFlagA(false);
    box.SetRodFlagB(false);
    // Both flags are optional and positional: a single number sets only flag A, and flag B then
    // stays false.
    if (IsNumber()) {
        box.SetRodFlagA(Raw() != 0);
        NextToken();
    }
    if (IsNumber()) {
        box.SetRodFlagB(Raw() != 0);
        NextToken();
    }
    // Maps the order of the texts in the code to their fields: true means a lock text, false a
    // detail text, and the number is its index. The third string, for example, becomes lock text
    // 5. The order here has to match the order in which the code is written.
    const std::pair<bool, int> texts[] = {{true, 4}, {false, 1}, {true, 5}, {false, 3}, {true, 1}, {false, 2}};
    for (size_t t = 0; t < 6; ++t) {
        // A token that is not a string is left unread, so the remaining passes skip as well and
        // the fields after it keep their values.
        if (!IsString())
            continue;
        if (texts[t].first)
            box.SetLockText(texts[t].second, TxtM());
        else
            box.SetDetailText(texts[t].second, TxtM());
        if (t == 5)
            mark = GetMark();
        NextToken();
    }
    AddRecord(node, box);
    if (Is(S::kLKES)) {
        NextToken();
        const TXString insertArticle = TxtM();
        NextToken();
        // An order number given here replaces the earlier one and also carries over to the bolt,
        // unless the bolt brings its own. The supplier stays the same for all three parts.
        if (IsString()) {
            orderNumber = TxtM();
            mark = GetMark();
            NextToken();
        }
        insert.SetFromCatalogue(insertArticle, kCodeSHEI, id, ' ', 37, orderNumber, supplier);
        if (fAttach)
            SchlossEinsaetze().FillFittingRecord(insertArticle, orderNumber, supplier, &insert);
        AddRecord(node, insert);
    }
    if (Is(S::kLKST)) {
        NextToken();
        const TXString boltArticle = TxtM();
        NextToken();
        if (IsString()) {
            orderNumber = TxtM();
            mark = GetMark();
            NextToken();
        }
        bolt.SetFromCatalogue(boltArticle, kCodeSHST, id, ' ', 38, orderNumber, supplier);
        if (fAttach)
            SchlossStangen().FillFittingRecord(boltArticle, orderNumber, supplier, &bolt);
        // From here the bolt's fields are read by position, with no check of the token type.
        // Adding, dropping or moving a field shifts the meaning of everything after it.
        bolt.SetLockBoltValue1(Mm());
        NextToken();
        bolt.SetLockBoltValue2(Mm());
        NextToken();
        bolt.SetSecondAccessoryId(TxtM());
        NextToken();
        bolt.SetDetailText(1, TxtM());
        NextToken();
        bolt.SetLockText(3, TxtM());
        NextToken();
        bolt.SetDetailText(2, TxtM());
        NextToken();
        bolt.SetThirdAccessoryId(TxtM());
        NextToken();
        bolt.SetDetailText(3, TxtM());
        NextToken();
        bolt.SetLockText(2, TxtM());
        NextToken();
        bolt.SetDetailText(4, TxtM());
        NextToken();
        // The top and bottom rod-guide counts.
        bolt.SetRodGuideCountA(uint8_t(Int32Of(Raw())));
        NextToken();
        bolt.SetRodGuideCountB(uint8_t(Int32Of(Raw())));
        mark = GetMark();
        NextToken();
        AddRecord(node, bolt);
    }
    return mark;
}

// Reads three texts and eight numbers into the node's symbol. If no string follows the keyword,
// the symbol is left untouched and the mark taken on entry is returned.
FrontFileParser::Mark FrontFileParser::ReadSymbolInfo(FrontNode* node)
{
    Mark mark = GetMark();
    NextToken();
    if (!IsString())
        return mark;
    FrontSymbolInfo& symbol = node->GetSymbol();
    symbol.SetFolder(Txt());
    NextToken();
    symbol.SetFile(Txt());
    NextToken();
    symbol.SetSymbolName(Txt());
    double values[8];
    // The token is advanced before each read because the symbol name is still current when the
    // loop starts. After the loop the eighth number is current, which is where the mark belongs.
    for (double& v : values) {
        NextToken();
        v = Raw();
    }
    symbol.SetUpperInset(values[0]);
    symbol.SetLowerInset(values[1]);
    // Only the whole part counts: 0.4 means no back, while 1 or -1 means there is one.
    symbol.SetHasBack(std::trunc(values[2]) != 0);
    symbol.SetMinWidth(values[3]);
    symbol.SetMinHeight(values[4]);
    symbol.SetMinDepth(values[5]);
    symbol.SetHorizontalAlignment(Int32Of(values[6]));
    symbol.SetVerticalAlignment(Int32Of(values[7]));
    mark = GetMark();
    NextToken();
    return mark;
}

// Reads a fitting that belongs to the node as a whole, so the record carries the node's own id and
// never that of a second leaf.
FrontFileParser::Mark FrontFileParser::ReadNodeFitting(FrontNode* node)
{
    NextToken();
    const int16_t kind = Int16Of(Raw());
    NextToken();
    FittingRecord record;
    record.SetComponentId(node->GetId());
    record.SetFittingKind(kind);
    record.SetComponentCode(kCodeFAUF);
    // The side letter is optional. It is recognised by not being a string, whereas the article
    // that follows is one.
    if (!IsString()) {
        record.SetSide(FirstLetter());
        NextToken();
    }
    record.SetArticleId(Txt());
    NextToken();
    record.SetQuantity(Int16Of(Raw()));
    NextToken();
    Mark mark = GetMark();
    NextToken();
    if (Is(S::kLIEF)) {
        NextToken();
        record.SetSupplier(Txt());
        NextToken();
        record.SetOrderNumber(Txt());
        NextToken();
    }
    // A position list and the pair of plain values are alternatives; an entry with a list does not
    // have its two values read.
    if (Is(S::kBba)) {
        NextToken();
        record.SetPositionsText(Txt(), true);
        mark = GetMark();
        NextToken();
    } else if (IsNumber()) {
        record.SetValueA(Raw());
        NextToken();
        record.SetValueB(Raw());
        mark = GetMark();
        NextToken();
    }
    if (kind == 16) {
        record.SetSideDrillDepth(Raw());
        NextToken();
        record.SetEndDrillDepth(Raw());
        NextToken();
    }
    // A further number is accepted but not stored. Moving the mark past it keeps it from being
    // taken for the start of the next entry.
    if (IsNumber()) {
        mark = GetMark();
        NextToken();
    }
    // The refresh through the fitting list comes before AddRecord, so that it works on the record
    // before it is queued. Kinds that are neither connectors nor clothes rails are queued as read,
    // as are all kinds when there is no list.
    if (fAttach) {
        if (fList && IsConnectorFittingKind(kind))
            fList->RefreshConnectorFitting(record);
        else if (fList && IsClothesRailFittingKind(kind))
            fList->RefreshClothesRail(record);
        AddRecord(node, record);
    }
    return mark;
}

// Reads one fitting of a door leaf. Kind 33 has a layout of its own; the other kinds share the
// numbers, position list and flag read in the else branch. The hinge count may still be changed at
// the end, depending on the door's height and on the door the code was written from.
FrontFileParser::Mark FrontFileParser::ReadDoorFitting(FrontNode* node)
{
    bool mirrored = Is(S::kBTr);
    // Mirroring a two-leaf door swaps its leaves, so an entry written for one leaf is filed under
    // the other.
    if (Mirrored() && node->IsDoorState2())
        mirrored = !mirrored;
    NextToken();
    int32_t writtenId = -1;
    // The bracket holds the id of the door the code was written from; -1 stands for none. The two
    // advances after the number step over the closing token and onto the kind.
    if (Is(S::kBracketOpen)) {
        NextToken();
        writtenId = Int32Of(Raw());
        NextToken();
        NextToken();
    }
    const int16_t kind = Int16Of(Raw());
    NextToken();
    FrontElement* element = fElement;
    FittingRecord record;
    record.SetComponentId(mirrored ? SecondLeafId(node->GetId()) : node->GetId());
    record.SetFittingKind(kind);
    record.SetComponentCode(kCodeDOOR);
    record.SetArticleId(Txt());
    NextToken();
    record.SetQuantity(Int16Of(Raw()));
    Mark mark = GetMark();
    NextToken();
    if (Is(S::kLIEF)) {
        NextToken();
        record.SetSupplier(Txt());
        NextToken();
        record.SetOrderNumber(Txt());
        NextToken();
    }
    TXString baseArticle, baseOrder;
    // This kind names a base article and its order number, and it gives side, quantity and
    // positions again in its own order. The quantity read here replaces the one read above.
    if (kind == 33) {
        record.SetComponentCode(kCodeFRBL);
        baseArticle = Txt();
        NextToken();
        baseOrder = Txt();
        NextToken();
        record.SetSecondAccessoryId(baseArticle);
        record.SetDetailText(1, baseOrder);
        record.SetSide(FirstLetter());
        NextToken();
        record.SetQuantity(Int16Of(Raw()));
        NextToken();
        record.SetPositionsText(Txt(), false);
        mark = GetMark();
        NextToken();
    } else {
        double p = 0, q = 80, s = 80;
        if (IsNumber()) {
            p = Raw();
            NextToken();
            // The second and third numbers come as a pair. The first may stand alone, and the
            // other two then keep 80.
            if (IsNumber()) {
                q = Raw();
                NextToken();
                s = Raw();
                mark = GetMark();
                NextToken();
            }
        }
        if (Is(S::kBba)) {
            NextToken();
            record.SetPositionsText(Txt(), true);
            mark = GetMark();
            NextToken();
        } else {
            // The three numbers count only together with a position list. Without one, 5 70 90 is
            // consumed but stored as 0 80 80.
            p = 0;
            q = 80;
            s = 80;
        }
        // The flag is on unless the code says otherwise; only an explicit 0 after the keyword
        // turns it off.
        record.SetT32Flag(true);
        if (Is(S::kT32)) {
            NextToken();
            record.SetT32Flag(Raw() != 0);
            mark = GetMark();
            NextToken();
        }
        record.SetDoorFittingValue1(p);
        record.SetDoorFittingValue2(q);
        record.SetDoorFittingValue3(s);
        FrontNode::NormaliseFittingPositions(record);
    }
    (void)element;
    if (fAttach) {
        if (kind == 33) {
            FittingList::CompleteClipFitting(record, baseArticle, baseOrder);
        } else {
            // A door the list holds already keeps its record (and the count the user may have set on it);
            // a new one takes the count of its height, unless it was copied from another door of nearly its
            // height. The door the code was written from is no such door: a design read back onto its own
            // ids was written from a door of any height, so it is counted when laid out.
            const bool fresh =
                !fList || !fList->Find(kCodeDOOR, record.GetComponentId(), record.GetSide(), record.GetFittingKind());
            if (fList)
                fList->RefreshHingeFitting(record);
            // More than two vertices means the door already has an outline, so its height can be
            // measured and compared.
            if (node->Outline().GetVertexCount() > 2) {
                const FrontNode* written = writtenId >= 0 ? node->FindInTreeById(writtenId) : nullptr;
                bool linked = false;
                if (written && written != node) {
                    const double h = node->GetOutlineMaxY() - node->GetOutlineMinY();
                    const double hw = written->GetOutlineMaxY() - written->GetOutlineMinY();
                    // Heights count as equal below five percent difference. With h = 719 and hw =
                    // 699 the ratio is 700/720, a difference of about 0.028, so the doors are
                    // linked; with hw = 599 it is about 0.167 and they are not. The added 1 avoids
                    // dividing by zero for a door of no height.
                    linked = std::fabs(1 - (hw + 1) / (h + 1)) < 0.05;
                }
                if (!linked && written != node) {
                    // The old count is kept because the positions were written for it and have to
                    // be adapted to the new one.
                    const int old = record.GetQuantity();
                    record.SetQuantity(node->GetDefaultHingeCount(fUnit));
                    record.AdaptPositionsToQuantity(old);
                }
                // Counted again once laid out, when the door's boards are known.
                if (!linked && fresh)
                    node->SetHingesCountedOnLayout(true);
            } else {
                // Stores the door's own id negated, so door 12 gets -12, and only if the code
                // named a source door.
                if (writtenId >= 0)
                    node->SetAutomaticHingeMarker(-node->GetId());
                // Not laid out yet: the door counts its hinges when it is.
                if (fresh)
                    node->SetHingesCountedOnLayout(true);
            }
        }
        AddRecord(node, record);
    }
    return mark;
}

// Reads the kind and hands over with the token after it current: the side letter for kind 16, the
// runner's article for any other kind.
FrontFileParser::Mark FrontFileParser::ReadDrawerFitting(FrontNode* node)
{
    NextToken();
    const int16_t kind = Int16Of(Raw());
    NextToken();
    return kind == 16 ? ReadDrawerBoxFitting(node) : ReadRunnerFitting(node);
}

// Reads a runner set: the article and three accessory ids, then an optional accessory text and an
// optional supplier block, in that order. The record gets kind 1 whatever other kind the code
// gave.
FrontFileParser::Mark FrontFileParser::ReadRunnerFitting(FrontNode* node)
{
    FittingRecord record;
    record.SetComponentId(node->GetId());
    record.SetQuantity(1);
    record.SetFittingKind(1);
    record.SetComponentCode(kCodeDRWZ);
    record.SetArticleId(Txt());
    NextToken();
    record.SetFirstAccessoryId(Txt());
    NextToken();
    record.SetSecondAccessoryId(Txt());
    NextToken();
    record.SetThirdAccessoryId(Txt());
    Mark mark = GetMark();
    NextToken();
    if (Is(S::kAUZA)) {
        NextToken();
        record.SetAccessoryText(Txt());
        mark = GetMark();
        NextToken();
    }
    if (Is(S::kLIEF)) {
        NextToken();
        record.SetSupplier(TxtM());
        NextToken();
        record.SetOrderNumber(TxtM());
        NextToken();
        // The four detail texts belong to the supplier block and are read without a check, so a
        // block has to carry all four.
        for (int i = 1; i <= 4; ++i) {
            record.SetDetailText(i, TxtM());
            mark = GetMark();
            NextToken();
        }
    }
    // Built only after the optional blocks, since it uses the accessory text read there. A runner
    // without a second accessory gets no combined text.
    if (!record.GetSecondAccessoryId().IsEmpty())
        record.SetCombinedText(
            BuildRunnerCombinedText(record.GetArticleId(), record.GetAccessoryText(), record.GetSecondAccessoryId()));
    if (fAttach) {
        if (fList)
            fList->RefreshDrawerRunner(record);
        AddRecord(node, record);
    }
    return mark;
}

// Reads a connector of the drawer box. Unlike the other readers it also writes values straight to
// the node, and it does so even when fAttach is off.
FrontFileParser::Mark FrontFileParser::ReadDrawerBoxFitting(FrontNode* node)
{
    FittingRecord record;
    record.SetComponentId(node->GetId());
    record.SetFittingKind(16);
    const char side = FirstLetter();
    record.SetSide(side);
    NextToken();
    // Side 'f' selects one component code; every other letter falls to the second.
    record.SetComponentCode(side == 'f' ? kCodeDRVV : kCodeDRVH);
    record.SetArticleId(Txt());
    NextToken();
    record.SetQuantity(Int16Of(Raw()));
    NextToken();
    Mark mark = GetMark();
    NextToken();
    if (Is(S::kBba)) {
        NextToken();
        record.SetPositionsText(Txt(), true);
        mark = GetMark();
        NextToken();
    }
    record.SetSideDrillDepth(Raw());
    NextToken();
    record.SetEndDrillDepth(Raw());
    NextToken();
    if (IsNumber()) {
        const double a = Raw();
        // The sign carries the side code and the size is stored without it: -12 gives 'a' and 12,
        // while 12 or 0 gives 'i'. The second number follows the same rule and also sets the
        // record's side offset.
        node->SetRunnerSideCode(1, a < 0 ? 'a' : 'i');
        node->SetRunnerValue(1, std::fabs(a));
        mark = GetMark();
        NextToken();
        const double b = Raw();
        node->SetRunnerSideCode(2, b < 0 ? 'a' : 'i');
        node->SetRunnerValue(2, std::fabs(b));
        record.SetSideOffset(std::fabs(b));
        NextToken();
    }
    if (fAttach) {
        if (fList)
            fList->RefreshConnectorFitting(record);
        AddRecord(node, record);
    }
    return mark;
}
