/*
 * Sums door, drawer and carcass counts over the units, joins the descriptions of the slide parts
 * and lays both out as label and value rows of a worksheet. Collect has to run first, since the
 * sheet takes finished figures from the getters and works out none itself. Write then puts the
 * title and job header into the table, lets AddRows append its rows below them and passes the
 * window settings last.
 */
#include "lists/costing/CostingStatistics.h"

#include <algorithm>
#include <limits>

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/WorkshopPreferences.h"
#include "lists/cutting/ListTable.h"
#include "model/records/Teil.h"
#include "model/partlists/TeileListe.h"

namespace {

constexpr int16_t kTextCode = 4;
constexpr int16_t kWholeCode = 1;
constexpr int16_t kPlain = 0;
// The statistics rows use the host's font 1, not the list font of the preferences.
constexpr int16_t kStatisticsFont = 1;

// Saturates instead of wrapping: 2,000,000,000 plus 1,000,000,000 comes back as 2,147,483,647. The
// 64-bit argument has room for a 32-bit sum plus the product of two 32-bit values.
int32_t ClampedCount(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// The counts are added to what the object already holds, so a second call on the same object
// counts on from the first. A fresh object given no units keeps zero counts and shows "NEIN" for
// the side to floor.
void CostingStatistics::Collect(const TeileListe& units, const TeileListe& parts)
{
    TXString slides;
    for (size_t i = 0; i < parts.GetCount(); ++i) {
        const Teil& part = *parts.GetAt(i);
        if (part.GetTypeCode() != kSlidePartKind)
            continue;
        // Only an empty text so far takes the description without a separator, so an empty first
        // description leaves no leading comma, a later empty one shows as ", , ".
        if (slides.IsEmpty())
            slides = part.GetDescription();
        else
            slides += ", " + part.GetDescription();
    }
    // Assigned, not appended: unlike the counts, the slide text of an earlier call is replaced.
    fSlides = slides;
    for (size_t i = 0; i < units.GetCount(); ++i) {
        const Teil& unit = *units.GetAt(i);
        fMaterial = unit.GetMaterialDetails();
        fBifoldConfiguration = unit.GetBifoldConfiguration();
        fSideToFloor = unit.GetSidesToFloor();
        // An entry stands for its count of equal units (a per-unit costing merges them), as the summary
        // and the material lines count them: each unit's doors and drawers are there.
        const int32_t q = unit.GetQuantity();
        // The product is formed in 64 bits before clamping: 5 doors so far and an entry of 3 units
        // with 2 doors each give 11.
        const auto add = [q](int32_t& sum, int32_t perUnit) { sum = ClampedCount(int64_t(sum) + int64_t(perUnit) * q); };
        add(fDoors, unit.GetDoorCount());
        add(fBifolds, unit.GetBifoldCount());
        add(fPlainDoors, unit.GetDoorFlatCount());
        add(fFramedDoors, unit.GetDoorFrameCount());
        add(fDrawers, unit.GetDrawerCount());
        add(fPlainDrawers, unit.GetDrawerFlatCount());
        add(fFramedDrawers, unit.GetDrawerFrameCount());
        add(fMitredCarcasses, unit.GetCaseMitre());
    }
}

TXString CostingStatistics::GetSideToFloorText() const { return fSideToFloor == 1 ? "JA" : "NEIN"; }

void CostingStatisticsSheet::Write(ListTable& table, const CostingStatistics& statistics,
                                   const WorkshopPreferences& prefs, const TXString& costingName,
                                   const TXString& unitGroup, bool overwrite, bool show)
{
    AddTitleRow(GetListString(kListStatistics), kColumnCount, table, prefs);
    AddJobHeader(table, prefs, kColumnCount, 2);
    AddRows(table, statistics, prefs);
    // The title has to be composed before SetSettings, which receives it through GetTitle.
    SetTitle(GetListString(kListCostingStatisticsTitle), costingName, unitGroup);
    // A fixed window: the preferences hold no size for this sheet.
    table.SetSettings(GetTitle(), overwrite, show, true, 100, 100, 600, 600, false, false, true, 0, 0, 0, 0,
                      TXString(), TXString());
}

void CostingStatisticsSheet::AddRows(ListTable& table, const CostingStatistics& statistics,
                                     const WorkshopPreferences& prefs)
{
    // Read before any row is appended, so the block starts right below the title and header rows.
    const int32_t r = table.GetRowCount();
    for (int32_t i = 0; i < kRowCount; ++i) {
        table.AppendRow(kColumnCount);
        for (int32_t c = 0; c < kColumnCount; ++c)
            table.SetCellTextFormat(r + i, c, kStatisticsFont, int16_t(prefs.GetListFontSize()), kPlain);
    }
    // These 8 counts and the 5 texts below fill the 13 rows of kRowCount. A further label needs a
    // larger kRowCount, or its cells lie past the rows appended above.
    const std::pair<int16_t, int32_t> counts[] = {
        {kListDoorsQuantity, statistics.GetDoors()},
        {kListBifoldQuantity, statistics.GetBifolds()},
        {kListPlainDoorsQuantity, statistics.GetPlainDoors()},
        {kListFramedDoorsQuantity, statistics.GetFramedDoors()},
        {kListDrawersQuantity, statistics.GetDrawers()},
        {kListPlainDrawersQuantity, statistics.GetPlainDrawers()},
        {kListFramedDrawersQuantity, statistics.GetFramedDrawers()},
        {kListCaseMitredQuantity, statistics.GetMitredCarcasses()},
    };
    int32_t row = r;
    for (const auto& [label, count] : counts) {
        SetCell(table, row, 0, GetListString(label), kTextCode, kPlain);
        SetCellInteger(table, row, 1, count, kWholeCode);
        ++row;
    }
    const std::pair<int16_t, TXString> texts[] = {
        {kListSideToFloor, statistics.GetSideToFloorText()},
        {kListStatisticsMaterial, statistics.GetMaterial()},
        {kListBifoldConfig, statistics.GetBifoldConfiguration()},
        {kListSliderType, statistics.GetSlideType()},
        {kListSliders, statistics.GetSlides()},
    };
    // The row runs on from the counts, so the first text lands in row r + 8.
    for (const auto& [label, text] : texts) {
        SetCell(table, row, 0, GetListString(label), kTextCode, kPlain);
        SetCell(table, row, 1, text, kTextCode, kPlain);
        ++row;
    }
}
