#pragma once

#include <vector>

namespace kit {
class TextField;
}

namespace shared {

struct AppContext;

// The fields a request is built from, made to agree with what they show before it is built.
class FieldEntries
{
public:
    // Each field whose text the user changed without Return or Tab is taken, in the order given,
    // through what its Return runs: the same corrections, limits, couplings and refusals, and,
    // while recording, the same row, so that a play of the recording sends what this press sends.
    // A typed text that an earlier field's entry wrote over is put back and taken all the same; one
    // that an earlier field's entry took through its own entry is not taken again.
    // Returns false at the first refusal, whose message has been shown (and nothing recorded), and
    // notes it for the play (PlayMachine::noteEntryRefused).
    static bool confirm(AppContext& context, const std::vector<kit::TextField*>& fields);
    // The same entries as no recorded action, for a press that records the fields' values itself:
    // they insert no script row and leave the tick mark where it was.
    static bool confirmUnrecorded(AppContext& context, const std::vector<kit::TextField*>& fields);

    // Whether any of the fields holds a text the user changed without Return or Tab.
    static bool anyTyped(const std::vector<kit::TextField*>& fields);
    // Of a value shown both as byte fields and as a decimal field, the fields to take through their
    // Return: the decimal field when it was typed after every changed byte, else the byte fields.
    // Whichever goes through, its Return shows the other the value.
    static std::vector<kit::TextField*> lastTyped(kit::TextField& decimal,
                                                  const std::vector<kit::TextField*>& bytes);
};

} // namespace shared
