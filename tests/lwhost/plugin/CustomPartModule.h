#pragma once
// A stand-in companion module for lwhost: the plug-in object "LW Custom Part" (a board of Length x
// Width x Height at its origin) and the part's texture, edging and reshape interfaces, registered with
// the host. Its regeneration writes the part's length, width and the materials of its parameters
// (Material, Board, Edging, EdgeThickness; empty or 0 keeps the record's) into the cutting-list record
// through the library's interface; its button "Materials..." (30) runs the library's material pane
// (chooser, then the values written back into the part). Every interface call is recorded; the script library
// "CustomPartModule" answers customPartRecord(part): the record as the library reads it back, and
// customPartCalls(): the calls so far, one per line.

#include <vector>

#include "registration/RegistrationForm.h"

class IHost;

const RegistrationTable& CustomPartModuleTable();
void RegisterCustomPartInterfaces(IHost* host, std::vector<PluginComponent>& components);
