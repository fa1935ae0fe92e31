// File-local helpers of Mfc.cpp shared by its parts.
#pragma once

#include "ui/Mfc.h"
#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "ui/DialogAutomation.h"
#include "ui/DialogTemplate.h"

inline void ForgetDestroyedWindow(ui::Window& window);

// Permanent objects by window, and the temporary objects FromHandle made.
inline std::map<HWND, CWnd*>& PermanentMap()
{
    static thread_local std::map<HWND, CWnd*> map;
    static thread_local const bool hooked = (ui::SetWindowDestroyedHook(&ForgetDestroyedWindow), true);
    (void)hooked;
    return map;
}

struct TempMaps {
    std::map<HWND, std::unique_ptr<CWnd>> temps;
    int locks = 0;
};

inline TempMaps& Temps()
{
    static thread_local TempMaps maps;
    return maps;
}

// An object bound to a window that is going away forgets it, as the window's last message would tell it.
inline void ForgetDestroyedWindow(ui::Window& window)
{
    auto& permanent = PermanentMap();
    if (auto it = permanent.find(&window); it != permanent.end()) {
        if (it->second->m_hWnd == &window)
            it->second->m_hWnd = nullptr;
        permanent.erase(it);
    }
    auto& temps = Temps().temps;
    if (auto it = temps.find(&window); it != temps.end() && it->second->m_hWnd == &window)
        it->second->m_hWnd = nullptr;
}

