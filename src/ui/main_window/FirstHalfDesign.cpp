#include "ui/main_window/FirstHalfDesign.h"

#include "kit/FormError.h"
#include "ui/main_window/FirstHalfTables.h"

#include <algorithm>
#include <array>

namespace ui {

namespace first_half {

kit::DesignRecord& recordNamed(std::vector<kit::DesignRecord>& records, const std::string& name)
{
    auto it = std::find_if(records.begin(), records.end(),
                           [&](const kit::DesignRecord& r) { return r.name == name; });
    if (it == records.end())
        throw kit::FormError("the design has no control " + name + " to make an exception of");
    return *it;
}

} // namespace first_half

namespace {

using namespace first_half;

enum Area
{
    PacketArea,
    PwmMotor,
    Analog,
    Mcu,
    Binary,
    Regs,
    Pio,
    RegsAdr,
    AreaCount
};

// The next `count` records of an area, in that area's own order.
struct Take
{
    Area area;
    int count;
};

// The construction runs in routines of 30 objects (the last one fewer), each taking the next
// records of the areas it names. The pages interleave; every group box still comes before its
// members and the tab panel before every page control.
const std::vector<std::vector<Take>> Routines = {
    {{PacketArea, 23}, {PwmMotor, 7}},
    {{PwmMotor, 12}, {Analog, 15}, {PwmMotor, 1}, {Analog, 2}},
    {{Mcu, 22}, {Analog, 1}, {Regs, 7}},
    {{Regs, 30}},
    {{Regs, 30}},
    {{Mcu, 1}, {Pio, 29}},
    {{Pio, 26}, {Regs, 1}, {RegsAdr, 3}},
    {{RegsAdr, 30}},
    {{RegsAdr, 30}},
    {{RegsAdr, 4}, {Binary, 7}, {Pio, 2}, {Mcu, 3}, {PwmMotor, 4}, {Pio, 9}},
};

std::vector<kit::DesignRecord> interleave()
{
    const std::array<std::vector<kit::DesignRecord>, AreaCount> areas = {
        packetAreaDesign(), pwmMotorPageDesign(), analogPageDesign(), mcuPageDesign(),
        binaryPageDesign(), regsPageDesign(),     pioPageDesign(),    regsAdrPageDesign(),
    };
    std::array<size_t, AreaCount> next{};
    std::vector<kit::DesignRecord> out;
    for (const std::vector<Take>& routine : Routines) {
        size_t made = 0;
        for (const Take& take : routine) {
            const std::vector<kit::DesignRecord>& from = areas[take.area];
            if (next[take.area] + size_t(take.count) > from.size())
                throw kit::FormError("a first-half routine takes more records than its area has");
            out.insert(out.end(), from.begin() + long(next[take.area]),
                       from.begin() + long(next[take.area] + size_t(take.count)));
            next[take.area] += size_t(take.count);
            made += size_t(take.count);
        }
        if (made != 30 && made != 29)
            throw kit::FormError("a first-half routine does not build 29 or 30 objects");
    }
    for (int a = 0; a < AreaCount; ++a)
        if (next[size_t(a)] != areas[size_t(a)].size())
            throw kit::FormError("a first-half area has records no routine builds");
    return out;
}

} // namespace

const std::vector<kit::DesignRecord>& firstHalfDesign()
{
    static const std::vector<kit::DesignRecord> records = interleave();
    return records;
}

} // namespace ui
