// Every table of the workshop's rules in one, in the order the tests and workshop-check run them.

#include "WorkshopCheck.h"

namespace workshop {

const std::vector<Rule>& AllRules()
{
    static const std::vector<Rule> rules = [] {
        std::vector<Rule> all = DoorRules();
        for (const std::vector<Rule>* table : {&InteriorRules(), &JointRules(), &DrawerRules(), &PriceRules(),
                                               &ListRules(), &WorktopRules(), &KindsRules(), &LeafRules(),
                                               &CloseRules(), &PlaceRules(), &OutlineRules(), &PanelGrooveRules(), &DialogRules(),
                                               &CommandRules()})
            all.insert(all.end(), table->begin(), table->end());
        return all;
    }();
    return rules;
}

}  // namespace workshop
