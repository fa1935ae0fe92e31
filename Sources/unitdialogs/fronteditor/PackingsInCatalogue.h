#pragma once
// A face frame stands its members into the opening, and the hinge plates and runners behind it stand on
// packings bought from the catalogue in its steps. A frame wider than the catalogue's largest packing would
// be ordered as an article that does not exist, priced at nothing: the front is refused and told instead.

class FrontAufteilungModel;
class FrontNode;

// The first segment, depth first, whose plates or runners need a packing the catalogue has no article of;
// tells it and answers the segment, or null when every packing is in the catalogue.
FrontNode* TellPackingNotInCatalogue(FrontAufteilungModel& model, FrontNode& root);
