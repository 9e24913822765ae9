/*
 * Checks the store that holds a program's variables, through the calls that create, find, read,
 * write and delete them. Most tests share a fixture that builds a fresh run state already holding
 * the system variables, so the first variable a test creates lands in slot 39. Names lead to
 * slots: writes take a slot number, reads take a name and look it up again. That is why a slot
 * number held across a deletion may point at another variable. A read that fails reports through
 * the run's error flag and detail text, which the tests inspect and clear by hand.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "core/run/run_state.h"
#include "windows/objects/window_state.h"
#include "recording_host.h"
#include "core/values/variable_store.h"

namespace kestrilon {
namespace {

// A run state as the run reset leaves it: the 38 system variables only.
class Variable_Store_Test : public testing::Test {
  protected:
    // The order matters: after the reset alone the count is 1, as the last test shows, and
    // creating the system variables brings it to 39. The host pointer is set first, so it is in
    // place for every later call.
    Variable_Store_Test() {
        run.Host = &host;
        Reset_Variable_Store(run);
        Clear_Variables(run);
        Reset_System_Variable_Sources(run);
        Create_System_Variables(run);
    }
    // A missing name fails the test but does not stop it, so the caller goes on with whatever slot
    // came back. Real slots start at 1.
    int Slot(std::string_view name) {
        int slot = 0;
        EXPECT_TRUE(Find_Variable(run, name, slot)) << name;
        return slot;
    }
    // Declared before the run state, which points to it, so that it is built first and destroyed
    // last.
    Recording_Host host;
    Run_State run;
};

TEST(Is_Valid_Variable_Name, FollowsTheNameRules) {
    struct Case {
        std::string Name;
        bool Valid;
    };
    // The length limit counts the type suffix: 199 letters and a "$" make 200 and pass, 201
    // letters fail. "S!X" is refused as a typed name although the store itself keeps sub locals
    // under such names.
    const Case cases[] = {
        {"", false},   {"A", true},    {"a", true},     {"1", false},   {"_", false},         {"$", false},
        {"AB", true},  {"A$", true},   {"A%", true},    {"A_1%", true}, {"a_b_9$", true},     {"A$B", false},
        {"1A", false}, {"A.B", false}, {"S!X", false},  {"A B", false}, {"A%B", false},       {"_A", false},
        {std::string(200, 'N'), true}, {std::string(199, 'N') + "$", true}, {std::string(201, 'N'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Is_Valid_Variable_Name(c.Name), c.Valid) << c.Name;
}

TEST_F(Variable_Store_Test, SystemVariablesTakeTheFirstSlotsAndNumberVariablesIs18) {
    // The count is one more than the variables in use, since it numbers the next free slot: 38 + 1
    // = 39.
    EXPECT_EQ(Variable_Count(run), 39);
    EXPECT_EQ(Variable_Record(run, 1).Name, "CLIPBOARD_STRING_PASTE$");
    EXPECT_EQ(Variable_Record(run, 1).Kind, Kind_String);
    EXPECT_EQ(Variable_Record(run, 10).Name, "NUMBER_VARIABLES");
    EXPECT_EQ(Variable_Record(run, 10).Kind, Kind_Real);
    EXPECT_EQ(Variable_Record(run, 38).Name, "NUMBER_3D_TARGET");
    EXPECT_EQ(Variable_Record(run, 39).Name, ""); // the next free slot, empty
    // The value runs 21 behind the count: 39 - 21 = 18 here, and 41 - 21 = 20 after the two
    // creations below. A whole array counts as one variable.
    EXPECT_EQ(Read_Real(run, "NUMBER_VARIABLES"), 18.0);
    Create_Integer_Variable(run, "A%");
    Create_Real_Array_2D(run, "M", 2, 2);
    EXPECT_EQ(Read_Real(run, "number_variables"), 20.0);
    EXPECT_TRUE(Variable_Exists(run, "date$")); // so DIM DATE$ finds it and refuses
}

TEST_F(Variable_Store_Test, ScalarsStartEmptyAndKeepWrittenValues) {
    Create_Integer_Variable(run, "n%");
    Create_String_Variable(run, "T$");
    Create_Real_Variable(run, "X");
    EXPECT_EQ(Variable_Kind(run, "N%"), Kind_Integer);
    EXPECT_EQ(Variable_Kind(run, "t$"), Kind_String);
    EXPECT_EQ(Variable_Kind(run, "X"), Kind_Real);
    EXPECT_EQ(Variable_Kind(run, "Y"), 0);
    EXPECT_EQ(Read_Integer(run, "N%"), 0);
    EXPECT_EQ(Read_String(run, "T$"), "");
    Write_Integer(run, Slot("N%"), -7);
    // Texts are kept as single bytes, so the one byte E9 must come back unchanged.
    Write_String(run, Slot("T$"), "caf\xE9");
    Write_Real(run, Slot("X"), 2.5);
    EXPECT_EQ(Read_Integer(run, "n%"), -7);
    EXPECT_EQ(Read_String(run, "T$"), "caf\xE9");
    EXPECT_EQ(Read_Real(run, "x"), 2.5);
    // An unknown name reads as zero and leaves the error flag alone, unlike an index outside an
    // array.
    EXPECT_EQ(Read_Real(run, "UNKNOWN"), 0.0);
    EXPECT_FALSE(run.Expression_Error);
}

TEST_F(Variable_Store_Test, ArrayBoundsRunFromZeroToTheBound) {
    ASSERT_TRUE(Create_Integer_Array(run, "A%", 10));
    ASSERT_TRUE(Create_String_Array_2D(run, "G$", 2, 3));
    Create_Real_Variable(run, "S");
    struct Case {
        const char* Name;
        int I;
        bool Ok;
    };
    // A bound is itself a usable index, so A% with bound 10 has 11 elements. A scalar behaves as
    // an array with bound 0, while an unknown name refuses even index 0.
    for (const Case& c : {Case{"A%", 0, true}, Case{"A%", 10, true}, Case{"A%", 11, false}, Case{"A%", -1, false},
                          Case{"S", 0, true}, Case{"S", 1, false}, Case{"NONE", 0, false}})
        EXPECT_EQ(Check_Index(run, c.Name, c.I), c.Ok) << c.Name << " " << c.I;
    EXPECT_TRUE(Check_Indexes(run, "G$", 2, 3));
    EXPECT_FALSE(Check_Indexes(run, "G$", 3, 0));
    EXPECT_FALSE(Check_Indexes(run, "G$", 0, 4));
    EXPECT_FALSE(Check_Indexes(run, "G$", -1, 0));
    EXPECT_TRUE(Check_Indexes(run, "A%", 0, 0)); // not a 2-index array: bounds 0 and 0
    EXPECT_FALSE(Check_Indexes(run, "A%", 1, 0));

    // Each cell gets its own number, from 0 at (0, 0) to 23 at (2, 3), and reading starts after
    // all writes. Two index pairs sharing a cell would therefore show up as a wrong text.
    const int g = Slot("G$");
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 3; ++j) Write_String_Element_2D(run, g, i, j, std::to_string(i * 10 + j));
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 3; ++j) EXPECT_EQ(Read_String_Element_2D(run, "G$", i, j), std::to_string(i * 10 + j));
}

TEST_F(Variable_Store_Test, ElementReadOutsideTheBoundsIsAnExpressionError) {
    Create_Real_Array(run, "V", 3);
    EXPECT_EQ(Read_Real_Element(run, "V", 4), 0.0);
    EXPECT_TRUE(run.Expression_Error);
    EXPECT_EQ(run.Error_Detail, "Index overflow");

    // The flag stays set until someone clears it, so it is cleared here to prove that the second
    // read sets it again. Language 2 selects the French message.
    run.Expression_Error = false;
    run.Message_Language = 2;
    Create_Integer_Array_2D(run, "M%", 1, 1);
    EXPECT_EQ(Read_Integer_Element_2D(run, "M%", 0, 2), 0);
    EXPECT_TRUE(run.Expression_Error);
    EXPECT_EQ(run.Error_Detail, "D\xE9passement d'indice");
}

TEST_F(Variable_Store_Test, WritesOutsideTheCellsAreIgnored) {
    Create_Integer_Array_2D(run, "M%", 1, 1);
    const int m = Slot("M%");
    // With bounds 1 and 1 a row has two cells, so (0, 2) would be cell 0 * 2 + 2 = 2, the same as
    // (1, 0) at 1 * 2 + 0. Checking only the combined position would let this write through.
    Write_Integer_Element_2D(run, m, 0, 2, 99); // would be (1, 0) in a flat layout
    Write_Integer_Element(run, m + 5, 0, 99);   // no such slot
    EXPECT_EQ(Read_Integer_Element_2D(run, "M%", 1, 0), 0);
}

TEST_F(Variable_Store_Test, FreeOfOneArrayLeavesTheOthersIntact) {
    Create_Integer_Array(run, "A%", 10);
    Create_Integer_Array(run, "B%", 5);
    Create_Real_Array_2D(run, "M", 3, 3);
    Create_Real_Array_2D(run, "N", 2, 2);
    Create_String_Variable(run, "LAST$");
    // A% holds 100 to 110 and B% 200 to 205, so a cell read from the wrong array after a deletion
    // cannot pass for the right one.
    for (int i = 0; i <= 10; ++i) Write_Integer_Element(run, Slot("A%"), i, 100 + i);
    for (int i = 0; i <= 5; ++i) Write_Integer_Element(run, Slot("B%"), i, 200 + i);
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j) Write_Real_Element_2D(run, Slot("N"), i, j, i + j / 10.0);
    Write_String(run, Slot("LAST$"), "kept");
    // Taken before the deletion, because the name can no longer be looked up afterwards.
    const int a = Slot("A%");

    Delete_Variable(run, a);
    EXPECT_FALSE(Variable_Exists(run, "A%"));
    EXPECT_EQ(Slot("B%"), a); // later entries move down one slot
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(Read_Integer_Element(run, "B%", i), 200 + i);

    // The slot is looked up afresh, since deleting A% moved M down by one.
    Delete_Variable(run, Slot("M"));
    for (int i = 0; i <= 2; ++i)
        for (int j = 0; j <= 2; ++j) EXPECT_EQ(Read_Real_Element_2D(run, "N", i, j), i + j / 10.0);
    EXPECT_EQ(Read_String(run, "LAST$"), "kept");
    // 18 system variables counted, plus 5 created, minus 2 deleted, gives 21.
    EXPECT_EQ(Read_Real(run, "NUMBER_VARIABLES"), 21.0);
    EXPECT_EQ(Variable_Record(run, Variable_Count(run)).Name, ""); // the freed slot is left empty
}

TEST_F(Variable_Store_Test, NegativeOrHugeBoundsCreateNothing) {
    const int before = Variable_Count(run);
    EXPECT_FALSE(Create_Integer_Array(run, "A%", -1));
    EXPECT_FALSE(Create_String_Array_2D(run, "B$", 3, -2));
    EXPECT_FALSE(Create_Real_Array_2D(run, "H", 100000, 100000)); // 80 GB of cells
    // The element count would be the bound plus one, which no longer fits in a 32-bit int.
    EXPECT_FALSE(Create_Real_Array(run, "R", 2147483647));
    EXPECT_EQ(Variable_Count(run), before);
    EXPECT_FALSE(Variable_Exists(run, "A%"));
    EXPECT_TRUE(Create_Integer_Array(run, "Z%", 0)); // one element, index 0
    EXPECT_TRUE(Check_Index(run, "Z%", 0));
}

TEST_F(Variable_Store_Test, LocalsShadowGlobalsOnlyInsideTheirSub) {
    Create_Real_Variable(run, "X");
    // A local is stored in the same table under its sub's name, an exclamation mark and its own
    // name, so this is the X of sub S.
    Create_Real_Variable(run, "S!X");
    Write_Real(run, Slot("X"), 1.0);
    Write_Real(run, Slot("S!X"), 2.0);
    EXPECT_EQ(Read_Real(run, "X"), 1.0);

    run.Inside_Sub = true;
    run.Current_Sub_Name = "S";
    EXPECT_EQ(Read_Real(run, "x"), 2.0);
    EXPECT_EQ(Slot("X"), Slot("S!X"));
    int slot = 0;
    EXPECT_TRUE(Find_Local_Variable(run, "X", slot));
    EXPECT_FALSE(Find_Local_Variable(run, "x", slot)); // no upper-casing here
    EXPECT_FALSE(Find_Local_Variable(run, "DATE$", slot));
    EXPECT_NE(Read_String(run, "DATE$"), ""); // a global, found after the local try

    // Sub T has no X of its own, so the lookup falls back to the global.
    run.Current_Sub_Name = "T";
    EXPECT_EQ(Read_Real(run, "X"), 1.0);
    // The sub name alone changes nothing: with the flag off, "S" is ignored and the global
    // answers.
    run.Inside_Sub = false;
    run.Current_Sub_Name = "S";
    EXPECT_EQ(Read_Real(run, "X"), 1.0);
}

// The stored local keeps its own text, yet the read returns the run's error message, so a local
// cannot hide a system variable of the same name.
TEST_F(Variable_Store_Test, SystemVariablesAnswerBeforeAnyLocal) {
    Create_String_Variable(run, "S!ERROR_TYPE$");
    Write_String(run, Slot("S!ERROR_TYPE$"), "local");
    run.Error_Message = "Out of data";
    run.Inside_Sub = true;
    run.Current_Sub_Name = "S";
    EXPECT_EQ(Read_String(run, "ERROR_TYPE$"), "Out of data");
}

TEST_F(Variable_Store_Test, SubParametersAndFunctionNames) {
    // Two entries make index 1 valid and index 2 lie past the end. Index 0 exists but must still
    // answer false.
    run.Sub_Table.resize(2);
    run.Sub_Table[1].Name = "MOVE";
    run.Sub_Table[1].Parameter_Names = {"MOVE!X%", "MOVE!T$"};
    EXPECT_TRUE(Is_Sub_Parameter(run, "move!x%", 1));
    EXPECT_FALSE(Is_Sub_Parameter(run, "MOVE!Y", 1));
    EXPECT_FALSE(Is_Sub_Parameter(run, "MOVE!X%", 2));
    EXPECT_FALSE(Is_Sub_Parameter(run, "MOVE!X%", 0));

    // The answer depends on the kind as well as the name: SIN is refused as a two-index real array
    // or an integer array, but accepted as a one-index real array. SINE merely begins like a
    // function name.
    EXPECT_FALSE(Name_Conflicts_With_Function("SIN", Kind_Real_Array)); // DIM SIN(10) is accepted
    EXPECT_TRUE(Name_Conflicts_With_Function("sin", Kind_Real_Array_2D));
    EXPECT_TRUE(Name_Conflicts_With_Function("SIN", Kind_Integer_Array));
    EXPECT_FALSE(Name_Conflicts_With_Function("SIN", Kind_Real));
    EXPECT_FALSE(Name_Conflicts_With_Function("SINE", Kind_Real_Array_2D));
}

TEST_F(Variable_Store_Test, InkeyGivesTheLastTypedCharacterOnce) {
    run.Events.Key_Buffer = "k";
    const int passes = host.Event_Passes;
    EXPECT_EQ(Read_String(run, "INKEY$"), "k");
    EXPECT_EQ(host.Event_Passes, passes + 1); // pending events went through first
    EXPECT_EQ(Read_String(run, "INKEY$"), "");
    run.Events.Key_Buffer = "z";
    EXPECT_EQ(Read_String(run, "inkey$"), "z");
}

TEST_F(Variable_Store_Test, NumericSystemVariablesReadTheRunState) {
    run.Error_Number = 61;
    run.Error_Line = "12";
    run.Program_Parameters = {"a", "b"};
    // Index 1 selects the second entry, so the current line reads as 7. Line numbers are held as
    // text and converted on reading.
    run.Statement_Line_Numbers = {"3", "7"};
    run.Current_Index = 1;
    run.Events.Last_Click = 4;
    run.Windows->Objects.Target_2D = 9;
    struct Case {
        const char* Name;
        double Value;
    };
    for (const Case& c : {Case{"ERROR_NUMBER", 61}, Case{"ERROR_LINE", 12}, Case{"PARAM_NUMBER", 2},
                          Case{"NUMBER_CURRENT_LINE", 7}, Case{"NUMBER_CLICK", 4}, Case{"NUMBER_2D_TARGET", 9},
                          Case{"NUMBER_DOUBLE_CLICK", -1}, Case{"NUMBER_ACTIVATE", 0}, Case{"KEY_UP_CODE", 0}})
        EXPECT_EQ(Read_Real(run, c.Name), c.Value) << c.Name;
    run.Error_Line.clear();
    EXPECT_EQ(Read_Real(run, "ERROR_LINE"), 0.0); // before any error
    EXPECT_FALSE(run.Expression_Error);
}

TEST_F(Variable_Store_Test, ScancodeGivesTheHighestKeyAndForgetsPastPresses) {
    EXPECT_EQ(Read_Real(run, "SCANCODE"), 0.0);
    // Key 65 is still held while 90 was pressed and let go, so the first read finds 90 as the
    // highest of both sets. That read clears the past presses and leaves 65 for the next.
    run.Events.Keys_Down.set(65);
    run.Events.Keys_Pressed_Since_Query.set(90);
    EXPECT_EQ(Read_Real(run, "SCANCODE"), 90.0);
    EXPECT_EQ(Read_Real(run, "SCANCODE"), 65.0); // 90 was released before this read
}

TEST_F(Variable_Store_Test, FileFindListsTheCurrentDirectory) {
    EXPECT_EQ(Read_String(run, "FILE_FIND_NEXT$"), "_"); // no search started
    EXPECT_TRUE(run.Expression_Error);
    EXPECT_EQ(run.Error_Detail, "Use FILE_FIND_FIRST$ before FILE_FIND_NEXT$");

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The files are created in the opposite order to the expected listing, so creation order would
    // not satisfy the test.
    for (const char* name : {"b.txt", "A.bas"}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // The current directory belongs to the whole process. It is restored before the names are
    // compared and before the temporary folder is removed.
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    std::vector<std::string> names{Read_String(run, "FILE_FIND_FIRST$")};
    // Four entries use up the first call and three of these five. The last two show that "_"
    // repeats once the listing is exhausted.
    for (int k = 0; k < 5; ++k) names.push_back(Read_String(run, "FILE_FIND_NEXT$"));
    QDir::setCurrent(previous);
    EXPECT_EQ(names, (std::vector<std::string>{".", "..", "A.bas", "b.txt", "_", "_"}));
}

TEST_F(Variable_Store_Test, ClipboardAndScreenComeFromTheApplication) {
    if (!QCoreApplication::instance()) {
        // QApplication keeps a reference to argc and uses argv for as long as it lives, so both
        // are static and outlast this test.
        static int argc = 1;
        static char name[] = "kestrilon_unit_tests";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv); // kept for the rest of the test process
    }
    QGuiApplication::clipboard()->setText(QString::fromUtf8("d\u00e9j\u00e0"));
    EXPECT_EQ(Read_String(run, "CLIPBOARD_STRING_PASTE$"), "d\xE9j\xE0");
    EXPECT_GT(Read_Real(run, "SCREEN_X"), 0.0);
    EXPECT_GT(Read_Real(run, "SCREEN_Y"), 0.0);
}

// The index must answer exactly like a scan of the table in slot order, first
// equal name winning, through creations (duplicate names included) and deletions.
TEST_F(Variable_Store_Test, IndexedLookupMatchesAPlainScan) {
    // Slot 0 stands for not found, and the loop stops before the count because that slot is the
    // free one.
    auto scan = [&](const std::string& name) {
        for (int slot = 1; slot < Variable_Count(run); ++slot)
            if (Variable_Record(run, slot).Name == name) return slot;
        return 0;
    };
    // A fixed seed repeats the same steps on each run, so the step number in a failure message can
    // be reached again.
    std::mt19937 random(12345);
    const std::string names[] = {"A", "B%", "C$", "S!A", "D", "E%", "F$", "S!D"};
    for (int step = 0; step < 3000; ++step) {
        const std::string& name = names[random() % std::size(names)];
        switch (random() % 4) {
        case 0: Create_Real_Variable(run, name); break;
        case 1: Create_Integer_Array(run, name, static_cast<int>(random() % 4)); break;
        case 2:
        case 3:
            // Only slots from 39 up are deleted, which spares the system variables: with a count
            // of 41 the choice is 39 or 40. The test above 39 also avoids a remainder by zero when
            // no user variable is left.
            if (Variable_Count(run) > 39) Delete_Variable(run, 39 + static_cast<int>(random() % (Variable_Count(run) - 39)));
            break;
        }
        for (const std::string& probe : names) {
            int slot = 0;
            const bool found = Find_Variable(run, probe, slot);
            // On a failed lookup the slot's content is not relied on; zero is compared instead.
            // The assertion stops at the first mismatch, since later steps would only repeat it.
            ASSERT_EQ(found ? slot : 0, scan(probe)) << probe << " at step " << step;
        }
    }
}

TEST_F(Variable_Store_Test, ResetRestoresTheCapacityAndReleasesArrays) {
    // Far more variables than the 69 table entries a reset leaves, so the table has to grow first.
    for (int k = 0; k < 300; ++k) Create_Integer_Array(run, "A" + std::to_string(k) + "%", 100);
    EXPECT_GT(run.Variables.Variable_Table.size(), 300u);
    EXPECT_GT(run.Variables.Array_Bytes, 0u);
    Reset_Variable_Store(run);
    EXPECT_EQ(run.Variables.Variable_Table.size(), 69u);
    EXPECT_EQ(run.Variables.Array_Bytes, 0u);
    EXPECT_EQ(Variable_Count(run), 1);
    EXPECT_FALSE(Variable_Exists(run, "A1%"));
    // The reset removed the system variables too, so they must be created again before
    // NUMBER_VARIABLES can be read.
    Clear_Variables(run);
    Create_System_Variables(run);
    EXPECT_EQ(Read_Real(run, "NUMBER_VARIABLES"), 18.0);
}

} // namespace
} // namespace kestrilon
