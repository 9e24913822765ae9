// Memory check of the variable store for a program-sized set of arrays.
//
// 1. Creates several 1-index and 2-index arrays of each element type (among
//    them 200,000 reals, a 1000 x 1000 integer matrix and a 500 x 500 string
//    matrix) and compares the growth of the peak resident set with the bytes
//    of their elements. Each array owns its cells, so the two stay close; a
//    store that places arrays in shared square matrices would need the product
//    of the sizes instead.
// 2. Creates and deletes arrays in a loop and checks that the resident set
//    does not grow from one round to the next.
//
// Exit status 0 when both checks hold. Usage: variable_store_memory [rounds]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/run/host_services.h"
#include "core/run/run_state.h"
#include "core/values/variable_store.h"

using namespace kestrilon;

namespace {

// A field of /proc/self/status in kB (VmRSS: now, VmHWM: peak).
long Status_Kilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0) return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    return -1;
}

double Mebibytes(double bytes) { return bytes / (1024.0 * 1024.0); }

struct Array_Plan {
    const char* Name;
    int Kind;
    int Bound1;
    int Bound2; // -1 for a 1-index array
};

std::size_t Element_Size(int kind) {
    switch (kind) {
    case Kind_Integer_Array:
    case Kind_Integer_Array_2D: return sizeof(std::int32_t);
    case Kind_String_Array:
    case Kind_String_Array_2D: return sizeof(std::string);
    default: return sizeof(double);
    }
}

bool Create(Run_State& run, const Array_Plan& plan) {
    switch (plan.Kind) {
    case Kind_Integer_Array: return Create_Integer_Array(run, plan.Name, plan.Bound1);
    case Kind_String_Array: return Create_String_Array(run, plan.Name, plan.Bound1);
    case Kind_Real_Array: return Create_Real_Array(run, plan.Name, plan.Bound1);
    case Kind_Integer_Array_2D: return Create_Integer_Array_2D(run, plan.Name, plan.Bound1, plan.Bound2);
    case Kind_String_Array_2D: return Create_String_Array_2D(run, plan.Name, plan.Bound1, plan.Bound2);
    default: return Create_Real_Array_2D(run, plan.Name, plan.Bound1, plan.Bound2);
    }
}

double Cells(const Array_Plan& plan) {
    return static_cast<double>(plan.Bound1 + 1) * (plan.Bound2 < 0 ? 1.0 : plan.Bound2 + 1.0);
}

