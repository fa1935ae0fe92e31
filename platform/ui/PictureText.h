#pragma once
// Text as the pictures and their indexes show it. Names come from the user (a cabinet's name typed with
// control characters) and from NC programs (written in Windows-1252): an SVG is XML, which allows neither
// control characters nor bytes that are no UTF-8, and no font draws a control character.

#include <string>
#include <string_view>

namespace ui {

// UTF-8 text kept, other text read as Windows-1252; each control character (C0, DEL, C1) and each
// character XML leaves out shown as U+FFFD.
std::string PictureText(std::string_view bytes);

// A name of an index line, as PictureText shows it, in double quotes: a '"' or '\' in it escaped with '\',
// so that it cannot end the name.
std::string QuotedName(std::string_view name);

}  // namespace ui
