#include "ui/main_window/DesignTables.h"

#include "kit/GroupBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/RadioButton.h"
#include "kit/TextField.h"

#include <array>
#include <cstdio>

namespace ui::design {

using kit::DesignRecord;
using kit::Kind;

namespace {

// The eight transfer bytes. Byte i has an address label and a data field (SpiPage's families);
// the fields follow one pattern, the labels' left edges and widths do not.
constexpr int ByteCount = 8;

struct AddressLabelGeometry
{
    int left, width;
};
constexpr std::array<AddressLabelGeometry, ByteCount> addressLabels{{
    {348, 31},
    {388, 32},
    {428, 32},
    {468, 31},
    {507, 33},
    {548, 32},
    {587, 33},
    {628, 32},
}};

DesignRecord addressLabel(SpiPage& page, int i)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", i);
    return {SpiPage::addressLabels.name(i),
            Kind::Label,
            OnPage,
            PageSpiI2c,
            addressLabels[std::size_t(i)].left,
            301,
            addressLabels[std::size_t(i)].width,
            20,
            text,
            "TextAlign=1",
            "",
            45 + i,
            kit::into(page.data[std::size_t(i)].address)};
}

// A data field starts disabled: the transfer count enables the first n of them.
DesignRecord dataField(SpiPage& page, int i)
{
    return {SpiPage::dataFields.name(i),
            Kind::TextField,
            OnPage,
            PageSpiI2c,
            346 + 40 * i,
            324,
            36,
            22,
            "00",
            "Enabled=false Alignment=2",
            "KeyDown",
            79 + i,
            kit::into(page.data[std::size_t(i)].value)};
}

// Items are indexes the handlers test and the replays restore.
const char* const directionItems = "Operation\nWrite\nRead";
const char* const countItems =
    "Trans. count\n 1 data\n 2 datas\n 3 datas\n 4 datas\n 5 datas\n 6 datas\n 7 datas\n 8 datas";
const char* const startRegisterItems =
    "Start IREG No.\nIREG[0]\nIREG[1]\nIREG[2]\nIREG[3]\nIREG[4]\nIREG[5]\nIREG[6]\nIREG[7]\nIREG[8]\n";
const char* const clockItems =
    "Select frequency\nCLK = 8[Mbps]\nCLK = 4[Mbps]\nCLK = 2[Mbps]\nCLK = 1[Mbps]\n"
    "CLK = 500[Kbps]\nCLK = 250[Kbps]\nCLK = 125[Kbps]\n";

} // namespace

Records spiTransferGroup(WindowPages& pages)
{
    return {
        {"GroupBox24", Kind::GroupBox, OnPage, PageSpiI2c, 329, 153, 344, 233, "Transfer data", "", "", 44,
         kit::into(pages.spi.transferData)},
        {"RadioButton22", Kind::RadioButton, kit::in(pages.spi.transferData), PageSpiI2c, 343, 210, 169, 20,
         "Set IREG by this pannel", "Value=true", "Action", 8, kit::into(pages.spi.thisPanel)},
        {"RadioButton23", Kind::RadioButton, kit::in(pages.spi.transferData), PageSpiI2c, 343, 182, 169, 20,
         "Set IREG by IREG pannel", "", "Action", 4, kit::into(pages.spi.registerPanel)},
    };
}

Records spiTransferLegends(WindowPages& pages)
{
    Records out{
        {"Label106", Kind::Label, kit::in(pages.spi.transferData), PageSpiI2c, 362, 276, 194, 20,
         "Start IREG No. / Write data", "", "", 9},
        {"Label63", Kind::Label, kit::in(pages.spi.transferData), PageSpiI2c, 346, 350, 32, 20, "1st",
         "TextAlign=1", "", 10},
        {"Label125", Kind::Label, kit::in(pages.spi.transferData), PageSpiI2c, 384, 350, 32, 20, "2nd",
         "TextAlign=1", "", 11},
        {"Label126", Kind::Label, kit::in(pages.spi.transferData), PageSpiI2c, 426, 350, 32, 20, "....",
         "TextAlign=1", "", 12},
        // The I2C slave address; the function choice enables it for I2C.
        {"TextField240", Kind::TextField, kit::in(pages.spi.transferData), PageSpiI2c, 547, 245, 36, 22, "00",
         "Enabled=false Alignment=2", "KeyDown", 13, kit::into(pages.spi.slaveAddress)},
        {"Label134", Kind::Label, kit::in(pages.spi.transferData), PageSpiI2c, 361, 246, 174, 20,
         "Slave address (Used for I2C) : ", "Transparent=true", "", 14},
    };
    for (int i = 0; i < ByteCount; ++i)
        out.push_back(addressLabel(pages.spi, i));
    return out;
}

