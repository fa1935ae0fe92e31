/*
 * Turns front code into a tree of FrontNode objects and fitting records. Parse reads into a
 * scratch copy of the root: ReadNodeBody takes one section after another, ReadChildHeader creates
 * a child, and ReadChildTail calls ReadNodeBody again for a nested body. The methods share the
 * current token, fToken, so each relies on where the one before stopped; a method that looked one
 * token too far goes back with UnreadTo. Errors are not thrown but set fError, which callers test.
 * Root and fitting list are changed only after the whole text was read without error.
 */
#include "fronts/division/FrontFileParser.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/text/MillimetreText.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "core/settings/HostDocumentUnits.h"
#include "model/unit/FittingList.h"
#include "formula/GenericScanner.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "fronts/division/FrontSymbolTable.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"

namespace {
using S = FrontSymbolTable;
// Shown for every failed read, with a second message beside it when the cause was too many
// children.
constexpr int16_t kCorruptCodeMessage = 18169;
}  // namespace

FrontFileParser::FrontFileParser(const char* text, FittingList* list, CabinetUnit* unit) : fList(list), fUnit(unit)
{
    // A null text is read like an empty one.
    const size_t length = text ? std::strlen(text) : 0;
    // The copy ends in 257 zeros, so it is terminated and a look a little past its end still finds
    // zeros. Marks point into this buffer, which therefore must not be resized while one is in
    // use.
    fText.assign(length + 257, '\0');
    if (text)
        std::memcpy(fText.data(), text, length);
    // Reset creates the scanner, so it has to come before SetText.
    Reset();
    fScanner->SetText(fText.data(), GetSymbolTable());
}

FrontFileParser::~FrontFileParser() = default;

// Drops the symbol table and puts a new scanner in place, which has no text yet: SetText must
// follow before a token is read.
void FrontFileParser::Reset()
{
    fToken = 0;
    fTable.reset();
    fMode = 0;
    fMaxId = 0;
    fScanner = std::make_unique<GenericScanner>();
    fScanner->SetStringCode(S::kString);
    fScanner->SetNumberCode(S::kNumber);
    fScanner->SetEndCode(S::kEnd);
    fScanner->SetFrontCodeRules(true);
}

// The caller owns the result; GetSymbolTable puts it into fTable at once.
FrontSymbolTable* FrontFileParser::CreateSymbolTable() { return new FrontSymbolTable; }

// Built on the first request and kept until Reset. Sorting comes after filling, so that the
// scanner is handed the finished table.
FrontSymbolTable* FrontFileParser::GetSymbolTable()
{
    if (!fTable) {
        fTable.reset(CreateSymbolTable());
        fTable->Fill();
        fTable->Sort();
    }
    return fTable.get();
}

int16_t FrontFileParser::NextToken()
{
    // Taken before the scanner moves, so it marks where the reading of the current token began.
    fTokenStart = fScanner->GetPosition();
    fToken = fScanner->NextToken();
    return fToken;
}

bool FrontFileParser::IsNumber() const { return fToken == S::kNumber; }
bool FrontFileParser::IsString() const { return fToken == S::kString; }
// A range test: it holds as long as the position words have consecutive codes from kLinks to
// kAussen.
bool FrontFileParser::IsPositionWord() const { return fToken >= S::kLinks && fToken <= S::kAussen; }
// The bare number, for ids and counts. Lengths go through Mm, which converts the token's text to
// document units.
double FrontFileParser::Raw() const { return fScanner->NumberValue(); }
double FrontFileParser::Mm() const { return MillimetreTextToDocumentUnits(fScanner->NumberText()); }
TXString FrontFileParser::Txt() const { return fScanner->TokenText(); }
TXString FrontFileParser::TxtM() const { return fScanner->TokenTextConverted(); }
// 0 when the token has no text.
char FrontFileParser::FirstLetter() const
{
    const std::string& t = fScanner->TokenText().bytes();
    return t.empty() ? 0 : t[0];
}
FrontFileParser::Mark FrontFileParser::GetMark() const { return fScanner->GetPosition(); }
// Moves the scanner but not fToken, which keeps its old value until the next NextToken. A null
// mark leaves the position alone.
void FrontFileParser::UnreadTo(Mark mark)
{
    if (mark)
        fScanner->SetPosition(mark);
}

