#pragma once
// The part record of a handle symbol: a cutting-list record ("FRCL" object holding "CTLI") on one object
// somewhere in the symbol's definition. Its part type says what the handle is: 1003 a handle, 1022 a
// handle strip, whose profiles are extruded along the front instead of placing the symbol.

#include <array>
#include <cstdint>
#include <ostream>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CuttingListInfo;

constexpr int16_t kHandlePartType = 1003;
constexpr int16_t kHandleStripPartType = 1022;
// Class entries of handles and handle strips.
constexpr int32_t kEntryHandles = 69;
constexpr int32_t kEntryHandleStrips = 70;

// Searches the object (a symbol instance through its definition), then depth first its members; the walk
// ends at a member that carries a cabinet unit. The first record found ends the search: true when it is
// a handle's. The record found (of any part type) is read into `record` when one is given.
bool FindHandlePartRecord(MCObjectHandle object, CuttingListInfo* record);
// The handle reader of the symbol trees: true when the symbol holds a handle's record, with its part type
// and length.
bool ReadHandleSymbolForTree(MCObjectHandle symbol, int16_t& partType, double& length);
// Whether the named symbol holds a handle strip's record; its article number then goes to `article`.
bool IsHandleStripSymbol(const TXString& name, TXString& article);
// Rewrites every part record in the object and its members (units included) as a fresh handle record
// of the same article, material and remark; strips stay strips, anything else becomes a handle. Answers
// the number of records rewritten.
int NormaliseHandleRecords(MCObjectHandle object);

// A maintenance tool over the handle symbols of a document: it lists, converts or moves their records,
// writing a tab-separated report line (CR LF) for what needs looking at. Nothing starts it yet.
class HandleRecordReport {
public:
    static constexpr int kCapacity = 2048;

    void ResetCollection();
    // Entry i of the array the switch selects; 0 outside its count.
    int32_t GetItem(int i) const;
    void SetSwitch(bool second) { fSwitch = second ? 1 : 0; }
    int ConvertHandleRecords(MCObjectHandle object, std::ostream& report, const TXString& symbolName);
    int ListHandleRecords(MCObjectHandle object, std::ostream& report, const TXString& symbolName);
    void ReportMissingRecord(MCObjectHandle object, std::ostream& report, const TXString& symbolName);
    void SetRecordWritten(bool flag) { fRecordWritten = flag ? 1 : 0; }
    bool IsRecordWritten() const { return fRecordWritten != 0; }
    int MoveHandleRecords(MCObjectHandle object, std::ostream& report, const TXString& symbolName);
    void SetTargetContainer(MCObjectHandle container) { fTarget = container; }

private:
    std::array<std::array<int32_t, kCapacity>, 3> fItems{};
    int32_t fCounts[2] = {};
    int32_t fSwitch = 0;
    int32_t fFurtherCounts[4] = {};
    uint8_t fRecordWritten = 0;
    MCObjectHandle fTarget = nullptr;
};
