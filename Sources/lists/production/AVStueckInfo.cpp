/*
 * Carries one part, or one unit, through the production lists as a row. PartValuesOf reads a Teil
 * into plain values, and SetFromPart builds the row from them, including the corner cuts and
 * machinings derived from the outline. The catalogue data and the article codes are filled in
 * afterwards by separate calls. Rows that agree in board, coverings, sizes and edges, and on
 * request in machinings, can then be merged, which adds up quantities and unit shares and joins
 * the ids. The list at the end sorts its rows by up to three keys given as dialog texts.
 */
#include "lists/production/AVStueckInfo.h"

#include <algorithm>
#include <cmath>

#include "core/text/ResourceStrings.h"
#include "core/text/RowKeys.h"
#include "core/text/StringIds.h"
#include "core/text/PlaneGeometry.h"
#include "model/materials/PartBoard.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/partlists/ListHelpers.h"
#include "model/records/Teil.h"
#include "sdk/WorldGeometry.h"

// Reads everything a row needs from the part at once, so that SetFromPart works on plain values
// and never touches the Teil.
AVStueckInfoPart PartValuesOf(const Teil& t)
{
    AVStueckInfoPart p;
    p.unitName = t.GetUnitName();
    p.itemNumber = t.GetPositionNumber();
    p.itemDescription = t.GetPositionName();
    p.itemQuantity = t.GetPositionQuantity();
    p.item = t.GetItemId();
    p.unitGroup = t.GetUnitGroupName();
    p.description = t.GetDescription();
    p.covering1 = t.GetCovering1();
    p.covering2 = t.GetCovering2();
    p.edges = {t.GetEdge1(), t.GetEdge2(), t.GetEdge3(), t.GetEdge4()};
    p.edgeThicknesses = {t.GetEdge1Thickness(), t.GetEdge2Thickness(), t.GetEdge3Thickness(), t.GetEdge4Thickness()};
    p.finishingSteps = {t.GetLaminate1(), t.GetLaminate2(), t.GetLaminate3()};
    p.length = t.GetLength();
    p.width = t.GetWidth();
    p.thickness = t.GetDepth();
    p.quantity = t.GetQuantity();
    p.chamferSizes = {t.GetProfileLeft1(), t.GetProfileLeft2(), t.GetProfileRight1(), t.GetProfileRight2(),
                      t.GetProfileTop1(),  t.GetProfileTop2(),  t.GetProfileBottom1(), t.GetProfileBottom2()};
    p.grooves = {t.GetGroovesLeft(), t.GetGroovesRight(), t.GetGroovesTop(), t.GetGroovesBottom()};
    p.grooveDistance = t.GetGrooveDistance();
    p.grooveLength = t.GetGrooveLength();
    p.grooveWidth = t.GetGrooveWidth();
    p.grooveDepth = t.GetGrooveDepth();
    // The outline and segment lists are optional: a null pointer leaves the vector empty, and the
    // code that composes the machinings copes with empty or short lists.
    if (const auto* x = t.GetOutlineX())
        p.outlineX = *x;
    if (const auto* y = t.GetOutlineY())
        p.outlineY = *y;
    if (const auto* w = t.GetBevelOffsets())
        p.segmentMitreWidth = *w;
    if (const auto* a = t.GetBevelAngles())
        p.segmentMitreAngle = *a;
    if (const auto* s = t.GetOutlineSides())
        p.segmentSide = *s;
    p.unitId = t.GetUnitId();
    p.partId = t.GetPartId();
    p.comment = t.GetComment();
    p.unitWidth = t.GetUnitWidth();
    p.unitHeight = t.GetUnitHeight();
    p.unitDepth = t.GetUnitDepth();
    // The board lookups are made only for type codes 0 to 99; a part outside that range can still
    // be sawn only through its kind.
    p.sawnOnly = PartKindIsSawnOnly(t.GetTypeCode()) ||
                 (t.GetTypeCode() >= 0 && t.GetTypeCode() <= 99 && IsGlazingBoard(t.GetItemId()));
    p.withoutBoard = t.GetTypeCode() >= 0 && t.GetTypeCode() <= 99 &&
                     IsWithoutBoardOfItsThickness(t.GetItemId(), t.GetDescription());
    return p;
}

// ---------------------------------------------------------------------------------------------------

