// Any text as the positions text of a fitting record. The first byte chooses the document (millimetres or
// feet and inches), the quantity and the kind; the rest is the text. The length filter, the positions
// along an edge, the spacings, the adaptation to another quantity and the display conversions never read
// past the text and keep their counts in bounds; so does the layout of positions along a length.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/FuzzCheck.h"
#include "hostobjects/records/FittingRecord.h"
#include "hostobjects/records/PositionsTexts.h"
#include "host/HeadlessHost.h"

namespace {

HeadlessHost& TheHost()
{
    // Never destroyed: the host stays installed until the process ends.
    static HeadlessHost* host = [] {
        auto* h = new HeadlessHost;
        InstallHost(h);
        return h;
    }();
    return *host;
}

void Document(bool feetAndInch)
{
    DocumentUnits& units = TheHost().units().units;
    units.style = feetAndInch ? 2 : 0;
    units.unitMark = feetAndInch ? "\"" : "mm";
    units.unitsPerInch = feetAndInch ? 1 : 25.4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Document((data[0] & 1) != 0);
    const int16_t quantity = int16_t((data[0] >> 1) & 15);
    const int16_t kind = (data[0] & 0x20) ? 3 : 2;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    TXString filtered(text);
    const int entries = FilterPositionsByLength(filtered, 600);
    LW_FUZZ_CHECK(entries >= 0 && size_t(entries) <= filtered.GetLength() + 1);

    FittingRecord record;
    record.SetFittingKind(kind);
    record.SetQuantity(quantity);
    record.SetD5(100);
    record.SetD4(90);
    record.SetPositionsText(TXString(text));
    LW_FUZZ_CHECK(record.GetPositionsText().GetLength() <= kMaxPositionsTextLength);

    std::vector<double> values;
    int count = quantity;
    if (record.ComputePositions(values, 0, 1000, (data[0] & 0x40) != 0, &count, 500) == 0)
        LW_FUZZ_CHECK(count >= 0 && values.size() == size_t(count));
    const int spacings = record.GetPositionSpacings(values);
    LW_FUZZ_CHECK(spacings < 0 || values.size() >= size_t(spacings));
    record.GetFirstPosition();
    record.GetLastPosition(700);

    record.SetPositionsText(TXString(text));
    record.SetQuantity(int16_t(quantity + 2));
    record.AdaptPositionsToQuantity(quantity);
    record.SetQuantity(0);
    record.AdaptPositionsToQuantity(quantity + 2);
    LW_FUZZ_CHECK(record.GetPositionsText().GetLength() <= kMaxPositionsTextLength);

    // The connectors' layout along a cut: as many positions as asked (or entries), or none.
    std::vector<double> along;
    if (LayoutPositionsAlongLength(along, TXString(text), 600, 80, 520, quantity))
        LW_FUZZ_CHECK(!along.empty() && along.size() <= std::max<size_t>(size_t(quantity), text.size() + 1));
    else
        LW_FUZZ_CHECK(along.empty());

    const TXString shown = PositionsToDisplay(TXString(text));
    PositionsFromDisplay(shown);
    PositionsFromDisplay(TXString(text));
    DefaultPositionsForDisplay(&record, quantity);
    return 0;
}
