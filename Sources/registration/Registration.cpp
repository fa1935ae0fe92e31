#include "registration/Registration.h"

#include "core/ResourceStrings.h"

void RegisterPluginComponents(std::vector<PluginComponent>& components)
{
    // The symbol catalogue command, run by module action 3; its name is the catalogue product's.
    components.push_back({EComponentKind::Command, GetResourceString(kListNames, 31962).bytes(), 3});
}
