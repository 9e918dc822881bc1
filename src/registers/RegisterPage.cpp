#include "registers/RegisterPage.h"

#include "shared/AppContext.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "registers/Resolving.h"

namespace registers {

namespace {

// In RegisterPage::Shortcut's order.
constexpr std::array<const char*, RegisterPage::ShortcutCount> ShortcutButtons = {
    "PushButton83", "PushButton82", "PushButton26"};

} // namespace

RegisterPage::RegisterPage(const kit::Form& f)
    : rows(resolvedRows<Row, RegisterRowTable::Count>([&f](int i) {
          const RegisterRow& r = RegisterRowTable::row(i);
          return Row{control<kit::TextField>(f, r.valueField), control<kit::CheckBox>(f, r.selectBox)};
      })),
      execute(control<kit::PushButton>(f, "PushButton9")),
      operation(control<kit::PopupMenu>(f, "PopupMenu12")),
      clearChecks(control<kit::PushButton>(f, "PushButton10")),
      clearValues(control<kit::PushButton>(f, "PushButton12")),
      checkAll(control<kit::PushButton>(f, "PushButton45")),
      compareMode(control<kit::PopupMenu>(f, "PopupMenu45")),
      selectedCount(control<kit::Label>(f, "Label50")),
      shortcutSwitch(control<kit::CheckBox>(f, "CheckBox138")),
      shortcuts(resolvedRows<kit::PushButton*, ShortcutCount>(
          [&f](int i) { return &control<kit::PushButton>(f, ShortcutButtons[std::size_t(i)]); }))
{
}

void RegisterPage::resolve(shared::AppContext& c)
{
    c.registerPage = std::make_shared<const RegisterPage>(*c.form);
}

const RegisterPage& RegisterPage::of(const shared::AppContext& c)
{
    return *c.registerPage;
}

} // namespace registers