namespace {

// Casting a double outside the target's range is undefined, so it is clamped first: 40000 gives
// 32767 and 2.9 gives 2. The negated comparison also catches NaN, which ends at the lower bound.
int16_t Int16Of(double v)
{
    if (!(v > -32768.0))
        return -32768;
    if (v > 32767.0)
        return 32767;
    return int16_t(v);
}

// The same clamping for ids and other 32-bit numbers from the code.
int32_t Int32Of(double v)
{
    if (!(v > -2147483648.0))
        return INT32_MIN;
    if (v > 2147483647.0)
        return INT32_MAX;
    return int32_t(v);
}

ConstructionGroupRef MakeGroup(int32_t id, const TXString& name)
{
    ConstructionGroupRef g;
    g.SetId(id);
    // The name counts only for the user-named id; with any other id it is dropped.
    if (id == ConstructionGroupRef::kUserNamed)
        g.SetName(name);
    return g;
}

}  // namespace

// ---- entry ----

int32_t FrontFileParser::Parse(FrontNode* root, bool storedFeetAndInch, double storedScale, int32_t mode,
                               bool renumber, bool attachFittings, bool faceFrameAllowed)
{
    // Clears what an earlier read left behind. fMaxId is not among it, so new ids go on from the
    // highest one known.
    fError = false;
    fTooManyChildren = false;
    fErrorPosition = -1;
    fStoredFeetAndInch = storedFeetAndInch;
    fStoredScale = storedScale;
    fMode = mode;
    fRenumber = renumber;
    fAttach = attachFittings;
    fFaceFrameAllowed = faceFrameAllowed;
    fNodeCount = 0;
    fPending.clear();
    fDoorNode = fDrawerNode = nullptr;
    if (!root)
        return 0;
    fUsedIds.clear();
    // Collects the ids of the whole tree and not just those below this node, so an id given here
    // cannot repeat one in another branch.
    root->GetRoot()->WalkTree([](FrontNode* n, void* ids) { static_cast<std::unordered_set<int32_t>*>(ids)->insert(n->GetId()); },
                              &fUsedIds);
    // Kept so that a failed read can give back the ids it used up.
    const int32_t highestBefore = fMaxId;
    // The scratch root is the root's record without its children; its parent lets the divider values of
    // the ancestors be found.
    auto scratch = std::make_unique<FrontNode>(*root);
    scratch->Detach();
    scratch->SetParent(root->GetParent());

    fScanner->Advance();
    // The body fetches its first token itself, so none is read here.
    ReadNodeBody(scratch.get(), 0);
    // The children read go after those the node has.
    if (!fError && root->GetChildCount() + scratch->GetChildCount() > FrontNode::kMaxChildren)
        TooManyChildren();

    if (fError) {
        if (fTooManyChildren)
            ShowInformMessagePair(kCorruptCodeMessage, kMsgFrontTooManyChildren);
        else
            ShowInformMessage(kCorruptCodeMessage);
        // Keeps the rejected code in the log folder. If the file cannot be opened, the read fails
        // in the same way, only without the copy.
        if (ReplacementFile file(GetLogsFilePath("LWFrontError.txt")); file.IsOpen()) {
            file.Write(fText.data(), int32_t(std::strlen(fText.data())));
            file.Commit();
        }
        fMaxId = highestBefore;
        fNodeCount = 0;
        fPending.clear();
        return 0;
    }

    // Everything was read: the node takes the record and the children, the list the records.
    root->TakeRecordFrom(*scratch);
    if (FrontNode* first = scratch->GetFirstChild()) {
        int16_t moved = 0;
        for (FrontNode* c = first; c; c = c->GetNextSibling()) {
            // Each child still names the scratch root as its parent and has to be moved over
            // before that goes away.
            c->SetParent(root);
            ++moved;
        }
        // The new children are already chained to each other, so linking the first of them behind
        // the root's last child brings in the whole row.
        if (FrontNode* last = root->GetLastChild())
            last->SetNextSibling(first);
        else
            root->SetFirstChild(first);
        root->SetChildCount(int16_t(root->GetChildCount() + moved));
        // The scratch root is destroyed on return and must not hold on to children that now belong
        // to the root.
        scratch->SetFirstChild(nullptr);
        scratch->SetChildCount(0);
    }
    // Records and remembered nodes may refer to the scratch root, which does not outlive this
    // call, so they are pointed to the real one.
    auto real = [&](FrontNode* n) { return n == scratch.get() ? root : n; };
    // Has to run before the records go to the list, since it changes them in fPending.
    GivePlatesTheirHingesCupDistance();
    if (fList) {
        std::vector<FittingList::NodeRecord> records;
        records.reserve(fPending.size());
        // The list is handed pointers into fPending, so fPending must stay unchanged until
        // AddCheckedAll has returned.
        for (const Pending& p : fPending)
            records.push_back({real(p.node), &p.record});
        fList->AddCheckedAll(records);
    }
    fPending.clear();
    if (RezevaVozazezOdoziderezi* env = RezevaVozazezOdoziderezi::Instance()) {
        if (fDoorNode)
            env->SetDoorSourceNode(real(fDoorNode));
        if (fDrawerNode)
            env->SetFrontSourceNode(real(fDrawerNode));
    }
    // Mirroring comes last, when the children are in the tree and their fittings in the list that
    // is passed along.
    if (fMode == 2)
        root->MirrorVerticalDivisions(fList);
    // Counts the children created at all depths. 0 can mean a failed read or a code without
    // children.
    return fNodeCount;
}

