#include "frame/FrontElementProfilesRegistration.h"

#include "frame/RahmenMopsenDialogLW.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontElementProfiles.h"

void RegisterFrontElementProfiles()
{
    FrontElementProfiles::Resolve().Register([](FrontElement& element) {
        // The frame section dialog, never shown: it knows the libraries each name is looked up in.
        RahmenMopsenDialogLW sections;
        sections.ImportSectionResources(element.GetStileName(), element.GetRailName(), element.GetMiddleRailName(),
                                        element.GetFillingName(), element.GetAltFillingName(),
                                        element.GetFrontBeadName(), element.GetBackBeadName());
        if (*element.GetDivisionName())
            sections.FindPartition(element.GetDivisionName());
    });
}
