#pragma once
// A face frame stands its members into the opening, and the hinge plates and runners behind it stand on
// packings bought from the catalogue in its steps. A frame wider than the catalogue's largest packing would
// be ordered as an article that does not exist, priced at nothing: the front is refused and told instead.

class FrontAufteilungModel;
class FrontNode;

// The first segment, depth first, whose plates or runners need a packing the catalogue has no article of;
// tells it and answers the segment, or null when every packing is in the catalogue.
FrontNode* TellPackingNotInCatalogue(FrontAufteilungModel& model, FrontNode& root);

// A leaf hinged on a side leaning in further than every hinge of its supplier is made for: no wedge turns its
// plates' face to a hinge's angle. Tells the first such segment and answers it, or null.
FrontNode* TellLeafWithoutAHingeForItsFace(FrontAufteilungModel& model, FrontNode& root);
