// The document's job record, a job position and a project item as a drawing stores them, of any length:
// the record reads into the current layout with every text terminated inside its field, the position's
// number stays within its 14 bytes, and the project item's texts never reach past the stored bytes.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"
#include "model/records/ProjectItemObject.h"
#include "model/records/UnitInfos.h"
#include "sdk/IHostRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lwfuzz::EmptyDrawing();

  IHostRecords& records = Host().Records();
  const MCObjectHandle header = records.DocumentHeader();
  if (!header)
    return 0;
  const MCObjectHandle record = lwfuzz::AttachPayloadObject(header, JobData::kTag, data, size);
  if (!record)
    return 0;
  const MCObjectHandle position = lwfuzz::AttachPayloadObject(record, JobPosition::kTag, data + size / 2, size / 2);

  JobData job;
  LW_FUZZ_CHECK(job.IsLoaded());
  if (kDataObjectPrefixSize + size < JobData::kSize)
    LW_FUZZ_CHECK(job.GetVersion() == JobData::kCurrentVersion);
  // A stored field without its NUL reads as the whole field, never beyond it.
  LW_FUZZ_CHECK(job.GetProjectID().GetLength() <= 16);
  LW_FUZZ_CHECK(job.GetProjectCommission().GetLength() <= 64);
  LW_FUZZ_CHECK(job.GetProjectConstruction().GetLength() <= 64);
  LW_FUZZ_CHECK(job.GetDeliveryWeek().GetLength() <= 8);
  LW_FUZZ_CHECK(job.GetStreetName().GetLength() <= 64);

  TXString number, description, quantity;
  LW_FUZZ_CHECK(GetJobPositionTexts(1, number, description, quantity) == (position != nullptr));
  LW_FUZZ_CHECK(number.GetLength() < 15 && description.GetLength() <= 64 && quantity.GetLength() <= 16);
  LW_FUZZ_CHECK(CountJobPositions() == (position ? 1 : 0));
  LW_FUZZ_CHECK(GetJobPositionNumber(1).GetLength() <= 14);
  LW_FUZZ_CHECK(JobData().FindPosition(GetJobPositionNumber(1)).GetNumber().GetLength() <= 14);

  // The input as a project item of the document header: version, record name, project id, position.
  if (lwfuzz::AttachPayloadObject(header, ProjectItemObject::kTag, data, size)) {
    const ProjectItemObject item(header);
    LW_FUZZ_CHECK(item.GetProjectID().GetLength() + item.GetPositionNumber().GetLength() <= size);
  }

  char field[14];
  std::memcpy(field, data, size < sizeof field ? size : sizeof field);
  if (size < sizeof field)
    std::memset(field + size, ' ', sizeof field - size);
  char original[14];
  std::memcpy(original, field, sizeof field);
  TrimPositionField(field);
  int last = 13;
  while (last >= 0 && (original[last] == ' ' || original[last] == '\0'))
    --last;
  for (int i = 0; i < 14; ++i)
    LW_FUZZ_CHECK(field[i] == (i <= last ? original[i] : '\0'));
  return 0;
}
