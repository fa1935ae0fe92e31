/*
 * Finds a host class by name and creates it if it is missing, so callers get a usable index either
 * way. Only a class made here receives the three new-class settings; one that already exists is
 * returned untouched and the fill is ignored.
 */
#include "model/records/ClassCreation.h"

#include "core/text/ResourceStrings.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

int32_t GetOrCreateClass(const TXString& className, int32_t fill)
{
    TXString name = className;
    ConvertTextToMacCharset(name);
    // Without this test an empty name would go on to the lookup and then to creation.
    if (name.IsEmpty())
        return 0;
    IHostClasses& classes = Host().Classes();
    const int32_t found = classes.FindClass(name);
    if (found >= 0)
        return found;
    const int32_t created = classes.CreateClass(name);
    if (created < 0)
        return 0;
    // The settings are applied with the definition's two variables at 0; the first is given back after.
    IHostDocument& document = Host().Document();
    const MCObjectHandle definition = classes.GetClassDefinition(created);
    ObjectVariable kept;
    if (definition) {
        document.ResetObject(definition);
        kept = document.GetObjectVariable(definition, ClassDefinitionVariable::kKeptOnCreation);
        ObjectVariable zero;
        zero.kind = ObjectVariable::kLong;
        zero.longValue = 0;
        document.SetObjectVariable(definition, ClassDefinitionVariable::kKeptOnCreation, zero);
        document.SetObjectVariable(definition, ClassDefinitionVariable::kClearedOnCreation, zero);
    }
    classes.SetClassSetting(created, ClassSetting::kNewClassFill, fill, 0);
    classes.SetClassSetting(created, ClassSetting::kNewClassSecond, 1, 0);
    classes.SetClassSetting(created, ClassSetting::kNewClassThird, 0, 0);
    // This has to follow the last setting. The second variable is not restored and stays at 0.
    if (definition)
        document.SetObjectVariable(definition, ClassDefinitionVariable::kKeptOnCreation, kept);
    return created;
}
