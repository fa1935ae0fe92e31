#include "LWNCBoards/export/NCGenericVariables.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "LWNCBoards/programs/PlaceholdersInText.h"
#include "formula/NCLogger.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"

namespace {

constexpr int16_t kCtlNo = 19918;
constexpr int16_t kCtlYes = 19919;
constexpr int kFieldCount = 5;

}  // namespace

TXString NCGenericVariable::ReplaceIn(const TXString& text) const
{
    bool overLimit = false;
    return ReplaceWithin(text, SIZE_MAX, overLimit);
}

TXString NCGenericVariable::ReplaceWithin(const TXString& text, size_t limit, bool& overLimit) const
{
    overLimit = false;
    const std::string placeholder = "[?" + fName.bytes() + "]";
    size_t at = text.bytes().find(placeholder);
    if (at == std::string::npos)
        return text;
    const TXString output = GetOutputValue();
    const std::string& value = output.bytes();
    std::string result;
    result.reserve(text.GetLength() + value.size());
    size_t start = 0;
    for (; at != std::string::npos; at = text.bytes().find(placeholder, start)) {
        result.append(text.bytes(), start, at - start);
        result += value;
        start = at + placeholder.size();
        if (result.size() > limit) {
            overLimit = true;
            return text;
        }
    }
    result.append(text.bytes(), start, std::string::npos);
    if (result.size() > limit) {
        overLimit = true;
        return text;
    }
    return TXString(std::move(result));
}

TXString NCGenericVariable::ShownText(const TXString& choice)
{
    const size_t bracket = choice.Find('[');
    return bracket != TXString::npos && bracket > 0 ? choice.Left(bracket) : choice;
}

std::unique_ptr<NCGenericVariable> NCStringVariable::Clone() const
{
    return std::make_unique<NCStringVariable>(GetName(), GetLabel(), GetValueText(), GetChoices());
}

std::unique_ptr<NCGenericVariable> NCBooleanVariable::Clone() const
{
    return std::make_unique<NCBooleanVariable>(GetName(), GetLabel(), GetValueText(), GetChoices());
}

TXString NCBooleanVariable::ChoiceShown(size_t index) const
{
    // A variable made without its two choices shows its value as it is.
    const LWTXStringArray& choices = GetChoices();
    return index < choices.GetSize() ? ShownText(choices.GetAt(index)) : fValue;
}

TXString NCBooleanVariable::GetValueText() const
{
    if (fValue == "1")
        return ChoiceShown(0);
    if (fValue == "0")
        return ChoiceShown(1);
    return fValue;
}

TXString NCBooleanVariable::GetOutputValue() const
{
    if (GetChoices().IsEmpty())
        return fValue;
    return fValue == ChoiceShown(1) ? "0" : "1";
}

void NCGenericVariables::Add(std::unique_ptr<NCGenericVariable> variable)
{
    if (variable)
        fVariables.push_back(std::move(variable));
}

void NCGenericVariables::Assign(const NCGenericVariables& other)
{
    if (&other == this)
        return;
    Clear();
    for (const auto& variable : other.fVariables)
        fVariables.push_back(variable->Clone());
}

TXString NCGenericVariables::ReplaceAll(const TXString& text) const
{
    TXString result = text;
    ReplaceAllIn(result);
    return result;
}

void NCGenericVariables::ReplaceAllIn(TXString& result) const
{
    // Only the variables the text names are put in, the text scanned again after each, as a value may
    // name a later variable; a name holding "]" is looked for the long way.
    PlaceholdersInText present(result);
    for (const auto& variable : fVariables) {
        const std::string& name = variable->GetName().bytes();
        if (name.find(']') == std::string::npos && !present.HasName(name))
            continue;
        bool overLimit = false;
        result = variable->ReplaceWithin(result, kMaxTextBytes, overLimit);
        present.Scan(result);
        // Values that hold placeholders of later variables can multiply the text.
        if (overLimit) {
            LogVariableExpansionLimit(variable->GetName());
            break;
        }
    }
}

int NCGenericVariableReader::ProcessLine(LWDatei& file)
{
    TXString fields[kFieldCount];
    bool any = false;
    for (int i = 0; i < kFieldCount; ++i) {
        fields[i] = file.GetFieldText(i);
        any = any || !fields[i].IsEmpty();
    }
    if (!any)
        return 0;
    LWTXStringArray choices;
    choices.SplitText(";", fields[4]);
    if (fields[3] == "B") {
        if (choices.IsEmpty()) {
            choices.Append(GetControlString(kCtlYes));
            choices.Append(GetControlString(kCtlNo));
        }
        fTarget.Add(std::make_unique<NCBooleanVariable>(fields[0], fields[1], fields[2], choices));
    } else {
        fTarget.Add(std::make_unique<NCStringVariable>(fields[0], fields[1], fields[2], choices));
    }
    return 0;
}

NCGenericVariableFiles::NCGenericVariableFiles(const TXString& folder, const TXString& listText) : fFolder(folder)
{
    SplitText(";", listText);
}

int32_t NCGenericVariableFiles::LoadInto(NCGenericVariables& variables) const
{
    variables.Clear();
    for (size_t i = 0; i < GetSize(); ++i) {
        const TXString& name = GetAt(i);
        if (name.IsEmpty())
            continue;
        if (!IsSafeRelativePath(name)) {
            LogRefusedTemplateFileName(name);
            continue;
        }
        LWDatei file(GetCamlinkerSubPath(fFolder + "\\" + name), false, LWDatei::kNoIndex);
        NCGenericVariableReader reader(variables);
        file.ForEachLine(reader);
    }
    return static_cast<int32_t>(GetSize());
}

VariableFilesInFolderProcessor::VariableFilesInFolderProcessor(const TXString& name) : fName(name)
{
    ProcessFolder(GetCamlinkerFilePath(name + "\\" + GetNameString(kNameVariables) + "\\"), 2);
}

void VariableFilesInFolderProcessor::ProcessFileName(const char* name)
{
    NCGenericVariables variables;
    NCGenericVariableFiles(fName + "\\" + GetNameString(kNameVariables), TXString(name)).LoadInto(variables);
    if (static_cast<int32_t>(variables.GetCount()) > fMaxCount)
        fMaxCount = static_cast<int16_t>(std::min<size_t>(variables.GetCount(), INT16_MAX));
}