void FrontFileParser::GivePlatesTheirHingesCupDistance()
{
    // Front code carries no cup distance; the hinge read with the plate has it from the catalogue. A plate
    // without one would filter the hinge dialog's list down to nothing.
    for (Pending& p : fPending) {
        FittingRecord& plate = p.record;
        // Only plates, kind 9, that have no distance yet; one already set is kept.
        if (plate.GetComponentCode() != kCodeDOOR || plate.GetFittingKind() != 9 || plate.GetD27() != 0)
            continue;
        const FittingRecord* hinge = nullptr;
        // Looks among the records just read for a hinge, kind 2, on the same node with the same
        // component id. With several matches the last one is taken.
        for (const Pending& q : fPending)
            if (q.node == p.node && q.record.GetComponentCode() == kCodeDOOR && q.record.GetFittingKind() == 2 &&
                q.record.GetComponentId() == plate.GetComponentId())
                hinge = &q.record;
        // The list is asked only when this read brought no hinge. If it has none either, the plate
        // stays at 0.
        if (!hinge && fList)
            hinge = fList->Find(kCodeDOOR, plate.GetComponentId(), FittingList::kAnySide, 2);
        if (hinge)
            plate.SetD27(hinge->GetD27());
    }
}

// Uses the units the code was stored with, as given to Parse, so Parse has to set them before a
// size is read.
TXString FrontFileParser::ConvertSizeText(const TXString& text) const
{
    return ConvertStoredLengthText(text, fStoredFeetAndInch, fStoredScale);
}

void FrontFileParser::SyntaxError()
{
    // The first error wins, so the position and the log describe the place where reading went
    // wrong and not what followed from it.
    if (fError)
        return;
    // Taken before one more token is read for the log, as that moves the scanner on.
    const Mark after = GetMark();
    fErrorPosition = long(after - fText.data());
    const int16_t further = fScanner->NextToken();
    WriteErrorFiles(long(GetMark() - fText.data()), further, after);
    fError = true;
}

void FrontFileParser::TooManyChildren()
{
    if (fError)
        return;
    SyntaxError();
    // Set only if no error came before, so the message about too many children appears only when
    // that was the first cause.
    fTooManyChildren = true;
}

// Logs the position, the code of the next token, the text still ahead and then the whole code. A
// log that cannot be opened is passed over.
void FrontFileParser::WriteErrorFiles(long position, int16_t further, Mark afterToken) const
{
    ReplacementFile file(GetLogsFilePath("fa-code-debug.txt"));
    if (!file.IsOpen())
        return;
    char line[64];
    std::snprintf(line, sizeof line, "Fehler Pos %ld, Symbol %d: ", position, int(further));
    std::string text = line;
    text += afterToken ? afterToken : "";
    text += "\n\n\nCode:\n";
    text += fText.data();
    file.Write(text.data(), int32_t(text.size()));
    file.Commit();
}

// ---- node body ----

