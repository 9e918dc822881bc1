#pragma once

namespace shared {
struct AppContext;
}

namespace script::files {

// The converted binary code list of the Binary tab ("Converted Binary Code"), filled by the reply
// receiver while "Conv.Bin." is ticked.
class BinaryScriptCodeList
{
public:
    // PushButton28_Action "CLR Bin.Code"
    static void clear(shared::AppContext& c);
    // PushButton31_Action "Save Bin.Code": the list as a binary script file, one request a line.
    static void save(shared::AppContext& c);
};

} // namespace script::files
