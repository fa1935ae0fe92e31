#pragma once
// Reads front code (the text form of a front tree) into a node: its division into children with their
// dividers, the doors, drawers and blind fronts with their handles and locks, the symbols, and, when
// asked, the fitting records of the nodes for the unit's fitting list.
//
// A code with a syntax error builds nothing: the reading goes into a scratch node and pending records,
// which reach the node and the list only when the whole code was read.

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "hostobjects/records/FittingRecord.h"
#include "sdk/TXString.h"

class CabinetUnit;
class FittingList;
class FrontElement;
class FrontNode;
class FrontSymbolTable;
class GenericScanner;

class FrontFileParser {
public:
    // Nodes nested deeper than this are a syntax error.
    static constexpr int kMaxDepth = 100;

    // The text is copied; the list and the unit may be none and are not owned.
    FrontFileParser(const char* text, FittingList* list, CabinetUnit* unit);
    virtual ~FrontFileParser();
    FrontFileParser(const FrontFileParser&) = delete;
    FrontFileParser& operator=(const FrontFileParser&) = delete;

    virtual void Reset();
    virtual FrontSymbolTable* CreateSymbolTable();
    FrontSymbolTable* GetSymbolTable();
    int16_t NextToken();

    // Mode 0 reads as written, any other mode mirrored; mode 2 also mirrors the tree's fittings after a
    // reading that succeeded. Answers the number of nodes made; 0 after a syntax error, which changes
    // nothing of the node, the list or the highest id.
    int32_t Parse(FrontNode* root, bool storedFeetAndInch, double storedScale, int32_t mode, bool renumber,
                  bool attachFittings, bool faceFrameAllowed);
    int32_t GetMaxId() const { return fMaxId; }
    void UpdateMaxId(int32_t id)
    {
        if (id > fMaxId)
            fMaxId = id;
    }
    TXString ConvertSizeText(const TXString& text) const;

    bool HadError() const { return fError; }
    // Characters from the start of the text to just after the token that was refused; -1 without an error.
    long GetErrorPosition() const { return fErrorPosition; }

private:
    using Mark = const char*;
    struct Group {
        int32_t id = -1;
        TXString name;
    };
    struct Pending {
        FrontNode* node;
        FittingRecord record;
    };

    bool IsNumber() const;
    bool IsString() const;
    bool Is(int16_t code) const { return fToken == code; }
    bool IsPositionWord() const;
    double Raw() const;
    double Mm() const;
    TXString Txt() const;
    TXString TxtM() const;
    char FirstLetter() const;
    Mark GetMark() const;
    void UnreadTo(Mark mark);
    bool Mirrored() const { return fMode != 0; }

    void ReadNodeBody(FrontNode* node, int depth);
    // Appends the child after last, the node's last child, which then is the new child.
    FrontNode* ReadChildHeader(FrontNode* node, FrontNode*& last);
    void ReadChildTail(FrontNode* node, FrontNode* child, bool dividerDefaults, int depth);
    void ReadGroup(Group& group, bool skipSecondString);
    void SyntaxError();
    // A node given more than FrontNode::kMaxChildren children: a syntax error that names its reason.
    void TooManyChildren();

    void ReadDoorOrBlindFront(FrontNode* node, FrontElement* element);
    void ReadDrawer(FrontNode* node);
    void ReadDrawerBlockSB(FrontNode* node);
    void ReadDrawerBlockSR(FrontNode* node, bool sv);
    void ReadDrawerBlockSZ(FrontNode* node);
    void ReadDrawerBlockSF(FrontNode* node);
    Mark ReadChamferBlock(FrontNode* node);
    Mark ReadFrameBlock(int32_t& kind);

    void ReadHandles(FrontNode* node);
    Mark ReadLock(FrontNode* node, const TXString& article, bool mirroredLock);
    Mark ReadSymbolInfo(FrontNode* node);
    Mark ReadNodeFitting(FrontNode* node);
    Mark ReadDoorFitting(FrontNode* node);
    Mark ReadDrawerFitting(FrontNode* node);
    Mark ReadRunnerFitting(FrontNode* node);
    Mark ReadDrawerBoxFitting(FrontNode* node);
    void AddRecord(FrontNode* node, const FittingRecord& record);
    void GivePlatesTheirHingesCupDistance();
    int32_t TakeNodeId(int32_t idRead, bool hadId);
    void WriteErrorFiles(long position, int16_t further, Mark afterToken) const;

    int16_t fToken = 0;
    std::unique_ptr<GenericScanner> fScanner;
    std::unique_ptr<FrontSymbolTable> fTable;
    std::vector<char> fText;
    bool fError = false;
    bool fTooManyChildren = false;
    long fErrorPosition = -1;
    bool fRenumber = false;
    bool fAttach = false;
    bool fFaceFrameAllowed = false;
    int32_t fMode = 0;
    int32_t fMaxId = 0;
    int32_t fNodeCount = 0;
    FittingList* fList = nullptr;
    CabinetUnit* fUnit = nullptr;
    FrontElement* fElement = nullptr;
    bool fStoredFeetAndInch = false;
    double fStoredScale = 1;
    Mark fTokenStart = nullptr;
    std::vector<Pending> fPending;
    std::unordered_set<int32_t> fUsedIds;
    FrontNode* fDoorNode = nullptr;
    FrontNode* fDrawerNode = nullptr;
};
