#include "mcu/BarCodeReader.h"

#include "kit/CheckBox.h"
#include "kit/HandlerTable.h"
#include "kit/TextField.h"
#include "ui/main_window/WindowPages.h"
#include "script/files/BarCodeLoader.h"
#include "shared/AppContext.h"
#include "shared/HandlerBinding.h"

namespace mcu {

void BarCodeReader::bind(kit::HandlerTable& table, shared::AppContext& context)
{
    shared::bindPlain(table, context, "CheckBox137_Action",
                      [](shared::AppContext& c) { c.pages->mcu.barCode->setFocus(); });
    // The reader's keys keep their ordinary effect.
    table.add(QStringLiteral("TextField239_KeyDown"), [&context](kit::Control&, const kit::EventArgs& a) {
        const auto& page = context.pages->mcu;
        if (page.barCodeReader->value() && a.key == QString(QChar(13)))
            script::files::BarCodeLoader::load(context, *page.barCode);
        return false;
    });
}

} // namespace mcu
