#pragma once
// The DYNALOG object "LW Dynalog Object": a cabinet planned in the fitting maker's planning program,
// rebuilt from its exchange file at every regeneration. Its palette chooses the file, offers a class
// popup for each part type the file holds, refreshes, opens the order in the planning program and sets
// that program's paths.

#include <vector>

#include "registration/RegistrationForm.h"

// Widget ids of the palette; 140 to 240 are the class popups of the part types, in steps of 10.
namespace DynalogWidget {
constexpr int32_t kFileName = 110;
constexpr int32_t kPath = 120;
constexpr int32_t kChoose = 130;
constexpr int32_t kEdit = 131;
constexpr int32_t kRefresh = 132;
constexpr int32_t kFirstClass = 140;
constexpr int32_t kClassStep = 10;
constexpr int32_t kConfigure = 250;
}  // namespace DynalogWidget

namespace DynalogObjectPanel {
void DefineWidgets(MCObjectHandle object, IWidgetProvider* widgets);
void UpdateWidgets(MCObjectHandle object, IWidgetProvider* widgets);
int32_t OnButton(MCObjectHandle object, int32_t widgetId);
void Import(MCObjectHandle object);
void OpenInDynaplan(MCObjectHandle object);
// False when the user cancelled; true once OK confirmed a program that is there.
bool RunPathsDialog(bool programMissing);
bool FileExists(const TXString& path);
}  // namespace DynalogObjectPanel

class DynalogObjectHandler : public PluginObjectHandler {
public:
    void OnRegenerate(MCObjectHandle object) override;
    void OnWidgetSetUp(MCObjectHandle object, IWidgetProvider* widgets) override;
    int32_t OnWidgetPreparation(MCObjectHandle object, IWidgetProvider* widgets) override;
    void OnButton(MCObjectHandle object, int32_t widgetId) override;
};

std::vector<PluginFieldSpec> DynalogParameterFields();
ObjectTypeRow DynalogObjectRow();
