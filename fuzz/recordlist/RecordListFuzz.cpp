// Record files that packages bring for list views: a header of column titles (with language parts),
// then tab-separated records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/FuzzCheck.h"
#include "core/files/LWDatei.h"
#include "database/views/ListBrowserColumn.h"
#include "database/views/ListBrowserFileProcessor.h"
#include "database/views/ListBrowserView.h"

namespace {

// Keeps what a bound view would show of each record.
class RecordingView : public ListBrowserView {
public:
  void AddRecordRow(LWDatei& record) override {
    for (int16_t i = 0; i < GetColumnCount(); ++i) {
      const std::string text = GetColumn(i)->GetText(record).bytes();
      // Nothing of another field or line is read.
      LW_FUZZ_CHECK(text.find_first_of("\t\r\n") == std::string::npos);
    }
    ++rows;
  }
  int rows = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= bytes.size()) {
    size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string::npos)
      end = bytes.size();
    lines.push_back(bytes.substr(start, std::min<size_t>(end - start, LWDatei::kMaxLine)));
    start = end + 1;
  }

  RecordingView view;
  ListBrowserFileProcessor processor(&view);
  LWDatei record;
  for (const std::string& line : lines) {
    record.SetCurrentLine(TXString(line));
    LW_FUZZ_CHECK(processor.ProcessLine(record) == 0);
  }
  LW_FUZZ_CHECK(processor.GetLineCount() == static_cast<int32_t>(lines.size()));
  LW_FUZZ_CHECK(view.rows == static_cast<int>(lines.size()) - 1);

  // One column per header field up to the first empty one.
  const std::string& header = lines.front();
  size_t fields = 0;
  for (size_t at = 0;; ++fields) {
    const size_t tab = header.find('\t', at);
    const size_t end = tab == std::string::npos ? header.size() : tab;
    if (end == at)
      break;
    if (tab == std::string::npos) {
      ++fields;
      break;
    }
    at = tab + 1;
  }
  LW_FUZZ_CHECK(static_cast<size_t>(view.GetColumnCount()) == fields);
  return 0;
}
