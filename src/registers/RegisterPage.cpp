#include "registers/RegisterPage.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "shared/ResolvedControl.h"

namespace registers {

using shared::resolvedControl;

namespace {

// In RegisterPage::Shortcut's order.
constexpr std::array<const char*, RegisterPage::ShortcutCount> ShortcutButtons = {
    "PushButton83", "PushButton82", "PushButton26"};

} // namespace

RegisterPage::RegisterPage(const kit::Form& f)
    : rows(shared::resolvedRows<Row, RegisterRowTable::Count>([&f](int i) {
          const RegisterRow& r = RegisterRowTable::row(i);
          return Row{resolvedControl<kit::TextField>(f, r.valueField),
                     resolvedControl<kit::CheckBox>(f, r.selectBox)};
      })),
      execute(resolvedControl<kit::PushButton>(f, "PushButton9")),
      operation(resolvedControl<kit::PopupMenu>(f, "PopupMenu12")),
      clearChecks(resolvedControl<kit::PushButton>(f, "PushButton10")),
      clearValues(resolvedControl<kit::PushButton>(f, "PushButton12")),
      checkAll(resolvedControl<kit::PushButton>(f, "PushButton45")),
      compareMode(resolvedControl<kit::PopupMenu>(f, "PopupMenu45")),
      selectedCount(resolvedControl<kit::Label>(f, "Label50")),
      shortcutSwitch(resolvedControl<kit::CheckBox>(f, "CheckBox138")),
      shortcuts(shared::resolvedRows<kit::PushButton*, ShortcutCount>(
          [&f](int i) { return &resolvedControl<kit::PushButton>(f, ShortcutButtons[std::size_t(i)]); }))
{
}

const RegisterPage& RegisterPage::of(const shared::AppContext& c)
{
    return *c.registerPage;
}

} // namespace registers
