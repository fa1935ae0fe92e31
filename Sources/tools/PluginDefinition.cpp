/*
 * Reads a plug-in's definition, parameter texts and choice lists from its resources and hands them
 * out as terminated strings and 16-bit values. Load fetches a resource as bytes, and Word and
 * CopyField decode it with bounds checks, so a truncated resource gives zeros and empty texts.
 * Each public function loads afresh and keeps nothing between calls. Parameters and choices are
 * counted from 1.
 */
#include "tools/PluginDefinition.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "sdk/IHost.h"
#include "sdk/IPluginResources.h"

namespace {

constexpr uint32_t kDefinition = ResourceType("PDEf");
constexpr uint32_t kOlderDefinition = ResourceType("PDef");
constexpr uint32_t kParameters = ResourceType("Prm#");
constexpr uint32_t kChoices = ResourceType("Chc#");
constexpr int16_t kDefinitionNumber = 128;
constexpr int16_t kParameterListNumber = 128;

// Offsets and sizes in bytes. The definition block holds two name fields at 0 and 64 and a value
// at 128; the older form has a 22-byte name followed by its value. A parameter record has its text
// at 64 and its choice list number in the last two of 388 bytes. A choice entry is two text fields
// of 256, and lists begin with a 16-bit count.
constexpr size_t kNameField = 64;
constexpr size_t kSecondName = 64;
constexpr size_t kDefinitionValue = 128;
constexpr size_t kOlderValue = 22;
constexpr size_t kParameterRecord = 388;
constexpr size_t kParameterText = 64;
constexpr size_t kParameterChoiceList = 386;
constexpr size_t kChoiceEntry = 512;
constexpr size_t kTextField = 256;
constexpr size_t kListStart = 2;

using Bytes = std::vector<uint8_t>;

bool Load(uint32_t type, int16_t number, Bytes& bytes)
{
    const auto resources = QueryHostInterface<IPluginResources>();
    return resources && resources->GetResource(type, number, bytes);
}

// A 16-bit value as the resources store it (big-endian); bytes past the end read as 0.
int16_t Word(const Bytes& bytes, size_t at)
{
    const uint8_t high = at < bytes.size() ? bytes[at] : 0;
    const uint8_t low = at + 1 < bytes.size() ? bytes[at + 1] : 0;
    // The bytes 01 02 give 258, and FF FE give -2.
    return int16_t(uint16_t(high << 8 | low));
}

// The Pascal string of a field of `field` bytes at `at`, as a terminated text of at most `capacity` - 1
// characters. A length that runs past the field or the resource is cut to what is there.
void CopyPascal(const uint8_t* bytes, size_t available, size_t field, char* out, size_t capacity)
{
    size_t length = available ? bytes[0] : 0;
    // One byte of the field goes to the length and one of the output to the terminator. A length
    // byte of 200 in a full 64-byte field with a capacity of 22 copies 21 characters.
    length = std::min({length, field - 1, capacity - 1, available ? available - 1 : 0});
    if (length)
        std::memcpy(out, bytes + 1, length);
    out[length] = '\0';
}

void CopyField(const Bytes& bytes, size_t at, size_t field, char* out, size_t capacity)
{
    // A field that starts past the end has nothing available and becomes an empty text.
    const size_t available = at < bytes.size() ? std::min(field, bytes.size() - at) : 0;
    CopyPascal(available ? bytes.data() + at : nullptr, available, field, out, capacity);
}

void PutPascal(const Bytes& from, size_t field, uint8_t* to, size_t toField)
{
    char text[kNameField];
    CopyField(from, 0, field, text, std::min(sizeof(text), toField));
    // Writes only the length and the characters, so the rest of the target field keeps what the
    // caller put there, here the zeros of the cleared block.
    const size_t length = std::strlen(text);
    to[0] = uint8_t(length);
    std::memcpy(to + 1, text, length);
}

// The record of a parameter (1 to the count) of the parameter list.
bool ParameterRecord(int16_t parameter, Bytes& list, size_t& at)
{
    if (!Load(kParameters, kParameterListNumber, list))
        return false;
    if (parameter < 1 || parameter > Word(list, 0))
        return false;
    // Parameter 3 starts at 2 + 2 * 388 = 778. The list may end before that; the readers check the
    // offset themselves.
    at = kListStart + size_t(parameter - 1) * kParameterRecord;
    return true;
}

bool ChoiceList(int16_t parameter, Bytes& choices)
{
    Bytes list;
    size_t at = 0;
    if (!ParameterRecord(parameter, list, at))
        return false;
    const int16_t number = Word(list, at + kParameterChoiceList);
    // A number of 0 or less means the parameter has no choice list. A record cut off before this
    // field reads as 0 and ends the same way.
    return number > 0 && Load(kChoices, number, choices);
}

}  // namespace

