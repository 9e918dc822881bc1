#pragma once

#include "shared/AppContext.h"
#include "app/ProgramHandlers.h"
#include "kit/CheckBox.h"
#include "kit/Label.h"
#include "kit/Listbox.h"
#include "kit/PopupMenu.h"
#include "kit/PushButton.h"
#include "kit/SerialPort.h"
#include "kit/TextField.h"
#include "kit/Timer.h"
#include "support/Frame.h"
#include "support/WindowRig.h"
#include "transport/PortConnect.h"
#include "shared/ReplyConsumers.h"
#include "transport/ReplyReceiver.h"
#include "transport/SendOperation.h"
#include "transport/TransactionTimer.h"
#include "app/OwnerWiring.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

namespace testsupport {

// The main window with the transport's own handlers only: Send, CLR log, the transaction timer,
// the receiver and the port popup. The buttons the receiver pushes on to other areas (the
// executor, the binary line sender, "Scan Slave", the register Execute) are spies that note each
// push and run what the test gives them. The port is open, the board stays silent: every reply is
// the test's. The transport hands what it judges to the consumers given: none, the transport
// alone, unless a test gives its own (ProgramReceiverRig: the program's).
struct ReceiverRig
{
    explicit ReceiverRig(shared::ReplyConsumers consumers = {})
    {
        context.replies = std::move(consumers);
        transport::SendOperation::bind(window.handlers, context);
        transport::TransactionTimer::bind(window.handlers, context);
        transport::ReplyReceiver::bind(window.handlers, context);
        transport::PortConnect::bind(window.handlers, context);
        for (const char* button : {"PushButton7", "PushButton9", "PushButton18", "PushButton24"}) {
            const QString name = QLatin1String(button);
            window.handlers.add(name + QStringLiteral("_Action"),
                                [this, name](kit::Control&, const kit::EventArgs&) {
                                    pushes.append(name);
                                    if (auto it = onPush.find(name); it != onPush.end())
                                        it->second();
                                    return false;
                                });
        }
        window.build();
        context.services = window.services;
        context.window = window.window.get();
        context.form = &window.form();
        context.pages = &window.window->pages();
        app::wireOwners(context);
        context.m.assignStartValues();
        window.fakes.board.injectAlways(SimBoard::Fault::noAnswer());
        get<kit::SerialPort>("Serial1").open(0);
    }

    template <class T> T& get(const char* name) { return window.get<T>(name); }
    shared::Module1& m() { return context.m; }

    // A request as a builder sends it: the TX text, then Send.
    void send(const QString& tx)
    {
        get<kit::TextField>("TextField1").setText(tx);
        get<kit::PushButton>("PushButton1").setEnabled(true);
        get<kit::PushButton>("PushButton1").push();
    }
    // The register tab's request, sent as its Execute sends it, marked as the register tab's.
    void sendRegisterRequest(const QString& tx)
    {
        m().IREG_READ_flag = 1;
        get<kit::TextField>("TextField1").setText(tx);
        get<kit::PushButton>("PushButton1").setEnabled(true);
        transport::SendOperation::sendRegisterRequest(context);
    }
    // One chunk from the line, handled in its own data-available event.
    void receive(const QByteArray& bytes)
    {
        window.fakes.serial.injectReceived(bytes);
        window.fakes.serial.deliverPending();
    }
    void receiveHex(const char* hex) { receive(QByteArray::fromHex(hex)); }
    int sends() const { return int(window.fakes.serial.writes().size()); }
    int pushCount(const char* button) const { return int(pushes.count(QLatin1String(button))); }
    // Script rows with the given commands (other cells empty).
    void setScript(const QStringList& commands)
    {
        auto& list = get<kit::Listbox>("Listbox1");
        list.deleteAllRows();
        for (const QString& command : commands)
            list.addRow({QStringLiteral("*"), QStringLiteral("OFF"), command});
    }
    // A play at `row`, awaiting the reply to that row's request: what is sent next is its row's.
    void play(int mode, int row)
    {
        m().SET_PON = 1;
        m().Auto_Play_Mode = mode;
        m().EXECUTION_ENABLE = 0;
        m().EXECUTING_LIST_LINE = row;
        context.play.on(shared::PlayMachine::Event::Run);
        context.play.on(shared::PlayMachine::Event::Sent);
    }

    WindowRig window;
    shared::AppContext context;
    QStringList pushes;
    std::map<QString, std::function<void()>> onPush;
};

// The rig with the program's own consumers: the register tab, the play and the slave scan take the
// replies on.
struct ProgramReceiverRig : ReceiverRig
{
    ProgramReceiverRig() : ReceiverRig(app::replyConsumers()) {}
};

// The receiver tests' fixture: a rig and short ways to its controls.
template <class Rig> class ReceiverFixture : public ::testing::Test
{
protected:
    kit::Label& label(const char* name) { return rig.template get<kit::Label>(name); }
    kit::TextField& field(const char* name) { return rig.template get<kit::TextField>(name); }
    kit::PushButton& button(const char* name) { return rig.template get<kit::PushButton>(name); }
    const QStringList& messages() { return rig.window.fakes.dialogs.messages(); }
    Rig rig;
};

} // namespace testsupport