void FrontFileParser::ReadNodeBody(FrontNode* node, int depth)
{
    // Every nested body is a recursive call, so the limit keeps deeply nested code from using up
    // the stack.
    if (depth > kMaxDepth) {
        SyntaxError();
        return;
    }
    // The latest child read without a divider, waiting for the side value of the divider that
    // follows.
    FrontNode* firstChild = nullptr;
    FrontNode* last = node->GetLastChild();
    while (fToken != S::kEnd) {
        if (fError)
            return;
        NextToken();
        if (fToken == S::kEnd)
            break;
        switch (fToken) {
        case S::kH:
        case S::kV:
            // The dividers already read took their kind from the orientation: it cannot change after them.
            if (node->GetFirstChild()) {
                SyntaxError();
                return;
            }
            node->SetOrientation(fToken == S::kH ? 'H' : 'V');
            break;
        case S::kPercent:
        case S::kMm:
        case S::kGl:
        case S::kPr: {
            node->SetSizeUnit(fToken == S::kPercent ? '%' : fToken == S::kMm ? 'm' : fToken == S::kGl ? 'g' : 'p');
            NextToken();
            // Defaults for a size without a basis word; without this reset, the basis of an
            // earlier section would carry over.
            node->SetDimensionBasis('r');
            node->SetFrontDimensionFlag(false);
            if (Is(S::kLm) || Is(S::kRm) || Is(S::kLfm) || Is(S::kRfm) || Is(S::kFm)) {
                node->SetDimensionBasis(Is(S::kLm) || Is(S::kLfm) ? 'l' : 'r');
                const bool front = Is(S::kLfm) || Is(S::kRfm) || Is(S::kFm);
                node->SetFrontDimensionFlag(front);
                NextToken();
                if (front) {
                    for (int i = 0; IsNumber(); ++i) {
                        node->SetFrontGap(i, Mm());
                        NextToken();
                    }
                    // In a mirrored reading left and right change places, so the first two gaps
                    // are swapped.
                    if (Mirrored()) {
                        const double g0 = node->GetFrontGap(0);
                        node->SetFrontGap(0, node->GetFrontGap(1));
                        node->SetFrontGap(1, g0);
                    }
                }
            }
            FrontNode* child = ReadChildHeader(node, last);
            if (fError)
                return;
            // Null without an error means the code ended. The break leaves only the switch; the
            // loop then stops at the end token.
            if (!child)
                break;
            firstChild = child;
            ReadChildTail(node, child, false, depth);
            break;
        }
        case S::kB:
        case S::kColon:
        case S::kL:
        case S::kK:
        case S::kB2:
        case S::kE:
        case S::kD:
        case S::kFF:
        case S::kTR: {
            // Remembered because the divider's values are read before the child exists, and fToken
            // has moved on by then.
            int16_t word = fToken;
            NextToken();
            if (Is(S::kEnd))
                return;
            bool faceFrame = false;
            double faceFrameValues[3] = {};
            double tr[2] = {};
            if (word == S::kFF) {
                faceFrame = true;
                for (double& v : faceFrameValues) {
                    v = Mm();
                    NextToken();
                }
                // The three lengths stand in front of the real divider word, which takes the place
                // of FF here.
                word = fToken;
                NextToken();
            } else if (word == S::kTR) {
                for (double& v : tr) {
                    v = Mm();
                    NextToken();
                }
            }
            int32_t a = 0, b = 0, c = 0;
            double d = 32.0;
            if (Is(S::kBracketOpen)) {
                const Mark afterBracket = GetMark();
                NextToken();
                a = Int32Of(Raw());
                NextToken();
                if (Is(S::kBracketClose)) {
                    // A bracket with a single number is not the cluster's but holds the child's
                    // id. The scanner goes back to just after the bracket and fToken is set to it
                    // again, which is the state ReadChildHeader expects.
                    UnreadTo(afterBracket);
                    fToken = S::kBracketOpen;
                } else {
                    b = Int32Of(Raw());
                    NextToken();
                    c = Int32Of(Raw());
                    NextToken();
                    d = Mm();
                    NextToken();
                    // The call before moved from the value to the closing bracket, this one moves
                    // past it.
                    NextToken();
                }
            }
            Group group;
            if (Is(S::kLess))
                ReadGroup(group, true);
            double side = 0, thickness = 0, kindValue = 0, nValue = 0, endValue = 0;
            bool nFlag = false, gFlag = false;
            int32_t ends[4] = {};
            if (Is(S::kOpen)) {
                NextToken();
                if (IsNumber()) {
                    // A colon after the number means it is taken as it stands. Otherwise the
                    // largest side value among the node's dividers is the lower limit: 20 becomes
                    // 35 if one has 35.
                    side = Mm();
                    NextToken();
                    if (Is(S::kColon))
                        NextToken();
                    else
                        side = std::max(side, node->GetLargestDividerSideValue());
                }
                if (!Is(S::kClose)) {
                    if (!IsNumber())
                        NextToken();
                    thickness = Mm();
                    NextToken();
                    if (IsNumber()) {
                        kindValue = Mm();
                        NextToken();
                    }
                    if (Is(S::kUnknown)) {
                        // N is no word of the symbol table and arrives as an unknown token, so its
                        // text has to be compared.
                        nFlag = Txt().bytes() == "N";
                        NextToken();
                        if (nFlag && IsNumber()) {
                            nValue = Mm();
                            NextToken();
                        }
                    }
                    if (Is(S::kUnknown) || Is(S::kS)) {
                        gFlag = Txt().bytes() == "G";
                        NextToken();
                    }
                    if (Is(S::kRW) || Is(S::kRWT) || Is(S::kRWD))
                        NextToken();
                    // The four ends have a fixed order. A token that does not fit a place is left
                    // for the next one and the place stays 0. kAbB fits only the second and
                    // fourth: standing first, it is passed over at place 0 and gives ends[1] = 4.
                    for (int i = 0; i < 4; ++i) {
                        const bool withB = i == 1 || i == 3;
                        int32_t kind = -1;
                        switch (fToken) {
                        case S::kAbS: kind = 0; break;
                        case S::kAbD: kind = 1; break;
                        case S::kAbGl: kind = 2; break;
                        case S::kAbGr: kind = 3; break;
                        case S::kAbB: kind = withB ? 4 : -1; break;
                        default: break;
                        }
                        if (kind < 0)
                            continue;
                        ends[i] = kind;
                        NextToken();
                    }
                    if (IsNumber()) {
                        endValue = Mm();
                        NextToken();
                    }
                }
                NextToken();
            }
            if (Is(S::kEnd))
                return;
            FrontNode* child = ReadChildHeader(node, last);
            if (fError)
                return;
            if (!child)
                break;
            child->SetDividerPartKind(MakeGroup(group.id, group.name));
            child->SetDividerEndValue(endValue);
            child->SetGFlag(gFlag);
            for (int i = 0; i < 4; ++i)
                child->SetAbschlussKind(i + 1, ends[i]);
            // The flag from the code counts only if the caller of Parse allowed face frames; the
            // three values are stored either way.
            child->SetFaceFrameFlag(faceFrame ? fFaceFrameAllowed : false);
            for (int i = 0; i < 3; ++i)
                child->SetFaceFrameValue(i + 1, faceFrameValues[i]);
            child->SetClusterFlag(a != 0);
            child->SetClusterStepsAbove(Int16Of(b));
            child->SetClusterStepsBelow(Int16Of(c));
            child->SetClusterValue(d);
            if (word == S::kB || word == S::kL || word == S::kK || word == S::kB2 || word == S::kE ||
                word == S::kD || word == S::kTR) {
                char letter = 'F';
                // A vertical node gives 'M' whatever the word. This is why the orientation may not
                // change once a child has been read.
                if (std::tolower(static_cast<unsigned char>(node->GetOrientation())) == 'v')
                    letter = 'M';
                else if (word == S::kK || word == S::kTR)
                    letter = 'K';
                else if (word == S::kE)
                    letter = 'E';
                else if (word == S::kD)
                    letter = 'D';
                child->SetTRFlag(word == S::kTR);
                if (word == S::kTR) {
                    child->SetTRValue(1, tr[0]);
                    child->SetTRValue(2, tr[1]);
                }
                child->SetDivider(letter, side, thickness, kindValue);
                child->SetPaired(word == S::kB2);
                if (word == S::kL) {
                    // For this word the value belongs to the L divider. SetDivider has just stored
                    // it as the kind value too, so that is cleared afterwards.
                    child->SetLDivider(true, kindValue);
                    child->SetKindValue(0);
                }
                child->SetNFlag(nFlag);
                // N without a value, or with one near 0, takes the depth that remains. With depth
                // 560, back allowance 20, side 30 and kind value 0 it is 510. Without a cabinet
                // unit the value stays as read.
                if (nFlag && std::fabs(nValue) < 0.1 && fUnit) {
                    nValue = fUnit->GetDepth() - (fUnit->HasBack() ? fUnit->GetBackDepthAllowance() : 0.0) - side -
                             kindValue;
                }
                child->SetNValue(nValue);
                if (firstChild) {
                    // Hands the divider's side value to the waiting child and those after it. It
                    // stops at the divider itself, or earlier at an id that is not below the
                    // divider's.
                    for (FrontNode* n = firstChild; n && n != child && n->GetId() < child->GetId();
                         n = n->GetNextSibling())
                        n->SetDividerSideValue(side);
                    firstChild = nullptr;
                }
            } else {
                child->SetDivider(' ', 0, 0, 0);
            }
            // Must follow SetDivider, because the defaults made there are half the child's
            // thickness.
            ReadChildTail(node, child, true, depth);
            break;
        }
        case S::kS:
        case S::kS3S:
        case S::kS3G:
        case S::kS4S:
        case S::kS4G:
            fElement = &node->GetDrawer();
            // The node may hold a copied record, so the old handle name is cleared before the
            // code's own handles are read.
            fElement->SetHandleName("");
            ReadDrawer(node);
            ReadHandles(node);
            break;
        case S::kT:
        case S::kTO:
        case S::kTP:
        case S::kT3:
            fElement = &node->GetDoor();
            fElement->SetHandleName("");
            ReadDoorOrBlindFront(node, fElement);
            ReadHandles(node);
            break;
        case S::kFBO:
        case S::kFBP:
        case S::kFB:
            fElement = &node->GetBlindFront();
            fElement->SetHandleName("");
            ReadDoorOrBlindFront(node, fElement);
            ReadHandles(node);
            break;
        // The reader returns the place where its part ended. Going back there lets the loop fetch
        // the next section's first token again.
        case S::kFSYM: UnreadTo(ReadSymbolInfo(node)); break;
        case S::kBT: UnreadTo(ReadNodeFitting(node)); break;
        case S::kClose: return;
        default: SyntaxError(); return;
        }
    }
}

