/*
 * Checks how a run reports errors: first the texts the catalogues hold for a number, then what
 * Raise_Error and Raise_Structure_Error do to a Run_State and to the host it points at. A fixture
 * test sets flags on the run, raises an error, and reads the outcome from the run's fields and
 * from the texts, boxes and terminate requests the recording host collected. The flags choose the
 * path: On_Error_Active turns a report into a jump to the handler, Stand_Alone sends it to a box
 * instead of the editor, and Message_Language picks the text. The trace tests also hand the run a
 * real file to write to.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "core/run/error_catalogue.h"
#include "core/run/errors.h"
#include "core/run/run_state.h"
#include "core/run/trace.h"
#include "recording_host.h"

using namespace kestrilon;

namespace {

// host is declared before run, so it is built first and destroyed last, and the pointer in
// run.Host stays valid as long as run lives.
struct Error_Fixture : ::testing::Test {
    Recording_Host host;
    Run_State run;
    Error_Fixture() {
        run.Host = &host;
        // Statement 3 comes from source line 12 (a line split at a colon gives two statements).
        run.Statement_Line_Numbers = {"1", "5", "12", "12"};
        // The index counts from 0, so 3 picks the fourth entry, "12". A report that printed the
        // index instead of the source line would show 3.
        run.Current_Index = 3;
    }
};

} // namespace

TEST(Error_Catalogue, TextsInBothLanguagesAreExact) {
    struct Case {
        int number;
        // A number alone does not name an error, since both catalogues use 27 with different
        // texts; this flag picks the catalogue.
        bool second;
        const char* english;
        const char* french; // Windows-1252
    } cases[] = {
        {47, false, "OBJECT number out of range", "Num\xE9ro d'OBJET hors limites"},
        {25, false, "\"=\" is missing", "Il manque \"=\""},
        {24, false, "Not correct expression : error in parameter number",
         "Expression incorrecte : Erreur dans le Nombre de Param\xE8tres"},
        {73, false, "Value must be between greater than 1", "La valeur doit \xEAtre comprise entre 1 et 30"},
        {172, false, "No active ON_CLICK for this object", "Pas de ON_CLICK actif pour cet objet"},
        {9, true, "More NEXT than FOR", "Plus de NEXT que de FOR"},
        {27, true, "Too much nested GOSUB or EVENTS (more than 1000)",
         "Trop de GOSUB ou d'EVENEMENTS imbriqu\xE9s (plus de 1000)"},
        {27, false, "Illegal variable name", "Nom de variable incorrect"},
    };
    for (const Case& c : cases) {
        const Catalogue_Entry* entry = c.second ? Second_Catalogue_Entry(c.number) : First_Catalogue_Entry(c.number);
        // Stops the test on a missing entry, because the next two lines dereference the pointer.
        ASSERT_NE(entry, nullptr) << c.number;
        EXPECT_STREQ(entry->English, c.english);
        EXPECT_STREQ(entry->French, c.french);
    }
}

// A gap must give null, not a neighbour's entry: 171 and 173 lie on either side of 172, which is
// in use.
TEST(Error_Catalogue, UnusedNumbersHaveNoEntry) {
    for (int number : {0, 23, 32, 43, 69, 71, 148, 162, 166, 171, 173})
        EXPECT_EQ(First_Catalogue_Entry(number), nullptr) << number;
    for (int number : {4, 11, 14, 15, 20, 21, 24, 28}) EXPECT_EQ(Second_Catalogue_Entry(number), nullptr) << number;
}

TEST_F(Error_Fixture, UncaughtErrorInAnEditorRunSendsLineAndMessage) {
    EXPECT_TRUE(Raise_Error(run, Error::Object_Number_Out_Of_Range));
    EXPECT_EQ(host.Editor_Texts, std::vector<std::string>{"12/(47) OBJECT number out of range"});
    EXPECT_TRUE(host.Boxes.empty());
    EXPECT_TRUE(run.Stop_Flag);
    EXPECT_EQ(host.Terminate_Requests, 1);
    EXPECT_EQ(host.Last_Exit_Status, 1);
    EXPECT_EQ(run.Error_Message, "OBJECT number out of range");
}

TEST_F(Error_Fixture, FrenchAndDetail) {
    run.Message_Language = 2;
    // The raises in this test share one host and their texts pile up, so each check reads the last
    // one.
    Raise_Error(run, Error::Object_Number_Out_Of_Range);
    EXPECT_EQ(host.Editor_Texts.back(), "12/(47) Num\xE9ro d'OBJET hors limites");
    run.Message_Language = 1;
    run.Error_Detail = "2*-A";
    Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
    EXPECT_EQ(host.Editor_Texts.back(), "12/(29) Not correct arithmetic expression : 2*-A");
    Raise_Error(run, Error::Not_Correct_Expression); // no Detail column: the detail is not appended
    EXPECT_EQ(host.Editor_Texts.back(), "12/(48) Not correct expression");
}

// The box puts the line after the text, where the editor form puts it in front with a slash.
TEST_F(Error_Fixture, StandAloneShowsTheBoxWithTheLine) {
    run.Stand_Alone = true;
    Raise_Error(run, Error::Object_Number_Out_Of_Range);
    EXPECT_EQ(host.Boxes, std::vector<std::string>{"(47) OBJECT number out of range. Line : 12"});
    EXPECT_TRUE(host.Editor_Texts.empty());
}

TEST_F(Error_Fixture, StructureErrorsHaveNoLine) {
    Raise_Structure_Error(run, Structure_Error::More_Next_Than_For);
    EXPECT_EQ(host.Editor_Texts, std::vector<std::string>{"-1/(9) More NEXT than FOR"});
    run.Stand_Alone = true;
    Raise_Structure_Error(run, Structure_Error::More_Next_Than_For);
    EXPECT_EQ(host.Boxes, std::vector<std::string>{"(9) More NEXT than FOR"});
}

TEST_F(Error_Fixture, OnErrorGotoCatchesWithoutReporting) {
    run.On_Error_Active = true;
    run.Error_Handler_Index = 1;
    run.Current_Index = 2;
    Raise_Error(run, Error::Stop);
    EXPECT_EQ(run.Error_Number, 61);
    // The line has to be taken before the jump: index 2 gives "12", while the handler's index 1
    // would give "5".
    EXPECT_EQ(run.Error_Line, "12");
    EXPECT_EQ(run.Current_Index, 1);
    EXPECT_EQ(run.Error_Message, "STOP");
    EXPECT_FALSE(run.Stop_Flag);
    EXPECT_TRUE(host.Editor_Texts.empty());
    EXPECT_EQ(host.Terminate_Requests, 0);

    // The first catch moved the index to 1. Without setting it back, the last check would pass
    // even if no jump took place.
    run.Current_Index = 2;
    Raise_Structure_Error(run, Structure_Error::Too_Many_Nested_Gosub_Or_Events);
    EXPECT_EQ(run.Error_Number, 27);
    EXPECT_EQ(run.Error_Line, "-1");
    EXPECT_EQ(run.Current_Index, 1);
}

TEST_F(Error_Fixture, LongEditorTextsAreNotCut) {
    run.Error_Detail = std::string(400, 'x');
    Raise_Error(run, Error::Not_Correct_Arithmetic_Expression);
    ASSERT_EQ(host.Editor_Texts.size(), 1u);
    // The fixed part is 44 characters, so the whole text must be 444 long.
    EXPECT_EQ(host.Editor_Texts[0].size(), std::string("12/(29) Not correct arithmetic expression : ").size() + 400);
}

namespace {

// A file that cannot be opened gives an empty list, which the caller's check on the number of
// lines then reports.
std::vector<std::string> Read_Lines(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::string Rest_After_Timestamp(const std::string& line) {
    // the timestamp is "date|time" and the rest starts right after the time
    const std::size_t bar = line.find('|');
    // The search starts at the bar, so "D|T*** ERROR" gives "*** ERROR". Without stars, what
    // follows the bar is returned with the time still in it.
    const std::size_t stars = line.find("***", bar);
    return stars == std::string::npos ? line.substr(bar + 1) : line.substr(stars);
}

} // namespace

TEST_F(Error_Fixture, TraceGetsTheErrorLineAndStaysOpenWhenCaught) {
    const std::string path = ::testing::TempDir() + "errors_trace.txt";
    run.Trace_File.reset(std::fopen(path.c_str(), "w"));
    run.Trace_On = true;
    run.On_Error_Active = true;
    Raise_Error(run, Error::Stop);
    EXPECT_TRUE(run.Trace_On);
    run.On_Error_Active = false;
    // With no handler active, this raise writes its error line, then the closing line, and
    // releases the file. The lines can be read back below because closing flushes them.
    Raise_Error(run, Error::Object_Number_Out_Of_Range);
    EXPECT_FALSE(run.Trace_On);
    EXPECT_EQ(run.Trace_File, nullptr);
    auto lines = Read_Lines(path);
    ASSERT_EQ(lines.size(), 3u);
    // The literal is split after \xB0 because a hex escape takes in the digits that follow it,
    // here the 61.
    EXPECT_EQ(Rest_After_Timestamp(lines[0]), "*** ERROR n\xB0" "61: STOP");
    EXPECT_EQ(Rest_After_Timestamp(lines[1]), "*** ERROR n\xB0" "47: OBJECT number out of range");
    EXPECT_EQ(Rest_After_Timestamp(lines[2]), "*** ERROR TRACE OFF ***");
    EXPECT_NE(lines[0].find('|'), std::string::npos); // date, "|", time, then the text
}

// No handler is active here, yet the trace stays open, unlike after an uncaught Raise_Error.
TEST_F(Error_Fixture, StructureErrorsLeaveTheTraceAlone) {
    const std::string path = ::testing::TempDir() + "errors_trace2.txt";
    run.Trace_File.reset(std::fopen(path.c_str(), "w"));
    run.Trace_On = true;
    Raise_Structure_Error(run, Structure_Error::More_End_If_Than_If);
    EXPECT_TRUE(run.Trace_On);
    EXPECT_NE(run.Trace_File, nullptr);
}