// Writes every tenth element so the pages are really used, strings included.
void Fill(Run_State& run, const Array_Plan& plan) {
    int slot = 0;
    if (!Find_Variable(run, plan.Name, slot)) return;
    for (int i = 0; i <= plan.Bound1; i += 10) {
        if (plan.Bound2 < 0) {
            if (plan.Kind == Kind_Integer_Array) Write_Integer_Element(run, slot, i, i);
            if (plan.Kind == Kind_String_Array) Write_String_Element(run, slot, i, "short");
            if (plan.Kind == Kind_Real_Array) Write_Real_Element(run, slot, i, i * 0.5);
            continue;
        }
        for (int j = 0; j <= plan.Bound2; j += 10) {
            if (plan.Kind == Kind_Integer_Array_2D) Write_Integer_Element_2D(run, slot, i, j, i + j);
            if (plan.Kind == Kind_String_Array_2D) Write_String_Element_2D(run, slot, i, j, "short");
            if (plan.Kind == Kind_Real_Array_2D) Write_Real_Element_2D(run, slot, i, j, i * 0.5);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
    Silent_Host host;
    Run_State run;
    run.Host = &host;
    Reset_Variable_Store(run);
    Clear_Variables(run);
    Create_System_Variables(run);

    const Array_Plan program[] = {
        {"READINGS", Kind_Real_Array, 199999, -1},  {"COUNTS%", Kind_Integer_Array, 49999, -1},
        {"NAMES$", Kind_String_Array, 19999, -1},    {"GRID%", Kind_Integer_Array_2D, 999, 999},
        {"TABLE$", Kind_String_Array_2D, 499, 499},  {"FIELD", Kind_Real_Array_2D, 299, 299},
        {"SMALL", Kind_Real_Array, 99, -1},          {"BOARD%", Kind_Integer_Array_2D, 7, 7},
        {"WORDS$", Kind_String_Array, 999, -1},      {"MATRIX", Kind_Real_Array_2D, 99, 199},
    };

    const long baseline_kb = Status_Kilobytes("VmRSS");
    double element_bytes = 0;
    for (const Array_Plan& plan : program) {
        if (!Create(run, plan)) {
            std::printf("creation of %s failed\n", plan.Name);
            return 1;
        }
        Fill(run, plan);
        element_bytes += Cells(plan) * static_cast<double>(Element_Size(plan.Kind));
    }
    const long peak_kb = Status_Kilobytes("VmHWM");
    const double growth = static_cast<double>(peak_kb - baseline_kb) * 1024.0;
    const double ratio = growth / element_bytes;
    std::printf("program arrays: elements %.1f MiB, peak resident growth %.1f MiB, ratio %.2f\n",
                Mebibytes(element_bytes), Mebibytes(growth), ratio);
    const bool program_ok = ratio <= 3.0;

    // For comparison: one square matrix per element type with every array on
    // its diagonal and every 1-index array reserving rows too.
    double shared_bytes = 0;
    for (const int type : {0, 1, 2}) {
        double rows = 0, columns = 0, size = 0;
        for (const Array_Plan& plan : program) {
            const bool same = (plan.Kind - Kind_Integer_Array) % 3 == type;
            if (!same) continue;
            rows += plan.Bound1 + 1;
            if (plan.Bound2 >= 0) columns += plan.Bound2 + 1;
            size = static_cast<double>(Element_Size(plan.Kind));
        }
        shared_bytes += rows * columns * size;
    }
    std::printf("the same arrays on shared diagonal matrices would need %.1f MiB\n", Mebibytes(shared_bytes));

    // Create and delete arrays of every kind, round after round.
    long first_round_kb = 0;
    for (int round = 0; round < rounds; ++round) {
        const Array_Plan churn[] = {
            {"T1", Kind_Real_Array, 99999 + round % 7, -1},
            {"T2%", Kind_Integer_Array_2D, 299, 199 + round % 5},
            {"T3$", Kind_String_Array_2D, 99, 99 + round % 3},
            {"T4$", Kind_String_Array, 9999, -1},
        };
        for (const Array_Plan& plan : churn) {
            Create(run, plan);
            Fill(run, plan);
        }
        // Delete in another order than creation, so slots move.
        for (const char* name : {"T2%", "T4$", "T1", "T3$"}) {
            int slot = 0;
            if (Find_Variable(run, name, slot)) Delete_Variable(run, slot);
        }
        if (round == 0) first_round_kb = Status_Kilobytes("VmRSS");
    }
    const long last_round_kb = Status_Kilobytes("VmRSS");
    const double churn_growth = static_cast<double>(last_round_kb - first_round_kb) * 1024.0;
    std::printf("create/delete loop: %d rounds, resident after first %.1f MiB, after last %.1f MiB, growth %.2f MiB\n",
                rounds, first_round_kb / 1024.0, last_round_kb / 1024.0, Mebibytes(churn_growth));
    std::printf("variables left: %d (expected %zu)\n", Variable_Count(run) - 39, std::size(program));
    const bool churn_ok = churn_growth < 4.0 * 1024 * 1024 && Variable_Count(run) - 39 == static_cast<int>(std::size(program));

    std::printf("%s\n", program_ok && churn_ok ? "memory check passed" : "memory check FAILED");
    return program_ok && churn_ok ? 0 : 1;
}
