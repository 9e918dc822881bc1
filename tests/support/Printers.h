#pragma once

#include "shared/OwedReplies.h"

#include <QString>

#include <iosfwd>

// How a failing comparison shows the program's own types: a text as text, an asker by its name,
// where GoogleTest would otherwise print their bytes. It finds each printer beside its type.
// Every test source is compiled with this header ahead of its own includes (CMakeLists.txt):
// GoogleTest picks a type's printer as it compiles each source, and one source that saw these
// and another that did not would make two different printers of the same name.

// "Wait for reply to 310005", with a control character or a quote escaped.
void PrintTo(const QString& text, std::ostream* os);

namespace shared {

// Asker::Scan
void PrintTo(OwedReplies::Asker asker, std::ostream* os);

} // namespace shared
