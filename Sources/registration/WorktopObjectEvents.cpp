#include "registration/WorktopObjectEvents.h"

#include "materials/MaterialDialogFavorites.h"
#include "sdk/IHostRecords.h"
#include "worktop/LWWorktop.h"
#include "worktop/LWWorktopStateListener.h"

void WorktopObjectHandler::OnRegenerate(MCObjectHandle object)
{
    std::unique_ptr<LWWorktop> worktop = CreateWorktopForObject(VWObjectHandle(object));
    worktop->Regenerate();
}

std::vector<PluginFieldSpec> WorktopParameterFields()
{
    using namespace RecordFieldType;
    // A fresh worktop: 40 thick, its front 50 out and profiled. The class fields stay empty so that the
    // first regeneration names the worktop classes.
    return {
        {"p1", kReal, "40"},     {"p2", kReal, "50"},     {"p3", kReal, "0"},      {"p4", kReal, "0"},
        {"p5", kReal, "0"},      {"p6", kReal, "0"},      {"p7", kText, ""},       {"p8", kBoolean, "True"},
        {"p9", kBoolean, "False"}, {"p10", kBoolean, "False"}, {"p11", kBoolean, "False"},
        {"p12", kBoolean, "False"}, {"p13", kText, ""},   {"p14", kText, ""},      {"p15", kBoolean, "False"},
        {"p16", kText, ""},      {"p17", kText, ""},      {"p18", kBoolean, "False"},
    };
}

ObjectTypeRow WorktopObjectRow()
{
    static WorktopObjectHandler handler;
    return {kWorktopObjectName, WorktopParameterFields(), &handler};
}

void RegisterWorktopServices()
{
    WorktopMaterialServices::LoadDefaults().Register([](MaterialDialogValues& values, const TXString& fileName) {
        MaterialDialogFavoriteValues loader;
        return loader.LoadDefaultValues(values, fileName) == 0;
    });
    RegisterWorktopStateListener();
}
