// The text forms of a listed part's point lists, coordinate profile and edge indices, as data tracker
// entries and export templates hand them back: any text reads into the record's fixed room, and what
// was read writes and reads back the same.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "../support/FuzzCheck.h"
#include "model/partlists/PartListRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TXString text(reinterpret_cast<const char*>(data), size);
  PartListRecord r;
  TXString once, twice;

  for (int list = 0; list < 3; ++list) {
    r.ParseSegmentPoints(list, text);
    LW_FUZZ_CHECK(r.GetPointCount(list) >= 0 && r.GetPointCount(list) <= PartListRecord::kMaxSegmentPoints);
    r.FormatSegmentPoints(list, once);
    PartListRecord back;
    back.ParseSegmentPoints(list, once);
    back.FormatSegmentPoints(list, twice);
    LW_FUZZ_CHECK(back.GetPointCount(list) == r.GetPointCount(list));
    LW_FUZZ_CHECK(twice.EqualExact(once.view()));
  }

  r.ParseCoordProfile(text);
  r.FormatCoordProfile(once);
  PartListRecord profile;
  profile.ParseCoordProfile(once);
  LW_FUZZ_CHECK(profile.GetProfileKind() == r.GetProfileKind());
  profile.FormatCoordProfile(twice);
  LW_FUZZ_CHECK(twice.EqualExact(once.view()));

  r.ParseEdgeIndices(text);
  r.FormatEdgeIndices(once);
  PartListRecord edges;
  edges.ParseEdgeIndices(once);
  edges.FormatEdgeIndices(twice);
  LW_FUZZ_CHECK(twice.EqualExact(once.view()));

  // The outline read from the text answers its geometric queries within range.
  const int32_t edge = r.FindEdgeByDirection("HL");
  LW_FUZZ_CHECK(edge >= -1 && edge < r.GetPointCount(2));
  for (int i = -1; i <= 8; ++i) {
    r.GetSharedEdgeValue(i);
    const double angle = r.GetMitreAngle(i);
    LW_FUZZ_CHECK(angle >= 0 && angle <= 90);
    LW_FUZZ_CHECK(std::isfinite(r.GetMitreWidth(i)));
  }
  return 0;
}
