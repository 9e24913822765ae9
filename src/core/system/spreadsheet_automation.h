#pragma once
// The spreadsheet program as the EXCEL_ statements drive it: started and
// shown, a workbook made or opened, cells written and read in the active
// sheet, every workbook closed, the program quit. Texts are Windows-1252.
// This platform has no automation server for such a program: the connector
// below never connects. A backend implements this interface and takes the
// connector's place (tests plug in one of their own).
#include <functional>
#include <memory>
#include <string>

namespace kestrilon {

class Spreadsheet_Automation {
  public:
    virtual ~Spreadsheet_Automation() = default;
    // Each call answers false, with the program's reason, when it fails.
    virtual bool New_Workbook(std::string& failure) = 0;
    virtual bool Open_Workbook(const std::string& file_name, std::string& failure) = 0;
    // Closes every open workbook.
    virtual bool Close_Workbooks(std::string& failure) = 0;
    // The cell is any range reference the program accepts ("B3").
    virtual bool Write_Cell(const std::string& cell, const std::string& text, std::string& failure) = 0;
    virtual bool Read_Cell(const std::string& cell, std::string& text, std::string& failure) = 0;
    virtual void Quit() = 0;
};

// Starts the spreadsheet program and makes it visible; null when it cannot.
using Spreadsheet_Connector = std::function<std::unique_ptr<Spreadsheet_Automation>()>;

// This platform's connector: there is no program to start, always null.
std::unique_ptr<Spreadsheet_Automation> Connect_Spreadsheet_Program();

} // namespace kestrilon
