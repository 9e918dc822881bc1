#pragma once

#include <QString>

#include <optional>

namespace peripherals::adc {

// The "Analog" tab's Execute and Stop as plain functions: the panel's settings become the
// converter start request (ten register pairs, the control register 0x61 last) or the stop
// request (0x00 into 0x61), or the first refusal. The register tab's analog shortcut builds the
// same start request from the same input.
class AdcRequest
{
public:
    // The refusals in the order they are checked.
    enum class Refusal
    {
        None,
        NoSlave,       // slave role, no slave selected
        NoChannel,     // "Select ADC channel"
        NoDestination, // "Start IREG No."
        NoDivider,     // "DIV_NUM" (Execute: outside "One time" only)
        RateTooHigh,   // Execute outside "One time": above MaxRateKHz
    };

    static constexpr double MaxRateKHz = 9.6;
    static constexpr int MaxBurst = 16;

    struct Input
    {
        bool slaveRole = false; // "Slave MCU ( AVR )"
        int selectedSlaves = 0; // Module1.SELECT_SLAVE_COUNT
        QString packetDigit;    // the next packet number
        // Module1's analog settings.
        int mux = 0;                         // AD_MUX
        int reference = 0;                   // Vref_mode
        int mode = 2;                        // Sampling_mode: 0 Continue, 1 Burst, 2 One time
        int cycle = 255;                     // Sampling_cycle
        int divider = 0;                     // CTC0_DivideVal
        int destination = 0;                 // SEL_INTERNAL_REG
        QString burst = QStringLiteral("2"); // "[Sample] (2to8)"
        bool oneTime = true;                 // "One time"
        // The popups' indexes; each refuses at its heading, 0.
        int channelIndex = 0;
        int destinationIndex = 0;
        int dividerIndex = 0;
    };

    struct Result
    {
        Refusal refusal = Refusal::None;
        QString request;             // empty when refused
        bool burstCorrected = false; // Execute: the burst count was cut to MaxBurst
        std::optional<double> rate;  // Execute: kHz, none in "One time" or while no divider is set
        QString label;               // Execute: what the rate label shows
    };

    static Result start(const Input& input);
    // The register tab's shortcut: Execute's checks and rate, but in "One time" the short request
    // (mux, pins, destination and the single-conversion register 0x4F) instead of the long one.
    static Result shortcutStart(const Input& input);
    static Result stop(const Input& input);

    // kHz; none while the divider is 0 (never chosen since start-up).
    static std::optional<double> rate(int divider, int cycle);
    // "ADC fs = <rate>[KHz]", or the design text while there is no rate.
    static QString rateLabel(int divider, int cycle);
    static QString noRateLabel(); // "ADC fs = xxxx[KHz]"
    // The integer part of the text's value, held in 1..MaxBurst; `corrected` when it was cut down.
    static int burstCount(const QString& text, bool* corrected = nullptr);
    // The timer-0 clock-select code of a divider; 0 (timer stopped) for any other value.
    static int clockSelect(int divider);

    static QString message(Refusal refusal, double rate = 0);
    static QString burstMessage();
};

} // namespace peripherals::adc
