/*
 * Writes a grid's cells as text lines behind two counts, and reads such a text back into a list of
 * cells. Saving builds the whole text in memory before it opens the file, so a fault raised while
 * building comes before the old contents are cut off. Loading takes one line at a time through
 * Line_Reader; the two counts come first and decide how many cell lines must follow. The caller
 * gets the cells only once the last one has been read, never a part of them.
 */
#include "windows/lists/grid_file.h"

#include <cctype>
#include <cstdint>
#include <fstream>
#include <limits>

#include "core/run/statement_fault.h"
#include "core/system/windows1252.h"
#include "windows/lists/grid_cells.h"
#include "core/values/text_limits.h"

namespace kestrilon {
namespace {

// The counts are short: a longer first or second line is no count.
constexpr std::size_t Longest_Count_Line = 64;

[[noreturn]] void Not_A_Grid_File(const std::string& file_name) {
    Raise_Fault("The file " + file_name +
                " is not a grid file: its first two lines must be its row and column counts");
}

enum class Line_Read { Line, End, Too_Long };

// Lines ended by CR LF, LF or CR, the last one possibly without an end.
class Line_Reader {
  public:
    explicit Line_Reader(std::istream& stream) : Buffer(*stream.rdbuf()) {}

    // Reads no more than limit characters of a line; keep false skips them.
    Line_Read Next(std::string& line, std::size_t limit, bool keep = true) {
        line.clear();
        using Traits = std::streambuf::traits_type;
        int c = Buffer.sbumpc();
        // End means that nothing was left at the start of a line. So a last line without an end
        // still counts, and "a" followed by CR LF is one line, not two.
        if (c == Traits::eof()) return Line_Read::End;
        std::size_t length = 0;
        while (c != Traits::eof() && c != '\n' && c != '\r') {
            // Skipped lines are counted too, so the limit holds whether or not the text is kept.
            // With a limit of 64, the 65th character gives Too_Long and the rest of that line
            // stays unread.
            if (++length > limit) return Line_Read::Too_Long;
            if (keep) line.push_back(static_cast<char>(c));
            c = Buffer.sbumpc();
        }
        // The LF after a CR belongs to the same line end; left in the buffer, it would read as an
        // empty line and shift the cells after it.
        if (c == '\r' && Buffer.sgetc() == '\n') Buffer.sbumpc();
        return Line_Read::Line;
    }

  private:
    std::streambuf& Buffer;
};

// A count: a whole number 0 .. 2^31 - 1, blanks around it allowed.
bool Count_Of(const std::string& line, int& count) {
    std::size_t start = 0, end = line.size();
    while (start < end && (line[start] == ' ' || line[start] == '\t'))
        ++start;
    while (end > start && (line[end - 1] == ' ' || line[end - 1] == '\t'))
        --end;
    // "+12" is 12, but a lone "+" is no count, and a minus sign fails the digit test below.
    if (start < end && line[start] == '+') ++start;
    if (start == end) return false;
    std::int64_t value = 0;
    for (std::size_t i = start; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) return false;
        value = value * 10 + (line[i] - '0');
        // Tested after each digit, so value stays far below the 64-bit range: 2147483648 is
        // refused at its last digit.
        if (value > std::numeric_limits<int>::max()) return false;
    }
    count = static_cast<int>(value);
    return true;
}

Grid_File Read_Grid_File(std::istream& file, const std::string& file_name, int keep_rows, int keep_columns) {
    Line_Reader reader(file);
    Grid_File grid;
    std::string line;
    for (int* count : {&grid.Rows, &grid.Columns})
        if (reader.Next(line, Longest_Count_Line) != Line_Read::Line || !Count_Of(line, *count))
            Not_A_Grid_File(file_name);
    // The file's own length bounds the work: each cell needs a line.
    for (long long row = 0; row < grid.Rows; ++row)
        for (long long column = 0; column < grid.Columns; ++column) {
            // Lines outside the kept size must still be read to reach the next row. A 3 x 3 file
            // with 2 x 2 kept reads nine lines and stores four cells.
            const bool keep = row < keep_rows && column < keep_columns;
            switch (reader.Next(line, Max_Built_Text_Length, keep)) {
            case Line_Read::Line:
                break;
            case Line_Read::Too_Long:
                Raise_Fault("Out of memory");
            case Line_Read::End:
                Raise_Fault("The grid file " + file_name + " ends before its last cell");
            }
            if (keep) grid.Cells.push_back({static_cast<int>(row), static_cast<int>(column), line});
        }
    return grid;
}

} // namespace

void Save_Grid_File(const std::string& file_name, int rows, int columns,
                    const std::function<std::string(int, int)>& cell) {
    // The product is taken in long long, since 100000 x 100000 would overflow an int.
    if (static_cast<long long>(rows) * columns > Max_Grid_Cells)
        Raise_Fault("A grid file of more than " + std::to_string(Max_Grid_Cells) + " cells is not possible");
    std::string text = std::to_string(rows) + "\r\n" + std::to_string(columns) + "\r\n";
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            text += cell(row, column);
            text += "\r\n";
            Check_Built_Length(text.size());
        }
    // Binary mode keeps each CR LF as built; text mode on Windows would add a second CR.
    std::ofstream file(Cp1252_To_Utf8(file_name), std::ios::binary | std::ios::trunc);
    if (!file) Raise_Fault("Cannot create the file " + file_name);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing writes out what is still buffered, so a full disk may show only here; the test must
    // come after it.
    file.close();
    if (!file) Raise_Fault("Cannot write the file " + file_name);
}

Grid_File Load_Grid_File(const std::string& file_name, int keep_rows, int keep_columns) {
    std::ifstream file(Cp1252_To_Utf8(file_name), std::ios::binary);
    if (!file) Raise_Fault("Cannot open the file " + file_name);
    try {
        return Read_Grid_File(file, file_name, keep_rows, keep_columns);
    } catch (const std::ios_base::failure&) { // the file's buffer reports a failed read so
        Raise_Fault("Cannot read the file " + file_name);
    }
}

} // namespace kestrilon