namespace {

// Both splits and joins the id texts, so a merged text can be split again by the next merge.
constexpr std::string_view kJoin = ", ";

// Calls each with the pieces between the separators and skips empty ones: "12, 3" gives "12" and
// "3", an empty text gives nothing. An entry must not contain the separator itself, or it falls
// into two.
template <class Each>
void ForEachEntry(const TXString& text, Each each)
{
    const std::string& s = text.bytes();
    size_t from = 0;
    while (from <= s.size()) {
        const size_t at = s.find(kJoin, from);
        const size_t end = at == std::string::npos ? s.size() : at;
        if (end > from)
            each(s.substr(from, end - from));
        if (at == std::string::npos)
            break;
        from = at + kJoin.size();
    }
}

}  // namespace

// Keeps the text exactly as given, while the set beside it holds the single entries for the
// duplicate test in Merge.
void JoinedIds::Set(const TXString& text)
{
    fText = text;
    fEntries.clear();
    ForEachEntry(text, [this](std::string entry) { fEntries.insert(std::move(entry)); });
}

void JoinedIds::Merge(const TXString& other)
{
    // Whole entries: unit 1 joins a row of unit 12.
    ForEachEntry(other, [this](std::string entry) {
        // The insertion is test and record in one: an entry already in the set is not written
        // again. Merging "1, 12" into "12" gives "12, 1", so new entries follow in the order they
        // arrive.
        if (!fEntries.insert(entry).second)
            return;
        if (!fText.IsEmpty())
            fText += TXString(kJoin);
        fText += TXString(entry);
    });
}

// ---------------------------------------------------------------------------------------------------

namespace {

// Creates a new object for each article, so that a later change to one row's articles does not
// reach its copy. The values are passed one by one; a new field of AVArtikelInfo has to be added
// here too. It appends, so the target should start empty.
void CopyArticles(const AVArtikelInfoListe& from, AVArtikelInfoListe& to)
{
    for (size_t i = 0; i < from.GetCount(); ++i) {
        const AVArtikelInfo& a = *from.GetAt(i);
        to.Append(new AVArtikelInfo(a.GetArticleId(), a.GetDescription(), a.GetOrderNumber(), a.GetSupplier(),
                                    a.GetUnitPrice(), a.GetThickness(), a.GetCode()));
    }
}

}  // namespace

// Written out because the article lists need copies of their objects. A member added to the class
// must be added to this list as well, or copied rows silently lose it.
AVStueckInfo::AVStueckInfo(const AVStueckInfo& o)
    : fItem(o.fItem), fDescription(o.fDescription), fUnitGroup(o.fUnitGroup),
      fArticleDescription(o.fArticleDescription), fOrderNumber(o.fOrderNumber), fSupplier(o.fSupplier),
      fUnitName(o.fUnitName), fItemNumbers(o.fItemNumbers), fItemDescription(o.fItemDescription),
      fItemQuantity(o.fItemQuantity), fUnitIds(o.fUnitIds), fPartIds(o.fPartIds), fComment(o.fComment),
      fUnitWidth(o.fUnitWidth), fUnitHeight(o.fUnitHeight), fUnitDepth(o.fUnitDepth), fLength(o.fLength),
      fWidth(o.fWidth), fThickness(o.fThickness), fUnitPrice(o.fUnitPrice), fWaste(o.fWaste),
      fQuantity(o.fQuantity), fChamferSizes(o.fChamferSizes), fGrooves(o.fGrooves),
      fGrooveDistance(o.fGrooveDistance), fGrooveLength(o.fGrooveLength), fGrooveWidth(o.fGrooveWidth),
      fGrooveDepth(o.fGrooveDepth), fUnitCounts(o.fUnitCounts), fUnitFlags(o.fUnitFlags),
      fShelfCounts(o.fShelfCounts), fUnitShares(o.fUnitShares), fOutlineX(o.fOutlineX), fOutlineY(o.fOutlineY),
      fSegmentMitreWidth(o.fSegmentMitreWidth), fSegmentMitreAngle(o.fSegmentMitreAngle),
      fSegmentSide(o.fSegmentSide), fCornerCuts(o.fCornerCuts), fMachinings(o.fMachinings)
{
    CopyArticles(o.fEdges, fEdges);
    CopyArticles(o.fCoverings, fCoverings);
    CopyArticles(o.fFinishingSteps, fFinishingSteps);
}

