// The XML project file reader on any bytes, through the host's XML file service: it answers whether a
// document was read exactly when the host reads one, and what it hands the writer fits the job record:
// positions cut to their fields, at most one per PROJECT_ITEM, texts no longer than the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "exchange/JobDataWriters.h"
#include "exchange/ProjectImporter.h"
#include "host/xml/HostXMLFile.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"

namespace {

class CollectingWriter : public GenericJobDataHandlerWriter {
public:
    size_t values = 0;
    size_t longest = 0;
    size_t positions = 0;
#define LW_COLLECT(Name) \
    void Set##Name(const TXString& text) override { Take(text); }
    LW_COLLECT(ProjectID)
    LW_COLLECT(ProjectCommission)
    LW_COLLECT(ProjectConstruction)
    LW_COLLECT(Administrator)
    LW_COLLECT(DeliveryDate)
    LW_COLLECT(DeliveryWeek)
    LW_COLLECT(DeliveryYear)
    LW_COLLECT(CustomerNumber)
    LW_COLLECT(Company)
    LW_COLLECT(Title)
    LW_COLLECT(FirstName)
    LW_COLLECT(LastName)
    LW_COLLECT(PostalCode)
    LW_COLLECT(City)
    LW_COLLECT(StreetName)
#undef LW_COLLECT
    void AddPosition(const JobPosition& p) override
    {
        ++positions;
        LW_FUZZ_CHECK(p.GetNumberRaw().GetLength() <= 13);
        LW_FUZZ_CHECK(p.GetQuantityRaw().GetLength() <= 15);
        LW_FUZZ_CHECK(p.GetDescriptionRaw().GetLength() <= 63);
    }

private:
    void Take(const TXString& text)
    {
        ++values;
        longest = std::max(longest, text.GetLength());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = lwfuzz::HostFolder("lwfuzz-projectxml") / "project.xml";
  if (!lwfuzz::WriteInput(file, data, size))
    return 0;
  auto identifier = QueryHostInterface<IFileIdentifier>();
  LW_FUZZ_CHECK(identifier && identifier->Set(NativePath::FromNative(file.string())));

  CollectingWriter writer;
  ProjectImporter importer;
  importer.SetWriter(&writer);
  const bool read = importer.ReadFile(*identifier);

  const std::string bytes(reinterpret_cast<const char*>(data), size);
  XMLElement root;
  LW_FUZZ_CHECK(read == hostxml::Parse(bytes, root));
  if (!read) {
    LW_FUZZ_CHECK(writer.values == 0 && writer.positions == 0);
    return 0;
  }
  // A value is an element's text: never longer than the file (a character may take several bytes there).
  LW_FUZZ_CHECK(writer.longest <= size);
  LW_FUZZ_CHECK(writer.positions <= size / 8);
  return 0;
}
