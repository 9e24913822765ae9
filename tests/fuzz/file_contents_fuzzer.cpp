// Fuzz target: any bytes as the contents of a file that a program reads. The
// first byte picks one of the fixed readers below (grid files, text lines,
// characters and numbers, binary blocks, object contents); the rest is
// written to "input.dat" in a folder of the target's own, and the reader runs
// offscreen with a step limit. Whatever the file holds, the run ends with an
// error or normally: never a crash, a hang or memory without bound.
#include <QApplication>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "core/program/program_loader.h"
#include "core/run/run_program.h"
#include "core/run/run_state.h"

namespace {

QApplication* Application = nullptr;

constexpr const char* Readers[] = {
    // Grid files into grids smaller and larger than what they hold.
    "GRID 1\nGRID_LOAD 1, \"input.dat\"\nGRID_SAVE 1, 3, 3, \"output.dat\"\n"
    "GRID 2\nGRID_ROW 2, 40 : GRID_COLUMN 2, 40\nGRID_LOAD 2, \"input.dat\"\nPRINT GRID_READ$(2, 1, 1)\nEND\n",
    // Lines to the end.
    "DIM L$\nFILE_OPEN_READ 1, \"input.dat\"\nWHILE FILE_EOF(1) = 0\nFILE_READLN 1, L$\nEND_WHILE\n"
    "FILE_CLOSE 1\nEND\n",
    // Pieces of lines, characters, and lines taken as numbers.
    "DIM L$, N, I%\nFILE_OPEN_READ 1, \"input.dat\"\nWHILE FILE_EOF(1) = 0\nI% = I% + 1\n"
    "IF MOD(I%, 3) = 0 THEN FILE_READ 1, L$\nIF MOD(I%, 3) = 1 THEN FILE_READBUF 1, L$, 5\n"
    "IF MOD(I%, 3) = 2 THEN FILE_READ 1, N\nEND_WHILE\nPRINT FILE_READLN$(1)\nEND\n",
    // Binary reads: bytes, hexadecimal runs, blocks of integers and reals.
    "DIM B%, H$, A%(64), R(64), P\nFILEBIN_OPEN_READ 1, \"input.dat\"\nFILEBIN_HEXA_READ 1, 7, H$\n"
    "FILEBIN_POSITION 1, 0\nFILEBIN_BLOCK_READ 1, 16, A%(1)\nFILEBIN_POSITION 1, 0\n"
    "FILEBIN_BLOCK_READ 1, 8, R(1)\nFILEBIN_POSITION 1, 0\nWHILE P < FILEBIN_SIZE(1)\n"
    "FILEBIN_READ 1, B%\nP = P + 1\nEND_WHILE\nFILEBIN_CLOSE 1\nEND\n",
    // Object contents: memo lines, combo and list items, a picture, a dlist.
    "MEMO 1\nFILE_LOAD 1, \"input.dat\"\nCOMBO 2\nFILE_LOAD 2, \"input.dat\"\nLIST 3\n"
    "FILE_LOAD 3, \"input.dat\"\nDLIST 4\nFILE_LOAD 4, \"input.dat\"\nFILE_SAVE 3, \"output.dat\"\nEND\n",
    "PICTURE 1\nFILE_COPY \"input.dat\", \"input.bmp\"\nFILE_LOAD 1, \"input.bmp\"\n"
    "FILE_COPY \"input.dat\", \"input.jpg\"\nFILE_LOAD 1, \"input.jpg\"\nEND\n",
};
constexpr std::size_t Reader_Count = sizeof(Readers) / sizeof(Readers[0]);

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application = new QApplication(*argc, *argv); // the readers create widgets
    static QTemporaryDir folder;
    if (!folder.isValid() || chdir(folder.path().toLocal8Bit().constData()) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t reader = data[0] % Reader_Count;
    std::FILE* file = std::fopen("input.dat", "wb");
    if (!file) std::abort();
    if (size > 1 && std::fwrite(data + 1, 1, size - 1, file) != size - 1) std::abort();
    std::fclose(file);

    static kestrilon::Silent_Host host;
    kestrilon::Run_State run;
    run.Host = &host;
    run.Stand_Alone = true;
    run.Step_Limit = 20000;
    run.Native_Libraries_Allowed = false;
    run.Source_Lines = kestrilon::Split_Text_Lines(Readers[reader]);
    kestrilon::Run_Program(run);
    return 0;
}