void AVStueckInfo::SetRow(const TXString& unitName, const TXString& itemNumber, const TXString& itemDescription,
                          const TXString& itemQuantity, const TXString& item, const TXString& unitGroup,
                          const TXString& description, double length, double width, double thickness,
                          int32_t quantity, double unitWidth, double unitHeight, double unitDepth)
{
    fUnitName = unitName;
    fItemNumbers.Set(itemNumber);
    fItemDescription = itemDescription;
    fItemQuantity = itemQuantity;
    fItem = item;
    fUnitGroup = unitGroup;
    // A part without a description is listed under its unit group, and sorting and row comparison
    // then use that text too.
    fDescription = description.IsEmpty() ? unitGroup : description;
    fLength = length;
    fWidth = width;
    fThickness = thickness;
    fQuantity = quantity;
    // A fresh row has one share, its own unit with the full quantity; MergeFrom adds the others.
    fUnitShares = {{unitName, quantity}};
    fUnitWidth = unitWidth;
    fUnitHeight = unitHeight;
    fUnitDepth = unitDepth;
}

// Meant for a fresh row: the articles and machinings are appended, so a second call would add to
// those of the first.
void AVStueckInfo::SetFromPart(const AVStueckInfoPart& p)
{
    SetRow(p.unitName, p.itemNumber, p.itemDescription, p.itemQuantity, p.item, p.unitGroup, p.description,
           p.length, p.width, p.thickness, p.quantity, p.unitWidth, p.unitHeight, p.unitDepth);
    // Edges without an article are appended as well, so that index n in the list remains edge n of
    // the part. The coverings and finishing steps below keep their places in the same way.
    for (size_t n = 0; n < 4; ++n)
        fEdges.Append(new AVArtikelInfo(p.edges[n], {}, {}, {}, 0, p.edgeThicknesses[n], {}));
    fCoverings.Append(new AVArtikelInfo(p.covering1, {}, {}, {}, 0, 0, {}));
    fCoverings.Append(new AVArtikelInfo(p.covering2, {}, {}, {}, 0, 0, {}));
    for (const TXString& step : p.finishingSteps)
        fFinishingSteps.Append(new AVArtikelInfo(step, {}, {}, {}, 0, 0, {}));
    fChamferSizes = p.chamferSizes;
    fGrooves = p.grooves;
    fGrooveDistance = p.grooveDistance;
    fGrooveLength = p.grooveLength;
    fGrooveWidth = p.grooveWidth;
    fGrooveDepth = p.grooveDepth;
    fOutlineX = p.outlineX;
    fOutlineY = p.outlineY;
    fSegmentMitreWidth = p.segmentMitreWidth;
    fSegmentMitreAngle = p.segmentMitreAngle;
    fSegmentSide = p.segmentSide;
    fUnitIds.Set(p.unitId);
    fPartIds.Set(p.partId);
    fComment = p.comment;
    // Has to follow the assignments above, since it reads the outline, segments, grooves, chamfers
    // and thickness from the members.
    ComposeMachiningDescriptions();
    if (p.sawnOnly || p.withoutBoard) {
        // The note goes first, ahead of the machinings. If the list was padded with blanks, one
        // blank is dropped from the end so that its length stays at the minimum; a real machining
        // at the end is kept and the list grows by one.
        fMachinings.insert(fMachinings.begin(), AVMachining{p.sawnOnly ? kSawnOnly : kNoBoardNoProgram, {}});
        if (fMachinings.size() > kMinMachinings && fMachinings.back().kind.IsEmpty())
            fMachinings.pop_back();
    }
}

// Call this before rows are compared or keyed, because the order number decides which boards count
// as the same.
void AVStueckInfo::SetBoardCatalogueData(const TXString& articleDescription, const TXString& orderNumber,
                                         const TXString& supplier, double unitPrice, double waste)
{
    fArticleDescription = articleDescription;
    fOrderNumber = orderNumber;
    fSupplier = supplier;
    fUnitPrice = unitPrice;
    fWaste = waste;
}


// Hands out a shared blank article when the list has none at n, so callers can read any index
// without a test. The blank is static, so the reference stays valid.
const AVArtikelInfo& AVStueckInfo::Article(const AVArtikelInfoListe& list, size_t n)
{
    static const AVArtikelInfo empty;
    const AVArtikelInfo* a = list.GetAt(n);
    return a ? *a : empty;
}

const AVCornerCut& AVStueckInfo::GetCornerCut(size_t n) const
{
    static const AVCornerCut empty;
    return n < fCornerCuts.size() ? fCornerCuts[n] : empty;
}

