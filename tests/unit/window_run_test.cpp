// A text-only program run in a window, as a user starts it with a file name:
// FORM0 is shown, the program runs once the start window exists, and what
// PRINT wrote stays on FORM0's surface.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <fstream>

#include "windows/objects/window_state.h"
#include "windows/shell/main_window.h"
#include "test_application.h"

using namespace kestrilon;

TEST(Window_Run, ACommandLineProgramRunsInTheWindowAndStaysOpen) {
    Ensure_Test_Application();
    QTemporaryDir folder;
    const std::string program = (folder.path() + "/hello.bas").toStdString();
    std::ofstream(program) << "DIM I%\nFOR I% = 1 TO 3\nPRINT \"line \"; I%\nNEXT I%\nEND\n";

    Launch_Options options;
    options.Parameters = {program};
    TForm1 form(options, "/nonexistent/kestrilon");
    EXPECT_TRUE(form.Run().Stand_Alone);
    EXPECT_FALSE(form.isVisible()); // hidden until the start window runs the program
    TForm2 start(form);
    for (int i = 0; i < 20 && form.Run().Print.Print_Y == 0; ++i) QCoreApplication::processEvents();

    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Run().Print.Print_Y, 42); // three lines of 14 pixels
    EXPECT_TRUE(form.Run().Stop_Flag);       // END: idle, serving events
    EXPECT_FALSE(form.Host().Terminate_Requested());
    const QImage& surface = form.Run().Windows->Form0_Surface.Image();
    int dark = 0;
    for (int y = 0; y < 42; ++y)
        for (int x = 0; x < 100; ++x) dark += qGray(surface.pixel(x, y)) < 128;
    EXPECT_GT(dark, 30);
    EXPECT_EQ(form.windowTitle().toStdString(), Interpreter_Caption);
}

TEST(Window_Run, ClosingFormZeroEndsTheInterpreter) {
    Ensure_Test_Application();
    QTemporaryDir channel; // without a program FORM0 listens for the editor: keep it private
    qputenv("KESTRILON_CHANNEL_DIR", channel.path().toLocal8Bit());
    Launch_Options options;
    TForm1 form(options, "/nonexistent/kestrilon");
    form.show();
    form.close();
    EXPECT_TRUE(form.Host().Terminate_Requested());
    EXPECT_EQ(form.Host().Exit_Status(), 0);
    qunsetenv("KESTRILON_CHANNEL_DIR");
}
