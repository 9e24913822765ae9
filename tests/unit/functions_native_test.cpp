// Native libraries (DLL_ON, DLL_OFF, DLL_CALL0 .. DLL_CALL6) with a test
// library of our own, and the variable cells that ADR, PEEK and POKE reach.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/system/virtual_addresses.h"
#include "program_runner.h"
#include "temporary_file.h"
#include "core/values/evaluator.h"
#include "core/values/variable_store.h"

namespace kestrilon {
namespace {

const std::string Library = KESTRILON_TEST_NATIVE_LIBRARY;

TEST(Native_Library_Statements, Calls_Routines_With_Zero_To_Six_Arguments) {
    Program_Runner runner;
    const std::string printed = runner.Execute({
        "DLL_ON \"" + Library + "\"",
        "PRINT DLL_CALL0(\"kestrilon_test_answer\")",
        "PRINT DLL_CALL1(\"kestrilon_test_negate\", 5)",
        "PRINT DLL_CALL2(\"kestrilon_test_subtract\", 9, 4)",
        "PRINT DLL_CALL3(\"kestrilon_test_digits3\", 1, 2, 3)",
        "PRINT DLL_CALL4(\"kestrilon_test_digits4\", 1, 2, 3, 4)",
        "PRINT DLL_CALL5(\"kestrilon_test_digits5\", 1, 2, 3, 4, 5)",
        "PRINT DLL_CALL6(\"kestrilon_test_digits6\", 1, 2, 3, 4, 5, 6)",
        "DLL_OFF",
    });
    EXPECT_EQ(printed, "42\n-5\n5\n123\n1234\n12345\n123456\n");
    EXPECT_FALSE(runner.Run.Dll.Loaded());
}

TEST(Native_Library_Statements, Errors_And_Failures) {
    struct Case {
        std::vector<std::string> program;
        const char* expected;
    } cases[] = {
        {{"PRINT DLL_CALL0(\"kestrilon_test_answer\")"}, "|1/(29) Not correct arithmetic expression : No DLL loaded"},
        {{"DLL_ON \"no_such_library_here.so\""}, "|1/(136) Impossible to load DLL"},
        {{"DLL_ON \"\""}, "|1/(136) Impossible to load DLL"},
        {{"DLL_ON \"" + Library + "\"", "DLL_ON \"" + Library + "\""}, "|2/(138) A DLL is already used"},
        {{"DLL_OFF"}, "|1/(137) No DLL in use"},
        {{"DLL_ON \"" + Library + "\"", "DLL_OFF", "DLL_OFF"}, "|3/(137) No DLL in use"},
        {{"DLL_ON \"" + Library + "\"", "PRINT DLL_CALL0(\"missing_routine\")"},
         "|2/(29) Not correct arithmetic expression : Error in function"},
        {{"DLL_ON \"" + Library + "\"", "PRINT DLL_CALL1(\"kestrilon_test_negate\", 1.5)"},
         "|2/'1.5' is not a valid integer value"},
        {{"DLL_ON 1+"}, "|1/(52) Not correct string expression : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.back());
        Program_Runner runner;
        EXPECT_EQ(runner.Execute(c.program), c.expected);
    }
}

// A routine that crashes ends the run with a message naming the routine and
// the line (the status and the flushed trace are checked by the console script).
TEST(Native_Library_Statements, A_Crashing_Routine_Ends_The_Run_With_A_Message) {
    Program_Runner runner;
    EXPECT_EQ(runner.Execute({"DLL_ON \"" + Library + "\"", "PRINT 1", "PRINT DLL_CALL1(\"kestrilon_test_crash\", 8)",
                              "PRINT 2"}),
              "1\n|3/Access violation in DLL_CALL1 kestrilon_test_crash");
    EXPECT_EQ(runner.Host.Last_Exit_Status, 1);
    // The interpreter itself still works: a later run calls the library again.
    Program_Runner again;
    EXPECT_EQ(again.Execute({"DLL_ON \"" + Library + "\"", "PRINT DLL_CALL0(\"kestrilon_test_answer\")"}), "42\n");
}

// Only a regular file is loaded by path: a named pipe would block the loader
// for ever, a device would be read without end.
TEST(Native_Library_Statements, Loads_Only_Regular_Files_By_Path) {
    Temporary_Directory folder;
    const std::string pipe = folder.Path + "/pipe.so";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& name : {pipe, folder.Path, std::string("/dev/zero")}) {
        SCOPED_TRACE(name);
        Program_Runner runner;
        EXPECT_EQ(runner.Execute({"DLL_ON \"" + name + "\""}), "|1/(136) Impossible to load DLL");
    }
}

// The cells are known by name and kind: a test registers them the way ADR does.
class Virtual_Address_Test : public testing::Test {
  protected:
    Virtual_Address_Test() {
        run.Host = &host;
        Reset_Variable_Store(run);
        Clear_Variables(run);
        Create_Integer_Variable(run, "K%");
        Create_Real_Variable(run, "X");
        Create_String_Variable(run, "S$");
        Create_Integer_Array(run, "A%", 3);
        Create_String_Array_2D(run, "T$", 2, 2);
        Write_Integer(run, Slot("K%"), 0x01020304);
        Write_Real(run, Slot("X"), 1.0);
        Write_String(run, Slot("S$"), "ab");
        Write_Integer_Element(run, Slot("A%"), 0, 258);
        Write_String_Element_2D(run, Slot("T$"), 0, 0, "z");
    }
    int Slot(std::string_view name) {
        int slot = 0;
        EXPECT_TRUE(Find_Variable(run, name, slot));
        return slot;
    }
    int Peek(std::int64_t address) {
        std::uint8_t byte = 0;
        return Peek_Byte(run, address, byte) ? byte : -1;
    }
    Recording_Host host;
    Run_State run;
};

TEST_F(Virtual_Address_Test, Reaches_Only_The_Bytes_Of_Registered_Cells) {
    const std::int64_t k = Register_Variable_Cell(run, "k%");
    const std::int64_t x = Register_Variable_Cell(run, "X");
    const std::int64_t s = Register_Variable_Cell(run, "S$");
    const std::int64_t a = Register_Variable_Cell(run, "A%");
    const std::int64_t t = Register_Variable_Cell(run, "T$");
    EXPECT_EQ(Register_Variable_Cell(run, "K%"), k); // the same cell, the same address
    EXPECT_EQ(Register_Variable_Cell(run, "NOPE"), 0);
    EXPECT_GE(k, 1);
    EXPECT_LE(t, 0x7FFFFFFF);

    EXPECT_EQ(Peek(k), 4); // little-endian integer cell of 4 bytes
    EXPECT_EQ(Peek(k + 3), 1);
    EXPECT_EQ(Peek(k + 4), -1);
    EXPECT_EQ(Peek(x + 7), 0x3F); // 1.0 as a double
    EXPECT_EQ(Peek(x + 8), -1);
    EXPECT_EQ(Peek(s + 1), 'b');
    EXPECT_EQ(Peek(s + 2), -1); // a string cell is its characters
    EXPECT_EQ(Peek(a), 2);      // element 0 of an array
    EXPECT_EQ(Peek(a + 1), 1);
    EXPECT_EQ(Peek(a + 4), -1);  // element 1 is not part of the cell
    EXPECT_EQ(Peek(t), 'z');
    for (std::int64_t refused : {std::int64_t{0}, std::int64_t{1}, First_Virtual_Address - 1, t + Virtual_Cell_Window,
                                 std::int64_t{0x7FFFFFFF}, std::int64_t{-5}})
        EXPECT_EQ(Peek(refused), -1) << refused;

    EXPECT_TRUE(Poke_Byte(run, k, 0xFF));
    EXPECT_EQ(Read_Integer(run, "K%"), 0x010203FF);
    EXPECT_TRUE(Poke_Byte(run, s, 'X'));
    EXPECT_EQ(Read_String(run, "S$"), "Xb");
    EXPECT_FALSE(Poke_Byte(run, s + 2, 'X'));
    EXPECT_TRUE(Poke_Byte(run, a + 1, 0));
    EXPECT_EQ(Read_Integer_Element(run, "A%", 0), 2);

    // A freed variable is never reached through its old address, and a
    // variable of another kind under the same name neither.
    Delete_Variable(run, Slot("K%"));
    EXPECT_EQ(Peek(k), -1);
    EXPECT_FALSE(Poke_Byte(run, k, 1));
    Create_String_Variable(run, "K%");
    EXPECT_EQ(Peek(k), -1);
}

TEST_F(Virtual_Address_Test, Peek_Function_Reads_A_Registered_Cell) {
    const std::int64_t k = Register_Variable_Cell(run, "K%");
    EXPECT_EQ(Evaluate_Numeric(run, "PEEK(" + std::to_string(k + 1) + ")"), 3.0);
    EXPECT_FALSE(run.Expression_Error);
    Evaluate_Numeric(run, "PEEK(" + std::to_string(k + 4) + ")");
    EXPECT_TRUE(run.Expression_Error);
    EXPECT_EQ(run.Error_Detail, "Error in function");
}

TEST(Poke_Statement, Writes_Registered_Cells_And_Refuses_Others) {
    struct Case {
        std::vector<std::string> program;
        const char* expected;
    } cases[] = {
        {{"DIM K%", "K% = 258", "POKE 268435456, 7", "PRINT K%"}, "263\n"},
        {{"DIM K%", "K% = 258", "POKE 268435457, 0", "PRINT K%"}, "2\n"},
        {{"DIM K%", "POKE 268435460, 1"}, "|2/(72) Value must be between 1 and 2000"},
        {{"POKE 268435456, 1"}, "|1/(72) Value must be between 1 and 2000"},
        {{"POKE 12345, 1"}, "|1/(72) Value must be between 1 and 2000"},
        {{"POKE 5000000000, 1"}, "|1/(72) Value must be between 1 and 2000"},
        {{"POKE 0, 1"}, "|1/(72) Value must be between 1 and 2000"},
        {{"POKE 268435456, 256"}, "|1/(75) Value must be between 0 and 255"},
        {{"POKE 268435456, 0-1"}, "|1/(75) Value must be between 0 and 255"},
        {{"POKE 1+, 1"}, "|1/(46) Not correct expression in OBJECT number : "},
        {{"POKE 1, 1+"}, "|1/(29) Not correct arithmetic expression : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program.back());
        Program_Runner runner;
        runner.Run.Addresses.Cells.push_back({"K%", Kind_Integer}); // as ADR(K%) registers it
        EXPECT_EQ(runner.Execute(c.program), c.expected);
    }
}

} // namespace
} // namespace kestrilon
