#pragma once

#include "kit/DesignRecord.h"

#include <string>
#include <vector>

// The first half's design tables, one function per area of the window. Each returns its area's
// records in that area's own creation order; firstHalfDesign() interleaves the areas into the
// window's design order.
namespace ui::first_half {

// Pages of TabPanel1 as the records count them, from 1.
inline constexpr int PageMcu = 1;
inline constexpr int PageBinary = 2;
inline constexpr int PageRegs = 3;
inline constexpr int PageRegsAdr = 4;
inline constexpr int PagePio = 5;
inline constexpr int PageAnalog = 7;
inline constexpr int PagePwmMotor = 8;

// Parent of a control laid directly on a page.
inline constexpr const char* OnPage = "TabPanel1";

// The register grid that "REGs" and "REGs adr." share pixel for pixel: four columns of eight
// lines, the last column only 100 pixels from the third.
inline constexpr int RegisterColumnLeft[4] = {26, 128, 230, 330};
inline constexpr int registerLineTop(int line)
{
    return 174 + 23 * line;
}
// A row's field starts one pixel right of its 55-pixel box.
inline constexpr int RegisterFieldOffset = 56;

// Register numbers and addresses are always shown as two upper-case hex digits ("0A", not "a").
inline std::string hexByte(int value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    return {digits[(value >> 4) & 0xF], digits[value & 0xF]};
}

// The record of that name, for applying a family's listed exceptions to what its row pattern made.
// Throws kit::FormError when the pattern made no such control.
kit::DesignRecord& recordNamed(std::vector<kit::DesignRecord>& records, const std::string& name);

std::vector<kit::DesignRecord> packetAreaDesign();
std::vector<kit::DesignRecord> pwmMotorPageDesign();
std::vector<kit::DesignRecord> analogPageDesign();
std::vector<kit::DesignRecord> mcuPageDesign();
std::vector<kit::DesignRecord> binaryPageDesign();
std::vector<kit::DesignRecord> regsPageDesign();
std::vector<kit::DesignRecord> pioPageDesign();
std::vector<kit::DesignRecord> regsAdrPageDesign();

} // namespace ui::first_half
