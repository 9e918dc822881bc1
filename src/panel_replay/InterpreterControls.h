#pragma once

#include "script/interpreter/InterpreterPanels.h"

namespace shared {
struct AppContext;
}

namespace script::interpreter {

// The interpreter's panels on the window's controls.
class InterpreterControls : public InterpreterPanels
{
public:
    explicit InterpreterControls(shared::AppContext& context) : c_(context) {}

    RegisterSnapshot snapshot() override;
    void enableInherit(bool enabled) override;
    void enableExecutor() override;
    void showFailRaised(quint32 count) override;
    void showFailCleared() override;
    void showFailCount(quint32 count) override;
    QString byteField(int reg, int byte) override;
    void message(const QString& text) override;
    AddressMap addressMap() override;
    void resetRegisters(const RegisterReset& reset) override;
    void restoreAddressMap(const AddressMap& map) override;
    void showSelectedCount(const QString& text) override;
    void refreshCaptions() override;
    void setWidths(const std::array<int, 4>& widths) override;
    void showValues(const std::array<quint32, RegisterSnapshot::Registers>& values) override;

private:
    void clearRegister(int reg);
    void showFailColour(unsigned rgb);

    shared::AppContext& c_;
};

} // namespace script::interpreter
