/*
 * Checks a face frame's sizes in a fixed order: first the member widths, then the thickness, then
 * whether the stiles and the rails leave an opening. The first size that fails fills the refusal
 * with its text, advice and part and ends the check. A frame that passes leaves the refusal as the
 * caller handed it in.
 */
#include "unitdialogs/main/FaceFrameSizes.h"

#include "core/text/ResourceStrings.h"
#include "ui/TGSDialog.h"

namespace {

enum : int16_t {
    kMsgNegativeMember = 18343, kMsgNegativeMemberAdvice = 18344, kMsgStilesFillWidth = 18345,
    kMsgRailsFillHeight = 18346, kMsgNoOpeningAdvice = 18347, kMsgNoThickness = 18348, kMsgNoThicknessAdvice = 18349,
};
enum : int { kTop, kBottom, kLeft, kRight };
// The member names of the messages, by part: "top rail" ... (strings 18350 to 18353).
constexpr int16_t kMsgMemberNames = 18350;

TXString Length(double value) { return TGSDialog::FormatLengthToRead(value); }

// A member that is not present counts as 0, so a negative width left in it is not refused.
double WidthOf(const FaceFrameSizes& frame, int part) { return frame.present[size_t(part)] ? frame.widths[size_t(part)] : 0; }

}  // namespace

bool FaceFrameUnbuildable(const FaceFrameSizes& frame, double unitWidth, double unitHeight, FaceFrameRefusal& refusal)
{
    for (int part = kTop; part <= kRight; ++part)
        if (WidthOf(frame, part) < 0) {
            refusal.text = TXString::Formatted(GetMessageString(kMsgNegativeMember).c_str(),
                                               GetMessageString(int16_t(kMsgMemberNames + part)).c_str(),
                                               Length(WidthOf(frame, part)).c_str());
            refusal.advice = GetMessageString(kMsgNegativeMemberAdvice);
            refusal.part = part;
            return true;
        }
    // Negated so that a thickness that is not a number is refused as well.
    if (!(frame.thickness > 0)) {
        refusal.text = TXString::Formatted(GetMessageString(kMsgNoThickness).c_str(), Length(frame.thickness).c_str());
        refusal.advice = GetMessageString(kMsgNoThicknessAdvice);
        refusal.part = -1;
        return true;
    }
    // The stiles across the unit's width, the rails up its height: each pair leaves an opening between them.
    const struct {
        int first, second;
        double extent;
        int16_t message;
    } pairs[] = {{kLeft, kRight, unitWidth, kMsgStilesFillWidth}, {kTop, kBottom, unitHeight, kMsgRailsFillHeight}};
    for (const auto& pair : pairs) {
        const double first = WidthOf(frame, pair.first), second = WidthOf(frame, pair.second);
        // Stiles of 40 and 60 on a unit 100 wide are refused, since 100 < 100 is false; at 101
        // they pass.
        if (!(pair.extent > 0) || first + second < pair.extent)
            continue;
        refusal.text = TXString::Formatted(GetMessageString(pair.message).c_str(), Length(first + second).c_str(),
                                           Length(pair.extent).c_str());
        refusal.advice = GetMessageString(kMsgNoOpeningAdvice);
        // On equal widths the left stile or the top rail is named.
        refusal.part = first >= second ? pair.first : pair.second;
        return true;
    }
    return false;
}
