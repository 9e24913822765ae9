/*
 * Evaluates expression text against one prepared run state, through either of two engines, and
 * gathers what the evaluation leaves behind into a record that can be compared. Fast and Reference
 * both pass through Capture, which resets the error detail, runs the engine and turns an escaping
 * fault into text. The two engines share the same run, so the error flag and detail are copied out
 * before the next evaluation can overwrite them. Expect_Same_Outcome then compares two records
 * field by field.
 */
#pragma once
// A run state after the run reset with a few program variables, and the
// outcome of one evaluation through either engine, for comparing them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/run/run_state.h"
#include "core/run/statement_fault.h"
#include "recording_host.h"
#include "core/values/evaluator.h"
#include "oracles/expression_reference.h"
#include "core/values/number_text.h"
#include "core/values/variable_store.h"

namespace kestrilon {

enum class Entry { Numeric, String, Logical };

struct Evaluation_Outcome {
    std::string Result;   // number text of the result, the string, or "true"/"false"
    double Number = 0.0;  // Numeric only
    bool Error = false;   // Expression_Error
    std::string Detail;   // Error_Detail after the evaluation
    std::string Fault;    // message of an escaping fault, empty when none
    std::string Values;   // entries left, joined by '|'
    std::string Types;    // type letters left
};

// Capture puts this in Error_Detail before an evaluation, so an engine that leaves the detail
// alone can be told from one that clears it.
inline constexpr const char* Detail_Before = "(detail before)";

// Two evaluations left the same: result, error state and entries.
inline void Expect_Same_Outcome(const Evaluation_Outcome& a, const Evaluation_Outcome& b) {
    EXPECT_EQ(a.Fault, b.Fault);
    EXPECT_EQ(a.Error, b.Error);
    EXPECT_EQ(a.Detail, b.Detail);
    EXPECT_EQ(a.Result, b.Result);
    // Exact equality without a tolerance: a difference in the last bit fails, and a NaN would not
    // even equal itself.
    EXPECT_EQ(a.Number, b.Number);
    EXPECT_EQ(a.Values, b.Values);
    EXPECT_EQ(a.Types, b.Types);
}

class Evaluator_Test : public testing::Test {
  protected:
    Evaluator_Test() {
        run.Host = &host;
        Reset_Variable_Store(run);
        Clear_Variables(run);
        Reset_System_Variable_Sources(run);
        Create_System_Variables(run);
        Real("A", 5.0);
        Real("X", 1.0);
        Real("Y", 1.0);
        Real("Z", 1.0);
        Real("R", 0.5);
        Integer("K%", 7);
        // The quotes belong to the value: S$ holds three characters, while E$ is empty.
        String("S$", "\"x\"");
        String("E$", "");
        Create_Real_Array(run, "B", 10);
        Write_Real_Element(run, Slot("B"), 2, 2.5);
        Create_Integer_Array(run, "I%", 10);
        Write_Integer_Element(run, Slot("I%"), 3, 7);
        Create_String_Array(run, "N$", 4);
        Write_String_Element(run, Slot("N$"), 1, "one");
        Create_Real_Array_2D(run, "M", 3, 3);
        Write_Real_Element_2D(run, Slot("M"), 1, 2, 12.0);
    }

    // A name that is not found fails the test but does not stop it; the slot starts at 0 so that
    // the return value is defined.
    int Slot(std::string_view name) {
        int slot = 0;
        EXPECT_TRUE(Find_Variable(run, name, slot)) << name;
        return slot;
    }
    void Real(std::string_view name, double value) {
        Create_Real_Variable(run, name);
        Write_Real(run, Slot(name), value);
    }
    void Integer(std::string_view name, std::int32_t value) {
        Create_Integer_Variable(run, name);
        Write_Integer(run, Slot(name), value);
    }
    void String(std::string_view name, std::string value) {
        Create_String_Variable(run, name);
        Write_String(run, Slot(name), std::move(value));
    }

    template <class Evaluate>
    Evaluation_Outcome Capture(Entry entry, Evaluate&& evaluate) {
        Evaluation_Outcome outcome;
        run.Error_Detail = Detail_Before;
        try {
            evaluate(outcome);
        } catch (const Statement_Fault& fault) {
            outcome.Fault = fault.what();
        }
        // Read after the catch, so a faulting evaluation reports its error state too.
        outcome.Error = run.Expression_Error;
        outcome.Detail = run.Error_Detail;
        (void)entry;
        return outcome;
    }

    Evaluation_Outcome Fast(Entry entry, std::string_view text) {
        return Capture(entry, [&](Evaluation_Outcome& o) {
            switch (entry) {
            case Entry::Numeric:
                o.Number = Evaluate_Numeric(run, text);
                if (!run.Expression_Error) o.Result = Result_Text(run);
                break;
            case Entry::String: o.Result = Evaluate_String(run, text); break;
            case Entry::Logical: o.Result = Evaluate_Logical(run, text) ? "true" : "false"; break;
            }
            // A fault skips this line, so Values and Types stay empty for that outcome, in
            // Reference as well.
            Leftovers(o);
        });
    }

    Evaluation_Outcome Reference(Entry entry, std::string_view text) {
        return Capture(entry, [&](Evaluation_Outcome& o) {
            switch (entry) {
            case Entry::Numeric:
                o.Number = Reference_Evaluate_Numeric(run, reference, text);
                // On success the reference engine leaves its result as the first entry; after an
                // error there may be none to read, hence the test.
                if (!run.Expression_Error) o.Result = reference.Token_Values[0];
                break;
            case Entry::String: o.Result = Reference_Evaluate_String(run, reference, text); break;
            case Entry::Logical:
                o.Result = Reference_Evaluate_Logical(run, reference, text) ? "true" : "false";
                break;
            }
            for (const std::string& v : reference.Token_Values) o.Values += v + "|";
            o.Types = reference.Token_Types;
        });
    }

    void Leftovers(Evaluation_Outcome& o) {
        // Must come before the loop, which reads the token texts directly.
        Settle_Result_Text(run);
        for (const auto& token : run.Evaluator.Token_Values) o.Values += token.Text + "|";
        o.Types = run.Evaluator.Token_Types;
    }

    // Declared before run, which keeps a pointer to it, so the host is destroyed after the run.
    Recording_Host host;
    Run_State run;
    Reference_Evaluator reference;
};

} // namespace kestrilon
