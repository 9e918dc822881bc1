#include "app/ProgramHandlers.h"

#include "shared/AppContext.h"
#include "app/Application.h"
#include "shared/HandlerBinding.h"
#include "app/TabChange.h"
#include "firmware/FirmwareTab.h"
#include "firmware/PageCommand.h"
#include "kit/HandlerTable.h"
#include "mcu/BarCodeReader.h"
#include "mcu/ClearScan.h"
#include "mcu/McuRoles.h"
#include "mcu/PinMap.h"
#include "mcu/PortOpened.h"
#include "mcu/ScanReplies.h"
#include "mcu/SlaveScan.h"
#include "mcu/SlaveSelection.h"
#include "peripherals/adc/AdcExecute.h"
#include "peripherals/adc/AdcSettings.h"
#include "peripherals/lcd/LcdPanel.h"
#include "peripherals/motor/MotorPanel.h"
#include "peripherals/pio/PinControls.h"
#include "peripherals/pio/PioActions.h"
#include "peripherals/spi_i2c/SpiExecute.h"
#include "peripherals/spi_i2c/SpiSettings.h"
#include "registers/AddressMap.h"
#include "registers/ReadDelivery.h"
#include "registers/RegisterAccess.h"
#include "registers/RegisterOperations.h"
#include "registers/RegisterRows.h"
#include "peripherals/shortcuts/RegisterShortcuts.h"
#include "registers/RegisterTransfer.h"
#include "registers/TempRegisters.h"
#include "script/edit/CommandInserter.h"
#include "panel_replay/Interpreter.h"
#include "script/edit/LineEditor.h"
#include "script/play/Executor.h"
#include "script/play/PlayContinuation.h"
#include "script/play/PlayControls.h"
#include "panel_replay/ScriptEngine.h"
#include "script/files/ScriptFiles.h"
#include "transport/PortConnect.h"
#include "transport/PortLoss.h"
#include "transport/ReplyReceiver.h"
#include "transport/SendOperation.h"
#include "transport/TransactionTimer.h"

namespace app {

// One line per area; each area binds its own handlers by name.
void addProgramHandlers(kit::HandlerTable& table, shared::AppContext& context)
{
    context.replies = replyConsumers();
    context.lineBusy.holds = &firmware::PageCommand::running;
    context.lineBusy.tell = &firmware::PageCommand::tellRunning;
    transport::SendOperation::bind(table, context);
    transport::TransactionTimer::bind(table, context);
    transport::PortConnect::bind(table, context);
    transport::PortLoss::bind(table, context);
    transport::ReplyReceiver::bind(table, context);
    mcu::McuRoles::bind(table, context);
    mcu::BarCodeReader::bind(table, context);
    mcu::SlaveScan::bind(table, context);
    mcu::ClearScan::bind(table, context);
    mcu::SlaveSelection::bind(table, context);
    mcu::PinMap::bind(table, context);
    registers::RegisterAccess::bind(table, context);
    registers::RegisterRows::bind(table, context);
    registers::TempRegisters::bind(table, context);
    registers::RegisterTransfer::bind(table, context);
    registers::RegisterOperations::bind(table, context);
    registers::AddressMap::bind(table, context);
    registers::RegisterShortcuts::bind(table, context);
    TabChange::bind(table, context);
    script::play::ScriptEngine::bind(table, context);
    script::files::ScriptFiles::bind(table, context);
    script::edit::LineEditor::bind(table, context);
    script::interpreter::Interpreter::bind(table, context);
    script::edit::CommandInserter::bind(table, context);
    peripherals::spi_i2c::SpiSettings::bind(table, context);
    peripherals::spi_i2c::SpiExecute::bind(table, context);
    peripherals::adc::AdcSettings::bind(table, context);
    peripherals::adc::AdcExecute::bind(table, context);
    peripherals::pio::PinControls::bind(table, context);
    peripherals::pio::PioActions::bind(table, context);
    peripherals::motor::MotorPanel::bind(table, context);
    peripherals::lcd::LcdPanel::bind(table, context);
    firmware::FirmwareTab::bind(table, context);
    shared::bindPlain(table, context, "DisclosureTriangle1_Action", &Application::toggleWidth);
}

shared::ReplyConsumers replyConsumers()
{
    shared::ReplyConsumers consumers;
    consumers.registerRead = &registers::ReadDelivery::deliver;
    consumers.playAnswered = &script::play::PlayContinuation::afterTransaction;
    consumers.playEventEnd = &script::play::PlayContinuation::afterEvent;
    consumers.playFailed = &script::play::PlayControls::endOnFailure;
    consumers.requestGivenUp = &script::play::PlayControls::endOnGivenUp;
    consumers.sendRefused = &script::play::PlayControls::endOnRefusedSend;
    consumers.lineFree = &script::play::Executor::takeTurn;
    consumers.scanWriteAnswered = &mcu::ScanReplies::writeAnswered;
    consumers.scanVersionRead = &mcu::ScanReplies::versionRead;
    consumers.scanGaveUp = &mcu::ScanReplies::gaveUp;
    consumers.scanCut = &mcu::ClearScan::forgetCutScan;
    consumers.portOpened = &mcu::PortOpened::run;
    return consumers;
}

} // namespace app
