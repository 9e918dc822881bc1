#include "script/ScriptArea.h"

#include "kit/CheckBox.h"
#include "kit/Form.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/ProgressBar.h"
#include "kit/PushButton.h"
#include "kit/SegmentedControl.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "shared/AppContext.h"

namespace script {

namespace {

template <class T> T& named(const kit::Form& form, const char* name)
{
    return form.get<T>(QLatin1String(name));
}

} // namespace

ScriptArea::ScriptArea(const kit::Form& f)
    : scriptList(named<kit::Listbox>(f, "Listbox1")), labelTable(named<kit::Listbox>(f, "Listbox5")),
      playControl(named<kit::SegmentedControl>(f, "SegmentedControl1")),
      recordControl(named<kit::SegmentedControl>(f, "SegmentedControl3")),
      convertBinary(named<kit::CheckBox>(f, "CheckBox107")),
      loopCount(named<kit::TextField>(f, "TextField76")), startRow(named<kit::TextField>(f, "TextField197")),
      failCount(named<kit::Label>(f, "Label64")), failCountCaption(named<kit::Label>(f, "Label65")),
      failStop(named<kit::CheckBox>(f, "CheckBox106")), inheritValues(named<kit::CheckBox>(f, "CheckBox139")),
      status(named<kit::Label>(f, "Label1")), progress(named<kit::ProgressBar>(f, "ProgressBar2")),
      loadScript(named<kit::PushButton>(f, "PushButton17")),
      executor(named<kit::PushButton>(f, "PushButton18")),
      binaryExecutor(named<kit::PushButton>(f, "PushButton24")), stepTimer(named<kit::Timer>(f, "Timer2")),
      commandMenu(named<kit::PopupMenu>(f, "PopupMenu65")),
      scriptMenu(named<kit::PopupMenu>(f, "PopupMenu75")),
      breakChoice(named<kit::PopupMenu>(f, "PopupMenu44")),
      widthChoice(named<kit::PopupMenu>(f, "PopupMenu77")),
      val1Bytes{&named<kit::TextField>(f, "TextField205"), &named<kit::TextField>(f, "TextField206"),
                &named<kit::TextField>(f, "TextField207"), &named<kit::TextField>(f, "TextField208")},
      val1Decimal(named<kit::TextField>(f, "TextField209")), rdat(named<kit::TextField>(f, "TextField42")),
      labelName(named<kit::TextField>(f, "TextField215")), labelNo(named<kit::TextField>(f, "TextField216")),
      ticks(named<kit::TextField>(f, "TextField43")), binaryList(named<kit::Listbox>(f, "Listbox2")),
      binaryCode(named<kit::Listbox>(f, "Listbox3")), convertedCodes(named<kit::Listbox>(f, "Listbox7")),
      loadBinaryList(named<kit::PushButton>(f, "PushButton27"))
{
}

void ScriptArea::addConvertedCode(const QString& request) const
{
    if (convertBinary.value())
        convertedCodes.addRow({QString::number(convertedCodes.listCount() + 1), request});
}

void ScriptArea::resolve(shared::AppContext& c)
{
    c.scriptArea = std::make_shared<const ScriptArea>(*c.form);
}

const ScriptArea& ScriptArea::of(const shared::AppContext& c)
{
    return *c.scriptArea;
}

} // namespace script
