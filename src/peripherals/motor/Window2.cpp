#include "peripherals/motor/Window2.h"

#include "shared/AppContext.h"
#include "kit/Builder.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "kit/TextField.h"
#include "peripherals/motor/MechanicalFields.h"
#include "ui/main_window/WindowPages.h"
#include "ui/main_window/MainWindow.h"

namespace peripherals::motor {

Window2::Window2(shared::AppContext& context, QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Mecanical Settings"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(DesignWidth, DesignHeight);
    addHandlers(context);
    form_ = std::make_unique<kit::Form>(this, context.services);
    // Handlers are bound after each control's design values, so building runs none of them.
    kit::Builder(*form_, handlers_).build(design(controls_), kit::Defaults::Inputs);
    form_->finishBuild();
}

// The controls go before the widgets they wrap.
Window2::~Window2()
{
    form_.reset();
}

std::vector<kit::DesignRecord> Window2::design(MechanicalWindow& w)
{
    using kit::Kind;
    // Focus moves through the fields in this order, then "Back to main" and the box.
    return {
        {"TextField1", Kind::TextField, "", 0, 121, 111, 80, 22, "", "", "KeyDown", 1,
         kit::into(w.fields[0])},
        {"TextField2", Kind::TextField, "", 0, 254, 111, 80, 22, "", "", "KeyDown", 2,
         kit::into(w.fields[1])},
        {"TextField3", Kind::TextField, "", 0, 121, 165, 80, 22, "", "", "KeyDown", 3,
         kit::into(w.fields[2])},
        {"Label1", Kind::Label, "", 0, 20, 112, 89, 20, "Motor No.0(X)", "", ""},
        {"Label2", Kind::Label, "", 0, 20, 165, 89, 20, "Motor No.1(Y)", "", ""},
        {"Label3", Kind::Label, "", 0, 20, 222, 89, 20, "Motor No.2(Z)", "", ""},
        {"Label4", Kind::Label, "", 0, 91, 78, 135, 20, "[deg] / [step] (Motor)", "", ""},
        {"TextField4", Kind::TextField, "", 0, 254, 165, 80, 22, "", "", "KeyDown", 4,
         kit::into(w.fields[3])},
        {"TextField5", Kind::TextField, "", 0, 121, 221, 80, 22, "", "", "KeyDown", 5,
         kit::into(w.fields[4])},
        {"TextField6", Kind::TextField, "", 0, 254, 221, 80, 22, "", "", "KeyDown", 6,
         kit::into(w.fields[5])},
        {"Label7", Kind::Label, "", 0, 254, 78, 80, 20, "Gear ratio", "", ""},
        {"Label8", Kind::Label, "", 0, 222, 112, 29, 20, "1 : ", "", ""},
        {"Label9", Kind::Label, "", 0, 222, 166, 29, 20, "1 : ", "", ""},
        {"Label10", Kind::Label, "", 0, 222, 223, 29, 20, "1 : ", "", ""},
        {"Label13", Kind::Label, "", 0, 352, 79, 118, 20, "[deg] / [step] (final)", "", ""},
        {"Label14", Kind::Label, "", 0, 350, 113, 118, 20, "XXX", "", "", -1, kit::into(w.finalAngles[0])},
        {"Label15", Kind::Label, "", 0, 350, 166, 118, 20, "XXX", "", "", -1, kit::into(w.finalAngles[1])},
        {"Label16", Kind::Label, "", 0, 350, 223, 118, 20, "XXX", "", "", -1, kit::into(w.finalAngles[2])},
        {"TextField7", Kind::TextField, "", 0, 502, 111, 80, 22, "", "", "KeyDown", 7,
         kit::into(w.fields[6])},
        {"TextField8", Kind::TextField, "", 0, 502, 165, 80, 22, "", "", "KeyDown", 8,
         kit::into(w.fields[7])},
        {"TextField9", Kind::TextField, "", 0, 502, 221, 80, 22, "", "", "KeyDown", 9,
         kit::into(w.fields[8])},
        {"Label17", Kind::Label, "", 0, 482, 78, 126, 20, "[mm] / [pitch] (final)", "", ""},
        {"PushButton1", Kind::PushButton, "", 0, 47, 20, 154, 38, "Back to main", "", "Action", 10},
        {"CheckBox1", Kind::CheckBox, "", 0, 254, 29, 156, 20, "Use rack gire", "", "Action", 11},
    };
}

void Window2::addHandlers(shared::AppContext& context)
{
    MechanicalFields::bind(handlers_, context, *this);
    handlers_.add(QStringLiteral("PushButton1_Action"), [&context](kit::Control&, const kit::EventArgs&) {
        backToMain(context);
        return false;
    });
    handlers_.add(QStringLiteral("CheckBox1_Action"),
                  [&context](kit::Control& control, const kit::EventArgs&) {
                      rackGearChanged(context, static_cast<kit::CheckBox&>(control).value());
                      return false;
                  });
}

Window2* Window2::existing(shared::AppContext& context)
{
    return context.window2.data();
}

Window2& Window2::instance(shared::AppContext& context)
{
    if (!context.window2) {
        context.window2 = new Window2(context, context.window);
        context.window2->show();
    }
    return *context.window2;
}

void Window2::open(shared::AppContext& context)
{
    Window2& w = instance(context);
    w.show();
    w.raise();
    w.activateWindow();
}

void Window2::backToMain(shared::AppContext& context)
{
    instance(context).hide();
}

void Window2::rackGearChanged(shared::AppContext& context, bool ticked)
{
    // The main window's distance-from-origin entry, which nothing else reads.
    const auto& page = context.pages->motor;
    page.originDistance->setEnabled(ticked);
    if (!ticked)
        page.originDistance->setText(QString());
    page.setOrigin->setEnabled(ticked);
}

} // namespace peripherals::motor
