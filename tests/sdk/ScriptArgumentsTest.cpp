// The argument slots of a script call as both sides use them: codes kept or set by writes, values read
// in another form, texts cut, the function table's counts.

#include <gtest/gtest.h>

#include <string>

#include "sdk/IScriptLibrary.h"

namespace {

namespace A = ScriptArgType;

TEST(ScriptArgumentsTest, WritesKeepAVarCodeAndSetThePlainCodeOtherwise)
{
    ScriptArgTable args;
    args.Arg(0).Declare(A::kVarInteger);
    // A write changes the base type but not the VAR property: kVarInteger becomes kVarReal here,
    // while the plain kInteger slot below becomes kString.
    args.Arg(0).SetReal(41.9);
    EXPECT_EQ(args.Arg(0).Type(), A::kVarReal) << "still a VAR slot";
    // The fraction is dropped, not rounded: 41.9 reads as 41.
    EXPECT_EQ(args.Arg(0).GetInteger(), 41);
    args.Arg(1).Declare(A::kInteger);
    args.Arg(1).SetString("x");
    EXPECT_EQ(args.Arg(1).Type(), A::kString);
    EXPECT_FALSE(args.ResultWritten());
    args.Result().SetBoolean(true);
    EXPECT_TRUE(args.ResultWritten());
    EXPECT_EQ(args.Result().GetLongInt(), 1);
    // Positions beyond the ten slots reach a scratch slot, never another argument.
    args.Arg(10).SetLongInt(5);
    // Starts at 2 because slots 0 and 1 were written above; a write to position 10 that wrapped or
    // spilled over would show up here.
    for (size_t i = 2; i < kScriptArgumentSlots; ++i)
        EXPECT_EQ(args.Arg(i).Type(), A::kNone);
}

TEST(ScriptArgumentsTest, ValuesReadInOtherFormsConvertAndSaturate)
{
    ScriptArgument a;
    // 1e12 exceeds both the 32-bit and the 16-bit range. C++ leaves such a conversion from
    // floating point undefined, so the value has to be clamped to the limit of the type asked for.
    a.SetReal(1e12);
    EXPECT_EQ(a.GetLongInt(), INT32_MAX);
    EXPECT_EQ(a.GetInteger(), INT16_MAX);
    a.SetReal(-1e12);
    EXPECT_EQ(a.GetInteger(), INT16_MIN);
    a.SetChar('A');
    EXPECT_EQ(a.GetLongInt(), 65);
    EXPECT_EQ(a.GetString(), "A");
    a.SetString(std::string(300, 'z').c_str());
    EXPECT_EQ(a.GetString().bytes().size(), kScriptStringMax) << "texts are cut to 255 characters";
    // A text has no handle form and this one holds no number, so the reads give null and 0.
    EXPECT_EQ(a.GetHandle(), nullptr);
    EXPECT_EQ(a.GetReal(), 0);
}

TEST(ScriptArgumentsTest, TheResultEntryIsNoArgument)
{
    // The entry with a null name ends the table and is not counted, giving 3. In "get" the
    // "RETURN" entry supplies the result type, which leaves 2 arguments out of 3 entries; without
    // such an entry the result type is kNone.
    const ScriptFunctionDef table[] = {
        {"get", "c", "", 2, 0, 1, {{"h", A::kHandle}, {"w", A::kVarReal}, {"RETURN", A::kBoolean}}},
        {"set", "c", "", 2, 0, 0, {{"h", A::kHandle}, {"w", A::kReal}}},
        {"none", "c", "", 2, 0, 0, {}},
        {nullptr, nullptr, nullptr, 0, 0, 0, {}},
    };
    EXPECT_EQ(ScriptFunctionCount(table), 3u);
    EXPECT_EQ(table[0].ArgumentCount(), 2u);
    EXPECT_EQ(table[0].ResultType(), A::kBoolean);
    EXPECT_EQ(table[1].ArgumentCount(), 2u);
    EXPECT_EQ(table[1].ResultType(), A::kNone);
    EXPECT_EQ(table[2].ArgumentCount(), 0u);
    EXPECT_TRUE(A::IsVar(A::kVarHandle));
    EXPECT_EQ(A::PlainOf(A::kVarString), A::kString);
    EXPECT_FALSE(A::IsKnown(7));
}

}  // namespace
