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
#include "shared/ResolvedControl.h"

namespace script {

using shared::resolvedControl;

ScriptArea::ScriptArea(const kit::Form& f)
    : scriptList(resolvedControl<kit::Listbox>(f, "Listbox1")),
      labelTable(resolvedControl<kit::Listbox>(f, "Listbox5")),
      playControl(resolvedControl<kit::SegmentedControl>(f, "SegmentedControl1")),
      recordControl(resolvedControl<kit::SegmentedControl>(f, "SegmentedControl3")),
      convertBinary(resolvedControl<kit::CheckBox>(f, "CheckBox107")),
      loopCount(resolvedControl<kit::TextField>(f, "TextField76")),
      startRow(resolvedControl<kit::TextField>(f, "TextField197")),
      failCount(resolvedControl<kit::Label>(f, "Label64")),
      failCountCaption(resolvedControl<kit::Label>(f, "Label65")),
      failStop(resolvedControl<kit::CheckBox>(f, "CheckBox106")),
      inheritValues(resolvedControl<kit::CheckBox>(f, "CheckBox139")),
      status(resolvedControl<kit::Label>(f, "Label1")),
      progress(resolvedControl<kit::ProgressBar>(f, "ProgressBar2")),
      loadScript(resolvedControl<kit::PushButton>(f, "PushButton17")),
      executor(resolvedControl<kit::PushButton>(f, "PushButton18")),
      binaryExecutor(resolvedControl<kit::PushButton>(f, "PushButton24")),
      stepTimer(resolvedControl<kit::Timer>(f, "Timer2")),
      commandMenu(resolvedControl<kit::PopupMenu>(f, "PopupMenu65")),
      scriptMenu(resolvedControl<kit::PopupMenu>(f, "PopupMenu75")),
      breakChoice(resolvedControl<kit::PopupMenu>(f, "PopupMenu44")),
      widthChoice(resolvedControl<kit::PopupMenu>(f, "PopupMenu77")),
      val1Bytes{&resolvedControl<kit::TextField>(f, "TextField205"),
                &resolvedControl<kit::TextField>(f, "TextField206"),
                &resolvedControl<kit::TextField>(f, "TextField207"),
                &resolvedControl<kit::TextField>(f, "TextField208")},
      val1Decimal(resolvedControl<kit::TextField>(f, "TextField209")),
      rdat(resolvedControl<kit::TextField>(f, "TextField42")),
      labelName(resolvedControl<kit::TextField>(f, "TextField215")),
      labelNo(resolvedControl<kit::TextField>(f, "TextField216")),
      ticks(resolvedControl<kit::TextField>(f, "TextField43")),
      binaryList(resolvedControl<kit::Listbox>(f, "Listbox2")),
      binaryCode(resolvedControl<kit::Listbox>(f, "Listbox3")),
      convertedCodes(resolvedControl<kit::Listbox>(f, "Listbox7")),
      loadBinaryList(resolvedControl<kit::PushButton>(f, "PushButton27"))
{
}

void ScriptArea::addConvertedCode(const QString& request) const
{
    if (convertBinary.value())
        convertedCodes.addRow({QString::number(convertedCodes.listCount() + 1), request});
}

const ScriptArea& ScriptArea::of(const shared::AppContext& c)
{
    return *c.scriptArea;
}

} // namespace script
