#include "peripherals/lcd/LcdPage.h"

#include "kit/Control.h"
#include "kit/Form.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "shared/AppContext.h"
#include "shared/ResolvedControl.h"

namespace peripherals::lcd {

namespace {

using shared::resolvedControl;

std::vector<kit::PushButton*> resolvedSenderButtons(const kit::Form& f)
{
    std::vector<kit::PushButton*> out;
    for (const LcdCommands::Sender& s : LcdCommands::senders())
        out.push_back(&resolvedControl<kit::PushButton>(f, s.button));
    return out;
}

std::array<kit::TextField*, LcdPage::CellCount> resolvedCells(const kit::Form& f)
{
    std::array<kit::TextField*, LcdPage::CellCount> out{};
    for (std::size_t k = 0; k < out.size(); ++k)
        out[k] = &f.get<kit::TextField>(LcdCommands::cellName(int(k)));
    return out;
}

std::vector<kit::Control*> resolvedWideOnly(const kit::Form& f)
{
    std::vector<kit::Control*> out;
    for (const QString& name : LcdCommands::wideOnlyControls())
        out.push_back(&f.control(name));
    return out;
}

} // namespace

LcdPage::LcdPage(const kit::Form& f)
    : type(resolvedControl<kit::PopupMenu>(f, "PopupMenu49")),
      cursorSetting(resolvedControl<kit::PopupMenu>(f, "PopupMenu59")),
      editMode(resolvedControl<kit::PopupMenu>(f, "PopupMenu62")), senderButtons(resolvedSenderButtons(f)),
      setCursor(resolvedControl<kit::PushButton>(f, "PushButton44")),
      loadCharacters(resolvedControl<kit::PushButton>(f, "PushButton41")),
      characters(resolvedControl<kit::Listbox>(f, "Listbox4")),
      cursorX(resolvedControl<kit::TextField>(f, "TextField180")),
      cursorY(resolvedControl<kit::TextField>(f, "TextField181")), cells(resolvedCells(f)),
      wideOnly(resolvedWideOnly(f))
{
}

kit::PushButton& LcdPage::button(const LcdCommands::Sender& sender) const
{
    return *shared::heldFor(senderButtons, LcdCommands::senders(), sender);
}

const LcdPage& LcdPage::of(const shared::AppContext& c)
{
    return *c.lcdPage;
}

} // namespace peripherals::lcd