bool GetPluginDefinition(PluginDefinitionBlock& block)
{
    Bytes bytes;
    if (Load(kDefinition, kDefinitionNumber, bytes)) {
        // Cleared first so that a resource shorter than the block leaves zeros behind it; a longer
        // one is cut. When neither form loads, the block is left untouched.
        block.fill(0);
        std::copy_n(bytes.begin(), std::min(bytes.size(), block.size()), block.begin());
        return true;
    }
    if (!Load(kOlderDefinition, kDefinitionNumber, bytes))
        return false;
    // The older form has one name; both fields of the current form get it.
    block.fill(0);
    PutPascal(bytes, kOlderValue, block.data(), kNameField);
    PutPascal(bytes, kOlderValue, block.data() + kSecondName, kNameField);
    const int16_t value = Word(bytes, kOlderValue);
    // Stored high byte first, as Word expects when the callers read the value back.
    block[kDefinitionValue] = uint8_t(uint16_t(value) >> 8);
    block[kDefinitionValue + 1] = uint8_t(value & 0xFF);
    return true;
}

bool GetPluginShortName(char (&name)[22], int16_t& value)
{
    PluginDefinitionBlock block;
    if (!GetPluginDefinition(block))
        return false;
    const Bytes bytes(block.begin(), block.end());
    // The output size limits the copy, so a name longer than 21 characters is shortened here,
    // while GetPluginNames allows up to 63.
    CopyField(bytes, 0, kNameField, name, sizeof(name));
    value = Word(bytes, kDefinitionValue);
    return true;
}

bool GetPluginNames(char (&first)[64], char (&second)[64], int16_t& value)
{
    PluginDefinitionBlock block;
    if (!GetPluginDefinition(block))
        return false;
    const Bytes bytes(block.begin(), block.end());
    CopyField(bytes, 0, kNameField, first, sizeof(first));
    CopyField(bytes, kSecondName, kNameField, second, sizeof(second));
    value = Word(bytes, kDefinitionValue);
    return true;
}

bool GetParameterText(int16_t parameter, char (&text)[256])
{
    Bytes list;
    size_t at = 0;
    if (!ParameterRecord(parameter, list, at))
        return false;
    CopyField(list, at + kParameterText, kTextField, text, sizeof(text));
    return true;
}

bool GetParameterChoice(int16_t parameter, int16_t choice, char (&first)[256], char (&second)[256])
{
    Bytes choices;
    // ChoiceList has to run first, because the count is read from the bytes it loads.
    if (!ChoiceList(parameter, choices) || choice < 1 || choice > Word(choices, 0))
        return false;
    // Choice 2 starts at 2 + 512 = 514, and its second text at 770.
    const size_t at = kListStart + size_t(choice - 1) * kChoiceEntry;
    CopyField(choices, at, kTextField, first, sizeof(first));
    CopyField(choices, at + kTextField, kTextField, second, sizeof(second));
    return true;
}

bool GetParameterChoiceCount(int16_t parameter, int16_t& count)
{
    Bytes choices;
    if (!ChoiceList(parameter, choices))
        return false;
    count = Word(choices, 0);
    return true;
}
