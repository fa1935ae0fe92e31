/*
 * Fills the positions of a drawer's first and second handle from two picture tables and picks the
 * dimension diagram to show. Both definitions run the same Create over their own table, and the
 * positions it makes are the DimensionedGriffPosition of the doors. The hot spots are shared,
 * since both handles sit on one picture.
 */
#include "fronts/builders/DrawerHandleDefinition.h"

#include <memory>

#include "fronts/builders/DoorHandleDefinition.h"

namespace {

// Dimension diagrams in the order DimensionedGriffPosition reads them: knob, none or strip first,
// then horizontal bar, then vertical bar.
constexpr std::array<int16_t, 3> kCorner{2431, 2433, 2432}, kMiddle{2428, 2430, 2429}, kBottom{2434, 2436, 2435};

const HandlePositionPictures kFirst[HandleDefinition::kPositionCount] = {
    {{2012, 2242, 2243, 2244}, {2014, 2246, 2247, 2248}, {2016, 2249, 2250, 2251}, {2018, 2252, 2253, 2254},
     {31272, 31273}, kCorner},
    {{2307, 2308, 2309, 2310}, {2307, 2308, 2309, 2310}, {2307, 2308, 2309, 2310}, {2311, 2312, 2313, 2314},
     {31286, 31286}, kMiddle},
    {{2020, 2256, 2257, 2258}, {2022, 2255, 2259, 2260}, {2024, 2261, 2262, 2263}, {2026, 2264, 2265, 2266},
     {31274, 31275}, kCorner},
    {{2299, 2300, 2301, 2302}, {2299, 2300, 2301, 2302}, {2299, 2300, 2301, 2302}, {2303, 2304, 2305, 2306},
     {31285, 31285}, kMiddle},
    {{2028, 2267, 2268, 2269}, {2030, 2273, 2274, 2275}, {2032, 2276, 2277, 2278}, {2034, 2270, 2271, 2272},
     {31288, 31277}, kBottom},
    {{2315, 2316, 2317, 2318}, {2315, 2316, 2317, 2318}, {2315, 2316, 2317, 2318}, {2319, 2320, 2321, 2322},
     {31287, 31287}, kCorner},
    {{2036, 2279, 2280, 2281}, {2038, 2285, 2286, 2287}, {2040, 2288, 2289, 2290}, {2042, 2282, 2283, 2284},
     {31278, 31279}, kBottom},
    {{2291, 2292, 2293, 2294}, {2291, 2292, 2293, 2294}, {2291, 2292, 2293, 2294}, {2295, 2296, 2297, 2298},
     {31284, 31284}, kMiddle},
    {{2323, 2324, 2325, 2326}, {2323, 2324, 2325, 2326}, {2323, 2324, 2325, 2326}, {2323, 2324, 2325, 2326},
     {2323, 2323}, kCorner},
};

// The first picture of a letter, shown while no handle is chosen there, is the same id as in
// kFirst; the knob and bar pictures differ. The strip ids are 0 throughout.
const HandlePositionPictures kSecond[HandleDefinition::kPositionCount] = {
    {{2012, 31122, 31123, 31124}, {2014, 31119, 31120, 31121}, {2016, 31128, 31129, 31130},
     {2018, 31125, 31126, 31127}, {0, 0}, kCorner},
    {{2307, 31147, 31148, 31149}, {2307, 31147, 31148, 31149}, {2307, 31147, 31148, 31149},
     {2311, 31146, 31150, 31151}, {0, 0}, kMiddle},
    {{2020, 31161, 31162, 31163}, {2022, 31158, 31159, 31160}, {2024, 31167, 31168, 31169},
     {2026, 31164, 31165, 31166}, {0, 0}, kCorner},
    {{2299, 31153, 31154, 31155}, {2299, 31153, 31154, 31155}, {2299, 31153, 31154, 31155},
     {2303, 31152, 31156, 31157}, {0, 0}, kMiddle},
    {{2028, 31173, 31174, 31175}, {2030, 31170, 31171, 31172}, {2032, 31179, 31180, 31181},
     {2034, 31176, 31177, 31178}, {0, 0}, kBottom},
    {{2315, 31182, 31183, 31184}, {2315, 31182, 31183, 31184}, {2315, 31182, 31183, 31184},
     {2319, 31188, 31185, 31186}, {0, 0}, kCorner},
    {{2036, 31134, 31135, 31136}, {2038, 31131, 31132, 31133}, {2040, 31140, 31141, 31142},
     {2042, 31137, 31138, 31139}, {0, 0}, kBottom},
    {{2291, 31116, 31117, 31118}, {2291, 31116, 31117, 31118}, {2291, 31116, 31117, 31118},
     {2295, 31113, 31114, 31115}, {0, 0}, kMiddle},
    {{2323, 31143, 31144, 31145}, {2323, 31143, 31144, 31145}, {2323, 31143, 31144, 31145},
     {2323, 31143, 31144, 31145}, {0, 0}, kCorner},
};

// Taking the table by reference to an array of kPositionCount makes a table of another length a
// compile error. The callback receives ownership of the new position and stores it in the
// definition being filled.
template <class Define>
void Create(const HandlePositionPictures (&pictures)[HandleDefinition::kPositionCount], Define&& set)
{
    for (int i = 0; i < HandleDefinition::kPositionCount; ++i) {
        // The control id comes from the common table whichever pictures are passed, so position i
        // of both definitions answers to the same control.
        auto p = std::make_unique<DimensionedGriffPosition>(kDrawerHotSpots[size_t(i)], pictures[i].diagrams);
        p->SetBitmaps(HandleBitmapsOf(pictures[i]));
        set(i, std::move(p));
    }
}

}  // namespace

// In position index order, as the picture tables are. The extern declaration in the header is what
// gives this const object external linkage.
const std::array<int16_t, HandleDefinition::kPositionCount> kDrawerHotSpots = {7647, 7650, 7655, 7654, 7656,
                                                                               7657, 7648, 7646, 7649};

void DrawerHandleDefinition::CreatePositions()
{
    Create(kFirst, [this](int i, std::unique_ptr<HandleGriffPosition> p) { SetPosition(i, std::move(p)); });
}

void DrawerHandleDefinition2::CreatePositions()
{
    Create(kSecond, [this](int i, std::unique_ptr<HandleGriffPosition> p) { SetPosition(i, std::move(p)); });
}

// DrawerHandleDefinition2 inherits this, so both handles fall back to the same diagram when
// nothing is selected.
int16_t DrawerHandleDefinition::GetPreviewBitmap() const
{
    const HandleGriffPosition* p = GetPosition(GetSelectedIndex());
    return p ? p->GetPreviewBitmap() : kNoSelectionDiagram;
}
