#pragma once
// Readers of the plug-in's own definition resources: the definition (two names and a 16-bit value), the
// parameter list and the choice lists of the parameters. Strings in the resources are Pascal strings;
// the outputs are terminated texts cut to the size of their buffer. Indexes start at 1. A missing
// resource or an index out of range answers false and leaves every output as it was.

#include <array>
#include <cstdint>

// The definition block: a Pascal string in bytes 0-63, another in 64-127, a 16-bit value in 128-129.
using PluginDefinitionBlock = std::array<uint8_t, 130>;

// The current definition resource, else one made from the older form, whose one name fills both fields.
bool GetPluginDefinition(PluginDefinitionBlock& block);
// The first name, at most 21 characters, and the value.
bool GetPluginShortName(char (&name)[22], int16_t& value);
bool GetPluginNames(char (&first)[64], char (&second)[64], int16_t& value);
bool GetParameterText(int16_t parameter, char (&text)[256]);
bool GetParameterChoice(int16_t parameter, int16_t choice, char (&first)[256], char (&second)[256]);
bool GetParameterChoiceCount(int16_t parameter, int16_t& count);