const AVMachining& AVStueckInfo::GetMachining(size_t n) const
{
    static const AVMachining empty;
    // As with the corner cuts, an index past the end reads as a blank entry.
    return n < fMachinings.size() ? fMachinings[n] : empty;
}

// ---------------------------------------------------------------------------------------------------
// Machining descriptions: fixed German words, as the workshop reads them.

namespace {

// Indexed by the segment's side, 0 to 3. The grooves and the chamfer pairs are stored in the same
// order, left, right, top, bottom, so all three must change together.
const char* const kSideNames[] = {"links", "rechts", "oben", "unten"};

// A list shorter than the outline reads as 0, which the callers take as no mitre.
double At(const std::vector<double>& list, size_t i) { return i < list.size() ? list[i] : 0.0; }

}  // namespace

// Names the corner from the direction of the segment, which fits an outline walked clockwise with
// y upwards: from (0, 300) to (100, 400) both differences are positive, so it is "links oben". A
// segment parallel to an axis, or an index outside the outline, gives base.
TXString AVStueckInfo::SegmentPositionText(size_t i, size_t j, const TXString& base) const
{
    const size_t n = std::min(fOutlineX.size(), fOutlineY.size());
    if (i >= n || j >= n)
        return base;
    const double dx = fOutlineX[j] - fOutlineX[i];
    const double dy = fOutlineY[j] - fOutlineY[i];
    if (dx > 0 && dy > 0)
        return "links oben";
    if (dx > 0 && dy < 0)
        return "rechts oben";
    if (dx < 0 && dy < 0)
        return "rechts unten";
    if (dx < 0 && dy > 0)
        return "links unten";
    return base;
}

// Derives the corner cuts and then the machinings from the outline and segment data, and pads both
// lists with blanks to their minimum length.
void AVStueckInfo::ComposeMachiningDescriptions()
{
    // Reversed in place, because SegmentPositionText depends on the direction of travel. A second
    // call would turn the outline back and append all entries again, so it runs once per row.
    std::reverse(fOutlineX.begin(), fOutlineX.end());
    std::reverse(fOutlineY.begin(), fOutlineY.end());
    const size_t n = std::min(fOutlineX.size(), fOutlineY.size());

    double maxX = 0, maxY = 0;
    for (size_t i = 0; i < n; ++i) {
        // The first point sets the start value, so the maximum is always that of a real point and
        // not the initial 0.
        maxX = i == 0 ? fOutlineX[i] : std::max(maxX, fOutlineX[i]);
        maxY = i == 0 ? fOutlineY[i] : std::max(maxY, fOutlineY[i]);
    }
    const WorldPt box[] = {WorldPt(0, 0), WorldPt(0, maxY), WorldPt(maxX, maxY), WorldPt(maxX, 0), WorldPt(0, 0)};
    for (size_t i = 0; i < n; ++i) {
        // The last point connects back to the first, which closes the outline.
        const size_t j = i + 1 < n ? i + 1 : 0;
        // Only slanted segments cut a corner; those parallel to an axis are skipped.
        if (fOutlineX[j] == fOutlineX[i] || fOutlineY[j] == fOutlineY[i])
            continue;
        AVCornerCut cut;
        cut.position = SegmentPositionText(i, j, TXString());
        const WorldPt a(fOutlineX[i], fOutlineY[i]), b(fOutlineX[j], fOutlineY[j]);
        std::vector<WorldPt> hits;
        // The slanted line is met with the left, top, right and bottom sides of the box, and the
        // two hits span the cut. In a box of 600 by 400 the segment from (0, 300) to (50, 400)
        // meets the left side at (0, 300) and the top at (50, 400), so the cut is 50 by 100.
        for (size_t side = 0; side < 4 && hits.size() < 2; ++side) {
            WorldPt hit;
            // A line through a box corner meets both sides there: the corner counts once.
            if (IntersectLineWithSegment(a, b, box[side], box[side + 1], hit) == 0 &&
                (hits.empty() || std::fabs(hit.x - hits.back().x) > 1e-9 || std::fabs(hit.y - hits.back().y) > 1e-9))
                hits.push_back(hit);
        }
        // A line that meets the box in fewer than two points has no size.
        if (hits.size() == 2) {
            cut.x = std::fabs(hits[1].x - hits[0].x);
            cut.y = std::fabs(hits[1].y - hits[0].y);
        }
        // For a cut of 50 by 100 angleX is about 63.4 degrees and angleY about 26.6. atan2 needs
        // no division, so a cut without size gets 0 for both.
        cut.angleX = std::atan2(cut.y, cut.x) * 180.0 / M_PI;
        cut.angleY = std::atan2(cut.x, cut.y) * 180.0 / M_PI;
        fCornerCuts.push_back(cut);
    }
    while (fCornerCuts.size() < kMinCornerCuts)
        fCornerCuts.emplace_back();

    for (size_t i = 0; i < n; ++i) {
        const size_t j = i + 1 < n ? i + 1 : 0;
        // A segment without a side, or with one outside 0 to 3, gets no machining; the test also
        // guards the array accesses below.
        const int32_t s = i < fSegmentSide.size() ? fSegmentSide[i] : -1;
        if (s < 0 || s > 3)
            continue;
        const TXString side = kSideNames[s];
        const double mitreWidth = At(fSegmentMitreWidth, i), mitreAngle = At(fSegmentMitreAngle, i);
        // The mitre needs both a width and an angle. Its second size is the thickness of the part,
        // which is why SetRow must have run before.
        if (mitreWidth > 0 && mitreAngle > 0)
            fMachinings.push_back({"Gehrung", SegmentPositionText(i, j, side), mitreWidth, fThickness, 0, mitreAngle});
        // At distance 0, within a small tolerance, the groove lies on the edge and is called
        // "Falz"; at a distance of 10 it is a "Nut".
        if (fGrooves[size_t(s)] != 0 && fGrooveLength > 0)
            fMachinings.push_back({std::fabs(fGrooveDistance) <= 1e-7 ? "Falz" : "Nut", SegmentPositionText(i, j, side),
                                   fGrooveWidth, fGrooveDepth, fGrooveDistance, 0});
        // Two chamfer sizes per side: side 2, the top, reads entries 4 and 5. Both must be set for
        // a "Fase".
        const double c1 = fChamferSizes[size_t(2 * s)], c2 = fChamferSizes[size_t(2 * s + 1)];
        if (c1 != 0 && c2 != 0)
            fMachinings.push_back({"Fase", side, c1, c2, 0, 0});
    }
    while (fMachinings.size() < kMinMachinings)
        fMachinings.emplace_back();
}

