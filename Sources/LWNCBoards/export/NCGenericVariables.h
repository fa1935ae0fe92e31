#pragma once
// Variables that a machine template declares and the user sets before each export: free texts, choices
// from a list, or yes/no switches. Every "[?" + name + "]" of the template's output is replaced by the
// variable's output value. The template's "VARIABLES:" setting names the variable files; each line of
// such a tab-separated file declares one variable: name, label, value, kind ("B" yes/no), choices
// separated by ";".

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/FolderWalks.h"
#include "core/files/LWDatei.h"
#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"

class NCGenericVariable {
public:
    NCGenericVariable(const TXString& name, const TXString& label, const LWTXStringArray& choices)
        : fName(name), fLabel(label), fChoices(choices) {}
    virtual ~NCGenericVariable() = default;

    // The same class, name, label and choices; the value is this variable's GetValueText.
    virtual std::unique_ptr<NCGenericVariable> Clone() const = 0;
    // As shown to the user.
    virtual TXString GetValueText() const = 0;
    // What replaces the placeholder.
    virtual TXString GetOutputValue() const { return GetValueText(); }
    virtual void SetValue(const TXString& value) = 0;
    virtual bool HasChoices() const { return false; }
    virtual const LWTXStringArray& GetChoices() const { return fChoices; }

    const TXString& GetName() const { return fName; }
    const TXString& GetLabel() const { return fLabel; }
    // Every "[?" + name + "]" (exact case) replaced by the output value.
    TXString ReplaceIn(const TXString& text) const;
    // As ReplaceIn; a result beyond the limit sets the flag and gives the text unchanged.
    TXString ReplaceWithin(const TXString& text, size_t limit, bool& overLimit) const;

    // The choice up to its first "[" when one stands after the first character ("Yes[1]" shows "Yes").
    static TXString ShownText(const TXString& choice);

private:
    TXString fName;
    TXString fLabel;
    LWTXStringArray fChoices;
};

class NCStringVariable : public NCGenericVariable {
public:
    NCStringVariable(const TXString& name, const TXString& label, const TXString& value,
                     const LWTXStringArray& choices = LWTXStringArray())
        : NCGenericVariable(name, label, choices), fValue(value) {}
    std::unique_ptr<NCGenericVariable> Clone() const override;
    TXString GetValueText() const override { return fValue; }
    void SetValue(const TXString& value) override { fValue = value; }
    bool HasChoices() const override { return !GetChoices().IsEmpty(); }

private:
    TXString fValue;
};

// The first choice stands for yes, the second for no. The value is "1" or "0" as read from the file,
// or the shown text of a choice as the dialog stores it.
class NCBooleanVariable : public NCGenericVariable {
public:
    NCBooleanVariable(const TXString& name, const TXString& label, const TXString& value,
                      const LWTXStringArray& choices = LWTXStringArray())
        : NCGenericVariable(name, label, choices), fValue(value) {}
    std::unique_ptr<NCGenericVariable> Clone() const override;
    TXString GetValueText() const override;
    // "1", except "0" when the value is the second choice's shown text; the value itself without choices.
    TXString GetOutputValue() const override;
    void SetValue(const TXString& value) override { fValue = value; }
    bool HasChoices() const override { return !GetChoices().IsEmpty(); }

private:
    TXString ChoiceShown(size_t index) const;
    TXString fValue;
};

class NCGenericVariables {
public:
    // The size a text may reach through the replacements; beyond it the rest stays unreplaced.
    static constexpr size_t kMaxTextBytes = 16u * 1024 * 1024;

    NCGenericVariables() = default;
    NCGenericVariables(const NCGenericVariables&) = delete;
    NCGenericVariables& operator=(const NCGenericVariables&) = delete;
    virtual ~NCGenericVariables() = default;

    void Add(std::unique_ptr<NCGenericVariable> variable);
    void Clear() { fVariables.clear(); }
    // Clones of the other's variables, in order; never shared.
    void Assign(const NCGenericVariables& other);
    // Each variable's replacement in turn: with a name twice, the first one's value wins. Past
    // kMaxTextBytes the remaining variables are left out and the NC log says so.
    TXString ReplaceAll(const TXString& text) const;
    void ReplaceAllIn(TXString& text) const;

    size_t GetCount() const { return fVariables.size(); }
    NCGenericVariable* Get(size_t index) const { return index < fVariables.size() ? fVariables[index].get() : nullptr; }

private:
    std::vector<std::unique_ptr<NCGenericVariable>> fVariables;
};

// One variable per line of a variable file; a line whose five fields are all empty makes none.
class NCGenericVariableReader : public LWDateiLineProcessor {
public:
    explicit NCGenericVariableReader(NCGenericVariables& target) : fTarget(target) {}
    int ProcessLine(LWDatei& file) override;

private:
    NCGenericVariables& fTarget;
};

// The variable files of one template: names from the list text (separated by ";"), relative to a folder
// below the Camlinker folder of the data folder. A name that would leave that folder (a drive, a leading
// "\", "..") is refused and logged.
class NCGenericVariableFiles : public LWTXStringArray {
public:
    NCGenericVariableFiles(const TXString& folder, const TXString& listText);
    // Clears the collection, then reads the files in list order; answers the number of file names. A
    // file that cannot be read adds nothing.
    int32_t LoadInto(NCGenericVariables& variables) const;
    const TXString& GetFolder() const { return fFolder; }

private:
    TXString fFolder;
};

// The variable files of a template's variables folder (Camlinker\<name>\Variables\): the largest number
// of variables one of them declares; -1 when the folder holds none (or is missing).
class VariableFilesInFolderProcessor : public FilesInFolderProcessor {
public:
    explicit VariableFilesInFolderProcessor(const TXString& name);
    void ProcessFileName(const char* name) override;
    int16_t GetMaxVariableCount() const { return fMaxCount; }

private:
    TXString fName;
    int16_t fMaxCount = -1;
};
