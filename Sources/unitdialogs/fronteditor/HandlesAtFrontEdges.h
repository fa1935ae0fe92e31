#pragma once
// A handle along a front's top or bottom edge stands by its offset from that edge to its insertion line, its
// holes above that line as its drilling pattern has them. An offset that leaves a hole over the edge puts it
// off the board: the handle is drawn and listed and drilled nowhere (a knob at the top with an offset of 0
// hangs over the front, its screw 11 above the edge). On a framed front's rail a hole at the rail's edge
// splits the joint with the next member.

class FrontAufteilungModel;
class FrontNode;

// A framed front's handle holes stand clear of the joints between its members by their rim and this much (a
// hole at a joint splits its glue line).
constexpr double kHandleHoleClearOfJoint = 10;

// The first front, depth first, whose handle along its top or bottom edge has a hole reaching over that edge,
// told in an alert with the least offset that keeps its holes on the board (and clear of a framed rail's
// joint): the front, or null.
FrontNode* TellHandleOverFrontEdge(FrontNode& root);
// The first framed front, depth first, whose handle along its top or bottom rail has a hole on the rail
// nearer its edges than its rim and the joint's clearance, told with the offsets that keep every hole clear.
FrontNode* TellHandleAtRailJoint(FrontNode& root);
// The first plain leaf hung on its side, depth first, whose handle at its free edge has a hole reaching into the
// band its hinges' cups and fixings take along the hinge edge (a narrow leaf, a narrow pair's leaves, a mitred
// hinge edge taking them in) beside one of its hinges, told with the leaf's width and what its hinges and handle
// take of it: the front, or null. The command that makes such a leaf refuses it.
FrontNode* TellHandleOnHingeFixings(FrontAufteilungModel& model, FrontNode& root);
// The same leaf found without telling.
FrontNode* FindHandleOnHingeFixings(FrontAufteilungModel& model, FrontNode& root);