// ---------------------------------------------------------------------------------------------------

void AVStueckInfo::ResolveArticles(IDInfoListe& edgeIds, IDInfoListe& coveringIds, IDInfoListe& finishingIds)
{
    // Pairs each article list with the id list it is looked up in and the prefix of its codes, so
    // one loop serves all three kinds.
    const struct {
        AVArtikelInfoListe& articles;
        IDInfoListe& ids;
        const char* prefix;
    } kinds[] = {{fEdges, edgeIds, "KA"}, {fCoverings, coveringIds, "BE"}, {fFinishingSteps, finishingIds, "BS"}};
    for (const auto& kind : kinds)
        for (size_t n = 0; n < kind.articles.GetCount(); ++n) {
            AVArtikelInfo& article = *kind.articles.GetAt(n);
            // Empty places were kept only for their position and have nothing to look up. An id
            // missing from its list likewise leaves the article as it is.
            if (article.GetArticleId().IsEmpty())
                continue;
            const int64_t at = kind.ids.IndexOf(article.GetArticleId());
            if (at < 0)
                continue;
            IDInfo& entry = *kind.ids.GetAt(size_t(at));
            article.SetDescription(entry.GetDescription());
            article.SetOrderNumber(entry.GetOrderNumber());
            article.SetSupplier(entry.GetSupplier());
            article.SetUnitPrice(entry.GetCost());
            // Replaces the thickness the article had from the part, so edges are compared by this
            // value from here on.
            article.SetThickness(entry.GetAmount());
            // The code is the prefix and the position counted from 1: the third edge entry becomes
            // "KA3". Rows agree on a code only while the id list keeps its order between calls.
            const TXString code = kind.prefix + TXString::Formatted("%lld", static_cast<long long>(at + 1));
            article.SetCode(code);
            // The entry gets the same code as the article, so that row and id list can be matched
            // by it.
            entry.SetListCode(code);
        }
}

void AVStueckInfo::SetQuantity(int32_t quantity)
{
    fQuantity = quantity;
    // A single share follows the new quantity. With several shares the total says nothing about
    // how to split it, so they stay as they are.
    if (fUnitShares.size() == 1)
        fUnitShares.front().second = quantity;
}

