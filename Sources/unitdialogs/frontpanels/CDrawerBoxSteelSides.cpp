// The Box page's drawer on steel sides (runner kind Z): its steel-side runner stands for the box's sides, so a
// drawer without one would be built of its front piece, back and bottom only.

#include <cctype>

#include "core/text/ResourceStrings.h"
#include "hostobjects/records/FittingRecord.h"
#include "unitdialogs/frontpanels/CDrawerBoxTab.h"

namespace {

constexpr int16_t kMsgNoSteelSideRunner = 18358, kMsgNoSteelSideRunnerAdvice = 18359;

}  // namespace

bool CDrawerBoxTab::SteelSideRunnerMissing()
{
    const FittingRecord* runner = GetRunnerRecord();
    // The catalogue marks a steel-side runner 'Z', an older one 'I' (ApplyRunnerKind).
    const char letter = runner ? char(std::toupper(static_cast<unsigned char>(runner->GetMountingLetter()))) : ' ';
    if (letter == 'Z' || letter == 'I')
        return false;
    return Fail(GetMessageString(kMsgNoSteelSideRunner), GetMessageString(kMsgNoSteelSideRunnerAdvice), kChooseZ);
}
