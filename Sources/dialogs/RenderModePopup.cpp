/*
 * Registers the render mode codes a popup knows, and narrows them to a default list that depends
 * on the host's rendering module.
 */
#include "dialogs/RenderModePopup.h"

#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

RenderModePopup::RenderModePopup()
{
    const int16_t entries[][2] = {{19736, 0},  {19735, 2},  {19734, 3},  {19733, 4},  {19731, 5},  {19730, 6},
                                  {19729, 7},  {19737, 18}, {19728, 11}, {19724, 12}, {19725, 13}, {19727, 14},
                                  {19722, 15}, {19723, 20}, {19726, 21}, {19721, 22}, {19720, 17}};
    for (const auto& e : entries)
        Add(e[0], e[1]);
}

std::vector<int16_t> RenderModePopup::DefaultCodes() const
{
    // Codes 20, 21 and 22 are registered in the constructor but stand in neither list here, so
    // they are not among the defaults.
    std::vector<int16_t> codes{0, 2, 3, 4, 5, 6, 7, 18, 11};
    if (Host().LayoutDialogs().HasRenderingModule())
        codes.insert(codes.end(), {12, 13, 14, 15, 17});
    return codes;
}
