// Dialog templates with UI scripts: the template part (up to a line "---") makes a dialog, the rest is
// the script the driver runs on it, as lwhost runs a user's script on the dialogs of the library.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../support/FuzzCheck.h"
#include "ui/DialogTemplate.h"
#include "host/HeadlessHost.h"
#include "sdk/IHostModalUI.h"
#include "sdk/NativePath.h"
#include "ui/Driver.h"
#include "ui/ObjectInfoPalette.h"
#include "ui/ToolSession.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t cut = input.find("\n---\n");
  const std::string templateText = input.substr(0, cut);
  const std::string scriptText = cut == std::string::npos ? std::string() : input.substr(cut + 5);

  ui::DialogTemplate tmpl;
  std::string error;
  if (!ui::ParseDialogTemplate(templateText, tmpl, error)) {
    LW_FUZZ_CHECK(!error.empty());
    return 0;
  }
  // What a template may declare: plain controls whose rectangles leave room for sums and centres.
  for (const ui::TemplateControl& c : tmpl.controls) {
    LW_FUZZ_CHECK(c.kind != ui::EKind::Dialog);
    LW_FUZZ_CHECK(c.rect.left >= -(1 << 20) && c.rect.right <= (1 << 21));
    LW_FUZZ_CHECK(c.rect.top >= -(1 << 20) && c.rect.bottom <= (1 << 21));
  }
  auto dialog = ui::CreateDialogFromTemplate(tmpl);
  dialog->className = "FuzzDialog";

  ui::Driver driver;
  if (!driver.ParseScript(scriptText, error)) {
    LW_FUZZ_CHECK(!error.empty());
    return 0;
  }
  // Palette and tool lines run against an empty drawing with no tools: each is refused, none breaks; the
  // drawing lines draw into it.
  HeadlessHost host;
  ui::ObjectInfoPalette palette(driver);
  ui::ToolSession tools(driver);
  palette.Attach(&host);
  tools.Attach(&host);
  while (auto action = driver.TakeUserAction())
    LW_FUZZ_CHECK(!ui::RunUserAction(*action, palette, tools) || action->verb == ui::UserAction::EVerb::Select ||
                  action->verb == ui::UserAction::EVerb::Notify || action->verb == ui::UserAction::EVerb::Prefs ||
                  action->verb == ui::UserAction::EVerb::ToolShift || action->verb == ui::UserAction::EVerb::ToolAlt ||
                  action->verb == ui::UserAction::EVerb::ToolEnd || action->verb == ui::UserAction::EVerb::Wall ||
                  action->verb == ui::UserAction::EVerb::Polygon);
  std::vector<std::pair<int, TXString>> popupTexts;
  for (const ui::TemplateControl& c : tmpl.controls)
    if (const ui::Window* w = dialog->Control(c.id); w && w->kind == ui::EKind::ComboBox && (w->style & 0x3) == ui::CBS_DROPDOWNLIST)
      popupTexts.emplace_back(c.id, w->text);
  // Whatever the script does, the dialog ends and the driver accounts for every entry.
  driver.RunModal(dialog->Automation(), "fuzz");
  LW_FUZZ_CHECK(dialog->ended);
  // The script never gives a popup a text that is not one of its entries, and every refusal says why.
  for (const auto& [id, before] : popupTexts)
    if (const ui::Window* w = dialog->Control(id))
      LW_FUZZ_CHECK(w->text.bytes() == before.bytes() || w->FindEntryExact(w->text) >= 0);
  for (const std::string& line : driver.Transcript())
    if (const size_t at = line.find("-- could not be done: "); at != std::string::npos)
      LW_FUZZ_CHECK(line.size() > at + 22);
  // The choosers' answers: each is taken as a full path text of the folder it was typed in (an absolute one
  // as it stands), or refused with its reason; never a path of another folder.
  for (const auto kind : {FileChooserRequest::EKind::SaveFile, FileChooserRequest::EKind::Folder}) {
    FileChooserRequest ask;
    ask.kind = kind;
    ask.currentFolder = "/fuzz/current";
    for (size_t left = driver.PendingExpectations(); left > 0; left = driver.PendingExpectations()) {
      const size_t failures = driver.Failures().size();
      TXString path;
      if (driver.ChooseFile(ask, path)) {
        LW_FUZZ_CHECK(NativePath::IsFullPathText(path.view()));
        const std::string native = NativePath::ToNative(path, ask.currentFolder);
        LW_FUZZ_CHECK(!native.empty() && native[0] == '/');
      } else if (driver.Failures().size() > failures) {
        LW_FUZZ_CHECK(driver.Failures().back().find("cannot be taken: ") != std::string::npos);
      }
      if (driver.PendingExpectations() == left)
        break;  // none of this kind left
    }
  }
  driver.Finish();
  LW_FUZZ_CHECK(driver.PendingExpectations() == 0);
  return 0;
}
