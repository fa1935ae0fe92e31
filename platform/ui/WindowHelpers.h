// File-local helpers of Window.cpp shared by its parts.
#pragma once

#include "ui/Window.h"
#include "ui/DialogAutomation.h"
#include <algorithm>
#include <cstdio>
#include <optional>
#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"

namespace ui {

inline std::string Utf8(const TXString& text) { return charsets::Cp1252ToUtf8(text.view()); }

inline void (*gWindowDestroyedHook)(Window&) = nullptr;

}  // namespace ui