int32_t FrontFileParser::TakeNodeId(int32_t idRead, bool hadId)
{
    // An id written as 0 switches this and all later children of the read to new ids. A missing id
    // comes in as -1 and gets a new one for this child alone.
    if (hadId && idRead == 0)
        fRenumber = true;
    int32_t id = idRead;
    // A missing, negative, repeated or second-leaf id would break the ids the records refer to.
    if (fRenumber || id < 0 || id >= kSecondLeafIdOffset || fUsedIds.count(id)) {
        // Starts above the highest id known and skips those in use: with 12 as the highest and 13
        // taken, the result is 14.
        id = fMaxId < 0 ? 1 : fMaxId + 1;
        while (fUsedIds.count(id))
            ++id;
    }
    fUsedIds.insert(id);
    UpdateMaxId(id);
    return id;
}

// Expects the current token to be the first one after the section word. The optional parts are
// recognised only in the order tested here. Null means either the end of the code or an error, and
// fError tells which.
FrontNode* FrontFileParser::ReadChildHeader(FrontNode* node, FrontNode*& last)
{
    int32_t id = -1;
    bool hadId = false;
    TXString name;
    double akv = 0, akh = 0;
    bool element = true, rwnf = true, kbo = true, kbu = true, sock = true, lr = true;
    int32_t mode = 0;
    if (Is(S::kRW) || Is(S::kRW0) || Is(S::kRWNF)) {
        // RW gives element alone, RWNF rwnf alone and RW0 neither. If none of the three words is
        // there, both stay true.
        element = Is(S::kRW);
        rwnf = Is(S::kRWNF);
        NextToken();
    }
    if (Is(S::kRW) || Is(S::kRWT) || Is(S::kRWD)) {
        mode = Is(S::kRWT) ? 1 : Is(S::kRWD) ? 2 : 0;
        NextToken();
    }
    if (Is(S::kAKV)) {
        NextToken();
        akv = Mm();
        NextToken();
    }
    if (Is(S::kAKH)) {
        NextToken();
        akh = Mm();
        NextToken();
    }
    if (Is(S::kKBO1) || Is(S::kKBO0)) {
        kbo = Is(S::kKBO1);
        NextToken();
    }
    if (Is(S::kKBU1) || Is(S::kKBU0)) {
        kbu = Is(S::kKBU1);
        NextToken();
    }
    if (Is(S::kSOCK1) || Is(S::kSOCK0)) {
        sock = Is(S::kSOCK1);
        NextToken();
    }
    if (Is(S::kLR1) || Is(S::kLR0)) {
        lr = Is(S::kLR1);
        NextToken();
    }
    // Id and name may each be missing. The last NextToken in the block moves past the closing
    // bracket.
    if (Is(S::kBracketOpen)) {
        NextToken();
        if (IsNumber()) {
            id = Int32Of(Raw());
            hadId = true;
            NextToken();
        }
        if (IsString()) {
            name = Txt();
            NextToken();
        }
        NextToken();
    }
    if (Is(S::kEnd))
        return nullptr;
    std::string size = Txt().bytes();
    // The number's text holds no sign.
    if (IsNumber() && Raw() < 0 && (size.empty() || size[0] != '-'))
        size.insert(size.begin(), '-');
    if (size.empty()) {
        SyntaxError();
        return nullptr;
    }
    const TXString converted = ConvertSizeText(TXString(size));
    // Tested before the child is created, so the limit gets its own message and not that of a
    // plain syntax error.
    if (node->GetChildCount() >= FrontNode::kMaxChildren) {
        TooManyChildren();
        return nullptr;
    }
    // If the conversion yields nothing, the size is kept as it was written.
    FrontNode* child = node->AddChildAfter(last, converted.IsEmpty() ? size.c_str() : converted.c_str());
    if (!child) {
        SyntaxError();
        return nullptr;
    }
    // Passed by reference, so the caller's next child is added behind this one.
    last = child;
    ++fNodeCount;
    // Keeps the id as the code had it, -1 if none, beside the one really given on the next line,
    // which may differ.
    child->SetCodeId(id);
    child->SetId(TakeNodeId(id, hadId));
    child->SetName(name);
    child->SetMode(mode);
    child->SetElementFlag(element);
    child->SetRWNFFlag(rwnf);
    child->SetKBOFlag(kbo);
    child->SetKBUFlag(kbu);
    child->SetSOCKFlag(sock);
    child->SetLRFlag(lr);
    child->SetAKV(akv);
    child->SetAKH(akh);
    return child;
}