Records spiModeAndCount(WindowPages& pages)
{
    Records out{
        {"GroupBox15", Kind::GroupBox, OnPage, PageSpiI2c, 26, 307, 293, 80,
         "Clock Polarity (only used for SPI)", "", "", 73, kit::into(pages.spi.clockPolarity)},
        {"RadioButton19", Kind::RadioButton, kit::in(pages.spi.clockPolarity), PageSpiI2c, 36, 357, 263, 20,
         "LeadingEdge=Fall / TrailingEdge=Rize", "", "Action", 0, kit::into(pages.spi.polarityFall)},
        {"RadioButton18", Kind::RadioButton, kit::in(pages.spi.clockPolarity), PageSpiI2c, 36, 331, 263, 20,
         "LeadingEdge=Rize / TrailingEdge=Fall", "Value=true", "Action", 1,
         kit::into(pages.spi.polarityRise)},
        {"GroupBox17", Kind::GroupBox, OnPage, PageSpiI2c, 25, 396, 294, 80,
         "Clock Phase (only used for SPI)", "", "", 74, kit::into(pages.spi.clockPhase)},
        {"RadioButton21", Kind::RadioButton, kit::in(pages.spi.clockPhase), PageSpiI2c, 35, 448, 276, 20,
         "LeadingEdge=Setup / TrailingEdge=Latch", "", "Action", 0, kit::into(pages.spi.phaseSetup)},
        {"RadioButton20", Kind::RadioButton, kit::in(pages.spi.clockPhase), PageSpiI2c, 35, 420, 283, 20,
         "LeadingEdge=Latch / TrailingEdge=Setup", "Value=true", "Action", 1,
         kit::into(pages.spi.phaseLatch)},
        {"GroupBox16", Kind::GroupBox, OnPage, PageSpiI2c, 26, 217, 293, 80, "Data order (only used for SPI)",
         "", "", 75, kit::into(pages.spi.dataOrder)},
        {"RadioButton17", Kind::RadioButton, kit::in(pages.spi.dataOrder), PageSpiI2c, 35, 265, 77, 20,
         "LSB first", "", "Action", 1, kit::into(pages.spi.lsbFirst)},
        {"RadioButton16", Kind::RadioButton, kit::in(pages.spi.dataOrder), PageSpiI2c, 35, 239, 77, 20,
         "MSB first", "Value=true", "Action", 0, kit::into(pages.spi.msbFirst)},
        // Execute stays disabled until an SPI or I2C function is chosen.
        {"PushButton8", Kind::PushButton, OnPage, PageSpiI2c, 575, 458, 102, 22, "Execute",
         "Enabled=false Bold=true", "Action", 22, kit::into(pages.spi.execute)},
        {"PopupMenu9", Kind::PopupMenu, OnPage, PageSpiI2c, 575, 426, 102, 22, directionItems,
         "Enabled=false ListIndex=1", "Change", 35, kit::into(pages.spi.operation)},
        {"PopupMenu11", Kind::PopupMenu, OnPage, PageSpiI2c, 525, 208, 137, 22, countItems, "", "Change", 76,
         kit::into(pages.spi.count)},
    };
    // Bytes 2-7, then byte 1; byte 0 comes much later in the build.
    for (int i = 2; i < ByteCount; ++i)
        out.push_back(dataField(pages.spi, i));
    out.push_back(dataField(pages.spi, 1));
    out.push_back({"PopupMenu10", Kind::PopupMenu, OnPage, PageSpiI2c, 525, 179, 137, 22, startRegisterItems,
                   "", "Change", 87, kit::into(pages.spi.startRegister)});
    return out;
}

Records spiClockGroup(WindowPages& pages)
{
    return {
        {"GroupBox26", Kind::GroupBox, OnPage, PageSpiI2c, 331, 395, 188, 80, "Clock frequency", "", "", 88,
         kit::into(pages.spi.clockFrequency)},
        {"PopupMenu6", Kind::PopupMenu, kit::in(pages.spi.clockFrequency), PageSpiI2c, 351, 426, 148, 22,
         clockItems, "", "Change", 0, kit::into(pages.spi.clock)},
    };
}

Records spiFirstDataByte(WindowPages& pages)
{
    return {dataField(pages.spi, 0)};
}

Records spiFunctionGroup(WindowPages& pages)
{
    return {
        {"GroupBox27", Kind::GroupBox, OnPage, PageSpiI2c, 25, 153, 292, 55, "Selected function", "", "", 92,
         kit::into(pages.spi.functionFrame)},
        {"Label119", Kind::Label, kit::in(pages.spi.functionFrame), PageSpiI2c, 34, 174, 273, 20,
         "Not selected", "Transparent=true", "", 0, kit::into(pages.spi.busFunction)},
    };
}

} // namespace ui::design
