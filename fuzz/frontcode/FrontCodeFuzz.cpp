// Any bytes as front code, read into a fresh unit (fittings attached, as written and mirrored with its
// fittings), then written and read again: a refused code adds nothing; a read tree has matching child
// counts and unique ids, and its code reads back to the same code.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_set>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontFileParser.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"

namespace {

struct TreeCheck {
    std::unordered_set<int32_t> ids;
    bool ok = true;
};

void CheckNode(FrontNode* node, void* context)
{
    auto* check = static_cast<TreeCheck*>(context);
    int32_t children = 0;
    for (FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling()) {
        ++children;
        check->ok = check->ok && c->GetParent() == node;
    }
    check->ok = check->ok && children == node->GetChildCount() && children <= FrontNode::kMaxChildren;
    check->ok = check->ok && check->ids.insert(node->GetId()).second;
}

// Reads the code under a new root of the unit; the code written from the tree, or none after a refusal.
bool ReadAndWrite(const std::string& code, int32_t mode, std::string& written, int16_t& records)
{
    CabinetUnit unit;
    FittingList& list = unit.GetFittings()->GetList();
    FrontNode root;
    root.SetId(0);
    FrontFileParser parser(code.c_str(), &list, &unit);
    const int32_t nodes = parser.Parse(&root, false, 1.0, mode, false, true, false);
    if (parser.HadError()) {
        LW_FUZZ_CHECK(nodes == 0);
        LW_FUZZ_CHECK(root.GetFirstChild() == nullptr && root.GetChildCount() == 0);
        LW_FUZZ_CHECK(list.GetCount() == 0);
        LW_FUZZ_CHECK(parser.GetMaxId() == 0);
        LW_FUZZ_CHECK(parser.GetErrorPosition() >= 0);
        return false;
    }
    TreeCheck check;
    root.WalkTree(CheckNode, &check);
    LW_FUZZ_CHECK(check.ok);
    TXString text;
    root.WriteFrontCode(text, &unit);
    written = text.bytes();
    records = list.GetCount();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    lwfuzz::EmptyDrawing();
    const std::string code(reinterpret_cast<const char*>(data), size);
    for (int32_t mode : {0, 2}) {
        std::string first, second;
        int16_t firstRecords = 0, secondRecords = 0;
        if (!ReadAndWrite(code, mode, first, firstRecords))
            continue;
        // What the writer writes is read back, whole, to the same code and the same records.
        const bool readBack = ReadAndWrite(first, 0, second, secondRecords);
        if (!readBack)
            std::fprintf(stderr, "REFUSED<%s>\n", first.c_str());
        LW_FUZZ_CHECK(readBack);
        if (second != first)
            std::fprintf(stderr, "FIRST<%s>\nSECOND<%s>\n", first.c_str(), second.c_str());
        LW_FUZZ_CHECK(second == first);
        // A record of a kind its group does not write (a runner in a node body) is read but not written:
        // the second reading never has more.
        LW_FUZZ_CHECK(secondRecords <= firstRecords);
    }
    return 0;
}