// Merged rows show how many pieces go to each unit, as in "A (2), B (3)"; a row with one share
// shows the plain name.
TXString AVStueckInfo::GetUnitNames() const
{
    if (fUnitShares.size() <= 1)
        return fUnitName;
    TXString names;
    for (const auto& [name, count] : fUnitShares) {
        if (!names.IsEmpty())
            names += TXString(kJoin);
        names += name + TXString::Formatted(" (%d)", int(count));
    }
    return names;
}

// Adds the other row to this one; all that is not summed or joined here stays as this row has it,
// so merge only rows that count as the same. A row with A 2 that takes in A 1 and B 3 ends with
// quantity 6 and the shares A 3 and B 3.
void AVStueckInfo::MergeFrom(const AVStueckInfo& other)
{
    fQuantity += other.fQuantity;
    for (const auto& share : other.fUnitShares) {
        auto same = std::find_if(fUnitShares.begin(), fUnitShares.end(),
                                 [&share](const auto& s) { return s.first == share.first; });
        if (same == fUnitShares.end())
            fUnitShares.push_back(share);
        else
            same->second += share.second;
    }
    fUnitIds.Merge(other.fUnitIds.Text());
    fPartIds.Merge(other.fPartIds.Text());
    fItemNumbers.Merge(other.fItemNumbers.Text());
}

// Compares sizes exactly, without tolerance. Any field added or removed here must be treated the
// same way in CuttingListRowKey.
bool IsSameCuttingListRow(const AVStueckInfo& a, const AVStueckInfo& b, bool compareMachinings)
{
    // The board by its order number; a board the catalogue gives none by its article, so that two
    // uncatalogued boards are not listed as the first one.
    if (!(a.GetDescription() == b.GetDescription()) || !(a.GetOrderNumberOrItem() == b.GetOrderNumberOrItem()))
        return false;
    for (size_t n = 0; n < 2; ++n)
        if (!(a.GetCovering(n).GetArticleId() == b.GetCovering(n).GetArticleId()))
            return false;
    if (a.GetLength() != b.GetLength() || a.GetWidth() != b.GetWidth() || a.GetThickness() != b.GetThickness())
        return false;
    for (size_t n = 0; n < 4; ++n)
        if (!(a.GetEdge(n).GetArticleId() == b.GetEdge(n).GetArticleId()))
            return false;
    for (size_t n = 0; n < 4; ++n)
        if (a.GetEdge(n).GetThickness() != b.GetEdge(n).GetThickness())
            return false;
    // With compareMachinings off, parts that differ only in machinings share a row.
    if (!compareMachinings)
        return true;
    for (size_t n = 0; n < AVStueckInfo::kMinMachinings; ++n)
        if (!(a.GetMachining(n).position == b.GetMachining(n).position))
            return false;
    for (size_t n = 0; n < AVStueckInfo::kMinMachinings; ++n)
        if (!(a.GetMachining(n).kind == b.GetMachining(n).kind))
            return false;
    for (size_t n = 0; n < AVStueckInfo::kMinMachinings; ++n)
        if (a.GetMachining(n).x != b.GetMachining(n).x)
            return false;
    for (size_t n = 0; n < AVStueckInfo::kMinMachinings; ++n)
        if (a.GetMachining(n).y != b.GetMachining(n).y)
            return false;
    return true;
}

// Builds one string from the fields IsSameCuttingListRow compares, so that equal rows can be found
// by lookup instead of by comparing pairs.
std::string CuttingListRowKey(const AVStueckInfo& row, bool compareMachinings)
{
    std::string key;
    AppendTextKey(key, row.GetDescription());
    AppendTextKey(key, row.GetOrderNumberOrItem());
    for (size_t n = 0; n < 2; ++n)
        AppendTextKey(key, row.GetCovering(n).GetArticleId());
    bool numbers = AppendNumberKey(key, row.GetLength()) && AppendNumberKey(key, row.GetWidth()) &&
                   AppendNumberKey(key, row.GetThickness());
    for (size_t n = 0; n < 4; ++n) {
        AppendTextKey(key, row.GetEdge(n).GetArticleId());
        numbers = numbers && AppendNumberKey(key, row.GetEdge(n).GetThickness());
    }
    if (compareMachinings)
        for (size_t n = 0; n < AVStueckInfo::kMinMachinings; ++n) {
            const AVMachining& m = row.GetMachining(n);
            AppendTextKey(key, m.position);
            AppendTextKey(key, m.kind);
            numbers = numbers && AppendNumberKey(key, m.x) && AppendNumberKey(key, m.y);
        }
    // If a number could not be written, the key is incomplete and could match a different row, so
    // an empty string is returned instead. Callers must treat that as no key and not as one shared
    // by such rows.
    return numbers ? key : std::string();
}

