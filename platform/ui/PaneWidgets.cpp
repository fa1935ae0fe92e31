#include "ui/PaneWidgets.h"

namespace ui {

WidgetDefinition* PaneWidgets::GetWidgetByID(int32_t id)
{
    for (const auto& w : fWidgets)
        if (w->id == id)
            return w.get();
    return nullptr;
}

int32_t PaneWidgets::AddParameterWidget(int32_t /*id*/, const TXString& /*parameter*/) { return 1; }

int32_t PaneWidgets::AddWidget(int16_t kind, int32_t id, const TXString& text)
{
    if (GetWidgetByID(id))
        return 2;
    auto w = std::make_unique<WidgetDefinition>();
    w->id = id;
    w->kind = kind;
    w->text = text;
    fWidgets.push_back(std::move(w));
    return 0;
}

TXString PaneWidgets::GetButtonText(int32_t id)
{
    const WidgetDefinition* w = GetWidgetByID(id);
    return w && w->kind == WidgetKind::kButton ? w->text : TXString();
}

void PaneWidgets::SetValueText(int32_t valueName, const TXString& text) { fValues[valueName] = text; }

TXString PaneWidgets::ValueText(int32_t valueName) const
{
    const auto it = fValues.find(valueName);
    return it == fValues.end() ? TXString() : it->second;
}

std::string PaneWidgets::Dump() const
{
    std::string out;
    for (const auto& w : fWidgets)
        out += std::to_string(w->id) + " " + std::to_string(w->kind) + " \"" + w->text.c_str() + "\" " +
               (w->enabled ? "enabled" : "disabled") + "\n";
    for (const auto& [name, text] : fValues)
        out += "value " + std::to_string(name) + ": " + text.c_str() + "\n";
    return out;
}

}  // namespace ui
