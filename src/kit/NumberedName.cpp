#include "kit/NumberedName.h"

#include <mutex>
#include <set>

namespace kit {

const char* keptName(const std::string& name)
{
    // A set's nodes never move, so each name's characters stay where they were first stored.
    static std::set<std::string> names;
    static std::mutex guard;
    const std::lock_guard<std::mutex> lock(guard);
    return names.insert(name).first->c_str();
}

} // namespace kit