// ---------------------------------------------------------------------------------------------------
// Sorting and the supplier filter

int SortKeyFromName(const TXString& name)
{
    // The names are compared with the localized control texts, so a key is recognised only in the
    // language those texts come from. Anything else gives 0, no key.
    const struct {
        int16_t id;
        int code;
    } keys[] = {{kCtlSortItemNo, 1},  {kCtlSortOrderNo, 2},
                {kCtlSortDescription, 3}, {kCtlSortUnitParts, 4},
                {kCtlSortThicknessLengthWidth, 5}, {kCtlSortThicknessWidthLength, 6}};
    for (const auto& k : keys)
        if (name == GetControlString(k.id))
            return k.code;
    return 0;
}

bool MatchesSupplierFilter(const TXString& filter, const TXString& supplier)
{
    // An empty filter and the localized choice for all suppliers let everything through. The fixed
    // "Alle" does so in every language.
    return filter == supplier || filter.IsEmpty() || filter == GetControlString(kCtlAllSupplierChoice) ||
           filter == "Alle";
}

namespace {

// Expects key 1 to 4, which CompareByKey checks first; the default branch serves key 4.
const TXString& KeyText(const AVStueckInfo& r, int key)
{
    switch (key) {
    case 1: return r.GetItem();
    case 2: return r.GetOrderNumber();
    case 3: return r.GetDescription();
    default: return r.GetUnitGroup();
    }
}

// Exact order of sizes; a size that is no number sorts after every number, so the order stays strict.
int CompareSizes(double a, double b)
{
    // Without this a NaN would count as equal to both 1 and 2 although 1 is less than 2, and
    // std::stable_sort requires a consistent order.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) == std::isnan(b) ? 0 : (std::isnan(a) ? 1 : -1);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// -1: a before b, 1: a after b, 0: equal by the key; key 0 never orders.
int CompareByKey(const AVStueckInfo& a, const AVStueckInfo& b, int key)
{
    if (key >= 1 && key <= 4) {
        if (IsTextGreater(KeyText(a, key), KeyText(b, key)))
            return 1;
        return KeyText(a, key) == KeyText(b, key) ? 0 : -1;
    }
    if (key == 5 || key == 6) {
        // Ascending thickness, then descending in the other two sizes.
        if (const int c = CompareSizes(a.GetThickness(), b.GetThickness()))
            return c;
        // Key 5 compares length before width, key 6 width before length. Under key 5 a 19 thick
        // part of 2000 by 600 comes before one of 1000 by 600, and both come before any part 25
        // thick.
        const bool lengthFirst = key == 5;
        if (const int c = CompareSizes(lengthFirst ? a.GetLength() : a.GetWidth(), lengthFirst ? b.GetLength() : b.GetWidth()))
            return -c;
        if (const int c = CompareSizes(lengthFirst ? a.GetWidth() : a.GetLength(), lengthFirst ? b.GetWidth() : b.GetLength()))
            return -c;
    }
    return 0;
}

}  // namespace

void AVStueckInfoListe::Sort(const TXString& key1, const TXString& key2, const TXString& key3)
{
    int keys[3] = {SortKeyFromName(key1), SortKeyFromName(key2), SortKeyFromName(key3)};
    // A missing key also switches off the keys behind it: 3, 0, 5 becomes 3, 0, 0 and sorts by
    // description alone. Without a first key the rows keep their order.
    if (keys[0] == 0)
        keys[1] = 0;
    if (keys[1] == 0)
        keys[2] = 0;
    if (keys[0] == 0)
        return;
    // Stable, so rows equal in all keys stay in the order they were added. The next key is asked
    // only when the one before it finds no difference.
    std::stable_sort(fRows.begin(), fRows.end(), [&keys](const auto& a, const auto& b) {
        for (int key : keys) {
            if (key == 0)
                return false;
            const int c = CompareByKey(*a, *b, key);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
}
