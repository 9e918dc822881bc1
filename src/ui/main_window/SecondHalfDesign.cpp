/*
 * Joins the panel records and the script records, panels first, into one list that is built on the
 * first call and shared by later ones.
 */
#include "ui/main_window/SecondHalfDesign.h"

#include "ui/main_window/SecondHalfParts.h"

namespace ui {

const std::vector<kit::DesignRecord>& secondHalfDesign()
{
    static const std::vector<kit::DesignRecord> records = [] {
        std::vector<kit::DesignRecord> all = secondHalfPanelsDesign();
        const std::vector<kit::DesignRecord> script = secondHalfScriptDesign();
        all.insert(all.end(), script.begin(), script.end());
        return all;
    }();
    return records;
}

} // namespace ui
