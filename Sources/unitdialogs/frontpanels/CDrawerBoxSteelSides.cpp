// The Box page's drawer without a runner of its kind: on steel sides (runner kind Z) the runner stands for the
// box's sides, so a drawer without one would be built of its front piece, back and bottom only; on any other
// kind the box would run on nothing.

#include <cctype>

#include "core/text/ResourceStrings.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "unitdialogs/frontpanels/CDrawerBoxTab.h"
#include "unitdialogs/frontpanels/CDrawerDialog.h"

namespace {

constexpr int16_t kMsgNoSteelSideRunner = 18358, kMsgNoSteelSideRunnerAdvice = 18359;
constexpr int16_t kMsgNoGrooveRunner = 18310, kMsgNoGrooveRunnerAdvice = 18311;
constexpr int16_t kMsgNoRunner = 18463, kMsgNoRunnerAdvice = 18464;

}  // namespace

DrawerRunnerRefusal DrawerRunnerRefusalOf(char kind)
{
    switch (std::toupper(static_cast<unsigned char>(kind))) {
    case 'Z': return {kMsgNoSteelSideRunner, kMsgNoSteelSideRunnerAdvice};
    case 'N': return {kMsgNoGrooveRunner, kMsgNoGrooveRunnerAdvice};
    default: return {kMsgNoRunner, kMsgNoRunnerAdvice};
    }
}

bool CDrawerBoxTab::RunnerMissing(bool steelSides)
{
    if ((fRunnerKind == 'Z') != steelSides || (fDialog && fDialog->IsBoxBoughtInWithRunner()) ||
        FrontAufteilungModel::RunnerFitsKind(GetRunnerRecord(), fRunnerKind))
        return false;
    const DrawerRunnerRefusal refusal = DrawerRunnerRefusalOf(fRunnerKind);
    const int focus = fRunnerKind == 'Z' ? kChooseZ : fRunnerKind == 'N' ? kKindN : fRunnerKind == 'U' ? kChooseU : kChooseS;
    return Fail(GetMessageString(refusal.text), GetMessageString(refusal.advice), focus);
}
