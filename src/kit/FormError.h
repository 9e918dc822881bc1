#pragma once

#include <stdexcept>
#include <string>

namespace kit {

// A programming error in the use of a form: an unknown name, a name of another kind, a design
// record the kit cannot apply. It is never caught by the program.
class FormError : public std::logic_error
{
public:
    explicit FormError(const std::string& what) : std::logic_error(what) {}
};

} // namespace kit