void FrontFileParser::ReadChildTail(FrontNode* node, FrontNode* child, bool dividerDefaults, int depth)
{
    // Where the scanner returns to if nothing more belongs to this child. It moves forward with
    // each part that is read.
    Mark mark = GetMark();
    if (!Is(S::kBT))
        NextToken();
    while (Is(S::kBT) && !fError)
        mark = ReadNodeFitting(child);
    if (dividerDefaults) {
        const bool vertical = node->GetOrientation() == 'V';
        for (int i = 0; i < 7; ++i) {
            // Half the thickness is the starting value for all seven places: a divider of 18 gives
            // 9. The bracket below replaces as many as it names.
            child->SetDivisionValue(i, child->GetThickness() / 2);
            child->SetDivisionCode(i, vertical ? 'r' : 'u');
        }
    }
    if (Is(S::kBracketOpen)) {
        NextToken();
        // Pairs of a length and a letter, seven at most. It stops early at the closing bracket or
        // at the end of the code, so a short list leaves the remaining defaults.
        for (int i = 0; i < 7 && !Is(S::kBracketClose) && !Is(S::kEnd); ++i) {
            child->SetDivisionValue(i, Mm());
            NextToken();
            child->SetDivisionCode(i, static_cast<unsigned char>(FirstLetter()));
            NextToken();
        }
        mark = GetMark();
        NextToken();
    }
    // A nested body reads on to its own closing token, so there is nothing to put back. Without
    // one, the token looked at belongs to the next section and is returned.
    if (Is(S::kOpen))
        ReadNodeBody(child, depth + 1);
    else
        UnreadTo(mark);
}

// Called with the opening token current, and leaves the token after the closing one. A number is
// an id, a string makes the group user-named, and with neither the group keeps what the caller
// set.
void FrontFileParser::ReadGroup(Group& group, bool skipSecondString)
{
    NextToken();
    if (IsNumber()) {
        group.id = Int32Of(Raw());
        NextToken();
    } else if (IsString()) {
        group.id = ConstructionGroupRef::kUserNamed;
        group.name = Txt();
        NextToken();
        if (skipSecondString && IsString())
            NextToken();
    }
    NextToken();
}
